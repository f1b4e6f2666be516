/*
 * Drops flashes whose time is up, counts the rest, and sorts the look ids again only after a new
 * look has come in.
 */
#include "engine/flashes.h"

#include <algorithm>

namespace eng {

void Flashes::advance(double now) {
  // Each queue runs oldest first, so its loop stops at the first flash still alive.
  for (Set& s : looks_)
    while (!s.live.empty() && now - s.live.front().made >= double(s.look.life) - 1e-6) s.live.pop();
}

void Flashes::clear() {
  for (Set& s : looks_) s.live.clear();
}

size_t Flashes::liveCount() const {
  size_t n = 0;
  for (const Set& s : looks_) n += s.live.size();
  return n;
}

const std::vector<uint32_t>& Flashes::drawOrder() const {
  if (orderDirty_) {
    order_.clear();
    for (uint32_t i = 0; i < looks_.size(); ++i) order_.push_back(i);
    std::stable_sort(order_.begin(), order_.end(),
                     [&](uint32_t a, uint32_t b) { return looks_[a].look.sortingOrder < looks_[b].look.sortingOrder; });
    orderDirty_ = false;
  }
  return order_;
}

}  // namespace eng
