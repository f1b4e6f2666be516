/*
 * Owns the scene objects with their components, delays and tweens, and advances them one fixed
 * step at a time. A new component is awakened when attached, or when the outermost build ends,
 * then started and joined to the update lists by step(). Destruction has two stages: requests only
 * mark and queue, and the end of the step runs onDestroy, detaches the objects and frees them once
 * the lists have let go. Scene changes asked for during a step wait until that is done. Each
 * thread has its own current world, which the calls that run game code set for their duration.
 */
#include "engine/world.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/physics.h"
#include "engine/tween.h"
#include "platform/log.h"

namespace eng {
using plat::logError;
using plat::logWarn;
namespace {
// The current world is only borrowed; the default one is owned here and made on first need.
thread_local World* t_current = nullptr;
thread_local std::unique_ptr<World> t_default;
}  // namespace

World& world() {
  if (!t_current) {
    if (!t_default) t_default = std::make_unique<World>();
    t_current = t_default.get();
  }
  return *t_current;
}

// The new world becomes current before the old one dies, because the old world's destructor puts
// back whatever was current when it began.
void resetWorld() {
  std::unique_ptr<World> old = std::move(t_default);
  t_default = std::make_unique<World>();
  t_current = t_default.get();
  old.reset();
}

// Scopes nest, so they must end in the reverse order of their creation.
WorldScope::WorldScope(World& w) : prev_(t_current) { t_current = &w; }
WorldScope::~WorldScope() { t_current = prev_; }

World::World() : audio_(std::make_shared<SilentAudio>()) {}

World::~World() {
  // Objects go silently (no onDestroy): the world itself is going.
  World* prev = t_current;
  // Destructors that call world() during the teardown get this world and not another one.
  t_current = this;
  tweens_.clear();
  input_.clear();
  for (SceneObject* r : roots_) freeTree(r);
  roots_.clear();
  for (SceneObject* o : graveyard_) freeTree(o);
  graveyard_.clear();
  for (Component* c : deadComps_) delete c;
  for (SceneObject* o : deadObjs_) delete o;
  for (SceneObject* o : objectPool_) delete o;
  // Delay nodes go last: freeTree above still writes to them through the components' delay lists.
  delays_.clear();
  delayStore_.clear();
  // If this world was itself current, null is left behind and the next world() call falls back to
  // the default.
  t_current = prev == this ? nullptr : prev;
}

// A parent from another world is ignored and the object becomes a root here. A child made under a
// dying parent is marked dying at once, so it goes with that parent.
SceneObject* World::create(const std::string& name, SceneObject* parent) {
  if (parent && &parent->homeWorld() != this) parent = nullptr;
  SceneObject* o;
  if (!objectPool_.empty()) {
    o = objectPool_.back();
    objectPool_.pop_back();
    o->recycle(name);
  } else {
    o = new SceneObject(*this, name);
    o->comps_.reserve(4);
  }
  ++liveObjects_;
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
    o->refreshFlags();
    if (parent->destroyRequested_) o->markDying();
  } else {
    roots_.push_back(o);
  }
  return o;
}

void World::registerTemplate(const std::string& name, std::function<void(SceneObject&)> build) {
  templates_[name] = std::move(build);
}
std::vector<std::string> World::templateNames() const {
  std::vector<std::string> out;
  for (auto& [name, build] : templates_) out.push_back(name);
  return out;
}

bool World::hasTemplate(const std::string& name) const { return templates_.count(name) > 0; }

// Returns null for an unknown template. The object is placed before the awake pass at the end, so
// awake can read its final position. With a template whose builder instantiates another, building_
// goes 1, 2, 1, 0 and only the outermost call flushes.
SceneObject* World::instantiate(const std::string& templ, Vec3 position, SceneObject* parent) {
  auto it = templates_.find(templ);
  if (it == templates_.end()) {
    logWarn("no template named ", templ);
    return nullptr;
  }
  WorldScope scope(*this);
  ++building_;
  SceneObject* o = create(templ, parent);
  o->template_ = it->first;
  it->second(*o);
  --building_;
  if (parent && o->isUI()) o->localPosition = position;
  else o->setPosition(position);
  if (building_ == 0) flushAwake();
  return o;
}

