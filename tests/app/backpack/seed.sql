-- Day 3 of a run in progress with a filled inventory: three pieces of equipment (one refined to
-- six stars, one with refined bonuses), two stacks of materials, a gift and a food.
CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO kv VALUES ('Game.First', 'false'), ('Player.Day', '3'), ('Player.Respawn', '1'),
  ('Player.EquipList', '[{"ID":6001,"RefinedCount":2,"RefinedValue":0,"Attr":[[2010,4.0],[2014,1.0],[2007,-2.0]],"Refined":[[2018,0.05],[2016,3.0]]},{"ID":6003,"RefinedCount":6,"RefinedValue":0,"Attr":[[2010,9.0]],"Refined":[]},{"ID":6005,"RefinedCount":0,"RefinedValue":0,"Attr":[[2010,14.0],[2013,2.5]],"Refined":[]}]'),
  ('Player.ItemList', '[{"ID":3101,"Quantity":5},{"ID":3102,"Quantity":12}]'),
  ('Player.GiftList', '[{"ID":8001,"Quantity":2}]'),
  ('Player.FoodList', '[{"ID":7001,"Quantity":3}]');
