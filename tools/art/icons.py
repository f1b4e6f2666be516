"""Interface pictures named by path: portraits, medals, relics, equipment,
goods, cards, currencies, buttons, result banners, cups, the offer screen
and the round map."""
import math

from svg import circle, doc, ellipse, grad, grey, hue_of, line, path, poly, rect, rgb, shade, star
import gear
import skills
import units

QUALITY = {"普通": "#b0b0b0", "优秀": "#5ac85a", "精良": "#4a90e2", "史诗": "#a05ad8", "传说": "#f0a030"}


# ---- glyphs in a 100 x 100 box
def g_sword(c="#e8eef5"):
    return poly([(50, 8), (58, 20), (56, 66), (44, 66), (42, 20)], c, "#5a6470", 2) + rect(30, 64, 40, 8, "#c9a040", 3, "#6a5010", 2) + rect(46, 72, 8, 18, "#6b4a1f", 2)


def g_spear():
    return line(26, 90, 70, 26, "#8a6a2a", 6) + poly([(80, 10), (62, 24), (76, 34)], "#e8eef5", "#5a6470", 2)


def g_bow():
    return path("M34 10 Q84 50 34 90", "none", "#8a5a2a", 7) + line(34, 10, 34, 90, "#eee", 2) + line(20, 50, 80, 50, "#6b4a1f", 3) + poly([(86, 50), (74, 44), (74, 56)], "#ddd")


def g_staff():
    return line(30, 92, 62, 30, "#7a5230", 7) + circle(66, 24, 14, "#b08aff", "#fff", 3) + circle(66, 24, 22, "#b08aff", op=0.3)


def g_club():
    return line(30, 90, 62, 34, "#6b4a1f", 9) + circle(66, 28, 18, "#8a5a2a", "#3a2a10", 3) + poly([(66, 6), (72, 14), (60, 14)], "#ddd")


def g_fist():
    return rect(24, 30, 52, 44, "#d8a878", 14, "#6a4a2a", 3) + line(38, 34, 38, 54, "#6a4a2a", 2) + line(52, 34, 52, 54, "#6a4a2a", 2) + rect(30, 72, 40, 18, "#7a7f88", 4, "#333", 2)


def g_tower(magic=False):
    s = "#8a8f98" if not magic else "#7a6ab0"
    b = poly([(28, 92), (32, 36), (68, 36), (72, 92)], s, shade(s, 0.5), 3) + rect(24, 26, 52, 14, shade(s, 1.15), 2, shade(s, 0.5), 2)
    return b + (circle(50, 14, 10, "#c9a0ff", "#fff", 2) if magic else rect(44, 50, 12, 18, "#333", 5))


def g_crossbow():
    return rect(20, 44, 60, 12, "#7a5230", 3, "#3a2a10", 2) + path("M30 30 Q50 20 70 30", "none", "#555", 5) + line(30, 30, 50, 60, "#ddd", 2) + line(70, 30, 50, 60, "#ddd", 2) + rect(44, 56, 12, 30, "#5a3a20", 3)


def g_cannon():
    return rect(16, 40, 60, 22, "#4a4f58", 10, "#222", 3) + circle(36, 70, 14, "#7a5230", "#3a2a10", 3) + circle(82, 51, 8, "#222") + path("M80 30 q6 -10 14 -6", "none", "#ff8a3a", 3)


def g_heart():
    return path("M50 86 L16 50 Q4 30 24 20 Q40 14 50 32 Q60 14 76 20 Q96 30 84 50 Z", "#ff5a7a", "#a02040", 3) + rect(44, 36, 12, 32, "#fff", 2) + rect(34, 46, 32, 12, "#fff", 2)


def g_bolt():
    return poly([(58, 4), (24, 54), (46, 54), (36, 96), (78, 40), (54, 40), (66, 4)], "#ffe45c", "#a07a00", 3)


def g_snow():
    b = ""
    for a in (0, 60, 120):
        r = math.radians(a)
        b += line(50 - 40 * math.cos(r), 50 - 40 * math.sin(r), 50 + 40 * math.cos(r), 50 + 40 * math.sin(r), "#bfefff", 7)
    return b + circle(50, 50, 10, "#ffffff", "#7ac8f0", 3)


def g_log():
    b = rect(10, 36, 80, 28, "#8a5a2a", 14, "#4a2a10", 3) + ellipse(16, 50, 7, 14, "#c89a6a", "#4a2a10", 2)
    for x in range(26, 88, 14):
        b += poly([(x, 36), (x + 5, 22), (x + 10, 36)], "#d0d4da", "#555", 1.5)
    return b


