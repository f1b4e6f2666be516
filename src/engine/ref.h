#pragma once
// Weak handles to scene objects and components. A handle reads as empty from
// the moment destruction is requested on its target (or on an ancestor of its
// object), so game code keeps these, never raw pointers, across frames.
//
//   eng::Ref<Monster> m = monster->ref<Monster>();
//   if (m) m->hit(3);          // or: if (Monster* p = m.get()) ...
//
// Handles are not shared between threads; each world lives on one thread.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace eng {

class SceneObject;
class Component;

namespace detail {
// Shared by every handle to one target; outlives it. Pooled per thread.
struct Anchor {
  SceneObject* obj = nullptr;
  Component* comp = nullptr;
  uint32_t refs = 0;
  bool alive = true;
  static Anchor* make(SceneObject* o, Component* c, bool alive);
  static void recycle(Anchor* a);
};
inline void retain(Anchor* a) {
  if (a) ++a->refs;
}
inline void drop(Anchor* a) {
  if (a && --a->refs == 0) Anchor::recycle(a);
}
// The target's anchor, made on first use.
Anchor* anchorOf(const SceneObject* o);
Anchor* anchorOf(const Component* c);

template <class T>
T* targetOf(const Anchor* a) {
  if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(a->comp);
  else return static_cast<T*>(a->obj);
}
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) : a_(p ? detail::anchorOf(p) : nullptr) { detail::retain(a_); }  // NOLINT
  Ref(const Ref& o) : a_(o.a_) { detail::retain(a_); }
  Ref(Ref&& o) noexcept : a_(std::exchange(o.a_, nullptr)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : a_(o.anchor()) { detail::retain(a_); }  // NOLINT
  ~Ref() { detail::drop(a_); }
  Ref& operator=(const Ref& o) {
    detail::retain(o.a_);
    detail::drop(a_);
    a_ = o.a_;
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    if (this != &o) {
      detail::drop(a_);
      a_ = std::exchange(o.a_, nullptr);
    }
    return *this;
  }

  // Null once destruction was requested. Valid for the current step only.
  T* get() const { return a_ && a_->alive ? detail::targetOf<T>(a_) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return a_ && a_->alive; }
  bool alive() const { return a_ && a_->alive; }
  void reset() {
    detail::drop(a_);
    a_ = nullptr;
  }
  // Checked cast: empty when the target is not a U.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  detail::Anchor* anchor() const { return a_; }

 private:
  detail::Anchor* a_ = nullptr;
};

// A handle to any object or component, for tying a delay or tween to it:
// the delay or tween is cancelled once its target is destroyed.
class AnyRef {
 public:
  AnyRef() = default;
  AnyRef(std::nullptr_t) {}  // NOLINT
  AnyRef(const SceneObject* o) : a_(o ? detail::anchorOf(o) : nullptr) { detail::retain(a_); }  // NOLINT
  AnyRef(const Component* c) : a_(c ? detail::anchorOf(c) : nullptr) { detail::retain(a_); }  // NOLINT
  template <class T>
  AnyRef(const Ref<T>& r) : a_(r.anchor()) { detail::retain(a_); }  // NOLINT
  AnyRef(const AnyRef& o) : a_(o.a_) { detail::retain(a_); }
  AnyRef(AnyRef&& o) noexcept : a_(std::exchange(o.a_, nullptr)) {}
  AnyRef& operator=(AnyRef o) noexcept {
    std::swap(a_, o.a_);
    return *this;
  }
  ~AnyRef() { detail::drop(a_); }
  bool empty() const { return a_ == nullptr; }
  // True while the target lives (false for an empty handle).
  bool alive() const { return a_ && a_->alive; }

 private:
  detail::Anchor* a_ = nullptr;
};

}  // namespace eng
