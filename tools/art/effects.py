"""Projectiles, hits, spells, traps, coins and markers, by id and name."""
import math

from svg import circle, doc, ellipse, grad, hue_of, line, path, poly, rect, rgb, shade, star


def burst(col, kind, n=8):
    """A hit or puff: rays, ring, star, slash, smoke or sparks."""
    body = ""
    if kind == 0:  # rays
        for i in range(n):
            a = 2 * math.pi * i / n
            body += line(50 + 14 * math.cos(a), 50 + 14 * math.sin(a), 50 + 44 * math.cos(a), 50 + 44 * math.sin(a), col, 6)
        body += circle(50, 50, 14, "#fff", op=0.9)
    elif kind == 1:  # ring
        body += circle(50, 50, 38, "none", col, 8) + circle(50, 50, 24, col, op=0.35)
    elif kind == 2:  # star
        body += poly(star(50, 50, 46, 18, 6), col, shade(col, 0.6), 2) + circle(50, 50, 12, "#fff", op=0.85)
    elif kind == 3:  # slash
        body += path("M10 80 Q50 50 90 16 Q56 58 14 86 Z", col, shade(col, 0.6), 2) + path("M20 60 Q50 44 80 28", "none", "#fff", 3, op=0.8)
    elif kind == 4:  # smoke
        for x, y, r in ((38, 56, 22), (62, 54, 20), (50, 38, 20), (50, 64, 18)):
            body += circle(x, y, r, col, op=0.55)
    else:  # sparks
        for i in range(n):
            a = 2 * math.pi * i / n + 0.3
            body += circle(50 + 32 * math.cos(a), 50 + 32 * math.sin(a), 6, col)
        body += circle(50, 50, 18, col, op=0.5) + circle(50, 50, 8, "#fff")
    return doc(100, 100, body)


def orb(col, glow=True, w=100, h=100):
    body = (ellipse(w / 2, h / 2, w * 0.48, h * 0.48, col, op=0.35) if glow else "")
    body += ellipse(w / 2, h / 2, w * 0.32, h * 0.32, "url(#g)", shade(col, 0.6), 2)
    return doc(w, h, body, defs=grad("g", "#ffffff", col, radial=True))


def bolt_streak(col, w=100, h=40):
    body = path(f"M0 {h / 2} Q{w * 0.4} {h * 0.1} {w} {h / 2} Q{w * 0.4} {h * 0.9} 0 {h / 2} Z", col, op=0.6)
    body += ellipse(w * 0.72, h / 2, w * 0.22, h * 0.32, "url(#g)")
    return doc(w, h, body, defs=grad("g", "#ffffff", col, radial=True))


def arrow(col, w=100, h=30):
    return doc(w, h, line(4, h / 2, w - 18, h / 2, "#8a6a3a", h * 0.18) + poly([(w - 24, 2), (w, h / 2), (w - 24, h - 2)], col, shade(col, 0.5), 1.5) +
               poly([(0, 4), (14, h / 2), (0, h - 4)], "#e8e8e8"))


def sword_wave(col):
    """The knight's sword wave: a bright crescent (drawn 0.25 x 0.6)."""
    body = path("M20 4 Q96 60 20 116 Q62 60 20 4 Z", "url(#g)", "#ffffff", 2)
    body += path("M12 14 Q70 60 12 106", "none", col, 5, op=0.6)
    return doc(50, 120, body, defs=grad("g", "#ffffff", col))


def lightning(w=200, h=12):
    pts = "M0 6 L20 2 L40 10 L60 1 L80 9 L100 3 L120 11 L140 2 L160 9 L180 3 L200 6"
    return doc(w, h, path(pts, "none", "#bfe6ff", 4, cap=True) + path(pts, "none", "#ffffff", 1.5, cap=True), stretch=True)


def vortex(col):
    body = ""
    for i, r in enumerate((44, 34, 24, 14)):
        a = i * 40
        body += path(f"M{50 + r} 50 A{r} {r} 0 1 1 {50 - r * 0.3} {50 - r * 0.95}", "none", shade(col, 1 + i * 0.1), 6, op=0.85, cap=True).replace(
            "/>", f' transform="rotate({a} 50 50)"/>')
    body += circle(50, 50, 8, "#fff", op=0.8)
    return doc(100, 100, body)


