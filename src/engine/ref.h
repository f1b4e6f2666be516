#pragma once
// Weak handles to scene objects and components. A handle reads as empty once
// its target has been destroyed (at the end of the frame it was destroyed in),
// so game code keeps these, never raw pointers, across frames.
#include <memory>

namespace eng {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(const std::shared_ptr<T>& p) : w_(p) {}  // NOLINT
  Ref(T* p) { if (p) w_ = std::static_pointer_cast<T>(p->shared_from_this()); }  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : w_(o.weak()) {}  // NOLINT

  // Valid for the current frame only.
  T* get() const {
    auto s = w_.lock();
    return s ? s.get() : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { w_.reset(); }
  const std::weak_ptr<T>& weak() const { return w_; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  std::weak_ptr<T> w_;
};

}  // namespace eng
