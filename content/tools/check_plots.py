#!/usr/bin/env python3
"""Checks the story templates (content/Plot/Town/ and content/Plot/Abyss/) without the game.

The game's own check (`game --check-content`) needs the registered actions; this script carries
its own list of the town and abyss actions, their fields and field types, what each can send and
whether it finishes, and checks what it can from the templates and the JSON tables alone:

- JSON that parses; `host`, `start`, `states` and nothing else at the top; unique, non-empty state
  names; `start` naming a state; only `name`, `description`, `actions`, `transitions` in a state.
- Every action known and of the story's host; every field known, required ones present, values of the
  right type (int in 32 bits, float, text, member names or numbers, events, lists of records).
- Every event field with its transition in its state; transitions to existing states, no event
  twice, no transition that nothing in its state can send; `FINISHED` only where an action
  finishes and no button sends later; every state reachable from `start`.
- Ids against the tables: loot items, equipment, achievements, talents, roles, enemies, buffs (by
  their names in the buff table), endings; qualities
  with a pool of loot items (one at least) or of equipment (two at least: the last is never drawn).
- No action after one that sends at once (it would never run).
- The authoring rules of the town: the start state opens with the dialogue title, every state
  without transitions ends in the flowchart end or the special window (and nothing follows
  those); a state whose actions neither send nor finish is not left open; options cost 0 or 5-20
  energy and a costed dialogue has a free option; dialogue states have a description; a mark is
  compared only where it surely exists; every district row has its template and every template
  its row; all the town templates together use every town action but the two ending ones.
- The rules of the abyss layers (Plot/Abyss/AbyssLevel1..9, one per location row): the start state
  reports the layer (报告层数) and its first milestone (报告深度, the Level column of
  Json/abyss/layer_n) and shows "返回小镇" (the bottom buttons in mode 0 or 1: the screen starts
  with them hidden, and a lost fight's card leaves the player to go home by it); all five
  milestones are reported, the last in the state a won boss fight leads to; three fights or more,
  of the layer's own enemies only, each loss leading to a card without options; a random branch
  leading to a find (loot to the bag), a trap (减少金币) and nothing; a bottom-button state with
  both events; a continue point entered only from lone "继续" cards; gold or return power gained;
  loot to the bag; layers 1-8 end with 流程图结束, layer 9 never does and, read on after its boss
  (its endings' special events and tests), comes to a card without options; a state without a way
  out ends the layer or is a card without options; a special event has options (its window closes
  only by one); 结局 names an ending row, and the ending with a partner (10102) only behind a true
  team test; 获取成就 (which finishes only when it grants) is never what a FINISHED waits on;
  marks compared only where they surely exist, in the abyss as in the town, and in the abyss
  only marks that some layer sets;
  layer 1 opens on two captioned options, the first a fight with 251 and 252 whose win leads
  straight to a dialogue card.

Usage: check_plots.py [CONTENT_DIR]   (default: the content folder beside this script's folder)
Prints one line per problem, "error: ..." or "warning: ...", then the totals; exits 1 on errors.
check_plots.py --self-test runs the checks over small broken stories and exits 1 if one is missed.
"""
import json
import os
import sys

CONDITION = {"大于": 0, "小于": 1, "等于": 2, "大于等于": 3, "小于等于": 4}
CHARACTER = {"星云": 100, "漓梦": 101, "沐橙": 102, "绘梨沙": 103, "柚叶": 104, "日向": 105,
             "千空": 106, "羽濑川": 107}
TOWN_CHARACTER = dict(CHARACTER, 旁白=99)
PLACE = {"商铺": 0, "办事处": 1, "用品铺": 2, "铁匠铺": 3, "斗兽场": 4}
ATTR = {"空值": 0, "体质": 2000, "力量": 2001, "灵巧": 2002, "魅力": 2003, "智慧": 2004,
        "幸运": 2005, "体力": 2006, "防御": 2007, "好感": 2008, "生命值": 2009, "攻击力": 2010,
        "诅咒值": 2011, "攻速": 2013, "命中": 2014, "闪避": 2015, "暴击": 2016, "暴击回避": 2017,
        "格挡": 2018, "穿透": 2019, "吸血": 2020, "重伤": 2021, "金币": 2022}
DISTRICT_FOLDERS = {"Residential": "Residential", "mark": "mark", "square": "square",
                    "School": "School", "association": "association"}

# A field: (type, required, extra). Types: int, float, text, event, ("member", names),
# ("records", fields). Ids: "item", "equip", "ach", "talent", "role" in extra.
REQ, OPT = True, False
OPTION = {"消耗的体力": ("int", OPT, None), "按钮文本": ("text", OPT, None),
          "触发事件": ("event", REQ, None)}
BRANCH = {"触发概率": ("float", REQ, None), "触发事件": ("event", REQ, None)}
COMPARE = {"运算符": (("member", CONDITION), REQ, None), "数值": ("int", REQ, None),
           "条件成立执行": ("event", REQ, None), "条件不成立执行": ("event", REQ, None)}
WHO = (("member", CHARACTER), OPT, "role")

# name: (fields, sends ("now", "later", None), finishes)
ACTIONS = {
    "Fsm.Universal.判断天数": (COMPARE, "now", False),
    "Fsm.Universal.判断轮回数": (COMPARE, "now", False),
    "Fsm.Town.设置对话框标题": ({}, None, True),
    "Fsm.Town.设置显示文本": ({"选项": (("records", OPTION), OPT, None)}, "later", False),
    "Fsm.Town.设置对话者": ({"对话者": (("member", TOWN_CHARACTER), REQ, "role")}, None, False),
    "Fsm.Town.关闭对话窗口": ({}, None, True),
    "Fsm.Town.给予物品": ({"物品id": ("int", REQ, "item"), "物品数量": ("int", REQ, None)}, None, False),
    "Fsm.Town.收回物品": ({"物品id": ("int", REQ, "item"), "物品数量": ("int", REQ, None),
                       "条件成立执行": ("event", REQ, None), "条件不成立执行": ("event", REQ, None)},
                      "now", False),
    "Fsm.Town.给予装备": ({"装备id": ("int", REQ, "equip")}, None, False),
    "Fsm.Town.增加属性": ({"人物": (("member", CHARACTER), REQ, "role"),
                       "属性": (("member", ATTR), REQ, None), "增加的数值": ("int", REQ, None)},
                      None, False),
    "Fsm.Town.减少属性": ({"人物": (("member", CHARACTER), REQ, "role"),
                       "属性": (("member", ATTR), REQ, None), "减少的数值": ("int", REQ, None)},
                      None, False),
    "Fsm.Town.随机事件": ({"事件组": (("records", BRANCH), OPT, None),
                       "未随机到的事件": ("event", REQ, None)}, "now", False),
    "Fsm.Town.判断属性": (dict(COMPARE, 人物=WHO, 属性=(("member", ATTR), REQ, None)), "now", False),
    "Fsm.Town.获取成就": ({"成就id": ("int", REQ, "ach")}, None, False),
    "Fsm.Town.判断成就": ({"成就id": ("int", REQ, "ach"), "已获取成就执行": ("event", REQ, None),
                       "未获取成就执行": ("event", REQ, None)}, "now", False),
    "Fsm.Town.判断物品数量": (dict(COMPARE, 物品id=("int", REQ, "item")), "now", False),
    "Fsm.Town.判断天赋": ({"成就id": ("int", REQ, "talent"), "已有天赋执行": ("event", REQ, None),
                       "未有天赋执行": ("event", REQ, None)}, "now", False),
    "Fsm.Town.增加好感度": ({"人物": WHO, "增加的好感度": ("int", REQ, None)}, None, False),
    "Fsm.Town.减少好感度": ({"人物": WHO, "减少的好感度": ("int", REQ, None)}, None, False),
    "Fsm.Town.判断好感度": (dict(COMPARE, 人物=WHO), "now", False),
    "Fsm.Town.结局": ({"结局id": ("int", REQ, None)}, None, False),
    "Fsm.Town.剧情标记设置": ({"标记名": ("text", REQ, None), "标记数": ("int", REQ, None)}, None, True),
    "Fsm.Town.剧情标记自增": ({"标记名": ("text", REQ, None)}, None, True),
    "Fsm.Town.剧情标记自减": ({"标记名": ("text", REQ, None)}, None, True),
    "Fsm.Town.剧情标记是否存在": ({"标记名": ("text", REQ, None), "条件成立执行": ("event", REQ, None),
                          "条件不成立执行": ("event", REQ, None)}, "now", False),
    "Fsm.Town.剧情标记判断": (dict(COMPARE, 标记名=("text", REQ, None)), "now", False),
    "Fsm.Town.中继事件": ({"事件": ("event", REQ, None)}, "now", False),
    "Fsm.Town.特殊窗口": ({"场景": (("member", PLACE), REQ, None)}, None, False),
    "Fsm.Town.流程图结束": ({}, None, False),
    "Fsm.End.显示结局": ({"底图icon": ("text", REQ, None)}, None, False),
}
NOT_IN_TOWN_STORIES = {"Fsm.Town.结局", "Fsm.End.显示结局"}

