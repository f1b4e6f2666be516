#pragma once
// Components: behaviour attached to a scene object, driven by the world.
#include <atomic>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/ref.h"

namespace eng {

class SceneObject;
class World;
struct DelayNode;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  // Called once, when the component's object is first active (right after the
  // template that made it is built, or at once when added outside a build).
  virtual void awake() {}
  // Called once before the first update, after the creating code has finished.
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  // Called at the end of the frame in which the object (or this component) was destroyed.
  virtual void onDestroy() {}

  SceneObject& obj() const { return *owner_; }
  SceneObject* owner() const { return owner_; }
  int instanceId() const { return id_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool isActiveAndEnabled() const;
  // True once removal of this component or destruction of its object was requested.
  bool dying() const;

  // ---- delays on game time (they stop while the time scale is 0 and die with
  // the component, from the moment its destruction is requested). 0 seconds
  // means the next step.
  void delay(float seconds, std::function<void()> fn);
  // Also cancelled when `target` is destroyed first.
  void delay(float seconds, AnyRef target, std::function<void()> fn);
  // Starts a named delay; with replace, one running under that name is stopped first.
  void delayNamed(const std::string& name, float seconds, std::function<void()> fn, bool replace = true);
  void delayNamed(const std::string& name, float seconds, AnyRef target, std::function<void()> fn, bool replace = true);
  // First call after `first` seconds, then every `interval` seconds.
  void repeat(float first, float interval, std::function<void()> fn, const std::string& name = {});
  // Runs on real time, also while the game is paused.
  void delayRealtime(float seconds, std::function<void()> fn, const std::string& name = {});
  // Runs once at the end of the current step (after every late update).
  void atEndOfStep(std::function<void()> fn);
  void stopDelay(const std::string& name);
  bool isDelayRunning(const std::string& name) const;
  void stopAllDelays();

  // A handle to this component as a T; empty when it is not a T.
  template <class T>
  Ref<T> ref() {
    if constexpr (std::is_base_of_v<Component, T>) return Ref<T>(dynamic_cast<T*>(this));
    else return Ref<T>();
  }

 protected:
  // What the world keeps this component in a list for, beside updates.
  enum Kind : uint8_t { kPlain = 0, kBody = 1, kCanvas = 2 };
  Kind kind_ = kPlain;

 private:
  friend class SceneObject;
  friend class World;
  friend detail::Anchor* detail::anchorOf(const Component*);
  void addDelayNode(float seconds, std::function<void()> fn, const std::string& name, AnyRef target, double interval,
                    bool realtime, bool endOfStep);

  SceneObject* owner_ = nullptr;
  detail::Anchor* anchor_ = nullptr;
  DelayNode* delays_ = nullptr;  // this component's delays, newest first
  int id_ = 0;
  int type_ = 0;  // index of the concrete type, for lookups without dynamic_cast
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool destroyed_ = false;   // onDestroy done; freed at the end of the frame
  bool removeRequested_ = false;
  bool updates_ = true, lateUpdates_ = true;  // overrides them
  bool pendingStart_ = false;
};

namespace detail {
int newTypeIndex();
template <class T>
int typeIndex() {
  static const int i = newTypeIndex();
  return i;
}
// Whether a component of concrete type index `type` is a T; the answer is
// learnt once per pair of types, after which lookups need no dynamic_cast.
template <class T>
bool isA(const Component* c, int type) {
  if constexpr (std::is_same_v<T, Component>) {
    return true;
  } else {
    if (type == typeIndex<T>()) return true;
    constexpr int kKnown = 1024;
    static std::atomic<int8_t> known[kKnown];  // 0 unknown, 1 no, 2 yes
    if (type >= 0 && type < kKnown) {
      int8_t k = known[type].load(std::memory_order_relaxed);
      if (k == 0) {
        k = dynamic_cast<const T*>(c) ? 2 : 1;
        known[type].store(k, std::memory_order_relaxed);
      }
      return k == 2;
    }
    return dynamic_cast<const T*>(c) != nullptr;
  }
}
// Whether T overrides `update` / `lateUpdate` (or cannot tell: then yes).
template <class T>
constexpr bool overridesUpdate() {
  if constexpr (requires { &T::update; }) return !std::is_same_v<decltype(&T::update), void (Component::*)()>;
  else return true;
}
template <class T>
constexpr bool overridesLateUpdate() {
  if constexpr (requires { &T::lateUpdate; }) return !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
  else return true;
}
}  // namespace detail

}  // namespace eng
