#!/usr/bin/env bash
# Runs the same fixed set of seeded headless battles on two commits and reports
# the first difference in their dumps. Run it for every change to battle, enemy,
# hero or engine code that should not change what happens.
# usage: scripts/compare_battles.sh REV [REV2]   (REV2 defaults to the work tree)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
rev="${1:?usage: compare_battles.sh REV [REV2]}"; rev2="${2:-}"
work="$(mktemp -d)"
trap 'git -C "$root" worktree remove --force "$work/a" >/dev/null 2>&1 || true;
      [[ -n "$rev2" ]] && git -C "$root" worktree remove --force "$work/b" >/dev/null 2>&1; rm -rf "$work"' EXIT

build_at() {  # build_at SOURCE_DIR BUILD_DIR
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$2" -j"${CG_JOBS:-6}" --target crystal-guard >/dev/null
}

git -C "$root" worktree add --detach "$work/a" "$rev" >/dev/null 2>&1
build_at "$work/a" "$work/a/build"
if [[ -n "$rev2" ]]; then
  git -C "$root" worktree add --detach "$work/b" "$rev2" >/dev/null 2>&1
  build_at "$work/b" "$work/b/build"; right="$work/b"
else
  build_at "$root" "$root/build"; right="$root"
fi
# Each side runs the battle set of the newer side, so both play the same battles.
bash "$right/scripts/battle_set.sh" "$work/a/build/crystal-guard" "$work/dumps-a"
bash "$right/scripts/battle_set.sh" "$right/build/crystal-guard" "$work/dumps-b"
python3 "$right/scripts/compare_dumps.py" "$work/dumps-a" "$work/dumps-b"
