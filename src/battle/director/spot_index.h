#pragma once
// Where the entries of a list stood when it was last indexed, in a grid of
// small cells, so a hit test of many shots looks only at the entries near
// each. The index is a filter: callers test the real position of what it
// returns, and index again when the list may have changed (another step,
// another size, an edit of the list or a jump of an entry: invalidate()).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace battle {

class SpotIndex {
 public:
  // How far an entry may move between indexing and a test within one step
  // (its own walk or hop) and still be returned.
  static constexpr float kSlack = 0.5f;

  // Indexed in this step (`frame`) and `epoch` (what else must not have
  // changed since, for example the world's free epoch) for this list?
  bool fresh(long frame, long epoch, const void* list, size_t size) const {
    return frame == frame_ && epoch == epoch_ && list == list_ && size == size_;
  }
  void invalidate() { frame_ = -1; }

  // pos(i, x, y, who) gives entry i's place and what stands there (kept for
  // the caller, see who()); false leaves it out.
  template <class Pos>
  void rebuild(long frame, long epoch, const void* list, size_t size, Pos pos) {
    frame_ = frame;
    epoch_ = epoch;
    list_ = list;
    size_ = size;
    placed_.clear();
    who_.assign(size, nullptr);
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = 0; i < size; ++i) {
      float x = 0, y = 0;
      const void* who = nullptr;
      if (!pos(i, x, y, who) || !std::isfinite(x) || !std::isfinite(y)) continue;
      who_[i] = who;
      if (placed_.empty()) x0 = x1 = x, y0 = y1 = y;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      placed_.push_back({x, y, uint32_t(i)});
    }
    // Cells of kCell, larger when the entries spread far (the grid stays small).
    cell_ = std::max({kCell, (x1 - x0) / kMaxSide, (y1 - y0) / kMaxSide});
    x0_ = x0, y0_ = y0, x1_ = x1, y1_ = y1;
    nx_ = int((x1 - x0) / cell_) + 1;
    ny_ = int((y1 - y0) / cell_) + 1;
    start_.assign(size_t(nx_) * size_t(ny_) + 1, 0);
    for (const Spot& s : placed_) ++start_[cellOf(s.x, s.y) + 1];
    for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
    spots_.resize(placed_.size());
    fill_.assign(start_.begin(), start_.end() - 1);
    for (const Spot& s : placed_) spots_[fill_[cellOf(s.x, s.y)]++] = s;  // list order within a cell
  }

  // Indices of entries that stood within r of (x, y), slack added, in no
  // particular order.
  void within(float x, float y, float r, std::vector<uint32_t>& out) const {
    out.clear();
    r += kSlack;
    if (spots_.empty() || x + r < x0_ || x - r > x1_ || y + r < y0_ || y - r > y1_) return;
    const float r2 = r * r;
    const int cx0 = clampX(x - r), cx1 = clampX(x + r), cy0 = clampY(y - r), cy1 = clampY(y + r);
    auto span = [&](int cy) {
      const size_t row = size_t(cy) * size_t(nx_);
      return std::pair{start_[row + size_t(cx0)], start_[row + size_t(cx1) + 1]};
    };
    // Room for every candidate at once: one resize, not one per row.
    size_t room = 0;
    for (int cy = cy0; cy <= cy1; ++cy) room += span(cy).second - span(cy).first;
    out.resize(room);
    size_t n = 0;
    for (int cy = cy0; cy <= cy1; ++cy) {
      const auto [b, e] = span(cy);
      // Without a branch per entry: each is written, and kept when it is near.
      for (uint32_t k = b; k < e; ++k) {
        const Spot& s = spots_[k];
        const float dx = s.x - x, dy = s.y - y;
        out[n] = s.i;
        n += dx * dx + dy * dy <= r2;
      }
    }
    out.resize(n);
  }

  // What entry i was when indexed (null when left out).
  const void* who(uint32_t i) const { return i < who_.size() ? who_[i] : nullptr; }

 private:
  static constexpr float kCell = 0.5f, kMaxSide = 256;
  struct Spot {
    float x, y;
    uint32_t i;
  };
  int clampX(float x) const { return std::clamp(int(std::floor((x - x0_) / cell_)), 0, nx_ - 1); }
  int clampY(float y) const { return std::clamp(int(std::floor((y - y0_) / cell_)), 0, ny_ - 1); }
  size_t cellOf(float x, float y) const { return size_t(clampY(y)) * size_t(nx_) + size_t(clampX(x)); }

  std::vector<Spot> placed_, spots_;  // as read; by cell
  std::vector<const void*> who_;       // by entry
  std::vector<uint32_t> start_, fill_;  // first spot of each cell (one more at the end)
  float cell_ = kCell, x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;  // the cell and the bounds
  int nx_ = 1, ny_ = 1;
  long frame_ = -1, epoch_ = -1;
  const void* list_ = nullptr;
  size_t size_ = 0;
};

}  // namespace battle
