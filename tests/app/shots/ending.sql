-- Day 59 of a run with 30 return power: the next day brings the day-bound ending.
CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO kv VALUES ('Game.First', 'false'), ('Player.Day', '59'), ('Player.Energy', '5'),
  ('Player.GoPower', '100'), ('Player.NowGoPower', '30');