QUALITY = ("int", REQ, "item_quality")
ABYSS_BOTTOM = {"全部显示": 0, "仅返回小镇和继续探索": 1, "仅探索周围和继续探索": 2}
ENEMY_SINGLES = {"蜘蛛之鬼": 200, "狗头人领主": 201, "恶魔野猪": 202, "神话生物": 203, "始祖巨人": 204,
                 "实验品": 205, "古灵": 206, "骸骨猎杀者": 207, "小白喵": 208, "小黑喵": 209,
                 "罪恶之镰": 210, "奈落_雷迪厄斯": 211, "人类": 218, "花语蛙": 227, "海沙龟": 228}
ENEMY_SPECIES = ["毒针蜂", "钩尾荆棘兽", "邪瞳幽花株", "毒藤蛮牛", "岩石蜥蜴", "岩鳞行兽", "灵芝巨妖",
                 "荆棘之心", "荒土幽魂", "冰封幽灵", "骨灵巨兽", "石化龙蛇", "花语幻兽", "翠藤织梦者",
                 "暗影螺旋兽", "深渊吞噬者", "虚无吞噬兽", "灵魂守护者"]
# The strong forms fill 212-232 around the singles 218, 227, 228; the middle forms are 233-250, the
# weak ones 251-268.
ENEMY = dict(ENEMY_SINGLES)
_free = [k for k in range(212, 233) if k not in ENEMY_SINGLES.values()]
for _i, _name in enumerate(ENEMY_SPECIES):
    ENEMY[_name + "_强"] = _free[_i]
    ENEMY[_name + "_中"] = 233 + _i
    ENEMY[_name + "_弱"] = 251 + _i
ABYSS_OPTION = {"按钮文本": ("text", OPT, None), "触发事件": ("event", REQ, None)}
SOMETIMES = "sometimes"  # an action that finishes on some entries only
BUFF_OBJECT = {"己方所有人": 0, "仅主角": 1, "仅伙伴": 2}
# The buff's names are the buff table's (ids["buff_names"]).
BUFF_FIELDS = {"Buff": (("member", "buff_names"), REQ, "buff"), "类别": (("member", BUFF_OBJECT), REQ, None)}
TEAM_EVENTS = {"条件成立": ("event", REQ, None), "条件不成立": ("event", REQ, None)}
ABYSS_ACTIONS = {
    "Fsm.Universal.判断天数": ACTIONS["Fsm.Universal.判断天数"],
    "Fsm.Universal.判断轮回数": ACTIONS["Fsm.Universal.判断轮回数"],
    "Fsm.Abyss.显示新的对话框": ({"选项": (("records", ABYSS_OPTION), OPT, None)}, "later", False),
    "Fsm.Abyss.设置底部所有按钮状态": ({"是否显示": (("member", ABYSS_BOTTOM), REQ, None),
                                "继续探索事件": ("event", OPT, None), "探索周围事件": ("event", OPT, None)},
                               "later", False),
    "Fsm.Abyss.关闭底部所有按钮状态": ({}, None, False),
    "Fsm.Abyss.关闭最后一个对话框的所有按钮": ({}, None, False),
    "Fsm.Abyss.继续探索": ({"继续的事件": ("event", REQ, None)}, "later", False),
    "Fsm.Abyss.给予物品到深渊背包": ({"物品组": (("records", {"物品id": ("int", REQ, "item"),
                                                    "物品数量": ("int", REQ, None)}), REQ, None)},
                               None, False),
    "Fsm.Abyss.指定品质随机给予物品到深渊背包": ({"随机物品组": (("records", {"物品品质": QUALITY,
                                                             "物品数量": ("int", REQ, None)}), REQ, None)},
                                    None, False),
    "Fsm.Abyss.指定品质随机给予装备到深渊背包": ({"装备id": ("int", REQ, "equip_quality")}, None, False),
    "Fsm.Abyss.增加金币": ({"数值": ("int", REQ, None)}, None, False),
    "Fsm.Abyss.减少金币": ({"数值": ("int", REQ, None)}, None, False),
    "Fsm.Abyss.增加回归之力": ({"数值": ("int", REQ, None)}, None, False),
    "Fsm.Abyss.减少回归之力": ({"数值": ("int", REQ, None)}, None, False),
    "Fsm.Abyss.随机事件": ({"事件组": (("records", BRANCH), OPT, None),
                        "未随机到的事件": ("event", REQ, None)}, "now", False),
    "Fsm.Abyss.报告层数": ({"层数": ("int", REQ, "layer")}, None, False),
    "Fsm.Abyss.报告深度": ({"深度": ("int", REQ, None)}, None, False),
    "Fsm.Abyss.更新最大层数": ({"层数": ("int", REQ, "layer")}, None, False),
    "Fsm.Abyss.中继事件": ({"事件": ("event", REQ, None)}, "now", False),
    "Fsm.Abyss.流程图结束": ({}, None, False),
    "Fsm.Abyss.报告开始战斗": ({"怪物": (("members", ENEMY), REQ, "enemy"), "战斗胜利": ("event", REQ, None),
                          "战斗失败": ("event", REQ, None)}, "later", False),
    "Fsm.Abyss.显示特殊事件对话框": ({"选项": (("records", ABYSS_OPTION), OPT, None)}, "later", False),
    "Fsm.Abyss.给予物品到玩家背包": ({"物品id": ("int", REQ, "item"), "物品数量": ("int", REQ, None)}, None, False),
    "Fsm.Abyss.给予装备到玩家背包": ({"装备id": ("int", REQ, "equip")}, None, False),
    "Fsm.Abyss.给予装备到深渊背包": ({"装备id": ("int", REQ, "equip")}, None, False),
    "Fsm.Abyss.增加属性": ({"人物": (("member", CHARACTER), REQ, "role"), "属性": (("member", ATTR), REQ, None),
                        "增加的数值": ("int", REQ, None)}, None, False),
    "Fsm.Abyss.减少属性": ({"人物": (("member", CHARACTER), REQ, "role"), "属性": (("member", ATTR), REQ, None),
                        "减少的数值": ("int", REQ, None)}, None, False),
    "Fsm.Abyss.判断属性": (dict(COMPARE, 人物=WHO, 属性=(("member", ATTR), REQ, None)), "now", False),
    # It finishes only when it grants: never the one thing a state waits on.
    "Fsm.Abyss.获取成就": ({"成就id": ("int", REQ, "ach")}, None, SOMETIMES),
    "Fsm.Abyss.判断成就": (ACTIONS["Fsm.Town.判断成就"][0], "now", False),
    "Fsm.Abyss.判断物品在玩家背包里的数量": (dict(COMPARE, 物品id=("int", REQ, "item")), "now", False),
    "Fsm.Abyss.判断物品在深渊背包里的数量": (dict(COMPARE, 物品id=("int", REQ, "item")), "now", False),
    "Fsm.Abyss.判断天赋": (ACTIONS["Fsm.Town.判断天赋"][0], "now", False),
    "Fsm.Abyss.增加好感度": (ACTIONS["Fsm.Town.增加好感度"][0], None, False),
    "Fsm.Abyss.减少好感度": (ACTIONS["Fsm.Town.减少好感度"][0], None, False),
    "Fsm.Abyss.判断好感度": (ACTIONS["Fsm.Town.判断好感度"][0], "now", False),
    "Fsm.Abyss.结算": ({"显示文本": ("text", REQ, None), "层数": ("int", REQ, None)}, None, False),
    "Fsm.Abyss.结局": ({"结局id": ("int", REQ, "ending")}, None, False),
    "Fsm.Abyss.剧情标记设置": (ACTIONS["Fsm.Town.剧情标记设置"][0], None, True),
    "Fsm.Abyss.剧情标记自增": (ACTIONS["Fsm.Town.剧情标记自增"][0], None, True),
    "Fsm.Abyss.剧情标记自减": (ACTIONS["Fsm.Town.剧情标记自减"][0], None, True),
    "Fsm.Abyss.剧情标记是否存在": ACTIONS["Fsm.Town.剧情标记是否存在"],
    "Fsm.Abyss.剧情标记判断": (ACTIONS["Fsm.Town.剧情标记判断"][0], "now", False),
    "Fsm.Abyss.指定类型的所有人增加Buff": (BUFF_FIELDS, None, False),
    "Fsm.Abyss.指定类型的随机一人增加Buff": (BUFF_FIELDS, None, False),
    "Fsm.Abyss.指定类型的所有人去除Buff": (BUFF_FIELDS, None, False),
    "Fsm.Abyss.队伍人数是否大于一": (TEAM_EVENTS, "now", False),
    "Fsm.Abyss.判断某人是否在队伍中": (dict(TEAM_EVENTS, 人物=(("member", CHARACTER), REQ, "role")), "now", False),
}
HOSTS = {"Town": ACTIONS, "Abyss": ABYSS_ACTIONS}
A_DIALOGUE, A_END, A_FIGHT, A_RANDOM = ("Fsm.Abyss.显示新的对话框", "Fsm.Abyss.流程图结束",
                                        "Fsm.Abyss.报告开始战斗", "Fsm.Abyss.随机事件")
