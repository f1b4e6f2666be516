#include "engine/world.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/camera.h"
#include "platform/log.h"
#include "engine/physics.h"
#include "engine/tween.h"

namespace eng {
using plat::logWarn;
using plat::logError;
namespace {
std::unique_ptr<World>& worldPtr() {
  static std::unique_ptr<World> w;
  return w;
}
int g_building = 0;  // > 0 while a template or scene is being built

void collect(const std::vector<std::shared_ptr<SceneObject>>& list, std::vector<std::weak_ptr<Component>>& out) {
  for (auto& o : list) {
    if (!o->activeSelf()) continue;
    for (auto& c : o->components()) out.push_back(c);
    collect(o->children(), out);
  }
}
}  // namespace

World& world() {
  auto& w = worldPtr();
  if (!w) w = std::make_unique<World>();
  return *w;
}

void resetWorld() {
  auto& w = worldPtr();
  std::unique_ptr<World> old = std::move(w);
  w = std::make_unique<World>();
  old.reset();
}

World::World() : audio_(std::make_shared<SilentAudio>()) {}
World::~World() {
  // Objects may look the world up while they go; keep it simple: drop them silently.
  roots_.clear();
}

SceneObject* World::create(const std::string& name, SceneObject* parent) {
  auto o = std::make_shared<SceneObject>(name);
  SceneObject* raw = o.get();
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  } else {
    roots_.push_back(o);
  }
  return raw;
}

void World::registerTemplate(const std::string& name, std::function<void(SceneObject&)> build) {
  templates_[name] = std::move(build);
}
bool World::hasTemplate(const std::string& name) const { return templates_.count(name) > 0; }

SceneObject* World::instantiate(const std::string& templ, Vec3 position, SceneObject* parent) {
  auto it = templates_.find(templ);
  if (it == templates_.end()) {
    logWarn("no template named ", templ);
    return nullptr;
  }
  ++g_building;
  SceneObject* o = create(templ, parent);
  it->second(*o);
  --g_building;
  if (parent && o->isUI()) o->localPosition = position;
  else o->setPosition(position);
  if (g_building == 0) flushAwake();
  return o;
}

void World::componentAttached(Component* c) {
  pendingAwake_.push_back(c->weak_from_this());
  if (g_building == 0) flushAwake();
}

void World::objectActivated(SceneObject&) { flushAwake(); }

void World::flushAwake() {
  auto pending = std::move(pendingAwake_);
  pendingAwake_.clear();
  for (auto& w : pending) {
    auto c = w.lock();
    if (!c || c->destroyed_ || c->awakened_) continue;
    if (!c->owner_->activeInHierarchy()) {
      pendingAwake_.push_back(w);  // awakes when its object first becomes active
      continue;
    }
    c->awakened_ = true;
    c->awake();
    if (c->enabled_ && !c->destroyed_) c->onEnable();
  }
}

void World::destroy(SceneObject* obj) {
  if (!obj || obj->destroyRequested_) return;
  obj->destroyRequested_ = true;
  toDestroy_.push_back(obj->weak_from_this());
}

void World::forEach(const std::function<void(SceneObject&)>& fn) const {
  // By index and without copies: lookups run this often. Objects added while
  // walking are visited too; removal only happens at the end of the frame.
  std::function<void(const std::vector<std::shared_ptr<SceneObject>>&)> walk =
      [&](const std::vector<std::shared_ptr<SceneObject>>& list) {
        for (size_t i = 0; i < list.size(); ++i) {
          SceneObject& o = *list[i];
          fn(o);
          walk(o.children());
        }
      };
  walk(roots_);
}

SceneObject* World::findWithTag(const std::string& tag) const {
  SceneObject* found = nullptr;
  forEach([&](SceneObject& o) {
    if (!found && o.tag == tag && !o.destroyRequested_ && o.activeInHierarchy()) found = &o;
  });
  return found;
}

