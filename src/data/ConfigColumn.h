#pragma once
// One column of a configuration table: row id -> cell text, kept flat (the
// cells in one array in file order, a small open-addressing index of row
// ids) so a table of thousands of cells is read without a node per cell. It
// reads like the map it replaces: find, count, size, [] and iteration over
// (row id, cell) pairs.
//
// A parsed column starts as spans of the table's text shared by all its
// columns; its strings are made on its first use, so start-up pays only for
// the columns the game reads. Tables are read on the main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the columns of one parsed table share: its text and, for each row id
// (each once, in file order), the cells of its last row.
struct ConfigSource {
  std::string text;
  size_t width = 0;                     // cells to a row
  std::vector<std::string_view> ids;    // spans of `text`
  std::vector<std::string_view> cells;  // row k, column j at k * width + j
  std::vector<uint32_t> slots;          // index of `ids`: a power of two of them; 0 empty, else k + 1

  static size_t hashOf(std::string_view s) { return std::hash<std::string_view>{}(s); }
  // The row index of `id`, added as a new row when it has none (`fresh`).
  uint32_t place(std::string_view id, bool& fresh);
};

class ConfigColumn {
 public:
  using value_type = std::pair<const std::string, std::string>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  ConfigColumn() = default;
  // Column `col` of a parsed table.
  ConfigColumn(std::shared_ptr<const ConfigSource> src, size_t col) : src_(std::move(src)), col_(col) {}

  iterator begin() { return made().begin(); }
  iterator end() { return made().end(); }
  const_iterator begin() const { return made().begin(); }
  const_iterator end() const { return made().end(); }
  size_t size() const { return src_ ? src_->ids.size() : cells_.size(); }
  bool empty() const { return size() == 0; }

  iterator find(std::string_view id) {
    std::vector<value_type>& cells = made();
    const uint32_t at = slotOf(id);
    return slots_.empty() || slots_[at] == 0 ? cells.end() : cells.begin() + std::ptrdiff_t(slots_[at] - 1);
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

 private:
  // The cells as strings, made from the shared text the first time.
  std::vector<value_type>& made() const {
    if (src_) make();
    return cells_;
  }
  void make() const;
  uint32_t slotOf(std::string_view id) const;
  std::string& add(std::string_view id, std::string cell);
  void reindex(size_t slots);

  mutable std::shared_ptr<const ConfigSource> src_;
  size_t col_ = 0;
  mutable std::vector<value_type> cells_;
  mutable std::vector<uint32_t> slots_;  // a power of two of them; 0 empty, else cell index + 1
};
