"""Heroes and soldiers: standing figures facing right, each with its own
armour, head and weapon."""
from svg import circle, doc, ellipse, grad, line, path, poly, rect, shade

# kind: (armour, trim, skin, head, weapon, cape, extra)
HEROES = {
    "qishi": ("#c9d2e3", "#3f6fd8", "#f1c9a5", "helm", "sword_shield", "#2f55b8", None),
    "dilong": ("#8a6238", "#d9a441", "#b08a5a", "horn", "greatsword", None, "tail"),
    "tianlong": ("#4d8fe8", "#cfe6ff", "#9cc7f5", "dragon", "claw", None, "wings"),
    "tieJuren": ("#7d8591", "#c0392b", "#9aa3ad", "robot", "blade", None, "bulk"),
    "yuanGu": ("#8b4bb5", "#f0c75e", "#e5c3a0", "crest", "spear", "#5a2a7a", None),
    "juJiShou": ("#3f8a4f", "#c7a15a", "#edc49e", "hood", "rifle", "#2c5e37", None),
    "fashi": ("#2f7fd1", "#bfe8ff", "#f3d2b5", "hat", "staff", "#1d4f8f", None),
    "zhongjian": ("#9a3535", "#e0b040", "#e9c19b", "helm_open", "greatsword", "#5b1d1d", None),
}
# The hero kinds by the names the icons use.
HERO_ICON = {"骑士": "qishi", "地龙": "dilong", "天龙": "tianlong", "狙击手": "juJiShou", "冰法师": "fashi",
             "法师": "fashi", "圣魔导士": "fashi", "铁巨人": "tieJuren", "巨像": "yuanGu", "远古骑士": "yuanGu",
             "重剑士": "zhongjian", "刺客": "assassin", "鬼武者": "ghost", "魔龙法师": "dragonmage", "骑龙法师": "dragonmage"}
EXTRA_KINDS = {
    "assassin": ("#3a3a4a", "#8e44ad", "#e8c4a0", "mask", "daggers", "#22222e", None),
    "ghost": ("#5a2330", "#d0d0d0", "#c9b3b3", "oni", "katana", "#301018", None),
    "dragonmage": ("#6a2d8f", "#ff8c42", "#e6c0a8", "hat", "staff", "#3d1456", "wings"),
}


def kind_style(kind):
    return HEROES.get(kind) or EXTRA_KINDS[kind]


def weapon(kind, w, s, ox=0):
    """The weapon in the forward (right) hand at about (62, 70) of a 90x130 frame."""
    if kind == "sword_shield":
        return (line(64, 78, 82, 30, "#e8eef5", 5) + line(60, 80, 70, 72, "#8a6a2a", 4) +
                path("M10 62 L30 58 L30 84 Q20 98 10 84 Z", s, "#1d2f66", 2))
    if kind == "greatsword":
        return (poly([(60, 84), (66, 80), (88, 18), (84, 14)], "#dfe6ee", "#7c8794", 1.5) +
                line(56, 82, 70, 76, "#6b4a1f", 5))
    if kind == "claw":
        return path("M62 70 l14 -6 l-4 8 l10 -2 l-8 8 l8 2 l-16 2 Z", "#f5f5ff", "#5a7fb0", 1.5)
    if kind == "blade":
        return poly([(62, 86), (86, 60), (88, 66), (66, 90)], "#c9ced6", "#545b66", 2)
    if kind == "spear":
        return line(58, 100, 84, 20, "#8a6a2a", 4) + poly([(84, 10), (80, 26), (88, 24)], "#e8eef5", "#7c8794", 1)
    if kind == "rifle":
        return (rect(40, 66, 48, 7, "#3b3b3b", 2) + rect(36, 70, 14, 10, "#7a5230", 2) +
                rect(58, 62, 10, 5, "#222", 1) + circle(88, 69.5, 2, "#111"))
    if kind == "staff":
        return (line(66, 104, 74, 34, "#7a5230", 4) + circle(75, 30, 8, "#9fe3ff", "#ffffff", 2) +
                circle(75, 30, 13, "#9fe3ff", op=0.35))
    if kind == "daggers":
        return poly([(62, 76), (84, 60), (66, 80)], "#e0e0e8", "#555", 1) + poly([(24, 80), (8, 66), (22, 84)], "#e0e0e8", "#555", 1)
    if kind == "katana":
        return path("M60 84 Q74 50 86 24", "none", "#eef", 4, cap=True) + line(58, 86, 64, 80, "#222", 5)
    return ""


