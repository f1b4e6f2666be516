#!/usr/bin/env python3
"""Writes the game's pictures as SVG files under assets/.

World sprites are assets/sprites/<template or object name>.svg; interface
pictures are assets/<path the code names>.svg. The interface paths are found
by reading the string literals under src/ (the same rule the picture test
uses), plus the goods and equipment icons the tables name by id, so a new
path in the code gets a picture on the next run. Run from anywhere:

    python3 tools/gen_art.py [--check] [--src OTHER/src ...]

--check writes nothing and lists the pictures that would change; --src also
reads the paths another source tree names.
"""
import csv
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE / "art"))

import effects  # noqa: E402
import field  # noqa: E402
import icons  # noqa: E402
import lobby  # noqa: E402
import monsters  # noqa: E402
import units  # noqa: E402
from svg import circle, doc, grad, group, hue_of, path, poly, rect, shade, star  # noqa: E402

ROOT = HERE.parent
ASSETS = ROOT / "assets"
PICTURE_ROOTS = ("图标/", "界面/", "界面补充/", "三选一/", "选关界面/", "新资源/", "UI/", "sprites/")

# Every world sprite the battle and the start screen draw (template names and
# the parts inside templates).
HERO_KINDS = list(units.HEROES)
SOLDIERS = list(units.SOLDIERS)


def sprite_names():
    names = set(HERO_KINDS) | set(SOLDIERS)
    names |= set(monsters.MONSTERS)
    for fam in ("slHuang", "slmLv", "slmRed", "slmLan"):
        for v in ("", "_xiao", "_big", "_sup", "xiao", "big", "sup"):
            names.add(fam + v)
    names |= {"SlameHg_xiao", "SlameHg_big", "Slame_Hg"}
    names |= {f"eff_{i}" for i in range(58, 75)} | {f"eff2_{i}" for i in range(1, 37)} | {f"buffEff{i}" for i in range(1, 19)}
    names |= {f"cardMd_{i}" for i in range(1, 9)} | {f"paoGold_{i}" for i in range(1, 6)}
    names |= {"csk_" + k for k in ("bingdong", "dubao", "dujing", "gunmu", "jianci", "kuangbao", "leibao", "luolei", "mabibao", "majing", "qiang")}
    names |= set(effects_names())
    names |= set(field_names())
    return sorted(names)


def effects_names():
    return ["jianqi", "ef_jianqi", "mini_dl", "longjuan", "huixuan", "sk_dianlian", "xiaolong", "dan_xl", "sk_zidan", "sk_zhuizong",
            "sk_dibo", "sk_kill", "sk_huodan", "sk_dian", "sk_hdian", "sk_qiZjAtk", "huo_dan", "huo_dan_chuan", "juji_lei",
            "juji_lockDan", "juji_lock", "juji_zhao", "juji_dai", "juji_touch", "juji_cibao", "dan_crystl", "dan_fu_cry",
            "dan_bao_cry", "dan_fs", "dan_fs_sk", "dan_fs_sk2", "dan_fs_bao", "dan_fsQiubao", "dan_bao", "dan_feijian",
            "dan_danmu", "dan_fengmo", "zhizhen", "eff_zibao", "eff_cry_bao", "eff_cry_bao2", "eff_cry_up", "eff_dan_gong",
            "eff_dan_mofa", "eff_huo_dan", "eff_kongju", "eff_zhao_none", "eff_zhaobing", "eff_zhaohuan", "beiji1", "beiji2",
            "shengbo", "huoyan", "huomo_bao", "xuanwo_bao", "xuanwo_fang", "xuanwo_shou", "jiao_shou", "buff_add_fang",
            "buff_add_gong", "buff_add_hp", "buff_mabi", "gp_fengmo", "gp_danmu", "gp_dantou", "gp_lock", "gp_tegong",
            "gp_shao", "gp_sanhua", "gp_addhp", "gp_bossdan", "gp_bossjian", "gp_dimian", "gp_laser", "gp_ring", "gp_quan",
            "up_jian", "sprite_zhao"]


def field_names():
    n = ["diban", "diban1", "diban2", "dibanBg1", "dibanBg2", "laneEnd1", "laneEnd2", "scenObj1", "scenObj2", "nodeCry1", "nodeCry2", "sj_hp1", "sj_hp2", "fu_hp", "cry_quan",
         "cry_up", "cry_jian", "cry_bing_1", "cry_bing_2", "cry_bing_3", "dunShuj", "zhaoShuj", "effJiasu", "effFeng",
         "hero_1", "hero_2", "ta1_jian", "ta2_jian", "ta1_fa", "ta2_fa", "lockup", "lfLock", "rtLock", "sj_wuta1", "sj_wuta2",
         "sj_mota1", "sj_mota2", "xuetiao", "hong", "taoquan", "leftHero", "rightHero", "taZuo"]
    n += [f"{p}{i}" for p in ("fazhen", "youquan", "lockzhen") for i in range(1, 5)]
    n += [f"cry_mod_lv{i}" for i in range(1, 5)] + [f"cry_sc2_lv{i}" for i in range(1, 5)]
    return n


