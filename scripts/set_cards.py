#!/usr/bin/env python3
"""Sets the card hand and card stock of a save in a --data-dir, for headless battles.

  scripts/set_cards.py DATA_DIR --hand 1 2 12 [--stock 1=3 12=2] [--level 1] [--no-free-first]

Run the game once with --data-dir DATA_DIR first so the save exists. --hand sets
the configured hand (card ids 1-19) and unlocks those cards at --level; --stock
sets the units in stock (card=count) that a defence-line battle spends and
unlocks those cards too; --no-free-first uses up the free first soldier."""
import argparse
import glob
import json
import os


def card_id(text):
    v = int(text)
    if not 1 <= v <= 19:
        raise argparse.ArgumentTypeError("card ids are 1-19, not " + text)
    return v


def stock(text):
    try:
        c, n = text.split("=")
        return card_id(c), max(0, int(n))
    except ValueError:
        raise argparse.ArgumentTypeError("--stock takes CARD=COUNT, not " + text)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("data_dir")
    ap.add_argument("--hand", nargs="*", type=card_id)
    ap.add_argument("--stock", nargs="*", type=stock, default=[])
    ap.add_argument("--level", type=int, default=1)
    ap.add_argument("--no-free-first", action="store_true")
    a = ap.parse_args()
    saves = sorted(glob.glob(os.path.join(a.data_dir, "saveDat*.json")))
    if not saves:
        raise SystemExit("no save in " + a.data_dir + ": run the game once with --data-dir first")
    path = saves[0]
    with open(path, encoding="utf-8") as f:
        d = json.load(f)
    touched = set()
    if a.hand is not None:
        d["lsHandCardCfg"] = a.hand
        touched |= set(a.hand)
    for c, n in a.stock:
        d.setdefault("scardMsg%d" % c, {})["yesBuid"] = n
        touched.add(c)
    for c in touched:
        r = d.setdefault("scardMsg%d" % c, {})
        r["lv"] = max(int(r.get("lv", 0)), a.level)
    d["lsUnlockCard"] = sorted(set(d.get("lsUnlockCard", [])) | touched)
    if a.no_free_first:
        d["ifFst_zhao"] = False
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(d, f, ensure_ascii=False)
    os.replace(tmp, path)
    print(path, "hand", d.get("lsHandCardCfg"), "stock", {c: n for c, n in a.stock})


if __name__ == "__main__":
    main()
