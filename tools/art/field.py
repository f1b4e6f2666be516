"""The field per chapter (floor with lanes, backdrop, pedestal), the crystal
with its glow and life pips, its circles, entries, turrets and the bars and
rings over units."""
import math
import random

from svg import circle, doc, ellipse, grad, line, path, poly, rect, shade, star

CHAPTERS = {
    1: dict(ground="#4f7a3a", ground2="#5c8a42", road="#b89a6a", road2="#a4865a", tuft="#3d6a2c", rock="#7a7f70"),
    2: dict(ground="#6a4a3a", ground2="#7a5640", road="#c08a5a", road2="#a0704a", tuft="#4a2e24", rock="#5a4a48"),
}


def floor(ch):
    """18.52 x 7.75 units; monsters come from the right along three lanes to the crystal at the left."""
    c = CHAPTERS[ch]
    w, h = 1852, 775
    rnd = random.Random(ch)
    body = rect(0, 0, w, h, "url(#g)")
    for _ in range(160):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(10, 40)
        body += ellipse(x, y, r * 1.8, r * 0.7, c["ground2"] if rnd.random() < 0.6 else shade(c["ground"], 0.9), op=0.5)
    # The left, right and bottom edges fade into the plain ground beyond them
    # (under the lanes, which go on past the right edge), so no seam shows there.
    side, foot = 150, 90
    body += rect(0, 0, side, h, "url(#fl)") + rect(w - side, 0, side, h, "url(#fr)")
    body += rect(0, h - foot, w, foot, "url(#fb)")
    # three lanes that meet at the crystal (x about 130 of 1852, y middle)
    for ly in (0.2, 0.5, 0.8):
        y = h * ly
        d = f"M{w} {y:.0f} C{w * 0.6:.0f} {y:.0f} {w * 0.3:.0f} {y * 0.6 + h * 0.2:.0f} 130 {h * 0.58:.0f}"
        body += path(d, "none", c["road2"], 78, op=0.75, cap=True) + path(d, "none", c["road"], 60, op=0.85, cap=True)
        body += path(d, "none", shade(c["road"], 1.15), 4, op=0.5)
    for _ in range(70):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        body += path(f"M{x:.0f} {y:.0f} l-6 -14 M{x:.0f} {y:.0f} l0 -18 M{x:.0f} {y:.0f} l6 -14", "none", c["tuft"], 3, cap=True)
    for _ in range(14):
        x, y, r = rnd.uniform(300, w), rnd.uniform(0, h), rnd.uniform(8, 18)
        body += ellipse(x, y, r * 1.4, r, c["rock"], shade(c["rock"], 0.6), 2)
    plain = shade(c["ground"], 0.95)  # the ground's own tone (ground())
    fades = "".join(
        f'<linearGradient id="{i}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"><stop offset="0" stop-color="{plain}"/>'
        f'<stop offset="1" stop-color="{plain}" stop-opacity="0"/></linearGradient>'
        for i, x1, y1, x2, y2 in (("fl", "0%", "0%", "100%", "0%"), ("fr", "100%", "0%", "0%", "0%"),
                                  ("fb", "0%", "100%", "0%", "0%")))
    return doc(w, h, body, defs=grad("g", shade(c["ground"], 1.1), shade(c["ground"], 0.85)) + fades)


def ground(ch):
    """The ground beyond the field's edges: the floor's grass without its lanes and rocks."""
    c = CHAPTERS[ch]
    w, h = 1100, 600
    rnd = random.Random(20 + ch)
    body = rect(0, 0, w, h, shade(c["ground"], 0.95))
    for _ in range(90):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(8, 30)
        body += ellipse(x, y, r * 1.8, r * 0.7, c["ground2"] if rnd.random() < 0.6 else shade(c["ground"], 0.9), op=0.5)
    for _ in range(40):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        body += path(f"M{x:.0f} {y:.0f} l-5 -11 M{x:.0f} {y:.0f} l0 -14 M{x:.0f} {y:.0f} l5 -11", "none", c["tuft"], 3, cap=True)
    return doc(w, h, body)