// Outside a build the flush runs awake before this call returns, so fields the caller sets after
// adding a component are not there yet in awake.
void World::componentAttached(Component* c) {
  if (c->awakened_ || c->pendingStart_) return;
  pendingAwake_.push_back(c);
  if (building_ == 0) flushAwake();
}

void World::objectActivated(SceneObject&) { flushAwake(); }

// Queues a component for start() once: the pendingStart_ flag keeps out duplicates when it is
// switched off and on before the next step.
void World::componentEnabled(Component* c) {
  if (c->awakened_ && !c->started_ && !c->pendingStart_ && !c->destroyed_) {
    c->pendingStart_ = true;
    pendingStart_.push_back(c);
  }
}

void World::flushAwake() {
  // Awake may add components: they queue up behind and are seen in this pass.
  // What waits on an inactive object is dropped and queued again on activation.
  while (!pendingAwake_.empty()) {
    std::swap(pendingAwake_, awakeScratch_);
    pendingAwake_.clear();
    for (size_t i = 0; i < awakeScratch_.size(); ++i) {
      Component* c = awakeScratch_[i];
      if (c->destroyed_ || c->awakened_ || c->dying()) continue;
      if (!c->owner_->activeInHierarchy()) continue;
      c->awakened_ = true;
      joining_.push_back(c);  // into the step's lists before the next update
      c->awake();
      // Checked again after awake, which may have disabled the component or destroyed its object.
      if (c->enabled_ && !c->dying()) {
        c->onEnable();
        componentEnabled(c);
      }
    }
    awakeScratch_.clear();
  }
}

// Only marks and queues: the object stays in memory for code still running in this step, and
// runDestroy takes it down at the end. Null and repeated requests are ignored.
void World::destroy(SceneObject* obj) {
  if (!obj || obj->destroyRequested_) return;
  obj->markDying();
  obj->queuedForDestroy_ = true;
  toDestroy_.push_back(obj);
}

// For an object already marked dying, which destroy() would turn away. Only the queue flag counts
// here, so it gets an entry of its own.
void World::requeueForDestroy(SceneObject* o) {
  if (o->queuedForDestroy_) return;
  o->queuedForDestroy_ = true;
  toDestroy_.push_back(o);
}

void World::requestRemoval(Component* c) {
  if (c->removeRequested_ || c->destroyed_) return;
  c->removeRequested_ = true;
  // The anchor reports the component gone at once, though its memory stays until freeDead.
  if (c->anchor_) c->anchor_->alive = false;
  toRemove_.push_back(c);
}

SceneObject* World::findWithTag(const std::string& tag) const {
  SceneObject* found = nullptr;
  forEach([&](SceneObject& o) {
    if (!found && o.tag == tag && !o.destroyRequested_ && o.activeInHierarchy()) found = &o;
  });
  return found;
}

// The remembered object is checked again because its tag or active state may have changed. While
// it still qualifies it wins, even if a full scan would now meet another one first.
SceneObject* World::findWithTagCached(const std::string& tag) const {
  auto it = tagCache_.find(tag);
  if (it != tagCache_.end()) {
    SceneObject* o = it->second.get();
    if (o && o->tag == tag && o->activeInHierarchy()) return o;
  }
  SceneObject* o = findWithTag(tag);
  if (!o) {
    if (it != tagCache_.end()) it->second.reset();
    return nullptr;
  }
  if (it == tagCache_.end()) tagCache_.emplace(tag, o->ref());
  else it->second = o->ref();
  return o;
}

std::vector<SceneObject*> World::findAllWithTag(const std::string& tag) const {
  std::vector<SceneObject*> out;
  forEach([&](SceneObject& o) {
    if (o.tag == tag && !o.destroyRequested_ && o.activeInHierarchy()) out.push_back(&o);
  });
  return out;
}

