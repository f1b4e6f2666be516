#!/usr/bin/env python3
"""Sets the hero loadout of a save in a --data-dir, for headless battles.

  scripts/set_loadout.py DATA_DIR Dilong Tianlong Tiejuren [--level 30] [--skills 7]

Run the game once with --data-dir DATA_DIR first so the save exists. Every hero
named is unlocked at the given hero level and skill levels (hero level 10 or
more allows passive skill 1, 30 or more passive skill 2); the first three make
the hand."""
import argparse
import glob
import json
import os

KINDS = {"Qishi": 1, "Dilong": 2, "Tianlong": 3, "Tiejuren": 5, "Yuangu": 7, "Jujishou": 9, "Fashi": 10,
         "Zhongjian": 11}
RECORD = {"Qishi": "qishiMsg", "Dilong": "dilongMsg", "Tianlong": "tianlongMsg", "Tiejuren": "tiejurenMsg",
          "Yuangu": "yuanguMsg", "Jujishou": "jujishouMsg", "Fashi": "fashiMsg", "Zhongjian": "zhongjianMsg"}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("data_dir")
    ap.add_argument("heroes", nargs="+", choices=sorted(KINDS))
    ap.add_argument("--level", type=int, default=30)
    ap.add_argument("--skills", type=int, default=7)
    a = ap.parse_args()
    saves = sorted(glob.glob(os.path.join(a.data_dir, "saveDat*.json")))
    if not saves:
        raise SystemExit("no save in " + a.data_dir + ": run the game once with --data-dir first")
    path = saves[0]
    with open(path, encoding="utf-8") as f:
        d = json.load(f)
    named = list(dict.fromkeys(KINDS[h] for h in a.heroes))  # in the order given, each once
    hand = named[:3]  # the hand holds three; every kind named is unlocked
    d["lsHandHeroCfg"] = hand + [0] * (3 - len(hand))
    unlocked = list(d.get("lsUnlockHero", []))
    d["lsUnlockHero"] = unlocked + [k for k in named if k not in unlocked]  # kept in unlock order
    for h in a.heroes:
        r = d.setdefault(RECORD[h], {})
        r.update({"unLock": True, "hero_lv": a.level, "skill_1_lv": a.skills, "skill_2_lv": a.skills,
                  "skill_3_lv": a.skills})
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(d, f, ensure_ascii=False)
    os.replace(tmp, path)
    print(path, d["lsHandHeroCfg"])


if __name__ == "__main__":
    main()
