#pragma once
// The network time when one has arrived, else nothing. Steps that count days
// or hours on the network clock run only with a value from here.
#include <optional>

#include "platform/datetime.h"

namespace netclock {

std::optional<plat::DateTime> now();

}  // namespace netclock