def g_wall():
    b = ""
    for row in range(4):
        for col in range(3):
            x = 12 + col * 26 + (13 if row % 2 else 0)
            if x + 24 > 92:
                continue
            b += rect(x, 18 + row * 18, 24, 16, "#9a8acf", 2, "#4a3a80", 2)
    return b + ellipse(50, 50, 46, 40, "#b08aff", op=0.25)


def g_spikes():
    b = rect(10, 74, 80, 12, "#6a6f78", 3)
    for x in range(12, 84, 14):
        b += poly([(x, 76), (x + 7, 24), (x + 14, 76)], "#d8dde4", "#4a5260", 2)
    return b


def g_trap(col):
    return (ellipse(50, 66, 40, 18, "#5a5f68", "#222", 3) + path("M14 62 L26 40 L38 62 L50 40 L62 62 L74 40 L86 62", "none", "#c9ced6", 4) +
            circle(50, 28, 14, col, shade(col, 0.5), 3))


def g_refresh():
    return (path("M24 50 A26 26 0 0 1 70 30", "none", "#5ad0ff", 9, cap=True) + poly([(76, 14), (82, 42), (56, 36)], "#5ad0ff") +
            path("M76 50 A26 26 0 0 1 30 70", "none", "#5ad0ff", 9, cap=True) + poly([(24, 86), (18, 58), (44, 64)], "#5ad0ff"))


def g_rage():
    return poly(star(50, 52, 40, 18, 8), "#ff6a3a", "#a02a10", 3) + g_fist().replace('"#d8a878"', '"#ffb08a"').replace("translate", "translate")


def g_question():
    return path("M34 36 Q34 14 52 14 Q72 14 72 32 Q72 46 56 52 L56 64", "none", "#ffffff", 10, cap=True) + circle(56, 82, 6, "#ffffff")


def g_gem(col):
    return poly([(50, 10), (84, 38), (50, 92), (16, 38)], col, shade(col, 0.5), 3) + poly([(50, 10), (60, 38), (50, 92), (40, 38)], "#ffffff", op=0.3) + line(16, 38, 84, 38, shade(col, 0.5), 2)


def g_armour(col):
    return path("M26 20 L40 14 Q50 24 60 14 L74 20 L86 40 L74 48 L72 88 L28 88 L26 48 L14 40 Z", col, shade(col, 0.5), 3) + rect(44, 30, 12, 50, shade(col, 1.3), 3, op=0.7)


def g_ring(col):
    return circle(50, 58, 28, "none", "#e0b040", 10) + poly([(50, 14), (64, 30), (50, 40), (36, 30)], col, shade(col, 0.5), 3)


def g_necklace(col):
    return path("M20 14 Q50 70 80 14", "none", "#e0c060", 5) + poly([(50, 56), (66, 72), (50, 92), (34, 72)], col, shade(col, 0.5), 3)


def g_robe(col):
    return path("M36 12 L64 12 L80 90 L20 90 Z", col, shade(col, 0.5), 3) + line(50, 12, 50, 90, shade(col, 1.4), 4) + path("M36 12 Q50 30 64 12", "none", "#fff", 3)


def g_gun():
    return rect(10, 40, 80, 10, "#3b3b3b", 3) + rect(8, 46, 22, 16, "#7a5230", 3) + rect(44, 32, 18, 8, "#222", 2) + rect(40, 50, 8, 18, "#3b3b3b", 2)


def g_coin(col="#f5c542"):
    return circle(50, 50, 40, col, shade(col, 0.55), 5) + circle(50, 50, 26, "none", shade(col, 0.7), 3) + rect(45, 32, 10, 36, shade(col, 0.7), 3)


def g_cup(col):
    return (path("M26 14 L74 14 L70 46 Q50 66 30 46 Z", col, shade(col, 0.5), 3) + path("M26 22 Q8 22 14 38 Q20 46 30 44", "none", col, 5) +
            path("M74 22 Q92 22 86 38 Q80 46 70 44", "none", col, 5) + rect(44, 58, 12, 16, col) + rect(30, 74, 40, 12, shade(col, 0.8), 3, shade(col, 0.5), 2))


def g_plus(col):
    return rect(42, 16, 16, 68, col, 5) + rect(16, 42, 68, 16, col, 5)


def g_minus(col):
    return rect(16, 42, 68, 16, col, 5)


def g_skull(col="#eeeeee"):
    return (path("M22 48 Q22 12 50 12 Q78 12 78 48 Q78 60 68 64 L68 80 L32 80 L32 64 Q22 60 22 48 Z", col, "#333", 3) +
            circle(38, 46, 9, "#222") + circle(62, 46, 9, "#222") + poly([(50, 56), (44, 66), (56, 66)], "#222"))


def g_shield(col):
    return path("M50 10 L84 22 L80 60 Q70 84 50 92 Q30 84 20 60 L16 22 Z", col, shade(col, 0.5), 4) + path("M50 22 L50 80 M30 44 L70 44", "none", "#fff", 5, op=0.8)


