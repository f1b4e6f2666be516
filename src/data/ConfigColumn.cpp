/*
 * Builds and searches the flat row-id index behind configuration columns. place() fills the shared
 * ConfigSource; make() later copies one column's cells out of it, after which slotOf() serves
 * lookups and add() appends rows. Both indexes probe linearly through a power-of-two table kept at
 * least half empty, so a probe meets a free slot and ends.
 */
#include "data/ConfigColumn.h"

#include <tuple>

uint32_t ConfigSource::place(std::string_view id, bool& fresh) {
  // At most half full: probes stay short.
  if ((ids.size() + 1) * 2 > slots.size()) {
    size_t n = 16;
    while (n < (ids.size() + 1) * 2) n *= 2;
    slots.assign(n, 0);
    // A new size means a new mask, so every id needs a new place. The ids are distinct, so no
    // comparison is needed.
    for (uint32_t k = 0; k < ids.size(); ++k) {
      size_t at = hashOf(ids[k]) & (n - 1);
      while (slots[at] != 0) at = (at + 1) & (n - 1);
      slots[at] = k + 1;
    }
  }
  const size_t mask = slots.size() - 1;
  size_t at = hashOf(id) & mask;
  while (slots[at] != 0) {
    if (ids[slots[at] - 1] == id) {
      fresh = false;
      return slots[at] - 1;
    }
    at = (at + 1) & mask;
  }
  fresh = true;
  ids.push_back(id);
  slots[at] = uint32_t(ids.size());
  return uint32_t(ids.size() - 1);
}

void ConfigColumn::make() const {
  const ConfigSource& s = *src_;
  cells_.clear();
  cells_.reserve(s.ids.size());
  for (size_t k = 0; k < s.ids.size(); ++k)
    cells_.emplace_back(std::piecewise_construct, std::forward_as_tuple(s.ids[k]),
                        std::forward_as_tuple(s.cells[k * s.width + col_]));
  // Same ids in the same order: the shared index serves as it is.
  slots_ = s.slots;
  // Dropped last: s refers into it until here, and a null src_ tells made() that the strings
  // exist.
  src_.reset();
}

uint32_t ConfigColumn::slotOf(std::string_view id) const {
  // 0 is also a real slot, so callers test slots_.empty() before using the result, as find does.
  if (slots_.empty()) return 0;
  const size_t mask = slots_.size() - 1;
  size_t at = ConfigSource::hashOf(id) & mask;
  while (slots_[at] != 0 && cells_[slots_[at] - 1].first != id) at = (at + 1) & mask;
  return uint32_t(at);
}

void ConfigColumn::reindex(size_t slots) {
  slots_.assign(slots, 0);
  const size_t mask = slots - 1;
  for (uint32_t k = 0; k < cells_.size(); ++k) {
    size_t at = ConfigSource::hashOf(cells_[k].first) & mask;
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = k + 1;
  }
}

std::string& ConfigColumn::add(std::string_view id, std::string cell) {
  cells_.emplace_back(std::string(id), std::move(cell));
  if (cells_.size() * 2 > slots_.size()) {
    size_t n = 16;
    while (n < cells_.size() * 2) n *= 2;
    reindex(n);
  } else {
    // The new cell is not indexed yet, so the probe stops at a free slot.
    slots_[slotOf(id)] = uint32_t(cells_.size());
  }
  return cells_.back().second;
}
