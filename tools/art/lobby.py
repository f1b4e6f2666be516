"""The menu's scenery and its button faces: the lobby's backdrop, the two
chapter cards and their maps, the main buttons' icons, the challenge cards
and the sign-in key."""
import math
import random
import re

from svg import circle, doc, ellipse, grad, line, path, poly, rect, shade, star
import icons
import monsters
import units


def embed(svgtext, x, y, w, h):
    """Another picture's drawing placed into the box x, y, w, h (aspect kept)."""
    vb = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', svgtext)
    vw, vh = float(vb.group(1)), float(vb.group(2))
    body = svgtext[svgtext.index(">", svgtext.index("<svg")) + 1:svgtext.rindex("</svg>")]
    s = min(w / vw, h / vh)
    return f'<g transform="translate({x + (w - vw * s) / 2:.1f} {y + (h - vh * s) / 2:.1f}) scale({s:.3f})">{body}</g>'


def trees(rnd, n, w, base, hmin, hmax, cols):
    out = ""
    for i in range(n):
        x = i * w / (n - 1) + rnd.uniform(-14, 14)
        th = rnd.uniform(hmin, hmax)
        b = base + rnd.uniform(-12, 12)
        out += rect(x - 4, b - 16, 8, 16, "#3a2414") + poly([(x - th * 0.3, b - 10), (x, b - 10 - th), (x + th * 0.3, b - 10)], rnd.choice(cols))
    return out


def castle(x, y, s, wall="#5a6a8a", roof="#2a3a6a"):
    b = rect(x, y - 60 * s, 120 * s, 60 * s, wall, 2 * s, shade(wall, 0.5), 2)
    for tx in (x - 10 * s, x + 100 * s):
        b += rect(tx, y - 100 * s, 30 * s, 100 * s, shade(wall, 1.1), 2 * s, shade(wall, 0.5), 2)
        b += poly([(tx - 6 * s, y - 100 * s), (tx + 15 * s, y - 140 * s), (tx + 36 * s, y - 100 * s)], roof)
    b += rect(x + 45 * s, y - 90 * s, 30 * s, 90 * s, shade(wall, 1.2), 2 * s, shade(wall, 0.5), 2)
    b += poly([(x + 38 * s, y - 90 * s), (x + 60 * s, y - 136 * s), (x + 82 * s, y - 90 * s)], roof)
    b += path(f"M{x + 50 * s} {y} L{x + 50 * s} {y - 20 * s} Q{x + 60 * s} {y - 32 * s} {x + 70 * s} {y - 20 * s} L{x + 70 * s} {y} Z", "#2a1a10")
    for wx in (x + 5 * s, x + 108 * s, x + 57 * s):
        b += rect(wx, y - 80 * s, 6 * s, 10 * s, "#ffd870")
    return b