def g_hands(col):
    return circle(50, 50, 30, "none", col, 8) + poly(star(50, 50, 18, 8, 4), col)


def g_crossed_swords():
    return (poly([(14, 20), (22, 12), (80, 70), (72, 78)], "#e8eef5", "#5a6470", 2) + poly([(86, 20), (78, 12), (20, 70), (28, 78)], "#e8eef5", "#5a6470", 2) +
            line(64, 88, 88, 64, "#c9a040", 7) + line(36, 88, 12, 64, "#c9a040", 7))


def g_chain_bolt():
    """Lightning leaping between three struck foes."""
    return (path("M18 26 L40 44 L30 50 L56 70 L48 74 L82 84", "none", "#ffe45c", 7, cap=True) +
            path("M18 26 L40 44 L30 50 L56 70 L48 74 L82 84", "none", "#ffffff", 2, cap=True) +
            "".join(circle(x, y, 10, "#7ac8ff", "#1a4a8a", 3) for x, y in ((18, 24), (46, 60), (84, 86))))


def g_lucky_coin():
    """A green-gold coin with a four-leaf clover."""
    leaves = "".join(circle(50 + dx, 50 + dy, 11, "#5ac85a", "#1a6a2a", 2) for dx, dy in ((-9, -9), (9, -9), (-9, 9), (9, 9)))
    return circle(50, 50, 40, "#e8d060", "#6a7a20", 5) + circle(50, 50, 32, "none", "#a0b040", 3) + leaves + line(50, 58, 58, 80, "#1a6a2a", 4)


def g_skill_stone(col="#5ad0ff"):
    """A rounded rune stone with an arrow carved upwards: what raises skills."""
    return (path("M24 30 Q26 12 50 12 Q76 12 78 32 L82 72 Q80 90 50 90 Q20 90 18 72 Z", col, shade(col, 0.45), 4) +
            poly([(50, 24), (68, 46), (57, 46), (57, 74), (43, 74), (43, 46), (32, 46)], "#ffffff", shade(col, 0.45), 2, op=0.9))


def g_crystal_mark():
    """A cluster of three crystal shards."""
    return (poly([(30, 88), (18, 44), (30, 30), (42, 46), (42, 88)], "#b08aff", "#4a2a9a", 3) +
            poly([(58, 88), (58, 42), (70, 26), (82, 44), (72, 88)], "#b08aff", "#4a2a9a", 3) +
            poly([(38, 90), (40, 24), (50, 8), (60, 24), (62, 90)], "#d8c8ff", "#4a2a9a", 3) + line(50, 14, 50, 86, "#ffffff", 3, op=0.6))


def g_diamond(col="#ff3a5a"):
    """A cut diamond: table, crown facets and pavilion."""
    d = shade(col, 0.45)
    return (poly([(28, 24), (72, 24), (92, 42), (50, 92), (8, 42)], col, d, 3) + line(8, 42, 92, 42, d, 2) +
            poly([(28, 24), (40, 42), (50, 24), (60, 42), (72, 24)], shade(col, 1.4), d, 2) + poly([(40, 42), (50, 92), (60, 42)], shade(col, 1.25), op=0.6))


def g_ice_stone():
    return (poly([(50, 8), (86, 28), (86, 72), (50, 92), (14, 72), (14, 28)], "#bfefff", "#3a8ab0", 3) +
            poly([(50, 8), (86, 28), (50, 48), (14, 28)], "#e8fbff", "#3a8ab0", 2) + line(50, 48, 50, 92, "#3a8ab0", 2) +
            "".join(line(32 + dx, 66 - dx, 40 + dx, 74 - dx, "#ffffff", 3) for dx in (0, 18)))


def g_seal_stone():
    return (circle(50, 50, 40, "#5a2a9a", "#2a0a4a", 4) + circle(50, 50, 30, "none", "#f0d060", 3) +
            poly(star(50, 50, 26, 26 * 0.38, 5), "none", "#f0d060", 3) + circle(50, 50, 6, "#f0d060"))


def g_holy_stone():
    return (circle(50, 50, 44, "#fff3b0", op=0.35) + poly(star(50, 50, 40, 18, 4), "#ffe45c", "#a07a00", 3) +
            poly(star(50, 50, 22, 10, 4, rot=-45), "#ffffff", op=0.8))


def g_paralysis_trap():
    return g_trap("#ffe45c").replace(circle(50, 28, 14, "#ffe45c", shade("#ffe45c", 0.5), 3), "") + poly(
        [(56, 4), (36, 32), (50, 32), (42, 52), (66, 24), (52, 24), (60, 4)], "#ffe45c", "#806000", 2)


