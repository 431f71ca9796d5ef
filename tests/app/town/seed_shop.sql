-- Day 3 of a run: 130 gold, 漓梦 at favour 150 and 沐橙 at 99, two 磨刀石 and two unworn pieces.
CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO kv VALUES ('Game.First', 'false'), ('Player.Day', '3'), ('Player.Respawn', '1'), ('Player.Money', '130'),
  ('Partner.PartnerESData', '[[101,150],[102,99]]'),
  ('Player.EquipList', '[{"ID":6003,"RefinedCount":0,"RefinedValue":0,"Attr":[[2010,4.0]],"Refined":[]},{"ID":6101,"RefinedCount":0,"RefinedValue":0,"Attr":[[2007,2.0]],"Refined":[]}]'),
  ('Player.GiftList', '[{"ID":8005,"Quantity":2}]');
