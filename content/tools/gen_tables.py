#!/usr/bin/env python3
"""Writes the formula-driven tables of the content set.

The enemy table, the equipment table, the day energy limits, the abyss layer files and two
numerical files follow from a handful of curves below; every other table is written by hand.
Run from anywhere:  python3 content/tools/gen_tables.py
The output is committed next to the hand-written tables; rerun after changing a curve.
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def write(address, rows):
    path = os.path.join(ROOT, address + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("[\n")
        f.write(",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in rows))
        f.write("\n]\n")


# ---------------------------------------------------------------- layers
LAYER_NAMES = ["幽光林地", "荆棘回廊", "岩鳞峡谷", "菌灵沼泽", "霜魂荒原",
               "骸骨深坑", "花语秘境", "暗影裂隙", "奈落之底"]
# Total depth in metres at the bottom of each layer (the location table holds the same values).
LAYER_DEPTH = [100, 250, 450, 700, 1000, 1350, 1750, 2200, 2700]
MILESTONES = 5  # depth reports per layer


def layer_levels(k):
    top = 0 if k == 1 else LAYER_DEPTH[k - 2]
    span = LAYER_DEPTH[k - 1] - top
    return [top + span * i // MILESTONES for i in range(1, MILESTONES + 1)]


# ---------------------------------------------------------------- enemies
# What the protagonist is expected to bring to layer k (index k-1): the enemy curves are solved
# against these so that a weak enemy falls in two or three blows and a boss in a dozen or more.
P_AP = [5, 10, 17, 24, 32, 41, 50, 62, 75]
P_DF = [2, 6, 11, 16, 22, 28, 35, 42, 50]
P_HP = [16, 38, 75, 112, 160, 215, 280, 360, 450]
P_TH = [3, 5, 8, 11, 14, 18, 22, 27, 32]
P_SS = [2, 5, 7, 10, 13, 16, 20, 24, 28]


def blow(ap, df_eff):
    """Damage of one ordinary hit: attack against defence times (block + 1)."""
    return max(1.0, ap * ap / (ap + df_eff))


def attack_for(damage, df_eff):
    """The attack that deals `damage` per ordinary hit against df_eff."""
    return (damage + math.sqrt(damage * damage + 4 * damage * df_eff)) / 2


# form: (defence factor, blows to fall, share of the protagonist's health per hit, extra stats)
FORMS = {
    "weak":   (1.0, 2.5, 1 / 12, 0),
    "middle": (1.25, 3.5, 1 / 10, 1),
    "strong": (1.5, 4.5, 1 / 8, 2),
    "elite":  (1.6, 5.5, 1 / 7.5, 3),
    "boss":   (2.0, 10.0, 1 / 6, 4),
}


def enemy_stats(k, form, species_variant=0, scale=1.0):
    i = k - 1
    df_f, blows, share, extra = FORMS[form]
    df = max(1, round(P_AP[i] / 3.2 * df_f * (1.1 if species_variant else 0.95)))
    hp = max(3, round(blows * blow(P_AP[i], df * 2) * (1.1 if species_variant else 1.0) * scale))
    ap = max(1, round(attack_for(P_HP[i] * share, P_DF[i]) * (0.92 if species_variant else 1.05) * scale))
    stats = {
        "HP": hp,
        "AP": ap,
        "DF": max(1, round(df * scale)),
        "SP": max(1, P_AP[i] // 3 + extra + species_variant),
        "TH": max(1, round(P_SS[i] * 1.1) + extra),
        "SS": max(1, round(P_TH[i] * 0.5) + extra - species_variant),
    }
    if k > 1 or extra:
        stats["CC"] = k + extra
        stats["CE"] = k + extra
    if form in ("strong", "elite", "boss"):
        stats["PD"] = k * (2 if form == "boss" else 1)
    return stats


# The eighteen species that come in three forms, two per layer in layer order; each with its
# display name, icon, attack buff (id) and the attack buff of its strong form.
SPECIES = [
    ("毒针蜂", "duzhenfeng", 4001, 4025), ("钩尾荆棘兽", "gouweijingji", 4021, 4021),
    ("邪瞳幽花株", "xietongyouhua", 4007, 4003), ("毒藤蛮牛", "dutengmanniu", 4001, 4025),
    ("岩石蜥蜴", "yanshixiyi", 4029, 4041), ("岩鳞行兽", "yanlinxingshou", 4017, 4023),
    ("灵芝巨妖", "lingzhijuyao", 4003, 4027), ("荆棘之心", "jingjizhixin", 4021, 4024),
    ("荒土幽魂", "huangtuyouhun", 4037, 4014), ("冰封幽灵", "bingfengyouling", 4002, 4026),
    ("骨灵巨兽", "gulingjushou", 4023, 4034), ("石化龙蛇", "shihualongshe", 4041, 4043),
    ("花语幻兽", "huayuhuanshou", 4027, 4053), ("翠藤织梦者", "cuitengzhimeng", 4020, 4036),
    ("暗影螺旋兽", "anyingluoxuan", 4049, 4051), ("深渊吞噬者", "shenyuantunshi", 4000, 4000),
    ("虚无吞噬兽", "xuwutunshi", 4031, 4039), ("灵魂守护者", "linghunshouhu", 4047, 4039),
]
STRONG_IDS = [212, 213, 214, 215, 216, 217, 219, 220, 221, 222, 223, 224, 225, 226, 229, 230, 231, 232]

# Enemies of their own (ids 200 to 211, 218, 227, 228): id, name, icon, layer, form, attack buffs.
SINGLES = [
    (200, "蜘蛛之鬼", "boss_zhizhuzhigui", 1, "boss", [(4001, 20), (4041, 10)]),
    (201, "狗头人领主", "boss_goutourenlingzhu", 2, "boss", [(4021, 20), (4006, 15)]),
    (202, "恶魔野猪", "boss_emoyezhu", 3, "boss", [(4009, 0), (4017, 20)]),
    (203, "神话生物", "boss_shenhuashengwu", 7, "boss", [(4027, 20), (4007, 20)]),
    (204, "始祖巨人", "shizujuren", 8, "elite", [(4020, 15)]),
    (205, "实验品", "boss_shiyanpin", 4, "boss", [(4025, 20), (4003, 15)]),
    (206, "古灵", "boss_guling", 5, "boss", [(4026, 20), (4037, 20)]),
    (207, "骸骨猎杀者", "boss_haiguliesha", 6, "boss", [(4021, 25), (4034, 15)]),
    (208, "小白喵", "xiaobaimiao", 1, "elite", [(4007, 30)]),
    (209, "小黑喵", "xiaoheimiao", 2, "elite", [(4030, 30)]),
    (210, "罪恶之镰", "boss_zuiezhilian", 8, "boss", [(4021, 25), (4000, 20)]),
    (211, "奈落·雷迪厄斯", "boss_nailuo_leidiesi", 9, "boss", [(4039, 20), (4031, 15), (4047, 15)]),
    (218, "堕落探窟者", "duoluotanku", 3, "elite", [(4006, 20)]),
    (227, "花语蛙", "huayuwa", 7, "elite", [(4053, 25)]),
    (228, "海沙龟", "haishagui", 5, "elite", [(4029, 25)]),
]


def base_quality(k):
    """The loot quality that the enemies of layer k mostly drop."""
    return min(1 + (k - 1) // 2, 5)


def drops(k, form):
    q = base_quality(k)
    up = min(q + 1, 6)
    if form == "weak":
        return [q], [45]
    if form == "middle":
        return [q, up], [50, 12]
    if form in ("strong", "elite"):
        return [q, up], [45, 30]
    top = min(q + 2, 6)
    return [up, top], [60, 40]


def bar(values):
    return "|".join(str(v) for v in values)


def enemy_row(key, name, icon, stats, buffs, drop, chance):
    row = {"Key": key, "Name": name, "Icon": icon}
    row.update(stats)
    buffs = [b for b in buffs if b[1] > 0]
    row["AttackBuff"] = ",".join(str(b[0]) for b in buffs)
    row["BuffProbability"] = bar(b[1] for b in buffs)
    row["Drop"] = bar(drop)
    row["DropProbability"] = bar(chance)
    return row


def enemies():
    rows = {}
    for key, name, icon, k, form, buffs in SINGLES:
        scale = 1.3 if key == 211 else 1.0
        drop, chance = drops(k, form)
        if key == 211:
            drop, chance = [5, 6], [40, 60]
        rows[key] = enemy_row(key, name, icon, enemy_stats(k, form, 0, scale), buffs, drop, chance)
    for s, (name, icon, buff, strong_buff) in enumerate(SPECIES):
        k = s // 2 + 1
        variant = s % 2
        forms = [(STRONG_IDS[s], "strong", "精英", strong_buff, 25),
                 (233 + s, "middle", "", buff, 15),
                 (251 + s, "weak", "幼体", buff, 10)]
        for key, form, suffix, b, chance_b in forms:
            shown = name + ("·" + suffix if suffix else "")
            drop, chance = drops(k, form)
            rows[key] = enemy_row(key, shown, icon, enemy_stats(k, form, variant), [(b, chance_b)],
                                  drop, chance)
    return [rows[k] for k in sorted(rows)]


# ---------------------------------------------------------------- equipment
# Multiplier of each quality 1 to 6 on the base values of a piece.
QUALITY_FACTOR = [1.0, 1.9, 3.4, 5.8, 9.5, 15.0]
PRICE = [(30, 50), (80, 130), (220, 320), (550, 750), (1300, 1700), (3000, 4000)]

# Two kinds per slot: (attributes, refining attributes) per unit of quality factor.
KINDS = {
    10: [({"AP": 4, "TH": 1}, {"CC": 2, "PD": 2}), ({"AP": 3, "SP": 1}, {"CC": 3, "BS": 1})],
    11: [({"HP": 8, "DF": 1}, {"CE": 2, "BD": 8}), ({"HP": 5, "DF": 1, "TH": 1}, {"CE": 1, "CC": 1})],
    12: [({"HP": 15, "DF": 2}, {"BD": 12, "SI": 2}), ({"HP": 10, "DF": 1, "SS": 1}, {"BD": 8, "CE": 2})],
    13: [({"SP": 1, "TH": 1, "SS": 1}, {"CC": 2, "BS": 2}), ({"HP": 5, "SS": 2}, {"PD": 2, "SI": 1})],
}
# Names per slot and quality (two pieces for qualities 1 to 4, one for 5 and 6) with their texts.
EQUIP = {
    10: [
        ("生锈短剑", "磨一磨还能用的短剑，新手探窟者的第一把武器。"),
        ("猎人短弓", "镇上猎户用旧的短弓，轻巧顺手。"),
        ("精铁长剑", "铁匠铺的标准货，结实可靠。"),
        ("橡木战锤", "用老橡木削成的战锤，砸起来很有分量。"),
        ("秘银细剑", "掺了秘银的细剑，出手如电。"),
        ("碎骨战斧", "据说曾劈开过骸骨猎杀者的肋骨。"),
        ("霜纹魔剑", "剑身凝着不化的寒霜，是霜魂荒原的馈赠。"),
        ("雷鸣长枪", "挥动时隐约有雷声滚过。"),
        ("龙牙大剑", "以古龙獠牙锻成的巨剑，沉重而致命。"),
        ("星陨之刃", "坠落的星辰化作的利刃，只有被选中之人才能握住。"),
    ],
    11: [
        ("皮革兜帽", "能挡挡风沙，也能挡挡落石。"),
        ("旧铁盔", "父亲留下的旧头盔，内衬已经磨得发亮。"),
        ("鳞片头盔", "用岩鳞行兽的鳞片缀成的头盔。"),
        ("学徒法冠", "学校发给优秀学员的法冠，能让人头脑清醒。"),
        ("秘银头盔", "轻盈坚固的秘银头盔。"),
        ("夜视面罩", "镜片里封着萤石，能在黑暗中视物。"),
        ("霜鳞战盔", "冰封幽灵的残骸打造，触手冰凉。"),
        ("贤者之冠", "古代贤者佩戴过的头冠，低语着遗忘的知识。"),
        ("龙骨角盔", "龙的头骨雕成的角盔，令敌人望而生畏。"),
        ("星辉王冠", "在奈落之底闪耀的王冠，传说属于初代守护者。"),
    ],
    12: [
        ("粗布衣", "打了好几个补丁的粗布衣。"),
        ("皮甲", "硬化处理过的皮甲，探窟者的标配。"),
        ("锁子甲", "细密的铁环编成，能挡住大多数爪牙。"),
        ("探窟者外套", "协会统一发放的外套，口袋多得数不清。"),
        ("秘银胸甲", "秘银锻造的胸甲，轻得几乎感觉不到。"),
        ("岩鳞甲", "岩鳞行兽的整张鳞皮制成，刀枪难入。"),
        ("霜魂板甲", "冰冷的板甲，能让诅咒也为之迟疑。"),
        ("幽影斗篷", "披上它，身影就会融入阴影。"),
        ("龙鳞重铠", "龙鳞层层叠叠，坚不可摧。"),
        ("星穹圣铠", "铠甲上流转着整片星空。"),
    ],
    13: [
        ("木制护符", "邻居大婶亲手雕的护符，据说能保平安。"),
        ("铜戒指", "集市上买来的铜戒指，戴着图个吉利。"),
        ("猫眼石项链", "猫眼石在暗处会微微发光。"),
        ("疾风之靴", "穿上后脚步轻快了许多。"),
        ("秘银指环", "刻着古老符文的秘银指环。"),
        ("荆棘护腕", "缠着荆棘之心的枝条，会刺伤靠近的敌人。"),
        ("幽魂吊坠", "吊坠里困着一缕温顺的幽魂。"),
        ("深渊之眼", "凝视深渊的眼睛，也在被深渊凝视。"),
        ("龙心护符", "仍在微微跳动的龙心结晶。"),
        ("奈落之心", "深渊最深处的核心碎片，蕴含着难以想象的力量。"),
    ],
}
SLOT_ICON = {10: "weapon", 11: "helmet", 12: "armor", 13: "accessory"}
SLOT_BASE = {10: 6001, 11: 6101, 12: 6201, 13: 6301}
# The quality of the n-th piece of a slot.
PIECE_QUALITY = [1, 1, 2, 2, 3, 3, 4, 4, 5, 6]


def equipment():
    rows = []
    for slot in (10, 11, 12, 13):
        for n, (name, desc) in enumerate(EQUIP[slot]):
            q = PIECE_QUALITY[n]
            kind = 0 if q >= 5 else n % 2
            attrs, refined = KINDS[slot][kind]
            m = QUALITY_FACTOR[q - 1]
            row = {"Key": SLOT_BASE[slot] + n, "Name": name, "EquipType": slot, "Quality": q}
            for a, v in attrs.items():
                row[a] = max(1, round(v * m))
            for a, v in refined.items():
                row[a] = max(1, round(v * m))
            row["Path"] = "%s_%d" % (SLOT_ICON[slot], n + 1)
            lo, hi = PRICE[q - 1]
            # Pieces of one quality differ a little in price.
            step = 5 * (n % 2) if q <= 4 else 0
            row["Price"] = bar((lo + step, hi + step))
            row["Desc"] = desc
            rows.append(row)
    return rows


# ---------------------------------------------------------------- day energy limits
LAST_DAY = 60  # the day-bound endings close every run on this day


def day_limits():
    rows = []
    for d in range(1, LAST_DAY + 1):
        limit = 40 if d <= 20 else 45 if d <= 40 else 50
        rows.append({"Key": d, "PsConsume": bar((5, 15)), "PsLimit": limit, "ChangeValue": bar((1, 3))})
    return rows


# ---------------------------------------------------------------- abyss layer files
SCENERY = [
    ("发光的蕈菇照亮了林间小径", "毒针蜂的嗡鸣声从头顶传来"),
    ("荆棘缠绕成一道道拱门", "藤蔓间有什么东西在窥视你"),
    ("峡谷的岩壁上布满了鳞片状的纹路", "碎石从高处簌簌落下"),
    ("潮湿的沼泽冒着带孢子的气泡", "巨大的灵芝在雾中若隐若现"),
    ("寒风卷着冰晶刮过荒原", "风声里夹杂着幽魂的哭泣"),
    ("脚下是层层叠叠的白骨", "深坑底部传来沉重的脚步声"),
    ("花海在没有阳光的地方盛放", "甜腻的花香让人昏昏欲睡"),
    ("空间像破碎的镜子一样扭曲", "黑暗中有无数双眼睛在闪烁"),
    ("这里安静得可怕，连心跳声都格外清晰", "一股古老而庞大的意志正注视着你"),
]


def abyss_layers():
    out = {}
    for k in range(1, 10):
        rows = []
        levels = layer_levels(k)
        strong = STRONG_IDS[(k - 1) * 2]
        weak = 251 + (k - 1) * 2
        middle = 233 + (k - 1) * 2 + 1
        calm, danger = SCENERY[k - 1]
        for n, level in enumerate(levels, start=1):
            base = k * 1000 + n * 10
            last = n == len(levels)
            rows.append({
                "Key": base + 1, "Level": level,
                "Content": "地下%d米，%s。" % (level, calm),
                "NextEvent": str(base + 2),
                "IsBattle": "",
                "SelectStr": "继续前进|在附近搜索",
                "SelectEvent": bar((base + 2, base + 3)),
                "SelectType": bar((0, 1)),
                "SelectGive": "",
            })
            rows.append({
                "Key": base + 2, "Level": level,
                "Content": "%s，前方出现了敌人！" % danger,
                "NextEvent": str(base + 11) if not last else "",
                "IsBattle": bar((strong,) if last else (weak, middle)),
                "SelectStr": "迎战",
                "SelectEvent": str(base + 11 if not last else 0),
                "SelectType": "0",
                "SelectGive": "",
            })
            rows.append({
                "Key": base + 3, "Level": level,
                "Content": "你在角落里发现了一些深渊素材。",
                "NextEvent": str(base + 2),
                "IsBattle": "",
                "SelectStr": "收起来",
                "SelectEvent": str(base + 2),
                "SelectType": "0",
                "SelectGive": "%d,1" % (3000 + base_quality(k) * 100 + 1),
            })
        out["Json/abyss/layer_%d" % k] = rows
    return out


def abyss_level_numerical():
    rows = []
    key = 1
    for k in range(1, 10):
        for level in layer_levels(k):
            rows.append({"Key": key, "Depth": "地下%d米" % level, "DepthNum": level, "Level": level})
            key += 1
    return rows


def soul_use():
    # Return power of the n-th bought point of an attribute (the point price of the game).
    return [{"Key": n, "Level": n, "Consume": math.ceil(n ** 2.7 + 60)} for n in range(1, 101)]


def main():
    write("JsonL2/Character/enemy", enemies())
    write("JsonL2/goods/equip", equipment())
    write("Json/Town/day", day_limits())
    for address, rows in abyss_layers().items():
        write(address, rows)
    write("Json/Numerical/abyss_level", abyss_level_numerical())
    write("Json/Numerical/soul_use", soul_use())


if __name__ == "__main__":
    main()
