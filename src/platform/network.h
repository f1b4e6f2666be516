#pragma once
// Whether the network can be reached, in the terms the game uses.
#include <optional>

namespace plat {

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

// On a desktop: ViaLocalAreaNetwork while a non-loopback interface with an
// address is up and running, else NotReachable. Cheap enough to ask each second.
Reachability reachability();

// Tests fix the answer; std::nullopt asks the machine again.
void setReachabilityOverride(std::optional<Reachability> value);

const char* toString(Reachability r);

}  // namespace plat