def tornado():
    body = ""
    for i, (y, rx) in enumerate(((12, 28), (26, 24), (40, 19), (54, 14), (68, 10), (80, 6))):
        body += ellipse(30 + (i % 2) * 3 - 1.5, y, rx, 6, "#e6fbff" if i % 2 else "#bfe9f2", "#7fb8c8", 1.5, op=0.85)
    return doc(60, 90, body)


def spinning_blade():
    body = ""
    for a in (0, 90, 180, 270):
        body += path("M50 50 L50 6 Q70 20 56 50 Z", "#d8dde4", "#4a5260", 2).replace("/>", f' transform="rotate({a} 50 50)"/>')
    return doc(100, 100, body + circle(50, 50, 10, "#8a6a2a", "#333", 2))


def coin(col="#f5c542"):
    return doc(100, 100, circle(50, 50, 44, "url(#g)", shade(col, 0.55), 5) + circle(50, 50, 30, "none", shade(col, 0.7), 3) +
               rect(44, 30, 12, 40, shade(col, 0.7), 3) + circle(36, 34, 7, "#fff", op=0.6),
               defs=grad("g", shade(col, 1.4), col, radial=True))


def little_dragon():
    col = "#4caf50"
    body = ellipse(50, 64, 30, 18, col, shade(col, 0.5), 2) + circle(80, 48, 14, shade(col, 1.1), shade(col, 0.5), 2)
    body += path("M40 54 Q30 20 54 30 Q50 44 56 54 Z", shade(col, 0.8), shade(col, 0.5), 2)
    body += circle(84, 44, 3, "#ffdd55") + path("M20 66 Q4 60 2 74 Q10 70 22 74 Z", col)
    return doc(100, 72, body)


def trap(kind):
    """Card spells and traps on the ground (drawn 1.6 x 0.8)."""
    cols = {"bingdong": "#9fe3ff", "dubao": "#7bd34a", "dujing": "#6cbf3a", "gunmu": "#8a5a2a", "jianci": "#b0b6c0",
            "kuangbao": "#ff5a3a", "leibao": "#ffe45c", "luolei": "#ffe45c", "mabibao": "#f7dc6f", "majing": "#f4d03f",
            "qiang": "#c0c6d0"}
    col = cols.get(kind, "#aaa")
    body = ellipse(80, 40, 76, 34, col, shade(col, 0.5), 3, op=0.45)
    if kind in ("gunmu",):
        body = ellipse(80, 44, 70, 20, "#000", op=0.2) + rect(14, 22, 132, 34, "#8a5a2a", 16, "#4a2a10", 3)
        for x in range(24, 140, 18):
            body += poly([(x, 22), (x + 6, 6), (x + 12, 22)], "#d0d4da", "#555", 1) + poly([(x, 56), (x + 6, 72), (x + 12, 56)], "#d0d4da", "#555", 1)
    elif kind in ("jianci", "qiang"):
        for x in range(20, 150, 16):
            body += poly([(x, 60), (x + 7, 12 + (x % 3) * 6), (x + 14, 60)], "#d8dde4", "#4a5260", 1.5)
    elif kind in ("leibao", "luolei"):
        body += path("M70 0 L58 38 L76 38 L64 80 L96 30 L78 30 L90 0 Z", "#fff7a0", "#c9a400", 2)
    elif kind == "bingdong":
        for a in (0, 60, 120):
            body += line(80 - 30 * math.cos(math.radians(a)), 40 - 30 * math.sin(math.radians(a)), 80 + 30 * math.cos(math.radians(a)),
                         40 + 30 * math.sin(math.radians(a)), "#ffffff", 4)
    elif kind in ("dujing", "dubao"):
        for x, y in ((50, 36), (80, 48), (110, 34), (70, 24), (96, 22)):
            body += circle(x, y, 8, "#a8f07a", "#3a7a1a", 2)
    elif kind in ("majing", "mabibao"):
        body += path("M30 40 L60 20 L80 52 L100 22 L130 40", "none", "#fff7a0", 5, cap=True) + rect(60, 30, 40, 20, "#7a7f88", 4, "#333", 2)
    elif kind == "kuangbao":
        body += poly(star(80, 40, 30, 12, 8), "#ff8a3a", "#a02a10", 2)
    return doc(160, 80, body)