def g_poison_trap():
    return (g_trap("#7bd34a").replace(circle(50, 28, 14, "#7bd34a", shade("#7bd34a", 0.5), 3), "") +
            path("M50 6 Q64 24 60 36 Q56 46 50 46 Q44 46 40 36 Q36 24 50 6 Z", "#7bd34a", "#2a6a10", 3) +
            circle(30, 22, 5, "#7bd34a") + circle(72, 18, 4, "#7bd34a"))


GLYPHS = [
    (("剑兵",), lambda c: g_sword()), (("枪兵", "长矛"), lambda c: g_spear()), (("弓兵", "弓箭兵"), lambda c: g_bow()),
    (("法兵", "法杖", "魔法杖"), lambda c: g_staff()), (("妖兵",), lambda c: g_club()), (("巨兵", "巨人兵"), lambda c: g_fist()),
    (("连锁闪电",), lambda c: g_chain_bolt()),
    (("箭塔", "初级炮塔"), lambda c: g_tower()), (("连弩",), lambda c: g_crossbow()), (("魔法塔", "魔塔"), lambda c: g_tower(True)),
    (("通天炮", "中级炮塔", "高级炮塔", "炮塔"), lambda c: g_cannon()), (("治疗",), lambda c: g_heart()), (("雷暴",), lambda c: g_bolt()),
    (("冰冻",), lambda c: g_snow()), (("滚木",), lambda c: g_log()), (("魔法墙",), lambda c: g_wall()),
    (("麻痹",), lambda c: g_paralysis_trap()), (("中毒",), lambda c: g_poison_trap()), (("尖刺",), lambda c: g_spikes()),
    (("刷新",), lambda c: g_refresh()), (("狂暴",), lambda c: g_rage()), (("问号", "未知"), lambda c: g_question()),
    (("枪",), lambda c: g_gun()), (("剑", "刃", "刀"), lambda c: g_sword()), (("铠", "甲", "装束"), lambda c: g_armour(c)),
    (("袍",), lambda c: g_robe(c)), (("戒",), lambda c: g_ring(c)), (("链",), lambda c: g_necklace(c)),
    (("幸运币",), lambda c: g_lucky_coin()), (("金币",), lambda c: g_coin()), (("技能石", "等级石"), lambda c: g_skill_stone()),
    (("红钻",), lambda c: g_diamond()), (("水晶之痕",), lambda c: g_crystal_mark()), (("水晶",), lambda c: g_gem("#8fe0ff")), (("物理",), lambda c: g_sword()), (("法术",), lambda c: poly(star(50, 50, 40, 16), "#b08aff", "#5a2a9a", 3)),
    (("攻击",), lambda c: g_crossed_swords()), (("防御", "防守"), lambda c: g_shield("#4a90e2")), (("辅助",), lambda c: g_hands("#5ae07a")),
]


def glyph(name, col):
    for keys, f in GLYPHS:
        if any(k in name for k in keys):
            return f(col)
    return None


def framed(inner, col, shape="round", grey_out=False, w=100, h=100):
    if shape == "round":
        frame = circle(50, 50, 47, "url(#bg)", shade(col, 0.45), 4)
    elif shape == "card":
        frame = rect(3, 3, 94, 94, "url(#bg)", 12, shade(col, 0.45), 5) + rect(9, 9, 82, 82, "none", 10, "#ffffff", 1.5, op=0.5)
    else:  # shard
        frame = poly([(8, 6), (70, 4), (94, 30), (90, 94), (26, 96), (4, 70)], "url(#bg)", shade(col, 0.45), 4)
    text = doc(w, h, frame + f'<g transform="translate(15 15) scale(0.7)">{inner}</g>', defs=grad("bg", shade(col, 1.3), shade(col, 0.7), radial=True))
    return units.greyed(text) if grey_out else text


def button(col):
    return doc(240, 90, rect(4, 6, 232, 80, shade(col, 0.5), 22) + rect(4, 2, 232, 76, "url(#bg)", 22, shade(col, 0.45), 3) +
               rect(18, 8, 204, 18, "#ffffff", 9, op=0.3), defs=grad("bg", shade(col, 1.3), shade(col, 0.85)))


def banner(text_col, win):
    col = "#f0b030" if win else "#7a7f88"
    body = path("M10 30 L60 30 L50 50 L60 70 L10 70 L24 50 Z", shade(col, 0.7)) + path("M390 30 L340 30 L350 50 L340 70 L390 70 L376 50 Z", shade(col, 0.7))
    body += rect(50, 14, 300, 72, "url(#bg)", 14, shade(col, 0.45), 4)  # plain: the result is written on it
    return doc(400, 100, body, defs=grad("bg", shade(col, 1.3), shade(col, 0.8)))


