#pragma once
// Components: behaviour attached to a scene object, driven by the world.
#include <functional>
#include <memory>
#include <string>

#include "engine/ref.h"

namespace eng {

class SceneObject;
class World;

class Component : public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;

  // Called once, when the component's object is first active (right after the
  // template that made it is built, or at the next step).
  virtual void awake() {}
  // Called once before the first update, after the creating code has finished.
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  // Called at the end of the frame in which the object was destroyed.
  virtual void onDestroy() {}

  SceneObject& obj() const { return *owner_; }
  SceneObject* owner() const { return owner_; }
  int instanceId() const { return id_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool isActiveAndEnabled() const;

  // ---- delays on game time (they stop while the time scale is 0 and die with
  // the component). 0 seconds means the next step.
  void delay(float seconds, std::function<void()> fn);
  // Starts a named delay; with replace, one running under that name is stopped first.
  void delayNamed(const std::string& name, float seconds, std::function<void()> fn, bool replace = true);
  // First call after `first` seconds, then every `interval` seconds.
  void repeat(float first, float interval, std::function<void()> fn, const std::string& name = {});
  // Runs on real time, also while the game is paused.
  void delayRealtime(float seconds, std::function<void()> fn, const std::string& name = {});
  // Runs once at the end of the current step (after every late update).
  void atEndOfStep(std::function<void()> fn);
  void stopDelay(const std::string& name);
  bool isDelayRunning(const std::string& name) const;
  void stopAllDelays();

  template <class T>
  Ref<T> ref() { return Ref<T>(std::static_pointer_cast<T>(shared_from_this())); }

 private:
  friend class SceneObject;
  friend class World;
  SceneObject* owner_ = nullptr;
  int id_ = 0;
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

}  // namespace eng