A_CONTINUE, A_BOTTOM, A_LAYER, A_DEPTH = ("Fsm.Abyss.继续探索", "Fsm.Abyss.设置底部所有按钮状态",
                                          "Fsm.Abyss.报告层数", "Fsm.Abyss.报告深度")
A_SPECIAL, A_ENDING, A_TEAM = "Fsm.Abyss.显示特殊事件对话框", "Fsm.Abyss.结局", "Fsm.Abyss.队伍人数是否大于一"
A_GAIN = {"Fsm.Abyss.增加金币", "Fsm.Abyss.增加回归之力"}
A_LOOT = {"Fsm.Abyss.给予物品到深渊背包", "Fsm.Abyss.指定品质随机给予物品到深渊背包",
          "Fsm.Abyss.指定品质随机给予装备到深渊背包"}
LAYERS = range(1, 10)
# Each layer's own enemies (weak, middle and strong forms, its single ones) and its boss, after
# content/README.md's layer table.
LAYER_ENEMIES = {
    1: ({251, 233, 212, 252, 234, 213, 208}, 200), 2: ({253, 235, 214, 254, 236, 215, 209}, 201),
    3: ({255, 237, 216, 256, 238, 217, 218}, 202), 4: ({257, 239, 219, 258, 240, 220}, 205),
    5: ({259, 241, 221, 260, 242, 222, 228}, 206), 6: ({261, 243, 223, 262, 244, 224}, 207),
    7: ({263, 245, 225, 264, 246, 226, 227}, 203), 8: ({265, 247, 229, 266, 248, 230, 204}, 210),
    9: ({267, 249, 231, 268, 250, 232}, 211),
}
TITLE, END, SPECIAL, DIALOGUE = ("Fsm.Town.设置对话框标题", "Fsm.Town.流程图结束",
                                 "Fsm.Town.特殊窗口", "Fsm.Town.设置显示文本")
MARK_SETTERS = {f"Fsm.{h}.{a}" for h in ("Town", "Abyss") for a in ("剧情标记设置", "剧情标记自增", "剧情标记自减")}
MARK_HAS = {"Fsm.Town.剧情标记是否存在", "Fsm.Abyss.剧情标记是否存在"}
MARK_COMPARE = {"Fsm.Town.剧情标记判断", "Fsm.Abyss.剧情标记判断"}
# The ending that needs a partner beside 星云, offered only behind a true team test.
PARTNER_ENDING = 10102
MIN_COST, MAX_COST = 5, 20


class Report:
    def __init__(self, quiet=False):
        self.errors = 0
        self.warnings = 0
        self.lines = []
        self.quiet = quiet

    def add(self, line):
        self.lines.append(line)
        if not self.quiet:
            print(line)

    def error(self, where, what):
        self.errors += 1
        self.add(f"error: {where}: {what}")

    def warning(self, where, what):
        self.warnings += 1
        self.add(f"warning: {where}: {what}")


def load_rows(content, table):
    with open(os.path.join(content, table + ".json"), encoding="utf-8") as f:
        return json.load(f)


def load_keys(content, table):
    return {int(row["Key"]) for row in load_rows(content, table)}


def quality_pools(rows):
    pools = {}
    for row in rows:
        pools[int(row["Quality"])] = pools.get(int(row["Quality"]), 0) + 1
    return pools


def load_ids(content):
    items, equips = load_rows(content, "JsonL2/goods/guwu"), load_rows(content, "JsonL2/goods/equip")
    item_pools, equip_pools = quality_pools(items), quality_pools(equips)
    buffs = load_rows(content, "JsonL2/goods/buff")
    milestones = {}
    for n in LAYERS:
        path = f"Json/abyss/layer_{n}"
        if os.path.exists(os.path.join(content, path + ".json")):
            levels = [int(row["Level"]) for row in load_rows(content, path) if "Level" in row]
            milestones[n] = sorted(set(levels))
    return {"item": {int(row["Key"]) for row in items},
            "equip": {int(row["Key"]) for row in equips},
            "ach": load_keys(content, "JsonL2/goods/ach"),
            "talent": load_keys(content, "JsonL2/goods/talent"),
            "role": load_keys(content, "JsonL2/Character/role"),
            "enemy": load_keys(content, "JsonL2/Character/enemy"),
            "buff": {int(row["Key"]) for row in buffs},
            "buff_names": {row["Name"]: int(row["Key"]) for row in buffs},
            "ending": load_keys(content, "JsonL2/end/Task"),
            "layer": load_keys(content, "JsonL2/Place/location") & set(LAYERS),
            "item_quality": {q for q, n in item_pools.items() if n >= 1},
            "equip_quality": {q for q, n in equip_pools.items() if n >= 2},
            "milestones": milestones}


# What a value of an id field lacks when it is not in its set.
ID_PROBLEM = {"layer": "not a layer 1-9 with a location row",
              "item_quality": "no loot item of this quality",
              "equip_quality": "fewer than two pieces of this quality (the last is never drawn)"}


def where_of(name, state=None, index=None, action=None, field=None, value=None):
    parts = [name]
    if state is not None:
        parts.append(f'state "{state}"')
    if index is not None:
        parts.append(f'action {index} "{action}"')
    if field is not None:
        parts.append(f'field "{field}"')
    if value is not None:
        parts.append("value " + json.dumps(value, ensure_ascii=False))
    return ", ".join(parts)


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool) and -2**31 <= v < 2**31


def check_value(report, ids, kind, extra, value, where, events):
    """Checks one field value; collects event names into events. Returns the member number."""
    if kind == "int":
        if not is_int(value):
            report.error(where, "not a 32-bit integer")
            return None
        if extra and value not in ids[extra]:
            report.error(where, ID_PROBLEM.get(extra, f"no row in the {extra} table"))
        return value
    if kind == "float":
        if not isinstance(value, (int, float)) or isinstance(value, bool):
            report.error(where, "not a number")
        return None
    if kind in ("text", "event"):
        if not isinstance(value, str) or (kind == "event" and not value):
            report.error(where, "not a text" if kind == "text" else "not an event name")
        elif kind == "event":
            events.append(value)
        return None
    if kind[0] == "members":
        if not isinstance(value, list):
            report.error(where, "not a list")
            return None
        members = [check_value(report, ids, ("member", kind[1]), None, v, where, events) for v in value]
        for number in members:
            if extra and number is not None and number not in ids[extra]:
                report.error(where, f"member {number}: no row in the {extra} table")
        return members
    if kind[0] == "member":
        names = ids[kind[1]] if isinstance(kind[1], str) else kind[1]
        if isinstance(value, str):
            if value not in names:
                report.error(where, "no such member")
                return None
            number = names[value]
        elif is_int(value):
            number = value
            if number not in names.values():
                report.warning(where, "no such member number")
                if extra and extra != "role" and number not in ids[extra]:
                    report.error(where, f"no row in the {extra} table")
                return None
        else:
            report.error(where, "not a member name or number")
            return None
        if extra == "role" and number != 99 and number not in ids["role"]:
            report.error(where, "no row in the role table")
        elif extra and extra != "role" and number not in ids[extra]:
            report.error(where, f"no row in the {extra} table")
        return number
    raise AssertionError(kind)