def sprite_picture(name):
    if name in units.HEROES:
        return units.hero(name)
    if name in units.SOLDIERS:
        return units.soldier(name)
    for f in (monsters.monster, effects.effect, field.field_picture):
        s = f(name)
        if s:
            return s
    return None


def ui_picture(p, quality):
    s = lobby.picture(p) or icons.icon(p, quality)
    if s:
        return s
    leaf = p.split("/")[-1]
    table = {
        "UI/loading/bg": lambda: field.start_backdrop(1600, 900),
        "UI/loading/bg_pad": lambda: field.start_backdrop(960, 720),
        "UI/loading/title": title,
        "UI/loading/shine": lambda: doc(90, 150, poly([(40, 0), (90, 0), (50, 150), (0, 150)], "url(#s)"), stretch=True,
                                        defs='<linearGradient id="s" x1="0%" y1="0%" x2="100%" y2="0%">'
                                             '<stop offset="0" stop-color="#fff6c0" stop-opacity="0"/>'
                                             '<stop offset="0.5" stop-color="#ffffff" stop-opacity="0.9"/>'
                                             '<stop offset="1" stop-color="#fff6c0" stop-opacity="0"/></linearGradient>'),
        "UI/loading/bar": lambda: doc(100, 20, rect(0, 0, 100, 20, "url(#g)", 6), stretch=True, defs=grad("g", "#8af0a0", "#2a9a4a")),
        "UI/button": lambda: icons.button("#3a8ad8"),
        # Counters: pale pills with the icon at the left, so the dark number over them reads.
        "UI/battle/zhaobi": lambda: doc(140, 52, rect(2, 2, 136, 48, "#fff1c4", 24, "#c08a20", 3) +
                                        f'<g transform="translate(3 3) scale(0.46)">{icons.g_coin()}</g>'),
        "UI/battle/boci": lambda: doc(120, 52, rect(2, 2, 116, 48, "#dbe8ff", 24, "#3a6ab0", 3) +
                                      f'<g transform="translate(4 5) scale(0.42)">{icons.g_skull("#5a6a8a")}</g>'),
        "UI/battle/bao": lambda: doc(100, 100, poly(star(50, 50, 46, 20), "#ffd54a", "#8a6a10", 4)),
        "UI/card/bingCard": lambda: icons.framed(icons.g_sword(), "#3a6ab0", "card"),
        "UI/sanone/logoBig": lambda: icons.framed(poly(star(50, 50, 44, 18), "#ffd54a", "#8a6a10", 3), "#6a3a9a"),
        "UI/sanone/gongLogo": lambda: icons.framed(icons.g_sword(), "#d84a3a"),
        "UI/sanone/fangLogo": lambda: icons.framed(icons.g_shield("#4a90e2"), "#3a7ad8"),
        "UI/sanone/fuLogo": lambda: icons.framed(icons.g_hands("#5ae07a"), "#3ab05a"),
        # The tutorial's marks: a glowing gold ring (its centre left open) and a pointing hand.
        "UI/teach/ring": lambda: doc(100, 100, circle(50, 50, 44, "none", "#ffd54a", 8, op=0.95) + circle(50, 50, 48, "none", "#fff3b0", 3, op=0.5) +
                                     circle(50, 50, 38, "none", "#ffb020", 2, op=0.6)),
        "UI/teach/hand": lambda: doc(80, 100, path("M30 8 Q38 4 42 12 L42 46 L50 44 Q58 42 60 50 L64 48 Q72 46 72 56 L74 56 Q80 58 78 68 "
                                                   "L74 84 Q70 96 56 96 L38 96 Q26 96 22 84 L14 62 Q12 54 20 54 L30 64 L30 14 Q30 10 30 8 Z",
                                                   "#fff1dc", "#6a4a2a", 3)),
        # The shop's three boxes: blue (video), jewelled pink (diamonds), golden (keys).
        "UI/shop/boxVedio": lambda: chest(*CHESTS["lan"]),
        "UI/shop/boxZuan": lambda: chest(*CHESTS["fen"]),
        "UI/shop/boxShen": lambda: chest(*CHESTS["jin"]),
        "UI/shop/open/rays": rays,
        # A level-up burst over a skill or relic mark: a bright ring with four sparks.
        "UI/menu/upRing": lambda: doc(100, 100, circle(50, 50, 40, "none", "#9fe8ff", 7, op=0.9) + circle(50, 50, 46, "none", "#ffffff", 2, op=0.6) +
                                      "".join(poly(star(x, y, 7, 2.5, n=4), "#fff3b0") for x, y in ((50, 6), (94, 50), (50, 94), (6, 50)))),
    }
    if p in table:
        return table[p]()
    m = re.match(r"UI/shop/open/(lan|fen|jin)_([123])$", p)
    if m:  # the opening chest: closed with light in the seam, ajar, open
        return chest(*CHESTS[m.group(1)], stage=int(m.group(2)))
    m = re.match(r"UI/hero/(left|right)Btn_(\d+)", p)
    if m:
        if m.group(1) == "left":  # the hero slot: an empty round frame the portrait sits in
            return doc(100, 100, circle(50, 50, 46, "#1a2232", "#f5d76e", 5, op=0.9))
        return doc(100, 100, circle(50, 50, 44, "url(#g)", "#1a4a8a", 4) + poly([(34, 50), (56, 30), (56, 42), (70, 42), (70, 58), (56, 58), (56, 70)], "#fff"),
                   defs=grad("g", "#7ab8ff", "#2a6ad8"))
    if p.startswith("UI/sanone/"):  # the offer's card backs and markers
        c = hue_of(leaf)
        return doc(200, 280, rect(4, 4, 192, 272, "url(#g)", 18, shade(c, 0.45), 6) + rect(16, 16, 168, 248, "none", 12, "#fff", 2, op=0.4),
                   defs=grad("g", shade(c, 1.2), shade(c, 0.5)))
    # Any other path: a framed badge of its own colour, so it is at least not the placeholder.
    c = hue_of(p)
    return icons.framed(icons.g_gem(shade(c, 1.2)), c)


