-- Day 3 of a run with 70 gold and talent 1017 (the supply store's 20% off).
CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO kv VALUES ('Game.First', 'false'), ('Player.Day', '3'), ('Player.Respawn', '1'), ('Player.Money', '70'),
  ('Player.TalentList', '[[1017,true]]');
