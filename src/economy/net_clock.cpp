#include "economy/net_clock.h"

#include "economy/gomore.h"
#include "platform/clock.h"

namespace econ {
namespace {
NetSource& source() {
  static NetSource s;
  return s;
}
}  // namespace

std::optional<plat::DateTime> netNow() {
  if (source()) return source()();
  gomore* g = gomore::Instance.get();
  if (!g || !g->hasNetTime()) return std::nullopt;
  return g->netTime;
}

void setNetSource(NetSource fn) { source() = std::move(fn); }

plat::DateTime deviceNow() { return plat::deviceClock().nowLocal(); }

}  // namespace econ
