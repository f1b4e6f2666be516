#!/usr/bin/env python3
"""Fits the per-round monster-life corrections (ROUND_HP_TUNE in tools/gen_tables.py)
to the scripted player: at the economy model's levels a round of normal should be
won on a share --win of the seeds, at levels a quarter lower on at most --lose of them.

    python3 tools/fit_rounds.py --shape          every round: 20 seeds, 15 won, 8 iterations
    python3 tools/fit_rounds.py --rounds 1-12,1-25 --seeds 40 --shape
    python3 tools/fit_rounds.py --rounds 2-4,2-15 --seeds 60 --attack 0.8,1,1.5,2 --lives 0.8,1,1.25 --check 201-260

Each iteration writes the tables, plays every round at both levels, and moves each
round's factor: down when the model's levels lose, up when the lower levels still win.
Each round's factor is bracketed (one known winnable, one too hard) and bisected; the
result (the last factor measured with both conditions met, else the measured winnable factor
whose lower case won least, else the winnable side) is written back into gen_tables.py.
--shape also treats a round whose margin (lives left over the most lives, in the wins) is
off its target as too easy or too hard: the target falls through each chapter and is lowest
at the bosses. --smooth keeps a round within 35 % of its neighbours'. --attack leaves the
fit alone and tries pairs of life and attack (ROUND_ATK_TUNE) on rounds whose lower levels
still win: stronger blows make the heroes' life count, more life their damage, and both grow
with their levels. --check confirms each pick on further seeds. Run `python3 tools/balance.py`
afterwards."""
import argparse
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import balance  # noqa: E402

GEN = os.path.join(balance.ROOT, "tools", "gen_tables.py")


def read_tune(name="ROUND_HP_TUNE"):
    text = open(GEN, encoding="utf-8").read()
    m = re.search(r"^%s = (\{.*?\})$" % name, text, re.M | re.S)
    return {int(k): float(v) for k, v in eval(m.group(1)).items()} if m else {}


def write_tune(tune, name="ROUND_HP_TUNE", regen=True):
    text = open(GEN, encoding="utf-8").read()
    items = ["%d: %.4g" % (k, v) for k, v in sorted(tune.items()) if abs(v - 1.0) > 1e-3]
    lines, cur = [], ""
    for it in items:
        if len(cur) + len(it) > 88:
            lines.append(cur.rstrip())
            cur = ""
        cur += it + ", "
    if cur:
        lines.append(cur.rstrip(", "))
    pad = "\n" + " " * (len(name) + 4)
    body = "{" + pad.join(lines) + "}"
    text = re.sub(r"^%s = \{.*?\}$" % name, lambda _: name + " = " + body, text, flags=re.M | re.S)
    with open(GEN, "w", encoding="utf-8") as f:
        f.write(text)
    if regen:
        subprocess.run([sys.executable, GEN], check=True, capture_output=True)


def write_pair(hp, atk):
    """Writes the life and the attack table, regenerating the tables once."""
    write_tune(atk, "ROUND_ATK_TUNE", regen=False)
    write_tune(hp)


def global_r(s, r):
    return r if s == 1 else 25 + r


def play(rounds, seeds, jobs):
    """Plays each round at the model's levels and a quarter lower on the given seeds."""
    eco = balance.economy()
    cases = []
    for s, r in rounds:
        rd = "%d-%d" % (s, r)
        for m in balance.setups(eco, rd, True):
            for seed in seeds:
                cases.append({"round": "%s:1" % rd, "degree": 1, "seed": seed, "skills": 1, **m})
    res = balance.run_cases(cases, jobs)
    out = {}
    for s, r in rounds:
        rd = "%d-%d" % (s, r)
        mk = balance.model_case(eco, rd)["level"]
        qk = balance.model_case(eco, rd, 0.75)["level"]
        sel = [x for x in res if x["round"].split(":")[0] == rd]
        key = lambda x: x.get("levels", str(x["level"]))
        wm = [x for x in sel if key(x) == mk]
        wq = [x for x in sel if key(x) == qk and qk != mk]
        wins = [x for x in wm if x["result"] == "victory"]
        out[(s, r)] = (len(wins), len(wm),
                       sum(x["result"] == "victory" for x in wq), len(wq),
                       sum(x["waveReached"] / max(1, x["allWave"]) for x in wm) / max(1, len(wm)),
                       sum(x["livesLeft"] / max(1, x["maxLives"]) for x in wins) / len(wins) if wins else 0.0)
    return out


BOSSES = {(1, 25), (2, 35)}