def check_fields(report, ids, fields, obj, where_for, events):
    """Checks the properties of an action or record against its fields; returns the values."""
    values = {}
    for key in obj:
        if key == "action":
            continue
        if key not in fields:
            report.error(where_for(key, obj[key]), "no such field")
    for key, (kind, required, extra) in fields.items():
        if key not in obj:
            if required:
                report.error(where_for(key, None), "missing")
            continue
        value = obj[key]
        if isinstance(kind, tuple) and kind[0] == "records":
            if not isinstance(value, list):
                report.error(where_for(key, value), "not a list")
                continue
            values[key] = []
            for n, record in enumerate(value, 1):
                if not isinstance(record, dict):
                    report.error(where_for(key, record), f"item {n} is not a record")
                    continue
                values[key].append(check_fields(
                    report, ids, kind[1], record,
                    lambda k, v, n=n: where_for(f"{key}[{n}].{k}", v), events))
        else:
            values[key] = check_value(report, ids, kind, extra, value, where_for(key, value),
                                      events)
    return values


def check_options(report, values, where):
    options = values.get("选项")
    if options is None:
        return
    costs = [(o.get("消耗的体力") or 0) for o in options]
    for cost in costs:
        if cost and not MIN_COST <= cost <= MAX_COST:
            report.error(where, f"an option costs {cost} energy, not 0 or {MIN_COST}-{MAX_COST}")
    if any(costs) and all(costs):
        report.error(where, "costed options without a free way out")


def successors(state):
    return [t.get("to") for t in state.get("transitions") or []]


def surely_on_entry(states, start, initial, ways):
    """Forward data flow over the states: what holds on entering each state by every way in from
    the start (None: never entered). `ways(state, entry)` yields (target, what holds on that way);
    two ways meet by `&` (sets: the marks on both; bools: both true)."""
    known = {s["name"]: None for s in states}
    known[start] = initial
    changed = True
    while changed:
        changed = False
        for state in states:
            entry = known[state["name"]]
            if entry is None:
                continue
            for to, surely in ways(state, entry):
                if to not in known:
                    continue
                old = known[to]
                new = surely if old is None else old & surely
                if new != old:
                    known[to] = new
                    changed = True
    return known


def check_marks(report, name, states, start, compared, registered=ACTIONS):
    """A compared mark must exist on every way to its comparison: set before, or its existence
    tested true on the way in."""
    known = surely_on_entry(states, start, set(), lambda state, entry: (
        (to, set(surely)) for _, to, surely in leaving(state, entry, registered)))
    by_name = {s["name"]: s for s in states}
    for (state_name, mark) in compared:
        entry = known.get(state_name)
        state = by_name[state_name]
        before = set(entry or ())
        for action in state.get("actions") or []:
            if action.get("action") in MARK_COMPARE:
                if action.get("标记名") == mark and mark not in before:
                    report.error(where_of(name, state_name), f'mark "{mark}" compared where it may not exist')
                break
            if action.get("action") in MARK_SETTERS:
                before.add(action.get("标记名"))


def leaving(state, entry, registered=ACTIONS):
    """Yields (event, target, marks surely set) for each way out of a state."""
    targets = {t.get("event"): t.get("to") for t in state.get("transitions") or []}
    marks = set(entry)
    for action in state.get("actions") or []:
        kind = action.get("action")
        if kind in MARK_SETTERS:
            marks.add(action.get("标记名"))
        if kind in MARK_HAS:
            yes, no = action.get("条件成立执行"), action.get("条件不成立执行")
            if yes in targets:
                yield yes, targets[yes], marks | {action.get("标记名")}
            if no in targets:
                yield no, targets[no], set(marks)
            return
        if kind in registered and registered[kind][1] == "now":
            break
    for event, to in targets.items():
        yield event, to, set(marks)


def check_template(report, ids, name, text, used, host="Town", layer=None):
    """Checks one template of the given host; layer is the abyss layer it must tell, if any."""
    try:
        doc = json.loads(text)
    except json.JSONDecodeError as e:
        report.error(name, f"bad JSON at line {e.lineno}, column {e.colno}: {e.msg}")
        return
    if not isinstance(doc, dict):
        report.error(name, "not an object")
        return
    for key in doc:
        if key not in ("host", "start", "states"):
            report.error(name, f'property "{key}" belongs nowhere')
    for key in ("host", "start", "states"):
        if key not in doc:
            report.error(name, f'no "{key}"')
            return
    if doc["host"] not in HOSTS:
        report.error(name, f'unknown host "{doc["host"]}"')
        return
    if doc["host"] != host:
        report.error(name, f'host "{doc["host"]}" where the {host} host loads it')
        return
    states = doc["states"]
    if not isinstance(states, list):
        report.error(name, '"states" is not a list')
        return
    names = set()
    for s in states:
        n = s.get("name") if isinstance(s, dict) else None
        if not isinstance(n, str) or not n:
            report.error(name, "a state without a name")
            return
        if n in names:
            report.error(where_of(name, n), "state name used twice")
        names.add(n)
    start = doc["start"]
    if start not in names:
        report.error(name, f'start "{start}" names no state')
        return
    compared = []
    for state in states:
        check_state(report, ids, name, state, names, used, compared, state["name"] == start, host)
    reached, todo = {start}, [start]
    by_name = {s["name"]: s for s in states}
    while todo:
        for to in successors(by_name[todo.pop()]):
            if to in names and to not in reached:
                reached.add(to)
                todo.append(to)
    for state in states:
        if state["name"] not in reached:
            report.error(where_of(name, state["name"]), "unreachable from the start")
    check_marks(report, name, states, start, compared, HOSTS[host])
    if host == "Abyss":
        check_partner_ending(report, name, states, start)
    if host == "Abyss" and layer is not None:
        check_layer(report, ids, name, layer, states, start)


def sends_of(registered, kind, action):
    """What an action can send: "now", "later" or None; a dialogue card without options and bottom
    buttons without events send nothing."""
    sends = registered[kind][1] if kind in registered else None
    if kind in (A_DIALOGUE, A_SPECIAL) and not action.get("选项"):
        return None
    if kind == A_BOTTOM and not (action.get("继续探索事件") or action.get("探索周围事件")):
        return None
    return sends


