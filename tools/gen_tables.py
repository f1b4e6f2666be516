#!/usr/bin/env python3
"""Generates the sixteen configuration tables of 水晶守卫 into assets/Text/.

    python3 tools/gen_tables.py           write every table
    python3 tools/gen_tables.py --check   exit 1 (naming the files) when a committed
                                          table differs from what this script writes
    python3 tools/gen_tables.py --report  print the balance curves (no files written)

Every balance number lives in the constants block below; assets/Text/README.md
explains the model. Plain python3, standard library only, no randomness except a
fixed-seed generator of our own (so the output never depends on the Python version).
"""
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "Text")

# =====================================================================================
# Balance constants (see assets/Text/README.md)
# =====================================================================================

LEVEL_CAP = 200                 # highest hero level; heroData rows base+0..base+7
HERO_BANDS = LEVEL_CAP // 30 + 2  # 8 rows per hero
STAR_BANDS = 6                  # advancement into bands 1..6 (levels 30..180)

# hero growth: increment = base of the band x G (per band); star jump = x (1 + J)
# The first band grows fast so that a level bought with gold is felt in a battle: a hero
# a quarter of the levels behind has about a fifth less life and attack in chapter 1 and
# loses the rounds it would otherwise win. Later bands grow slower, so the numbers stay small.
G_OFF = [0.15, 0.06, 0.04, 0.03, 0.025, 0.025, 0.025, 0.025]   # hp, atk, mag
J_OFF = 0.2
G_DEF, J_DEF = 0.03, 0.06       # def, mag_def (kept slower: damage = hit - def)
# Fashi's mag is also the crystal's attack (level = round number): its first band keeps the
# slower growth the crystal of chapter 1 was tuned with.
FASHI_MAG_G = [0.08] + G_OFF[1:]

# Defensive scale: hero hp/def/mag_def, monster attacks and soldier hp/def are the
# table values below x DEF_SCALE. Integer increments of about 1 % need bases of 100+,
# so the whole "damage taken" side of the game is written at this scale.
DEF_SCALE = 5

# upGold: gold for level lv -> lv+1, rounded to 5
def up_gold(lv):
    return int(round((100 + 15 * lv + 12 * lv * lv) / 5.0)) * 5

# monster factors by global round index R (scene 1: R = r, scene 2: R = 25 + r)
HP_ADD_R1, HP_ADD_R25, HP_ADD_R60 = 0.4, 2.5, 12.0
MODE_HP = {0: 1.0, 1: 0.9, 2: 0.8}      # basic, defence line, card round
CHALLENGE_R = [45, 50, 55, 60]          # challenge c uses the factors of this R

# wave sizes
GROUP_MAX = 5                   # monsters per group (hard limit 10)
GROUP_DELAY = 5                 # seconds between groups (cumulative)


def hp_add(R):
    if R <= 25:
        return HP_ADD_R1 * (HP_ADD_R25 / HP_ADD_R1) ** ((R - 1) / 24.0)
    return HP_ADD_R25 * (HP_ADD_R60 / HP_ADD_R25) ** ((R - 25) / 35.0)


def atk_add(R):
    return math.sqrt(hp_add(R))


def rnd(x):
    """Round half up (Python's round() rounds half to even)."""
    return int(math.floor(x + 0.5))


def fnum(x, nd=2):
    s = ("%%.%df" % nd) % x
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return s


