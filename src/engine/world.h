#pragma once
// The world: every live scene object, the step loop on a fixed 0.02 s clock,
// lookups, templates, scenes, delays and the services of the engine layer.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"

namespace eng {

class Tween;
class Camera;
class AudioBackend;

// A background scene load; its progress stops at 0.9 while activation is held.
struct AsyncLoad {
  std::string scene;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

struct Time {
  static constexpr float kStep = 0.02f;  // real seconds per step
  float timeScale = 1;
  float deltaTime = 0;          // kStep × timeScale of the current step
  double time = 0;              // game time
  double realtimeSinceStartup = 0;
  long frameCount = 0;
};

// A delay of a component; pooled by the world.
struct DelayNode {
  Component* owner = nullptr;
  DelayNode* nextOfOwner = nullptr;
  DelayNode* prevOfOwner = nullptr;
  AnyRef ownerRef, target;
  std::string name;
  double remaining = 0;
  double interval = -1;  // < 0: once
  bool realtime = false;
  bool endOfStep = false;
  bool dead = false;
  long bornFrame = 0;
  std::function<void()> fn;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- objects. The pointers returned are valid for the current step; keep
  // `ref()` handles across steps.
  SceneObject* create(const std::string& name, SceneObject* parent = nullptr);
  // Creates an object tree from a registered template; null when unknown.
  SceneObject* instantiate(const std::string& templ, Vec3 position = {}, SceneObject* parent = nullptr);
  void registerTemplate(const std::string& name, std::function<void(SceneObject& root)> build);
  bool hasTemplate(const std::string& name) const;
  std::vector<std::string> templateNames() const;
  void destroy(SceneObject* obj);
  // The root objects in order, for walking within the step.
  const std::vector<SceneObject*>& roots() const { return roots_; }
  int objectCount() const { return liveObjects_; }

  // ---- lookups (active objects only, as the game expects)
  SceneObject* findWithTag(const std::string& tag) const;
  // For a tag one object carries (a manager, the main camera): the answer is
  // kept while that object lives, keeps the tag and stays active, so hot
  // paths skip the walk; otherwise looked up again as findWithTag does.
  SceneObject* findWithTagCached(const std::string& tag) const;
  std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;
  // A name, or a path from a root: "Canvas/PanelTop/ButtonNX".
  SceneObject* find(const std::string& nameOrPath) const;
  // Visits every object depth-first in hierarchy order (inactive too).
  template <class F>
  void forEach(F&& fn) const {
    for (size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i], fn);
  }

  template <class T>
  T* findComponent() const {
    for (size_t i = 0; i < roots_.size(); ++i)
      if (T* t = findIn<T>(*roots_[i])) return t;
    return nullptr;
  }

  // ---- scenes
  void registerScene(const std::string& name, std::function<void(World&)> build);
  bool hasScene(const std::string& name) const;
  // Replaces the scene at the end of the step; kept objects survive.
  void loadScene(const std::string& name);
  std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
  const std::string& activeScene() const { return activeScene_; }

  // ---- time
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  void setTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }
  float deltaTime() const { return time_.deltaTime; }

  // Runs one fixed step: input, awake/start, update, bodies, delays, late
  // update, tweens, end-of-step delays and hooks, destruction, scene change.
  // The world is the current one of its thread while it steps.
  void step();
  // Called after every step (saving, flushing queues).
  void addEndOfStepHook(std::function<void()> fn) { endHooks_.push_back(std::move(fn)); }
  // Called right before a scene is replaced.
  void addSceneChangeHook(std::function<void(const std::string& next)> fn) { sceneHooks_.push_back(std::move(fn)); }
  // Called every step before input is dispatched, from the main thread (services poll here).
  void addPreStepHook(std::function<void()> fn) { preHooks_.push_back(std::move(fn)); }

