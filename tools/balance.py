#!/usr/bin/env python3
"""The balance harness: an economy model of a new player, the scripted player
(build/cg-autoplay) over the rounds, and the report docs/balance.md.

    python3 tools/balance.py                 every round x 3 degrees x 10 seeds
    python3 tools/balance.py --rounds 1-1,1-2,1-3 --degrees 1 --seeds 5
    python3 tools/balance.py --economy       the economy model only
    python3 tools/balance.py --sitting       the first-sitting model only

The economy model reads the tables (first-clear gold, replay gold, level-up
prices) and the idle-gold rate, and plays a new player's days: each day the
next rounds are cleared once on normal, replayed a few times, idle gold is
collected, and all gold goes into the levels of the heroes in hand. Its day 1
is the first sitting (first_sitting): the first hour, rounds in order, with
what the tutorial, the wins, the tasks, sign-in, the supply strip and the idle
gold of those minutes give, and the shop's gold exchange once the gold runs out."""
import argparse
import csv
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TEXT = os.path.join(ROOT, "assets", "Text")

# A new player's habits (assumptions, stated in the report).
ROUNDS_PER_DAY = 3      # first clears a day
REPLAYS_PER_ROUND = 2   # replays of the round just cleared, at 10 % of its gold
IDLE_HOURS_PER_DAY = 8  # idle gold collected a day (the bubble holds at most 12 h)
STOCK = {1: 10, 12: 3}  # the defence-line stock the scripted player brings: card id -> units (the card limits)
SUPPLY_CLAIMS = 10      # supply-strip items claimed a day (about an hour of cooldowns)
TASKS_DONE = 6          # daily tasks done and collected (500 gold, 50 diamonds each)
DIAMOND_WISHES = 10     # free diamond wishes a day (50 diamonds each)
VIDEO_WISHES = 2        # video wishes a day (250 diamonds each)
SHOP_VIDEO_CELL = True  # the shop's free video cell is taken every day
BOX_PRICE = 300         # every 300 diamonds go into a diamond box
ROUNDS = {1: 25, 2: 35}
# Held-out seeds start here; the fitter plays seeds 1..N below it, so it never sees them.
HOLDOUT_FROM = 101
HOLDOUT_MAX = 100  # the held-out seeds are 101-200 at most; the fitter's check seeds lie above
HEROES_BY_INDEX = 10    # medals name a hero index 1 to 10, uniformly
ADVANCE = [(29, 50), (59, 70), (89, 100), (119, 150), (149, 200), (179, 200)]  # level, medals
HAND = ["Qishi", "Fashi", "Jujishou"]  # the knight; the mage (free to unlock); the sniper (sign-in day 7)
CHALLENGE_FROM = 25     # rounds cleared before challenge 1 is fought daily (won once, swept once)
SNIPER_DAY = 7          # sign-in day of the sniper
ARCHER_DAY = 3          # sign-in day of the archer card (card 3)
# The days after the first sitting take the skill screen's free raises (--no-skill-raises: none).
SKILL_RAISES = True
FREE_RAISES = 5         # free skill raises a day (by video), the lowest open slot first
SKILL_TOP = 7           # a skill's last level


def read_table(name):
    with open(os.path.join(TEXT, name + ".csv"), encoding="utf-8") as f:
        rows = list(csv.reader(f))
    keys = rows[0]
    return [dict(zip(keys, r)) for r in rows[2:] if r and r[0]]


def daily_income(cleared1, cleared2, sign_day, qian):
    """Expected gold, diamonds, medals (all heroes together) and card fragments
    (all cards together) of one day's habits."""
    gold = zuan = medals = frags = 0.0
    # Supply strip: 50 items of kind 1..8 uniformly; kinds 1 gold, 2 50 diamonds, 5 a medal, 6 a fragment.
    k = SUPPLY_CLAIMS / 8.0
    g1 = 50 * (cleared1 + 1) if cleared1 < 25 else (50 * (cleared2 + 26) if cleared2 < 35 else 3000)
    gold += k * g1
    zuan += k * 50
    medals += k
    frags += k
    # Shop video cell: 0-9 two medals, 10-19 five, 20-29 two fragments, 30-39 five.
    if SHOP_VIDEO_CELL:
        medals += 0.1 * 2 + 0.1 * 5
        frags += 0.1 * 2 + 0.1 * 5
    gold += TASKS_DONE * 500
    zuan += TASKS_DONE * 50 + DIAMOND_WISHES * 50 + VIDEO_WISHES * 250
    # Sign-in: today's row of qianData (1 diamonds, 7 box keys; 4 and 5 unlock, handled by the caller).
    row = qian.get(sign_day)
    if row and row[0] == 1:
        zuan += row[1]
    return gold, zuan, medals, frags


