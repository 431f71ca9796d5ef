-- Day 7 of a run in progress: the square is on the map.
CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO kv VALUES ('Game.First', 'false'), ('Player.Day', '7'), ('Player.Respawn', '1');
