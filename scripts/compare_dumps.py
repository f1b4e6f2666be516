#!/usr/bin/env python3
"""Compares two folders of battle dumps and prints the first difference of each.

Only the outcome is compared: the dump's "battle" section, the step and the
time scale. The object tree is left out, since a refactor may rename or add
objects without changing what happens.
"""
import json
import pathlib
import sys


def first_diff(a, b, path="battle"):
    if type(a) is not type(b):
        return path, a, b
    if isinstance(a, dict):
        for k in sorted(set(a) | set(b)):
            if k not in a or k not in b:
                return f"{path}.{k}", a.get(k, "<absent>"), b.get(k, "<absent>")
            d = first_diff(a[k], b[k], f"{path}.{k}")
            if d:
                return d
        return None
    if isinstance(a, list):
        for i, (x, y) in enumerate(zip(a, b)):
            d = first_diff(x, y, f"{path}[{i}]")
            if d:
                return d
        if len(a) != len(b):
            return f"{path}.length", len(a), len(b)
        return None
    if isinstance(a, float) and abs(a - b) <= 1e-9 * max(1.0, abs(a)):
        return None
    return None if a == b else (path, a, b)


def outcome(path):
    d = json.loads(path.read_text(encoding="utf-8"))
    return {k: d.get(k) for k in ("scene", "step", "timeScale", "battle")}


def main(left, right):
    left, right = pathlib.Path(left), pathlib.Path(right)
    names = sorted(p.name for p in left.glob("*.json"))
    missing = sorted({p.name for p in right.glob("*.json")} ^ set(names))
    bad = 0
    for m in missing:
        print(f"only on one side: {m}")
        bad += 1
    seen = set()
    for n in names:
        battle = n.split("@")[0]
        if battle in seen or not (right / n).exists():
            continue
        d = first_diff(outcome(left / n), outcome(right / n), "dump")
        if d:
            seen.add(battle)
            bad += 1
            print(f"{n}: first difference at {d[0]}: {json.dumps(d[1])[:200]} != {json.dumps(d[2])[:200]}")
    for f in ("errors.txt",):
        for side in (left, right):
            if (side / f).exists():
                print(f"{side.name}: " + (side / f).read_text().strip())
    print(f"{len(names)} dumps compared, {bad} with a difference")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
