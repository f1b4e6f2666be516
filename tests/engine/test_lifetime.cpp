// What game code can rely on when objects and components go: handles read as
// empty from the request on, the dying code keeps running within the step,
// everything is freed at the end of the frame, nothing dangles.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"

using namespace eng;

namespace {
using Log = std::vector<std::string>;

// Test component that logs its lifecycle calls as "id.call", such as "a.update", and lets a test
// run its own code from inside update or enable. While log is null it stays silent, so calls made
// during add(), before probe() has set log, leave no entry.
struct Probe : Component {
  Log* log = nullptr;
  std::string id;
  std::function<void(Probe&)> onUpdate, onEnableFn;
  int updates = 0;
  void say(const std::string& what) { if (log) log->push_back(id + "." + what); }
  void awake() override { say("awake"); }
  void start() override { say("start"); }
  // Counted and logged before the hook runs, so an update whose hook destroys or rewires the probe
  // is still on record.
  void update() override {
    ++updates;
    say("update");
    if (onUpdate) onUpdate(*this);
  }
  void onEnable() override {
    say("enable");
    if (onEnableFn) onEnableFn(*this);
  }
  void onDisable() override { say("disable"); }
  void onDestroy() override { say("destroy"); }
};
struct Extra : Component {};

class LifetimeTest : public ::testing::Test {
 public:
  void SetUp() override { resetWorld(); }
  // Probes point at this fixture's log. Resetting here, while the fixture is still alive, means
  // any callback the reset triggers has a valid log to write to.
  void TearDown() override { resetWorld(); }
  // Creates an object and its probe under the same name, so w.find(id) and the log prefix match.
  // With no parent the object is a root.
  Probe* probe(const std::string& id, SceneObject* parent = nullptr) {
    auto* p = world().create(id, parent)->add<Probe>();
    p->log = &log;
    p->id = id;
    return p;
  }
  bool logged(const std::string& s) const { return std::find(log.begin(), log.end(), s) != log.end(); }
  Log log;
};

// One case: build, act within a step, check right after the act, check after the frame.
struct Case {
  const char* name;
  std::function<void(LifetimeTest&, World&)> run;
};

TEST_F(LifetimeTest, Cases) {
  const Case cases[] = {
      {"destroy self: own handle empty at once, own code runs on, freed at frame end",
       [](LifetimeTest& t, World& w) {
         Probe* p = t.probe("a");
         // Taken before the request, to show that an existing handle empties. The hook also asks
         // for a new handle after the request, and that must be empty too.
         Ref<Probe> self = p->ref<Probe>();
         bool emptyRightAfter = false;
         int afterDestroy = 0;
         p->onUpdate = [&](Probe& me) {
           me.obj().destroy();
           emptyRightAfter = !self && !me.obj().ref();
           afterDestroy = 42;  // `this` is still ours until the frame ends
           me.onUpdate = nullptr;
         };
         w.step();
         EXPECT_TRUE(emptyRightAfter);
         EXPECT_EQ(afterDestroy, 42);
         EXPECT_TRUE(t.logged("a.destroy"));
         // A single step covers both the update that asked for destruction and the freeing at its
         // end, so nothing is left to count.
         EXPECT_EQ(w.objectCount(), 0);
       }},
      {"destroy another: its handles and lookups go empty at once",
       [](LifetimeTest& t, World& w) {
         // a is created first and so updates first: b is destroyed from another object's code in
         // the middle of a step.
         Probe* a = t.probe("a");
         Probe* b = t.probe("b");
         ObjRef hb = b->obj().ref();
         Ref<Probe> hbc = b->ref<Probe>();
         a->onUpdate = [&](Probe& me) {
           hb->destroy();
           EXPECT_FALSE(hb);
           EXPECT_FALSE(hbc);
           EXPECT_EQ(w.find("b"), nullptr);
           EXPECT_FALSE(t.logged("b.destroy"));  // onDestroy waits for the frame end
           me.onUpdate = nullptr;
         };
         w.step();
         EXPECT_TRUE(t.logged("b.destroy"));
         // Only a is left.
         EXPECT_EQ(w.objectCount(), 1);
       }},
      {"destroy a parent, then touch the child's handles",
       [](LifetimeTest& t, World& w) {
         Probe* p = t.probe("p");
         Probe* c = t.probe("c", &p->obj());
         // Three levels, p over c over g, with destroy() called on p alone: the request has to
         // reach grandchildren as well as children.
         SceneObject* g = w.create("g", &c->obj());
         ObjRef hc = c->obj().ref(), hg = g->ref();
         Ref<Probe> hcc = c->ref<Probe>();
         w.step();
         // Called between steps this time. Handles still empty at once, while the freeing waits
         // for the end of the next step.
         p->obj().destroy();
         EXPECT_FALSE(hc);
         EXPECT_FALSE(hg);
         EXPECT_FALSE(hcc);
         EXPECT_EQ(hc.get(), nullptr);
         // The raw pointer p may still be used here because its memory is kept until that step
         // ends. The lookup already passes over the dying child.
         EXPECT_EQ(p->obj().find("c"), nullptr);
         w.step();
         EXPECT_TRUE(t.logged("c.destroy"));
         EXPECT_FALSE(hg);
         EXPECT_EQ(w.objectCount(), 0);
       }},
      {"two hits in one step on a dying object count one kill",
       [](LifetimeTest& t, World& w) {
         Probe* m = t.probe("monster");
         Ref<Probe> target = m->ref<Probe>();
         int kills = 0;
         auto hit = [&] {
           // get() is asked again for each hit. The first hit destroys the monster, so the second
           // gets null and kills stays at 1.
           if (Probe* p = target.get()) {
             ++kills;
             p->obj().destroy();
           }
         };
         Probe* gun = t.probe("gun");
         gun->onUpdate = [&](Probe& me) {
           hit();
           hit();
           me.onUpdate = nullptr;
         };
         w.step();
         EXPECT_EQ(kills, 1);
       }},
      {"adding components during enable, start and update",
       [](LifetimeTest& t, World& w) {
         Probe* p = t.probe("a");
         SceneObject& o = p->obj();
         // Switched off first so that the hook is in place when setActive(true) calls onEnable.
         o.setActive(false);
         p->onEnableFn = [](Probe& me) {
           for (int i = 0; i < 20; ++i) me.obj().add<Extra>();
           me.onEnableFn = nullptr;
         };
         o.setActive(true);
         // The probe plus 20 Extra, counted with no step in between: onEnable runs inside
         // setActive and its additions show at once.
         EXPECT_EQ(o.components().size(), 21u);
         p->onUpdate = [](Probe& me) {
           // Grows the component list while the object's components are being updated. The new
           // probes have no log and so stay silent.
           for (int i = 0; i < 20; ++i) me.obj().add<Probe>();
           me.onUpdate = nullptr;
         };
         w.step();
         w.step();
         EXPECT_EQ(o.components().size(), 41u);
         // One update for each of the two steps: growing the list neither skips the probe nor runs
         // it twice. The 41 components are the earlier 21 plus 20 probes.
         EXPECT_EQ(p->updates, 2);
       }},
      {"a delay whose target dies does not run; one whose owner dies neither",
       [](LifetimeTest& t, World& w) {
         Probe* owner = t.probe("owner");
         Probe* target = t.probe("target");
         int tied = 0, untied = 0, ownerGone = 0, named = 0;
         // 0.04 s is two steps of 0.02 s. Targets and owner die after the first step, and four
         // more steps run well past the due time, so a zero means cancelled and not merely late.
         owner->delay(0.04f, target->obj().ref(), [&] { ++tied; });
         owner->delayNamed("n", 0.04f, target->ref<Probe>(), [&] { ++named; });
         // The control: same owner and same delay but no target, so it must run exactly once.
         owner->delay(0.04f, [&] { ++untied; });
         Probe* other = t.probe("other");
         other->delay(0.04f, [&] { ++ownerGone; });
         w.step();
         target->obj().destroy();
         other->obj().destroy();
         EXPECT_TRUE(owner->isDelayRunning("n"));  // until its step finds the target gone
         for (int i = 0; i < 4; ++i) w.step();
         EXPECT_EQ(tied, 0);
         EXPECT_EQ(named, 0);
         EXPECT_EQ(ownerGone, 0);
         EXPECT_EQ(untied, 1);
       }},
      {"a tween whose owner or linked target dies stops",
       [](LifetimeTest& t, World& w) {
         Probe* mover = t.probe("mover");
         Probe* target = t.probe("target");
         float last = -1;
         // Two ways to be tied to target: this tween belongs to mover and is only linked to
         // target, while the next one belongs to target itself. Both last 1 s, or 50 steps, so
         // after three steps neither can have finished by running out.
         auto linked = tw::custom(&mover->obj(), 1, [&](float e) { last = e; });
         linked->setLink(target->obj().ref());
         auto own = tw::localMove(&target->obj(), {5, 0, 0}, 1);
         w.step();
         float seen = last;
         target->obj().destroy();
         w.step();
         w.step();
         EXPECT_TRUE(linked->finished());
         EXPECT_TRUE(own->finished());
         // The callback has not run since the target died, not even for a final value.
         EXPECT_EQ(last, seen);
         // Stopping a linked tween leaves the tween's owner alone.
         EXPECT_FALSE(mover->obj().destroyRequested());
       }},
      {"a removed component: handle empty at once, the rest of the object lives on",
       [](LifetimeTest& t, World& w) {
         Probe* p = t.probe("a");
         SceneObject& o = p->obj();
         auto* keep = o.add<Extra>();
         Ref<Probe> hp = p->ref<Probe>();
         int ran = 0;
         // One step runs before the component is removed and one after, which brings the delay to
         // its 0.04 s. It must not fire, although the object it was started on is still alive.
         p->delay(0.04f, [&] { ++ran; });
         w.step();
         o.remove(p);
         EXPECT_FALSE(hp);
         EXPECT_EQ(o.get<Probe>(), nullptr);
         EXPECT_EQ(o.get<Extra>(), keep);
         // As with whole objects, onDestroy waits for the end of the next step, while handles and
         // get() already miss the component.
         EXPECT_FALSE(t.logged("a.destroy"));
         w.step();
         EXPECT_TRUE(t.logged("a.disable"));
         EXPECT_TRUE(t.logged("a.destroy"));
         EXPECT_EQ(ran, 0);
         EXPECT_EQ(o.components().size(), 1u);
         EXPECT_TRUE(o.ref());
       }},
      {"walking children hands out no owners: destroyed children read as gone",
       [](LifetimeTest& t, World& w) {
         SceneObject* p = w.create("p");
         for (int i = 0; i < 3; ++i) w.create("c" + std::to_string(i), p);
         std::vector<ObjRef> kids;
         // Keeps handles, not the raw pointers, so that a child destroyed later can be told from a
         // living one.
         for (SceneObject* c : p->children()) kids.push_back(c->ref());
         p->child(1)->destroy();
         EXPECT_TRUE(kids[0]);
         EXPECT_FALSE(kids[1]);
         w.step();
         EXPECT_EQ(p->childCount(), 2);
         EXPECT_FALSE(kids[1]);
         // Once the middle child is freed the rest close up in order: c2 moves from index 2 to 1.
         // Indexes must not be kept across a step.
         EXPECT_EQ(p->child(1)->name, "c2");
         (void)t;
       }},
      {"casts through handles are checked",
       [](LifetimeTest& t, World& w) {
         SceneObject* o = w.create("o");
         auto* text = o->add<Text>();
         // The object holds a Text, which is a Graphic but not a Button. A cast to a wrong type
         // gives an empty handle, and one to a base gives the same object.
         EXPECT_FALSE(text->ref<Button>());
         EXPECT_EQ(text->ref<Graphic>().get(), text);
         // Goes the other way, from the base type down: as<>() goes by the real type of the
         // component, not by the type of the handle.
         Ref<Component> any = text->ref<Component>();
         EXPECT_EQ(any.as<Text>().get(), text);
         EXPECT_FALSE(any.as<Image>());
         (void)t;
       }},
      {"a child moved out of a dying parent goes too",
       [](LifetimeTest& t, World& w) {
         SceneObject* p = w.create("p");
         SceneObject* c = w.create("c", p);
         SceneObject* other = w.create("other");
         ObjRef hc = c->ref();
         p->destroy();
         // Moving the child after the request does not save it. It was marked together with its
         // parent, and it leaves no entry among the new parent's children.
         c->setParent(other);
         EXPECT_FALSE(hc);
         w.step();
         EXPECT_EQ(other->childCount(), 0);
         EXPECT_EQ(w.objectCount(), 1);
         (void)t;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetWorld();
    // Cleared after the reset, so that anything logged while the last case's world was torn down
    // does not count for the next case.
    log.clear();
    c.run(*this, world());
  }
}

// The order game code relies on.
TEST_F(LifetimeTest, UpdatesRunInCreationOrderAndStartAfterTheCreator) {
  Probe* a = probe("a");
  SceneObject* late = world().create("late");
  // Inactive through the first step, so its start is still owed when it is switched on later.
  late->setActive(false);
  auto* lp = late->add<Probe>();
  lp->log = &log;
  lp->id = "late";
  Probe* b = probe("b");
  Probe* child = probe("child", &a->obj());  // created after b, under a
  int seenAtStart = -1;
  b->onUpdate = [&](Probe& me) {
    // Made during update: starts next step, after this code has set it up.
    Probe* n = probe("n");
    // Set straight after creation, in the same update. The value read back below is still 100, and
    // n.start appears only in the next step's log.
    n->updates = 100;
    n->onUpdate = nullptr;
    me.onUpdate = nullptr;
    seenAtStart = n->updates;
  };
  world().step();
  late->setActive(true);  // created before b: runs before it from now on
  log.clear();
  world().step();
  Log updates;
  for (auto& s : log)
    if (s.ends_with(".update") || s.ends_with(".start")) updates.push_back(s);
  // Both owed starts come before any update. Updates then follow creation order, not the
  // hierarchy: child sits under a but was created after b, so it runs after b, and n, the newest,
  // runs last.
  EXPECT_EQ(updates, (Log{"late.start", "n.start", "a.update", "late.update", "b.update", "child.update", "n.update"}));
  EXPECT_EQ(seenAtStart, 100);
  (void)child;
}

TEST_F(LifetimeTest, SeveralWorldsSideBySide) {
  World one, two;
  auto build = [](World& w, int n) {
    // Makes w the one that world() returns while this scope lasts, so plain game code builds into
    // it. The scope is gone before the worlds are stepped.
    WorldScope scope(w);
    for (int i = 0; i < n; ++i) {
      auto* p = world().create("unit")->add<Probe>();
      // Calls world() while its own world is being stepped, with no scope set by the test.
      p->onUpdate = [](Probe& me) { me.obj().localPosition.x += world().deltaTime(); };
    }
  };
  build(one, 3);
  build(two, 5);
  for (int i = 0; i < 10; ++i) {
    one.step();
    two.step();
    two.step();
  }
  EXPECT_EQ(one.objectCount(), 3);
  EXPECT_EQ(two.objectCount(), 5);
  // 10 steps of 0.02 s give 0.2. The other world takes two steps a round, so 20 steps give 0.4:
  // each keeps its own time.
  EXPECT_NEAR(one.roots()[0]->localPosition.x, 0.2f, 1e-4);
  EXPECT_NEAR(two.roots()[0]->localPosition.x, 0.4f, 1e-4);
  EXPECT_EQ(world().objectCount(), 0);  // the thread's default world saw none of it
  EXPECT_EQ(one.find("unit")->homeWorld().objectCount(), 3);
}
}  // namespace
