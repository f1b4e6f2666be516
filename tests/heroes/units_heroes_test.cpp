// The sniper, the mage and the heavy swordsman, and their shots and bolts.
#include <algorithm>

#include "data/CommonSet.h"
#include "heroes/ranged/FashiCtrl.h"
#include "heroes/ranged/Jujishou.h"
#include "heroes/shots/StraightShot.h"
#include "heroes/ranged/Zhongjian.h"
#include "heroes/shots/dan_fs.h"
#include "heroes/shots/juji_lei.h"
#include "units_fixture.h"

namespace {
class Heroes : public UnitWorld {
 protected:
  // Builds a hero from its template, lists it as online and runs one frame. Monsters added after
  // this call are first seen on the next step, so a test can place them before the hero chooses a
  // target.
  template <class T>
  T* hero(const std::string& templ, Vector3 p) {
    T* h = make<T>(templ, p);
    SpawnManager::HeroStruct e;
    e.setValue(h->obj().ref(), h->ht);
    spm->heroListOnline.push_back(e);
    step();  // first frame: set-up
    return h;
  }
  std::vector<int> raised;
  // Records the skill_ID of each attack event the hero raises. This is apart from hits, which the
  // fixture fills when a monster is struck.
  void listen(HeroBase* h) {
    h->OnDamagedHandler.subscribe([this](eng::SceneObject*, const AttackArgsPtr& a) { raised.push_back(a->skill_ID); });
  }
};
}  // namespace

TEST(SniperAim, ClipBandsByAngleAndFacing) {
  struct Case {
    float a;
    const char* right;
    const char* left;
  };
  // The bands are uneven around zero: 7 still counts as level while -7 already aims down, and 22
  // uses the 15 degree clip while -22 uses the 30 degree one. Facing left swaps up and down for
  // the same angle. At -35 there is no clip and the name is empty.
  const Case cases[] = {{30, "普攻_上30度", "普攻_下30度"}, {22, "普攻_上15度", "普攻_下15度"},
                        {7.5f, "普攻_上15度", "普攻_下15度"}, {7, "普攻_0度", "普攻_0度"},
                        {-7, "普攻_下15度", "普攻_上15度"},   {-22, "普攻_下30度", "普攻_上30度"},
                        {-34, "普攻_下30度", "普攻_上30度"},  {-35, "", ""}};
  for (const Case& c : cases) {
    EXPECT_STREQ(Jujishou::aimClip(true, c.a), c.right) << c.a;
    EXPECT_STREQ(Jujishou::aimClip(false, c.a), c.left) << c.a;
  }
}

TEST_F(Heroes, SniperRangesAndLineUp) {
  auto* j = hero<Jujishou>("juJiShou", {-2, 0, 0});
  // The firing angle is measured from the muzzle and not from the object's position, so the test
  // points are laid out around it. The limit lies between 34.5 and 35.5 degrees on both sides.
  const Vector3 mz = j->muzzle();
  auto at = [&](float deg, float d) {
    Vector2 v = CommonSet::AngleToDir(deg);
    return mz + Vector3{v.x * d, v.y * d, 0};
  };
  EXPECT_TRUE(j->inAttackPos(at(34.5f, 3)));
  EXPECT_FALSE(j->inAttackPos(at(35.5f, 3)));
  EXPECT_FALSE(j->inAttackPos(at(-35.5f, 3)));
  // 11 away: not locked; 10.5: locked but beyond the attack range, so it walks.
  GuaiBase* far = monster({9, 0, 0});
  step();
  EXPECT_FALSE(j->ifLockTarget);
  far->obj().localPosition = {8.5f, 0, 0};
  j->attackTimer = -1;
  step(2);
  EXPECT_TRUE(j->ifLockTarget);
  EXPECT_GT(j->obj().position().x, -2);
}

TEST_F(Heroes, SniperLocksTheEarlierOfEqualDistances) {
  auto* j = hero<Jujishou>("juJiShou", {0, 0, 0});
  // Both monsters stand the same distance away, the square root of 10 or about 3.16, so list order
  // alone decides.
  GuaiBase* first = monster({3, 1, 0});
  monster({3, -1, 0});
  step();
  EXPECT_EQ(j->lockHero.get(), &first->obj());
}