def lobby_backdrop(w=1600, h=900):
    """A camp below the guarded crystal at dusk: sky, far mountains, the castle
    on a hill at the left, the crystal glowing at the right, a valley of trees.
    The middle stays calm so the chapter cards read over it."""
    rnd = random.Random(21)
    body = rect(0, 0, w, h, "url(#sky)")
    for _ in range(60):
        body += circle(rnd.uniform(0, w), rnd.uniform(0, h * 0.4), rnd.uniform(1, 2.6), "#ffffff", op=rnd.uniform(0.3, 0.8))
    body += circle(w * 0.18, h * 0.16, 46, "#fff3c8", op=0.9) + circle(w * 0.18, h * 0.16, 80, "#fff3c8", op=0.15)
    body += path(f"M0 {h * 0.55} L{w * 0.1} {h * 0.36} L{w * 0.2} {h * 0.5} L{w * 0.32} {h * 0.3} L{w * 0.45} {h * 0.5} L{w * 0.58} {h * 0.33} "
                 f"L{w * 0.7} {h * 0.48} L{w * 0.84} {h * 0.28} L{w} {h * 0.45} L{w} {h} L0 {h} Z", "#3a4a7a")
    for px, py in ((0.32, 0.3), (0.58, 0.33), (0.84, 0.28)):  # snow caps
        body += poly([(w * px - 30, h * py + 28), (w * px, h * py), (w * px + 30, h * py + 28)], "#dfe8ff", op=0.8)
    body += path(f"M0 {h * 0.66} Q{w * 0.25} {h * 0.52} {w * 0.5} {h * 0.62} Q{w * 0.75} {h * 0.54} {w} {h * 0.64} L{w} {h} L0 {h} Z", "#2e5a50")
    body += castle(w * 0.08, h * 0.6, 1.3)
    cx, cy = w * 0.86, h * 0.6
    body += ellipse(cx, cy - 60, 110, 130, "#9fe8ff", op=0.15) + ellipse(cx, cy - 60, 60, 80, "#9fe8ff", op=0.22)
    body += poly([(cx, cy - 170), (cx + 36, cy - 100), (cx + 20, cy - 20), (cx - 20, cy - 20), (cx - 36, cy - 100)], "url(#cr)", "#1f6fc0", 4)
    body += poly([(cx, cy - 170), (cx + 36, cy - 100), (cx + 10, cy - 100)], "#ffffff", op=0.5)
    body += ellipse(cx, cy - 16, 70, 16, "#5a5a6a", "#2a2a3a", 3)
    body += path(f"M{w * 0.3} {h} Q{w * 0.45} {h * 0.8} {w * 0.52} {h * 0.68} Q{w * 0.56} {h * 0.8} {w * 0.7} {h} Z", "#8a7a5a", op=0.6)
    body += trees(rnd, 30, w, h * 0.82, 60, 110, ["#1f4a3a", "#24553f", "#2a5e45"])
    body += rect(0, h * 0.86, w, h * 0.14, "#1a2e2a", op=0.9)
    body += rect(0, 0, w, h, "#0a1020", op=0.18)  # a light veil: the buttons over it stay the brightest things
    defs = grad("sky", "#1a2250", "#c0708a") + grad("cr", "#e6fbff", "#2a7ad8")
    return doc(w, h, body, defs=defs)