def head(kind, a, t, skin):
    if kind == "helm":
        return (circle(45, 30, 17, a, shade(a, 0.55), 2) + rect(36, 27, 20, 6, "#1b2233", 2) +
                path("M45 12 Q58 4 62 14 Q54 12 47 16 Z", t))
    if kind == "helm_open":
        return circle(45, 30, 16, skin, shade(skin, 0.6), 1.5) + path("M28 30 Q28 10 45 10 Q62 10 62 30 L56 22 L34 22 Z", a, shade(a, 0.55), 2) + circle(52, 31, 2.2, "#222")
    if kind == "horn":
        return (circle(45, 30, 16, a, shade(a, 0.55), 2) + poly([(52, 18), (70, 2), (58, 22)], "#f4e3b5", "#8a6a2a", 1.5) +
                circle(52, 30, 3, "#ffdd55"))
    if kind == "dragon":
        return (path("M30 36 Q28 14 46 12 Q66 12 70 30 L60 34 Q48 40 30 36 Z", a, shade(a, 0.55), 2) +
                poly([(36, 14), (30, 0), (44, 12)], t) + poly([(48, 12), (50, -2), (56, 13)], t) + circle(56, 25, 3, "#ffe066"))
    if kind == "robot":
        return rect(29, 14, 32, 30, a, 5, shade(a, 0.5), 2) + rect(44, 24, 14, 6, t, 2) + line(45, 14, 45, 6, "#444", 2) + circle(45, 5, 2.5, t)
    if kind == "crest":
        return circle(45, 30, 16, a, shade(a, 0.55), 2) + path("M34 16 Q45 -4 60 10 Q50 10 44 20 Z", t) + rect(40, 28, 16, 4, "#1c1028", 2)
    if kind == "hood":
        return (path("M27 40 Q24 12 45 10 Q66 12 63 40 Z", a, shade(a, 0.55), 2) + circle(48, 30, 10, skin) +
                rect(42, 27, 14, 4, "#2a2a2a", 2))
    if kind == "hat":
        return (circle(45, 32, 14, skin, shade(skin, 0.6), 1.5) + circle(51, 32, 2, "#223") +
                poly([(22, 22), (68, 22), (50, -2)], a, shade(a, 0.55), 2) + rect(20, 20, 50, 5, t, 2))
    if kind == "mask":
        return circle(45, 30, 15, a, shade(a, 0.5), 2) + rect(36, 26, 22, 6, t, 3) + circle(52, 29, 2, "#fff")
    if kind == "oni":
        return circle(45, 30, 16, "#c0392b", "#5a1010", 2) + poly([(32, 18), (28, 4), (38, 16)], "#eee") + poly([(58, 16), (64, 2), (60, 18)], "#eee") + rect(40, 34, 14, 3, "#fff", 1)
    return circle(45, 30, 15, skin)


