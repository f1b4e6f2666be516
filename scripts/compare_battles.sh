#!/usr/bin/env bash
# Runs the same fixed set of seeded headless battles on two commits and reports
# the first difference in their dumps. Run it for every change to battle, enemy,
# hero or engine code that should not change what happens.
# usage: scripts/compare_battles.sh REV [REV2]   (REV2 defaults to the work tree)
# A commit's build is kept in build-compare/<commit> (CG_COMPARE_CACHE), so a
# second comparison against the same REV builds only the work tree.
# CG_JOBS sets the build's parallel jobs (default 6).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
rev="${1:?usage: compare_battles.sh REV [REV2]}"; rev2="${2:-}"
cache="${CG_COMPARE_CACHE:-$root/build-compare}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

build_at() {  # build_at SOURCE_DIR BUILD_DIR
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$2" -j"${CG_JOBS:-6}" --target crystal-guard >/dev/null
}

# The sources of a commit (an export, not a worktree) and their build, once.
commit_tree() {  # commit_tree REV -> prints the source folder
  local sha dir
  sha="$(git -C "$root" rev-parse --verify "$1^{commit}")"
  dir="$cache/$sha"
  if [[ ! -x "$dir/build/crystal-guard" ]]; then
    rm -rf "$dir"
    mkdir -p "$dir/src-tree"
    git -C "$root" archive "$sha" | tar -x -C "$dir/src-tree"
    build_at "$dir/src-tree" "$dir/build" >&2
  fi
  echo "$dir"
}

left="$(commit_tree "$rev")"
if [[ -n "$rev2" ]]; then
  right="$(commit_tree "$rev2")"; right_src="$right/src-tree"
else
  build_at "$root" "$root/build"; right="$root"; right_src="$root"
fi
# Each side runs the battle set of the newer side, so both play the same battles.
bash "$right_src/scripts/battle_set.sh" "$left/build/crystal-guard" "$work/dumps-a"
bash "$right_src/scripts/battle_set.sh" "$right/build/crystal-guard" "$work/dumps-b"
python3 "$right_src/scripts/compare_dumps.py" "$work/dumps-a" "$work/dumps-b"
