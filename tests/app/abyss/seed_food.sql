-- Day 5 of a run in progress with two loaves of rye bread in the inventory.
CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO kv VALUES ('Game.First', 'false'), ('Player.Day', '5'), ('Player.Respawn', '1'),
  ('Player.FoodList', '[{"ID":7001,"Quantity":2}]');