def target_margin(s, r):
    """The margin (lives left over the most lives, in the wins) a round aims at: falling
    gently through each chapter, lowest at its boss."""
    if (s, r) in BOSSES:
        return 0.3
    p = (r - 1) / float(balance.ROUNDS[s] - 1)
    return 0.85 - 0.4 * p if s == 1 else 0.75 - 0.35 * p


def attack_grid(rounds, seeds, jobs, lives, attacks, win, lose, check=None):
    """Tries every pair (life x h, attack x a) of the present factors on each round at once and
    keeps, per round, the pair that separates the two levels most with both conditions met;
    failing that, of the pairs won at the model's levels, the one a quarter lower wins least.
    With check seeds, a pick is kept only where those seeds confirm it (confirm_picks)."""
    hp0, atk0 = read_tune(), read_tune("ROUND_ATK_TUNE")
    keys = [global_r(s, r) for s, r in rounds]
    seen = {R: [] for R in keys}
    for h in lives:
        for a in attacks:
            hp, atk = dict(hp0), dict(atk0)
            for R in keys:
                hp[R] = hp0.get(R, 1.0) * h
                atk[R] = atk0.get(R, 1.0) * a / math.sqrt(h)  # the life's square root moves it too
            write_pair(hp, atk)
            for (s, r), (wm, nm, wq, nq, _, margin) in sorted(play(rounds, seeds, jobs).items()):
                seen[global_r(s, r)].append((wm / nm, wq / nq if nq else 0.0, h, a, hp[global_r(s, r)],
                                             atk[global_r(s, r)]))
                print("life x%.2f attack x%.2f %d-%-2d model %d/%d quarter %d/%d margin %.2f" % (
                    h, a, s, r, wm, nm, wq, nq, margin))
            sys.stdout.flush()
    hp, atk = dict(hp0), dict(atk0)
    for R, got in seen.items():
        both = [g for g in got if g[0] >= win and g[1] <= lose]
        won = [g for g in got if g[0] >= win]
        pick = (max(both, key=lambda g: (g[0] - g[1], -abs(g[3] - 1))) if both else
                min(won, key=lambda g: (g[1], abs(g[3] - 1))) if won else None)
        if pick:
            hp[R], atk[R] = pick[4], pick[5]
            print("R %d: life x%.2f attack x%.2f (model %.0f %%, quarter %.0f %%)" % (
                R, pick[2], pick[3], 100 * pick[0], 100 * pick[1]))
    if check:
        confirm_picks(rounds, check, jobs, (hp0, atk0), (hp, atk), win, lose)
    write_pair(hp, atk)