def backdrop(col, fail):
    body = rect(0, 0, 400, 300, "url(#bg)", 24, shade(col, 0.4), 6)
    for i in range(10):
        a = math.pi * 2 * i / 10
        # From a ring out, so the faint rays do not pile up into a grey disc in the middle.
        body += line(200 + 60 * math.cos(a), 150 + 60 * math.sin(a), 200 + 260 * math.cos(a), 150 + 260 * math.sin(a), "#ffffff", 24, op=0.05)
    if fail:
        body += path("M120 110 L280 250 M280 110 L120 250", "none", "#000", 14, op=0.15)
    return doc(400, 300, body, defs=grad("bg", shade(col, 1.2), shade(col, 0.55), radial=True))


def level_crystal(col, done, boss=False):
    body = ellipse(50, 88, 34, 9, "#000", op=0.3)
    body += (g_skull("#f0e6d0") if boss else poly([(50, 8), (74, 40), (62, 86), (38, 86), (26, 40)], "url(#bg)", shade(col, 0.45), 3) +
             poly([(50, 8), (58, 40), (50, 86), (38, 86), (26, 40)], "#fff", op=0.3))
    if done:
        body += path("M30 56 L46 72 L76 36", "none", "#5aff7a", 9, cap=True)
    text = doc(100, 100, body, defs=grad("bg", shade(col, 1.4), col))
    return units.greyed(text).replace("#5aff7a", "#5aff7a") if done else text


def equip_icon(eid, quality, name=""):
    return gear.equip_icon(eid, quality, name)


GOODS = ["原矿", "秘银", "凤凰羽毛", "龙牙", "大叔的胡渣", "冰魔石", "龙爪", "封魔石", "月之花露", "骷髅头", "圣魔石", "龙鳞", "暗物质", "星之沙"]


# The empty slots ask for their kind: -11 weapon, -12 armour, -13 accessory.
EMPTY_SLOTS = {-11: "weapon", -12: "armour", -13: "trinket"}


def empty_slot_icon(eid):
    c = "#8a96a8"
    k = EMPTY_SLOTS[eid]
    inner = g_sword(c) if k == "weapon" else g_armour(c) if k == "armour" else g_ring(c)
    body = rect(3, 3, 94, 94, "#2a303c", 12, "#5a6478", 4) + rect(10, 10, 80, 80, "none", 9, "#8a96a8", 2, op=0.5)
    return doc(100, 100, body + f'<g opacity="0.55" transform="translate(18 18) scale(0.64)">{inner}</g>')


def goods_icon(gid):
    name = GOODS[gid - 1] if 1 <= gid <= len(GOODS) else "星之沙"
    col = rgb(gid / 14.0, 0.55, 0.9)
    inners = {
        "原矿": poly([(20, 70), (30, 34), (56, 22), (80, 40), (76, 74), (44, 84)], "#8a7a6a", "#3a2a1a", 3) + circle(44, 50, 6, "#ffd54a") + circle(62, 62, 4, "#ffd54a"),
        "秘银": rect(16, 40, 68, 30, "#d8e4f0", 6, "#6a7a8a", 3) + line(24, 48, 60, 48, "#fff", 3),
        "凤凰羽毛": path("M24 88 Q30 30 78 12 Q70 60 24 88 Z", "#ff7a2a", "#a03a10", 3) + line(24, 88, 70, 22, "#ffd54a", 3),
        "龙牙": path("M40 10 Q70 40 52 92 Q34 60 40 10 Z", "#f5ecd0", "#8a7a5a", 3),
        "大叔的胡渣": path("M16 40 Q50 96 84 40 Q70 56 50 54 Q30 56 16 40 Z", "#5a3a20", "#2a1a10", 3),
        "冰魔石": g_ice_stone(), "龙爪": path("M20 80 Q30 30 60 14 M40 86 Q50 40 76 26 M60 88 Q68 56 86 44", "none", "#e8dcc0", 8, cap=True),
        "封魔石": g_seal_stone(), "月之花露": path("M50 12 Q80 52 70 74 Q60 92 50 92 Q40 92 30 74 Q20 52 50 12 Z", "#bfe0ff", "#4a7ab0", 3) + path("M56 40 q10 14 4 28", "none", "#fff", 3),
        "骷髅头": g_skull(), "圣魔石": g_holy_stone(), "龙鳞": path("M50 10 Q86 30 80 70 Q66 92 50 92 Q34 92 20 70 Q14 30 50 10 Z", "#4caf50", "#1a5a20", 3) + path("M30 50 Q50 64 70 50", "none", "#a0e0a0", 3),
        "暗物质": circle(50, 50, 30, "#2a1a3a", "#8a4ad8", 4) + circle(50, 50, 40, "#8a4ad8", op=0.25) + poly(star(50, 50, 14, 5), "#c9a0ff"),
        "星之沙": poly(star(38, 40, 20, 8), "#ffe45c") + poly(star(66, 66, 14, 6), "#ffd54a") + poly(star(70, 28, 8, 3), "#fff"),
    }
    return framed(inners[name], col, "round")


