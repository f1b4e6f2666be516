#pragma once
// A queue over one vector: added at the back, spent at the front, read as one
// contiguous span. The spent front is cut away once it is half the vector, so
// a steady stream allocates nothing.
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace eng {

template <class T>
class Fifo {
 public:
  void push(T v) { v_.push_back(std::move(v)); }
  bool empty() const { return head_ == v_.size(); }
  size_t size() const { return v_.size() - head_; }
  const T& front() const { return v_[head_]; }
  void pop() {
    ++head_;
    if (head_ == v_.size()) {
      v_.clear();
      head_ = 0;
    } else if (head_ >= 64 && head_ * 2 >= v_.size()) {
      v_.erase(v_.begin(), v_.begin() + std::ptrdiff_t(head_));
      head_ = 0;
    }
  }
  void clear() {
    v_.clear();
    head_ = 0;
  }
  std::span<const T> items() const { return {v_.data() + head_, v_.size() - head_}; }

 private:
  std::vector<T> v_;
  size_t head_ = 0;
};

}  // namespace eng
