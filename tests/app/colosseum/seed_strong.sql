-- Day 7 of a run, 星云 wielding a blade no colosseum opponent up to level 11 survives or hurts.
CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO kv VALUES ('Game.First', 'false'), ('Player.Day', '7'), ('Player.Respawn', '1'),
  ('Player.Equip', '{"Equipped":[null,{"ID":6003,"RefinedCount":0,"RefinedValue":0,"Attr":[[2010,100000.0],[2014,100000.0],[2009,100000.0]],"Refined":[]},null,null]}');