class Lcg:
    """Deterministic pseudo-random numbers, independent of the Python version."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF

    def next(self, n):
        self.s = (self.s * 1664525 + 1013904223) & 0xFFFFFFFF
        return (self.s >> 8) % n


# =====================================================================================
# Table writer
# =====================================================================================

TABLES = {}


def table(name, cols, rows):
    """cols: list of (key, Chinese description, default). rows: list of lists."""
    lines = [",".join(c[0] for c in cols), ",".join(c[1] for c in cols),
             ",".join(str(c[2]) for c in cols)]
    for r in rows:
        assert len(r) == len(cols), (name, r)
        cells = [str(v) for v in r]
        for c in cells:
            assert "," not in c and "\n" not in c, (name, c)
        lines.append(",".join(cells))
    TABLES[name] = "\n".join(lines) + "\n"


# =====================================================================================
# Heroes
# =====================================================================================

# kind, row base, name per band (list or one), physical?, hp, atk-or-mag, def, mag_def,
# atk_speed, crt, dodge, speed, taunt, is_air, get_card
HEROES = [
    ("Qishi", 1, "骑士", True, 800, 42, 20, 12, "0.6", 8, 5, 30, 3, 0, 0),
    ("Dilong", 11, "地龙", True, 1100, 40, 28, 16, "0.8", 5, 2, 25, 4, 0, 100),
    ("Tianlong", 21, "天龙", False, 700, 60, 14, 22, "0.8", 8, 6, 30, 2, 1, 100),
    ("Jujishou", 31, "狙击手", True, 550, 55, 10, 10, "0.6", 15, 8, 30, 1, 0, 100),
    ("Fashi", 41, ["冰法师"] * 4 + ["圣魔导士"] * 4, False, 600, 45, 10, 20, "1", 8, 5, 28, 1, 0, 0),
    ("Cike", 51, "刺客", False, 650, 40, 12, 14, "0.5", 18, 15, 40, 1, 0, 100),
    ("Yuangu", 61, "远古骑士", True, 950, 50, 24, 14, "0.75", 8, 3, 26, 3, 0, 100),
    ("Guiwu", 71, "鬼武者", True, 750, 48, 16, 12, "0.7", 12, 10, 35, 2, 0, 100),
    ("Zhongjian", 81, "重剑士", True, 1000, 52, 26, 16, "0.75", 8, 3, 26, 3, 0, 100),
    ("Tiejuren", 91, "铁巨人", True, 1300, 58, 32, 18, "1", 5, 0, 22, 4, 0, 100),
    ("Molong", 101, ["魔龙法师"] * 4 + ["骑龙法师"] * 4, False, 800, 65, 16, 24, "1", 8, 5, 30, 2, 1, 100),
]

MEDALS = {1: 50, 2: 70, 3: 100, 4: 150, 5: 200, 6: 200}  # getJinNum at 29, 59, ... 179


def band_curve(x0, g, j):
    """Returns [(base, inc)] for bands 0..HERO_BANDS-1. g may be a list per band."""
    out = []
    base = x0
    for b in range(HERO_BANDS):
        gb = g[b] if isinstance(g, list) else g
        inc = 0 if x0 == 0 else max(1, rnd(base * gb))
        out.append((base, inc))
        nxt = base + 30 * inc
        if b + 1 <= STAR_BANDS:
            nxt = rnd(nxt * (1 + j))
        base = nxt
    return out


def hero_stat(curve, L):
    b = L // 30
    base, inc = curve[b]
    if L in (1, 30, 60, 90, 120, 150, 180):
        return base
    return base + (L % 30) * inc


def hero_curves(h):
    kind, _, _, phys, hp, att, df, mdf = h[:8]
    hp, df, mdf = hp * DEF_SCALE, df * DEF_SCALE, mdf * DEF_SCALE
    return {
        "hp": band_curve(hp, G_OFF, J_OFF),
        "atk": band_curve(att if phys else 0, G_OFF, J_OFF),
        "mag": band_curve(0 if phys else att, FASHI_MAG_G if kind == "Fashi" else G_OFF, J_OFF),
        "def": band_curve(df, G_DEF, J_DEF),
        "mag_def": band_curve(mdf, G_DEF, J_DEF),
    }


def gen_hero_data():
    cols = [("ID", "编号", 0), ("name", "名称", ""), ("level", "起始等级", 1),
            ("isMagic", "法术英雄", 0),
            ("hp", "生命", 0), ("levelup_hp", "每级生命", 0),
            ("atk", "物理攻击", 0), ("levelup_atk", "每级物攻", 0),
            ("mag", "法术攻击", 0), ("levelup_mag", "每级法攻", 0),
            ("def", "物理防御", 0), ("levelup_def", "每级物防", 0),
            ("mag_def", "法术防御", 0), ("levelup_magdef", "每级法防", 0),
            ("star_hp_add", "进阶生命", 0), ("star_atk_add", "进阶物攻", 0),
            ("star_mag_add", "进阶法攻", 0), ("star_def_add", "进阶物防", 0),
            ("star_magdef_add", "进阶法防", 0),
            ("crt", "暴击", 0), ("dodge", "闪避", 0), ("speed", "移速", 0),
            ("atk_speed", "攻击间隔", 1), ("taunt", "嘲讽", 1), ("is_air", "飞行", 0),
            ("cost_card", "进阶勋章", 0), ("get_card", "解锁勋章", 0)]
    keys = ["hp", "atk", "mag", "def", "mag_def"]
    rows = []
    for h in HEROES:
        kind, base, names, phys = h[0], h[1], h[2], h[3]
        aspd, crt, dodge, spd, taunt, air, getc = h[8:]
        cv = hero_curves(h)
        for b in range(HERO_BANDS):
            name = names[b] if isinstance(names, list) else names
            r = [base + b, name, max(1, 30 * b), 0 if phys else 1]
            for k in keys:
                r += [cv[k][b][0], cv[k][b][1]]
            for k in keys:
                if b == 0:
                    r.append(0)
                else:
                    pb, pi = cv[k][b - 1]
                    r.append(cv[k][b][0] - pb - 29 * pi)
            r += [crt, dodge, spd, aspd, taunt, air, MEDALS.get(b + 1, 0) if b < STAR_BANDS else 0, getc]
            rows.append(r)
    table("heroData", cols, rows)


def gen_up_gold():
    cols = [("ID", "英雄等级", 0), ("gold", "升至下一级所需金币", 0)]
    table("upGold", cols, [[lv, up_gold(lv)] for lv in range(1, LEVEL_CAP + 1)])


# =====================================================================================
# Skills
# =====================================================================================

SKILL_CD = {0: (8.0, 0.5), 1: (12.0, 0.5), 2: (30.0, 1.0)}   # slot: (cd at level 1, cut per level)
SKILL_C = {0: (1.5, 0.25), 1: (2.0, 0.3), 2: (4.0, 0.6)}      # slot: (coefficient at level 1, per level)

# Each skill: (name, kind, text, [(min level, extra text)]). kind: "phys", "mag" (damage
# scales with the coefficient), or "none" (no damage; coefficient kept at 1).
# Text placeholders: {p} = coefficient in percent, {cd} = cooldown in seconds.
SKILLS = [
    ("Qishi", 1000, [
        ("剑气斩", "phys", "每隔{cd}秒挥出一道剑气，对前方敌人造成{p}%攻击力的物理伤害", [(6, "有40%几率眩晕敌人3秒")]),
        ("突刺斩", "phys", "每隔{cd}秒向前突刺，对路径上的敌人造成{p}%攻击力的物理伤害并眩晕1.5秒", [(4, "命中时击破敌人护甲3秒")]),
        ("跳斩", "phys", "高高跃起斩向敌群，造成{p}%攻击力的物理伤害，有20%几率直接斩杀，释放期间无敌", [(4, "命中时为自身恢复生命"), (6, "可击破敌人的护盾"), (7, "斩杀几率提升至40%")]),
    ]),
    ("Tianlong", 1100, [
        ("龙吼", "none", "每隔{cd}秒发出震天龙吼，使周围敌人陷入恐惧5秒", [(3, "恐惧时间延长至7秒"), (4, "恐惧期间敌人持续受到伤害"), (6, "恐惧时间延长至9秒")]),
        ("召唤幼龙", "none", "每隔{cd}秒召唤一只幼龙协同作战，幼龙喷吐龙焰造成法术伤害，存在17秒", [(3, "幼龙存在时间延长至25秒")]),
        ("龙之吐息", "mag", "向前方喷吐龙息，对范围内的敌人造成{p}%法术攻击的法术伤害", [(4, "使敌人灼烧10秒"), (7, "有10%几率直接秒杀敌人")]),
    ]),
    ("Dilong", 1200, [
        ("独角守护", "none", "每隔{cd}秒竖起独角守护自身，吸引身边的敌人", []),
        ("独角冲锋", "phys", "每隔{cd}秒向前冲锋，对撞到的敌人造成{p}%攻击力的物理伤害并眩晕3秒", [(7, "被撞的敌人有50%几率减速5秒")]),
        ("聚怪旋涡", "phys", "召唤旋涡将敌人拉到身前，造成{p}%攻击力的物理伤害并眩晕2秒", [(4, "眩晕时间延长至3秒"), (7, "有10%几率将敌人直接吞噬")]),
    ]),
    ("Zhongjian", 1300, [
        ("振奋人心", "none", "每隔{cd}秒高声呐喊，振奋身边的友军", []),
        ("重斩", "phys", "每隔{cd}秒挥出蓄力重斩，造成{p}%攻击力的物理伤害，技能等级越高伤害加成越高", [(7, "命中时眩晕敌人3秒")]),
        ("圣盾", "none", "举起圣盾，为场上所有友军套上护盾", []),
    ]),
    ("Cike", 1400, [
        ("眩晕斩", "phys", "每隔{cd}秒闪到敌人身后，造成{p}%攻击力的伤害并使其眩晕", [(4, "眩晕时间延长")]),
        ("重伤斩", "phys", "每隔{cd}秒斩出致命一击，造成{p}%攻击力的伤害并使敌人持续流血", [(4, "流血伤害提高")]),
        ("暗影分身", "phys", "召唤暗影分身一同出击，每个分身造成{p}%攻击力的伤害", [(4, "分身数量增加"), (7, "分身存在时间延长")]),
    ]),
    ("Guiwu", 1500, [
        ("闪斩", "phys", "每隔{cd}秒化作一道残影穿过敌群，造成{p}%攻击力的物理伤害", [(4, "穿透的敌人数量增加")]),
        ("拔刀斩", "phys", "每隔{cd}秒蓄势拔刀，对前方敌人造成{p}%攻击力的物理伤害", [(6, "有几率眩晕敌人")]),
        ("鬼头魂", "phys", "召唤鬼头魂环绕自身，对接触的敌人造成{p}%攻击力的物理伤害", [(4, "鬼头魂数量增加"), (7, "持续时间延长")]),
    ]),
    ("Tiejuren", 1600, [
        ("铁球陨落", "phys", "每隔{cd}秒从天而降一颗铁球，对落点周围的敌人造成{p}%攻击力的物理伤害", []),
        ("钢铁意志", "none", "每隔{cd}秒进入钢铁状态，稳住阵脚抵挡敌人", []),
        ("回旋刀", "phys", "掷出巨大的回旋刀，对路径上的敌人造成{p}%攻击力的物理伤害", [(7, "被击中的敌人减速5秒")]),
    ]),
    ("Yuangu", 1700, [
        ("乱刺斩", "phys", "每隔{cd}秒连续突刺，造成{p}%攻击力的物理伤害", [(4, "可击破敌人的护盾"), (7, "命中时眩晕敌人3秒")]),
        ("流星斩", "phys", "每隔{cd}秒斩出流星般的一击，造成{p}%攻击力的物理伤害", []),
        ("落龙斩", "phys", "跃向空中后猛然落下，对敌人造成{p}%攻击力的物理伤害并将其击退", [(4, "可击破敌人的护盾"), (7, "命中时眩晕敌人3秒")]),
    ]),
    ("Fashi", 1800, [
        ("乱射", "mag", "每隔{cd}秒射出一串冰弹，造成{p}%法术攻击的法术伤害", [(4, "使敌人减速5秒"), (7, "并使敌人致盲5秒")]),
        ("圣光球", "mag", "每隔{cd}秒放出圣光球，造成{p}%法术攻击的法术伤害并将敌人击退", [(7, "使敌人致盲5秒")]),
        ("治疗术", "none", "召唤治愈之光，为场上的友军恢复生命", []),
    ]),
    ("Jujishou", 1900, [
        ("投掷手雷", "phys", "每隔{cd}秒投出一枚手雷，造成{p}%攻击力的物理伤害", [(4, "使敌人灼烧10秒")]),
        ("弱点狙击", "phys", "每隔{cd}秒瞄准敌人的弱点射击，造成{p}%攻击力的物理伤害，有10%几率一击必杀", [(4, "一击必杀几率提升至20%")]),
        ("贯穿狙击", "phys", "连续射出贯穿子弹，每发造成{p}%攻击力的物理伤害，有10%几率一击必杀", [(4, "一击必杀几率提升至20%"), (7, "一击必杀几率提升至30%")]),
    ]),
    ("Molong", 2000, [
        ("魔龙之焰", "mag", "每隔{cd}秒喷出魔龙之焰，造成{p}%法术攻击的法术伤害", [(4, "使敌人灼烧")]),
        ("龙鳞护体", "none", "每隔{cd}秒以龙鳞护住自身，减少受到的伤害", []),
        ("魔龙降临", "mag", "召唤魔龙从天而降，对全场敌人造成{p}%法术攻击的法术伤害", [(7, "伤害范围扩大")]),
    ]),
]


def skill_cd(slot, lv):
    c0, d = SKILL_CD[slot]
    return c0 - d * (lv - 1)


def skill_coef(slot, lv, kind):
    if kind == "none":
        return 1.0
    c0, d = SKILL_C[slot]
    return c0 + d * (lv - 1)


def skill_text(text, extras, slot, lv, kind):
    t = text.format(p=rnd(skill_coef(slot, lv, kind) * 100), cd=fnum(skill_cd(slot, lv)))
    ex = [e for (m, e) in extras if lv >= m]
    if ex:
        t += "；" + "；".join(ex)
    return t + "。"


def gen_skill_data():
    cols = [("ID", "编号", 0), ("name", "技能名", ""), ("level", "技能等级", 1),
            ("show_default", "1级说明", ""), ("show_up", "当前等级说明", ""),
            ("other", "备注", ""), ("cd", "冷却（秒）", 10), ("per_damage", "伤害系数", 1),
            ("shuoming", "说明", "")]
    rows = []
    slot_names = ["被动技能一", "被动技能二", "主动技能"]
    for kind, base, skills in SKILLS:
        for slot, (name, dk, text, extras) in enumerate(skills):
            lv1 = skill_text(text, extras, slot, 1, dk)
            for lv in range(1, 8):
                rid = base + slot * 7 + lv
                up = skill_text(text, extras, slot, lv, dk)
                note = "手动释放，消耗30点能量" if slot == 2 else "自动释放"
                rows.append([rid, name, lv, lv1, up, slot_names[slot],
                             fnum(skill_cd(slot, lv), 1), fnum(skill_coef(slot, lv, dk), 2),
                             "%s%d级：%s" % (name, lv, note)])
    table("skillData", cols, rows)


# =====================================================================================
# Relics
# =====================================================================================

RELICS = [
    (0, "圣剑残片", "骑士", "骑士团代代相传的圣剑残片，"),
    (10, "地龙之角", "地龙", "远古地龙留下的独角，"),
    (20, "天龙逆鳞", "天龙", "天龙咽喉下的一片逆鳞，"),
    (30, "重剑徽章", "重剑士", "重剑士团的荣誉徽章，"),
    (40, "鹰眼瞄镜", "狙击手", "传奇狙击手遗留的瞄镜，"),
    (60, "寒冰法典", "冰法师", "记载着冰系魔法的古老法典，"),
    (70, "暗影匕首", "刺客", "在暗夜中不会反光的匕首，"),
    (80, "远古王冠", "远古骑士", "远古骑士王戴过的王冠，"),
    (90, "鬼面具", "鬼武者", "鬼武者战斗时所戴的面具，"),
    (100, "钢铁之心", "铁巨人", "铁巨人胸中跳动的钢铁之心，"),
]
RELIC_STAGE = ["静静沉睡着", "泛起微弱的光芒", "光芒渐渐明亮", "传出低沉的共鸣",
               "四周浮现出古老的铭文", "完全苏醒，闪耀着神圣的光辉"]
RELIC_PRICE = [3, 5, 8, 12, 16, 20]     # crystal marks; row base+6 is never charged


def gen_sts_data():
    cols = [("ID", "编号", 0), ("name", "圣物名", ""), ("hero", "所属英雄", ""),
            ("level", "圣物等级", 1), ("show", "圣物说明", ""), ("price", "升级所需水晶印记", 1)]
    rows = []
    for base, name, hero, lead in RELICS:
        for lv in range(1, 7):
            rows.append([base + lv, name, hero, lv, "%s%s。" % (lead, RELIC_STAGE[lv - 1]),
                         RELIC_PRICE[lv - 1]])
    table("stsData", cols, rows)


# =====================================================================================
# Monsters
# =====================================================================================

# id: (name, type, drop, isMagic, atk, mag_atk, hp, speed)
MONSTERS = {
    1: ("小黄史莱姆", "史莱姆", 4, 0, 40, 0, 100, 40),
    2: ("小绿史莱姆", "史莱姆", 4, 0, 44, 0, 120, 40),
    3: ("小红史莱姆", "史莱姆", 5, 0, 48, 0, 140, 42),
    4: ("小蓝史莱姆", "史莱姆", 5, 0, 46, 0, 130, 40),
    5: ("蝙蝠炸弹", "召唤物", 0, 0, 80, 0, 30, 60),
    6: ("蓝飞虫", "飞行", 3, 0, 30, 0, 80, 70),
    7: ("小蜘蛛", "召唤物", 2, 0, 30, 0, 70, 70),
    8: ("黄史莱姆", "史莱姆", 6, 0, 60, 0, 250, 40),
    9: ("绿史莱姆", "史莱姆", 6, 0, 64, 0, 280, 40),
    10: ("红史莱姆", "史莱姆", 7, 0, 70, 0, 320, 42),
    12: ("火球怪", "火球", 5, 1, 0, 70, 200, 55),
    13: ("巨型火球怪", "火球", 8, 1, 0, 100, 500, 45),
    14: ("黑火球怪", "火球", 6, 1, 0, 60, 300, 60),
    15: ("蝙蝠", "飞行", 5, 0, 50, 0, 150, 75),
    16: ("吐息蝙蝠", "飞行", 6, 1, 0, 65, 200, 70),
    17: ("风魔", "远程", 8, 1, 0, 90, 400, 35),
    18: ("弹幕怪", "远程", 8, 1, 0, 80, 450, 35),
    19: ("大黄史莱姆", "史莱姆", 10, 0, 100, 0, 600, 35),
    20: ("大绿史莱姆", "史莱姆", 10, 0, 105, 0, 650, 35),
    21: ("大红史莱姆", "史莱姆", 11, 0, 110, 0, 700, 36),
    23: ("死神", "精英", 15, 0, 120, 0, 900, 40),
    24: ("禁锢死神", "远程", 12, 1, 0, 90, 700, 35),
    26: ("巨型蝙蝠", "飞行", 10, 0, 90, 0, 800, 60),
    27: ("投弹蝙蝠", "飞行", 8, 0, 40, 0, 350, 60),
    29: ("弹幕头目", "远程", 14, 1, 0, 120, 1200, 30),
    30: ("火魔法师", "远程", 10, 1, 0, 100, 700, 35),
    31: ("火魔弓手", "远程", 10, 0, 95, 0, 650, 35),
    32: ("火魔血巫", "远程", 10, 1, 0, 80, 600, 35),
    33: ("激光钻地兽", "钻地", 10, 1, 0, 100, 800, 40),
    34: ("巨人", "巨人", 25, 0, 160, 0, 3000, 25),
    36: ("蜘蛛巢穴", "精英", 20, 0, 100, 0, 1500, 30),
    39: ("钻地兽", "钻地", 8, 0, 80, 0, 600, 45),
    42: ("盾卫巨人", "巨人", 30, 0, 170, 0, 3500, 22),
    # The burrowing boss's rings take lives whatever the heroes' levels, the longer the more:
    # kept short-lived, the boss round is decided by how fast its waves fall.
    45: ("钻地兽王", "首领", 100, 0, 250, 0, 9000, 30),
    46: ("焚魔", "首领", 100, 1, 0, 300, 40000, 25),
    47: ("超级黄史莱姆", "史莱姆", 12, 0, 90, 0, 900, 35),
    50: ("超级红史莱姆", "史莱姆", 14, 0, 100, 0, 1000, 36),
    51: ("甲壳钻地兽", "钻地", 10, 0, 90, 0, 900, 40),
}
SPAWNABLE = [1, 2, 3, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 26, 27,
             29, 30, 31, 32, 33, 34, 36, 39, 42, 45, 46, 47, 50, 51]


def gen_guai_data():
    cols = [("ID", "怪物编号", 0), ("name", "名称", ""), ("type", "类型", ""),
            ("drop", "掉落召唤币", 0), ("isMagic", "法术攻击", 0), ("atk", "物理攻击", 0),
            ("mag_atk", "法术攻击力", 0), ("hp", "生命", 1), ("speed", "移速", 40)]
    rows = []
    for i in range(1, 52):
        if i in MONSTERS:
            m = MONSTERS[i]
        else:
            m = ("黄史莱姆（备用）",) + MONSTERS[8][1:]
        m = list(m)
        m[4] *= DEF_SCALE
        m[5] *= DEF_SCALE
        rows.append([i] + m)
    table("guaiData", cols, rows)


# =====================================================================================
# Rounds: modes, factors, rewards, waves
# =====================================================================================

FANGXIAN = {1: {4, 7, 10, 13, 17, 20, 24},
            2: {2, 4, 8, 9, 11, 13, 14, 16, 18, 22, 24, 26, 28, 30, 32, 34, 35}}
KAPAI = {1: {9, 15, 22}, 2: {5, 12, 20, 27}}
CHALLENGE_MODE = {1: 1, 2: 1, 3: 0, 4: 1}
ROUNDS = {1: 25, 2: 35, 9: 4}
SCENE_NAME = {1: "远古神殿", 2: "熔岩神殿", 9: "每日挑战"}
CHALLENGE_NAMES = ["史莱姆入侵", "猎杀宝藏兽", "弹幕危机", "巨人的威胁"]

ROUND_NAMES = {
    1: ["神殿初醒", "史莱姆小径", "狙击手的考验", "第一道防线", "蛛丝回廊", "蝙蝠洞窟",
        "守住石门", "火球来袭", "卡牌试炼", "巨型史莱姆", "失落祭坛", "吐息之夜",
        "断桥防线", "风魔低语", "卡牌对决", "弹幕之雨", "神殿长廊", "超级史莱姆",
        "地底震动", "最后的石阶", "死神降临", "卡牌迷宫", "巢穴深处", "神殿大门",
        "钻地兽王"],
    2: ["熔岩入口", "炽热防线", "火魔营地", "灼热之路", "熔岩卡牌阵", "火焰回廊",
        "血巫之谷", "岩浆桥头", "双重防线", "激光地穴", "炎之壁垒", "熔岩卡牌战",
        "火山口", "烈焰关隘", "甲壳虫潮", "熔火阵地", "死神之舞", "焦土防线",
        "巨人脚步", "卡牌熔炉", "弹幕风暴", "黑炎防线", "熔岩巨人", "灰烬之墙",
        "红巢蔓延", "炼狱长阶", "终极卡牌阵", "火魔军团", "地心之火", "燃烧的城墙",
        "盾卫巨人", "熔岩王座前", "烈焰终章", "神殿核心", "焚魔"],
}


def mode_of(s, r):
    if s == 9:
        return CHALLENGE_MODE[r]
    if r in FANGXIAN[s]:
        return 1
    if r in KAPAI[s]:
        return 2
    return 0


def global_r(s, r):
    if s == 1:
        return r
    if s == 2:
        return 25 + r
    return CHALLENGE_R[r - 1]


# Per-round corrections of the monster life found by tools/fit_rounds.py (global R -> factor):
# the scripted player at the economy model's levels wins each round of normal on most seeds and
# loses at levels a quarter lower. Written by the fitter; 1.0 where the curve alone fits.
# The attack factor of a round moves by the square root of its life factor.
ROUND_HP_TUNE = {2: 6.6, 3: 10.53, 4: 12.9, 5: 6.2, 6: 5.216, 7: 6.075, 8: 4.449, 9: 3.2, 10: 3.253,
                 11: 2.846, 12: 3.646, 13: 2.901, 14: 3.993, 15: 1.174, 16: 2.264, 17: 1.774, 18: 1.112,
                 19: 1.457, 20: 1.223, 21: 0.6247, 22: 0.3092, 23: 0.7416, 24: 0.7108, 25: 0.9232,
                 26: 0.5373, 27: 0.9925, 28: 0.8395, 29: 0.4254, 30: 0.216, 31: 0.755, 32: 0.6054,
                 33: 0.5301, 34: 0.4342, 35: 0.644, 36: 0.2665, 37: 0.104, 38: 0.3228, 39: 0.4569,
                 40: 0.5262, 41: 0.5802, 42: 0.3794, 43: 0.7975, 44: 0.4575, 45: 0.0773, 46: 0.6508,
                 47: 0.5152, 48: 0.4408, 49: 0.3957, 50: 0.2993, 51: 0.6067, 52: 0.045, 53: 0.4411,
                 54: 0.5114, 55: 0.4088, 56: 0.357, 57: 0.4701, 58: 0.3295, 59: 0.486, 60: 0.4995}


def per_round(table, s, r):
    """A round's entry of a per-round correction table; challenges (scene 9) take none."""
    return table.get(global_r(s, r), 1.0) if s != 9 else 1.0