def hero_key(name):
    base = name.replace("灰", "")
    return units.HERO_ICON.get(base), name.startswith("灰")


def icon(p, equip_quality):
    """The picture at interface path p, or None for an unknown folder."""
    parts = p.split("/")
    leaf = parts[-1]
    folder = "/".join(parts[:-1])
    col = hue_of(leaf)
    if folder == "图标/英雄头像":
        kind, g = hero_key(leaf)
        if kind:
            return units.portrait(kind, g)
        return framed(g_question(), "#5a6a8a")
    if folder == "图标/勋章图标":
        kind, _ = hero_key(leaf)
        if kind:  # the hero's own head on the medal
            a, t, skin, hk = units.kind_style(kind)[:4]
            inner = f'<g transform="translate(-6 22) scale(1.25)">{units.head(hk, a, t, skin)}</g>'
        else:
            inner = f'<g transform="translate(20 26) scale(0.6)">{g_question()}</g>'
        return doc(100, 100, poly([(30, 2), (44, 2), (50, 30), (56, 2), (70, 2), (60, 40), (40, 40)], "#c0392b") +
                   circle(50, 60, 36, "url(#bg)", "#8a6a10", 4) + inner,
                   defs=grad("bg", "#ffe27a", "#c08a20", radial=True))
    if folder == "图标/圣物图标":
        n = int(leaf) if leaf.isdigit() else 0
        c = rgb(n / 11.0, 0.6, 0.95)
        return framed(relic_glyph(n, c), shade(c, 0.6), "round")
    if folder.startswith("图标/装备图标"):
        hero = parts[2] if len(parts) > 3 else ""
        kind, _ = hero_key(hero)
        c = units.kind_style(kind)[0] if kind else col
        badge = ""
        if kind:  # whose piece it is: the hero's head in the corner
            a, t, skin, hk = units.kind_style(kind)[:4]
            badge = circle(80, 80, 17, "#1a2232", "#f5d76e", 2) + f'<g transform="translate(63 68) scale(0.4)">{units.head(hk, a, t, skin)}</g>'
        return framed(glyph(leaf, c) or g_gem(c), "#5a4a3a", "card").replace("</svg>", badge + "</svg>")
    if folder == "图标/新装备":
        if leaf.lstrip("-").isdigit() and int(leaf) in EMPTY_SLOTS:
            return empty_slot_icon(int(leaf))
        eid = int(leaf) if leaf.isdigit() else 0
        return equip_icon(eid, *equip_quality.get(eid, ("普通", "")))
    if folder == "图标/物品图标":
        return goods_icon(int(leaf) if leaf.isdigit() else 14)
    if folder == "图标/升级图标" and hero_key(leaf)[0]:  # a hero in a slot shows its face
        return units.portrait(hero_key(leaf)[0], False)
    if folder in ("图标/升级图标", "图标/卡牌碎片") or folder.startswith("界面/卡牌界面"):
        inner = glyph(leaf, col) or g_gem(col)
        shape = "shard" if folder == "图标/卡牌碎片" else "card" if folder.startswith("界面/卡牌界面") else "round"
        base = "#3a6ab0" if "兵" in leaf else "#8a5a2a" if ("塔" in leaf or "弩" in leaf or "炮" in leaf) else "#6a3a9a"
        return framed(inner, base, shape, grey_out=folder.endswith("不可用"))
    if folder == "图标/数据图标" or folder == "图标/属性图标":
        return doc(100, 100, glyph(leaf, col) or g_gem(col))
    if folder == "界面/通用界面":
        if leaf.startswith("按钮"):
            return button({"按钮_大": "#3a8ad8", "按钮_绿": "#4ab04a", "按钮_灰": "#8a8f98"}.get(leaf, col))
        if "技能点" in leaf or "等级石" in leaf:
            return doc(100, 100, g_skill_stone("#8a8f98" if "灰" in leaf else "#5ad0ff"))
        return by_keyword(leaf) or doc(100, 100, g_gem(col))
    if folder == "界面/结束界面":
        if leaf.startswith("胜利"):
            return banner("#fff", True)
        return backdrop("#2a3a5a" if "失败" not in leaf else "#3a2a2a", "失败" in leaf)
    if folder == "界面/成就界面":
        return doc(100, 100, g_cup({"金杯": "#f5c542", "银杯": "#d0d6de", "铜杯": "#c08050"}.get(leaf, col)))
    if folder == "界面补充/铸造界面":
        c = "#8a8f98" if "灰" in leaf else "#4ab04a"
        return framed(g_plus("#fff") if leaf.startswith("加") else g_minus("#fff"), c, "round")
    if folder == "界面补充":
        c = "#f5c542" if "当前" in leaf else "#7a7f88"
        return doc(100, 100, poly(star(50, 50, 44, 20, 8), c, shade(c, 0.5), 3))
    if folder == "三选一":
        c = "#d84a3a" if "攻击" in leaf else "#3a7ad8" if ("防御" in leaf or "防守" in leaf) else "#3ab05a"
        if leaf.endswith("图标"):
            return framed(glyph(leaf, c), c, "round")
        # The offer card's title bar: a plain ribbon, the title is written on it.
        return doc(270, 70, rect(3, 3, 264, 64, "url(#bg)", 14, shade(c, 0.45), 5) + rect(12, 11, 246, 48, "none", 10, "#fff", 2, op=0.4),
                   defs=grad("bg", shade(c, 1.2), shade(c, 0.55))) if leaf.endswith("获得") else units.greyed(icon(p.replace("未获", "获得"), equip_quality))
    if folder == "选关界面":
        done = "已过关" in leaf
        if leaf.startswith("连接线"):
            return doc(100, 20, rect(0, 6, 100, 8, "#f5d76e" if "未激活" not in leaf else "#5a5f68", 4), stretch=True)
        if leaf.startswith("五星"):
            return doc(100, 100, poly(star(50, 52, 44, 19), "#ffd54a" if "选择" in leaf else "#5a5f68", "#6a5010", 3))
        if "光圈" in leaf:  # the next round: a bright gold ring with a glow and a pointer above, unlike any gem
            return doc(100, 100, circle(50, 54, 44, "#ffe45c", op=0.22) + circle(50, 54, 40, "none", "#ffd23c", 7) +
                       circle(50, 54, 34, "none", "#fff6c0", 2, op=0.9) +
                       poly([(38, 2), (62, 2), (50, 14)], "#ffd23c", "#8a5a10", 2))
        c = ("#5ad0ff" if "普通" in leaf else "#3a6ae8" if "蓝" in leaf else "#f07ad0" if "特殊" in leaf else "#a05ae8" if "紫" in leaf
             else "#e84a3a" if "肉鸽" in leaf else "#c0c0c0")
        return level_crystal(c, done, boss="BOSS" in leaf)
    if folder == "新资源":
        return framed(g_plus("#fff"), "#4ab04a", "round")
    if folder.startswith("图标/技能图标"):
        return framed(skills.skill_glyph(leaf) or skill_glyph(leaf), shade(hue_of(leaf), 0.7), "round", grey_out=folder.endswith("不可用"))
    if p == "图标/水晶之痕":  # the same crystal marks as in the currency row
        return doc(100, 100, g_crystal_mark())
    return by_keyword(leaf)


