#pragma once
// One-shot flashes (hits, bursts) kept as flat records instead of scene
// objects: a crowded fight shows thousands at once, each only a place, a look
// and the time it was made. A flash lives for its look's length of game time.
// The window draws them above the world's sprites, by their looks' sorting
// order, then look by look, each in the order made.
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/fifo.h"
#include "engine/math.h"

namespace eng {

struct FlashLook {
  std::string name;     // what it shows
  std::string picture;  // the picture the window draws
  Vec2 size{1, 1};   // world units at scale 1
  Color color;
  bool circle = true;
  int sortingOrder = 0;
  float life = 1;  // seconds of game time
};

struct Flash {
  Vec3 pos;
  Vec2 scale{1, 1};
  double made = 0;  // game time
};

class Flashes {
 public:
  // The id of the look named `name`, made from `make()` the first time.
  template <class Make>
  uint32_t look(const std::string& name, Make make) {
    auto it = byName_.find(name);
    if (it != byName_.end()) return it->second;
    looks_.push_back({make(), {}});
    orderDirty_ = true;
    return byName_[name] = uint32_t(looks_.size() - 1);
  }
  void add(uint32_t look, Vec3 pos, Vec2 scale, double now) { looks_[look].live.push({pos, scale, now}); }
  // Drops the spent flashes: one look's flashes all live as long, so its
  // spent ones are its oldest.
  void advance(double now);
  void clear();

  size_t lookCount() const { return looks_.size(); }
  const FlashLook& look(uint32_t id) const { return looks_[id].look; }
  std::span<const Flash> live(uint32_t id) const { return looks_[id].live.items(); }
  size_t liveCount() const;
  // Look ids in drawing order: by sorting order, ties in the order defined.
  const std::vector<uint32_t>& drawOrder() const;

 private:
  struct Set {
    FlashLook look;
    Fifo<Flash> live;
  };
  std::vector<Set> looks_;
  std::unordered_map<std::string, uint32_t> byName_;
  mutable std::vector<uint32_t> order_;
  mutable bool orderDirty_ = false;
};

}  // namespace eng
