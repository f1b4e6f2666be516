#!/usr/bin/env python3
"""Prepares a save in a --data-dir for trying the card screen.

  scripts/set_card_progress.py DATA_DIR [--rounds 5] [--gold 5000] [--zuan 100] [--card 1:2:30 ...]

Run the game once with --data-dir DATA_DIR first so the save exists. --rounds sets the
rounds of scene 1 cleared (the card button opens after 1); --card ID:LEVEL:FRAGMENTS sets
one card's saved level (0 = locked) and fragments."""
import argparse
import glob
import json
import os


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("data_dir")
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--gold", type=int)
    ap.add_argument("--zuan", type=int)
    ap.add_argument("--card", action="append", default=[])
    a = ap.parse_args()
    saves = sorted(glob.glob(os.path.join(a.data_dir, "saveDat*.json")))
    if not saves:
        raise SystemExit("no save in " + a.data_dir + ": run the game once with --data-dir first")
    path = saves[0]
    with open(path, encoding="utf-8") as f:
        d = json.load(f)
    d["unlock_sc1_lv1"] = a.rounds
    for name, v in (("Gold", a.gold), ("Zuan", a.zuan)):
        if v is not None:
            d["hied" + name], d["cao" + name], d["flag" + name] = v, 0, v
    for c in a.card:
        try:
            cid, lv, sp = (int(x) for x in c.split(":"))
        except ValueError:
            raise SystemExit("--card wants ID:LEVEL:FRAGMENTS, got " + c)
        if not 1 <= cid <= 19:
            raise SystemExit("card id must be 1 to 19, got %d" % cid)
        r = d.setdefault("scardMsg%d" % cid, {})
        r.update({"lv": lv, "sp": sp})
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(d, f, ensure_ascii=False)
    os.replace(tmp, path)
    print(path)


if __name__ == "__main__":
    main()