def lane_end(ch):
    """A lane where it leaves the floor's right edge, drawn on to the screen's edge (stretched across)."""
    c = CHAPTERS[ch]
    body = rect(0, 0, 200, 78, c["road2"], op=0.75) + rect(0, 9, 200, 60, c["road"], op=0.85)
    body += rect(0, 37, 200, 4, shade(c["road"], 1.15), op=0.5)
    return doc(200, 78, body, stretch=True)


def backdrop(ch):
    """The strip above the field (20 x 1.8): trees in chapter 1, volcanic rocks in chapter 2."""
    w, h = 2000, 180
    rnd = random.Random(10 + ch)
    if ch == 1:
        body = rect(0, 0, w, h, "url(#g)")
        for i in range(48):
            x = i * 42 + rnd.uniform(-10, 10)
            th = rnd.uniform(90, 150)
            body += rect(x - 5, h - 40, 10, 40, "#5a3a20")
            body += poly([(x - 34, h - 30), (x, h - 30 - th), (x + 34, h - 30)], rnd.choice(["#2e6b35", "#276030", "#357a3c"]), "#1a4020", 2)
        defs = grad("g", "#8fc6e8", "#cfe8c0")
    else:
        body = rect(0, 0, w, h, "url(#g)")
        for i in range(22):
            x = i * 95 + rnd.uniform(-20, 20)
            th = rnd.uniform(70, 150)
            body += poly([(x - 70, h), (x - 10, h - th), (x + 16, h - th + 14), (x + 70, h)], rnd.choice(["#4a3030", "#3a2828", "#553535"]), "#201010", 2)
            if rnd.random() < 0.3:
                body += path(f"M{x - 8:.0f} {h - th:.0f} q-6 -20 6 -34 q10 14 4 34 z", "#ff7a1e", op=0.8)
        defs = grad("g", "#3a2030", "#8a4a30")
    return doc(w, h, body, defs=defs)


def pedestal(ch):
    col = "#8a96a8" if ch == 1 else "#8a6a6a"
    body = ellipse(120, 52, 116, 26, shade(col, 0.6)) + ellipse(120, 40, 110, 26, "url(#g)", shade(col, 0.5), 3)
    for i in range(8):
        a = math.pi * (i + 0.5) / 8
        body += line(120 - 100 * math.cos(a), 40 + 10 * math.sin(a), 120 - 90 * math.cos(a), 52 + 10 * math.sin(a), shade(col, 0.5), 3)
    body += ellipse(120, 36, 60, 12, "#9fe8ff" if ch == 1 else "#ff9fd8", op=0.35)
    return doc(240, 80, body, defs=grad("g", shade(col, 1.3), col))


