/*
 * Answers whether the network is reachable, from a fixed override when one is set, else from the
 * machine's interface list. The list is read anew for each such question, so nothing is cached.
 * The override is one atomic int, so it can be changed from another thread without a lock.
 */
#include "platform/network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

#include "platform/log.h"

namespace plat {
namespace {
// -1: no override, else the Reachability value.
std::atomic<int> g_override{-1};

bool anyInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    logWarn("network: getifaddrs failed");
    return false;
  }
  bool up = false;
  for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
    // getifaddrs lists interfaces without an address too, with a null ifa_addr.
    if (!i->ifa_addr) continue;
    int fam = i->ifa_addr->sa_family;
    unsigned flags = i->ifa_flags;
    // The loop stops at the first match, so a later interface cannot reset the result.
    up = (fam == AF_INET || fam == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return up;
}
}  // namespace

Reachability reachability() {
  int o = g_override.load();
  if (o >= 0) return Reachability(o);
  return anyInterfaceUp() ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
}

void setReachabilityOverride(std::optional<Reachability> value) { g_override = value ? int(*value) : -1; }

const char* toString(Reachability r) {
  switch (r) {
    case Reachability::NotReachable: return "NotReachable";
    case Reachability::ViaCarrierData: return "ViaCarrierData";
    case Reachability::ViaLocalAreaNetwork: return "ViaLocalAreaNetwork";
  }
  return "?";
}

}  // namespace plat
