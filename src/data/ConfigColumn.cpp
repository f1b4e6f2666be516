#include "data/ConfigColumn.h"

uint32_t ConfigColumn::slotOf(std::string_view id) const {
  if (slots_.empty()) return 0;
  const size_t mask = slots_.size() - 1;
  size_t at = hashOf(id) & mask;
  while (slots_[at] != 0 && cells_[slots_[at] - 1].first != id) at = (at + 1) & mask;
  return uint32_t(at);
}

void ConfigColumn::reindex(size_t slots) {
  slots_.assign(slots, 0);
  const size_t mask = slots - 1;
  for (uint32_t k = 0; k < cells_.size(); ++k) {
    size_t at = hashOf(cells_[k].first) & mask;
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = k + 1;
  }
}

std::string& ConfigColumn::add(std::string_view id, std::string cell) {
  cells_.emplace_back(std::string(id), std::move(cell));
  // At most half full: probes stay short.
  if (cells_.size() * 2 > slots_.size()) {
    size_t n = 16;
    while (n < cells_.size() * 2) n *= 2;
    reindex(n);
  } else {
    slots_[slotOf(id)] = uint32_t(cells_.size());
  }
  return cells_.back().second;
}

void ConfigColumn::assign(const std::vector<std::string>& ids, const std::vector<uint32_t>& place,
                          std::vector<std::string>&& cells, const ConfigColumn* like) {
  cells_.clear();
  cells_.reserve(ids.size());
  for (const std::string& id : ids) cells_.emplace_back(id, std::string());
  for (size_t k = 0; k < place.size() && k < cells.size(); ++k) cells_[place[k]].second = std::move(cells[k]);
  if (like && like->cells_.size() == cells_.size()) {
    slots_ = like->slots_;
    return;
  }
  size_t n = 16;
  while (n < cells_.size() * 2) n *= 2;
  reindex(n);
}
