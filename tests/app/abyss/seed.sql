-- Day 5 of a run in progress.
CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO kv VALUES ('Game.First', 'false'), ('Player.Day', '5'), ('Player.Respawn', '1');
