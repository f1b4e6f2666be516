#include "engine/component.h"

#include "engine/object.h"
#include "engine/world.h"

namespace eng {

void Component::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  if (awakened_ && owner_ && owner_->activeInHierarchy()) {
    if (e) onEnable(); else onDisable();
  }
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

void Component::delay(float seconds, std::function<void()> fn) {
  World::Delay d;
  d.owner = weak_from_this();
  d.remaining = seconds;
  d.fn = std::move(fn);
  world().addDelay(std::move(d));
}

void Component::delayNamed(const std::string& name, float seconds, std::function<void()> fn, bool replace) {
  if (replace) stopDelay(name);
  World::Delay d;
  d.owner = weak_from_this();
  d.name = name;
  d.remaining = seconds;
  d.fn = std::move(fn);
  world().addDelay(std::move(d));
}

void Component::repeat(float first, float interval, std::function<void()> fn, const std::string& name) {
  World::Delay d;
  d.owner = weak_from_this();
  d.name = name;
  d.remaining = first;
  d.interval = interval < 0 ? 0 : interval;
  d.fn = std::move(fn);
  world().addDelay(std::move(d));
}

void Component::delayRealtime(float seconds, std::function<void()> fn, const std::string& name) {
  World::Delay d;
  d.owner = weak_from_this();
  d.name = name;
  d.remaining = seconds;
  d.realtime = true;
  d.fn = std::move(fn);
  world().addDelay(std::move(d));
}

void Component::atEndOfStep(std::function<void()> fn) {
  World::Delay d;
  d.owner = weak_from_this();
  d.endOfStep = true;
  d.fn = std::move(fn);
  world().addDelay(std::move(d));
}

void Component::stopDelay(const std::string& name) { world().stopDelays(this, name); }
bool Component::isDelayRunning(const std::string& name) const { return world().hasDelay(this, name); }
void Component::stopAllDelays() { world().stopDelays(this, "\x01*"); }

}  // namespace eng