// A plain name matches an active object at any depth. A path must begin at a root:
// "HUD/Score/Text" looks for "Score/Text" below each root named "HUD" until one gives an active
// object.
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
  for (SceneObject* r : roots_) {
    if (r->name != first || r->destroyRequested_) continue;
    if (SceneObject* o = r->find(rest); o && o->activeInHierarchy()) return o;
  }
  return nullptr;
}

void World::registerScene(const std::string& name, std::function<void(World&)> build) { scenes_[name] = std::move(build); }
bool World::hasScene(const std::string& name) const { return scenes_.count(name) > 0; }

// Outside a step the scene is replaced before the call returns. Inside one it waits for the end of
// the step, and a later request replaces an earlier one.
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

// An unknown name still returns a handle, but one that no step advances. A new request takes the
// place of one still loading.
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
  WorldScope scope(*this);
  for (auto& h : sceneHooks_) h(name);
  // Walks a copy, since onDestroy may create root objects and so change roots_.
  for (SceneObject* r : std::vector(roots_))
    if (!r->keep_) {
      if (!r->destroyRequested_) r->markDying();
      destroyNow(r);
    }
  // Tweens without an owner belong to the scene.
  for (auto& t : tweens_)
    if (t->sceneOwned()) t->kill();
  freeDead();
  input_.clear();
  activeScene_ = name;
  // Holds back awake for components attached by the builder until the whole scene stands.
  ++building_;
  scenes_[name](*this);
  --building_;
  if (building_ == 0) flushAwake();
}

// Calls onDestroy only on a component that was awakened. The memory is not released here;
// listsDirty_ tells freeDead to purge the lists first.
void World::destroyComponent(Component* c) {
  if (c->destroyed_) return;
  if (c->awakened_) c->onDestroy();
  c->destroyed_ = true;
  unlinkDelays(c);
  listsDirty_ = true;
}

// Runs the callbacks and puts the subtree's top in the graveyard, but leaves the parent's child
// list alone until freeDead. The loops go by index because onDestroy may add components or
// children.
void World::destroyNow(SceneObject* o) {
  if (o->detached_) return;
  // onDestroy for the whole subtree, parents before children.
  auto down = [&](auto& self, SceneObject* x) -> void {
    x->destroyRequested_ = true;
    for (size_t i = 0; i < x->comps_.size(); ++i) destroyComponent(x->comps_[i]);
    for (size_t i = 0; i < x->children_.size(); ++i) self(self, x->children_[i]);
  };
  down(down, o);
  if (o->parent_) detachedFrom_.push_back(o->parent_);
  else rootsLost_ = true;
  o->detached_ = true;
  graveyard_.push_back(o);
}

// The nodes stay in delays_ until runDelays sweeps them. Clearing the owner keeps that sweep from
// touching a component that has been freed by then.
void World::unlinkDelays(Component* c) {
  for (DelayNode* d = c->delays_; d; d = d->nextOfOwner) {
    d->dead = true;
    d->owner = nullptr;
  }
  c->delays_ = nullptr;
}

// Queues the objects for release, children before parents, without calling onDestroy.
void World::freeTree(SceneObject* o) {
  for (SceneObject* ch : o->children_) freeTree(ch);
  for (Component* c : o->comps_) {
    c->destroyed_ = true;
    unlinkDelays(c);
  }
  o->children_.clear();
  --liveObjects_;
  deadObjs_.push_back(o);
}