TEST_F(Heroes, MinesByLevelAndTheirLandingPoints) {
  auto* j = hero<Jujishou>("juJiShou", {0, 0, 0});
  for (auto [lv, n] : {std::pair{1, 1}, {4, 2}, {7, 3}}) {
    j->skLv1 = lv;
    // Mines from the earlier casts are still in the world, so each cast is judged by the increase:
    // one mine at level 1, two at level 4, three at level 7.
    const int before = count("juji_lei");
    j->castBd_1(j->obj().position(), {});
    EXPECT_EQ(count("juji_lei") - before, n) << lv;
  }
  struct Throw {
    void (juji_lei::*op)(bool);
    bool right;
    float dx, dy;
  };
  const Throw throws[] = {{&juji_lei::jitui_xt, true, 3.8f, 0},
                          {&juji_lei::jitui_up, true, 5.9f, 1},
                          {&juji_lei::jitui_down, true, 5.9f, -1},
                          {&juji_lei::jitui_xt, false, -3.8f, 0}};
  for (const Throw& t : throws) {
    // A new mine at the origin for each throw makes its final position equal to the distance
    // thrown.
    auto* m = make<juji_lei>("juji_lei", {0, 0, 0});
    (m->*t.op)(t.right);
    // The state goes from 1 to 0 on landing. The cap of 100 steps keeps a mine that never lands
    // from hanging the test; the assertion after the loop then reports it.
    for (int i = 0; i < 100 && m->state == 1; ++i) step();
    ASSERT_EQ(m->state, 0);
    EXPECT_NEAR(m->obj().position().x, t.dx, 0.35f);
    EXPECT_NEAR(m->obj().position().y, t.dy, 0.25f);
  }
}

TEST_F(Heroes, MineBurstsOneSecondAfterLandingWithinTwo) {
  // The mine lands near (3.8, 0), which puts this monster 1.5 from the burst and the next one
  // 2.06, just out of reach.
  GuaiBase* in = monster({3.8f, 1.5f, 0});
  GuaiBase* edge = monster({3.8f, 2.06f, 0});
  auto* m = make<juji_lei>("juji_lei", {0, 0, 0});
  m->args = std::make_shared<AttackEventArgs>();
  m->jitui_xt(true);
  // Flight and fuse together take between 1.7 and 1.9 seconds, so the burst has to fall between
  // these two checks.
  run(1.7f);
  EXPECT_TRUE(hits.empty());
  run(0.2f);
  EXPECT_EQ(hitsOn(in), 1);
  EXPECT_EQ(hitsOn(edge), 0);
}

TEST_F(Heroes, LockSkillDropsItsShotWhenTheTargetDies) {
  auto* j = hero<Jujishou>("juJiShou", {0, 0, 0});
  // These settings leave the lock skill as the one that starts, which the assertion on WT_JJLock
  // confirms before the target dies.
  j->canBd1 = false;
  j->canBd2 = true;
  j->bd_sk1_Timer = 100;
  GuaiBase* m = monster({5, 0, 0});
  step(3);
  ASSERT_EQ(j->_state, GameData::QishiState::WT_JJLock);
  EXPECT_EQ(count("juji_lock"), 1);
  // Life is set to 0 directly, so the monster dies during the lock without a hit being recorded.
  m->_life_now = 0;
  run(2.5f);
  EXPECT_NE(j->_state, GameData::QishiState::WT_bdSkill2);
  EXPECT_EQ(count("juji_lockDan"), 0);
  EXPECT_EQ(count("juji_lock"), 0);  // the crosshair ended on its own timer
}

TEST_F(Heroes, ShotsHitFirstListedOrPierceOnce) {
  GuaiBase* a = monster({1.35f, 0.4f, 0});
  GuaiBase* b = monster({1.35f, 0, 0});
  GuaiBase* c = monster({3, 0.6f, 0});
  auto* d = make<juji_dan>("huo_dan", {1, 0, 0});
  d->speed = 8 / 2.2f;  // 0.16 a step
  // After one move the shot is at x = 1.16, about 0.44 from a and 0.19 from b. Both are close, and
  // a takes the hit because it is listed first.
  d->_dir = {1, 0};
  d->args = std::make_shared<AttackEventArgs>();
  run(1.0f);
  EXPECT_EQ(hitsOn(a), 1);
  EXPECT_EQ(hitsOn(b), 0);
  // The first shot's hit on a must be dropped, or the piercing shot's count for it would come to
  // 2.
  hits.clear();
  auto* p = make<juji_chuan>("huo_dan_chuan", {0.5f, 0, 0});
  p->speed = 8;
  p->_dir = {1, 0};
  p->args = std::make_shared<AttackEventArgs>();
  run(1.5f);
  EXPECT_EQ(hitsOn(a), 1);
  EXPECT_EQ(hitsOn(b), 1);
  // This monster stands 0.6 off the line of flight, so the piercing shot reaches at least that far
  // to the side.
  EXPECT_EQ(hitsOn(c), 1);
  EXPECT_EQ(count("huo_dan_chuan"), 0);  // left the scene
}

