#!/usr/bin/env bash
# Builds everything and runs the whole test suite without a display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cd "$root/build"
ctest --output-on-failure -j"$(nproc)"