def crystal(ch, lv):
    """The crystal (1 x 1.5 at level 1): facets, an inner glow and a halo that grows with the level."""
    top, mid, deep = ("#e6fbff", "#6fd0ff", "#1f6fc0") if ch == 1 else ("#ffe6fb", "#d07aff", "#6a1fa0")
    body = ellipse(50, 80, 48, 58, mid, op=0.12 + 0.06 * lv) + ellipse(50, 80, 36, 46, mid, op=0.18)
    body += poly([(50, 6), (80, 52), (64, 140), (36, 140), (20, 52)], "url(#g)", deep, 3)
    body += poly([(50, 6), (58, 52), (50, 140), (36, 140), (20, 52)], top, op=0.35)
    body += poly([(50, 6), (80, 52), (58, 52)], "#ffffff", op=0.5)
    body += line(20, 52, 80, 52, deep, 2, op=0.7)
    for i in range(lv - 1):  # side shards for higher levels
        s = 1 if i % 2 == 0 else -1
        x = 50 + s * (34 + 6 * (i // 2))
        body += poly([(x, 70 - 10 * i), (x + s * 10, 100), (x, 128), (x - s * 8, 100)], mid, deep, 2)
    body += ellipse(50, 80, 10, 22, "#ffffff", op=0.45)
    body += poly(star(50, 30, 7, 2.5, 4), "#ffffff", op=0.9)
    return doc(100, 150, body, defs=grad("g", top, deep))


def life_pip(col):
    # A heart with a white rim and a dark edge: each one stands apart on grass or road, so lives count at a glance.
    heart = "M50,90 C18,66 6,48 6,32 C6,16 18,6 31,6 C40,6 47,11 50,19 C53,11 60,6 69,6 C82,6 94,16 94,32 C94,48 82,66 50,90 Z"
    return doc(100, 100, path(heart, "#2a0a10", "#2a0a10", 12) + path(heart, col, "#ffffff", 5) +
               path("M24,22 C30,16 38,17 40,24", "none", "#ffffff", 6, op=0.7, cap=True))


def magic_circle(col, kind):
    body = ellipse(50, 50, 48, 48, col, op=0.18) + circle(50, 50, 44, "none", col, 4) + circle(50, 50, 34, "none", col, 2, op=0.8)
    body += poly(star(50, 50, 34, 14, 6 if kind == "hero" else 4), "none", col, 2.5).replace('fill="none"', 'fill="none" opacity="0.85"')
    for i in range(12):
        a = 2 * math.pi * i / 12
        body += circle(50 + 39 * math.cos(a), 50 + 39 * math.sin(a), 2.2, "#ffffff")
    return doc(100, 100, body)


def menu_panel(w, h):
    return doc(w, h, rect(2, 2, w - 4, h - 4, "#14202e", 16, "#8ac8ff", 3, op=0.85) + rect(8, 8, w - 16, 10, "#ffffff", 5, op=0.12))


def entry_button(col, glyph):
    body = rect(3, 3, 94, 74, "url(#g)", 14, shade(col, 0.45), 4) + rect(10, 8, 80, 12, "#fff", 6, op=0.25)
    body += glyph
    return doc(100, 80, body, defs=grad("g", shade(col, 1.3), shade(col, 0.8)))


def sword_glyph(cx=50, cy=40, s=1.0):
    return (line(cx - 18 * s, cy + 18 * s, cx + 18 * s, cy - 18 * s, "#f0f4f8", 6 * s) + line(cx - 22 * s, cy + 6 * s, cx - 6 * s, cy + 22 * s, "#6b4a1f", 5 * s))


def staff_glyph(cx=50, cy=40, s=1.0):
    return line(cx - 14 * s, cy + 22 * s, cx + 8 * s, cy - 10 * s, "#7a5230", 5 * s) + circle(cx + 10 * s, cy - 14 * s, 9 * s, "#c9a0ff", "#fff", 2)


def hero_glyph():
    return circle(50, 30, 12, "#f1c9a5", "#6b4a2a", 2) + path("M28 70 Q28 46 50 46 Q72 46 72 70 Z", "#3f6fd8", "#1d2f66", 2)


def lock(col="#c9ced6"):
    return doc(100, 100, path("M30 46 L30 32 Q30 12 50 12 Q70 12 70 32 L70 46", "none", "#5a6070", 8) +
               rect(20, 44, 60, 46, col, 8, "#4a5060", 4) + circle(50, 62, 7, "#333") + rect(47, 64, 6, 14, "#333"))


def turret(magic, lv):
    stone = "#8a8f98" if not magic else "#6a5a9a"
    body = ellipse(35, 104, 32, 6, "#000", op=0.3)
    body += poly([(12, 104), (18, 40), (52, 40), (58, 104)], "url(#g)", shade(stone, 0.5), 2)
    for y in (56, 72, 88):
        body += line(15, y, 55, y, shade(stone, 0.65), 1.5)
    body += rect(8, 28, 54, 16, shade(stone, 1.1), 2, shade(stone, 0.5), 2)
    for x in (8, 22, 36, 50):
        body += rect(x, 18, 10, 12, shade(stone, 1.1), 1, shade(stone, 0.5), 2)
    if magic:
        body += circle(35, 10, 9 + lv * 2, "#c9a0ff", "#ffffff", 2) + circle(35, 10, 15 + lv * 2, "#c9a0ff", op=0.3)
    else:
        body += path("M20 12 Q35 -4 50 12", "none", "#6b4a1f", 4) + line(20, 12, 50, 12, "#ddd", 1.5) + line(35, 16, 35, 0, "#eee", 2)
    if lv > 1:
        body += poly(star(35, 64, 8, 3.5), "#ffd54a", "#8a6a10", 1)
    return doc(70, 110, body, defs=grad("g", shade(stone, 1.25), shade(stone, 0.8)))


def bar(col, back=False):
    if back:
        return doc(100, 14, rect(0, 0, 100, 14, "#1a1a1a", 4, "#000", 2, op=0.85), stretch=True)
    return doc(100, 10, rect(0, 0, 100, 10, "url(#g)", 3), stretch=True, defs=grad("g", shade(col, 1.3), shade(col, 0.8)))


def ring(col):
    return doc(110, 40, ellipse(55, 20, 52, 17, "none", col, 4) + ellipse(55, 20, 52, 17, col, op=0.2))


def swap_button(direction):
    body = circle(50, 50, 46, "url(#g)", "#8a6a10", 4)
    pts = [(62, 24), (30, 50), (62, 76)] if direction < 0 else [(38, 24), (70, 50), (38, 76)]
    body += poly(pts, "#ffffff", "#8a6a10", 3)
    return doc(100, 100, body, defs=grad("g", "#ffe27a", "#e0a020"))


def shield_bubble():
    return doc(180, 220, ellipse(90, 110, 86, 106, "url(#g)", "#bfe9ff", 4, op=0.6),
               defs=grad("g", "#e6fbff", "#4aa8ff", radial=True).replace('stop-color="#e6fbff"', 'stop-color="#e6fbff" stop-opacity="0.1"'))


def wide_wave(col, w, h):
    body = ""
    for i, rx in enumerate((0.48, 0.38, 0.28)):
        body += ellipse(w / 2, h / 2, w * rx, h * rx, "none", col, 6 - i, op=0.7 - 0.15 * i)
    return doc(w, h, body)


def coin_badge(col, glyph):
    return doc(100, 100, circle(50, 50, 46, "url(#g)", shade(col, 0.5), 4) + glyph, defs=grad("g", shade(col, 1.35), shade(col, 0.85)))


def field_picture(name):
    table = {
        "diban": lambda: floor(1), "diban1": lambda: floor(1), "diban2": lambda: floor(2),
        "dibanBg1": lambda: ground(1), "dibanBg2": lambda: ground(2),
        "laneEnd1": lambda: lane_end(1), "laneEnd2": lambda: lane_end(2),
        "scenObj1": lambda: backdrop(1), "scenObj2": lambda: backdrop(2),
        "nodeCry1": lambda: pedestal(1), "nodeCry2": lambda: pedestal(2),
        "taZuo": lambda: pedestal(1),  # the card tower's seat
        "sj_hp1": lambda: life_pip("#ff4060"), "sj_hp2": lambda: life_pip("#ff9a30"), "fu_hp": lambda: life_pip("#5af0ff"),
        "cry_quan": lambda: menu_panel(320, 110), "youquan1": lambda: menu_panel(120, 80), "youquan2": lambda: menu_panel(120, 80),
        "youquan3": lambda: menu_panel(190, 80), "youquan4": lambda: menu_panel(190, 80),
        "cry_up": lambda: coin_badge("#f0b030", poly([(50, 16), (78, 48), (60, 48), (60, 80), (40, 80), (40, 48), (22, 48)], "#fff", "#8a5a10", 3)),
        "cry_jian": lambda: coin_badge("#ffd54a", sword_glyph(50, 50, 1.2)),
        "cry_bing_1": lambda: coin_badge("#6ab04c", sword_glyph(50, 50, 1.1)),
        "cry_bing_2": lambda: coin_badge("#4a90d9", line(30, 76, 70, 24, "#ddd", 6) + poly([(70, 14), (62, 32), (78, 28)], "#fff")),
        "cry_bing_3": lambda: coin_badge("#9b59b6", staff_glyph(50, 52, 1.2)),
        "dunShuj": shield_bubble, "zhaoShuj": lambda: doc(200, 240, ellipse(100, 120, 96, 116, "url(#g)", op=0.7),
                                                           defs=grad("g", "#ffffff", "#6fd0ff", radial=True)),
        "effJiasu": lambda: wide_wave("#6fa8ff", 900, 250), "effFeng": lambda: wide_wave("#c8fff0", 800, 300),
        "fazhen1": lambda: magic_circle("#6ff0a0", "hero"), "fazhen2": lambda: magic_circle("#6ff0a0", "hero"),
        "fazhen3": lambda: magic_circle("#ffd56a", "tower"), "fazhen4": lambda: magic_circle("#ffd56a", "tower"),
        "hero_1": lambda: entry_button("#3a8ad8", hero_glyph()), "hero_2": lambda: entry_button("#3a8ad8", hero_glyph()),
        "ta1_jian": lambda: entry_button("#b0803a", sword_glyph()).replace('width="100" height="80"', 'width="70" height="60"'),
        "ta2_jian": lambda: entry_button("#b0803a", sword_glyph()).replace('width="100" height="80"', 'width="70" height="60"'),
        "ta1_fa": lambda: entry_button("#7a5ac8", staff_glyph()).replace('width="100" height="80"', 'width="70" height="60"'),
        "ta2_fa": lambda: entry_button("#7a5ac8", staff_glyph()).replace('width="100" height="80"', 'width="70" height="60"'),
        "lockzhen1": lock, "lockzhen2": lock, "lockzhen3": lock, "lockzhen4": lock, "lockup": lock,
        "lfLock": lock, "rtLock": lock,
        "sj_wuta1": lambda: turret(False, 1), "sj_wuta2": lambda: turret(False, 2),
        "sj_mota1": lambda: turret(True, 1), "sj_mota2": lambda: turret(True, 2),
        "xuetiao": lambda: bar("#000", back=True), "hong": lambda: bar("#e8322a"),
        "taoquan": lambda: ring("#5aff7a"), "leftHero": lambda: swap_button(-1), "rightHero": lambda: swap_button(1),
    }
    for lv in range(1, 5):
        table[f"cry_mod_lv{lv}"] = (lambda l: lambda: crystal(1, l))(lv)
        table[f"cry_sc2_lv{lv}"] = (lambda l: lambda: crystal(2, l))(lv)
    f = table.get(name)
    return f() if f else None


def start_backdrop(w, h):
    """The start screen: sky, far hills, a glowing crystal on a hill, a forest edge."""
    rnd = random.Random(7)
    body = rect(0, 0, w, h, "url(#sky)")
    for i in range(40):
        body += circle(rnd.uniform(0, w), rnd.uniform(0, h * 0.45), rnd.uniform(1, 2.5), "#ffffff", op=0.6)
    body += path(f"M0 {h * 0.62} Q{w * 0.2} {h * 0.45} {w * 0.4} {h * 0.58} Q{w * 0.6} {h * 0.42} {w * 0.8} {h * 0.56} Q{w * 0.9} {h * 0.5} {w} {h * 0.55} L{w} {h} L0 {h} Z", "#3a5a8a")
    body += path(f"M0 {h * 0.75} Q{w * 0.3} {h * 0.6} {w * 0.5} {h * 0.62} Q{w * 0.7} {h * 0.6} {w} {h * 0.74} L{w} {h} L0 {h} Z", "#2e6b45")
    cx, cy = w * 0.5, h * 0.62
    body += ellipse(cx, cy - 40, 120, 140, "#9fe8ff", op=0.18) + ellipse(cx, cy - 40, 70, 90, "#9fe8ff", op=0.25)
    body += poly([(cx, cy - 150), (cx + 40, cy - 80), (cx + 22, cy), (cx - 22, cy), (cx - 40, cy - 80)], "url(#cr)", "#1f6fc0", 4)
    body += poly([(cx, cy - 150), (cx + 40, cy - 80), (cx + 12, cy - 80)], "#ffffff", op=0.5)
    for i in range(26):
        x = i * w / 25 + rnd.uniform(-12, 12)
        th = rnd.uniform(70, 130)
        base = h * 0.93 - rnd.uniform(0, 40)
        body += rect(x - 4, base - 20, 8, 20, "#4a3020") + poly([(x - 26, base - 14), (x, base - 14 - th), (x + 26, base - 14)], rnd.choice(["#1f4a2a", "#245530", "#2a5e35"]))
    defs = grad("sky", "#1a2a5a", "#7ab0d8") + grad("cr", "#e6fbff", "#2a7ad8")
    return doc(w, h, body, defs=defs)
