#!/usr/bin/env python3
"""Fails when a source file includes a layer above its own.

platform <- engine <- sdl and the game subsystems <- scenes <- main.cpp.
The game subsystems (data ... economy) may include one another, never sdl or scenes.
Monsters and heroes meet only at the files in BORDER: a monster never names one
hero's class, a hero never a monster's behaviour.
"""
import pathlib
import re
import sys

GAME = {"data", "battle", "enemies", "heroes", "cards", "tutorial", "menu", "economy"}
# What each layer may include besides itself.
BELOW = {
    "platform": set(),
    "engine": {"platform"},
    "sdl": {"platform", "engine"},
    "scenes": {"platform", "engine", "sdl"} | GAME,
}

# (from, to): the only files of `to` that `from` may include.
BORDER = {
    ("enemies", "heroes"): {"heroes/base/HeroBase.h"},
    ("heroes", "enemies"): {"enemies/GuaiBase.h", "enemies/EneBeDam.h"},
}


def allowed(own, other):
    if own == other:
        return True
    if own in GAME:
        return other in GAME or other in ("platform", "engine")
    return other in BELOW.get(own, set())


def main(src):
    root = pathlib.Path(src)
    bad = []
    for f in sorted(root.rglob("*")):
        if f.suffix not in (".h", ".cpp") or f.parent == root:
            continue
        own = f.relative_to(root).parts[0]
        for n, line in enumerate(f.read_text(encoding="utf-8").splitlines(), 1):
            m = re.match(r'\s*#\s*include\s+"(([^/"]+)/[^"]*)"', line)
            if not m or not (root / m.group(2)).is_dir():
                continue
            path, other = m.group(1), m.group(2)
            if not allowed(own, other):
                bad.append(f"{f.relative_to(root)}:{n}: {own} may not include {other}/")
            elif (own, other) in BORDER and path not in BORDER[(own, other)]:
                bad.append(f"{f.relative_to(root)}:{n}: {own} reaches {other}/ only through "
                           + ", ".join(sorted(BORDER[(own, other)])))
    for b in bad:
        print(b)
    print(f"{len(bad)} include(s) against the layer order")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "src"))