def check_state(report, ids, name, state, names, used, compared, is_start, host="Town"):
    sname = state["name"]
    for key in state:
        if key not in ("name", "description", "actions", "transitions"):
            report.error(where_of(name, sname), f'property "{key}" belongs nowhere')
    description = state.get("description")
    if description is not None and not isinstance(description, str):
        report.error(where_of(name, sname), "description is not a text")
    actions = state.get("actions") or []
    transitions = state.get("transitions") or []
    targets = {}
    for t in transitions:
        event, to = t.get("event"), t.get("to")
        if set(t) - {"event", "to"}:
            report.error(where_of(name, sname), "a transition with a property that belongs nowhere")
        if not isinstance(event, str) or not event:
            report.error(where_of(name, sname), "a transition without an event")
            continue
        if event in targets:
            report.error(where_of(name, sname), f'two transitions on "{event}"')
        if to not in names:
            report.error(where_of(name, sname), f'transition "{event}" to unknown state "{to}"')
        targets[event] = to
    events, finishes, sometimes, later, sends_or_finishes = [], False, False, False, False
    kinds, registered, at_once = [], HOSTS[host], None
    for index, action in enumerate(actions, 1):
        kind = action.get("action") if isinstance(action, dict) else None
        kinds.append(kind)
        if kind not in registered:
            other = any(kind in actions_of for actions_of in HOSTS.values())
            report.error(where_of(name, sname, index, kind),
                         "an action of another host" if other else "unknown action")
            continue
        if at_once is not None:
            report.error(where_of(name, sname, index, kind),
                         f'after action {at_once}, which sends at once: it never runs')
        if host == "Town" and kind in NOT_IN_TOWN_STORIES:
            report.error(where_of(name, sname, index, kind), "not used in the town's place stories")
        used.add(kind)
        fields, _, fin = registered[kind]
        sends = sends_of(registered, kind, action)
        if sends == "now" and at_once is None:
            at_once = index
        own = []
        values = check_fields(report, ids, fields, action,
                              lambda f, v, i=index, k=kind: where_of(name, sname, i, k, f, v), own)
        for event in own:
            if event not in targets:
                report.error(where_of(name, sname, index, kind), f'event "{event}" has no transition')
        events += own
        finishes |= fin is True
        sometimes |= fin == SOMETIMES
        later |= sends == "later"
        sends_or_finishes |= bool(sends) or fin is True
        if kind == DIALOGUE:
            check_options(report, values, where_of(name, sname, index, kind))
        if kind in (DIALOGUE, A_DIALOGUE, A_SPECIAL) and not description:
            report.error(where_of(name, sname, index, kind), "a dialogue without a description")
        if kind == A_DIALOGUE and "选项" not in action:
            report.error(where_of(name, sname, index, kind), "a dialogue card without its option list")
        if kind == A_SPECIAL and not action.get("选项"):
            report.error(where_of(name, sname, index, kind), "a special event without options: its window "
                                                             "would never close")
        if kind in MARK_COMPARE:
            compared.append((sname, action.get("标记名")))
    for event in targets:
        if event == "FINISHED":
            if not finishes and sometimes:
                report.error(where_of(name, sname), "FINISHED waits on Fsm.Abyss.获取成就 alone, which finishes "
                                                    "only when it grants the achievement")
            elif not finishes:
                report.error(where_of(name, sname), "FINISHED where no action finishes")
            elif later:
                report.error(where_of(name, sname), "FINISHED beside a dialogue that sends later")
        elif event not in events:
            report.warning(where_of(name, sname), f'transition on "{event}" that nothing sends')
    if host == "Town" and is_start and (not kinds or kinds[0] != TITLE):
        report.error(where_of(name, sname), "the start state does not open with " + TITLE)
    ending = [i for i, k in enumerate(kinds) if k in ((END, SPECIAL) if host == "Town" else (A_END,))]
    if ending and (ending[0] != len(kinds) - 1 or transitions):
        report.error(where_of(name, sname), "the story's end is not the state's last action")
    if not transitions and not ending:
        if host == "Town":
            report.error(where_of(name, sname), "a state without a way out that does not end the story")
        elif not is_dead_end(state):
            report.error(where_of(name, sname), "a state without a way out that neither ends the layer "
                                                "nor shows a card without options")
    if transitions and not sends_or_finishes:
        report.error(where_of(name, sname), "no action sends or finishes: the state stays open")


def is_dead_end(state):
    """A card without options and nothing that sends: the player can only go home from here."""
    actions = [a for a in state.get("actions") or [] if isinstance(a, dict)]
    return (not state.get("transitions")
            and any(a.get("action") == A_DIALOGUE and a.get("选项") == [] for a in actions)
            and all(sends_of(ABYSS_ACTIONS, a.get("action"), a) is None for a in actions))


def lone_continue(action):
    """The event of a dialogue card whose one option has no caption (its "继续" button), or None."""
    options = action.get("选项") if action.get("action") == A_DIALOGUE else None
    if isinstance(options, list) and len(options) == 1 and isinstance(options[0], dict) \
            and not options[0].get("按钮文本"):
        return options[0].get("触发事件")
    return None


def check_layer(report, ids, name, n, states, start):
    """The rules every abyss layer keeps (module docstring)."""
    by_name = {s["name"]: s for s in states}

    def acts(state_name, kind=None):
        state = by_name.get(state_name) or {}
        return [a for a in state.get("actions") or []
                if isinstance(a, dict) and (kind is None or a.get("action") == kind)]

    def target(state_name, event):
        for t in (by_name.get(state_name) or {}).get("transitions") or []:
            if t.get("event") == event:
                return t.get("to")
        return None

    def everywhere(kind):
        return [(s["name"], a) for s in states for a in acts(s["name"], kind)]

    milestones = ids["milestones"].get(n) or []
    if len(milestones) != 5:
        report.error(name, f"Json/abyss/layer_{n} has {len(milestones)} depth milestones, not five")
    opening = [a.get("action") for a in acts(start)]
    first = acts(start)
    if opening[:2] != [A_LAYER, A_DEPTH] or first[0].get("层数") != n or \
            (milestones and first[1].get("深度") != milestones[0]):
        report.error(where_of(name, start), f"the start state does not open with {A_LAYER} {n} and "
                     f"{A_DEPTH} {milestones[0] if milestones else '?'}")
    if not any(a.get("是否显示") in ("全部显示", "仅返回小镇和继续探索", 0, 1) for a in acts(start, A_BOTTOM)):
        report.error(where_of(name, start), f'the start state does not show "返回小镇" ({A_BOTTOM} '
                                            "全部显示 or 仅返回小镇和继续探索)")
    reported = {a.get("深度") for _, a in everywhere(A_DEPTH)}
    for depth in milestones:
        if depth not in reported:
            report.error(name, f"the milestone {depth} is never reported")
    own, boss = LAYER_ENEMIES[n]
    fights = everywhere(A_FIGHT)
    if len(fights) < 3:
        report.error(name, f"{len(fights)} fights, not three or more")
    boss_wins = set()
    for state_name, fight in fights:
        enemies = fight.get("怪物") if isinstance(fight.get("怪物"), list) else []
        for enemy in enemies:
            number = ENEMY.get(enemy, enemy)
            if number not in own and number != boss:
                report.error(where_of(name, state_name), f"enemy {number} is not of layer {n}")
        if boss in [ENEMY.get(e, e) for e in enemies]:
            boss_wins.add(target(state_name, fight.get("战斗胜利")))
        lost = target(state_name, fight.get("战斗失败"))
        if lost in by_name and not is_dead_end(by_name[lost]):
            report.error(where_of(name, state_name), f'the lost fight leads to "{lost}", not to a card '
                                                     "without options")
    if not boss_wins:
        report.error(name, f"no fight with the boss {boss}")
    elif milestones and not any(a.get("深度") == milestones[-1]
                                for s in boss_wins for a in acts(s, A_DEPTH)):
        report.error(name, f"the last milestone {milestones[-1]} is not reported after the boss is beaten")
    check_random_branch(report, name, everywhere(A_RANDOM), acts, target)
    if not any(a.get("继续探索事件") and a.get("探索周围事件") for _, a in everywhere(A_BOTTOM)):
        report.error(name, f"no {A_BOTTOM} with both events")
    parks = {s for s, _ in everywhere(A_CONTINUE)}
    if not parks:
        report.error(name, f"no continue point ({A_CONTINUE})")
    for state in states:
        for t in state.get("transitions") or []:
            if t.get("to") in parks and not any(lone_continue(a) == t.get("event")
                                                for a in acts(state["name"])):
                report.error(where_of(name, state["name"]), f'enters the continue point "{t.get("to")}" '
                                                            'other than by a lone "继续" card')
    if not any(everywhere(kind) for kind in A_GAIN):
        report.error(name, "no gold or return power gained")
    if not any(everywhere(kind) for kind in A_LOOT):
        report.error(name, "no loot to the bag")
    ends = everywhere(A_END)
    if n == 9 and ends:
        report.error(where_of(name, ends[0][0]), f"layer 9 ends with {A_END}: there is no layer after it")
    if n == 9 and boss_wins and not any(ends_on_card(s, by_name) for s in boss_wins):
        report.error(name, "layer 9 does not end after its boss on a card without options")
    if n != 9 and not ends:
        report.error(name, f"no {A_END}: the next layer never starts")
    if n == 1:
        check_first_card(report, name, start, acts, target)


