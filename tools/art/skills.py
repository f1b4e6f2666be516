"""The heroes' skill icons, one drawing for each skill by what it does
(a 100 x 100 glyph; icons.py frames it)."""
import math

from svg import circle, ellipse, line, path, poly, rect, shade, star

W = "#ffffff"


def slash(c, y=0):
    return path(f"M14 {86 + y} Q50 {50 + y} 86 {14 + y} Q60 {58 + y} 20 {92 + y} Z", W, c, 3)


def blade(x1, y1, x2, y2, c="#e8eef5", w=7):
    return line(x1, y1, x2, y2, "#5a6470", w + 3) + line(x1, y1, x2, y2, c, w)


def hilt(x, y, c="#c9a040"):
    return circle(x, y, 6, c, shade(c, 0.5), 2)


def waves(cx, cy, c, n=3, r0=16, step=12, a0=-50, a1=50):
    out = ""
    for i in range(n):
        r = r0 + i * step
        x1, y1 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
        x2, y2 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
        out += path(f"M{x1:.1f} {y1:.1f} A{r} {r} 0 0 1 {x2:.1f} {y2:.1f}", "none", c, 5, cap=True)
    return out


def speed(x, y, n, c, length=26, gap=10):
    return "".join(line(x, y + i * gap, x + length - i * 4, y + i * gap, c, 4) for i in range(n))


def dragon_head(c, x=0, y=0, open_mouth=False):
    jaw = poly([(58 + x, 54 + y), (86 + x, 66 + y), (60 + x, 70 + y)], shade(c, 0.8), shade(c, 0.4), 2) if open_mouth else ""
    return (path(f"M{20 + x} {60 + y} Q{22 + x} {30 + y} {50 + x} {28 + y} Q{78 + x} {30 + y} {86 + x} {50 + y} L{58 + x} {56 + y} "
                 f"Q{40 + x} {72 + y} {20 + x} {60 + y} Z", c, shade(c, 0.4), 3) +
            poly([(34 + x, 32 + y), (26 + x, 10 + y), (44 + x, 28 + y)], shade(c, 1.4)) + circle(56 + x, 40 + y, 5, "#ffe45c") + jaw)


def flame(c, x=0, y=0, s=1.0):
    return (f'<g transform="translate({x:g} {y:g}) scale({s:g})">' +
            path("M50 8 Q70 34 66 56 Q80 50 78 36 Q92 60 80 80 Q66 96 50 94 Q26 92 20 70 Q16 48 36 34 Q34 50 44 56 Q36 30 50 8 Z",
                 c, shade(c, 0.5), 3) + path("M50 50 Q62 66 56 84 Q44 90 40 76 Q38 64 50 50 Z", shade(c, 1.5)) + "</g>")


def shield(c, cross=None):
    s = path("M50 10 L84 22 L80 60 Q70 84 50 92 Q30 84 20 60 L16 22 Z", c, shade(c, 0.5), 4)
    return s + (path("M50 26 L50 76 M32 44 L68 44", "none", cross, 7, cap=True) if cross else "")


def horn(x, y, c="#fff6e0"):
    return poly([(x, y), (x + 30, y - 34), (x + 12, y + 4)], c, "#8a7a5a", 2) + line(x + 8, y - 6, x + 20, y - 18, "#c0a880", 2)