def map_backdrop(ch, w=1600, h=900):
    """A chapter's map: chapter 1 a green valley with a river and a road,
    chapter 2 a burnt land of lava streams under a red sky."""
    rnd = random.Random(30 + ch)
    if ch == 1:
        body = rect(0, 0, w, h, "url(#sky)")
        body += path(f"M0 {h * 0.3} Q{w * 0.2} {h * 0.18} {w * 0.4} {h * 0.28} Q{w * 0.7} {h * 0.16} {w} {h * 0.26} L{w} {h} L0 {h} Z", "#5a8ab0")
        body += path(f"M0 {h * 0.36} Q{w * 0.3} {h * 0.28} {w * 0.6} {h * 0.36} Q{w * 0.8} {h * 0.3} {w} {h * 0.34} L{w} {h} L0 {h} Z", "url(#land)")
        body += path(f"M{w * 0.7} {h * 0.36} Q{w * 0.6} {h * 0.6} {w * 0.8} {h * 0.75} Q{w} {h * 0.9} {w * 0.9} {h}", "none", "#6ab0e0", 40, op=0.8)
        for _ in range(90):
            x, y = rnd.uniform(0, w), rnd.uniform(h * 0.4, h)
            body += ellipse(x, y, rnd.uniform(20, 60), rnd.uniform(6, 14), "#4a8a3a", op=0.4)
        body += trees(rnd, 26, w, h * 0.42, 40, 70, ["#2e6b35", "#276030", "#357a3c"])
        body += trees(rnd, 18, w, h * 0.98, 80, 130, ["#1f4a2a", "#245530"])
        for _ in range(10):
            x, y = rnd.uniform(40, w - 40), rnd.uniform(h * 0.75, h * 0.9)
            body += circle(x, y, 5, rnd.choice(["#ffe45c", "#ff8ab0", "#ffffff"]))
        body += rect(0, 0, w, h, "#0a1a20", op=0.25)
        defs = grad("sky", "#6ab0e8", "#cfe8f0") + grad("land", "#6aa04a", "#3a6a2a")
    else:
        body = rect(0, 0, w, h, "url(#sky)")
        body += path(f"M0 {h * 0.42} L{w * 0.12} {h * 0.2} L{w * 0.22} {h * 0.38} L{w * 0.4} {h * 0.14} L{w * 0.52} {h * 0.36} "
                     f"L{w * 0.7} {h * 0.18} L{w * 0.82} {h * 0.36} L{w} {h * 0.22} L{w} {h} L0 {h} Z", "#3a2028")
        for px in (0.4, 0.7):  # glowing craters
            body += ellipse(w * px, h * 0.12, 70, 50, "#ff6a1a", op=0.18) + ellipse(w * px, h * 0.13, 36, 22, "#ff9a3a", op=0.3)
            body += ellipse(w * px, h * 0.15, 24, 8, "#ff7a1e", op=0.9)
        body += path(f"M0 {h * 0.45} Q{w * 0.3} {h * 0.38} {w * 0.6} {h * 0.46} Q{w * 0.8} {h * 0.4} {w} {h * 0.44} L{w} {h} L0 {h} Z", "url(#land)")
        for i in range(3):
            x0 = w * (0.15 + i * 0.33)
            body += path(f"M{x0} {h * 0.46} Q{x0 - 80} {h * 0.7} {x0 + 40} {h}", "none", "#ff6a1a", 22, op=0.85)
            body += path(f"M{x0} {h * 0.46} Q{x0 - 80} {h * 0.7} {x0 + 40} {h}", "none", "#ffd040", 8, op=0.8)
        for _ in range(20):
            x, y, r = rnd.uniform(0, w), rnd.uniform(h * 0.5, h), rnd.uniform(14, 36)
            body += poly([(x - r, y), (x - r * 0.3, y - r * 1.6), (x + r * 0.4, y - r * 1.2), (x + r, y)], "#2a1818", "#120808", 2)
        for _ in range(40):
            body += circle(rnd.uniform(0, w), rnd.uniform(h * 0.1, h), rnd.uniform(1.5, 3.5), "#ffb040", op=0.7)
        body += rect(0, 0, w, h, "#100810", op=0.25)
        defs = grad("sky", "#2a1020", "#a0402a") + grad("land", "#5a3a2a", "#2a1a18")
    return doc(w, h, body, defs=defs)


def chapter_card(ch, w=280, h=200):
    """The chapter button: its land in a gold frame (the name is written on it)."""
    if ch == 1:
        land = (rect(8, 8, w - 16, h - 16, "url(#s)", 16) +
                path(f"M8 {h * 0.62} Q{w * 0.3} {h * 0.44} {w * 0.6} {h * 0.58} Q{w * 0.8} {h * 0.5} {w - 8} {h * 0.56} L{w - 8} {h - 8} L8 {h - 8} Z", "#4f8a3a") +
                trees(random.Random(5), 9, w, h * 0.66, 24, 40, ["#2e6b35", "#357a3c"]) +
                poly([(w * 0.88, h * 0.1), (w * 0.93, h * 0.2), (w * 0.91, h * 0.32), (w * 0.85, h * 0.32), (w * 0.83, h * 0.2)], "#9fe8ff", "#1f6fc0", 2))
        defs = grad("s", "#7ab8e8", "#d8f0e0") + grad("f", "#f5d76e", "#a07a20")
    else:
        land = (rect(8, 8, w - 16, h - 16, "url(#s)", 16) +
                path(f"M8 {h * 0.6} L{w * 0.3} {h * 0.3} L{w * 0.45} {h * 0.5} L{w * 0.66} {h * 0.22} L{w - 8} {h * 0.56} L{w - 8} {h - 8} L8 {h - 8} Z", "#4a2a2a") +
                path(f"M{w * 0.5} {h * 0.5} Q{w * 0.4} {h * 0.7} {w * 0.55} {h - 8}", "none", "#ff6a1a", 8) +
                ellipse(w * 0.66, h * 0.22, 12, 5, "#ff9a2a"))
        defs = grad("s", "#3a1828", "#b0502a") + grad("f", "#f5d76e", "#a07a20")
    frame = rect(3, 3, w - 6, h - 6, "none", 18, "url(#f)", 7) + rect(8, h * 0.5, w - 16, h * 0.5 - 8, "#000000", 14, op=0.35)
    return doc(w, h, land + frame, defs=defs)