def card_preview(i):
    """Where a card will be placed: a translucent ring and the unit's outline."""
    col = ["#7bd3ff", "#7bd3ff", "#a0e07b", "#c7a0ff", "#ffd27b", "#ff9a7b", "#7bffd3", "#ffffff"][(i - 1) % 8]
    body = ellipse(50, 74, 44, 20, col, col, 3, op=0.35) + ellipse(50, 74, 44, 20, "none", "#fff", 2, op=0.8)
    body += path("M38 72 L38 40 Q50 26 62 40 L62 72 Z", col, "#fff", 2, op=0.6) + circle(50, 30, 10, col, "#fff", 2, op=0.6)
    return doc(100, 100, body)


def buff_mark(i):
    col = rgb(i / 18.0, 0.6, 0.95)
    body = circle(50, 50, 40, col, op=0.3) + poly([(50, 14), (76, 50), (60, 50), (60, 84), (40, 84), (40, 50), (24, 50)], col, shade(col, 0.5), 3)
    return doc(100, 100, body)


def laser():
    return orb("#ff3030")


def effect(name):
    """The picture of an effect or projectile template, or None."""
    if name.startswith("eff_") and name[4:].isdigit():
        i = int(name[4:])
        if 62 <= i <= 65:  # summoned guards and markers, upright
            col = rgb(i / 9.0, 0.5, 0.8)
            return doc(90, 140, ellipse(45, 128, 40, 10, col, op=0.5) + path("M20 128 L30 40 Q45 20 60 40 L70 128 Z", col, shade(col, 0.5), 3, op=0.8) +
                       poly(star(45, 50, 14, 6), "#fff"))
        if 66 <= i <= 67:
            return doc(30, 100, path("M15 0 L26 30 L15 100 L4 30 Z", "url(#g)", "#fff", 1), defs=grad("g", "#ffffff", "#ff9a3a"))
        if 68 <= i <= 72:
            return orb(rgb((i - 60) / 12.0, 0.8, 1))
        return burst(rgb(i / 17.0, 0.7, 1), i % 6)
    if name.startswith("eff2_") and name[5:].isdigit():
        i = int(name[5:])
        if i == 12:
            return bolt_streak("#ffe45c", 100, 40)
        return burst(rgb(i / 36.0 + 0.05, 0.75, 1), (i + 3) % 6)
    if name.startswith("buffEff"):
        return buff_mark(int(name[7:]))
    if name.startswith("csk_"):
        return trap(name[4:])
    if name.startswith("cardMd_"):
        return card_preview(int(name[7:]))
    if name.startswith("paoGold") or name == "sprite_zhao":
        return coin()
    table = {
        "jianqi": lambda: sword_wave("#9fe8ff"), "ef_jianqi": lambda: burst("#bff0ff", 3),
        "mini_dl": lambda: sword_wave("#c7a06a"), "longjuan": tornado, "huixuan": spinning_blade,
        "sk_dianlian": lightning, "xiaolong": little_dragon, "dan_xl": lambda: bolt_streak("#ff8a3a", 60, 40),
        "sk_zidan": lambda: orb("#7fd8ff"), "sk_zhuizong": lambda: bolt_streak("#b08aff", 70, 40),
        "sk_dibo": lambda: doc(160, 80, ellipse(80, 50, 76, 26, "#e6c06a", "#8a6a2a", 3, op=0.8) + path("M10 50 Q80 0 150 50", "none", "#fff2c0", 4)),
        "sk_kill": lambda: bolt_streak("#ff3a3a", 64, 40), "sk_huodan": lambda: orb("#ff7a1e"),
        "sk_dian": lambda: orb("#9fd8ff"), "sk_hdian": lambda: orb("#ffa040"),
        "sk_qiZjAtk": lambda: bolt_streak("#fff0a0", 100, 36),
        "huo_dan": lambda: bolt_streak("#ff7a1e", 100, 50), "huo_dan_chuan": lambda: bolt_streak("#ff4a1e", 100, 36),
        "juji_lei": lambda: orb("#4a6a2a"), "juji_lockDan": lambda: bolt_streak("#ffef7a", 100, 36),
        "juji_lock": lambda: doc(100, 100, circle(50, 50, 40, "none", "#ff3030", 5) + line(50, 0, 50, 30, "#ff3030", 5) + line(50, 70, 50, 100, "#ff3030", 5) +
                                 line(0, 50, 30, 50, "#ff3030", 5) + line(70, 50, 100, 50, "#ff3030", 5)),
        "juji_zhao": lambda: burst("#ffef7a", 1), "juji_dai": lambda: burst("#9a9a9a", 4), "juji_touch": lambda: burst("#ffffff", 1),
        "juji_cibao": lambda: burst("#ff8a3a", 0),
        "dan_crystl": lambda: orb("#7fd8ff"), "dan_fu_cry": lambda: orb("#b5f0ff"), "dan_bao_cry": lambda: burst("#7fd8ff", 2),
        "dan_fs": lambda: orb("#9fe3ff"), "dan_fs_sk": lambda: orb("#d0f4ff"), "dan_fs_sk2": lambda: orb("#5ab8ff"),
        "dan_fs_bao": lambda: burst("#9fe3ff", 2), "dan_fsQiubao": lambda: burst("#bfe9ff", 5), "dan_bao": lambda: burst("#ff8a3a", 0),
        "dan_feijian": lambda: arrow("#d8dde4"), "dan_danmu": lambda: orb("#d070ff"), "dan_fengmo": lambda: orb("#8af0e0"),
        "zhizhen": lambda: doc(100, 100, poly([(50, 96), (30, 60), (44, 60), (44, 4), (56, 4), (56, 60), (70, 60)], "#ffe45c", "#8a6a10", 3)),
        "eff_zibao": lambda: burst("#ff6a1e", 0, 12), "eff_cry_bao": lambda: burst("#8fe0ff", 1), "eff_cry_bao2": lambda: burst("#ff8fb0", 1),
        "eff_cry_up": lambda: buff_mark(3), "eff_dan_gong": lambda: arrow("#e0e0e0", 100, 20), "eff_dan_mofa": lambda: orb("#c08aff"),
        "eff_huo_dan": lambda: burst("#ff7a1e", 4), "eff_kongju": lambda: burst("#7a3aa0", 4), "eff_zhao_none": lambda: burst("#aaaaaa", 5),
        "eff_zhaobing": lambda: burst("#ffe45c", 5), "eff_zhaohuan": lambda: doc(100, 100, circle(50, 50, 44, "none", "#9fe8ff", 5) + poly(star(50, 50, 36, 14, 6), "none", "#e0f8ff", 3).replace('fill="none"', 'fill="#9fe8ff" fill-opacity="0.3"')),
        "beiji1": lambda: burst("#ffffff", 3), "beiji2": lambda: burst("#ffd0d0", 3), "shengbo": lambda: burst("#bff0ff", 1),
        "huoyan": lambda: burst("#ff7a1e", 4), "huomo_bao": lambda: burst("#ff3a1e", 0, 10),
        "xuanwo_bao": lambda: burst("#b08aff", 0), "xuanwo_fang": lambda: vortex("#7ab0ff"), "xuanwo_shou": lambda: vortex("#b08aff"),
        "jiao_shou": lambda: burst("#ffd27b", 5), "buff_add_fang": lambda: buff_mark(11), "buff_add_gong": lambda: buff_mark(0),
        "buff_add_hp": lambda: buff_mark(6), "buff_mabi": lambda: trap("majing"),
        "gp_fengmo": lambda: bolt_streak("#8af0e0", 100, 50), "gp_danmu": lambda: orb("#d070ff"), "gp_dantou": lambda: orb("#5a4a4a"),
        "gp_lock": lambda: bolt_streak("#a040c0", 60, 40), "gp_tegong": lambda: bolt_streak("#ff5a1e", 100, 50),
        "gp_shao": lambda: orb("#ff4a0e"), "gp_sanhua": lambda: orb("#ffa030"), "gp_addhp": lambda: orb("#5aff7a"),
        "gp_bossdan": lambda: bolt_streak("#a060e0", 120, 50), "gp_bossjian": lambda: doc(25, 100, poly([(12.5, 100), (2, 20), (12.5, 0), (23, 20)], "#d8dde4", "#555", 1.5)),
        "gp_dimian": lambda: doc(25, 100, rect(4, 0, 17, 100, "#eaf6ff", 6, "#8ab0d0", 2, op=0.85)),
        "gp_laser": laser, "gp_ring": lambda: doc(160, 80, ellipse(80, 40, 74, 34, "none", "#ff5a3a", 6) + ellipse(80, 40, 74, 34, "#ff5a3a", op=0.2)),
        "gp_quan": lambda: doc(200, 100, ellipse(100, 50, 94, 44, "none", "#c04aff", 6) + ellipse(100, 50, 94, 44, "#c04aff", op=0.2)),
        "up_jian": lambda: doc(100, 100, poly([(50, 6), (90, 50), (64, 50), (64, 94), (36, 94), (36, 50), (10, 50)], "#5aff7a", "#1a7a2a", 4)),
    }
    f = table.get(name)
    return f() if f else None
