"""The forge's equipment: 17 tiers in each of four chains (physical sword,
magic staff, armour, ring). Each tier has its metal colour and its own mark
(frost, flame, storm, a moustache for the uncle's set, a fang, ...) and each
chain draws the tier's own silhouette, so no two pieces share a drawing."""
import math

from svg import circle, doc, ellipse, grad, line, path, poly, rect, shade, star

# Tier by the name's first characters: (metal colour, accent colour, mark).
TIERS = [
    ("铁质", "#9aa0a8", "#5a6068", "rivets"), ("青铜", "#c8823a", "#6a3a10", "leaf"),
    ("精钢", "#d8e2ee", "#4a6a8a", "shine"), ("寒铁", "#9fd8f0", "#2a6a9a", "frost"),
    ("秘银", "#eef2ff", "#7a8ab8", "runes"), ("烈焰", "#ff7a2a", "#a02a10", "flame"),
    ("风暴", "#8a7ae8", "#ffe45c", "storm"), ("大叔", "#a0784a", "#3a2410", "beard"),
    ("龙牙", "#f5ecd0", "#8a6a3a", "fang"), ("冰魔", "#5ad8d0", "#1a5a6a", "horns"),
    ("封魔", "#8a4ad8", "#f0d060", "seal"), ("月光", "#fff2b0", "#6a7ac8", "moon"),
    ("超神", "#ffd040", "#c03030", "wings"), ("圣魔", "#fff8e0", "#e0a020", "halo"),
    ("龙鳞", "#4caf50", "#1a5a20", "scales"), ("暗影", "#4a3a5a", "#b070ff", "eye"),
    ("阿修罗", "#c0303a", "#ffd040", "asura"),
]
QUALITY = {"普通": "#9aa0a8", "精良": "#4a90e2", "稀有": "#3ac0c0", "史诗": "#a05ad8", "套装": "#4ab04a",
           "超神": "#e04a4a", "神器": "#f0a030"}


def tier_of(name):
    for i, (pre, *_rest) in enumerate(TIERS):
        if name.startswith(pre):
            return i
    return 0