def chapter_lock(w=280, h=200):
    """Laid over a chapter that is not open yet: a dark veil and a big padlock."""
    lock = (path("M-22 0 L-22 -18 Q-22 -42 0 -42 Q22 -42 22 -18 L22 0", "none", "#c9ced6", 9) +
            rect(-32, -4, 64, 50, "#e0c060", 8, "#6a5010", 4) + circle(0, 16, 7, "#333") + rect(-3, 18, 6, 14, "#333"))
    # The title stays readable under a light veil; the progress lines below it sit under an
    # opaque band, so no half-covered "0 / 35" peeks out round the padlock.
    band = rect(6, h * 0.4, w - 12, h * 0.6 - 6, "#10101c", 16)
    return doc(w, h, rect(6, 6, w - 12, h - 12, "#0a0a14", 16, op=0.45) + band +
               f'<g transform="translate({w / 2} {h * 0.7}) scale(0.8)">{lock}</g>')


# ---- the main buttons' icons, in a 100 x 100 box
def ic_hero():
    a, t, skin, hk = units.kind_style("qishi")[:4]
    return f'<g transform="translate(-13 8) scale(1.4)">{units.head(hk, a, t, skin)}</g>' + rect(26, 64, 48, 26, a, 10, shade(a, 0.5), 2)


def ic_cards():
    c = ""
    for i, (ang, col) in enumerate(((-18, "#e04a3a"), (0, "#f0c040"), (18, "#3a8ad8"))):
        c += f'<g transform="rotate({ang} 50 90)">' + rect(32, 14, 36, 56, col, 6, "#ffffff", 3) + poly(star(50, 40, 10, 4), "#ffffff", op=0.8) + "</g>"
    return c


def ic_forge():
    return (path("M14 52 L86 52 L76 64 L62 64 L66 84 L34 84 L38 64 L24 64 Z", "#6a6f78", "#2a2e34", 3) +
            line(36, 40, 70, 10, "#8a5a2a", 7) + rect(58, 2, 28, 16, "#9aa0a8", 3, "#3a3e44", 2) +
            poly(star(30, 44, 10, 4, 6), "#ffb02a"))


def ic_shop():
    return (path("M20 38 L80 38 L74 90 L26 90 Z", "#e0a040", "#6a4010", 3) + path("M36 40 Q36 14 50 14 Q64 14 64 40", "none", "#6a4010", 5) +
            circle(50, 64, 12, "#f5c542", "#8a6010", 3) + rect(47, 56, 6, 16, "#8a6010", 2))


def ic_tasks():
    return (rect(24, 10, 52, 80, "#f5ecd0", 6, "#8a7a5a", 3) + path("M34 32 L66 32 M34 48 L66 48 M34 64 L56 64", "none", "#a09070", 4) +
            path("M54 74 L64 84 L86 56", "none", "#3ac05a", 8, cap=True))


def ic_score():
    return icons.g_cup("#f5c542") + poly(star(50, 32, 10, 4), "#ffffff", op=0.8)


def ic_challenge():
    return icons.g_crossed_swords() + '<g transform="translate(30 26) scale(0.4)">' + icons.g_skull("#f0e6d0") + "</g>"


def ic_signin():
    return (rect(16, 18, 68, 70, "#ffffff", 8, "#8a8f98", 3) + rect(16, 18, 68, 18, "#e04a3a", 6) +
            line(32, 12, 32, 26, "#555", 5) + line(68, 12, 68, 26, "#555", 5) + path("M34 60 L46 72 L68 46", "none", "#3ac05a", 8, cap=True))


