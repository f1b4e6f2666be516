"""Monsters by family (slimes, bats, spiders, wind, fire, drills, reapers,
fire demons) and the bosses; each faces right."""
from svg import circle, doc, ellipse, grad, line, path, poly, rect, shade, star

SHADOW = ellipse(50, 93, 34, 6, "#000", op=0.28)


def eyes(x, y, r=5, gap=14, angry=False, col="#fff"):
    e = circle(x, y, r, col) + circle(x + gap, y, r, col) + circle(x + 1.5, y + 1, r * 0.5, "#111") + circle(x + gap + 1.5, y + 1, r * 0.5, "#111")
    if angry:
        e += line(x - r, y - r - 2, x + r, y - r + 2, "#111", 2.5) + line(x + gap - r, y - r + 2, x + gap + r, y - r - 2, "#111", 2.5)
    return e


def slime(col, variant):
    body = SHADOW + path("M12 88 Q8 40 50 22 Q92 40 88 88 Z", "url(#g)", shade(col, 0.5), 3)
    body += ellipse(36, 44, 10, 6, "#fff", op=0.45)
    body += eyes(48, 56, 6, 18, angry=variant in ("big", "sup"))
    body += path("M52 72 Q60 78 68 72", "none", "#222", 2.5, cap=True)
    if variant == "big":
        body += poly([(30, 26), (36, 10), (44, 22), (50, 6), (56, 22), (64, 10), (70, 26)], "#f5c542", "#8a6a10", 2)
    if variant == "sup":
        body += poly([(30, 30), (22, 8), (42, 24)], "#eee", "#555", 2) + poly([(70, 30), (78, 8), (58, 24)], "#eee", "#555", 2)
        body += circle(50, 30, 5, "#ff3355")
    if variant == "xiao":
        body += circle(50, 22, 3, shade(col, 0.6))
    return doc(100, 100, body, defs=grad("g", shade(col, 1.35), shade(col, 0.75)))


def bat(col, variant):
    wing = shade(col, 0.8)
    body = SHADOW
    body += path("M44 50 Q20 20 2 34 Q12 42 8 54 Q20 48 26 60 Q34 52 44 60 Z", wing, shade(col, 0.4), 2)
    body += path("M56 50 Q80 20 98 34 Q88 42 92 54 Q80 48 74 60 Q66 52 56 60 Z", wing, shade(col, 0.4), 2)
    body += ellipse(50, 56, 16, 18, "url(#g)", shade(col, 0.4), 2)
    body += poly([(40, 42), (38, 28), (46, 38)], col) + poly([(60, 42), (62, 28), (54, 38)], col)
    body += circle(45, 52, 3.5, "#ff3b3b") + circle(57, 52, 3.5, "#ff3b3b")
    body += poly([(46, 64), (48, 70), (50, 64)], "#fff") + poly([(52, 64), (54, 70), (56, 64)], "#fff")
    if variant == "tou":  # the leader: a helmet
        body += path("M34 44 Q50 22 66 44 Z", "#b0b6c0", "#555", 2)
    if variant == "shi":  # the bomb bat carries a bomb
        body += circle(50, 84, 9, "#2b2b2b", "#000", 1.5) + line(54, 76, 58, 70, "#c98a2a", 2) + circle(59, 69, 2.5, "#ffcc33")
    if variant == "tu":  # the spitter: a red maw
        body += ellipse(58, 66, 6, 4, "#c0392b")
    if variant == "big":
        body += circle(50, 40, 4, "#ffdd55")
    return doc(100, 100, body, defs=grad("g", shade(col, 1.3), shade(col, 0.7)))


