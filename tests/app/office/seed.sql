-- Day 5 of a run with 100 gold and five stacks of loot: 3 × 荧光蕈菇 (quality 1), the relic 奈落结晶
-- (quality 6), 2 × 蜂后蜜蜡 and 1 × 邪瞳花瓣 (quality 2), 1 × 岩鳞甲片 (quality 3).
CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO kv VALUES ('Game.First', 'false'), ('Player.Day', '5'), ('Player.Respawn', '1'), ('Player.Money', '100'),
  ('Player.ItemList', '[{"ID":3101,"Quantity":3},{"ID":3601,"Quantity":1},{"ID":3201,"Quantity":2},{"ID":3202,"Quantity":1},{"ID":3301,"Quantity":1}]');
