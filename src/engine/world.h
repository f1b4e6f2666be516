#pragma once
// The world: every live scene object, the step loop on a fixed 0.02 s clock,
// lookups, templates, scenes, delays and the services of the engine layer.
#include <functional>
#include <map>
#include <memory>
#include <string>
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

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- objects
  SceneObject* create(const std::string& name, SceneObject* parent = nullptr);
  // Creates an object tree from a registered template; null when unknown.
  SceneObject* instantiate(const std::string& templ, Vec3 position = {}, SceneObject* parent = nullptr);
  void registerTemplate(const std::string& name, std::function<void(SceneObject& root)> build);
  bool hasTemplate(const std::string& name) const;
  void destroy(SceneObject* obj);
  const std::vector<std::shared_ptr<SceneObject>>& roots() const { return roots_; }

  // ---- lookups (active objects only, as the game expects)
  SceneObject* findWithTag(const std::string& tag) const;
  std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;
  // A name, or a path from a root: "Canvas/PanelTop/ButtonNX".
  SceneObject* find(const std::string& nameOrPath) const;
  // Visits every object depth-first in hierarchy order (inactive too).
  void forEach(const std::function<void(SceneObject&)>& fn) const;

  template <class T>
  T* findComponent() const {
    T* found = nullptr;
    forEach([&](SceneObject& o) {
      if (!found && o.activeInHierarchy()) found = o.get<T>();
    });
    return found;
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

  // Runs one fixed step: input, awake/start, update, delays, late update,
  // tweens, end-of-step hooks, destruction, scene change.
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
  struct Delay {
    std::weak_ptr<Component> owner;
    std::string name;
    double remaining = 0;
    double interval = -1;  // < 0: once
    bool realtime = false;
    bool endOfStep = false;
    long bornFrame = 0;
    bool dead = false;
    std::function<void()> fn;
  };
  void addDelay(Delay d);
  void stopDelays(const Component* owner, const std::string& name);
  bool hasDelay(const Component* owner, const std::string& name) const;
  void addTween(std::shared_ptr<Tween> t);
  void killTweensOf(SceneObject* o);
  int nextId() { return ++ids_; }
  void componentAttached(Component* c);
  void objectActivated(SceneObject& o);

 private:
  void flushAwake();
  void runStarts();
  void runDelays(bool endOfStep);
  void runTweens();
  void runDestroy();
  void runSceneChange();
  void applyScene(const std::string& name);
  void destroyNow(SceneObject* o);

  std::vector<std::shared_ptr<SceneObject>> roots_;
  std::map<std::string, std::function<void(SceneObject&)>> templates_;
  std::map<std::string, std::function<void(World&)>> scenes_;
  std::vector<Delay> delays_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::vector<std::weak_ptr<SceneObject>> toDestroy_;
  std::vector<std::weak_ptr<Component>> pendingAwake_;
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
  bool inStep_ = false;
};

// The one world of the process. Tests may reset it.
World& world();
void resetWorld();

}  // namespace eng