def spider():
    body = SHADOW
    for i, (a, b) in enumerate([(10, 44), (6, 62), (12, 80), (22, 90)]):
        body += path(f"M44 60 Q{a + 6} {b - 14} {a} {b}", "none", "#222", 4, cap=True)
        body += path(f"M56 60 Q{100 - a - 6} {b - 14} {100 - a} {b}", "none", "#222", 4, cap=True)
    body += ellipse(42, 62, 20, 16, "#3a2b3a", "#111", 2) + circle(64, 58, 12, "#4a3a4a", "#111", 2)
    body += circle(66, 54, 2.5, "#ff2d2d") + circle(72, 56, 2.5, "#ff2d2d") + circle(64, 60, 1.8, "#ff2d2d")
    body += path("M32 58 L48 58 M36 66 L48 66", "none", "#e0b020", 2)
    return doc(100, 100, body)


def wind(variant):
    col = "#6fd3c7"
    body = SHADOW
    if variant == "giant" or variant == "dun":
        body += rect(24, 30, 52, 56, "url(#g)", 16, shade(col, 0.45), 3)
        body += circle(50, 28, 16, shade(col, 1.1), shade(col, 0.45), 3) + eyes(44, 26, 4, 12, True)
        body += path("M14 56 Q4 40 18 30 M86 56 Q96 40 82 30", "none", "#dff", 4, cap=True)
        if variant == "dun":
            body += path("M60 44 L92 40 L92 76 Q76 92 60 76 Z", "#b0b8c4", "#4a5260", 3) + circle(76, 60, 6, "#6fd3c7")
    else:
        body += path("M50 14 Q82 26 76 56 Q70 84 50 88 Q30 84 24 56 Q18 26 50 14 Z", "url(#g)", shade(col, 0.45), 3)
        body += path("M30 40 Q50 30 70 40 M28 58 Q50 48 72 58 M34 74 Q50 66 66 74", "none", "#eaffff", 3, op=0.8)
        body += eyes(42, 46, 4, 14, True)
        if variant == "ju":
            body += poly(star(50, 14, 10, 4), "#fff")
    return doc(100, 100, body, defs=grad("g", shade(col, 1.3), shade(col, 0.7)))


def barrage(variant):
    col = "#9b59b6"
    body = SHADOW + rect(26, 46, 48, 42, "url(#g)", 8, shade(col, 0.4), 3)
    body += circle(50, 40, 22, shade(col, 1.1), shade(col, 0.4), 3) + circle(54, 40, 10, "#fff") + circle(57, 40, 5, "#c0392b")
    body += rect(66, 56, 26, 10, "#555", 3, "#222", 2) + rect(66, 72, 26, 10, "#555", 3, "#222", 2)
    if variant == "tou":
        body += poly([(30, 22), (50, 2), (70, 22)], "#f1c40f", "#8a6a10", 2)
    return doc(100, 100, body, defs=grad("g", shade(col, 1.3), shade(col, 0.7)))


def fireball(variant):
    col = {"": "#ff8a1e", "ju": "#ff4a1e", "hei": "#3a2a40"}[variant]
    core = {"": "#ffe45c", "ju": "#ffd03a", "hei": "#b04aff"}[variant]
    body = SHADOW + path("M50 6 Q64 24 78 20 Q72 34 86 44 Q88 80 50 88 Q12 80 14 44 Q28 34 22 20 Q36 24 50 6 Z", col, shade(col, 0.5), 2)
    body += ellipse(50, 60, 22, 22, core, op=0.9) + eyes(42, 58, 5, 16, True, col="#fff")
    if variant == "ju":
        body += path("M36 76 Q50 68 64 76", "none", "#611", 3)
    return doc(100, 100, body)


def crab():
    col = "#d6452e"
    body = SHADOW + ellipse(50, 62, 30, 20, "url(#g)", shade(col, 0.45), 3)
    body += path("M22 56 Q6 40 14 28 Q22 36 26 30 Q30 44 28 54 Z", col, shade(col, 0.45), 2)
    body += path("M78 56 Q94 40 86 28 Q78 36 74 30 Q70 44 72 54 Z", col, shade(col, 0.45), 2)
    for x in (26, 36, 64, 74):
        body += line(x, 74, x + (-8 if x < 50 else 8), 90, shade(col, 0.6), 4)
    body += line(44, 46, 42, 36, "#333", 2) + line(58, 46, 60, 36, "#333", 2) + circle(42, 34, 4, "#fff") + circle(60, 34, 4, "#fff")
    body += circle(43, 35, 2, "#000") + circle(61, 35, 2, "#000")
    return doc(100, 100, body, defs=grad("g", shade(col, 1.3), shade(col, 0.7)))