def round_tune(s, r):
    return per_round(ROUND_HP_TUNE, s, r)


def round_hp_add(s, r):
    return hp_add(global_r(s, r)) * MODE_HP[mode_of(s, r)] * round_tune(s, r)


# Per-round attack corrections on top of that square root, found by `fit_rounds.py --attack`:
# where a quarter of the levels lower still won, harder hits make the heroes' life count, or
# (below 1, with more life) softer hits leave more to the heroes' damage.
ROUND_ATK_TUNE = {3: 0.6261, 4: 1.015, 11: 3.586, 12: 0.7087, 13: 1.3, 14: 0.4293, 16: 0.5262, 18: 1.396,
                  19: 0.6994, 21: 3.347, 23: 1.227, 24: 2.021, 25: 0.7725, 26: 1.854, 27: 0.6275,
                  29: 3.638, 31: 1.054, 32: 0.7211, 33: 1.564, 34: 2.012, 36: 2.907, 37: 1.155, 38: 2.331,
                  39: 1.961, 40: 2.533, 41: 1.717, 42: 2.951, 46: 1.16, 48: 1.4, 50: 2, 54: 1.054,
                  59: 1.085}


def round_atk_add(s, r):
    # Attack follows life by its square root, as along the curve, then its own correction.
    return atk_add(global_r(s, r)) * math.sqrt(round_tune(s, r)) * per_round(ROUND_ATK_TUNE, s, r)


