/*
 * Hands out gomore's network time, or nothing until one has arrived.
 */
#include "economy/net_clock.h"

#include "economy/gomore.h"

namespace netclock {

std::optional<plat::DateTime> now() {
  gomore* g = gomore::Instance.get();
  if (!g || !g->hasNetTime()) return std::nullopt;
  return g->netTime;
}

}  // namespace netclock
