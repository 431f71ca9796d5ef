#!/usr/bin/python3
"""Draws every picture of the game into content/UI.

One flat style for the whole game: rounded tiles with a dark ink outline, quality colours from
the game's own palette, soft vertical gradients for backgrounds and the game's CJK font for
characters and titles. Every picture is drawn from a random generator seeded with its own path,
so a rerun writes the same bytes. The item icons, role and enemy pictures and backgrounds follow
the rows of the tables under content/, so rerun after adding a row.

Run:   /usr/bin/python3 content/tools/gen_art.py [OUT_DIR]     (OUT_DIR defaults to content/)
Needs: Debian's python3-pil and fonts-noto-cjk.
"""
import hashlib
import json
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONT_FILE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"

INK = (29, 27, 46, 255)
PAPER = (250, 246, 236, 255)
# The game's quality colours 1-6 (white, green, blue, purple, red, gold); white tiles are drawn grey.
QUALITY = [(196, 200, 210), (0, 187, 8), (0, 103, 234), (217, 0, 236), (230, 0, 0), (255, 184, 46)]
# One colour per abyss layer, from the glowing wood at the top to the bottom of the pit.
LAYER_TINT = [(70, 170, 120), (120, 150, 60), (170, 110, 70), (110, 150, 90), (150, 190, 220),
              (190, 180, 160), (220, 120, 180), (120, 70, 170), (60, 30, 90)]
ROLE_LOOK = {  # hair, clothes, eyes
    "xingyun": ((60, 70, 120), (70, 110, 200), (120, 200, 255)),
    "limeng": ((230, 170, 200), (250, 220, 230), (200, 80, 140)),
    "mucheng": ((240, 140, 50), (250, 200, 110), (120, 70, 20)),
    "huilisha": ((250, 230, 160), (120, 60, 160), (90, 40, 150)),
    "youye": ((110, 180, 90), (210, 240, 190), (40, 120, 50)),
    "rixiang": ((220, 70, 60), (250, 160, 60), (180, 40, 30)),
    "qiankong": ((180, 200, 230), (60, 80, 110), (70, 150, 220)),
    "yulaichuan": ((40, 40, 50), (170, 30, 60), (200, 30, 50)),
}
ENDING_TITLE = {"end_giveup": "离开小镇", "end_dawn": "黎明", "end_fall": "沉没之城", "end_idol": "万众瞩目",
                "end_abyss": "深渊苏醒", "end_truth": "真相", "end_keeper": "守门人", "end_journey": "同行"}

_fonts = {}


def font(size):
    if size not in _fonts:
        _fonts[size] = ImageFont.truetype(FONT_FILE, size)
    return _fonts[size]


def rng(path):
    return random.Random(int.from_bytes(hashlib.sha256(path.encode()).digest()[:8], "big"))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3)) + (255,)


def shade(c, f):
    return tuple(max(0, min(255, int(v * f))) for v in c[:3]) + (255,)


def gradient(w, h, top, bottom):
    column = Image.new("RGBA", (1, h))
    for y in range(h):
        column.putpixel((0, y), mix(top, bottom, y / max(1, h - 1)))
    return column.resize((w, h))


def text_center(draw, xy, text, size, fill=PAPER, stroke=4):
    draw.text(xy, text, font=font(size), fill=fill, anchor="mm", stroke_width=stroke, stroke_fill=INK)


class Writer:
    """Saves pictures under OUT/UI and remembers what it wrote."""

    def __init__(self, out):
        self.out = out
        self.count = 0

    def save(self, path, image):
        file = os.path.join(self.out, path + ".png")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        image.save(file, optimize=True)
        self.count += 1


def rows(address):
    with open(os.path.join(ROOT, address + ".json"), encoding="utf-8") as f:
        return json.load(f)