def relic_glyph(n, c):
    """Each relic its own object: gem, ring, pendant, shield, star, cup, crown, orb, horn, scroll, amulet."""
    d = shade(c, 0.5)
    shapes = [
        lambda: g_gem(c), lambda: g_ring(c), lambda: g_necklace(c), lambda: g_shield(c) + circle(50, 48, 10, "#ffffff", d, 3),
        lambda: poly(star(50, 50, 40, 16, 6), c, d, 3), lambda: g_cup(c),
        lambda: poly([(14, 80), (14, 30), (32, 50), (50, 20), (68, 50), (86, 30), (86, 80)], c, d, 3) + rect(14, 74, 72, 12, shade(c, 0.8), 3, d, 2),
        lambda: circle(50, 56, 30, c, d, 3) + circle(40, 46, 9, "#ffffff", op=0.6) + rect(30, 84, 40, 8, "#8a6a2a", 3),
        lambda: path("M16 84 Q20 30 80 14 Q60 40 64 84 Z", c, d, 3) + path("M24 76 Q40 70 58 76", "none", d, 3),
        lambda: rect(24, 14, 52, 72, "#f5ecd0", 4, "#8a7a5a", 3) + rect(18, 10, 64, 10, c, 5, d, 2) + rect(18, 80, 64, 10, c, 5, d, 2) +
        path("M34 36 L66 36 M34 50 L66 50 M34 64 L56 64", "none", d, 3),
        lambda: path("M30 12 Q50 40 70 12", "none", "#e0c060", 4) + circle(50, 60, 26, c, d, 3) + poly(star(50, 60, 14, 6, 8), "#ffffff", op=0.8),
    ]
    return shapes[n % len(shapes)]()