void World::freeDead() {
  if (graveyard_.empty() && deadComps_.empty() && !listsDirty_) return;
  // Destroyed subtrees leave their parent's list (or the roots) in one pass per list.
  auto detached = [](SceneObject* x) { return x->detached_; };
  if (rootsLost_) std::erase_if(roots_, detached);
  // One pass per parent however many of its children went.
  std::sort(detachedFrom_.begin(), detachedFrom_.end());
  detachedFrom_.erase(std::unique(detachedFrom_.begin(), detachedFrom_.end()), detachedFrom_.end());
  // Must come before freeTree: when a child and its parent are both in the graveyard, the child
  // has to leave the parent's list or it would be queued for release twice.
  for (SceneObject* p : detachedFrom_) std::erase_if(p->children_, detached);
  rootsLost_ = false;
  detachedFrom_.clear();
  for (SceneObject* o : graveyard_) {
    o->parent_ = nullptr;
    freeTree(o);
  }
  graveyard_.clear();
  // Every list drops what is gone before anything is freed.
  auto dead = [](Component* c) { return c->destroyed_; };
  std::erase_if(updates_, dead);
  std::erase_if(lateUpdates_, dead);
  std::erase_if(bodies_, dead);
  std::erase_if(joining_, dead);
  std::erase_if(pendingAwake_, dead);
  std::erase_if(pendingStart_, dead);
  listsDirty_ = false;
  // These were removed singly from objects that live on.
  for (Component* c : deadComps_) delete c;
  deadComps_.clear();
  // Freed objects keep their memory (and their lists' capacity) for the next create.
  for (SceneObject* o : deadObjs_) {
    if (objectPool_.size() < kObjectPoolMax) {
      o->recycle({});
      objectPool_.push_back(o);
    } else {
      delete o;
    }
  }
  deadObjs_.clear();
}

// Keeps the lists sorted by id_ even when an old component awakens late: id 5 joining 3, 7, 9 goes
// in before 7.
void World::joinLists() {
  // Creation order: new components mostly go at the end.
  auto put = [](std::vector<Component*>& list, Component* c) {
    if (list.empty() || list.back()->id_ < c->id_) list.push_back(c);
    else list.insert(std::upper_bound(list.begin(), list.end(), c, [](Component* a, Component* b) { return a->id_ < b->id_; }), c);
  };
  for (Component* c : joining_) {
    if (c->destroyed_) continue;
    if (c->updates_) put(updates_, c);
    if (c->lateUpdates_) put(lateUpdates_, c);
    if (c->kind_ == Component::kBody) put(bodies_, c);
  }
  joining_.clear();
}

// Resets the safe area to the full screen, so a narrower one has to be set after this call.
void World::setScreenSize(int w, int h) {
  screenW_ = w;
  screenH_ = h;
  safeArea_ = Rect{0, 0, float(w), float(h)};
}

Camera* World::mainCamera() const {
  static const std::string kTag = "MainCamera";
  SceneObject* o = findWithTagCached(kTag);
  return o ? o->get<Camera>() : nullptr;
}

AudioBackend& World::audio() { return *audio_; }
// Null selects the silent backend, so audio() has something to return.
void World::setAudioBackend(std::shared_ptr<AudioBackend> a) { audio_ = a ? std::move(a) : std::make_shared<SilentAudio>(); }

// Takes a swept node when there is one. Fields not set here, such as interval and endOfStep, keep
// the values of the node's last use, so the caller must fill them in.
DelayNode* World::newDelay() {
  DelayNode* d;
  if (!delayFree_.empty()) {
    d = delayFree_.back();
    delayFree_.pop_back();
  } else {
    d = &delayStore_.emplace_back();
  }
  d->dead = false;
  d->bornFrame = time_.frameCount;
  d->nextOfOwner = d->prevOfOwner = nullptr;
  delays_.push_back(d);
  return d;
}

void World::addTween(std::shared_ptr<Tween> t) { tweens_.push_back(std::move(t)); }

void World::runStarts() {
  // Starting may create objects; those start in the same pass (bounded).
  for (int guard = 0; guard < 8 && !pendingStart_.empty(); ++guard) {
    std::swap(pendingStart_, startScratch_);
    pendingStart_.clear();
    // In creation order, like updates.
    std::sort(startScratch_.begin(), startScratch_.end(), [](Component* x, Component* y) { return x->id_ < y->id_; });
    for (size_t i = 0; i < startScratch_.size(); ++i) {
      Component* c = startScratch_[i];
      // Cleared before the checks, so a component skipped as disabled can be queued again by
      // componentEnabled.
      c->pendingStart_ = false;
      if (c->started_ || c->destroyed_ || !c->awakened_ || c->dying()) continue;
      // Disabled or inactive: queued again when enabled or activated.
      if (!c->enabled_ || !c->owner_->activeInHierarchy()) continue;
      c->started_ = true;
      c->start();
    }
    startScratch_.clear();
  }
}