def ends_on_card(state_name, by_name, seen=None):
    """Whether the story read on from this state, without another fight, comes to a card without
    options (an ending's card, or one that leaves the player to go home)."""
    seen = seen or set()
    state = by_name.get(state_name)
    if state is None or state_name in seen:
        return False
    seen.add(state_name)
    if is_dead_end(state):
        return True
    if any(a.get("action") == A_FIGHT for a in state.get("actions") or [] if isinstance(a, dict)):
        return False
    return any(ends_on_card(to, by_name, seen) for to in successors(state))


def check_partner_ending(report, name, states, start):
    """The ending that needs a partner is offered only where every way in passed a true team test
    (队伍人数是否大于一 or 判断某人是否在队伍中)."""
    team_tests = {A_TEAM, "Fsm.Abyss.判断某人是否在队伍中"}

    def ways(state, here):
        proven = {a.get("条件成立") for a in state.get("actions") or []
                  if isinstance(a, dict) and a.get("action") in team_tests}
        return ((t.get("to"), here or t.get("event") in proven) for t in state.get("transitions") or [])

    partner = surely_on_entry(states, start, False, ways)
    for state in states:
        for index, action in enumerate(state.get("actions") or [], 1):
            if isinstance(action, dict) and action.get("action") == A_ENDING and \
                    action.get("结局id") == PARTNER_ENDING and partner[state["name"]] is False:
                report.error(where_of(name, state["name"], index, A_ENDING, "结局id", PARTNER_ENDING),
                             f"the ending with a partner, where no {A_TEAM} proved one is in the team")


def check_random_branch(report, name, branches, acts, target):
    """A random branch whose outcomes hold a find, a trap costing gold and nothing."""
    for state_name, action in branches:
        events = [b.get("触发事件") for b in action.get("事件组") or [] if isinstance(b, dict)]
        outcomes = [target(state_name, e) for e in events]
        find = any(acts(o, kind) for o in outcomes for kind in A_LOOT)
        trap = any(acts(o, "Fsm.Abyss.减少金币") for o in outcomes)
        nothing = target(state_name, action.get("未随机到的事件"))
        if find and trap and nothing and not any(acts(nothing, kind) for kind in A_LOOT | A_GAIN):
            return
    report.error(name, "no random branch with a find, a trap costing gold and nothing")


def check_first_card(report, name, start, acts, target):
    """Layer 1 opens on two captioned options, the first a fight with 251 and 252 whose win leads
    straight to a dialogue card."""
    cards = acts(start, A_DIALOGUE)
    options = cards[0].get("选项") if cards else None
    if not (isinstance(options, list) and len(options) == 2 and all(o.get("按钮文本") for o in options)):
        report.error(where_of(name, start), "the first card does not have two captioned options")
        return
    first = target(start, options[0].get("触发事件"))
    fights = acts(first, A_FIGHT)
    if not fights or sorted(ENEMY.get(e, e) for e in fights[0].get("怪物") or []) != [251, 252]:
        report.error(where_of(name, start), "the first option is not a fight with 251 and 252")
        return
    won = target(first, fights[0].get("战斗胜利"))
    if not any(a.get("选项") for a in acts(won, A_DIALOGUE)):
        report.error(where_of(name, first), "the first fight's win does not lead to a dialogue card")


def district_rows(content):
    rows = []
    for folder in DISTRICT_FOLDERS:
        with open(os.path.join(content, "JsonL2/Place", folder + ".json"), encoding="utf-8") as f:
            for row in json.load(f):
                rows.append((folder, row["Key"], row["Path"]))
    return rows


SELF_TEST_IDS = {"item": {3101}, "equip": {6001}, "ach": {5001}, "talent": {1001}, "role": {100, 101},
                 "enemy": {200, 233, 251, 252, 255}, "layer": set(LAYERS), "item_quality": {1, 2},
                 "equip_quality": {1}, "buff": {4001}, "buff_names": {"中毒": 4001},
                 "ending": {10100, 10102}, "milestones": {1: [20, 40, 60, 80, 100],
                                                      9: [2300, 2400, 2500, 2600, 2700]}}


def self_test_story():
    """A small story that passes every check; each case below breaks one thing in a copy."""
    return {"host": "Town", "start": "问候", "states": [
        {"name": "问候", "description": "“星云。”", "actions": [
            {"action": TITLE}, {"action": "Fsm.Town.设置对话者", "对话者": "漓梦"},
            {"action": DIALOGUE, "选项": [{"按钮文本": "练剑", "消耗的体力": 10, "触发事件": "练剑"},
                                         {"按钮文本": "离开", "触发事件": "离开"}]}],
         "transitions": [{"event": "练剑", "to": "练剑"}, {"event": "离开", "to": "结束"}]},
        {"name": "练剑", "actions": [{"action": "Fsm.Town.给予物品", "物品id": 3101, "物品数量": 1},
                                    {"action": "Fsm.Town.剧情标记自增", "标记名": "练剑"},
                                    {"action": "Fsm.Town.剧情标记判断", "标记名": "练剑", "运算符": "大于", "数值": 1,
                                     "条件成立执行": "熟练", "条件不成立执行": "熟练"}],
         "transitions": [{"event": "熟练", "to": "结束"}]},
        {"name": "结束", "actions": [{"action": END}]}]}


def self_test_layer():
    """A small first layer that keeps every layer rule; the abyss cases break one thing each."""
    def st(name, actions, *transitions, description="……"):
        return {"name": name, "description": description, "actions": actions,
                "transitions": [{"event": e, "to": t} for e, t in transitions]}

    def card(*options):
        return {"action": A_DIALOGUE, "选项": [{"按钮文本": c, "触发事件": e} for c, e in options]}

    def lone(event="继续"):
        return {"action": A_DIALOGUE, "选项": [{"触发事件": event}]}

    def fight(*enemies):
        return {"action": A_FIGHT, "怪物": list(enemies), "战斗胜利": "胜", "战斗失败": "败"}

    def depth(d):
        return {"action": A_DEPTH, "深度": d}

    return {"host": "Abyss", "start": "入口", "states": [
        st("入口", [{"action": A_LAYER, "层数": 1}, depth(20), {"action": A_BOTTOM, "是否显示": "全部显示"},
                  {"action": "Fsm.Abyss.获取成就", "成就id": 5001}, card(("迎战", "战"), ("绕开", "绕"))],
           ("战", "初战"), ("绕", "绕行")),
        st("初战", [card(), fight(251, "钩尾荆棘兽_弱")], ("胜", "胜利"), ("败", "败北")),
        st("胜利", [lone()], ("继续", "岔路")),
        st("绕行", [lone(), {"action": "Fsm.Abyss.增加回归之力", "数值": 2}], ("继续", "岔路")),
        st("岔路", [depth(40), card(), {"action": A_BOTTOM, "是否显示": "全部显示", "继续探索事件": "深入",
                                        "探索周围事件": "探索"}], ("深入", "遭遇"), ("探索", "搜寻")),
        st("搜寻", [{"action": A_RANDOM, "事件组": [{"触发概率": 0.4, "触发事件": "找到"},
                                                 {"触发概率": 0.3, "触发事件": "踩空"}], "未随机到的事件": "空"}],
           ("找到", "发现"), ("踩空", "陷阱"), ("空", "无果")),
        st("发现", [lone(), {"action": "Fsm.Abyss.给予物品到深渊背包", "物品组": [{"物品id": 3101, "物品数量": 1}]}],
           ("继续", "遭遇")),
        st("陷阱", [lone(), {"action": "Fsm.Abyss.减少金币", "数值": 5}], ("继续", "遭遇")),
        st("无果", [lone()], ("继续", "遭遇")),
        st("遭遇", [depth(60), card(("迎战", "战"))], ("战", "战斗二")),
        st("战斗二", [card(), fight(233)], ("胜", "奇遇"), ("败", "败北")),
        st("奇遇", [{"action": A_SPECIAL, "选项": [{"按钮文本": "看看", "触发事件": "看"}, {"触发事件": "走"},
                                                 {"按钮文本": "同伴", "触发事件": "伴"}]}],
           ("看", "标记"), ("走", "歇脚"), ("伴", "同伴")),
        st("标记", [{"action": "Fsm.Abyss.剧情标记是否存在", "标记名": "猫", "条件成立执行": "有", "条件不成立执行": "无"}],
           ("有", "比较"), ("无", "歇脚")),
        st("比较", [{"action": "Fsm.Abyss.剧情标记判断", "标记名": "猫", "运算符": "大于等于", "数值": 1,
                    "条件成立执行": "多", "条件不成立执行": "少"}], ("多", "歇脚"), ("少", "歇脚")),
        st("同伴", [{"action": A_TEAM, "条件成立": "有", "条件不成立": "无"}], ("有", "同行"), ("无", "歇脚")),
        st("同行", [card(), {"action": A_ENDING, "结局id": 10102}]),
        st("歇脚", [depth(80), lone(), {"action": "Fsm.Abyss.指定类型的所有人增加Buff", "Buff": "中毒",
                                        "类别": "己方所有人"}], ("继续", "启程")),
        st("启程", [{"action": A_CONTINUE, "继续的事件": "走"}], ("走", "首领")),
        st("首领", [card(("迎战", "战"))], ("战", "首领战")),
        st("首领战", [card(), fight(200)], ("胜", "倒下"), ("败", "败北")),
        st("倒下", [depth(100), lone(),
                   {"action": "Fsm.Abyss.指定品质随机给予物品到深渊背包", "随机物品组": [{"物品品质": 2, "物品数量": 2}]},
                   {"action": "Fsm.Abyss.指定品质随机给予装备到深渊背包", "装备id": 1},
                   {"action": "Fsm.Abyss.剧情标记自增", "标记名": "猫"}], ("继续", "下一层")),
        st("下一层", [{"action": A_END}]),
        st("败北", [card()])]}