TEST_F(Heroes, VolleyPadsItsAimPointsAndFansWithoutMonsters) {
  auto* j = hero<Jujishou>("juJiShou", {0, 0, 0});
  // With no monster listed there is nothing to aim at, and the volley uses the fixed fan of angles
  // instead.
  j->setTargetList();
  EXPECT_FALSE(j->ifMainHasTarget);
  j->setNoGollList();
  EXPECT_EQ(j->lsNoGollAngle, (std::vector<float>{20, 10, -10, -20}));
  GuaiBase* a = monster({4, 0.2f, 0});
  GuaiBase* b = monster({6, -0.2f, 0});
  monster({-3, 0, 0});  // behind
  j->setTargetList();
  // The volley needs four aim points but has two monsters in front, so the list repeats them in
  // order: a, b, a, b.
  ASSERT_EQ(j->lsTarget.size(), 4u);
  EXPECT_EQ(j->lsTarget[0], a->obj().position());
  EXPECT_EQ(j->lsTarget[1], b->obj().position());
  EXPECT_EQ(j->lsTarget[2], a->obj().position());
  EXPECT_EQ(j->lsTarget[3], b->obj().position());
  j->doByMSG(4);
  run(5);
  EXPECT_FALSE(j->isMainSking);
  EXPECT_EQ(units::tally()[HT::Jujishou].fired >= 4, true);
}

TEST_F(Heroes, ControlDuringAClipReturnsToIdle) {
  auto* j = hero<Jujishou>("juJiShou", {0, 0, 0});
  // The state is forced to an attack, so the change to Idle within one frame can come from
  // isbeCtrl alone.
  j->_state = GameData::QishiState::WT_Attack;
  j->isbeCtrl = true;
  step();
  EXPECT_EQ(j->_state, GameData::QishiState::Idle);
}

TEST_F(Heroes, MageConeAndStartCount) {
  auto* f = hero<FashiCtrl>("fashi", {0, 0, 0});
  EXPECT_EQ(f->foucusCount, 1);
  auto at = [](float deg) {
    Vector2 v = CommonSet::AngleToDir(deg);
    return Vector3{v.x * 3, v.y * 3, 0};
  };
  EXPECT_TRUE(f->inAttackPos(at(59.5f)));
  EXPECT_FALSE(f->inAttackPos(at(60.5f)));
  // The cone opens to both sides: 120.5 degrees is 59.5 from straight left and is accepted just as
  // 59.5 is on the right.
  EXPECT_TRUE(f->inAttackPos(at(180 - 59.5f)));
}

TEST_F(Heroes, BarrageFallsBackToTheFirstMonsterAndStopsOffTheField) {
  auto* f = hero<FashiCtrl>("fashi", {0, 0, 0});
  // A monster at (-1, 3.5) stands about 74 degrees above the horizontal, beyond the cone's 60.
  GuaiBase* behind = monster({-1, 3.5f, 0});  // both outside the cone
  monster({-1, -3.5f, 0});
  f->isbeCtrl = true;  // the barrage fires whatever the mage is doing
  // The choice is random when there are targets in the cone, so one call could match by luck;
  // twenty equal answers show the fallback is fixed.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(f->getRandTarget(), &behind->obj());
  f->castBd_1({}, {});
  run(0.7f);
  EXPECT_EQ(units::tally()[HT::Fashi].fired, 5);
  f->castBd_1({}, {});
  step();  // the first one fires at once
  f->isOnline = false;
  run(0.7f);
  // Five shots came from the first cast and one from the second before isOnline went false: 5 + 1
  // = 6.
  EXPECT_EQ(units::tally()[HT::Fashi].fired, 6);
}

TEST_F(Heroes, MageMainSkillRaisesTheHealWithItsLevel) {
  auto* f = hero<FashiCtrl>("fashi", {0, 0, 0});
  std::vector<int> lvs;
  f->OnDamagedHandler.subscribe([&](eng::SceneObject*, const AttackArgsPtr& a) {
    // Other skills may raise events during the run, so just those with skill_ID 4 are kept.
    // Exactly one is expected, carrying skLv3 as its level.
    if (a->skill_ID == 4) lvs.push_back(a->skill_lv);
  });
  f->skLv3 = 5;
  f->doByMSG(4);
  run(1.5f);
  EXPECT_EQ(lvs, (std::vector<int>{5}));
  EXPECT_FALSE(f->isMainSking);
}

