#!/usr/bin/env python3
"""Checks the town's story templates (content/Plot/Town/) without the game.

The game's own check (`game --check-content`) needs the registered actions; this script carries
its own list of the town actions, their fields and field types, what each can send and whether it
finishes, and checks what it can from the templates and the JSON tables alone:

- JSON that parses; `host`, `start`, `states` and nothing else at the top; unique, non-empty state
  names; `start` naming a state; only `name`, `description`, `actions`, `transitions` in a state.
- Every action known and of the town; every field known, required ones present, values of the
  right type (int in 32 bits, float, text, member names or numbers, events, lists of records).
- Every event field with its transition in its state; transitions to existing states, no event
  twice, no transition that nothing in its state can send; `FINISHED` only where an action
  finishes and no button sends later; every state reachable from `start`.
- Ids against the tables: loot items, equipment, achievements, talents, roles.
- The authoring rules of the town: the start state opens with the dialogue title, every state
  without transitions ends in the flowchart end or the special window (and nothing follows
  those); a state whose actions neither send nor finish is not left open; options cost 0 or 5-20
  energy and a costed dialogue has a free option; dialogue states have a description; a mark is
  compared only where it surely exists; every district row has its template and every template
  its row; all the town templates together use every town action but the two ending ones.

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
TITLE, END, SPECIAL, DIALOGUE = ("Fsm.Town.设置对话框标题", "Fsm.Town.流程图结束",
                                 "Fsm.Town.特殊窗口", "Fsm.Town.设置显示文本")
MARK_SETTERS = {"Fsm.Town.剧情标记设置", "Fsm.Town.剧情标记自增", "Fsm.Town.剧情标记自减"}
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


def load_keys(content, table):
    with open(os.path.join(content, table + ".json"), encoding="utf-8") as f:
        return {int(row["Key"]) for row in json.load(f)}


def load_ids(content):
    return {"item": load_keys(content, "JsonL2/goods/guwu"),
            "equip": load_keys(content, "JsonL2/goods/equip"),
            "ach": load_keys(content, "JsonL2/goods/ach"),
            "talent": load_keys(content, "JsonL2/goods/talent"),
            "role": load_keys(content, "JsonL2/Character/role")}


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
            report.error(where, f"no row in the {extra} table")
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
    if kind[0] == "member":
        names = kind[1]
        if isinstance(value, str):
            if value not in names:
                report.error(where, "no such member")
                return None
            number = names[value]
        elif is_int(value):
            number = value
            if number not in names.values():
                report.warning(where, "no such member number")
                return None
        else:
            report.error(where, "not a member name or number")
            return None
        if extra == "role" and number != 99 and number not in ids["role"]:
            report.error(where, "no row in the role table")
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


def check_marks(report, name, states, start, compared):
    """A compared mark must exist on every way to its comparison: set before, or its existence
    tested true on the way in. Data flow over the states: marks surely set on entry."""
    known = {s["name"]: None for s in states}
    known[start] = set()
    by_name = {s["name"]: s for s in states}
    changed = True
    while changed:
        changed = False
        for state in states:
            entry = known[state["name"]]
            if entry is None:
                continue
            for event, to, surely in leaving(state, entry):
                if to not in known:
                    continue
                old = known[to]
                new = set(surely) if old is None else old & surely
                if new != old:
                    known[to] = new
                    changed = True
    for (state_name, mark) in compared:
        entry = known.get(state_name)
        state = by_name[state_name]
        before = set(entry or ())
        for action in state.get("actions") or []:
            if action.get("action") == "Fsm.Town.剧情标记判断":
                if action.get("标记名") == mark and mark not in before:
                    report.error(where_of(name, state_name), f'mark "{mark}" compared where it may not exist')
                break
            if action.get("action") in MARK_SETTERS:
                before.add(action.get("标记名"))


def leaving(state, entry):
    """Yields (event, target, marks surely set) for each way out of a state."""
    targets = {t.get("event"): t.get("to") for t in state.get("transitions") or []}
    marks = set(entry)
    for action in state.get("actions") or []:
        kind = action.get("action")
        if kind in MARK_SETTERS:
            marks.add(action.get("标记名"))
        if kind == "Fsm.Town.剧情标记是否存在":
            yes, no = action.get("条件成立执行"), action.get("条件不成立执行")
            if yes in targets:
                yield yes, targets[yes], marks | {action.get("标记名")}
            if no in targets:
                yield no, targets[no], set(marks)
            return
        if kind in ACTIONS and ACTIONS[kind][1] == "now":
            break
    for event, to in targets.items():
        yield event, to, set(marks)


def check_template(report, ids, name, text, used):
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
    if doc["host"] != "Town":
        report.error(name, f'host "{doc["host"]}" is not the town')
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
        check_state(report, ids, name, state, names, used, compared, state["name"] == start)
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
    check_marks(report, name, states, start, compared)


def check_state(report, ids, name, state, names, used, compared, is_start):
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
    events, finishes, later, sends_or_finishes = [], False, False, False
    kinds = []
    for index, action in enumerate(actions, 1):
        kind = action.get("action") if isinstance(action, dict) else None
        kinds.append(kind)
        if kind not in ACTIONS:
            report.error(where_of(name, sname, index, kind), "unknown action")
            continue
        if kind in NOT_IN_TOWN_STORIES:
            report.error(where_of(name, sname, index, kind), "not used in the town's place stories")
        used.add(kind)
        fields, sends, fin = ACTIONS[kind]
        own = []
        values = check_fields(report, ids, fields, action,
                              lambda f, v, i=index, k=kind: where_of(name, sname, i, k, f, v), own)
        for event in own:
            if event not in targets:
                report.error(where_of(name, sname, index, kind), f'event "{event}" has no transition')
        events += own
        finishes |= fin
        later |= sends == "later"
        sends_or_finishes |= bool(sends) or fin
        if kind == DIALOGUE:
            check_options(report, values, where_of(name, sname, index, kind))
            if not description:
                report.error(where_of(name, sname, index, kind), "a dialogue without a description")
        if kind == "Fsm.Town.剧情标记判断":
            compared.append((sname, action.get("标记名")))
    for event in targets:
        if event == "FINISHED":
            if not finishes:
                report.error(where_of(name, sname), "FINISHED where no action finishes")
            elif later:
                report.error(where_of(name, sname), "FINISHED beside a dialogue that sends later")
        elif event not in events:
            report.warning(where_of(name, sname), f'transition on "{event}" that nothing sends')
    if is_start and (not kinds or kinds[0] != TITLE):
        report.error(where_of(name, sname), "the start state does not open with " + TITLE)
    ending = [i for i, k in enumerate(kinds) if k in (END, SPECIAL)]
    if ending and (ending[0] != len(kinds) - 1 or transitions):
        report.error(where_of(name, sname), "the story's end is not the state's last action")
    if not transitions and not ending:
        report.error(where_of(name, sname), "a state without a way out that does not end the story")
    if transitions and not sends_or_finishes:
        report.error(where_of(name, sname), "no action sends or finishes: the state stays open")


def district_rows(content):
    rows = []
    for folder in DISTRICT_FOLDERS:
        with open(os.path.join(content, "JsonL2/Place", folder + ".json"), encoding="utf-8") as f:
            for row in json.load(f):
                rows.append((folder, row["Key"], row["Path"]))
    return rows


SELF_TEST_IDS = {"item": {3101}, "equip": {6001}, "ach": {5001}, "talent": {1001}, "role": {100, 101}}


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


def self_test():
    def state(doc, name):
        return next(s for s in doc["states"] if s["name"] == name)

    def act(doc, name, n):
        return state(doc, name)["actions"][n]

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
    for case in cases:
        what, change, expected = case[0], case[1], case[2:]
        if isinstance(change, str):
            text = change
        else:
            doc = self_test_story()
            change(doc)
            text = json.dumps(doc, ensure_ascii=False)
        report = Report(quiet=True)
        check_template(report, SELF_TEST_IDS, "Plot/Town/Test", text, set())
        got = "\n".join(report.lines)
        ok = (not report.lines) if expected == (None,) else all(e in got for e in expected)
        if not ok:
            missed += 1
            print(f"self-test {what}: expected {expected}, got:\n{got or '(nothing)'}")
    print(f"self-test: {len(cases) - missed} of {len(cases)} cases passed")
    return 1 if missed else 0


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
    print(f"story templates checked: {len(found)}")
    print(f"{report.errors} errors, {report.warnings} warnings")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