def self_test():
    def state(doc, name):
        return next(s for s in doc["states"] if s["name"] == name)

    def act(doc, name, n):
        return state(doc, name)["actions"][n]

    def to(doc, name, event, target):
        next(t for t in state(doc, name)["transitions"] if t["event"] == event)["to"] = target

    abyss = [  # (what it breaks, change, the lines it must give); run as layer 1 unless the name says 9
        ("abyss nothing", lambda d: None, None),
        ("abyss layer number", lambda d: act(d, "入口", 0).update(层数=2), "does not open with Fsm.Abyss.报告层数 1"),
        ("abyss no layer", lambda d: act(d, "入口", 0).update(层数=10), "value 10: not a layer 1-9"),
        ("abyss milestone", lambda d: act(d, "遭遇", 0).update(深度=65), "the milestone 60 is never reported"),
        ("abyss last milestone", lambda d: state(d, "倒下")["actions"].pop(0) and state(d, "歇脚")["actions"].insert(1, {"action": A_DEPTH, "深度": 100}),
         "the last milestone 100 is not reported after the boss"),
        ("abyss enemy row", lambda d: act(d, "战斗二", 1).update(怪物=[234]), "member 234: no row in the enemy table"),
        ("abyss enemy name", lambda d: act(d, "战斗二", 1).update(怪物=["毒针蜂_大"]), 'value ["毒针蜂_大"]: no such member'),
        ("abyss other layer's enemy", lambda d: act(d, "战斗二", 1).update(怪物=[255]), "enemy 255 is not of layer 1"),
        ("abyss two fights", lambda d: state(d, "遭遇").update(transitions=[{"event": "战", "to": "歇脚"}]) or d["states"].remove(state(d, "战斗二")),
         "2 fights, not three or more"),
        ("abyss no boss", lambda d: act(d, "首领战", 1).update(怪物=[233]), "no fight with the boss 200"),
        ("abyss lost fight", lambda d: to(d, "战斗二", "败", "无果"), 'the lost fight leads to "无果"'),
        ("abyss no trap", lambda d: act(d, "陷阱", 1).update(action="Fsm.Abyss.增加金币"), "no random branch with a find, a trap"),
        ("abyss one bottom event", lambda d: act(d, "岔路", 2).pop("探索周围事件") and state(d, "岔路")["transitions"].pop(),
         "no Fsm.Abyss.设置底部所有按钮状态 with both events"),
        ("abyss continue entered", lambda d: state(d, "歇脚")["actions"].__setitem__(1, {"action": A_DIALOGUE, "选项": [{"按钮文本": "走吧", "触发事件": "继续"}]}),
         'enters the continue point "启程" other than by a lone "继续" card'),
        ("abyss item quality", lambda d: act(d, "倒下", 2)["随机物品组"][0].update(物品品质=7), "no loot item of this quality"),
        ("abyss equipment quality", lambda d: act(d, "倒下", 3).update(装备id=2), "fewer than two pieces of this quality"),
        ("abyss after at once", lambda d: act(d, "搜寻", 0) and state(d, "搜寻")["actions"].append({"action": "Fsm.Abyss.增加金币", "数值": 1}),
         'action 2 "Fsm.Abyss.增加金币": after action 1, which sends at once: it never runs'),
        ("abyss other host", lambda d: state(d, "败北")["actions"].append({"action": "Fsm.Town.流程图结束"}),
         '"Fsm.Town.流程图结束": an action of another host'),
        ("abyss no end", lambda d: state(d, "下一层")["actions"].pop() and None or state(d, "下一层")["actions"].append({"action": A_DIALOGUE, "选项": []}),
         "no Fsm.Abyss.流程图结束: the next layer never starts"),
        ("abyss stuck", lambda d: state(d, "败北").update(actions=[{"action": "Fsm.Abyss.增加金币", "数值": 1}]),
         'state "败北": a state without a way out that neither ends the layer'),
        ("abyss option list", lambda d: act(d, "初战", 0).pop("选项"), "a dialogue card without its option list"),
        ("abyss first card", lambda d: act(d, "入口", 4)["选项"][1].update(按钮文本=""), "the first card does not have two captioned options"),
        ("abyss unbound buttons", lambda d: [act(d, "岔路", 2).pop(k) for k in ("继续探索事件", "探索周围事件")],
         'state "岔路": no action sends or finishes: the state stays open'),
        ("abyss no way home", lambda d: act(d, "入口", 2).update(是否显示="仅探索周围和继续探索"), 'the start state does not show "返回小镇"'),
        ("abyss first fight", lambda d: act(d, "初战", 1).update(怪物=[251]), "the first option is not a fight with 251 and 252"),
        ("abyss first win", lambda d: to(d, "初战", "胜", "岔路"), "the first fight's win does not lead to a dialogue card"),
        ("abyss 9 end", lambda d: None, "layer 9 ends with Fsm.Abyss.流程图结束"),
        ("abyss host", lambda d: d.update(host="Town"), 'host "Town" where the Abyss host loads it'),
        ("abyss special options", lambda d: act(d, "奇遇", 0).update(选项=[]), "a special event without options"),
        ("abyss ending row", lambda d: act(d, "同行", 1).update(结局id=10999), "value 10999: no row in the ending table"),
        ("abyss partner ending", lambda d: to(d, "奇遇", "伴", "同行"), 'state "同行", action 2 "Fsm.Abyss.结局", '
         'field "结局id", value 10102: the ending with a partner, where no Fsm.Abyss.队伍人数是否大于一 proved one'),
        ("abyss mark", lambda d: to(d, "奇遇", "看", "比较"), 'state "比较": mark "猫" compared where it may not exist'),
        ("abyss buff name", lambda d: act(d, "歇脚", 2).update(Buff="毒"), 'field "Buff", value "毒": no such member'),
        ("abyss buff row", lambda d: act(d, "歇脚", 2).update(Buff=4002), 'value 4002: no row in the buff table'),
        ("abyss achievement alone", lambda d: d["states"].append(
            {"name": "授勋", "actions": [{"action": "Fsm.Abyss.获取成就", "成就id": 5001}],
             "transitions": [{"event": "FINISHED", "to": "下一层"}]}) or to(d, "奇遇", "走", "授勋"),
         'state "授勋": FINISHED waits on Fsm.Abyss.获取成就 alone'),
    ]
    cases = [  # (what it breaks, change, the line it must give)
        ("nothing", lambda d: None, None),
        ("JSON", "{\"host\": ", "bad JSON at line 1, column 10"),
        ("action name", lambda d: act(d, "结束", 0).update(action="Fsm.Town.不存在"), 'action 1 "Fsm.Town.不存在": unknown action'),
        ("int", lambda d: act(d, "练剑", 0).update(物品数量="三"), 'value "三": not a 32-bit integer'),
        ("field name", lambda d: act(d, "练剑", 0).update(物品ID=3101), 'field "物品ID", value 3101: no such field'),
        ("missing field", lambda d: act(d, "练剑", 0).pop("物品数量"), 'field "物品数量": missing'),
        ("member", lambda d: act(d, "问候", 1).update(对话者="路人"), 'value "路人": no such member'),
        ("member number", lambda d: act(d, "问候", 1).update(对话者=7), "warning: ", "no such member number"),
        ("id", lambda d: act(d, "练剑", 0).update(物品id=3999), "value 3999: no row in the item table"),
        ("role", lambda d: act(d, "问候", 1).update(对话者="沐橙"), "no row in the role table"),
        ("event", lambda d: state(d, "练剑").update(transitions=[]), 'event "熟练" has no transition'),
        ("target", lambda d: state(d, "练剑")["transitions"][0].update(to="别处"), 'to unknown state "别处"'),
        ("twice", lambda d: state(d, "练剑")["transitions"].append({"event": "熟练", "to": "结束"}), 'two transitions on "熟练"'),
        ("unsent", lambda d: state(d, "练剑")["transitions"].append({"event": "别的", "to": "结束"}), "warning: ", "nothing sends"),
        ("finished", lambda d: state(d, "问候")["transitions"].append({"event": "FINISHED", "to": "结束"}), "FINISHED beside a dialogue"),
        ("no finish", lambda d: state(d, "练剑")["transitions"].append({"event": "FINISHED", "to": "结束"}) or
         state(d, "练剑")["actions"].pop(1), "FINISHED where no action finishes"),
        ("unreachable", lambda d: d["states"].append({"name": "孤岛", "actions": [{"action": END}]}), 'state "孤岛": unreachable'),
        ("start", lambda d: d.update(start="无"), 'start "无" names no state'),
        ("title", lambda d: state(d, "问候")["actions"].pop(0), "does not open with"),
        ("free way out", lambda d: act(d, "问候", 2)["选项"][1].update(消耗的体力=5), "without a free way out"),
        ("cost", lambda d: act(d, "问候", 2)["选项"][0].update(消耗的体力=30), "costs 30 energy"),
        ("end", lambda d: state(d, "结束")["actions"].append({"action": "Fsm.Town.获取成就", "成就id": 5001}), "not the state's last action"),
        ("open", lambda d: state(d, "结束")["actions"].insert(0, {"action": "Fsm.Town.获取成就", "成就id": 5001}) or
         state(d, "结束")["actions"].pop(), "does not end the story"),
        ("mark", lambda d: state(d, "练剑")["actions"].pop(1) and None, 'mark "练剑" compared where it may not exist'),
    ]
    missed = 0
    for case in cases + abyss:
        what, change, expected = case[0], case[1], case[2:]
        in_abyss = what.startswith("abyss")
        if isinstance(change, str):
            text = change
        else:
            doc = self_test_layer() if in_abyss else self_test_story()
            change(doc)
            text = json.dumps(doc, ensure_ascii=False)
        report = Report(quiet=True)
        if in_abyss:
            check_template(report, SELF_TEST_IDS, "Plot/Abyss/Test", text, set(), "Abyss",
                           9 if " 9 " in what else 1)
        else:
            check_template(report, SELF_TEST_IDS, "Plot/Town/Test", text, set())
        got = "\n".join(report.lines)
        ok = (not report.lines) if expected == (None,) else all(e in got for e in expected)
        if not ok:
            missed += 1
            print(f"self-test {what}: expected {expected}, got:\n{got or '(nothing)'}")
    # Across layers: a mark compared on one layer that no layer sets.
    report = Report(quiet=True)
    layer = self_test_layer()
    check_layer_marks(report, {"Plot/Abyss/AbyssLevel1": layer})
    mark_state = next(s for s in layer["states"] if s["name"] == "比较")
    mark_state["actions"][0]["标记名"] = "狗"
    check_layer_marks(report, {"Plot/Abyss/AbyssLevel1": layer, "Plot/Abyss/AbyssLevel2": self_test_layer()})
    expected = 'action 1 "Fsm.Abyss.剧情标记判断", field "标记名", value "狗": no abyss layer\'s story sets this mark'
    layers_ok = len(report.lines) == 1 and expected in report.lines[0]
    if not layers_ok:
        missed += 1
        print(f"self-test abyss marks across layers: expected {expected!r}, got:\n" + "\n".join(report.lines))
    total = len(cases) + len(abyss) + 1
    print(f"self-test: {total - missed} of {total} cases passed")
    return 1 if missed else 0


