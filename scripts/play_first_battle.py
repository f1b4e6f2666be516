#!/usr/bin/env python3
"""Plays a new save's first battle (round 1-1) headless by the tutorial's own taps.

    python3 scripts/play_first_battle.py build/crystal-guard [--seed 1] [--keep DIR]

Each run starts the game on a fresh data folder with the taps found so far
(--press PATH@STEP) and dumps the world at its last step (--dump); the prompt
the player sees there is tapped in the next run. The player taps nothing but
the prompts (and the bonus offer's first card when the offer pauses the game).
Ends when the first victory's last panel has led back to the menu; prints the
one command that plays the whole battle and exits 0, or exits 1 naming what
went wrong.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

# What the player taps, the ring of a panel before the panel (paths under Canvas/).
PROMPTS = [
    "showTchNe1", "showTchNe2/btnSure", "teach2/quan", "teachSk/quan", "teach1/quan", "teach1/bg",
    "teach5", "teach8/tourange", "teach8/quan",
]
OFFER = "Canvas/sanOneUI/soBean1"
LIMIT = 50 * 60 * 8  # eight minutes of steps


def run(game, data, frames, presses, seed, dump):
    shutil.rmtree(data, ignore_errors=True)
    cmd = [game, "--headless", "--battle", "1-1", "--seed", str(seed), "--data-dir", data,
           "--frames", str(frames), "--dump", dump]
    for path, at in presses:
        cmd += ["--press", f"{path}@{at}"]
    r = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if r.returncode != 0:
        sys.exit(f"the game failed (exit {r.returncode}): {r.stderr[-500:]}")
    with open(dump, encoding="utf-8") as f:
        return json.load(f), cmd


def on_screen(o, w=1280, h=720):
    x, y = o["position"][0], o["position"][1]
    return 0 <= x <= w and 0 <= y <= h


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("game")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--keep", help="data folder to keep the final save in")
    a = ap.parse_args()
    work = tempfile.mkdtemp(prefix="cg-first-battle-")
    data, dump = os.path.join(work, "data"), os.path.join(work, "dump.json")
    presses, frames, seen = [], 20, []
    try:
        while frames < LIMIT:
            d, cmd = run(a.game, data, frames, presses, a.seed, dump)
            if d["scene"] == "0508":
                break
            objs = {o["path"]: o for o in d["objects"]}
            battle = d.get("battle", {})
            if battle.get("result") == "defeat":
                sys.exit(f"defeat at step {frames}; taps: {presses}")
            # What a new player must not see: a pause button, cards before the card
            # prompt, monsters before the knight has walked to the ring.
            if objs.get("Canvas/PanelTop/btnPause", {}).get("active"):
                sys.exit(f"the pause button shows at step {frames}")
            if objs.get("Canvas/panalCard3/card1", {}).get("active") and "Canvas/teach8/quan" not in seen \
                    and not objs.get("Canvas/teach8", {}).get("active"):
                sys.exit(f"a card shows before the card prompt at step {frames}")
            if battle.get("monsters") and "Canvas/teach2/quan" not in seen:
                sys.exit(f"monsters before the walk to the ring at step {frames}")
            tapped = None
            for p in PROMPTS:
                o = objs.get("Canvas/" + p)
                if o and o["active"] and on_screen(o):
                    tapped = "Canvas/" + p
                    break
            if not tapped and d["timeScale"] == 0 and objs.get(OFFER, {}).get("active"):
                tapped = OFFER
            if tapped:
                presses.append((tapped, frames + 1))
                if tapped not in seen:
                    seen.append(tapped)
                frames += 16  # more than two typing ticks: the line finishes
            else:
                frames += 150
        else:
            sys.exit(f"no victory within {LIMIT} steps; taps: {presses}")
        with open(os.path.join(data, "saveDat1020.json"), encoding="utf-8") as f:
            save = json.load(f)
        for flag in ("ifTchNe1", "ifTchNe2", "ifTeach1", "ifTeach2", "ifTchNe7"):
            if save.get(flag) is not False:
                sys.exit(f"{flag} is still set after the first battle")
        if a.keep:
            shutil.rmtree(a.keep, ignore_errors=True)
            shutil.copytree(data, a.keep)
        print("prompts tapped:", ", ".join(seen))
        print(f"victory and back in the menu at step {frames} after {len(presses)} taps")
        shown = cmd[:cmd.index("--data-dir")] + ["--data-dir", "DIR"] + cmd[cmd.index("--frames"):]
        shown[shown.index("--dump") + 1] = "FILE"
        print(" ".join(shown))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