def driller(variant):
    col = "#8d6e4c"
    body = SHADOW + ellipse(44, 62, 30, 24, "url(#g)", shade(col, 0.45), 3)
    body += poly([(66, 48), (98, 62), (66, 76)], "#b9c2cc", "#4a5260", 2)
    body += line(72, 52, 76, 72, "#4a5260", 2) + line(82, 56, 84, 68, "#4a5260", 2)
    body += circle(52, 54, 5, "#fff") + circle(53, 55, 2.5, "#000") + ellipse(24, 80, 10, 5, "#5a4030")
    if variant == "laser":
        body += rect(28, 30, 20, 12, "#555", 3, "#222", 2) + circle(48, 36, 5, "#ff3030") + circle(48, 36, 9, "#ff3030", op=0.3)
    if variant == "gai":
        body += path("M16 50 Q44 20 70 48 Z", "#7a7f88", "#333", 3) + rect(38, 30, 12, 6, "#f1c40f", 2)
    return doc(100, 100, body, defs=grad("g", shade(col, 1.3), shade(col, 0.7)))


def reaper(variant):
    cloak = "#2c2a3a" if variant == "" else "#e8e2d0"
    body = SHADOW + path("M50 10 Q76 14 76 44 L84 90 L16 90 L24 44 Q24 14 50 10 Z", cloak, "#111", 2)
    body += ellipse(54, 36, 14, 14, "#0d0d12" if variant == "" else "#f5f0e0", "#555", 1.5)
    body += circle(50, 34, 3.5, "#7dfcff") + circle(60, 34, 3.5, "#7dfcff")
    body += line(80, 92, 88, 14, "#6b4a1f", 4) + path("M88 14 Q60 4 50 24 Q66 14 86 22 Z", "#cfd6de", "#555", 1.5)
    if variant == "gu":
        body += path("M40 50 L60 50 M42 58 L58 58 M44 66 L56 66", "none", "#999", 3)
    return doc(100, 100, body)


def firedemon(variant):
    col = {"gong": "#c0392b", "fire": "#e67e22", "xue": "#8e1b3a"}[variant]
    body = SHADOW + path("M30 90 L34 50 Q50 36 66 50 L70 90 Z", "url(#g)", shade(col, 0.45), 3)
    body += circle(50, 36, 16, shade(col, 1.1), shade(col, 0.45), 3)
    body += poly([(38, 26), (30, 6), (46, 22)], "#2a1a1a") + poly([(62, 26), (70, 6), (54, 22)], "#2a1a1a")
    body += eyes(43, 36, 4, 14, True, col="#ffe066")
    if variant == "gong":
        body += path("M74 30 Q92 56 74 82", "none", "#3a2a1a", 4) + line(74, 30, 74, 82, "#eee", 1.5)
    if variant == "fire":
        body += path("M70 60 Q80 40 76 30 Q88 40 86 60 Q80 70 70 60 Z", "#ffdd33", "#e67e22", 2)
    if variant == "xue":
        body += path("M72 56 Q76 44 80 56 Q80 62 76 62 Q72 62 72 56 Z", "#ff1a4a") + line(66, 70, 90, 30, "#aaa", 4)
    return doc(100, 100, body, defs=grad("g", shade(col, 1.3), shade(col, 0.7)))


