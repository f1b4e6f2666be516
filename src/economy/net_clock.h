#pragma once
// The network time as the economy screens read it: only once a valid answer
// has arrived (before that, nothing that depends on it may run). Tests set
// their own source.
#include <functional>
#include <optional>

#include "platform/datetime.h"

namespace econ {

using NetSource = std::function<std::optional<plat::DateTime>()>;
// The latest valid network time (local), or nothing yet.
std::optional<plat::DateTime> netNow();
// Replaces the source; an empty function restores the network clock object.
void setNetSource(NetSource fn);
// The device clock's local time.
plat::DateTime deviceNow();

}  // namespace econ
