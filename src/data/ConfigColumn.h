#pragma once
// One column of a configuration table: row id -> cell text, kept flat (the
// cells in one array in file order, a small open-addressing index of row
// ids) so a table of thousands of cells is read without a node per cell. It
// reads like the map it replaces: find, count, size, [] and iteration over
// (row id, cell) pairs.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ConfigColumn {
 public:
  using value_type = std::pair<const std::string, std::string>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  iterator begin() { return cells_.begin(); }
  iterator end() { return cells_.end(); }
  const_iterator begin() const { return cells_.begin(); }
  const_iterator end() const { return cells_.end(); }
  size_t size() const { return cells_.size(); }
  bool empty() const { return cells_.empty(); }

  iterator find(std::string_view id) {
    const uint32_t at = slotOf(id);
    return slots_.empty() || slots_[at] == 0 ? cells_.end() : cells_.begin() + std::ptrdiff_t(slots_[at] - 1);
  }
  const_iterator find(std::string_view id) const { return const_cast<ConfigColumn*>(this)->find(id); }
  size_t count(std::string_view id) const { return find(id) != end() ? 1 : 0; }
  // The cell of row `id`; throws std::out_of_range when there is none.
  const std::string& at(std::string_view id) const {
    auto it = find(id);
    if (it == end()) throw std::out_of_range("no row " + std::string(id));
    return it->second;
  }

  std::string& operator[](std::string_view id) {
    auto it = find(id);
    if (it != end()) return it->second;
    return add(id, {});
  }
  void insert_or_assign(std::string_view id, std::string cell) {
    auto it = find(id);
    if (it != end()) it->second = std::move(cell);
    else add(id, std::move(cell));
  }

  // Fills the column: `ids` are the row ids, each once; data row k goes to
  // place[k] (a later row with the same id replaces the earlier). `like` is a
  // column filled from the same ids, whose index is taken over, or null.
  void assign(const std::vector<std::string>& ids, const std::vector<uint32_t>& place,
              std::vector<std::string>&& cells, const ConfigColumn* like);

 private:
  static size_t hashOf(std::string_view s) { return std::hash<std::string_view>{}(s); }
  uint32_t slotOf(std::string_view id) const;
  std::string& add(std::string_view id, std::string cell);
  void reindex(size_t slots);

  std::vector<value_type> cells_;
  std::vector<uint32_t> slots_;  // a power of two of them; 0 empty, else cell index + 1
};
