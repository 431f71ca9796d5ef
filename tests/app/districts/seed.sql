CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO kv VALUES ('Game.First', 'false'), ('Player.Day', '3'), ('Player.Respawn', '1');