# ---------------------------------------------------------------- frames and badges
def tile(size, colour, radius, border=6, inner=None):
    image = Image.new("RGBA", (size[0], size[1]), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((1, 1, size[0] - 2, size[1] - 2), radius, fill=INK)
    draw.rounded_rectangle((border, border, size[0] - 1 - border, size[1] - 1 - border), max(1, radius - border),
                           fill=inner if inner else colour)
    return image, draw


def quality_frame(q):
    colour = QUALITY[q - 1]
    image, draw = tile((160, 160), shade(colour, 1.0), 22, 4)
    draw.rounded_rectangle((14, 14, 145, 145), 14, fill=mix(shade(colour, 0.35), (20, 20, 34), 0.3))
    for i in range(min(q, 5)):  # small pips at the bottom for readability without colour
        x = 80 + (i - (min(q, 5) - 1) / 2) * 16
        draw.ellipse((x - 4, 148, x + 4, 156), fill=PAPER)
    return image


def buff_frame(q):
    colour = QUALITY[q - 1]
    image = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.ellipse((1, 1, 62, 62), fill=INK)
    draw.ellipse((6, 6, 57, 57), fill=colour + (255,))
    draw.ellipse((16, 14, 34, 28), fill=(255, 255, 255, 110))
    return image


def talent_frame(tier):
    """A talent's tier badge: a gem in the tier's colour on a dark tile, one pip per tier."""
    colour = QUALITY[tier - 1]
    image, draw = tile((128, 128), colour + (255,), 20, 6, inner=(36, 34, 58, 255))
    gem = [(64, 16), (104, 56), (64, 100), (24, 56)]
    draw.polygon(gem, fill=INK)
    draw.polygon([(64, 24), (96, 56), (64, 92), (32, 56)], fill=colour + (255,))
    draw.polygon([(64, 24), (96, 56), (64, 56)], fill=mix(colour, PAPER, 0.45))
    draw.polygon([(64, 92), (32, 56), (64, 56)], fill=shade(colour, 0.7))
    for i in range(tier):
        x = 64 + (i - (tier - 1) / 2) * 18
        draw.ellipse((x - 5, 106, x + 5, 116), fill=PAPER, outline=INK)
    return image


def digit(text, colour=(255, 236, 190)):
    image = Image.new("RGBA", (120, 200), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    text_center(draw, (60, 92), text, 170, fill=colour + (255,), stroke=8)
    return image


def medal(number, colour):
    image = Image.new("RGBA", (120, 200), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.polygon([(30, 0), (55, 0), (65, 80), (40, 80)], fill=(200, 50, 60, 255), outline=INK)
    draw.polygon([(90, 0), (65, 0), (55, 80), (80, 80)], fill=(60, 90, 200, 255), outline=INK)
    draw.ellipse((4, 64, 116, 176), fill=INK)
    draw.ellipse((12, 72, 108, 168), fill=colour + (255,))
    draw.ellipse((24, 84, 96, 156), outline=shade(colour, 0.7), width=4)
    text_center(draw, (60, 116), number, 70, fill=PAPER, stroke=5)
    return image


def small_badges(w):
    no_up = Image.new("RGBA", (240, 200), (0, 0, 0, 0))
    draw = ImageDraw.Draw(no_up)
    draw.rounded_rectangle((4, 40, 236, 160), 30, fill=INK)
    draw.rounded_rectangle((12, 48, 228, 152), 24, fill=(90, 90, 110, 255))
    text_center(draw, (120, 98), "未上榜", 54)
    w.save("UI/Number/NoUp", no_up)

    done = Image.new("RGBA", (120, 120), (0, 0, 0, 0))
    draw = ImageDraw.Draw(done)
    draw.ellipse((2, 2, 117, 117), fill=INK)
    draw.ellipse((10, 10, 109, 109), fill=(60, 180, 90, 255))
    draw.line([(34, 62), (53, 82), (88, 40)], fill=PAPER, width=14, joint="curve")
    w.save("UI/Ach/success", done)

    dot = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
    draw = ImageDraw.Draw(dot)
    draw.ellipse((2, 2, 61, 61), fill=INK)
    draw.ellipse((9, 9, 54, 54), fill=(235, 60, 60, 255))
    draw.ellipse((18, 16, 32, 28), fill=(255, 255, 255, 150))
    w.save("UI/Town/point", dot)

    for name, colour in (("tabNor", (240, 170, 60)), ("tabDis", (80, 80, 100))):
        image, draw = tile((300, 100), colour + (255,), 30, 6)
        draw.rounded_rectangle((12, 10, 287, 40), 16, fill=shade(colour, 1.25))
        w.save("UI/Shop/" + name, image)


# ---------------------------------------------------------------- item icons
def kind_shape(draw, kind, r, c):
    """Draws a simple shape for the kind of item, centred in a 128 tile, behind its character."""
    light = (255, 255, 255, 90)
    if kind == "weapon":
        draw.polygon([(30, 98), (88, 24), (104, 24), (104, 40), (36, 104)], fill=light)
    elif kind == "helmet":
        draw.chord((26, 28, 102, 104), 180, 360, fill=light)
        draw.rectangle((26, 66, 102, 80), fill=light)
    elif kind == "armor":
        draw.polygon([(36, 28), (92, 28), (104, 50), (90, 56), (90, 102), (38, 102), (38, 56), (24, 50)], fill=light)
    elif kind == "accessory":
        draw.ellipse((34, 34, 94, 94), outline=light, width=12)
    elif kind == "food":
        draw.pieslice((24, 30, 104, 110), 0, 180, fill=light)
        draw.rectangle((20, 66, 108, 72), fill=light)
    elif kind == "gift":
        draw.rectangle((30, 44, 98, 102), fill=light)
        draw.rectangle((58, 34, 70, 102), fill=light)
        draw.rectangle((24, 38, 104, 52), fill=light)
    else:  # loot: a rough gem or stone, different for every item
        n = r.randint(5, 8)
        points = []
        for i in range(n):
            a = 2 * math.pi * i / n + r.uniform(-0.3, 0.3)
            d = r.uniform(30, 42)
            points.append((64 + d * math.cos(a), 66 + d * math.sin(a)))
        draw.polygon(points, fill=light)


def item_icon(path, name, quality, kind):
    r = rng(path)
    colour = QUALITY[quality - 1]
    image = Image.new("RGBA", (128, 128), (0, 0, 0, 0))
    body = gradient(128, 128, shade(colour, 1.15), shade(colour, 0.6))
    mask = Image.new("L", (128, 128), 0)
    ImageDraw.Draw(mask).rounded_rectangle((9, 9, 118, 118), 16, fill=255)
    outline = ImageDraw.Draw(image)
    outline.rounded_rectangle((6, 6, 121, 121), 19, fill=INK)
    image.paste(body, (0, 0), mask)
    draw = ImageDraw.Draw(image)
    kind_shape(draw, kind, r, colour)
    text_center(draw, (64, 62), name[0], 64, stroke=5)
    return image


def goods(w):
    for row in rows("JsonL2/goods/guwu"):
        w.save("UI/Goods/guwu/" + row["Path"], item_icon(row["Path"], row["Name"], row["Quality"], "loot"))
    kinds = {10: "weapon", 11: "helmet", 12: "armor", 13: "accessory"}
    for row in rows("JsonL2/goods/equip"):
        w.save("UI/Goods/equip/" + row["Path"],
               item_icon(row["Path"], row["Name"], row["Quality"], kinds[row["EquipType"]]))
    for row in rows("JsonL2/goods/food"):
        w.save("UI/Goods/foods/" + row["Icon"], item_icon(row["Icon"], row["Name"], row["Quality"], "food"))
    for row in rows("JsonL2/goods/gift"):
        w.save("UI/Goods/gift/" + row["Icon"], item_icon(row["Icon"], row["Name"], row["Quality"], "gift"))


# ---------------------------------------------------------------- roles
def person(draw, cx, top, scale, look, r):
    """A bust: hair, face, eyes and shoulders, `scale` = face radius."""
    hair, clothes, eyes = look
    s = scale
    draw.rounded_rectangle((cx - 2.2 * s, top + 2.1 * s, cx + 2.2 * s, top + 4.6 * s), int(s), fill=INK)
    draw.rounded_rectangle((cx - 2.05 * s, top + 2.25 * s, cx + 2.05 * s, top + 4.6 * s), int(s * 0.9),
                           fill=clothes + (255,))
    draw.polygon([(cx - 0.4 * s, top + 2.25 * s), (cx + 0.4 * s, top + 2.25 * s), (cx, top + 2.9 * s)],
                 fill=PAPER)
    draw.ellipse((cx - 1.25 * s, top - 0.15 * s, cx + 1.25 * s, top + 2.35 * s), fill=INK)
    draw.ellipse((cx - 1.15 * s, top - 0.05 * s, cx + 1.15 * s, top + 2.25 * s), fill=(255, 226, 204, 255))
    draw.chord((cx - 1.3 * s, top - 0.3 * s, cx + 1.3 * s, top + 1.9 * s), 170, 370, fill=hair + (255,))
    fringe = r.choice([-1, 1])
    draw.polygon([(cx - 1.2 * s, top + 0.8 * s), (cx + fringe * 0.3 * s, top + 0.2 * s),
                  (cx + 1.2 * s, top + 0.9 * s), (cx + 1.2 * s, top + 0.4 * s), (cx - 1.2 * s, top + 0.4 * s)],
                 fill=hair + (255,))
    for side in (-1, 1):
        ex = cx + side * 0.45 * s
        draw.ellipse((ex - 0.2 * s, top + 1.05 * s, ex + 0.2 * s, top + 1.5 * s), fill=INK)
        draw.ellipse((ex - 0.13 * s, top + 1.12 * s, ex + 0.13 * s, top + 1.42 * s), fill=eyes + (255,))
        draw.ellipse((ex - 0.08 * s, top + 1.12 * s, ex + 0.02 * s, top + 1.22 * s), fill=PAPER)
    draw.arc((cx - 0.25 * s, top + 1.55 * s, cx + 0.25 * s, top + 1.85 * s), 20, 160, fill=INK, width=max(2, int(s / 12)))


def role_picture(path, look, size, ground, face, top):
    r = rng(path)
    w, h = size
    image = gradient(w, h, mix(ground, PAPER, 0.55), shade(ground, 0.8))
    draw = ImageDraw.Draw(image)
    for _ in range(6):
        x, y, d = r.uniform(0, w), r.uniform(0, h * 0.6), r.uniform(w * 0.05, w * 0.16)
        draw.ellipse((x - d, y - d, x + d, y + d), fill=mix(ground, PAPER, 0.7))
    person(draw, w / 2, top, face, look, r)
    frame = Image.new("RGBA", size, (0, 0, 0, 0))
    ImageDraw.Draw(frame).rounded_rectangle((0, 0, w - 1, h - 1), max(8, w // 12), outline=INK, width=max(4, w // 40))
    image.alpha_composite(frame)
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w - 1, h - 1), max(8, w // 12), fill=255)
    out = Image.new("RGBA", size, (0, 0, 0, 0))
    out.paste(image, (0, 0), mask)
    return out


def roles(w):
    for row in rows("JsonL2/Character/role"):
        icon = row["Path"]
        look = ROLE_LOOK.get(icon) or tuple(tuple(rng(icon + str(i)).randint(40, 230) for _ in range(3))
                                            for i in range(3))
        ground = mix(look[1], (90, 110, 160), 0.5)[:3]
        # The fights' cards take this picture at its own size: it is as large as their portrait frame.
        w.save("UI/Character/role_figure/" + icon, role_picture(icon, look, (140, 140), ground, 32, 22))
        w.save("UI/Character/role_figure/avatar/" + icon, role_picture(icon, look, (240, 240), ground, 56, 38))
        w.save("UI/Character/role_figure/town/" + icon, role_picture(icon, look, (160, 160), ground, 38, 26))
        w.save("UI/Character/role_figure/bg/" + icon, role_picture(icon, look, (400, 500), ground, 92, 90))


# ---------------------------------------------------------------- enemies
def enemy_picture(icon, layer, boss):
    r = rng(icon)
    tint = LAYER_TINT[layer - 1]
    w, h = 200, 200
    ground = (70, 20, 30) if boss else shade(tint, 0.35)[:3]
    image = gradient(w, h, mix(ground, (60, 60, 80), 0.3), shade(ground, 0.5))
    draw = ImageDraw.Draw(image)
    body = mix(tint, (255, 255, 255), r.uniform(0.0, 0.3))
    bw, bh = r.uniform(58, 80), r.uniform(50, 72)
    cx, cy = 100, 120
    for _ in range(r.randint(2, 5)):  # spikes, horns or legs
        a = r.uniform(math.pi * 1.05, math.pi * 1.95)
        x, y = cx + bw * 0.8 * math.cos(a), cy + bh * 0.8 * math.sin(a)
        tip = (cx + (bw + 36) * math.cos(a), cy + (bh + 36) * math.sin(a))
        draw.polygon([(x - 10, y), (x + 10, y), tip], fill=INK)
        draw.polygon([(x - 6, y + 2), (x + 6, y + 2), (tip[0], tip[1] + 5)], fill=shade(body, 0.7))
    draw.ellipse((cx - bw - 5, cy - bh - 5, cx + bw + 5, cy + bh + 5), fill=INK)
    draw.ellipse((cx - bw, cy - bh, cx + bw, cy + bh), fill=body)
    draw.ellipse((cx - bw * 0.6, cy - bh * 0.75, cx - bw * 0.1, cy - bh * 0.35), fill=mix(body, PAPER, 0.5))
    eyes = r.choice([1, 2, 2, 3])
    for i in range(eyes):
        ex = cx + (i - (eyes - 1) / 2) * 30
        ey = cy - bh * 0.15
        draw.ellipse((ex - 12, ey - 12, ex + 12, ey + 12), fill=PAPER, outline=INK, width=3)
        draw.ellipse((ex - 5, ey - 5, ex + 5, ey + 5), fill=(200, 20, 40, 255) if boss else INK)
    mouth = [(cx - 28 + 14 * i, cy + bh * 0.35 + (8 if i % 2 else 0)) for i in range(5)]
    draw.line(mouth, fill=INK, width=5)
    edge = (255, 184, 46, 255) if boss else INK
    draw.rectangle((0, 0, w - 1, h - 1), outline=edge, width=8 if boss else 5)
    if boss:  # a crown and the word for boss
        draw.polygon([(66, 44), (78, 14), (90, 34), (100, 6), (110, 34), (122, 14), (134, 44)],
                     fill=(255, 200, 60, 255), outline=INK)
        draw.rounded_rectangle((8, 8, 72, 40), 10, fill=(200, 30, 40, 255), outline=INK, width=3)
        text_center(draw, (40, 22), "首领", 22, stroke=2)
    # The fights' cards take this picture at its own size: it is as large as their portrait frame.
    return image.resize((140, 140), Image.LANCZOS)


# The layer of the enemies that no layer file fights: the bosses and the special encounters.
STORY_ENEMY_LAYER = {200: 1, 208: 1, 201: 2, 209: 2, 202: 3, 218: 3, 205: 4, 206: 5, 228: 5, 207: 6,
                     203: 7, 227: 7, 204: 8, 210: 8, 211: 9}


def enemies(w):
    layer_of = dict(STORY_ENEMY_LAYER)
    for layer in range(1, 10):  # an enemy's layer is the first layer file that fights it
        for row in rows(f"Json/abyss/layer_{layer}"):
            for part in str(row.get("IsBattle", "")).split("|"):
                if part.strip().isdigit():
                    layer_of.setdefault(int(part), layer)
    table = rows("JsonL2/Character/enemy")
    icon_layer = {}  # the weak, middle and strong forms of a kind share one picture
    for row in table:
        if row["Key"] in layer_of:
            icon_layer[row["Icon"]] = min(icon_layer.get(row["Icon"], 9), layer_of[row["Key"]])
    done = set()
    for row in table:
        icon = row["Icon"]
        if icon in done:
            continue
        done.add(icon)
        w.save("UI/Character/role_enemy/" + icon,
               enemy_picture(icon, icon_layer.get(icon, 1), "boss" in icon.lower()))


# ---------------------------------------------------------------- places and endings
def landscape(path, size, sky, ground, depth, text=None, cave=False):
    """Layers of hills under a sky, darker the deeper `depth` (0..1); used for every background.
    A cave gets rock hanging from the top and walls on both sides."""
    r = rng(path)
    w, h = size
    dark = 1.0 - 0.75 * depth
    image = gradient(w, h, shade(sky, dark), shade(ground, dark * 0.55))
    draw = ImageDraw.Draw(image)
    for _ in range(int(10 + 30 * depth)):  # glowing motes, more the deeper
        x, y, d = r.uniform(0, w), r.uniform(0, h), r.uniform(2, 6) * w / 540
        draw.ellipse((x - d, y - d, x + d, y + d), fill=mix(sky, PAPER, 0.6))
    for k in range(4):
        base = h * (0.45 + 0.14 * k)
        points = [(0, h)]
        n = 9
        for i in range(n + 1):
            points.append((w * i / n, base - r.uniform(0.02, 0.12) * h))
        points.append((w, h))
        draw.polygon(points, fill=shade(mix(ground, sky, 0.4 - 0.1 * k), dark * (0.9 - 0.15 * k)))
    if cave:
        rock = shade(mix(ground, INK, 0.6), dark * 0.8)
        points = [(0, 0)]
        x = 0.0
        while x < w:
            step = r.uniform(0.04, 0.09) * w
            points += [(x + step / 2, r.uniform(0.03, 0.09 + 0.1 * depth) * h), (x + step, r.uniform(0.0, 0.03) * h)]
            x += step
        points.append((w, 0))
        draw.polygon(points, fill=rock)
        for side in (0, 1):
            wall = [(side * w, 0)]
            for i in range(13):
                wall.append((abs(side * w - r.uniform(0.02, 0.08 + 0.06 * depth) * w), h * i / 12))
            wall.append((side * w, h))
            draw.polygon(wall, fill=rock)
    if text:
        text_center(draw, (w / 2, h * 0.14), text, int(w / 9), stroke=max(4, w // 160))
    return image


def places(w):
    for i, row in enumerate(rows("JsonL2/Place/location")):
        depth = i / 8
        tint = LAYER_TINT[i]
        sky = mix(tint, (150, 180, 230), 0.4)[:3]
        card = landscape("card" + row["Icon"], (920, 200), sky, tint, depth, cave=True)
        draw = ImageDraw.Draw(card)
        draw.rectangle((0, 0, 919, 199), outline=INK, width=6)
        w.save("UI/Goods/location/" + row["Icon"], card)
        w.save("UI/Goods/location/深渊背景图/" + row["Background"],
               landscape("bg" + row["Background"], (1080, 1920), sky, tint, depth, cave=True))


def endings(w):
    for i, row in enumerate(rows("JsonL2/end/Task")):
        name = row["Path"]
        r = rng(name)
        sky = (r.randint(120, 250), r.randint(120, 220), r.randint(150, 250))
        w.save("UI/End/Background/" + name,
               landscape("end" + name, (1080, 1920), sky, (60, 60, 100), 0.15 + 0.05 * (i % 4)))
        title = Image.new("RGBA", (800, 200), (0, 0, 0, 0))
        draw = ImageDraw.Draw(title)
        draw.rounded_rectangle((20, 30, 779, 169), 40, fill=(29, 27, 46, 200))
        draw.line([(80, 150), (720, 150)], fill=sky + (255,), width=4)
        text_center(draw, (400, 96), ENDING_TITLE.get(name, name), 96, fill=mix(sky, PAPER, 0.6), stroke=6)
        w.save("UI/End/Title/" + name, title)
    w.save("UI/Login/old", landscape("login_old", (1080, 1920), (60, 70, 130), (30, 30, 60), 0.5))
    w.save("UI/Login/new", landscape("login_new", (1080, 1920), (250, 170, 120), (90, 70, 120), 0.1))


def main():
    out = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else ROOT
    w = Writer(out)
    for q in range(1, 7):
        w.save(f"UI/Quality/{q}", quality_frame(q))
    for q in range(1, 6):
        w.save(f"UI/Quality/buff/{q}", buff_frame(q))
        w.save(f"UI/Talent/{q}", talent_frame(q))
    for n in range(10):
        w.save(f"UI/Number/{n}", digit(str(n)))
    for name, number, colour in (("G1", "1", (240, 190, 40)), ("S1", "2", (180, 190, 205)),
                                 ("C3", "3", (200, 120, 60))):
        w.save("UI/Number/" + name, medal(number, colour))
    small_badges(w)
    goods(w)
    roles(w)
    enemies(w)
    places(w)
    endings(w)
    print(f"{w.count} pictures under {os.path.join(out, 'UI')}")


if __name__ == "__main__":
    main()
