-- No run in progress; achievements 5003 (幽光林地的主人, 20) and 5001 (初入深渊, 10) gained for good,
-- in that order, and 5002 (第一滴血) gained in the run that has not yet ended.
CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO kv VALUES ('Player.Ach', '[5003,5001]'), ('Player.AchNow', '[5002]');
