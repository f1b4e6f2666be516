#pragma once
// Where the entries of a list stood when it was last indexed, sorted along x,
// so a hit test of many shots looks only at the entries near each. The index
// is a filter: callers test the real position of what it returns, and index
// again when the list may have changed (another step, another size, a hit).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace battle {

class SpotIndex {
 public:
  // How far an entry may move between indexing and a test within one step
  // (its own walk or hop) and still be returned.
  static constexpr float kSlack = 0.5f;

  bool fresh(long frame, const void* list, size_t size) const {
    return frame == frame_ && list == list_ && size == size_;
  }
  void invalidate() { frame_ = -1; }

  // pos(i, x, y) gives entry i's place; false leaves it out. Indexing the
  // same list again re-reads the places in the last order, so the sort only
  // has to mend what moved.
  template <class Pos>
  void rebuild(long frame, const void* list, size_t size, Pos pos) {
    constexpr float kOut = std::numeric_limits<float>::infinity();
    const bool renumber = size != spots_.size();
    if (renumber) {
      spots_.resize(size);
      for (size_t i = 0; i < size; ++i) spots_[i].i = uint32_t(i);
    }
    frame_ = frame;
    list_ = list;
    size_ = size;
    for (Spot& s : spots_)
      if (!pos(s.i, s.x, s.y)) s.x = kOut;
    auto less = [](const Spot& a, const Spot& b) { return a.x < b.x || (a.x == b.x && a.i < b.i); };
    if (renumber) {
      std::sort(spots_.begin(), spots_.end(), less);
      return;
    }
    // Insertion sort: nearly sorted after a step's walking.
    for (size_t k = 1; k < spots_.size(); ++k) {
      Spot v = spots_[k];
      size_t j = k;
      for (; j > 0 && less(v, spots_[j - 1]); --j) spots_[j] = spots_[j - 1];
      spots_[j] = v;
    }
  }

  // Indices, ascending (list order), of entries that stood within rx along x
  // and ry along y of (x, y), slack added.
  void within(float x, float y, float rx, float ry, std::vector<uint32_t>& out) const {
    out.clear();
    rx += kSlack;
    ry += kSlack;
    auto it = std::lower_bound(spots_.begin(), spots_.end(), x - rx, [](const Spot& s, float v) { return s.x < v; });
    for (; it != spots_.end() && it->x <= x + rx; ++it)
      if (it->y >= y - ry && it->y <= y + ry) out.push_back(it->i);
    std::sort(out.begin(), out.end());
  }

 private:
  struct Spot {
    float x, y;
    uint32_t i;
  };
  std::vector<Spot> spots_;
  long frame_ = -1;
  const void* list_ = nullptr;
  size_t size_ = 0;
};

}  // namespace battle