def ic_wish():
    return (ellipse(50, 84, 34, 8, "#5a8ab0") + path("M34 84 Q30 60 50 46 Q70 60 66 84 Z", "#d8c8ff", "#6a4ab0", 3) +
            poly(star(50, 26, 18, 7), "#ffe45c", "#a07a00", 2) + circle(50, 26, 26, "#ffe45c", op=0.2))


def ic_supply():
    return (rect(18, 34, 64, 52, "#b07a3a", 4, "#5a3a10", 3) + path("M18 50 L82 50 M50 34 L50 86", "none", "#5a3a10", 4) +
            path("M30 34 L42 14 L58 14 L70 34", "none", "#8a8f98", 4) + circle(50, 14, 5, "#e04a3a"))


def ic_notice():
    return path("M16 40 L40 40 L74 18 L74 82 L40 60 L16 60 Z", "#f0c040", "#8a6010", 3) + rect(22, 58, 14, 26, "#c08a20", 3, "#8a6010", 2)


def ic_group():
    return (circle(36, 40, 14, "#5ad0ff", "#1a5a8a", 3) + path("M12 84 Q14 58 36 58 Q58 58 60 84 Z", "#5ad0ff", "#1a5a8a", 3) +
            circle(66, 34, 12, "#8ae07a", "#2a6a2a", 3) + path("M48 78 Q52 52 66 50 Q86 52 88 78 Z", "#8ae07a", "#2a6a2a", 3))


def ic_quit():
    return (rect(20, 12, 44, 78, "#8a5a3a", 4, "#3a2410", 3) + circle(54, 52, 4, "#f0c040") +
            path("M56 50 L88 50", "none", "#ffffff", 8, cap=True) + poly([(94, 50), (78, 36), (78, 64)], "#ffffff"))


def ic_settings():
    teeth = "".join(rect(44, 8, 12, 18, "#c9ced6", 3, "#4a5060", 2).replace("<rect", f'<rect transform="rotate({a} 50 50)"') for a in range(0, 360, 45))
    return teeth + circle(50, 50, 28, "#c9ced6", "#4a5060", 3) + circle(50, 50, 11, "#4a5060")


MAIN_ICONS = {"英雄": ic_hero, "卡牌": ic_cards, "铸造": ic_forge, "商店": ic_shop, "任务": ic_tasks, "成就": ic_score,
              "挑战": ic_challenge, "签到": ic_signin, "许愿": ic_wish, "补给": ic_supply, "公告": ic_notice, "玩家群": ic_group,
              "退出": ic_quit, "设置": ic_settings}


def main_button(label, wide):
    """A main button's face: a rounded plate with its icon, the label written
    under it (tall buttons) or right of it (wide ones)."""
    col = "#2a7ac8" if not wide else "#2a9a8a"
    icon = MAIN_ICONS[label]()
    if wide:
        w, h = 150, 64
        art = f'<g transform="translate(6 6) scale(0.52)">{icon}</g>'
    else:
        w, h = 130, 100
        art = f'<g transform="translate(37 4) scale(0.56)">{icon}</g>'
    plate = (rect(3, 5, w - 6, h - 7, shade(col, 0.5), 16) + rect(3, 2, w - 6, h - 7, "url(#bg)", 16, shade(col, 0.45), 3) +
             rect(12, 6, w - 24, 12, "#ffffff", 6, op=0.25))
    return doc(w, h, plate + art, defs=grad("bg", shade(col, 1.3), shade(col, 0.8)))


