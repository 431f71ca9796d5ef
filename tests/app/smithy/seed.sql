-- Day 3 of a run with 25 gold, one unrefined 生锈短剑 (equipment quality 1: its first star needs 20
-- points and costs 20 gold, its second 30 points and 35 gold) and ten 荧光蕈菇 (5 points each).
CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO kv VALUES ('Game.First', 'false'), ('Player.Day', '3'), ('Player.Respawn', '1'), ('Player.Money', '25'),
  ('Player.EquipList', '[{"ID":6001,"RefinedCount":0,"RefinedValue":0,"Attr":[[2010,4.0],[2014,1.0]],"Refined":[]}]'),
  ('Player.ItemList', '[{"ID":3101,"Quantity":10}]');
