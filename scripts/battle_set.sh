#!/usr/bin/env bash
# Runs the fixed set of headless battles with one build of the game and writes
# one dump per battle and checkpoint into OUT. Used by compare_battles.sh.
# usage: battle_set.sh GAME_EXE OUT_DIR
set -euo pipefail
exe="$1"; out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$out"
# name | loadout (empty: a fresh save's knight) | battle options
cases=(
  "1-1-fresh||--battle 1-1 --seed 1"
  "1-2-knight||--battle 1-2 --seed 1"
  "1-3-knight||--battle 1-3 --seed 7"
  "1-5-ranged|Jujishou Fashi Zhongjian --level 30 --skills 7|--battle 1-5 --seed 2"
  "1-10-dragons|Dilong Tianlong Tiejuren --level 40 --skills 7|--battle 1-10 --seed 3"
  "1-25-boss|Yuangu Qishi Fashi --level 60 --skills 7|--battle 1-25 --seed 4"
  "1-4-fangxian|Qishi Jujishou Fashi --level 20|--battle 1-4:fangxian --seed 5"
  "1-9-kapai|Qishi Dilong Zhongjian --level 20|--battle 1-9:kapai --seed 6"
  "2-1-basic|Tianlong Jujishou Yuangu --level 80 --skills 7|--battle 2-1 --seed 8"
  "2-35-late|Tiejuren Fashi Dilong --level 120 --skills 7|--battle 2-35:fangxian --wave 6 --seed 9"
  "9-2-hard|Qishi Fashi Jujishou --level 50 --skills 7|--battle 9-2:basic:2 --seed 10"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name loadout opts <<<"$c"
  data="$(mktemp -d)"
  # One short run creates the save; the loadout script then edits it.
  "$exe" --headless --frames 1 --battle 1-2 --data-dir "$data" >/dev/null 2>&1 || true
  if [[ -n "$loadout" ]]; then
    # shellcheck disable=SC2086
    python3 "$here/set_loadout.py" "$data" $loadout >/dev/null
  fi
  for frames in 500 1500 3000 6000 12000; do
    cp -r "$data" "$data.run"
    # shellcheck disable=SC2086
    "$exe" --headless --frames "$frames" --data-dir "$data.run" $opts \
      --dump "$out/$name@$frames.json" >/dev/null 2>&1 || echo "exit $? in $name@$frames" >>"$out/errors.txt"
    rm -rf "$data.run"
  done
  rm -rf "$data"
done