# ---- the tier marks, drawn in a 30 x 30 box around (0, 0)
def mark(kind, acc, metal):
    if kind == "rivets":
        return "".join(circle(x, y, 3.5, acc, "#222", 1) for x, y in ((-8, -8), (8, -8), (-8, 8), (8, 8)))
    if kind == "leaf":
        return path("M-12 8 Q-10 -12 12 -10 Q10 10 -12 8 Z", "#6ab04a", "#2a5a1a", 1.5) + line(-10, 6, 8, -8, "#2a5a1a", 1.5)
    if kind == "shine":
        return poly(star(0, 0, 13, 3, 4), "#ffffff", acc, 1)
    if kind == "frost":
        return "".join(line(-12 * math.cos(a), -12 * math.sin(a), 12 * math.cos(a), 12 * math.sin(a), "#e0f8ff", 3)
                       for a in (0, math.pi / 3, 2 * math.pi / 3)) + circle(0, 0, 3, "#ffffff")
    if kind == "runes":
        return circle(0, 0, 12, "none", acc, 2) + path("M-6 -6 L0 6 L6 -6 M-4 0 L4 0", "none", acc, 2)
    if kind == "flame":
        return path("M0 -14 Q10 -2 6 8 Q12 4 10 -2 Q16 10 6 14 L-6 14 Q-14 8 -8 -4 Q-6 4 -2 4 Q-6 -6 0 -14 Z", "#ffb02a", "#a02a10", 1.5)
    if kind == "storm":
        return poly([(2, -14), (-8, 2), (-1, 2), (-4, 14), (8, -3), (1, -3), (5, -14)], "#ffe45c", "#806000", 1.5)
    if kind == "beard":
        return path("M-14 -2 Q-8 -8 0 -2 Q8 -8 14 -2 Q12 4 6 2 Q0 0 0 2 Q0 0 -6 2 Q-12 4 -14 -2 Z", "#3a2410", "#1a0a00", 1)
    if kind == "fang":
        return path("M-6 -12 Q10 -4 2 14 Q-2 0 -6 -12 Z", "#fff8e8", "#8a6a3a", 1.5)
    if kind == "horns":
        return (path("M-4 4 Q-14 -2 -10 -14 Q-8 -4 0 -2 Z", "#e0f0f0", "#1a5a6a", 1.5) +
                path("M4 4 Q14 -2 10 -14 Q8 -4 0 -2 Z", "#e0f0f0", "#1a5a6a", 1.5))
    if kind == "seal":
        return rect(-8, -13, 16, 26, "#f8e8b0", 2, "#8a2a2a", 1.5) + path("M-4 -7 L4 -7 M0 -7 L0 7 M-4 2 L4 8", "none", "#c02020", 1.8)
    if kind == "moon":
        return path("M4 -13 A13 13 0 1 0 4 13 A10 10 0 1 1 4 -13 Z", "#fff6c0", "#8a7a30", 1.5)
    if kind == "wings":
        return (path("M-2 0 Q-14 -14 -16 2 Q-10 -2 -8 6 Q-6 0 -2 4 Z", "#ffffff", acc, 1.2) +
                path("M2 0 Q14 -14 16 2 Q10 -2 8 6 Q6 0 2 4 Z", "#ffffff", acc, 1.2))
    if kind == "halo":
        return ellipse(0, -8, 12, 4, "none", "#ffe45c", 3) + poly(star(0, 4, 9, 3, 4), "#ffffff", acc, 1)
    if kind == "scales":
        return "".join(path(f"M{x - 6} {y} Q{x} {y + 9} {x + 6} {y}", metal, shade(metal, 0.5), 1.5)
                       for x, y in ((-6, -8), (6, -8), (0, -1), (-6, 6), (6, 6)))
    if kind == "eye":
        return path("M-14 0 Q0 -12 14 0 Q0 12 -14 0 Z", "#1a0a2a", acc, 2) + circle(0, 0, 4, acc)
    if kind == "asura":
        return (circle(0, 0, 12, acc, "#6a1010", 1.5) + circle(-5, -2, 2, "#6a1010") + circle(5, -2, 2, "#6a1010") +
                circle(0, -7, 2, "#6a1010") + path("M-5 5 Q0 9 5 5", "none", "#6a1010", 1.5))
    return ""


def at(body, x, y, s=1.0):
    return f'<g transform="translate({x:g} {y:g}) scale({s:g})">{body}</g>'


# ---- the four chains, in a 100 x 100 box; k the tier (0-16) shapes them
def sword(k, metal, acc):
    d = shade(metal, 0.5)
    if k in (5,):  # flame: a wavy blade
        blade = path("M50 6 Q58 16 54 26 Q60 36 55 46 Q60 56 55 64 L45 64 Q40 56 45 46 Q40 36 46 26 Q42 16 50 6 Z", metal, d, 2)
    elif k in (8, 11):  # fang and moon: a curved blade
        blade = path("M46 64 Q40 30 62 6 Q60 36 56 64 Z", metal, d, 2)
    elif k in (6, 16):  # storm, asura: a jagged blade
        blade = poly([(50, 6), (58, 18), (54, 26), (60, 36), (55, 46), (58, 64), (42, 64), (45, 46), (40, 36), (46, 26), (42, 18)], metal, d, 2)
    elif k in (2, 12, 13):  # broad blades
        blade = poly([(50, 4), (62, 18), (60, 64), (40, 64), (38, 18)], metal, d, 2)
    else:
        w = 6 + (k % 4)
        blade = poly([(50, 6), (50 + w, 18), (50 + w - 2, 64), (50 - w + 2, 64), (50 - w, 18)], metal, d, 2)
    guard_w = 18 + (k * 7) % 12
    guard = (path(f"M{50 - guard_w} 62 Q50 74 {50 + guard_w} 62 L{50 + guard_w} 70 L{50 - guard_w} 70 Z", acc, shade(acc, 0.5), 2)
             if k % 3 == 1 else rect(50 - guard_w, 62, guard_w * 2, 8, acc, 3, shade(acc, 0.5), 2))
    grip = rect(46, 70, 8, 18, "#5a3a1a", 2) + circle(50, 92, 5 + k % 3, acc, shade(acc, 0.5), 2)
    return blade + line(50, 14, 50, 60, shade(metal, 1.4), 2, op=0.7) + guard + grip + at(mark(TIERS[k][3], acc, metal), 50, 38, 0.8)