std::vector<SceneObject*> World::findAllWithTag(const std::string& tag) const {
  std::vector<SceneObject*> out;
  forEach([&](SceneObject& o) {
    if (o.tag == tag && !o.destroyRequested_ && o.activeInHierarchy()) out.push_back(&o);
  });
  return out;
}

SceneObject* World::find(const std::string& nameOrPath) const {
  auto slash = nameOrPath.find('/');
  if (slash == std::string::npos) {
    SceneObject* found = nullptr;
    forEach([&](SceneObject& o) {
      if (!found && o.name == nameOrPath && !o.destroyRequested_ && o.activeInHierarchy()) found = &o;
    });
    return found;
  }
  std::string first = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
  for (auto& r : roots_) {
    if (r->name != first || r->destroyRequested_) continue;
    if (SceneObject* o = r->find(rest); o && o->activeInHierarchy()) return o;
  }
  return nullptr;
}

void World::registerScene(const std::string& name, std::function<void(World&)> build) { scenes_[name] = std::move(build); }
bool World::hasScene(const std::string& name) const { return scenes_.count(name) > 0; }

void World::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    logError("no scene named ", name);
    return;
  }
  if (!inStep_) {
    applyScene(name);
    return;
  }
  pendingScene_ = name;
}

std::shared_ptr<AsyncLoad> World::loadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncLoad>();
  op->scene = name;
  if (!hasScene(name)) {
    logError("no scene named ", name);
    return op;
  }
  async_ = op;
  return op;
}

void World::applyScene(const std::string& name) {
  for (auto& h : sceneHooks_) h(name);
  for (auto& r : std::vector(roots_))
    if (!r->keep_) destroyNow(r.get());
  input_.clear();
  activeScene_ = name;
  ++g_building;
  scenes_[name](*this);
  --g_building;
  if (g_building == 0) flushAwake();
}

void World::destroyNow(SceneObject* o) {
  std::shared_ptr<SceneObject> keep = o->shared_from_this();
  std::function<void(SceneObject*)> down = [&](SceneObject* x) {
    x->destroyRequested_ = true;
    for (auto& c : x->comps_) {
      if (c->destroyed_) continue;
      if (c->awakened_) c->onDestroy();
      c->destroyed_ = true;
    }
    for (auto& ch : std::vector(x->children_)) down(ch.get());
  };
  down(o);
  auto& list = o->parent_ ? o->parent_->children_ : roots_;
  std::erase(list, keep);
  o->parent_ = nullptr;
}

void World::setScreenSize(int w, int h) {
  screenW_ = w;
  screenH_ = h;
  safeArea_ = Rect{0, 0, float(w), float(h)};
}

Camera* World::mainCamera() const {
  SceneObject* o = findWithTag("MainCamera");
  return o ? o->get<Camera>() : nullptr;
}

AudioBackend& World::audio() { return *audio_; }
void World::setAudioBackend(std::shared_ptr<AudioBackend> a) { audio_ = a ? std::move(a) : std::make_shared<SilentAudio>(); }

void World::addDelay(Delay d) {
  d.bornFrame = time_.frameCount;
  d.dead = false;
  delays_.push_back(std::move(d));
}

void World::stopDelays(const Component* owner, const std::string& name) {
  bool all = name == "\x01*";
  for (auto& d : delays_) {
    auto o = d.owner.lock();
    if (o.get() == owner && (all || d.name == name)) d.dead = true;
  }
}

bool World::hasDelay(const Component* owner, const std::string& name) const {
  for (auto& d : delays_)
    if (!d.dead && d.name == name && d.owner.lock().get() == owner) return true;
  return false;
}

void World::addTween(std::shared_ptr<Tween> t) { tweens_.push_back(std::move(t)); }

