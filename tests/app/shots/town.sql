-- Day 7 of a run: 500 gold, 漓梦 at favour 150, equipment, loot, a gift and food.
CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO kv VALUES ('Game.First', 'false'), ('Player.Day', '7'), ('Player.Respawn', '1'), ('Player.Money', '500'),
  ('Partner.PartnerESData', '[[101,150]]'),
  ('Player.EquipList', '[{"ID":6001,"RefinedCount":2,"RefinedValue":5,"Attr":[[2010,4.0],[2014,1.0]],"Refined":[[2016,3.0]]},{"ID":6101,"RefinedCount":0,"RefinedValue":0,"Attr":[[2007,2.0]],"Refined":[]}]'),
  ('Player.ItemList', '[{"ID":3101,"Quantity":3},{"ID":3201,"Quantity":2},{"ID":3301,"Quantity":1}]'),
  ('Player.GiftList', '[{"ID":8005,"Quantity":2}]'),
  ('Player.FoodList', '[{"ID":7001,"Quantity":3}]');