# drops: first clear on normal. Special item cycle by round number (type, detail)
FRAG_CARDS = {1: [1, 12, 4, 5, 11, 14, 16, 18, 15], 2: [7, 9, 13, 19, 8, 6, 10, 2, 3, 15, 11]}
MATERIAL_BY_TIER = [0, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14]


def equip_tier_for(R):
    return min(16, R // 4)


def drops(s, r):
    R = global_r(s, r)
    if s == 9:
        return 2500 + 500 * r, 50, 1, 10
    coin = 150 + 20 * r if s == 1 else 700 + 40 * r
    gem = 10 + r if s == 1 else 20 + r
    k = r % 5
    if k == 1:
        return coin, gem, 1, 10 + R // 2                 # skill stones
    if k == 2:
        return coin, gem, 3, MATERIAL_BY_TIER[max(1, equip_tier_for(R))]
    if k == 3:
        cards = FRAG_CARDS[s]
        return coin, gem, 4, cards[(r // 5) % len(cards)]
    if k == 4:
        t = equip_tier_for(R)
        chain = (r // 5) % 4
        eid = [2 * t + 1, 2 * t + 2, 35 + t, 52 + t][chain]
        return coin, gem, 2, eid
    return coin, gem, 5, 3 + R // 5                      # crystal marks


def gen_round_data():
    cols = [("ID", "编号", 0), ("round", "关卡", 1), ("scene", "章节", 1),
            ("scene_name", "章节名", ""), ("day", "天数", 1),
            ("level_mode", "玩法（0普通 1防线 2卡牌）", 0), ("hp_add", "怪物生命倍率", 1),
            ("atk_add", "怪物攻击倍率", 1), ("drop_coin", "首通金币", 0),
            ("drop_gem", "首通钻石", 0), ("drop_type", "特殊掉落类型", 1),
            ("drop_number", "特殊掉落数量或编号", 1), ("ming", "关卡名", "")]
    rows = []
    for s in (1, 2, 9):
        for r in range(1, ROUNDS[s] + 1):
            coin, gem, dt, dn = drops(s, r)
            name = CHALLENGE_NAMES[r - 1] if s == 9 else ROUND_NAMES[s][r - 1]
            rows.append([s * 1000 + r, r, s, SCENE_NAME[s], r, mode_of(s, r),
                         fnum(max(0.01, round_hp_add(s, r))), fnum(max(0.01, round_atk_add(s, r))),
                         coin, gem, dt, dn, name])
    table("roundData", cols, rows)


# monster roster: (first global round, pool) -- "fodder", "main" and "elite" pools
ROSTER = [
    # R from, fodder, main, elite. Each hit on the crystal takes a life; burrowers surface at the
    # crystal, past the heroes: they stay a minority of the main pool (one kind in four to six) and
    # out of the fodder, so the heroes meet most of a wave. Shooters come only as elites: the fire
    # casters of scene 2 (30-32), which outrange the crystal's guard, and the wind demons (17), which
    # shoot from their post whatever the heroes' levels (in the main pool they decided rounds by
    # luck). The barrage shooters (18, 29), whose every bullet can take a life, come only in
    # challenge 3, where the wind demons come in small groups (SMALL_GROUPS).
    (1, [1], [1], []),
    (2, [1, 2], [8], []),
    (3, [1, 2, 3], [8, 9], []),
    (5, [1, 2, 3, 7], [8, 9, 10], []),
    (6, [1, 2, 3, 7], [8, 9, 10, 15], [12]),
    (9, [2, 3, 7, 15], [9, 10, 12, 9], [19, 20]),   # no breath bats (16): a lone knight cannot hold them
    (12, [3, 7, 15], [10, 14, 19], [13, 17, 21]),
    (15, [7, 12, 15], [14, 19, 20], [21, 26, 47, 17]),
    (18, [8, 12, 15], [19, 20, 39, 47, 20], [26, 47, 50, 17]),     # one burrower kind in five, none in the fodder
    (21, [9, 10, 15], [20, 21, 39, 47, 21], [23, 50, 36, 17]),
    (26, [8, 9, 10], [19, 20, 21, 51, 47], [30, 33, 23]),
    (32, [8, 9, 10], [20, 21, 47, 39, 19], [23, 24, 26, 31]),
    (40, [10, 27, 47], [21, 47, 50, 51, 20, 19], [34, 36, 32]),
    (48, [10, 47, 19], [47, 50, 20, 21, 51, 19], [34, 42, 33, 30]),
]

BURROWERS = {33, 39, 51}
# Kinds that come at most this many to a group, one such group a wave, whatever the pool: every
# bullet of a wind demon can take a life, and five at their post emptied a new crystal in one volley
# at any level; a spider nest pours out five fast spiders a cast, and three flooded it likewise.
SMALL_GROUPS = {17: 2, 36: 1}

# challenges: (fodder, main, elite, final group)
CHALLENGE_ROSTER = {
    1: ([1, 2, 3], [8, 9, 10, 19, 20, 21], [47, 50], (50, 3)),
    2: ([39], [39, 51], [33, 51], (45, 1)),
    3: ([12, 14, 16], [18, 17, 24], [29], (29, 3)),
    4: ([8, 10, 39], [31, 51], [34, 42], (42, 3)),
}


def roster(R):
    cur = ROSTER[0]
    for e in ROSTER:
        if R >= e[0]:
            cur = e
    return cur[1], cur[2], cur[3]


def wave_count(s, r):
    if s == 1 and r == 1:
        return 4                          # tutorial: fixed by code
    if s == 9:
        return 10 if r == 3 else 6
    R = global_r(s, r)
    m = mode_of(s, r)
    if m == 1:
        return 4 + R // 25
    if m == 2:
        return 4 + R // 20
    return min(16, 5 + R // 6)


def wave_total(s, r, w, W):
    R = global_r(s, r)
    m = mode_of(s, r)
    base = {0: 6 + 0.45 * R, 1: 5 + 0.35 * R, 2: 5 + 0.3 * R}[m]
    if s == 9:
        base = 16
    grow = 1 + 0.6 * (w - 1) / max(1, W - 1)
    return max(3, min(32, rnd(base * grow)))


def split_groups(total, cap=GROUP_MAX):
    """Group sizes, each <= cap, the first one smaller than half of the wave."""
    g = -(-total // cap)
    while True:
        sizes = [total // g] * g
        for i in range(total - sum(sizes)):
            sizes[g - 1 - i] += 1
        if g > 1 and sizes[0] * 2 >= total:
            sizes[0] -= 1
            sizes[-1] += 1
        if max(sizes) <= cap:
            return sizes
        g += 1


def make_wave(s, r, w, W, rng):
    """Returns [(monster id, amount, delay)]."""
    if s == 1 and r == 1:                 # tutorial round: the knight alone in wave 1
        return [[(1, 3, 0)], [(1, 2, 0), (2, 3, 3)], [(1, 2, 0), (2, 4, 3)],
                [(1, 3, 0), (2, 3, 3), (8, 2, 3)]][w - 1]
    if s == 1 and r == 4:                 # first defence line: 9 sword soldiers, 2 storms
        return [[(1, 4, 0)], [(1, 2, 0), (2, 3, 3)], [(2, 2, 0), (8, 2, 3), (1, 2, 3)],
                [(1, 3, 0), (8, 2, 3), (9, 2, 3)]][w - 1]
    R = global_r(s, r)
    if s == 9:
        fod, main, eli, final = CHALLENGE_ROSTER[r]
    else:
        fod, main, eli = roster(R)
        final = None
    total = wave_total(s, r, w, W)
    # The first-run rounds keep their first layout (groups of 8, 3 s apart): the tutorial and the
    # director's tests are written against it, and the first-run knight wins it.
    first = s == 1 and r <= 3
    sizes = split_groups(total, 8 if first else GROUP_MAX)
    delay = 3 if first else GROUP_DELAY
    groups = []
    for i, n in enumerate(sizes):
        pool = fod if i == 0 else main
        kind = pool[rng.next(len(pool))]
        # Burrowers surface at the crystal, past the heroes: in chapter 1, where they are new,
        # a wave brings one group of them at most.
        if R <= 25 and kind in BURROWERS and any(g[0] in BURROWERS for g in groups):
            rest = [k for k in pool if k not in BURROWERS]
            kind = rest[rng.next(len(rest))]
        cap = SMALL_GROUPS.get(kind)
        if cap is not None and any(g[0] == kind for g in groups):
            cap = 0
        if cap is not None and n > cap:
            rest = [k for k in pool if k not in SMALL_GROUPS and k not in BURROWERS]
            groups.append([rest[rng.next(len(rest))], n - cap, 0 if i == 0 else delay])
            if cap:
                groups.append([kind, cap, 0])
            continue
        groups.append([kind, n, 0 if i == 0 else delay])
    # elite groups from the middle of the round on
    if eli and w >= max(2, (W + 1) // 2):
        e = eli[rng.next(len(eli))]
        n = min(SMALL_GROUPS.get(e, 3), 1 + (w == W) + (R >= 30 and w == W))
        groups.append([e, n, GROUP_DELAY + 1])
    # boss rounds and challenge finales
    if w == W:
        if s == 1 and r == 25:
            groups.append([45, 1, GROUP_DELAY + 2])
        elif s == 2 and r == 35:
            groups.append([46, 1, GROUP_DELAY + 2])
        elif final:
            groups.append([final[0], final[1], GROUP_DELAY + 2])
    # merge neighbours of the same kind when they fit in one group
    merged = []
    for g in groups:
        if merged and merged[-1][0] == g[0] and merged[-1][1] + g[1] <= GROUP_MAX and len(merged) > 1:
            merged[-1][1] += g[1]
        else:
            merged.append(g)
    return [tuple(g) for g in merged]


def gen_round_cfg():
    cols = [("ID", "编号", 0), ("scNum", "章节", 1), ("roundNum", "关卡", 1),
            ("wave", "波次", 1), ("waveTotle", "总波数", 1), ("monster", "怪物编号", 1),
            ("amount", "数量", 1), ("delay", "出场延迟（秒，累计）", 0),
            ("zhenType", "阵型", 1)]
    rows = []
    for s in (1, 2, 9):
        for r in range(1, ROUNDS[s] + 1):
            W = wave_count(s, r)
            rng = Lcg(s * 1000 + r)
            for w in range(1, W + 1):
                g = make_wave(s, r, w, W, rng)
                rows.append([s * 100000 + r * 100 + w, s, r, w, W,
                             "\\".join(str(x[0]) for x in g),
                             "\\".join(str(x[1]) for x in g),
                             "\\".join(str(x[2]) for x in g), 1])
        if s == 1:   # cheat panel test row (testAddGuai(1, 26, 1))
            rows.append([102601, 1, 26, 1, 1, "1", "3", "0", 1])
    table("roundCfg", cols, rows)


# =====================================================================================
# Cards
# =====================================================================================

# id: (name, type, is_magic, hp, atk, def, mag_def, atk_speed, speed, number, cost, cd, range, taunt, target)
UNIT_CARDS = {
    1: ("剑兵", "近战", "否", 300, 30, 10, 5, "1", 15, 1, 50, 5, 1, 2, "地面", "召唤一名剑兵，手持长剑冲向敌人。"),
    2: ("枪兵", "近战", "否", 220, 24, 8, 4, "1", 16, 3, 80, 12, 1, 1, "地面", "召唤三名枪兵，组成枪阵阻挡敌人。"),
    3: ("弓箭兵", "远程", "否", 200, 36, 5, 5, "1", 13, 1, 50, 12, 5, 1, "地面和空中", "召唤一名弓箭兵，在远处射击敌人。"),
    4: ("魔法兵", "远程", "是", 220, 40, 5, 10, "1", 13, 1, 50, 12, 5, 1, "地面和空中", "召唤一名魔法兵，发射魔法弹造成法术伤害。"),
    5: ("妖兵", "近战", "否", 450, 45, 12, 6, "1", 16, 1, 50, 20, 1, 2, "地面", "召唤一名狂暴的妖兵，冲入敌阵奋力厮杀。"),
    6: ("巨人兵", "近战", "否", 900, 50, 20, 10, "1", 13, 1, 80, 20, 1, 4, "地面", "召唤一名巨人兵，用厚重的身躯挡住敌人。"),
    7: ("中级箭塔", "防御塔", "否", 1000, 40, 20, 10, "0.4", 0, 1, 50, 8, 6, 0, "地面和空中", "在塔座上建造中级箭塔，快速射击附近的敌人。"),
    8: ("高级连弩", "防御塔", "否", 1200, 35, 25, 12, "0.3", 0, 1, 50, 10, 6, 0, "地面和空中", "在塔座上建造高级连弩，连续射出弩箭。"),
    9: ("初级魔塔", "防御塔", "是", 900, 90, 15, 20, "1", 0, 1, 50, 10, 6, 0, "地面和空中", "在塔座上建造初级魔塔，发射魔法球造成法术伤害。"),
    10: ("中级炮塔", "防御塔", "是", 1100, 150, 25, 20, "1.5", 0, 1, 50, 10, 6, 0, "地面", "在塔座上建造中级炮塔，炮弹落地造成范围法术伤害。"),
}
CARD_GROWTH = 0.03      # per-level increment = band base x this
CARD_BAND = 1.9         # band base multiplier
CARD_COSTUP = [10, 20, 40, 70, 100, 150]

SPELL_CARDS = {
    11: ("治疗术", "指定区域生成圆形治疗光环，每秒恢复友军生命，持续10秒。", 50, 10),
    12: ("雷暴术", "在指定区域降下4道雷电，每道雷电对范围内的敌人造成伤害。", 30, 8),
    13: ("冰冻术", "冻结指定区域内的敌人5秒，并造成伤害。", 30, 8),
    14: ("尖刺滚木", "放出一根尖刺滚木，碾过敌人并将其击退。", 30, 8),
    15: ("魔法墙", "在指定位置生成魔法屏障抵挡远程子弹。", 50, 8),
    16: ("尖刺", "在指定位置布下尖刺，每秒对经过的敌人造成伤害。", 30, 8),
    17: ("连锁闪电", "在指定区域召唤连锁闪电，在敌人之间来回跳跃造成伤害。", 30, 8),
    18: ("麻痹陷阱", "在指定位置布下麻痹陷阱，使踩中的敌人麻痹3秒并受到伤害。", 30, 8),
    19: ("中毒陷阱", "在指定位置布下中毒陷阱，使踩中的敌人中毒10秒并受到伤害。", 30, 8),
}


def gen_card_data():
    cols = [("ID", "编号", 0), ("cardId", "卡牌编号", 0), ("name", "名称", ""),
            ("info", "说明", ""), ("level", "起始等级", 1), ("type", "类型", ""),
            ("is_magic", "法术伤害", "否"), ("hp", "生命", 0), ("atk", "攻击", 0),
            ("def", "物理防御", 0), ("mag_def", "法术防御", 0), ("atk_speed", "攻击间隔", 1),
            ("speed", "移速", 0), ("levelup_hp", "每级生命", 0), ("levelup_atk", "每级攻击", 0),
            ("levelup_mag", "每级法攻", 0), ("levelup_def", "每级物防", 0),
            ("levelup_magdef", "每级法防", 0), ("costUp", "升级所需碎片", 10),
            ("number", "单位数量", 1), ("cost", "召唤币价格", 50), ("cd", "冷却", 8),
            ("range", "射程", 1), ("taunt", "嘲讽", 0), ("target", "攻击目标", "地面")]
    rows = []
    for cid in range(1, 11):
        (name, typ, mg, hp, atk, df, mdf, aspd, spd, num, cost, cd, rng_, taunt, tar, info) = UNIT_CARDS[cid]
        for t in range(6):
            m = CARD_BAND ** t
            vals = [rnd(hp * DEF_SCALE * m), rnd(atk * m), rnd(df * DEF_SCALE * m),
                    rnd(mdf * DEF_SCALE * m)]
            incs = [max(1, rnd(v * CARD_GROWTH)) for v in vals]
            lv0 = 30 * t if t else 1
            rows.append([cid * 100 + t, cid, name, info, lv0, typ, mg] + vals + [aspd, spd] +
                        [incs[0], incs[1], 0, incs[2], incs[3], CARD_COSTUP[t], num, cost, cd,
                         rng_, taunt, tar])
    for cid in range(11, 20):
        name, info, costup, cd = SPELL_CARDS[cid]
        rows.append([cid * 100, cid, name, info, 1, "法术", "是" if cid in (12, 13, 17) else "否",
                     0, 0, 0, 0, "1", 0, 0, 0, 0, 0, 0, costup, 1, 50, cd, 3, 0,
                     "地面和空中" if cid in (12, 17) else "地面"])
    table("CardData", cols, rows)


def gen_kapai_data():
    cols = [("ID", "编号", 0), ("name", "名称", ""), ("level", "等级", 1), ("type", "类型", ""),
            ("big", "体型", 0), ("isMagic", "法术伤害", 0), ("number", "单位数量", 1),
            ("cost", "价格", 50), ("cd", "冷却", 8), ("range", "射程", 1), ("taunt", "嘲讽", 0),
            ("hp", "生命", 0), ("atk", "攻击", 0), ("def", "物理防御", 0), ("mag_def", "法术防御", 0),
            ("atk_speed", "攻击间隔", 1), ("speed", "移速", 0)]
    rows = []
    for cid in range(1, 11):
        (name, typ, mg, hp, atk, df, mdf, aspd, spd, num, cost, cd, rng_, taunt, tar, info) = UNIT_CARDS[cid]
        rows.append([cid, name, 1, typ, 1 if cid == 6 else 0, 1 if mg == "是" else 0, num, cost, cd,
                     rng_, taunt, hp * DEF_SCALE, atk, df * DEF_SCALE, mdf * DEF_SCALE, aspd, spd])
    table("kapaiData", cols, rows)


# =====================================================================================
# Equipment
# =====================================================================================

TIER_PREFIX = ["铁质", "青铜", "精钢", "寒铁", "秘银", "烈焰", "风暴", "大叔", "龙牙",
               "冰魔", "封魔", "月光", "超神", "圣魔", "龙鳞", "暗影", "阿修罗"]
TIER_ENG = ["Iron", "Bronze", "Steel", "Frost Iron", "Mithril", "Flame", "Storm", "Uncle",
            "Dragon Fang", "Ice Demon", "Seal", "Moon", "Godlike", "Holy", "Dragon Scale",
            "Shadow", "Asura"]
SUIT_TIERS = {4: "秘银套装", 7: "大叔套装", 11: "月亮套装", 16: "阿修罗套装"}


def quality(k):
    if k == 12:
        return "超神"
    if k in SUIT_TIERS:
        return "套装"
    return ["普通", "普通", "普通", "精良", "精良", "精良", "稀有", "稀有", "稀有", "史诗",
            "史诗", "史诗", "超神", "神器", "神器", "神器", "神器"][k]


EQ_GROW = 1.3           # effect1 x per tier (weapons, accessories)
EQ_DEF_GROW = 1.22      # armour defences x per tier
SUIT_BONUS = 1.1        # suit pieces a little above their neighbours


def equip_values(k):
    m = SUIT_BONUS if k in SUIT_TIERS else 1.0
    return {
        "patk": rnd(20 * EQ_GROW ** k * m),
        "matk": rnd(22 * EQ_GROW ** k * m),
        "def": rnd(6 * DEF_SCALE * EQ_DEF_GROW ** k * m),
        "mdef": rnd(5 * DEF_SCALE * EQ_DEF_GROW ** k * m),
        "hp": rnd(150 * DEF_SCALE * EQ_GROW ** k * m),
    }


def forge_gold(k):
    return 100 if k == 0 else int(round(500 * 1.36 ** (k - 1) / 50.0)) * 50


def gen_equips_data():
    cols = [("ID", "装备编号", 0), ("equip_name", "名称", ""), ("type", "部位", ""),
            ("quality", "品质", "普通"), ("level", "阶级", 0), ("EngName", "英文名", ""),
            ("suit", "套装", "无"), ("distribute", "属性", ""), ("effect1", "主属性", 0),
            ("effect2", "副属性", 0), ("material1", "合成所需下级装备", 0),
            ("material_amount", "下级装备数量", 1), ("material2", "合成材料", 0),
            ("coin_cost", "金币", 100), ("material2_amount", "材料数量", 1)]
    rows = {}
    for k in range(17):
        v = equip_values(k)
        suit = SUIT_TIERS.get(k, "无")
        mat2 = MATERIAL_BY_TIER[k]
        common = dict(quality=quality(k), level=k, suit=suit, mat2=mat2,
                      gold=forge_gold(k), mat2n=1 + k // 4, amount=2 if k < 8 else 3)
        pieces = [
            (2 * k + 1, "长剑", "武器", "Sword", "物理攻击", v["patk"], 0, 2 * k - 1),
            (2 * k + 2, "法杖", "武器", "Staff", "法术攻击", v["matk"], 0, 2 * k),
            (35 + k, "铠甲", "防具", "Armor", "物理防御", v["def"], v["mdef"], 34 + k),
            (52 + k, "戒指", "饰品", "Ring", "生命值", v["hp"], 0, 51 + k),
        ]
        for eid, noun, typ, eng, dist, e1, e2, lower in pieces:
            rows[eid] = [eid, TIER_PREFIX[k] + noun, typ, common["quality"], k,
                         TIER_ENG[k] + " " + eng, suit, dist, e1, e2,
                         lower if k else 0, common["amount"], mat2, common["gold"],
                         common["mat2n"]]
    table("EquipsData", cols, [rows[i] for i in range(1, 69)])


# =====================================================================================
# Economy and texts
# =====================================================================================

SAN_ONE = [
    (101, "英勇", "所有上场英雄的攻击力提升10%。"),
    (102, "疾风", "所有上场英雄的攻击间隔缩短0.2秒。"),
    (103, "锋锐", "所有上场英雄的暴击提升10点。"),
    (104, "复仇", "有英雄阵亡时，其他上场英雄的攻击力提升20%，持续10秒。"),
    (105, "专注", "所有上场英雄的被动技能冷却时间缩短20%。"),
    (201, "绝境守护", "第一位生命低于20%的英雄获得20%的防御提升。"),
    (202, "坚韧", "所有上场英雄的生命上限提升10%，并恢复少量生命。"),
    (203, "铁壁", "所有上场英雄的物理防御和法术防御提升20%。"),
    (204, "战神", "英雄击杀敌人时有几率获得2秒无敌。"),
    (205, "水晶护盾", "水晶获得可抵挡3次攻击的护盾，每15秒恢复。"),
    (206, "减速光环", "水晶周围的敌人移动速度降低40%。"),
    (301, "水晶修复", "水晶恢复3点生命。"),
    (302, "复活", "第一位阵亡的英雄立即以50%的生命复活。"),
    (303, "生命之泉", "所有英雄每10秒恢复5%的生命。"),
    (304, "吸收", "英雄受到伤害时有15%几率恢复5%的生命。"),
    (305, "反击", "水晶受到攻击时发射反击弹，直接消灭攻击者。"),
]

CRYSTAL_SKILLS = {
    110: ("火球术", ["水晶每2秒向前方发射3枚火球", "水晶每2秒向前方发射3枚火球", "水晶每2秒向前方发射4枚火球",
                     "水晶每2秒向前方发射5枚火球", "水晶每1.5秒向前方发射5枚火球", "水晶每1.5秒向前方发射5枚火球"]),
    120: ("大地震波", ["水晶每2秒向敌人发出一道震波", "水晶每2秒向敌人发出一道更大的震波",
                      "水晶每2秒连续发出两道大震波", "水晶每2秒连续发出三道大震波",
                      "水晶每2秒连续发出三道大震波", "水晶每2秒连续发出三道大震波，有几率直接消灭敌人"]),
    130: ("闪电链", ["水晶每2.5秒释放一次闪电链", "水晶每2.5秒释放两次闪电链", "水晶每2.5秒释放两次闪电链",
                    "水晶每2.5秒释放两次闪电链", "水晶每2.5秒释放三次闪电链", "水晶每2.5秒释放三次闪电链"]),
    140: ("追踪弹", ["水晶每1.2秒发射一枚追踪弹", "水晶每1.2秒发射两枚追踪弹", "水晶每0.8秒发射两枚追踪弹",
                    "水晶每0.8秒发射两枚穿透追踪弹", "水晶每0.8秒发射两枚穿透追踪弹，伤害提升50%",
                    "水晶每0.8秒发射两枚穿透追踪弹"]),
    150: ("烈焰闪电", ["水晶每2.6秒释放一次烈焰闪电", "水晶每2.6秒释放两次烈焰闪电", "水晶每2.6秒释放两次烈焰闪电",
                      "水晶每2.6秒释放两次烈焰闪电", "水晶每2.6秒释放三次烈焰闪电", "水晶每2.6秒释放三次烈焰闪电"]),
    160: ("狂风", ["水晶每10秒掀起狂风，伤害周围的敌人", "水晶每10秒掀起狂风，伤害周围的敌人",
                  "水晶每10秒掀起狂风，范围扩大", "水晶每10秒掀起更强的狂风",
                  "水晶每7秒掀起更强的狂风", "水晶每7秒掀起最强的狂风"]),
}


def gen_san_one():
    cols = [("ID", "编号", 0), ("name", "名称", ""), ("show", "说明", "")]
    rows = [[i, n, s] for i, n, s in SAN_ONE]
    for fam, (name, texts) in CRYSTAL_SKILLS.items():
        for k in range(6):
            if k == 0:
                rows.append([fam, name, "水晶习得%s：%s。" % (name, texts[0])])
            else:
                rows.append([fam + k, "%s %d级" % (name, k), "%s升至%d级：%s。" % (name, k, texts[k])])
    rows.sort(key=lambda r: r[0])
    table("sanOneData", cols, rows)


# day: (djID, count). 1 diamonds, 2 skill stones, 3 crystal marks, 4 sniper, 5 archer card, 7 box keys
QIAN = [(1, 100), (2, 30), (5, 1), (7, 1), (1, 100), (3, 5), (4, 1),
        (2, 40), (1, 120), (7, 2), (3, 6), (2, 50), (1, 150), (7, 3),
        (2, 50), (1, 150), (3, 8), (7, 2), (2, 60), (1, 180), (3, 10),
        (2, 60), (1, 200), (7, 3), (3, 12), (2, 80), (1, 250), (7, 5)]
QIAN_NAMES = {1: "钻石", 2: "技能石", 3: "水晶印记", 4: "英雄：狙击手", 5: "卡牌：弓箭兵", 7: "宝箱钥匙"}


def gen_qian_data():
    cols = [("ID", "签到天数", 0), ("djID", "奖励类型", 1), ("name", "奖励", ""), ("count", "数量", 1)]
    rows = []
    for d, (dj, n) in enumerate(QIAN, 1):
        name = QIAN_NAMES[dj] if dj in (4, 5) else "%s×%d" % (QIAN_NAMES[dj], n)
        rows.append([d, dj, name, n])
    table("qianData", cols, rows)


def gen_pao_cfg():
    cols = [("ID", "编号", 0), ("jin1", "剩余金币气泡数", 1), ("jin2", "2000金币气泡", 0),
            ("jin3", "3000金币气泡", 0), ("jin4", "4000金币气泡", 0), ("jin5", "5000金币气泡", 0)]
    rows = []
    for k in list(range(1, 28)) + [29]:
        low = 0 if k == 1 else (57000 if k == 29 else 3000 + 2000 * (k - 1))
        budget = int(low * 0.7)
        counts = {}
        for d, cap in ((5000, 6), (4000, 2), (3000, 2), (2000, 2)):
            n = min(cap, budget // d)
            counts[d] = n
            budget -= n * d
        rest = 5 if k == 1 else (3 if k < 15 else 4)
        rows.append([k, rest, counts[2000], counts[3000], counts[4000], counts[5000]])
    table("paoCfg", cols, rows)


def gen_unread_tables():
    table("shopConfig", [("ID", "编号", 0), ("name", "商品", ""), ("price", "价格", 0),
                         ("currency", "货币", "钻石")],
          [[1, "金币×10000", 100, "钻石"], [2, "技能石×30", 150, "钻石"],
           [3, "宝箱钥匙×1", 200, "钻石"]])
    table("languageConfig", [("ID", "编号", 0), ("key", "键", ""), ("zh", "中文", "")],
          [[1, "game_name", "水晶守卫"], [2, "scene_1", "远古神殿"], [3, "scene_2", "熔岩神殿"]])
    table("shopDay", [("ID", "编号", 0), ("name", "商品", ""), ("show", "说明", ""),
                      ("num", "数量", 1), ("pers", "折扣", 100), ("zuan", "钻石价格", 0),
                      ("gold", "金币价格", 0)],
          [[1, "技能石", "用于升级英雄技能。", 30, 100, 100, 0],
           [2, "水晶印记", "用于升级英雄圣物。", 5, 100, 150, 0],
           [3, "原矿", "铸造装备的基础材料。", 5, 100, 0, 5000]])


# =====================================================================================

def generate():
    TABLES.clear()
    gen_hero_data()
    gen_sts_data()
    gen_skill_data()
    gen_unread_tables()
    gen_san_one()
    gen_round_cfg()
    gen_round_data()
    gen_guai_data()
    gen_kapai_data()
    gen_card_data()
    gen_pao_cfg()
    gen_qian_data()
    gen_equips_data()
    gen_up_gold()
    return TABLES


def report():
    # The knight's level when a new player first reaches the round, from the economy
    # model (it reads the tables as written); challenges open once chapter 1 is cleared.
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import balance
    eco = balance.economy()
    print("R  round  mode  hp_add atk_add  crystal(L)  hero level  knight hp/atk/def")
    for s in (1, 2, 9):
        for r in range(1, ROUNDS[s] + 1):
            R = global_r(s, r)
            L = r if s == 1 else (r + 25 if s == 2 else r * 15 + 60)
            fashi = hero_curves(HEROES[4])["mag"]
            hl = eco.get((s, r) if s != 9 else (2, 1), {}).get("levels", {}).get("Qishi", 1)
            kc = hero_curves(HEROES[0])
            print("%2d %d-%-3d %d  %6.2f %6.2f  %6d  %4d  %6d/%5d/%4d" % (
                R, s, r, mode_of(s, r), round_hp_add(s, r), round_atk_add(s, r),
                hero_stat(fashi, L), hl, hero_stat(kc["hp"], hl), hero_stat(kc["atk"], hl),
                hero_stat(kc["def"], hl)))


def main(argv):
    if "--report" in argv:
        report()
        return 0
    tables = generate()
    if "--check" in argv:
        bad = []
        for name, text in tables.items():
            path = os.path.join(OUT, name + ".csv")
            try:
                with open(path, "rb") as f:
                    cur = f.read()
            except OSError:
                cur = None
            if cur != text.encode("utf-8"):
                bad.append(name)
                print("differs from the generator: assets/Text/%s.csv" % name)
        if bad:
            print("run: python3 tools/gen_tables.py")
            return 1
        print("all %d tables match the generator" % len(tables))
        return 0
    os.makedirs(OUT, exist_ok=True)
    for name, text in tables.items():
        with open(os.path.join(OUT, name + ".csv"), "wb") as f:
            f.write(text.encode("utf-8"))
    print("wrote %d tables to %s" % (len(tables), OUT))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