void World::runStarts() {
  // Starting may create objects; those start in the same pass.
  for (int guard = 0; guard < 8; ++guard) {
    std::vector<std::weak_ptr<Component>> all;
    collect(roots_, all);
    bool any = false;
    for (auto& w : all) {
      auto c = w.lock();
      if (!c || c->started_ || c->destroyed_ || !c->awakened_ || !c->enabled_) continue;
      if (!c->owner_->activeInHierarchy()) continue;
      c->started_ = true;
      any = true;
      c->start();
    }
    if (!any) break;
  }
}

void World::runDelays(bool endOfStep) {
  for (size_t i = 0; i < delays_.size(); ++i) {
    Delay& d = delays_[i];
    if (d.dead || d.endOfStep != endOfStep) continue;
    auto owner = d.owner.lock();
    if (!owner || owner->destroyed_) {
      d.dead = true;
      continue;
    }
    if (endOfStep) {
      d.dead = true;
      auto fn = d.fn;
      fn();
      continue;
    }
    if (d.bornFrame >= time_.frameCount) continue;  // counts from the next step
    if (!d.realtime && time_.timeScale <= 0) continue;
    d.remaining -= d.realtime ? Time::kStep : time_.deltaTime;
    if (d.remaining > 1e-6) continue;
    auto fn = d.fn;
    if (d.interval < 0) d.dead = true;
    else d.remaining = std::max(d.remaining + d.interval, 0.0);
    fn();  // may add delays: `d` is not used after this
  }
  std::erase_if(delays_, [](const Delay& d) { return d.dead; });
}

void World::killTweensOf(SceneObject* o) {
  for (auto& t : tweens_)
    if (t->target() == o) t->kill();
}

void World::runTweens() {
  for (size_t i = 0; i < tweens_.size(); ++i) {
    auto t = tweens_[i];
    if (t->finished() || t->inSequence()) continue;
    t->advance(t->realtime() ? Time::kStep : time_.deltaTime);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->finished() || t->inSequence(); });
}

void World::runDestroy() {
  while (!toDestroy_.empty()) {
    auto list = std::move(toDestroy_);
    toDestroy_.clear();
    for (auto& w : list)
      if (auto o = w.lock()) destroyNow(o.get());
  }
}

void World::runSceneChange() {
  if (async_ && !async_->isDone) {
    async_->progress = std::min(0.9f, async_->progress + 0.3f);
    if (async_->allowSceneActivation && async_->progress >= 0.9f) {
      auto op = async_;
      async_.reset();
      applyScene(op->scene);
      op->progress = 1;
      op->isDone = true;
    }
  }
  if (!pendingScene_.empty()) {
    std::string next = std::move(pendingScene_);
    pendingScene_.clear();
    applyScene(next);
  }
}

void World::step() {
  inStep_ = true;
  time_.frameCount++;
  time_.deltaTime = Time::kStep * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.realtimeSinceStartup += Time::kStep;
  for (auto& h : std::vector(preHooks_)) h();
  flushAwake();
  input_.beginStep();
  runStarts();

  std::vector<std::weak_ptr<Component>> all;
  collect(roots_, all);
  for (auto& w : all) {
    auto c = w.lock();
    if (c && c->started_ && !c->destroyed_ && c->enabled_ && c->owner_->activeInHierarchy()) c->update();
  }
  for (auto& w : all) {
    auto c = w.lock();
    if (!c || c->destroyed_ || !c->owner_->activeInHierarchy()) continue;
    if (auto* b = dynamic_cast<Body2D*>(c.get())) b->physicsStep(time_.deltaTime);
  }
  runDelays(false);
  for (auto& w : all) {
    auto c = w.lock();
    if (c && c->started_ && !c->destroyed_ && c->enabled_ && c->owner_->activeInHierarchy()) c->lateUpdate();
  }
  runTweens();
  runDelays(true);
  for (auto& h : std::vector(endHooks_)) h();
  runDestroy();
  runSceneChange();
  inStep_ = false;
}

}  // namespace eng