// Runs twice a step, once for timed delays and once for end-of-step ones. The size is read anew on
// each turn because callbacks may add delays.
void World::runDelays(bool endOfStep) {
  bool anyDead = false;
  for (size_t i = 0; i < delays_.size(); ++i) {
    DelayNode* d = delays_[i];
    if (d->dead) {
      anyDead = true;
      continue;
    }
    if (d->endOfStep != endOfStep) continue;
    // A delay whose owner or target has gone is dropped without being called; an empty target
    // means it has none.
    if (!d->owner || !d->ownerRef.alive() || (!d->target.empty() && !d->target.alive())) {
      d->dead = true;
      anyDead = true;
      continue;
    }
    // Skips the bornFrame test, so one queued during this step, even by another end-of-step
    // callback, still runs in it.
    if (endOfStep) {
      d->dead = true;
      anyDead = true;
      auto fn = std::move(d->fn);
      fn();
      continue;
    }
    if (d->bornFrame >= time_.frameCount) continue;  // counts from the next step
    // Scaled delays stand still while the game is paused; realtime ones go on counting.
    if (!d->realtime && time_.timeScale <= 0) continue;
    d->remaining -= d->realtime ? Time::kStep : time_.deltaTime;
    // The tolerance keeps rounding left over from repeated subtraction from costing an extra step.
    if (d->remaining > 1e-6) continue;
    if (d->interval < 0) {
      d->dead = true;
      anyDead = true;
      auto fn = std::move(d->fn);
      fn();  // may add delays: `d` is not used after this
    } else {
      // Carries the overshoot into the next round: 0.01 late on an interval of 0.5 leaves 0.49 to
      // wait. An interval shorter than the step is held at 0 and fires once per step, without
      // catching up.
      d->remaining = std::max(d->remaining + d->interval, 0.0);
      auto& fn = d->fn;
      fn();
    }
  }
  if (!anyDead) return;
  std::erase_if(delays_, [&](DelayNode* d) {
    if (!d->dead) return false;
    // Takes the node out of its owner's linked list; a node without a previous one was the head.
    // Nodes cut loose by unlinkDelays have no owner and skip this.
    if (Component* o = d->owner) {
      if (d->prevOfOwner) d->prevOfOwner->nextOfOwner = d->nextOfOwner;
      else o->delays_ = d->nextOfOwner;
      if (d->nextOfOwner) d->nextOfOwner->prevOfOwner = d->prevOfOwner;
    }
    d->owner = nullptr;
    d->ownerRef = {};
    d->target = {};
    // Lets go of whatever the callback captured before the node waits for reuse.
    d->fn = nullptr;
    d->name.clear();
    delayFree_.push_back(d);
    return true;
  });
}

void World::killTweensOf(SceneObject* o) {
  for (auto& t : tweens_)
    if (t->target() == o) t->kill();
}

void World::runTweens() {
  bool anyDone = false;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    // The plain pointer stays valid if a callback adds a tween and the vector moves, since only
    // the shared pointers are moved.
    Tween* t = tweens_[i].get();
    if (t->finished() || t->inSequence()) {
      anyDone = true;
      continue;
    }
    t->advance(t->realtime() ? Time::kStep : time_.deltaTime);
    anyDone = anyDone || t->finished();
  }
  if (anyDone)
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->finished() || t->inSequence(); });
}