  // ---- screen, camera, input, audio
  int screenWidth() const { return screenW_; }
  int screenHeight() const { return screenH_; }
  void setScreenSize(int w, int h);
  Rect safeArea() const { return safeArea_; }
  void setSafeArea(Rect r) { safeArea_ = r; }
  Camera* mainCamera() const;
  Input& input() { return input_; }
  AudioBackend& audio();
  void setAudioBackend(std::shared_ptr<AudioBackend> a);

  // ---- internals used by components, tweens and widgets
  DelayNode* newDelay();
  void addTween(std::shared_ptr<Tween> t);
  void killTweensOf(SceneObject* o);
  int nextId() { return ++ids_; }
  void componentAttached(Component* c);
  void objectActivated(SceneObject& o);
  void componentEnabled(Component* c);
  void requestRemoval(Component* c);
  void requeueForDestroy(SceneObject* o);

 private:
  template <class F>
  static void walk(SceneObject& o, F& fn) {
    fn(o);
    const auto& ch = o.children();
    for (size_t i = 0; i < ch.size(); ++i) walk(*ch[i], fn);
  }
  template <class T>
  static T* findIn(SceneObject& o) {
    if (!o.activeInHierarchy()) return nullptr;
    if (T* t = o.get<T>()) return t;
    for (SceneObject* ch : o.children())
      if (T* t = findIn<T>(*ch)) return t;
    return nullptr;
  }
  void flushAwake();
  void runStarts();
  void runDelays(bool endOfStep);
  void runTweens();
  void runDestroy();
  void runSceneChange();
  void applyScene(const std::string& name);
  // onDestroy for the subtree, detach it and queue it to be freed.
  void destroyNow(SceneObject* o);
  void destroyComponent(Component* c);
  // Drops freed entries from the lists and frees what destroyNow queued.
  void freeDead();
  void joinLists();
  void freeTree(SceneObject* o);
  void unlinkDelays(Component* c);

  std::vector<SceneObject*> roots_;
  std::map<std::string, std::function<void(SceneObject&)>> templates_;
  std::map<std::string, std::function<void(World&)>> scenes_;
  std::deque<DelayNode> delayStore_;
  std::vector<DelayNode*> delayFree_, delays_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::vector<SceneObject*> toDestroy_, graveyard_;
  std::vector<Component*> toRemove_, deadComps_;
  mutable std::unordered_map<std::string, Ref<SceneObject>> tagCache_;
  std::vector<SceneObject*> detachedFrom_;  // parents whose child lists lost entries
  bool rootsLost_ = false;
  // Live components in creation order: every one (for awake and start), and
  // those that update, late-update, or are bodies.
  std::vector<Component*> pendingAwake_, awakeScratch_, pendingStart_, startScratch_;
  std::vector<Component*> updates_, lateUpdates_, bodies_, joining_;
  std::vector<SceneObject*> deadObjs_, objectPool_;
  static constexpr size_t kObjectPoolMax = 4096;
  bool listsDirty_ = false;
  std::vector<std::function<void()>> endHooks_, preHooks_;
  std::vector<std::function<void(const std::string&)>> sceneHooks_;
  std::string activeScene_, pendingScene_;
  std::shared_ptr<AsyncLoad> async_;
  Time time_;
  Input input_;
  std::shared_ptr<AudioBackend> audio_;
  int screenW_ = 1280, screenH_ = 720;
  Rect safeArea_{0, 0, 1280, 720};
  int ids_ = 0;
  int liveObjects_ = 0;
  int building_ = 0;  // > 0 while a template or scene is being built
  bool inStep_ = false;
};

// The current world of this thread: the one stepping, or the one made current
// by a WorldScope, else the thread's default world (made on first use).
World& world();
// Replaces the thread's default world with a fresh one (tests).
void resetWorld();
// Makes `w` the current world of this thread until the scope ends, so several
// worlds can run side by side (one per thread, or in turns on one thread).
class WorldScope {
 public:
  explicit WorldScope(World& w);
  ~WorldScope();
  WorldScope(const WorldScope&) = delete;
  WorldScope& operator=(const WorldScope&) = delete;

 private:
  World* prev_;
};

}  // namespace eng
