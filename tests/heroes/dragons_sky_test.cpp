// The sky dragon, its roar, tornadoes and little dragons.
#include <cmath>

#include "dragons_fixture.h"
#include "heroes/dragons/TianlongCtrl.h"
#include "heroes/dragons/Xiaolong.h"
#include "heroes/shots/dan_xl.h"
#include "heroes/shots/longjuan.h"

namespace {
class Sky : public DragonWorld {
 protected:
  TianlongCtrl* fielded(Vector3 p) {
    auto* t = static_cast<TianlongCtrl*>(field(HT::Tianlong, p));
    // Both passive timers are set far beyond the length of these runs, so what the dragon raises
    // comes from its basic attack or from a test's own DoItNow call. attackTimer is left alone; a
    // test that wants no basic attack sets it itself.
    t->bd_sk1_Timer = t->bd_sk2_Timer = 1000;
    listen(t);
    return t;
  }
  Xiaolong* little(Vector3 p, int lv) {
    eng::SceneObject* o = eng::world().instantiate("xiaolong", p);
    auto* x = o->get<Xiaolong>();
    x->resetIns(lv);
    // The lambda captures the fixture, so the little dragon must not raise a skill after the
    // test's world is gone.
    x->OnDamagedHandler.subscribe([this](eng::SceneObject* s, const AttackArgsPtr& a) {
      spm->receiveSkillMessage(s, a);
    });
    return x;
  }
};

TEST_F(Sky, AttacksAlongItsRowWithoutMovingAndLinesUpVertically) {
  TianlongCtrl* t = fielded({-4, 0, 0});
  monster({5.9f, 0, 0});
  run(0.6f);
  EXPECT_FLOAT_EQ(t->obj().position().x, -4);
  EXPECT_FLOAT_EQ(t->obj().position().y, 0);
  EXPECT_GE(raisedCount(1), 1);
  // quietField runs a step of its own, so the record is cleared after it; otherwise a late skill
  // of the first round could count for the second.
  quietField();
  raised.clear();
  t = fielded({-3, -1, 0});
  GuaiCtrl* g = monster({6, 1, 0});  // 9.2 away, 2 higher
  run(1.5f);
  EXPECT_FLOAT_EQ(t->obj().position().x, -3);
  EXPECT_LT(std::fabs(t->obj().position().y - g->obj().position().y), 0.05f);
  EXPECT_GE(raisedCount(1), 1);
}

TEST_F(Sky, RoarTakesTheFirstInListOrderByLevel) {
  TianlongCtrl* t = fielded({0, 0, 0});
  std::vector<GuaiCtrl*> gs;
  // x falls from 10 to 1 while y cycles through -1, 0 and 1. The first n in the list are therefore
  // the farthest, and a choice by distance would fail the check below.
  for (int i = 0; i < 10; ++i) gs.push_back(monster({10.0f - float(i), float(i % 3) - 1, 0}));  // nearest last
  for (auto [lv, n] : {std::pair{1, 4}, std::pair{4, 6}, std::pair{5, 8}}) {
    hits.clear();
    t->DoItNow(true, 2, lv);
    EXPECT_EQ(hitsWith(2), n) << "level " << lv;
    // One hit on each of the first n, with a total of n, leaves none for the rest of the ten.
    for (int i = 0; i < n; ++i) EXPECT_EQ(hitsOn(gs[size_t(i)], 2), 1) << "level " << lv << " monster " << i;
  }
}

TEST_F(Sky, SummonsOneLittleDragonAtLevel3AndTwoAtLevel4) {
  for (auto [lv, n] : {std::pair{3, 1}, std::pair{4, 2}}) {
    // The dragon is fielded anew each round because quietField, at the end of the last one,
    // benched it and emptied the online list.
    TianlongCtrl* t = fielded({0, 0, 0});
    t->DoItNow(true, 3, lv);
    step();
    EXPECT_EQ(count("xiaolong"), n);
    // The eight heroes of the set-up stay in this list, so 9 entries mean one little dragon and 10
    // mean two.
    EXPECT_EQ(spm->heroListOffline.size() - 8, size_t(n));
    for (auto* o : objectsNamed("xiaolong")) o->destroy();
    step();
    EXPECT_EQ(spm->heroListOffline.size(), 8u);  // no stale entries
    quietField();
  }
}

TEST_F(Sky, TornadoHitsEachMonsterOnceAndLivesAsLongAsItsClip) {
  TianlongCtrl* t = fielded({0, 0, 0});
  t->attackTimer = 1000;  // only the one tornado
  t->isToRight = true;
  GuaiCtrl* g = monster({0.8f, 0.4f, 0});
  t->DoItNow(true, 1);
  auto tornadoes = objectsNamed("longjuan");
  ASSERT_EQ(tornadoes.size(), 1u);
  eng::Ref<eng::SceneObject> tor = tornadoes[0]->ref();
  g->obj().setPosition(tor->position());
  run(0.5f);
  // The monster is put back on the tornado for a second contact, which must not count as a second
  // hit.
  g->obj().setPosition(tor->position());
  run(0.3f);
  EXPECT_EQ(hitsOn(g, 1), 1);
  const float clip = eng::ClipLibrary::instance().get("longjuan", "Sprite").length / 0.9f;
  // 0.8 s have already run, so this reaches 0.2 s before the end of the clip, and the 0.4 s below
  // end 0.2 s after it.
  run(clip - 1.0f);
  EXPECT_TRUE(tor.alive());
  run(0.4f);
  EXPECT_FALSE(tor.alive());
}

TEST_F(Sky, LittleDragonLivesByLevelAndIsNeverAMonsterTarget) {
  for (auto [lv, life] : {std::pair{2, 17.0f}, std::pair{3, 25.0f}}) {
    Xiaolong* x = little({0, 0, 0}, lv);
    eng::Ref<eng::SceneObject> r = x->obj().ref();
    // The two runs bracket the end of life: at level 2 it is alive at 16.8 s and gone at 17.2 s.
    run(life - 0.2f);
    EXPECT_TRUE(r.alive()) << lv;
    for (auto& h : spm->heroListOnline) EXPECT_NE(h.obj.get(), r.get());
    run(0.4f);
    EXPECT_FALSE(r.alive()) << lv;
  }
}

TEST_F(Sky, LittleDragonPrefersMonstersNoAllyChose) {
  Xiaolong* x = little({0, 0, 0}, 1);
  GuaiCtrl* near = monster({2, 0, 0});
  near->ifBeLock = true;
  GuaiCtrl* far = monster({8, 1, 0});
  step(2);
  // The free monster wins at about 8.1 units although the chosen one stands only 2 away.
  EXPECT_EQ(x->lockHero.get(), &far->obj());
  EXPECT_TRUE(far->ifBeLock);
  // The first little dragon is removed so that its own lock cannot affect the second one's choice.
  eng::world().destroy(&x->obj());
  step();
  far->ifBeLock = true;
  Xiaolong* y = little({0, 0, 0}, 1);
  step(2);
  EXPECT_EQ(y->lockHero.get(), &near->obj());  // only chosen ones: the nearest
}

TEST_F(Sky, LittleDragonAtLevel7SpitsThreeBoltsLeftward) {
  Xiaolong* x = little({3, 0, 0}, 7);
  x->isToRight = false;
  x->DoItNow(true, 1, 7);
  std::vector<float> angles;
  for (auto* o : objectsNamed("dan_xl")) {
    Vector2 d = o->get<dan_xl>()->_dir;
    // Rounding to whole degrees allows the exact comparison below, and sorting makes the order of
    // creation irrelevant. Leftward is 180, with a bolt 15 degrees to either side.
    angles.push_back(std::round(CommonSet::VectorAngle360({1, 0}, d)));
  }
  std::sort(angles.begin(), angles.end());
  EXPECT_EQ(angles, (std::vector<float>{165, 180, 195}));
}

TEST_F(Sky, BoltHitsOnlyTheFirstMonsterInListOrder) {
  GuaiCtrl* a = monster({2, 0, 0});
  GuaiCtrl* b = monster({2.1f, 0, 0});
  eng::SceneObject* o = eng::world().instantiate("dan_xl", {1.8f, 0, 0});
  auto* bolt = o->get<dan_xl>();
  bolt->_dir = {1, 0};
  // The bolt is created without a dragon, so the test supplies its direction and its skill record,
  // with the skill id 1 that hitsOn looks for.
  bolt->args = CommonSet::getNowArgs(1, HT::Xiaolong, nullptr, 1.1f, 10, {}, true, "", {});
  step(3);
  EXPECT_EQ(hitsOn(a, 1), 1);
  EXPECT_EQ(hitsOn(b, 1), 0);
  EXPECT_EQ(count("dan_xl"), 0);
}
}  // namespace
