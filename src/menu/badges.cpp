/*
 * Remembers which menu dots are lit and forwards each accepted set() to one callback; registering
 * a callback replays nothing, so earlier states must be read through shown().
 */
#include "menu/badges.h"

#include <array>

namespace badges {
namespace {
struct State {
  std::array<bool, 10> on{};
  Shower shower;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void set(int index, bool shown) {
  if (index < 1 || index > 9) return;
  state().on[size_t(index)] = shown;
  if (state().shower) state().shower(index, shown);
}

bool shown(int index) { return index >= 1 && index <= 9 && state().on[size_t(index)]; }

void setShower(Shower fn) { state().shower = std::move(fn); }

void reset() { state() = State{}; }

}  // namespace badges