# ---- the challenge cards: each its foe over its own ground
CHALLENGES = {
    1: ("#3a7a3a", "#8ad06a", lambda: "".join(embed(monsters.monster(n), x, y, s, s) for n, x, y, s in
                                               (("slmLv", 16, 70, 70), ("slHuang", 96, 60, 80), ("slmRed", 50, 110, 100)))),
    2: ("#6a5a2a", "#f0c040", lambda: "".join(f'<g transform="translate({x} {y}) scale(0.36)">{icons.g_coin()}</g>' for x, y in ((24, 30), (120, 24), (72, 8)))
        + embed(monsters.monster("redChao"), 20, 80, 160, 130)),
    3: ("#3a2a5a", "#b070ff", lambda: embed(monsters.monster("danmu"), 30, 60, 140, 150) +
        "".join(circle(30 + i * 28, 40 + (i % 2) * 16, 7, "#ff6ad0", "#ffffff", 2) for i in range(6))),
    4: ("#4a4a5a", "#c0c8d8", lambda: embed(monsters.monster("FengJuRen"), 10, 40, 180, 180)),
    5: ("#1a1a2a", "#6a5a8a", lambda: "".join(circle(100, 130, r, "none", c, 6) for r, c in ((70, "#2a2040"), (50, "#3a2a5a"), (30, "#5a3a8a"))) +
        '<g transform="translate(60 90) scale(0.8)">' + icons.g_question().replace('"#ffffff"', '"#c9b0ff"') + "</g>"),
}


def challenge_card(n):
    ground, glow, foe = CHALLENGES[n]
    body = rect(0, 0, 200, 240, "url(#bg)", 12) + ellipse(100, 200, 80, 20, "#000000", op=0.3) + ellipse(100, 120, 90, 90, glow, op=0.18)
    return doc(200, 240, body + foe(), defs=grad("bg", shade(ground, 1.4), shade(ground, 0.6)))


def key():
    """The treasure key of the sign-in and the shop's key box."""
    return doc(100, 100, circle(32, 34, 20, "none", "#f0c040", 10) + circle(32, 34, 20, "none", "#8a6010", 2) +
               poly([(44, 46), (86, 88), (78, 96), (36, 54)], "#f0c040", "#8a6010", 2) + rect(66, 72, 10, 16, "#f0c040", 2, "#8a6010", 2) +
               rect(78, 84, 10, 12, "#f0c040", 2, "#8a6010", 2))


def notice_page(n):
    """The notice's page pictures: the crystal guarded, the features a cleared round opens, the daily rewards."""
    if n == 1:
        body = (ellipse(100, 104, 60, 12, "#000", op=0.3) + poly([(100, 10), (130, 50), (118, 100), (82, 100), (70, 50)], "#9fe8ff", "#1f6fc0", 4) +
                embed(monsters.monster("slmRed"), 140, 56, 56, 56) + embed(units.hero("qishi"), 6, 20, 60, 90))
    elif n == 2:
        body = (f'<g transform="translate(0 20) scale(0.6)">{ic_cards()}</g>' + f'<g transform="translate(66 20) scale(0.6)">{ic_forge()}</g>' +
                f'<g transform="translate(132 20) scale(0.6)">{ic_challenge()}</g>')
    else:
        body = (f'<g transform="translate(4 16) scale(0.7)">{ic_tasks()}</g>' + f'<g transform="translate(66 12) scale(0.75)">{icons.g_coin()}</g>' +
                f'<g transform="translate(128 12) scale(0.75)">{icons.g_diamond()}</g>')
    return doc(200, 120, body)


def picture(p):
    """The picture at path p when it is one of these, else None."""
    if p == "界面/主界面/背景":
        return lobby_backdrop()
    if p in ("选关界面/背景1", "选关界面/背景2"):
        return map_backdrop(int(p[-1]))
    m = re.match(r"界面/主界面/章节(\d)$", p)
    if m:
        return chapter_card(int(m.group(1)))
    if p == "界面/主界面/章节锁":
        return chapter_lock()
    m = re.match(r"界面/主界面/(图标|横)按钮_(.+)$", p)
    if m and m.group(2) in MAIN_ICONS:
        return main_button(m.group(2), m.group(1) == "横")
    m = re.match(r"界面/挑战/挑战_(\d)$", p)
    if m:
        return challenge_card(int(m.group(1)))
    m = re.match(r"界面/公告/页_(\d)$", p)
    if m:
        return notice_page(int(m.group(1)))
    if p == "界面/通用界面/宝箱钥匙":
        return key()
    return None