# Body and band colours of the shop's chests (lan video box, fen diamond box, jin key box).
CHESTS = {"lan": ("#2a6ab0", "#c8d8f0"), "fen": ("#c04a78", "#f0c8e0"), "jin": ("#e0a020", "#fff0a0")}


def chest(body, band, stage=0):
    """A treasure chest seen from the front: lid, body, metal bands and lock.
    Stages of its opening: 1 closed with light in the seam, 2 lid lifted over
    a wedge of light, 3 lid thrown back with a beam and sparkles."""
    d = shade(body, 0.45)
    lid = path("M10 46 L10 30 Q60 4 110 30 L110 46 Z", "url(#l)", d, 3)
    lid_bands = (rect(24, 14, 10, 34, band, 2, shade(band, 0.5), 2, op=0.9) +
                 rect(86, 14, 10, 34, band, 2, shade(band, 0.5), 2, op=0.9))
    body_art = (rect(10, 44, 100, 50, "url(#b)", 6, d, 3) +
                rect(24, 46, 10, 48, band, 2, shade(band, 0.5), 2, op=0.9) +
                rect(86, 46, 10, 48, band, 2, shade(band, 0.5), 2, op=0.9))
    seam = rect(10, 42, 100, 8, band, 2, shade(band, 0.5), 2)
    lock = rect(50, 40, 20, 22, "#f6e08a", 4, "#7a5a10", 2) + circle(60, 50, 3, "#3a2a10")
    defs = grad("b", shade(body, 1.1), shade(body, 0.65)) + grad("l", shade(body, 1.35), shade(body, 0.85))
    light = "#fff6c0"
    if stage == 0:
        art = body_art + lid + lid_bands + seam + lock
    elif stage == 1:
        art = (rect(6, 38, 108, 16, light, 8, op=0.55) + body_art + lid + lid_bands + seam +
               rect(12, 43, 96, 3, light, 1.5) + lock)
    elif stage == 2:
        art = (body_art + poly([(12, 44), (108, 44), (116, 24), (4, 24)], light, op=0.85) +
               group(lid + lid_bands, "translate(0 -16)") + seam + lock)
    else:
        beam = poly([(16, 46), (104, 46), (120, 0), (0, 0)], "url(#beam)")
        inner = path("M12 46 L18 12 Q60 0 102 12 L108 46 Z", shade(body, 0.55), d, 3)
        sparks = "".join(poly(star(x, y, r, r * 0.4, 4), "#ffffff", op=0.95)
                         for x, y, r in ((30, 16, 7), (88, 10, 6), (62, 4, 5), (104, 30, 4), (16, 32, 4)))
        art = (inner + beam + rect(12, 42, 96, 6, light, 3) + body_art + seam + lock + sparks)
        defs += ('<linearGradient id="beam" x1="0%" y1="100%" x2="0%" y2="0%"><stop offset="0" stop-color="#fff6c0" '
                 'stop-opacity="0.95"/><stop offset="1" stop-color="#fff6c0" stop-opacity="0"/></linearGradient>')
    return doc(120, 100, art, defs=defs)