def figure(kind_name, style, w=90, h=130):
    a, t, skin, hk, wk, cape, extra = style
    body = ellipse(45, 124, 26, 5, "#000", op=0.25)
    if extra == "wings":
        body += path("M36 56 Q4 30 2 70 Q16 60 30 74 Z", shade(a, 0.8), shade(a, 0.5), 1.5)
        body += path("M54 56 Q86 28 88 66 Q76 58 62 72 Z", shade(a, 0.9), shade(a, 0.5), 1.5)
    if extra == "tail":
        body += path("M30 96 Q6 104 4 120 Q16 108 34 106 Z", shade(a, 0.8), shade(a, 0.5), 1.5)
    if cape:
        body += path("M28 50 L20 110 Q45 116 70 110 L62 50 Z", cape, shade(cape, 0.6), 1.5)
    wide = 8 if extra == "bulk" else 0
    # legs and boots
    body += rect(33 - wide / 2, 92, 10 + wide / 2, 26, shade(a, 0.7), 3) + rect(47, 92, 10 + wide / 2, 26, shade(a, 0.7), 3)
    body += rect(31 - wide / 2, 114, 14 + wide / 2, 8, "#3a2a1a", 3) + rect(46, 114, 15 + wide / 2, 8, "#3a2a1a", 3)
    # torso with a trim belt
    body += rect(28 - wide, 46, 34 + wide * 2, 50, "url(#body)", 9, shade(a, 0.5), 2)
    body += rect(28 - wide, 84, 34 + wide * 2, 6, t, 2)
    body += poly([(45, 52), (52, 62), (45, 72), (38, 62)], t, op=0.9)
    # arms
    body += rect(18 - wide, 52, 11, 30, shade(a, 0.85), 5, shade(a, 0.5), 1.5)
    body += rect(60 + wide, 52, 11, 30, shade(a, 0.85), 5, shade(a, 0.5), 1.5)
    body += head(hk, a, t, skin)
    body += weapon(wk, a, t)
    return doc(w, h, body, defs=grad("body", shade(a, 1.25), shade(a, 0.8)))


def hero(kind):
    return figure(kind, kind_style(kind))


def portrait(kind, grey_out=False):
    """A round head-and-shoulders icon."""
    a, t, skin, hk, wk, cape, extra = kind_style(kind)
    bg = shade(t, 0.55)
    body = circle(50, 50, 48, "url(#bg)", "#f5e6b0", 4)
    inner = rect(22, 62, 46, 40, a, 10, shade(a, 0.5), 2) + head(hk, a, t, skin)
    body += f'<g transform="translate(5 18) scale(1)">{inner}</g>'
    svgtext = doc(100, 100, body, defs=grad("bg", shade(bg, 1.4), bg, radial=True))
    return greyed(svgtext) if grey_out else svgtext


def greyed(text):
    import re
    from svg import grey
    return re.sub(r"#[0-9a-fA-F]{6}", lambda m: grey(m.group(0)), text)


# Soldiers: smaller, plainer figures (0.6 x 0.9).
SOLDIERS = {
    "bing_jian": ("#b8c0cc", "#c0392b", "#f0c8a0", "helm", "sword_shield", None, None),
    "bing_qiang": ("#9aa6b8", "#2980b9", "#f0c8a0", "helm_open", "spear", None, None),
    "bing_gong": ("#6b8e3a", "#e0c070", "#f0c8a0", "hood", "bow", None, None),
    "bing_mofa": ("#7b4fb8", "#f1c40f", "#f0c8a0", "hat", "staff", None, None),
    "bing_yeman": ("#7a5230", "#e74c3c", "#7fb069", "oni", "club", None, None),
    "bing_juren": ("#6d6d6d", "#f39c12", "#c8a27a", "robot", "fist", None, "bulk"),
}


def soldier(name):
    a, t, skin, hk, wk, cape, extra = SOLDIERS[name]
    if wk == "bow":
        extra_w = path("M70 40 Q90 70 70 100", "none", "#8a5a2a", 4) + line(70, 40, 70, 100, "#ddd", 1.5)
    elif wk == "club":
        extra_w = line(62, 84, 80, 40, "#6b4a1f", 7) + circle(80, 40, 8, "#6b4a1f")
    elif wk == "fist":
        extra_w = circle(76, 82, 10, "#888", "#444", 2)
    else:
        extra_w = None
    style = (a, t, skin, hk, "none" if extra_w else wk, cape, extra)
    text = figure(name, style)
    if extra_w:
        text = text.replace("</svg>", extra_w + "</svg>")
    return text.replace('width="90" height="130"', 'width="60" height="90"')