SKILLS = {
    "剑气斩": lambda: blade(20, 84, 60, 34) + hilt(18, 86) + path("M54 18 Q92 30 82 70", "none", "#7ae0ff", 7, cap=True) +
    path("M64 10 Q98 26 92 56", "none", "#bff4ff", 4, cap=True),
    "突刺斩": lambda: blade(26, 50, 88, 50) + hilt(22, 50) + poly([(88, 42), (98, 50), (88, 58)], "#e8eef5") + speed(4, 30, 2, "#ffd54a") +
    speed(4, 64, 2, "#ffd54a"),
    "跳斩": lambda: path("M16 80 Q30 10 70 18", "none", "#ffd54a", 6, cap=True) + poly([(66, 8), (82, 20), (64, 28)], "#ffd54a") +
    blade(60, 36, 60, 90) + hilt(60, 32),
    "龙吼": lambda: dragon_head("#d9a441", -10, 0, True) + waves(76, 62, "#ffe9a0", 3, 10, 8, -60, 60),
    "召唤幼龙": lambda: ellipse(50, 80, 40, 12, "none", "#c9a0ff", 4) + poly(star(50, 80, 34, 14, 6), "#c9a0ff", op=0.35) +
    dragon_head("#5ac85a", 0, -6) + path("M28 46 Q8 30 14 54 Z", "#8ae08a", "#2a6a2a", 2),
    "龙之吐息": lambda: dragon_head("#8a6238", -14, -14, True) + poly([(70, 52), (98, 40), (98, 96), (64, 70)], "#ff8a2a", "#a03a10", 2) +
    poly([(70, 58), (92, 54), (90, 84), (66, 66)], "#ffe45c"),
    "独角守护": lambda: shield("#5a8ae8") + horn(36, 60) + circle(50, 50, 44, "none", "#bfe0ff", 3, op=0.8),
    "独角冲锋": lambda: horn(44, 70, "#fff6e0") + path("M40 74 Q60 50 92 40", "none", "#f0c75e", 5) + speed(4, 56, 4, "#f0c75e", 30, 8),
    "聚怪旋涡": lambda: "".join(path(f"M50 50 m{-r} 0 a{r} {r} 0 1 1 {r * 2} 0", "none", c, 5, cap=True)
                            for r, c in ((10, "#c9a0ff"), (22, "#a070e0"), (34, "#7a4ac0"))) + circle(50, 50, 5, W),
    "振奋人心": lambda: line(28, 92, 28, 10, "#8a6a2a", 5) + path("M30 12 L84 22 L30 46 Z", "#e04a3a", "#802010", 3) +
    poly([(66, 92), (66, 66), (56, 66), (72, 50), (88, 66), (78, 66), (78, 92)], "#5aff7a", "#1a7a2a", 2),
    "重斩": lambda: line(22, 90, 66, 30, "#6b4a1f", 9) + path("M56 14 Q92 18 84 50 Q70 40 56 44 Z", "#dfe6ee", "#545b66", 3) +
    poly(star(26, 80, 16, 6, 6), "#ffd54a", op=0.8),
    "圣盾": lambda: circle(50, 52, 46, "#fff3b0", op=0.35) + shield("#f0d070", "#ffffff"),
    "眩晕斩": lambda: slash("#8a9ab0", 8) + "".join(poly(star(30 + 20 * i, 16 + (i % 2) * 6, 9, 4), "#ffe45c", "#a07a00", 1.5) for i in range(3)) +
    ellipse(50, 20, 34, 10, "none", "#ffe45c", 2),
    "重伤斩": lambda: slash("#a02020") + path("M64 60 Q70 72 64 78 Q58 72 64 60 Z", "#e02020") + path("M78 46 Q84 58 78 64 Q72 58 78 46 Z", "#e02020") +
    path("M50 74 Q56 86 50 92 Q44 86 50 74 Z", "#e02020"),
    "暗影分身": lambda: "".join(circle(x, 30, 12, c) + path(f"M{x - 18} 92 Q{x - 18} 46 {x} 46 Q{x + 18} 46 {x + 18} 92 Z", c)
                            for x, c in ((64, "#4a3a6a"), (38, "#2a1a3a"))) + circle(34, 28, 3, "#ff4a8a") + circle(42, 28, 3, "#ff4a8a"),
    "闪斩": lambda: poly([(10, 20), (60, 40), (40, 52), (90, 80), (30, 60), (52, 48)], "#fff8a0", "#b0a020", 3),
    "拔刀斩": lambda: rect(12, 58, 56, 12, "#301018", 5, "#000", 2) + blade(60, 60, 92, 30, "#eef", 5) + rect(60, 56, 6, 16, "#c9a040", 2) +
    path("M20 40 Q60 10 96 22", "none", "#ffffff", 3, cap=True),
    "鬼头魂": lambda: flame("#7a4ad8", 0, -4, 1.0) + circle(50, 60, 20, "#c0392b", "#5a1010", 3) +
    poly([(36, 46), (30, 30), (42, 44)], "#eee") + poly([(64, 46), (70, 30), (58, 44)], "#eee") + circle(43, 58, 3, "#ffe45c") + circle(57, 58, 3, "#ffe45c"),
    "铁球陨落": lambda: speed(56, 8, 3, "#c9ced6", 30, 10) + circle(42, 60, 26, "#5a5f68", "#222", 3) +
    "".join(poly([(42 + 26 * math.cos(a), 60 + 26 * math.sin(a)), (42 + 36 * math.cos(a + 0.15), 60 + 36 * math.sin(a + 0.15)),
                  (42 + 26 * math.cos(a + 0.3), 60 + 26 * math.sin(a + 0.3))], "#9aa0a8") for a in [i * math.pi / 4 for i in range(8)]),
    "钢铁意志": lambda: shield("#7d8591") + "".join(circle(x, y, 4, "#c9ced6", "#333", 1) for x, y in ((30, 28), (70, 28), (32, 62), (68, 62))) +
    path("M38 50 L48 60 L66 38", "none", "#ffd54a", 8, cap=True),
    "回旋刀": lambda: "".join(path(f"M50 50 L{50 + 40 * math.cos(a):.1f} {50 + 40 * math.sin(a):.1f} Q{50 + 30 * math.cos(a + 0.9):.1f} "
                                f"{50 + 30 * math.sin(a + 0.9):.1f} 50 50 Z", "#dfe6ee", "#545b66", 2) for a in (0, 2.09, 4.19)) +
    circle(50, 50, 8, "#c0392b", "#5a1010", 2) + circle(50, 50, 46, "none", "#ffffff", 2, op=0.5),
    "乱刺斩": lambda: "".join(blade(10, y, 70 + (i % 2) * 14, y + (i - 1) * 8, w=4) for i, y in enumerate((26, 50, 74))) +
    "".join(poly(star(88, y, 6, 2, 4), "#ffe45c") for y in (20, 50, 80)),
    "流星斩": lambda: path("M10 10 Q40 20 60 50", "none", "#ffb02a", 12, cap=True, op=0.5) + circle(66, 58, 18, "#ff7a2a", "#a03a10", 3) +
    circle(62, 54, 7, "#ffe45c") + blade(20, 92, 46, 66, w=4),
    "落龙斩": lambda: path("M50 30 Q20 8 8 28 Q24 24 30 40 Z", "#4d8fe8", "#1a3a7a", 2) + path("M50 30 Q80 8 92 28 Q76 24 70 40 Z", "#4d8fe8", "#1a3a7a", 2) +
    blade(50, 16, 50, 86) + poly([(42, 86), (58, 86), (50, 98)], "#e8eef5") + hilt(50, 12),
    "乱射": lambda: "".join(line(14, 86, 14 + 76 * math.cos(a), 86 - 76 * math.sin(a), "#8a5a2a", 4) +
                          poly([(14 + 80 * math.cos(a), 86 - 80 * math.sin(a)), (14 + 68 * math.cos(a + 0.08), 86 - 68 * math.sin(a + 0.08)),
                                (14 + 68 * math.cos(a - 0.08), 86 - 68 * math.sin(a - 0.08))], "#e8eef5") for a in (0.3, 0.75, 1.2)),
    "圣光球": lambda: "".join(line(50 + 22 * math.cos(a), 50 + 22 * math.sin(a), 50 + 44 * math.cos(a), 50 + 44 * math.sin(a), "#fff3b0", 4)
                           for a in [i * math.pi / 6 for i in range(12)]) + circle(50, 50, 22, "#fff6c0", "#e0a020", 3) + circle(44, 44, 7, W),
    "治疗术": lambda: circle(50, 50, 40, "#5ae07a", op=0.3) + rect(40, 18, 20, 64, "#5ae07a", 5, "#1a7a2a", 3) +
    rect(18, 40, 64, 20, "#5ae07a", 5, "#1a7a2a", 3) + poly(star(80, 20, 9, 3, 4), W) + poly(star(20, 80, 7, 2, 4), W),
    "投掷手雷": lambda: path("M20 60 Q30 14 60 20", "none", "#c9ced6", 3, cap=True) + circle(58, 62, 26, "#4a6a3a", "#1a2a10", 3) +
    rect(50, 30, 16, 10, "#7a7f88", 2, "#333", 2) + line(66, 34, 78, 24, "#c9ced6", 3) + path("M40 56 L76 56 M40 70 L76 70", "none", "#2a3a20", 3),
    "弱点狙击": lambda: circle(50, 50, 34, "none", "#ff4a4a", 5) + circle(50, 50, 14, "none", "#ff4a4a", 4) +
    path("M50 6 L50 30 M50 70 L50 94 M6 50 L30 50 M70 50 L94 50", "none", "#ff4a4a", 5, cap=True) + circle(50, 50, 4, "#ff4a4a"),
    "贯穿狙击": lambda: "".join(rect(x, 30, 10, 40, "#c0a060", 2, "#6a5010", 2) for x in (36, 58)) + line(6, 50, 90, 50, "#ffd54a", 5) +
    poly([(96, 50), (82, 42), (82, 58)], "#ffd54a") + circle(41, 50, 5, "#222") + circle(63, 50, 5, "#222"),
    "魔龙之焰": lambda: flame("#a04ae8", 0, 0, 1.0) + flame("#ff6ad0", 22, 30, 0.55),
    "魔龙降临": lambda: path("M50 40 Q10 0 4 46 Q22 34 30 56 Z", "#6a2d8f", "#2a0a3f", 2) + path("M50 40 Q90 0 96 46 Q78 34 70 56 Z", "#6a2d8f", "#2a0a3f", 2) +
    dragon_head("#8a3ab5", 0, 20) + poly([(40, 96), (50, 84), (60, 96)], "#ff8c42"),
    "龙鳞护体": lambda: circle(50, 50, 44, "#9fd89f", op=0.3) + "".join(
        path(f"M{x - 14} {y} Q{x} {y + 20} {x + 14} {y}", "#4caf50", "#1a5a20", 3) for x, y in ((36, 26), (64, 26), (50, 44), (36, 62), (64, 62), (50, 78))),
}


def skill_glyph(name):
    f = SKILLS.get(name)
    return f() if f else None