def skill_glyph(name):
    """A skill icon from its name: slashes, roars, summons, shields, bolts."""
    c = hue_of(name, 0.6, 1)
    if "斩" in name or "刀" in name or "刺" in name:
        return path("M14 86 Q50 50 86 14 Q60 58 20 92 Z", "#ffffff", c, 3) + path("M30 84 Q58 60 80 40", "none", c, 4)
    if "吼" in name or "波" in name or "冲" in name:
        return "".join(path(f"M{30 + i * 14} 20 Q{50 + i * 14} 50 {30 + i * 14} 80", "none", c, 6, cap=True) for i in range(3))
    if "召唤" in name or "龙" in name:
        return poly(star(50, 50, 40, 16, 6), c, "#ffffff", 3)
    if "守护" in name or "盾" in name or "防" in name or "意志" in name:
        return g_shield(c)
    if "雷" in name or "电" in name:
        return g_bolt()
    if "冰" in name or "霜" in name:
        return g_snow()
    if "火" in name or "炎" in name or "流星" in name:
        return path("M50 8 Q70 34 66 56 Q80 50 78 36 Q92 60 80 80 Q66 96 50 94 Q26 92 20 70 Q16 48 36 34 Q34 50 44 56 Q36 30 50 8 Z", "#ff7a2a", "#a03a10", 3)
    return burst_glyph(c)


def burst_glyph(c):
    b = ""
    for i in range(8):
        a = 2 * math.pi * i / 8
        b += line(50 + 14 * math.cos(a), 50 + 14 * math.sin(a), 50 + 40 * math.cos(a), 50 + 40 * math.sin(a), c, 7)
    return b + circle(50, 50, 14, "#ffffff")


def by_keyword(leaf):
    """Interface pieces the menu screens name, by what their name says."""
    c = hue_of(leaf)
    if "按钮" in leaf:
        return button(c)
    if "气泡" in leaf:
        return doc(100, 100, circle(50, 50, 44, "#ffffff", "#9ad0ff", 3, op=0.8) + f'<g transform="translate(20 20) scale(0.6)">{g_coin()}</g>')
    if "红点" in leaf:
        return doc(40, 40, circle(20, 20, 17, "#ff3a3a", "#ffffff", 3))
    if "进度条" in leaf:
        # Square ends: the bar is stretched to any length and cut at its fill, so rounded
        # ends would show the dark track through them as a seam.
        return doc(100, 20, rect(0, 0, 100, 20, "url(#g)") + rect(0, 2, 100, 4, "#ffffff", op=0.25), stretch=True,
                   defs=grad("g", "#6ad884", "#1f8a3e"))
    if leaf == "锁圆":  # laid over a round icon: an opaque disc, the padlock high on it, room for a label below
        return doc(100, 100, circle(50, 50, 47, "#1b1f2c", "#7a8296", 3) + circle(50, 50, 40, "none", "#2e3446", 2) +
                   '<g transform="translate(31 14) scale(0.38)">' +
                   path("M30 46 L30 32 Q30 12 50 12 Q70 12 70 32 L70 46", "none", "#c9ced6", 9) +
                   rect(20, 44, 60, 46, "#e0c060", 8, "#6a5010", 4) + circle(50, 62, 7, "#333") + "</g>")
    if leaf == "锁":  # laid over a locked button: a dim veil and a small padlock
        return doc(100, 100, rect(0, 0, 100, 100, "#0a0a14", 12, op=0.6) + '<g transform="translate(66 4) scale(0.3)">' +
                   path("M30 46 L30 32 Q30 12 50 12 Q70 12 70 32 L70 46", "none", "#c9ced6", 8) +
                   rect(20, 44, 60, 46, "#e0c060", 8, "#6a5010", 4) + circle(50, 62, 7, "#333") + "</g>")
    if "锁" in leaf:
        return doc(100, 100, path("M30 46 L30 32 Q30 12 50 12 Q70 12 70 32 L70 46", "none", "#5a6070", 8) +
                   rect(20, 44, 60, 46, "#c9ced6", 8, "#4a5060", 4) + circle(50, 62, 7, "#333") + rect(47, 64, 6, 14, "#333"))
    if "页点" in leaf:
        return doc(40, 40, circle(20, 20, 14, "#ffd54a" if "选中" in leaf else "#5a5f68", "#222", 2))
    if "光圈" in leaf:
        return doc(100, 100, circle(50, 50, 44, "none", "#ffe45c", 6) + circle(50, 50, 36, "#ffe45c", op=0.2))
    if "连线" in leaf or "连接" in leaf:
        return doc(100, 20, rect(0, 6, 100, 8, "#f5d76e", 4), stretch=True)
    if "升级" in leaf:
        return doc(100, 100, poly(star(50, 50, 46, 20, 8), "#ffe45c", op=0.5) + poly([(50, 10), (84, 50), (62, 50), (62, 88), (38, 88), (38, 50), (16, 50)], "#5aff7a", "#1a7a2a", 4))
    if "弹窗" in leaf or "背景" in leaf or "面板" in leaf:
        return doc(400, 300, rect(4, 4, 392, 292, "url(#g)", 24, "#f5d76e", 6), defs=grad("g", "#3a4a7a", "#1a2240"))
    return None