def economy(after_sitting=True):
    """Per round (scene, round): the hero levels, gold, medals and cards a new
    player has when first playing it. Day 1 is the first sitting (first_sitting);
    the days after it clear ROUNDS_PER_DAY rounds each."""
    rounds = {int(r["ID"]): r for r in read_table("roundData")}
    up = {int(r["ID"]): int(r["gold"]) for r in read_table("upGold") if int(r["ID"]) > 0}
    qian = {int(r["ID"]): (int(r["djID"]), int(r["count"])) for r in read_table("qianData") if int(r["ID"]) > 0}
    levels = {"Qishi": 1}
    medals = {h: 0.0 for h in HAND}  # the hand's own medals (a tenth of all medals each)
    gold, zuan, keys, cleared1, cleared2, day = 0, 0.0, 0, 0, 0, 1
    frag_total = 0.0
    card_frags = {}
    cards = [1]
    slots = {}  # (hero, slot) -> skill level
    out = {}
    order = [(1, r) for r in range(1, ROUNDS[1] + 1)] + [(2, r) for r in range(1, ROUNDS[2] + 1)]
    sitting = first_sitting() if after_sitting else None

    def new_day():
        nonlocal gold, zuan, keys, frag_total
        sign = (day - 1) % 28 + 1
        g, z, m, f = daily_income(cleared1, cleared2, sign, qian)
        row = qian.get(sign)
        if row and row[0] == 7:
            keys += row[1]
        if day % 2 == 1:
            keys += 1  # the key box is free once every 48 hours
        gold += int(g)
        zuan += z
        # Diamond boxes: five items of which 65-84 are 3-5 medals and 85-99 3-5 fragments.
        boxes = int(zuan // BOX_PRICE)
        zuan -= boxes * BOX_PRICE
        m += boxes * 5 * 0.20 * 4
        f += boxes * 5 * 0.15 * 4
        # Key boxes: five items of which 80-89 are 5-8 medals and 90-99 5-7 fragments.
        m += keys * 5 * 0.10 * 6.5
        f += keys * 5 * 0.10 * 6
        keys = 0
        if cleared1 + cleared2 >= CHALLENGE_FROM:
            m += 2 * 10  # challenge 1 on normal: 10 medals a win and 10 a sweep
        for h in medals:
            medals[h] += m / HEROES_BY_INDEX
        frag_total += f
        if sign == ARCHER_DAY and 3 not in cards:
            cards.append(3)
        if sign == SNIPER_DAY and "Jujishou" not in levels:
            levels["Jujishou"] = 1
        if SKILL_RAISES:
            for _ in range(FREE_RAISES):
                open_ = [k for k in open_slots(levels) if slots.get(k, 1) < SKILL_TOP]
                if not open_:
                    break
                k = min(open_, key=lambda k: (slots.get(k, 1), HAND.index(k[0]), k[1]))
                slots[k] = slots.get(k, 1) + 1

    def spend():
        nonlocal gold
        # Gold goes to the lowest hero first; an advancement level needs that hero's medals.
        while True:
            h = min(levels, key=lambda x: (levels[x], HAND.index(x)))
            lv = levels[h]
            adv = dict(ADVANCE).get(lv)
            if adv is not None:
                if medals[h] >= adv:
                    medals[h] -= adv
                    levels[h] += 1
                    continue
                # This hero waits for medals; level the others that can still rise.
                others = [x for x in levels if x != h and dict(ADVANCE).get(levels[x]) is None]
                if not others:
                    return
                h = min(others, key=lambda x: levels[x])
                lv = levels[h]
            if gold < up[lv]:
                return
            gold -= up[lv]
            levels[h] += 1

    if sitting:
        fs, st = sitting
        for k, e in fs.items():
            out[k] = {"levels": dict(e["levels"]), "gold": e["gold"], "day": 1, "cards": list(e["cards"]),
                      "cardLevel": 1, "medals": 0.0, "skills": 1}
        levels = dict(st["levels"])
        gold, zuan, cleared1 = int(st["gold"]), st["zuan"], st["cleared"]
        cards, card_frags, frag_total = list(st["cards"]), dict(st["frags"]), st["fragAll"]
        for h in medals:
            medals[h] = st["medals"]
        order = order[len(fs):]
        # The rest of day 1: the idle gold waiting the next morning, then day 2.
        gold += (10 + cleared1) * 60 * IDLE_HOURS_PER_DAY
        day = 2
        new_day()
        spend()
    for i, (s, r) in enumerate(order):
        if s == 1 and r == 2:
            levels.setdefault("Fashi", 1)  # the mage costs no medals: unlocked after the first round
        if round_mode(s, r) == 1 and (s, r) != (1, 4):
            # A defence-line round spends its building stock, bought before the battle
            # (1-4's comes with the tutorial); what the gold cannot pay stays unbought.
            gold -= min(gold, stock_gold(card_level(frag_total, card_frags, cards)))
        spend()
        lv = {h: levels[h] for h in HAND if h in levels}
        opened = open_slots(levels)
        out[(s, r)] = {"levels": lv, "gold": gold, "day": day, "cards": list(cards),
                       "cardLevel": card_level(frag_total, card_frags, cards),
                       "medals": round(medals["Qishi"], 1),
                       "skills": sum(slots.get(k, 1) for k in opened) // len(opened)}
        row = rounds.get(s * 1000 + r)
        coin = int(row["drop_coin"]) if row else 0
        gem = int(row["drop_gem"]) if row else 0
        gold += coin + REPLAYS_PER_ROUND * int(coin * 0.1)
        zuan += gem + REPLAYS_PER_ROUND * int(gem * 0.1)
        if row and int(row["drop_type"]) == 4:
            c = int(row["drop_number"])
            card_frags[c] = card_frags.get(c, 0) + 1 + REPLAYS_PER_ROUND
        if s == 1:
            cleared1 += 1
        else:
            cleared2 += 1
        if cleared1 == 3 and 12 not in cards:
            cards.append(12)  # the lightning card is given once three rounds are cleared
        if (i + 1) % ROUNDS_PER_DAY == 0:
            rate = 10 + min(cleared1 + cleared2, 60)
            gold += rate * 60 * IDLE_HOURS_PER_DAY
            day += 1
            new_day()
        spend()
    return out



def open_slots(levels):
    """The skill slots that can be raised: the knight's three; another hero's manual skill, its first
    automatic one above level 9 and its second above level 29."""
    out = []
    for h, lv in levels.items():
        out += [(h, 2)] + [(h, i) for i, need in ((0, 9), (1, 29)) if h == "Qishi" or lv > need]
    return out


# A first sitting (assumptions, stated in the report): a new player's first hour, rounds in order.
SITTING_MINUTES = 60    # the sitting: the rounds started within it
MENU_MINUTES = 3.0      # a menu visit between two rounds: rewards, claims, level-ups, the pre-battle panel
TUTORIAL_MINUTES = {(1, 2): 3.0, (1, 4): 4.0}  # the hero panel's tutorial before 1-2, the card screen's before 1-4
WAVE_SECONDS = 25       # the scripted player's pace in chapter 1 (it calls the next wave early)
FIRST_BATTLE_MINUTES = 2.0  # 1-1 with its tutorial prompts
SKILLS_PER_BATTLE = 2   # main skills cast from the skill buttons (task 15 wants 5)
BUBBLES = 5             # gold bubbles of a menu start with less than 3000 gold waiting (paoCfg row 1)
EXCHANGE = (100, 1000)  # the shop's smallest gold exchange: diamonds, gold
TASK_NEED = {1: 3, 5: 50, 6: 1, 9: 10, 14: 10, 15: 5, 18: 10}  # the daily tasks a first sitting can finish
SUPPLY_CD = (120, 60, 600)  # the supply strip's first cooldown, its growth a claim and its cap, seconds
PRODUCTION_SECONDS = {1: 20, 12: 120}  # a unit's production; finishing a queue at once costs its seconds / 10 + 1 diamonds


def round_waves(s, r):
    for row in read_table("roundCfg"):
        if int(row["scNum"]) == s and int(row["roundNum"]) == r:
            return int(row["waveTotle"])
    return 0


_KILLS = {}


def round_monsters(s, r):
    """The monsters of a round's waves (its kills when won)."""
    if not _KILLS:
        for row in read_table("roundCfg"):
            k = (int(row["scNum"]), int(row["roundNum"]))
            _KILLS[k] = _KILLS.get(k, 0) + sum(int(x) for x in row["amount"].split("\\") if x)
    return _KILLS.get((s, r), 0)


def first_sitting():
    """Per round (scene, round) of a new player's first sitting: the hero levels, gold
    and diamonds it brings to the battle and the minute it starts. Also returns the
    state the sitting leaves (for the daily model that follows it)."""
    rounds = {int(r["ID"]): r for r in read_table("roundData")}
    up = {int(r["ID"]): int(r["gold"]) for r in read_table("upGold") if int(r["ID"]) > 0}
    qian = {int(r["ID"]): (int(r["djID"]), int(r["count"])) for r in read_table("qianData") if int(r["ID"]) > 0}
    st = {"gold": 0.0, "zuan": 0.0, "levels": {"Qishi": 1}, "cleared": 0, "cards": [1], "frags": {},
          "medals": 0.0, "fragAll": 0.0}
    t = 0.0
    idle_from = 0.0          # idle gold counts from the first start
    supply_next, supply_n = 0.0, 0
    progress = {k: 0 for k in TASK_NEED}
    progress[6] = 1
    paid = set()
    out = {}
    exchanged = [0]

    def pay(cost):
        # Gold first; the exchange only when the gold cannot pay it.
        if st["gold"] < cost:
            lots = -(-(cost - int(st["gold"])) // EXCHANGE[1])
            if st["zuan"] < lots * EXCHANGE[0]:
                return False
            st["zuan"] -= lots * EXCHANGE[0]
            st["gold"] += lots * EXCHANGE[1]
            exchanged[0] += lots * EXCHANGE[0]
        st["gold"] -= cost
        return True

    def level_up():
        # The lowest hero first (the knight on a tie).
        while True:
            h = min(st["levels"], key=lambda x: (st["levels"][x], HAND.index(x)))
            if not pay(up[st["levels"][h]]):
                return
            st["levels"][h] += 1
            progress[9] += 1

    def buy_stock():
        # A later defence line's stock, bought before the levels and finished with diamonds
        # when they do; else made while the menu stays open.
        nonlocal t
        if not pay(stock_gold(1)):
            st["gold"] = 0.0  # what the gold buys; the rest of the stock stays unmade
        now = sum(STOCK[c] * PRODUCTION_SECONDS[c] // 10 + 1 for c in STOCK)
        if st["zuan"] >= now:
            st["zuan"] -= now
        else:
            t += max(STOCK[c] * PRODUCTION_SECONDS[c] for c in STOCK) / 60.0

    def claim_supply(now):
        nonlocal supply_next, supply_n
        if now >= supply_next and supply_n < 50:
            # One item of kind 1 to 8: its expected worth (gold, 50 diamonds, a medal, a fragment, ...).
            c1 = st["cleared"]
            st["gold"] += 50 * (c1 + 1) / 8.0
            st["zuan"] += 50 / 8.0
            st["medals"] += 1 / 8.0 / HEROES_BY_INDEX
            st["fragAll"] += 1 / 8.0
            supply_n += 1
            supply_next = now + min(SUPPLY_CD[2], SUPPLY_CD[0] + SUPPLY_CD[1] * supply_n) / 60.0

    def collect_tasks():
        for k, need in TASK_NEED.items():
            if k not in paid and progress[k] >= need:
                paid.add(k)
                st["gold"] += 500
                st["zuan"] += 50

    def menu_visit(first, nxt):
        nonlocal idle_from
        # Idle gold: (10 + rounds cleared) a minute since the last collection, in five bubbles.
        rate = 10 + st["cleared"]
        minutes = int(t - idle_from)
        if (t - idle_from) * 60 > 10:
            stock = rate * min(minutes, 720)
            price = stock // BUBBLES
            st["gold"] += BUBBLES * (price // 5 * 5 if price >= 5 else 1) if stock else 0
            progress[18] += BUBBLES
            idle_from = t
        if first:
            # The hero panel's tutorial tops the gold up for its level-up; sign-in day 1.
            if st["gold"] < 500:
                st["gold"] += 500
            row = qian.get(1)
            if row and row[0] == 1:
                st["zuan"] += row[1]
        claim_supply(t)
        collect_tasks()
        if round_mode(*nxt) == 1 and nxt != (1, 4):
            buy_stock()
        level_up()
        collect_tasks()  # the tenth level-up finishes a task
        level_up()

    order = [(1, r) for r in range(1, ROUNDS[1] + 1)]
    battles = 0
    for s, r in order:
        if (s, r) != (1, 1):
            t += MENU_MINUTES + TUTORIAL_MINUTES.get((s, r), 0.0)
            claim_supply(t)  # once more before leaving the menu
            if (s, r) == (1, 4):
                # The card screen's tutorial: 9 sword soldiers and 2 thunder storms, finished at once.
                if st["gold"] <= 450:
                    st["gold"] = 450.0
                st["gold"] -= 9 * unit_price(1, 1)
                st["zuan"] += 30 if st["zuan"] <= 30 else 0
                st["zuan"] -= 9 * PRODUCTION_SECONDS[1] // 10 + 1
                st["gold"] += 500 if st["gold"] <= 500 else 0
                st["gold"] -= 2 * unit_price(12, 1)
                st["zuan"] += 40 if st["zuan"] <= 40 else 0
                st["zuan"] -= 2 * PRODUCTION_SECONDS[12] // 10 + 1
                progress[14] += 11
                if 12 not in st["cards"]:
                    st["cards"].append(12)
                collect_tasks()
                level_up()
        if t >= SITTING_MINUTES:
            break
        out[(s, r)] = {"levels": dict(st["levels"]), "gold": int(st["gold"]), "zuan": int(st["zuan"]),
                       "minute": t, "cards": list(st["cards"]), "exchanged": exchanged[0], "tasks": len(paid),
                       "claims": supply_n}
        t += FIRST_BATTLE_MINUTES if (s, r) == (1, 1) else round_waves(s, r) * WAVE_SECONDS / 60.0
        # The win: 1-1's is the tutorial's (200 gold, 50 diamonds), later ones the first-clear drop.
        if (s, r) == (1, 1):
            st["gold"] += 200
            st["zuan"] += 50
        else:
            row = rounds.get(s * 1000 + r)
            st["gold"] += int(row["drop_coin"])
            st["zuan"] += int(row["drop_gem"])
            if int(row["drop_type"]) == 4:
                c = int(row["drop_number"])
                st["frags"][c] = st["frags"].get(c, 0) + 1
            battles += 1
            progress[1] = battles  # started from the pre-battle panel
        progress[5] += round_monsters(s, r)
        progress[15] += SKILLS_PER_BATTLE
        st["cleared"] += 1
        if (s, r) == (1, 1):
            st["levels"]["Fashi"] = 1  # the mage joins in 1-1's tutorial
        menu_visit((s, r) == (1, 1), (s, r + 1))
    st["minute"] = t
    return out, st


def stock_gold(lv):
    """Gold of a full defence-line stock: STOCK units of each card at level lv."""
    return sum(n * unit_price(c, lv) for c, n in STOCK.items())


def unit_price(card, lv):
    """The card screen's price of one unit: soldier card 1 2 lv + 48, lightning card 12 5 lv + 195."""
    return {1: 2 * lv + 48, 12: 5 * lv + 195}[card]


def card_level(frag_total, card_frags, cards):
    """The hand cards' level: fragments of random cards (1 to 18, uniformly)
    and the round drops of each, ten fragments a level (costUp of level 1-29)."""
    lv = []
    for c in cards:
        f = frag_total / 18 + card_frags.get(c, 0)
        lv.append(1 + int(f // 10))
    return min(lv) if lv else 1


def autoplay_exe():
    for p in (os.path.join(ROOT, "build", "cg-autoplay"), os.path.join(ROOT, "build", "tools", "cg-autoplay")):
        if os.path.exists(p):
            return p
    raise SystemExit("build cg-autoplay first (cmake --build build --target cg-autoplay)")


def run_cases(cases, jobs, basic_rules=False):
    with tempfile.NamedTemporaryFile("w", suffix=".cases", delete=False) as f:
        for c in cases:
            f.write("%s %d %d %s %s %d %s\n" % (c["round"], c["degree"], c["seed"], c["heroes"], c["level"], c["skills"],
                                                c["cards"]))
        path = f.name
    try:
        cmd = [autoplay_exe(), "--cases", path, "--jobs", str(jobs)] + (["--basic-rules"] if basic_rules else [])
        p = subprocess.run(cmd, capture_output=True, text=True)
    finally:
        os.unlink(path)
    res = []
    for line in p.stdout.splitlines():
        try:
            res.append(json.loads(line))
        except ValueError:
            pass
    return res


def taken_by(results):
    """Crystal lives lost over the battles, by the striking monster's table id."""
    out = {}
    for r in results:
        for k, n in r.get("livesTakenBy", {}).items():
            out[int(k)] = out.get(int(k), 0) + n
    return out


_NAMES = {}


def monster_name(mid):
    if not _NAMES:
        _NAMES.update({int(row["ID"]): row["name"] for row in read_table("guaiData")})
    return _NAMES.get(mid) or "#%d" % mid


def shares(taken, top=None):
    """'风魔 80 %, 黄史莱姆 20 %': each kind's share of the lives lost, largest first."""
    total = sum(taken.values())
    if not total:
        return "–"
    items = sorted(taken.items(), key=lambda kv: (-kv[1], kv[0]))[:top]
    return ", ".join("%s %.0f %%" % (monster_name(k), 100 * n / total) for k, n in items)


def summarise(results):
    by = {}
    for r in results:
        by.setdefault((r["round"], r["degree"], r.get("levels", str(r["level"]))), []).append(r)
    rows = []
    for (rd, deg, lv), rs in by.items():
        wins = [r for r in rs if r["result"] == "victory"]
        rows.append({
            "round": rd, "degree": deg, "level": lv, "n": len(rs), "wins": len(wins),
            "lives": sum(r["livesLeft"] for r in wins) / len(wins) if wins else 0,
            # An error line (a battle process that failed) carries no counts; it still counts as played.
            "maxLives": max(r.get("maxLives", 0) for r in rs),
            "time": sum(r.get("seconds", 0) for r in rs) / len(rs),
            "wave": sum(r.get("waveReached", 0) for r in rs) / len(rs),
            "allWave": max(r.get("allWave", 0) for r in rs),
            "stalls": sum(r.get("stalls", 0) for r in rs),
            "errors": sum(1 for r in rs if r["result"] == "error"),
            "mode": rs[0].get("mode", "basic"),
            "takenBy": taken_by(rs),
        })
    key = lambda x: (int(x["round"].split("-")[0]), int(x["round"].split("-")[1]), x["degree"],
                     -int(x["level"].split("/")[0]))
    return sorted(rows, key=key)


def bar(frac, width=10):
    n = int(round(frac * width))
    return "█" * n + "·" * (width - n)


def held_rates(hold, eco, rd):
    """Win rates on the held-out seeds at the model's levels and a quarter lower (None: no such case)."""
    m, q = model_case(eco, rd), model_case(eco, rd, 0.75)
    rate = lambda lv: next((y["wins"] / max(1, y["n"]) for y in hold if y["round"] == rd and y["level"] == lv), None)
    return rate(m["level"]), rate(q["level"]) if q["level"] != m["level"] else None


def write_report(rows, eco, args, path, hold=()):
    lines = ["# Balance", "",
             "Generated by `python3 tools/balance.py` (the scripted player `build/cg-autoplay`); do not edit by hand.",
             "", "Seeds per case: %d. Heroes, levels and hand cards: the economy model's (below); %s. "
             % (args.seeds, "skill levels: the model's (from day 2 the skill screen's %d free raises a day, the "
                "lowest open slot first, no skill stones; a battle takes the mean of the open slots' levels)"
                % FREE_RAISES if SKILL_RAISES else "skill levels 1 (the model raises no skill: neither with the "
                "skill screen's %d free raises a day nor with skill stones)" % FREE_RAISES) + (
                 "Every round is played with the basic rules (summoning coins, the crystal's circles and upgrades, "
                 "hand cards), defence-line and card rounds too (--basic-rules)." if args.basic_rules else
                 "Each round is played in its own mode (the results' mode column): basic rounds with summoning "
                 "coins, the crystal's circles and upgrades and the hand cards; defence-line rounds (fangxian) with "
                 "all heroes on the field and the building bar's stock spent over the waves (1-4 brings the card "
                 "screen tutorial's 9 sword soldiers and 2 thunder storms, later ones both cards filled to the card "
                 "screen's limit, 10 and 3, in the two open slots); card rounds (kapai) with the round's fixed deck "
                 "from the card row, no heroes, the deck's cards at the model's card level when in the hand, "
                 "else level 1."),
             "", "## Economy model", "",
             "A new player clears %d rounds a day on normal and replays each cleared round %d times (10 %% of its "
             "first-clear gold and diamonds); each day collects %d hours of idle gold (10 + rounds cleared gold a "
             "minute), signs in (qianData), claims %d items of the supply strip, takes the shop's free video cell, "
             "collects %d daily tasks (500 gold, 50 diamonds each), makes %d diamond wishes and %d video wishes, opens "
             "the key box when free (every 48 h) or with a sign-in key, puts every 300 diamonds into a diamond box and, "
             "once chapter 1 is cleared, wins and sweeps daily challenge 1 (10 medals each). "
             "Medals name a hero index 1 to 10 uniformly, so each hero in hand gets a tenth of the expected medals "
             "(supply kind 5, video cell, box items); fragments likewise spread over cards 1 to 18, plus each round's "
             "own fragment drop. Before each defence-line round but 1-4 (whose stock the tutorial brings) the gold "
             "first buys the stock the scripted player takes (10 soldiers, 3 lightning storms) at the card screen's "
             "unit prices. Then gold goes into the lowest hero's level (upGold); levels 29, 59, ... advance with that "
             "hero's medals (50, 70, ...). The hand: the knight; the mage from 1-2 (it costs no medals); the sniper "
             "from sign-in day %d. Cards: the soldier; lightning (card 12) once three rounds are cleared; the archer "
             "from sign-in day %d; card level = 1 + fragments / 10. Day 1 is the first sitting (below): its rounds "
             "are played at its levels, and day 2 starts from what it leaves, after a night of idle gold. (Before, "
             "day 1 was three rounds like the others; the charts show those levels dashed.)" % (
                 ROUNDS_PER_DAY, REPLAYS_PER_ROUND, IDLE_HOURS_PER_DAY, SUPPLY_CLAIMS, TASKS_DONE, DIAMOND_WISHES,
                 VIDEO_WISHES, SNIPER_DAY, ARCHER_DAY), "",
             "| round | day | levels (knight/mage/sniper) | skill level | knight medals | cards | gold left |",
             "|---|---|---|---|---|---|---|"]
    for (s, r), e in sorted(eco.items()):
        if r in (1, 2, 3, 5, 10, 15, 20, 25, 30, 35):
            lines.append("| %d-%d | %d | %s | %d | %.0f | %s @%d | %d |" % (
                s, r, e["day"], "/".join(str(v) for v in e["levels"].values()), e["skills"], e["medals"],
                ",".join(str(c) for c in e["cards"]), e["cardLevel"], e["gold"]))
    lines += sitting_section(rows, eco, hold)
    if args.opening and set(OPENING) & {x["round"] for x in rows}:
        lines += opening_section(eco, args.jobs)
    lines += ["", "## Summary", "",
              "Rounds won on at least 7 of the seeds at the model's levels, by chapter and degree; on normal also "
              "the rounds lost on most seeds at levels a quarter lower, and the margin "
              "(crystal lives left in the wins over the most lives) of the chapter's first and last ten rounds and "
              "of its boss.", "",
              "| chapter | degree | rounds | won on ≥ 7/10 | mean win rate | quarter lower lost on ≥ 6/10 "
              "| margin first 10 / last 10 / boss | stalls |", "|---|---|---|---|---|---|---|---|"]
    for ch in (1, 2):
        for d in (1, 2, 3):
            sel = [x for x in rows if x["round"].startswith("%d-" % ch) and x["degree"] == d and
                   x["level"] == model_case(eco, x["round"])["level"]]
            if not sel:
                continue
            good = sum(1 for x in sel if x["wins"] * 10 >= 7 * x["n"])
            rate = sum(x["wins"] / max(1, x["n"]) for x in sel) / len(sel)
            q = m = "–"
            if d == 1:
                qs = [quarter_row(rows, eco, x) for x in sel]
                qs = [y for y in qs if y]
                if qs:
                    q = "%d of %d" % (sum(1 for y in qs if y["wins"] * 10 <= 4 * y["n"]), len(qs))
                mg = [margin_of(x) for x in sel]
                m = "%.2f / %.2f / %.2f" % (sum(mg[:10]) / len(mg[:10]), sum(mg[-10:]) / len(mg[-10:]), mg[-1])
            lines.append("| %d | %d | %d | %d | %s %.0f %% | %s | %s | %d |" % (
                ch, d, len(sel), good, bar(rate), 100 * rate, q, m, sum(x["stalls"] for x in sel)))
    lines += still_won_lower(rows, eco, hold)
    cards = ["%d-%d" % k for k in sorted(eco) if round_mode(*k) == 2 and len(setups(eco, "%d-%d" % k, True)) > 1]
    if cards:
        lines += ["", "Card rounds (%s) are counted like the others, but their lower case differs only in the hand "
                  "cards' level: the deck is the round's own, and the hand's cards are few of its draws. So "
                  "levels a quarter lower hardly change them." % ", ".join(cards)]
    if hold:
        lines += ["", "Held out: the fitter sets each round's monster life on the first seeds, the report's among "
                  "them, so those seeds flatter it. Seeds from %d (which it never sees), on normal:" % HOLDOUT_FROM,
                  "", "| chapter | seeds | rounds | won on ≥ 60 % of them | mean win rate | quarter lower, mean win "
                  "rate | quarter lower won on ≤ 40 % |", "|---|---|---|---|---|---|---|"]
        for ch in (1, 2):
            rs = [held_rates(hold, eco, "%d-%d" % (ch, r)) for r in range(1, ROUNDS[ch] + 1)]
            rs = [h for h in rs if h[0] is not None]
            if not rs:
                continue
            qs = [h[1] for h in rs if h[1] is not None]
            n = max(y["n"] for y in hold if y["round"].startswith("%d-" % ch))
            lines.append("| %d | %d-%d | %d | %d | %.0f %% | %s | %s |" % (
                ch, HOLDOUT_FROM, HOLDOUT_FROM + n - 1, len(rs), sum(1 for h in rs if h[0] >= 0.6), 100 * sum(h[0] for h in rs) / len(rs),
                "%.0f %%" % (100 * sum(qs) / len(qs)) if qs else "–",
                "%d of %d" % (sum(1 for v in qs if v <= 0.4), len(qs)) if qs else "–"))
    for ch in (1, 2):
        sel = [x for x in rows if x["round"].startswith("%d-" % ch) and x["degree"] == 1 and
               x["level"] == model_case(eco, x["round"])["level"]]
        if not sel:
            continue
        svg = "balance_chapter%d.svg" % ch
        with open(os.path.join(os.path.dirname(path), svg), "w", encoding="utf-8") as f:
            f.write(chapter_chart(ch, rows, eco))
        lines += ["", "### Chapter %d, degree 1: win rate and margin by round" % ch, "",
                  "![Chapter %d: hero levels of both models and the win rates](%s)" % (ch, svg), "",
                  "The chart: the knight's level at each round in the daily model (its day 1 the first sitting), "
                  "in the first sitting (dots) and in the former daily model (three rounds on day 1 too, dashed); "
                  "the bars are the win rates at the model's levels and a quarter lower (the dashed line is 70 %).",
                  "",
                  "Win: at the model's levels; quarter: the win rate a quarter of the levels lower. Margin: crystal "
                  "lives left in the wins over the most lives. Wave: the wave reached at the model's levels." +
                  (" Held out: the win rates on the held-out seeds, at the model's levels / a quarter lower."
                   if hold else ""),
                  "", "```"]
        for x in sel:
            y = quarter_row(rows, eco, x)
            qtxt = "%s %3d %%" % (bar(y["wins"] / max(1, y["n"])), 100 * y["wins"] // max(1, y["n"])) if y else \
                "%-16s" % "(no lower case)"
            line = "%-5s win %s %3d %%   quarter %s   margin %s   wave %4.1f/%-2d" % (
                x["round"], bar(x["wins"] / max(1, x["n"])), 100 * x["wins"] // max(1, x["n"]), qtxt,
                bar(min(1.0, margin_of(x))), x["wave"], x["allWave"])
            if hold:
                hm, hq = held_rates(hold, eco, x["round"])
                if hm is not None:
                    line += "   held out %3.0f %% / %s" % (100 * hm, "%3.0f %%" % (100 * hq) if hq is not None else "  –")
            lines.append(line)
        lines.append("```")
    lines += ["", "## What takes the crystal's lives", "",
              "On normal, in the rounds with a quarter-lower case, every life the crystal lost over all seeds, "
              "by the monster kind that struck it: at the model's levels and a quarter lower. A kind that takes "
              "about as many lives at both levels (casters firing from their post) makes a round hard without "
              "making its upgrades matter.", "",
              "| chapter | levels | lives lost | by |", "|---|---|---|---|"]
    for ch in (1, 2):
        pairs = [(x, quarter_row(rows, eco, x)) for x in rows
                 if x["round"].startswith("%d-" % ch) and x["degree"] == 1 and
                 x["level"] == model_case(eco, x["round"])["level"]]
        pairs = [p for p in pairs if p[1]]
        for name, side in (("model", 0), ("quarter lower", 1)):
            taken = {}
            for p in pairs:
                for k, n in p[side]["takenBy"].items():
                    taken[k] = taken.get(k, 0) + n
            if taken:
                lines.append("| %d | %s | %d | %s |" % (ch, name, sum(taken.values()), shares(taken, 5)))
    lines += ["", "## Results", "",
              "Levels: the heroes' levels in the battle (the model's levels; the quarter-lower levels check that "
              "upgrades matter). Lives: mean crystal lives left in the wins. Time: mean game seconds. Wave: mean "
              "wave reached of all waves. Taken by: the kinds that took most of the lives lost over the seeds.", "",
              "| round | mode | degree | level | wins | win rate | lives left | time s | wave | stalls | taken by |",
              "|---|---|---|---|---|---|---|---|---|---|---|"]
    for x in rows:
        lines.append("| %s | %s | %d | %s | %d/%d | %s | %.1f/%d | %.0f | %.1f/%d | %d | %s |" % (
            x["round"], x["mode"], x["degree"], x["level"], x["wins"], x["n"], bar(x["wins"] / max(1, x["n"])),
            x["lives"], x["maxLives"], x["time"], x["wave"], x["allWave"], x["stalls"], shares(x["takenBy"], 2)))
    lines.append("")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def still_won_lower(rows, eco, hold=()):
    """The normal rounds a quarter lower still wins on more than 4 of 10, by why."""
    why = {"opening": [], "card": [], "other": []}
    for x in rows:
        y = quarter_row(rows, eco, x) if x["degree"] == 1 and x["level"] == model_case(eco, x["round"])["level"] else None
        if not y or y["wins"] * 10 <= 4 * y["n"]:
            continue
        s, r = (int(v) for v in x["round"].split("-"))
        why["opening" if x["round"] in OPENING else "card" if round_mode(s, r) == 2 else "other"].append(x["round"])
    if not any(why.values()):
        return []
    parts = []
    if why["opening"]:
        parts.append("%s, whose tutorial lends a hero at level 1 and whose crystal bolt the round's number sets "
                     "(\"Who carries the opening rounds\" above)" % ", ".join(why["opening"]))
    if why["card"]:
        parts.append("%s, card rounds (below)" % ", ".join(why["card"]))
    if why["other"]:
        held = []
        for rd in why["other"]:
            m, q = held_rates(hold, eco, rd) if hold else (None, None)
            held.append(rd if m is None or q is None else "%s (held out %.0f %% / %.0f %%)" % (rd, 100 * m, 100 * q))
        parts.append("%s, where the levels decide the round" % ", ".join(held))
    return ["", "Won a quarter lower on more than 4 of 10: " + "; ".join(parts) + "."]


def sitting_section(rows, eco, hold):
    """The first sitting's table: levels, purse and results round by round, and where it ends."""
    fs, st = first_sitting()
    lines = ["", "## First sitting", "",
             "A new player's first hour, the rounds in order: 1-1 from the start scene (the tutorial battle, the "
             "knight alone at level 1; its win gives 200 gold and 50 diamonds, and the mage joins in it), then the "
             "menu between rounds (%.0f minutes a visit; the hero panel's tutorial adds %.0f before 1-2, the card "
             "screen's %.0f before 1-4) and each battle at the scripted player's pace (%d s a wave). Each menu visit "
             "collects the idle gold of the minutes since the last (10 + rounds cleared a minute, in %d bubbles), "
             "claims the supply strip's next item when its cooldown is over (120 s, 60 s more a claim; an item's "
             "expected worth), collects the daily tasks done (500 gold and 50 diamonds each: the first login, %s), "
             "and spends: hero levels, the lowest hero first; when the gold cannot pay the next level, the shop's "
             "exchange (%d diamonds for %d gold) pays it, as long as the diamonds do. The first visit also takes "
             "the hero tutorial's gold (500 when below 500) and sign-in day 1 (100 diamonds, the single claim). "
             "Wins pay the round's first-clear gold, diamonds and item. The card screen's tutorial before 1-4 makes "
             "the gold 450 when it is at most that, builds 9 sword soldiers (450) and, adding 500 when the gold is "
             "at most that, 2 thunder storms (400), both finished at once with the diamonds it tops up. Before 1-7 "
             "and 1-10 the player buys the stock the scripted player takes (10 soldiers, 3 storms: %d gold) and "
             "finishes it with diamonds (58), or waits for it in the menu when they are short. No achievement can "
             "be reached in the first hour (3 heroes or 3 kinds of card are the nearest). The defence lines "
             "(1-4, 1-7, 1-10) are played with all heroes on the field and the bar's stock spent over the waves, a "
             "part kept for the last ones; the card round (1-9) with its fixed deck from the card row, no heroes." % (
                 MENU_MINUTES, TUTORIAL_MINUTES[(1, 2)], TUTORIAL_MINUTES[(1, 4)], WAVE_SECONDS, BUBBLES,
                 "3 battles from the pre-battle panel, 50 kills, 10 hero level-ups, 10 units made, 5 main skills "
                 "and 10 gold bubbles", EXCHANGE[0], EXCHANGE[1], stock_gold(1)), "",
             "Won: at these levels on the report's seeds; quarter: a quarter of the levels lower; held out: the "
             "held-out seeds at these levels / a quarter lower.", "",
             "| round | mode | minute | levels (knight/mage) | gold / diamonds left | diamonds exchanged | tasks "
             "| won | quarter | held out |", "|---|---|---|---|---|---|---|---|---|---|"]
    end = None
    names = {0: "basic", 1: "fangxian", 2: "kapai"}
    for (s, r), e in fs.items():
        rd = "%d-%d" % (s, r)
        m = model_case(eco, rd)
        x = next((y for y in rows if y["round"] == rd and y["degree"] == 1 and y["level"] == m["level"]), None)
        q = quarter_row(rows, eco, x) if x else None
        rate = lambda y: "%d/%d" % (y["wins"], y["n"]) if y else "–"
        hm, hq = held_rates(hold, eco, rd) if hold else (None, None)
        held = "%.0f %% / %s" % (100 * hm, "%.0f %%" % (100 * hq) if hq is not None else "–") if hm is not None \
            else "–"
        lines.append("| %s | %s | %.0f | %s | %d / %d | %d | %d | %s | %s | %s |" % (
            rd, names[round_mode(s, r)], e["minute"], "/".join(str(v) for v in e["levels"].values()),
            e["gold"], e["zuan"], e["exchanged"], e["tasks"], rate(x), rate(q), held))
        if end is None and x and x["wins"] * 10 < 7 * x["n"]:
            end = rd
    lines += ["", "Each round at the sitting's levels on ten of the held-out seeds (never used in fitting):", "",
              "```"]
    for (s, r) in fs:
        m = model_case(eco, "%d-%d" % (s, r))
        lines.append("build/cg-autoplay --battle %d-%d --heroes %s --level %s --cards %s --seeds %d-%d" % (
            s, r, m["heroes"], m["level"], m["cards"], HOLDOUT_FROM, HOLDOUT_FROM + 9))
    lines.append("```")
    last = "%d-%d" % list(fs)[-1]
    lines += ["", ("The sitting ends at %s, the first round it cannot win (won on fewer than 7 of the seeds)." % end)
              if end else ("The sitting ends with the hour: %s is the last round it starts (the next would start "
                           "at minute %.0f), with the knight at level %d and the mage at %d." % (
                               last, st["minute"], st["levels"]["Qishi"], st["levels"].get("Fashi", 1)))]
    return lines


OPENING = ("1-2", "1-3")  # rounds whose tutorial lends a hero the player does not own yet
OPENING_SEEDS = 30


def opening_section(eco, jobs):
    """Who carries the opening rounds: each at the model's levels, with the knight at level 1, with the
    mage a quarter lower, and with both a quarter lower, on more seeds than the report's."""
    lines = ["", "### Who carries the opening rounds", "",
             "1-2's tutorial benches the knight for the sky dragon and 1-3's lends the sniper to the second circle; "
             "neither hero is the player's yet, so both fight at level 1. The crystal's bolt is set by the round's "
             "number, not by the heroes, and a quarter of the levels at 6 to 8 is two levels: the first band grows "
             "linearly, so two levels are about 15 %% of the knight's life and attack and about 10 %% of the mage's "
             "magic (its first band grows 8 %% of the base a level, as the crystal's bolt shares it). Each round "
             "on seeds 1-%d:" % OPENING_SEEDS, "",
             "| round | model's levels | knight at 1 | mage a quarter lower | both a quarter lower |",
             "|---|---|---|---|---|"]
    rows = []
    for rd in OPENING:
        s, r = (int(x) for x in rd.split("-"))
        if (s, r) not in eco:
            continue
        lv = list(eco[(s, r)]["levels"].values())
        if len(lv) < 2:
            continue
        m = model_case(eco, rd)
        q = [int(v) for v in model_case(eco, rd, 0.75)["level"].split("/")]
        variants = [lv, [1] + lv[1:], [lv[0], q[1]] + lv[2:], q]
        cases = [{"round": rd, "degree": 1, "seed": seed, "skills": 1, "heroes": m["heroes"], "cards": m["cards"],
                  "level": "/".join(str(v) for v in v_)} for v_ in variants for seed in range(1, OPENING_SEEDS + 1)]
        got = run_cases(cases, jobs)
        cells = []
        for v_ in variants:
            key = "/".join(str(v) for v in v_)
            mine = [x for x in got if str(x.get("levels", x.get("level"))) == key]
            wins = sum(1 for x in mine if x.get("result") == "victory")
            cells.append("%s: %d/%d" % (key, wins, len(mine)))
        rows.append("| %s | %s |" % (rd, " | ".join(cells)))
    if not rows:
        return []
    return lines + rows + ["", "In 1-2 the knight sits on the bench, so its levels do not reach the round. In 1-3 "
                           "the knight counts (at level 1 the round is mostly lost), but two levels fewer move only "
                           "a few seeds, and no table of monster life and attack the fitter tried (life x0.7 to "
                           "x1.45 with attack x0.5 to x2.8, on 40 seeds and checked on 40 more) separated the "
                           "model's levels from a quarter lower there. So a player a quarter of the levels behind "
                           "still wins both on most seeds."]


def chapter_chart(ch, rows, eco):
    """The chapter's chart: both models' knight levels and the win rates at the model's levels."""
    import balance_chart
    fs, _ = first_sitting()
    former = economy(after_sitting=False)
    rounds = ["%d-%d" % (ch, r) for r in range(1, ROUNDS[ch] + 1)]
    knight = lambda e: e["levels"].get("Qishi", 1)
    lines = [("daily model", "#1f5fbf", False, {rd: knight(eco[(ch, int(rd.split("-")[1]))]) for rd in rounds}),
             ("first sitting", "#d9822b", False, {"%d-%d" % k: knight(e) for k, e in fs.items() if k[0] == ch}),
             ("former daily model", "#888888", True,
              {rd: knight(former[(ch, int(rd.split("-")[1]))]) for rd in rounds})]
    model, quarter = {}, {}
    for x in rows:
        if x["degree"] != 1 or not x["round"].startswith("%d-" % ch):
            continue
        if x["level"] == model_case(eco, x["round"])["level"]:
            model[x["round"]] = x["wins"] / max(1, x["n"])
            y = quarter_row(rows, eco, x)
            if y:
                quarter[x["round"]] = y["wins"] / max(1, y["n"])
    bars = [("won at the model's levels", "#8fc48f", model), ("a quarter lower", "#e0a0a0", quarter)]
    return balance_chart.chart("Chapter %d: knight level and win rate by round" % ch, rounds, lines, bars)


def margin_of(x):
    return min(1.0, x["lives"] / max(1, x["maxLives"])) if x["wins"] else 0.0


def quarter_row(rows, eco, x):
    """The quarter-lower row of a model row, or None when the round has no lower case."""
    m, q = model_case(eco, x["round"]), model_case(eco, x["round"], 0.75)
    if q["level"] == m["level"]:
        return None
    for y in rows:
        if y["round"] == x["round"] and y["degree"] == 1 and y["level"] == q["level"]:
            return y
    return None


def model_case(eco, rd, scale=1.0):
    """Heroes, levels and cards of a round as the model has them."""
    s, r = (int(x) for x in rd.split("-"))
    e = eco[(s, r)]
    hs = list(e["levels"].keys())
    card = max(1, int(e["cardLevel"] * scale))
    if card == e["cardLevel"] and round_mode(s, r) == 2:
        scale = 1.0  # a card round has no heroes: without a lower card level it has no lower case
    lv = [max(1, int(v * scale)) for v in e["levels"].values()]
    return {"heroes": ",".join(hs), "level": "/".join(str(v) for v in lv) if len(lv) > 1 else str(lv[0]),
            "cards": "%s@%d" % (",".join(str(c) for c in e["cards"]), card),
            "skills": max(1, int(e.get("skills", 1) * scale))}


def setups(eco, rd, quarter):
    """The model's case of a round, and its quarter-lower case when asked and the round has one."""
    m = model_case(eco, rd)
    q = model_case(eco, rd, 0.75) if quarter else m
    return [m] if q == m else [m, q]


_MODES = {}


def round_mode(s, r):
    """0 basic, 1 defence line, 2 card round, from the round table."""
    if not _MODES:
        for row in read_table("roundData"):
            _MODES[(int(row["scene"]), int(row["round"]))] = int(row["level_mode"])
    return _MODES.get((s, r), 0)


def parse_rounds(text):
    out = []
    for part in text.split(","):
        s, r = part.split("-")
        if ".." in r:
            a, b = r.split("..")
            out += [(int(s), x) for x in range(int(a), int(b) + 1)]
        else:
            out.append((int(s), int(r)))
    return out


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("--rounds", default="1-1..25,2-1..35")
    ap.add_argument("--degrees", default="1,2,3")
    ap.add_argument("--seeds", type=int, default=10)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--economy", action="store_true")
    ap.add_argument("--sitting", action="store_true", help="the first-sitting model only")
    ap.add_argument("--no-quarter", action="store_true", help="skip the quarter-lower levels")
    ap.add_argument("--basic-rules", action="store_true",
                    help="play defence-line and card rounds with the basic rules too (as before they had their own)")
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "balance.md"))
    ap.add_argument("--no-opening", dest="opening", action="store_false",
                    help="skip the opening rounds' table (who carries 1-2 and 1-3)")
    ap.add_argument("--skill-raises", action=argparse.BooleanOptionalAction, default=True,
                    help="the days after the first sitting take the skill screen's free raises (the default)")
    ap.add_argument("--json", help="also write every battle's line here")
    ap.add_argument("--reuse", metavar="FILE,...",
                    help="battle lines of earlier runs (their --json) for the rounds this run does not play")
    ap.add_argument("--holdout", type=int, default=30,
                    help="normal also on this many further seeds from %d, which the fitter never sees (0: none)"
                    % HOLDOUT_FROM)
    a = ap.parse_args(argv)
    if a.seeds >= HOLDOUT_FROM:
        ap.error("--seeds must stay below %d: the held-out seeds start there" % HOLDOUT_FROM)
    if not 0 <= a.holdout <= HOLDOUT_MAX:
        ap.error("--holdout takes 0 to %d seeds" % HOLDOUT_MAX)
    global SKILL_RAISES
    SKILL_RAISES = a.skill_raises
    eco = economy()
    if a.sitting:
        fs, st = first_sitting()
        for (s, r), e in fs.items():
            print("%d-%-2d minute %4.1f levels %-8s gold %5d diamonds %4d exchanged %4d tasks %d claims %d" % (
                s, r, e["minute"], "/".join(str(v) for v in e["levels"].values()), e["gold"], e["zuan"],
                e["exchanged"], e["tasks"], e["claims"]))
        print("ends at minute %.1f" % st["minute"])
        return 0
    if a.economy:
        for (s, r), e in sorted(eco.items()):
            print("%d-%-2d day %2d levels %-12s medals %5.1f cards %-8s @%d gold %6d" % (
                s, r, e["day"], "/".join(str(v) for v in e["levels"].values()), e["medals"],
                ",".join(str(c) for c in e["cards"]), e["cardLevel"], e["gold"]))
        return 0
    degrees = [int(x) for x in a.degrees.split(",")]
    holdout = a.holdout if 1 in degrees else 0
    cases = []
    for s, r in parse_rounds(a.rounds):
        rd = "%d-%d" % (s, r)
        for d in degrees:
            for m in setups(eco, rd, d == 1 and not a.no_quarter):
                for seed in range(1, a.seeds + 1):
                    cases.append({"round": "%s:%d" % (rd, d), "degree": d, "seed": seed, "skills": 1, **m})
        # Normal on further seeds, which the fitter never sees; played in the same run.
        for m in setups(eco, rd, True) if holdout else ():
            for seed in range(HOLDOUT_FROM, HOLDOUT_FROM + holdout):
                cases.append({"round": "%s:1" % rd, "degree": 1, "seed": seed, "skills": 1, **m})
    played = run_cases(cases, a.jobs, a.basic_rules)
    for x in played:
        x["round"] = x["round"].split(":")[0]
    if a.json:
        with open(a.json, "w") as f:
            for x in played:
                f.write(json.dumps(x) + "\n")
    mine = {"%d-%d" % k for k in parse_rounds(a.rounds)}
    for path in a.reuse.split(",") if a.reuse else ():
        with open(path) as f:
            played += [x for x in map(json.loads, f) if x["round"] not in mine]
    results = [x for x in played if x["seed"] < HOLDOUT_FROM]
    rows = summarise(results)
    hold = summarise([x for x in played if x["seed"] >= HOLDOUT_FROM])
    write_report(rows, eco, a, a.out, hold)
    for x in rows:
        print("%-5s %-8s d%d L%-9s %2d/%-2d lives %.1f wave %.1f/%d time %4.0f stalls %d" % (
            x["round"], x["mode"], x["degree"], x["level"], x["wins"], x["n"], x["lives"], x["wave"], x["allWave"],
            x["time"], x["stalls"]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