def staff(k, metal, acc):
    d = shade(metal, 0.5)
    shaft = line(34, 94, 58, 30, "#7a5230", 7) + line(34, 94, 58, 30, "#a07a4a", 2)
    heads = [
        circle(62, 22, 14, metal, d, 3),
        poly([(62, 4), (76, 22), (62, 40), (48, 22)], metal, d, 3),
        path("M48 34 Q44 8 62 6 Q80 8 76 34", "none", metal, 6, cap=True) + circle(62, 22, 8, acc),
        poly(star(62, 22, 18, 8, 6), metal, d, 2),
    ]
    head = heads[k % 4] + circle(62, 22, 6 + k % 3, "#ffffff", op=0.5)
    bands = "".join(rect(38 + i * 5, 74 - i * 11, 10, 4, acc, 2) for i in range(1 + k % 3))
    return shaft + bands + head + at(mark(TIERS[k][3], acc, metal), 30, 40, 0.9)


def armour(k, metal, acc):
    d = shade(metal, 0.5)
    shoulders = 10 + (k % 4) * 3
    body = path(f"M{50 - shoulders - 14} 22 L38 14 Q50 24 62 14 L{50 + shoulders + 14} 22 L{82 + k % 3 * 2} 40 L72 46 L70 88 "
                f"L30 88 L28 46 L{18 - k % 3 * 2} 40 Z", metal, d, 3)
    trim = [rect(44, 30, 12, 54, shade(metal, 1.3), 3, op=0.7), path("M30 50 L70 50 M30 66 L70 66", "none", acc, 4),
            poly([(50, 28), (64, 44), (50, 84), (36, 44)], shade(metal, 1.3), d, 2), path("M30 84 L50 30 L70 84", "none", acc, 4)][k % 4]
    return body + trim + rect(30, 80, 40, 8, acc, 3, shade(acc, 0.5), 2) + at(mark(TIERS[k][3], acc, metal), 50, 56, 1.0)


def ring(k, metal, acc):
    d = shade(metal, 0.5)
    band = circle(50, 62, 26, "none", shade(metal, 0.85), 9) + circle(50, 62, 26, "none", shade(metal, 1.3), 2)
    settings = [
        circle(50, 32, 12, acc, d, 3),
        poly([(50, 16), (64, 32), (50, 46), (36, 32)], acc, d, 3),
        rect(38, 22, 24, 20, acc, 4, d, 3),
        poly(star(50, 32, 15, 7, 6), acc, d, 2),
    ]
    return band + rect(40, 36, 20, 8, metal, 3, d, 2) + settings[k % 4] + at(mark(TIERS[k][3], acc, metal), 50, 66, 0.75)


CHAINS = {"weapon": sword, "staff": staff, "armour": armour, "ring": ring}


def chain_of(eid, name):
    if eid <= 34:
        return "staff" if "杖" in name else "weapon"
    return "armour" if eid <= 51 else "ring"


def equip_icon(eid, quality, name):
    """The forge tile of one piece: its quality's frame around its own drawing."""
    k = tier_of(name)
    _, metal, acc, _ = TIERS[k]
    col = QUALITY.get(quality, "#9aa0a8")
    frame = rect(3, 3, 94, 94, "url(#bg)", 12, shade(col, 0.45), 5) + rect(9, 9, 82, 82, "none", 10, "#ffffff", 1.5, op=0.5)
    inner = CHAINS[chain_of(eid, name)](k, metal, acc)
    return doc(100, 100, frame + at(inner, 12, 12, 0.76), defs=grad("bg", shade(col, 1.3), shade(col, 0.6), radial=True))