TEST_F(Heroes, SwordsmanLinesUpWithinATenthAndChargesWaves) {
  auto* z = hero<Zhongjian>("zhongjian", {0, 0, 0});
  // The height limit is strict: a difference of 0.1 is refused and 0.09 accepted.
  EXPECT_FALSE(z->inAttackPos({1.4f, 0.1f, 0}));
  EXPECT_TRUE(z->inAttackPos({1.4f, 0.09f, 0}));
  // At level 3 the charge stays as it was, 0 or 2. Level 4 turns 1 into 4, and level 7 turns 0
  // into 8.
  EXPECT_EQ(Zhongjian::waveCharge(3, 0), 0);
  EXPECT_EQ(Zhongjian::waveCharge(3, 2), 2);
  EXPECT_EQ(Zhongjian::waveCharge(4, 1), 4);
  EXPECT_EQ(Zhongjian::waveCharge(7, 0), 8);
  // Charged strikes each send a wave.
  listen(z);
  // Both skills are switched off so that plain strikes use up the two charges.
  z->canBd1 = z->canBd2 = false;
  z->jianqiZJ = 2;
  monster({1.2f, 0.3f, 0}, 1e9);
  run(4);
  EXPECT_EQ(z->jianqiZJ, 0);
  EXPECT_GE(std::count(raised.begin(), raised.end(), 1), 3);
  EXPECT_NEAR(z->obj().position().y, 0.3f, 0.1f);  // stepped to the monster's height
}

TEST_F(Heroes, HeavySlashStarShotPiercesEachMonsterOnce) {
  GuaiBase* a = monster({1, 0, 0});
  GuaiBase* b = monster({1.2f, 0.1f, 0});
  auto* s = make<qiZjAtk>("eff2_12", {0, 0, 0});
  s->_dir = {1, 0};
  s->args = std::make_shared<AttackEventArgs>();
  // The shot is near each monster for several frames, so a count of exactly 1 shows that it
  // remembers whom it has struck.
  run(3);
  EXPECT_EQ(hitsOn(a), 1);
  EXPECT_EQ(hitsOn(b), 1);
  EXPECT_EQ(count("eff2_12"), 0);
}

TEST_F(Heroes, HomingBoltReachesItsTargetOrGoesWithIt) {
  GuaiBase* m = monster({6, 2, 0});
  auto* b = make<dan_fs>("dan_fs", {0, 0, 0});
  // The target has to be set before the first step, because a bolt without one is gone after a
  // single frame.
  b->targetObj = m->obj().ref();
  b->args = std::make_shared<AttackEventArgs>();
  run(3);
  EXPECT_EQ(hitsOn(m), 1);
  EXPECT_EQ(count("dan_fs"), 0);
  // The monster walks out of the scene: the bolt goes in that frame.
  auto* b2 = make<dan_fs>("dan_fs", {0, 0, 0});
  b2->targetObj = m->obj().ref();
  step();
  m->obj().localPosition = {40, 0, 0};
  step();
  EXPECT_EQ(count("dan_fs"), 0);
  // The count is still the 1 from the first bolt; the second left without striking.
  EXPECT_EQ(hitsOn(m), 1);
  // Without a target it never flies.
  make<dan_fs>("dan_fs", {0, 0, 0});
  step();
  EXPECT_EQ(count("dan_fs"), 0);
}

TEST_F(Heroes, BigBoltBurstsWhereItsTargetStood) {
  GuaiBase* m = monster({5, 0, 0});
  GuaiBase* side = monster({5, 1.5f, 0});
  auto* b = make<dan_fs_sk2>("dan_fs_sk2", {0, 0, 0});
  // The end point is a position taken now, not a link to the monster. The monster then moves 4
  // away from it, while the one at its side stays 1.5 from the burst and is hit.
  b->Endpos = m->obj().position();
  b->args = std::make_shared<AttackEventArgs>();
  m->obj().localPosition = {9, 0, 0};  // walked away
  run(4);
  EXPECT_EQ(hitsOn(side), 1);
  EXPECT_EQ(hitsOn(m), 0);
  EXPECT_EQ(count("dan_fs_sk2"), 0);
}