void World::runDestroy() {
  // Repeats because onDestroy may ask for further removals.
  while (!toDestroy_.empty() || !toRemove_.empty()) {
    for (size_t i = 0; i < toRemove_.size(); ++i) {
      Component* c = toRemove_[i];
      if (c->destroyed_) continue;
      SceneObject* o = c->owner_;
      if (o->destroyRequested_) continue;  // goes with its object
      // A component removed while active gets onDisable before onDestroy.
      if (c->awakened_ && c->enabled_ && o->activeInHierarchy()) c->onDisable();
      destroyComponent(c);
      std::erase(o->comps_, c);
      if (c->kind_ == Component::kCanvas) {
        --o->canvases_;
        o->refreshFlags();
      }
      deadComps_.push_back(c);
    }
    toRemove_.clear();
    for (size_t i = 0; i < toDestroy_.size(); ++i) {
      SceneObject* o = toDestroy_[i];
      // Under a dying parent it goes with the parent.
      bool underDying = false;
      for (SceneObject* p = o->parent_; p; p = p->parent_)
        if (p->queuedForDestroy_) underDying = true;
      // If a child and its parent were both queued, only the parent comes here, and its subtree
      // walk covers the child after it.
      if (!underDying) destroyNow(o);
    }
    toDestroy_.clear();
  }
  // Frees only when both queues are empty, as they hold plain pointers.
  freeDead();
}

void World::runSceneChange() {
  if (async_ && !async_->isDone) {
    // From 0 the progress goes 0.3, 0.6, 0.9, so the scene is applied on the third step, or held
    // at 0.9 until activation is allowed.
    async_->progress = std::min(0.9f, async_->progress + 0.3f);
    if (async_->allowSceneActivation && async_->progress >= 0.9f) {
      auto op = async_;
      // Let go before the scene is built, so an async load requested by its builder is kept.
      async_.reset();
      applyScene(op->scene);
      op->progress = 1;
      op->isDone = true;
    }
  }
  // Applied after a finished async load, so the direct request decides which scene remains.
  if (!pendingScene_.empty()) {
    std::string next = std::move(pendingScene_);
    // Emptied first, so a loadScene call from the new scene's builder is kept for the next step.
    pendingScene_.clear();
    applyScene(next);
  }
}

void World::step() {
  WorldScope scope(*this);
  inStep_ = true;
  time_.frameCount++;
  time_.deltaTime = Time::kStep * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.realtimeSinceStartup += Time::kStep;
  for (size_t i = 0; i < preHooks_.size(); ++i) preHooks_[i]();
  // Awake, start and join run in this order before the updates, so a component added by a pre-step
  // hook can have its first update in this same step.
  flushAwake();
  input_.beginStep();
  runStarts();
  joinLists();

  // Components added during the loop wait for their start; the lists only
  // lose entries at the end of the frame, so walking by index is safe.
  for (size_t i = 0, n = updates_.size(); i < n; ++i) {
    Component* c = updates_[i];
    if (c->started_ && c->enabled_ && !c->destroyed_ && !c->removeRequested_ && c->owner_->activeInHierarchy()) c->update();
  }
  for (size_t i = 0, n = bodies_.size(); i < n; ++i) {
    Component* c = bodies_[i];
    // Unlike updates, physics does not ask whether the body has started or is enabled.
    if (!c->destroyed_ && !c->removeRequested_ && c->owner_->activeInHierarchy())
      static_cast<Body2D*>(c)->physicsStep(time_.deltaTime);
  }
  runDelays(false);
  for (size_t i = 0, n = lateUpdates_.size(); i < n; ++i) {
    Component* c = lateUpdates_[i];
    if (c->started_ && c->enabled_ && !c->destroyed_ && !c->removeRequested_ && c->owner_->activeInHierarchy())
      c->lateUpdate();
  }
  runTweens();
  runDelays(true);
  for (size_t i = 0; i < endHooks_.size(); ++i) endHooks_[i]();
  // Destroy requests are finished before the scene change, which would otherwise free objects
  // still in those queues.
  runDestroy();
  runSceneChange();
  inStep_ = false;
}

}  // namespace eng
