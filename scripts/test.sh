#!/usr/bin/env bash
# Builds everything and runs the whole test suite without a display, then the
# same suite again under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/). Set CG_SKIP_SANITIZE=1 to run the normal suite only.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${CG_JOBS:-$(nproc)}"
"$root/scripts/build.sh"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
(cd "$root/build" && ctest --output-on-failure -j"$jobs")

if [[ "${CG_SKIP_SANITIZE:-0}" == 1 ]]; then exit 0; fi
echo "== sanitizer suite (build-asan)"
# Line tables (-g1) are all a sanitizer report needs; full debug info made this
# twin more than twice the size of build/ and ran a CI disk out of space.
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCG_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
cmake --build "$root/build-asan" -j"$jobs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
(cd "$root/build-asan" && ctest --output-on-failure -j"$jobs")
