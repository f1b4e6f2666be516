#!/usr/bin/env bash
# Builds the game and starts it; extra arguments go to crystal-guard.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
exec "$root/build/crystal-guard" --assets "$root/assets" "$@"