def boss_wind():
    col = "#4a2f7a"
    body = ellipse(50, 94, 40, 5, "#000", op=0.3)
    body += path("M40 40 Q0 0 2 50 Q14 38 26 56 Z", "#6c4aa8", "#2a1a4a", 2)
    body += path("M60 40 Q100 0 98 50 Q86 38 74 56 Z", "#6c4aa8", "#2a1a4a", 2)
    body += path("M28 92 L32 44 Q50 28 68 44 L72 92 Z", "url(#g)", "#1a0f2a", 3)
    body += circle(50, 32, 17, "#5b3a92", "#1a0f2a", 3)
    body += poly([(36, 22), (26, 0), (44, 16)], "#e8e0ff") + poly([(64, 22), (74, 0), (56, 16)], "#e8e0ff")
    body += eyes(43, 32, 4.5, 14, True, col="#7dfcff")
    body += poly(star(50, 62, 10, 4), "#7dfcff", op=0.9) + path("M30 70 Q50 84 70 70", "none", "#b07dff", 3)
    return doc(100, 100, body, defs=grad("g", shade(col, 1.5), shade(col, 0.7)))


def boss_drill():
    body = ellipse(50, 94, 42, 5, "#000", op=0.3)
    body += rect(10, 40, 64, 46, "url(#g)", 10, "#2a2a2a", 3)
    body += poly([(72, 40), (100, 63), (72, 86)], "#c9d0d8", "#3a4048", 2)
    for x in (78, 86, 93):
        body += line(x, 48 + (x - 72) * 0.8, x, 78 - (x - 72) * 0.8, "#3a4048", 2)
    body += rect(18, 22, 30, 22, "#6d6d6d", 5, "#222", 2) + circle(40, 32, 6, "#ff3030") + circle(40, 32, 11, "#ff3030", op=0.3)
    for x in (20, 38, 56):
        body += circle(x, 86, 8, "#333", "#111", 2) + circle(x, 86, 3, "#888")
    body += rect(16, 54, 50, 6, "#f1c40f", 2) + rect(16, 66, 50, 6, "#f1c40f", 2)
    return doc(100, 100, body, defs=grad("g", "#a08060", "#5a4030"))


def iron_ball():
    return doc(100, 100, circle(50, 50, 40, "url(#g)", "#222", 4) + circle(36, 36, 8, "#fff", op=0.5) +
               line(50, 10, 50, 2, "#555", 5), defs=grad("g", "#9aa0a8", "#3a3f46", radial=True))


def slime_col(name):
    if name.startswith("slHuang") or name.startswith("SlameHg"):
        return "#f2c832"
    if name.startswith("slmLv"):
        return "#5cc84a"
    if name.startswith("slmLan"):
        return "#4aa6f2"
    return "#e0483c"


def variant(name):
    n = name.lower()
    for v in ("xiao", "big", "sup"):
        if n.endswith(v):
            return v
    return ""


MONSTERS = {
    "spider": spider, "fengmo": lambda: wind(""), "FengJuRen": lambda: wind("giant"), "fengjrDun": lambda: wind("dun"),
    "danmu": lambda: barrage(""), "danmuTou": lambda: barrage("tou"), "huoqiu": lambda: fireball(""),
    "huoqiuJu": lambda: fireball("ju"), "huoqiuHei": lambda: fireball("hei"), "redChao": crab,
    "zuandi": lambda: driller(""), "zuandiLser": lambda: driller("laser"), "zuandiGai": lambda: driller("gai"),
    "sishen": lambda: reaper(""), "sishenGu": lambda: reaper("gu"), "huomoGong": lambda: firedemon("gong"),
    "huomoFire": lambda: firedemon("fire"), "huomoXue": lambda: firedemon("xue"), "bossFeng": boss_wind,
    "bossZuan": boss_drill, "_tieqiu": iron_ball,
    "bianfu": lambda: bat("#6a4a8a", ""), "bianfuBig": lambda: bat("#4a2a6a", "big"),
    "bianfuTou": lambda: bat("#5a3a7a", "tou"), "bianfuShi": lambda: bat("#7a5a5a", "shi"),
    "bianfuTu": lambda: bat("#8a3a5a", "tu"),
}


def monster(name):
    if name in MONSTERS:
        return MONSTERS[name]()
    if name.startswith(("sl", "Slame")):
        return slime(slime_col(name), variant(name))
    return None