def rays():
    """A white burst of light (the panel tints it with the chest's colour)."""
    import math
    body = circle(100, 100, 60, "url(#g)")
    for i in range(12):
        a = math.radians(i * 30)
        w = math.radians(6)
        pts = [(100, 100), (100 + 98 * math.cos(a - w), 100 + 98 * math.sin(a - w)),
               (100 + 98 * math.cos(a + w), 100 + 98 * math.sin(a + w))]
        body += poly([(round(x, 1), round(y, 1)) for x, y in pts], "url(#r)")
    defs = ('<radialGradient id="g" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>'
            '<radialGradient id="r" cx="100" cy="100" r="98" gradientUnits="userSpaceOnUse"><stop offset="0.2" '
            'stop-color="#ffffff" stop-opacity="0.85"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    return doc(200, 200, body, defs=defs)


def title():
    """The start screen's title plate under a crystal (the words are drawn as text)."""
    body = poly([(40, 58), (140, 42), (130, 90), (140, 138), (40, 124), (70, 90)], "#2a4a8a", "#0a1a3a", 4)
    body += poly([(600, 58), (500, 42), (510, 90), (500, 138), (600, 124), (570, 90)], "#2a4a8a", "#0a1a3a", 4)
    body += rect(120, 36, 400, 108, "url(#g)", 26, "#f5d76e", 6)
    body += poly([(320, 0), (340, 18), (332, 38), (308, 38), (300, 18)], "#9fe8ff", "#1f6fc0", 3)
    return doc(640, 180, body, defs=grad("g", "#3a6ad8", "#1a2a6a"))


def code_paths(roots):
    lit = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
    out = set()
    for f in (x for r in roots for x in r.rglob("*")):
        if f.suffix not in (".h", ".cpp"):
            continue
        for m in lit.finditer(f.read_text(encoding="utf-8")):
            p = m.group(1)
            if p.startswith(PICTURE_ROOTS) and not p.endswith(("/", "_")) and ".h" not in p and "<" not in p:
                out.add(p)
    return out


def skill_names():
    with open(ASSETS / "Text" / "skillData.csv", encoding="utf-8") as fh:
        rows = list(csv.reader(fh))
    return sorted({r[1] for r in rows[2:] if len(r) > 1 and r[1]})


def equip_table():
    q = {}
    with open(ASSETS / "Text" / "EquipsData.csv", encoding="utf-8") as fh:
        rows = list(csv.reader(fh))
    for r in rows[2:]:
        if r and r[0].isdigit():
            q[int(r[0])] = (r[3], r[1])  # quality, name
    return q


def main():
    check = "--check" in sys.argv
    quality = equip_table()
    pictures = {}
    for n in sprite_names():
        s = sprite_picture(n)
        if s is None:
            raise SystemExit(f"gen_art: no drawing for sprite {n}")
        pictures["sprites/" + n] = s
    # --src DIR: also read another source tree (a branch not merged yet).
    roots = [ROOT / "src"] + [pathlib.Path(a) for i, a in enumerate(sys.argv) if i > 0 and sys.argv[i - 1] == "--src"]
    paths = code_paths(roots) | {f"图标/物品图标/{i}" for i in range(1, 15)} | {f"图标/新装备/{i}" for i in quality}
    for skill in skill_names():
        paths |= {"图标/技能图标/" + skill, "图标/技能图标/不可用/" + skill}
    paths |= {f"UI/hero/{s}Btn_{i}" for s in ("left", "right") for i in (1, 2, 3)}
    paths |= {f"图标/新装备/{i}" for i in (-11, -12, -13)}  # the empty equipment slots
    # Built from a prefix in the code: the main buttons' faces, the notice's and the challenges' pictures.
    paths |= {f"界面/主界面/{k}按钮_{label}" for k in ("图标", "横") for label in lobby.MAIN_ICONS}
    paths |= {f"界面/公告/页_{n}" for n in (1, 2, 3)} | {f"界面/挑战/挑战_{n}" for n in range(1, 6)}
    paths |= {f"UI/sanone/{n}" for n in ("gongLogo", "fangLogo", "fuLogo", "zuoBiao", "midBiao", "youBiao")}
    for p in sorted(paths):
        if p.startswith("sprites/"):
            continue
        pictures[p] = ui_picture(p, quality)
    changed = 0
    for p, text in sorted(pictures.items()):
        f = ASSETS / (p + ".svg")
        if f.exists() and f.read_text(encoding="utf-8") == text:
            continue
        changed += 1
        if check:
            print("would change", f.relative_to(ROOT))
            continue
        f.parent.mkdir(parents=True, exist_ok=True)
        f.write_text(text, encoding="utf-8")
    print(f"gen_art: {len(pictures)} pictures, {changed} {'to change' if check else 'written'}")
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