def check_layer_marks(report, stories):
    """A mark compared in a layer is set by some layer (the abyss's marks last the whole run, so
    any layer may set it); stories: name to parsed template."""
    set_marks, compares = set(), []
    for name, doc in stories.items():
        for state in doc.get("states") or [] if isinstance(doc, dict) else []:
            for index, action in enumerate(state.get("actions") or [] if isinstance(state, dict) else [], 1):
                kind = action.get("action") if isinstance(action, dict) else None
                if kind in MARK_SETTERS:
                    set_marks.add(action.get("标记名"))
                elif kind == "Fsm.Abyss.剧情标记判断":
                    compares.append((name, state.get("name"), index, kind, action.get("标记名")))
    for name, state, index, kind, mark in compares:
        if mark not in set_marks:
            report.error(where_of(name, state, index, kind, "标记名", mark),
                         "no abyss layer's story sets this mark, so the test would always compare 0")


def check_abyss(report, ids, folder):
    """The layer stories: one per layer 1-9, each with its location row. Returns how many it read."""
    found = 0
    layers = {f"AbyssLevel{n}": n for n in LAYERS}
    names = sorted(f[:-5] for f in os.listdir(folder) if f.endswith(".json")) if os.path.isdir(folder) else []
    stories = {}
    for stem in names:
        found += 1
        with open(os.path.join(folder, stem + ".json"), encoding="utf-8") as f:
            text = f.read()
        check_template(report, ids, "Plot/Abyss/" + stem, text, set(), "Abyss", layers.get(stem))
        if stem in layers:
            try:
                stories["Plot/Abyss/" + stem] = json.loads(text)
            except json.JSONDecodeError:
                pass  # reported above
        if stem not in layers:
            report.warning("Plot/Abyss/" + stem, "no layer loads this template")
    for stem, n in layers.items():
        if stem not in names:
            report.error(f"Plot/Abyss/{stem}", f"no template: layer {n} cannot start")
        if n not in ids["layer"]:
            report.error(f"JsonL2/Place/location, row {n}", f"layer {n} has no location row")
    check_layer_marks(report, stories)
    return found


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    content = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    content = os.path.normpath(content)
    report = Report()
    ids = load_ids(content)
    town = os.path.join(content, "Plot", "Town")
    expected = {f"{folder}/{path}": key for folder, key, path in district_rows(content)}
    found, used = set(), set()
    for root, _, files in os.walk(town):
        for file in sorted(files):
            if not file.endswith(".json"):
                continue
            rel = os.path.relpath(os.path.join(root, file), town)[:-5].replace(os.sep, "/")
            found.add(rel)
            with open(os.path.join(root, file), encoding="utf-8") as f:
                check_template(report, ids, "Plot/Town/" + rel, f.read(), used)
            if rel not in expected:
                report.warning("Plot/Town/" + rel, "no district row names this template")
    for rel, key in sorted(expected.items()):
        if rel not in found:
            report.error(f"JsonL2/Place/{rel.split('/')[0]}, row {key}, column \"Path\"",
                         f'no template Plot/Town/{rel}')
    unused = sorted(set(ACTIONS) - NOT_IN_TOWN_STORIES - used)
    if unused:
        report.warning("Plot/Town", "actions no town story uses: " + ", ".join(unused))
    abyss = check_abyss(report, ids, os.path.join(content, "Plot", "Abyss"))
    print(f"story templates checked: {len(found) + abyss}")
    print(f"{report.errors} errors, {report.warnings} warnings")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