def confirm_picks(rounds, seeds, jobs, old, new, win, lose):
    """Plays the present factors and the picks on seeds the grid never saw and puts a round
    back (in new) unless its pick meets both conditions there, or, where neither does, is
    still won at the model's levels with a quarter lower winning less: a grid of many
    pairs always finds one that flatters its own seeds."""
    moved = [(s, r) for s, r in rounds
             if any(abs(t.get(global_r(s, r), 1.0) - o.get(global_r(s, r), 1.0)) > 1e-3 for t, o in zip(new, old))]
    if not moved:
        return
    got = []
    for hp, atk in (old, new):
        write_pair(hp, atk)
        got.append(play(moved, seeds, jobs))
    for s, r in moved:
        R = global_r(s, r)
        (om, on, oq, oqn, _, _), (pm, pn, pq, pqn, _, _) = got[0][(s, r)], got[1][(s, r)]
        meets = lambda m, n, q, qn: m >= win * n and (not qn or q <= lose * qn)
        keep = (meets(pm, pn, pq, pqn) or
                (not meets(om, on, oq, oqn) and pm >= win * pn and pq * oqn < oq * max(1, pqn)))
        print("check %d-%-2d present model %d/%d quarter %d/%d, pick model %d/%d quarter %d/%d: %s" % (
            s, r, om, on, oq, oqn, pm, pn, pq, pqn, "kept" if keep else "put back"))
        if not keep:
            for tune, base in zip(new, old):
                if R in base:
                    tune[R] = base[R]
                else:
                    tune.pop(R, None)


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("--rounds", default="1-4..25,2-1..35")
    ap.add_argument("--seeds", type=int, default=20)
    ap.add_argument("--iterations", type=int, default=8)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    ap.add_argument("--smooth", action="store_true")
    ap.add_argument("--win", type=float, default=0.75, help="least share of wins at the model's levels")
    ap.add_argument("--lose", type=float, default=0.4, help="most share of wins a quarter lower")
    ap.add_argument("--shape", action="store_true",
                    help="also move a round whose margin is off its target (falling through the chapter)")
    ap.add_argument("--tolerance", type=float, default=0.1, help="margin tolerance with --shape")
    ap.add_argument("--attack", metavar="A,A,...",
                    help="instead of fitting life, try these attack multipliers (with --lives) on each round")
    ap.add_argument("--lives", metavar="H,H,...", default="1", help="life multipliers tried with --attack")
    ap.add_argument("--skill-raises", action=argparse.BooleanOptionalAction, default=True,
                    help="fit to the economy model with its skill raises (the default)")
    ap.add_argument("--check", metavar="A-B",
                    help="with --attack, keep a round's pick only where these seeds confirm it")
    a = ap.parse_args(argv)
    balance.SKILL_RAISES = a.skill_raises
    if a.seeds >= balance.HOLDOUT_FROM:
        ap.error("--seeds must stay below %d: the report's held-out seeds start there" % balance.HOLDOUT_FROM)
    check = None
    if a.check:
        m = re.fullmatch(r"(\d+)-(\d+)", a.check)
        check = range(int(m.group(1)), int(m.group(2)) + 1) if m else None
        held = range(balance.HOLDOUT_FROM, balance.HOLDOUT_FROM + balance.HOLDOUT_MAX)
        if not check or not a.attack or check.start <= a.seeds or set(check) & set(held):
            ap.error("--check takes A-B with --attack, above the fit's seeds and apart from the "
                     "held-out seeds %d-%d" % (held.start, held.stop - 1))
    rounds = balance.parse_rounds(a.rounds)
    if a.attack:
        floats = lambda text: [float(x) for x in text.split(",")]
        attack_grid(rounds, range(1, a.seeds + 1), a.jobs, floats(a.lives), floats(a.attack), a.win, a.lose,
                    check)
        return 0
    tune = read_tune()
    lo, hi = {}, {}  # per round: a factor known to be too easy (or winnable), one known too hard
    ok = {}  # per round: the last factor measured with both conditions met
    best = {}  # per round: of the factors won at the model's levels, the one a quarter lower wins least
    for it in range(a.iterations):
        write_tune(tune)
        got = play(rounds, range(1, a.seeds + 1), a.jobs)
        moved = 0
        for (s, r), (wm, nm, wq, nq, reach, margin) in sorted(got.items()):
            R = global_r(s, r)
            f = tune.get(R, 1.0)
            want = target_margin(s, r)
            hard = wm < a.win * nm
            if not hard and (R not in best or (wq, -f) < best[R][0]):
                best[R] = ((wq, -f), f)
            easy = not hard and nq and wq > a.lose * nq
            if not hard and not easy:
                ok[R] = f
                if a.shape and margin < want - a.tolerance:
                    hard = True
                elif a.shape and margin > want + a.tolerance:
                    easy = True
            if hard:
                hi[R] = f
                if R in lo:
                    f = math.sqrt(f * lo[R])
                elif wm >= a.win * nm:
                    f *= 0.85  # winnable, only short of its margin
                else:
                    f *= 0.8 if wm >= 0.5 * nm else (0.6 if reach > 0.6 else 0.4)
                f = max(0.003, f)
                moved += 1
            elif easy:
                lo[R] = f
                f = math.sqrt(f * hi[R]) if R in hi else f * (1.3 if not nq or wq < nq else 1.8)
                moved += 1
            else:
                lo[R] = f
            tune[R] = f
            print("it %d %d-%-2d model %d/%d quarter %d/%d reach %.2f margin %.2f/%.2f -> %.3f" % (
                it, s, r, wm, nm, wq, nq, reach, margin, want, f))
        sys.stdout.flush()
        if not moved:
            break
    # End on a factor measured with both conditions met; else on the measured winnable factor
    # whose quarter-lower case won least (the hardest of equals); else on the winnable side.
    for R in tune:
        if R in ok:
            tune[R] = ok[R]
        elif R in best:
            tune[R] = best[R][1]
        elif R in lo and tune[R] > lo[R]:
            tune[R] = lo[R]  # the last move up was never measured
    # Optionally smooth: keep each factor within 35 % of its neighbours' (log scale).
    keys = sorted(tune)
    for _ in range(3 if a.smooth else 0):
        for i, k in enumerate(keys):
            nb = [tune[keys[j]] for j in (i - 1, i + 1) if 0 <= j < len(keys)]
            if not nb:
                continue
            mean = math.exp(sum(math.log(v) for v in nb) / len(nb))
            tune[k] = min(max(tune[k], mean / 1.35), mean * 1.35)
    write_tune(tune)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
