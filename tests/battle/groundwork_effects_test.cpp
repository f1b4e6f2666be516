// Effects by id: the four id spaces, copy names, the chapter switch of 24,
// the card preview scales, placed effects, the manager kept across loads, and
// what the templates do with their lives.
#include "battle/effects/EffectManager.h"
#include "battle/director/battle_access.h"
#include "battle_fixture.h"
#include "engine/sprite.h"
#include "battle/effects/templates.h"

namespace {
// Objects whose destruction has already been requested are skipped, so a copy on its way out does
// not count as live. The name must match exactly: "beiji1" and "beiji_1" are different effects
// here.
int liveWithName(const std::string& name) {
  int n = 0;
  eng::world().forEach([&](eng::SceneObject& o) { n += o.name == name && !o.destroyRequested(); });
  return n;
}
}  // namespace

TEST_F(BattleWorld, EffectIdsGiveTheirCopyNames) {
  enter("1-2");
  EffectManager* em = battle::effects();
  ASSERT_NE(em, nullptr);
  // Several ids share one copy name: 59, 61, 70 and 74 all give "liuxinghit". The name therefore
  // shows which copy came out, but cannot be turned back into an id.
  const std::pair<int, const char*> named[] = {
      {1, "beiji1"},        {2, "eff_kongju"},   {14, "dan_crystl"},   {20, "eff_zhaohuan"}, {24, "eff_cry_bao"},
      {27, "sprite_zhao"},  {31, "paoGold_1"},   {35, "paoGold_5"},    {39, "jiao_shou"},    {41, "csk_gunmu"},
      {51, "csk_mabibao"},  {58, "dan_fsQiubao"}, {59, "liuxinghit"},  {61, "liuxinghit"},   {62, "jianta"},
      {63, "liannu"},       {64, "mota"},        {65, "paota"},        {66, "dujian"},       {67, "pojia"},
      {68, "paodan"},       {69, "modan"},       {70, "liuxinghit"},   {74, "liuxinghit"}};
  for (auto [id, name] : named) {
    eng::SceneObject* o = em->getEffct(id);
    ASSERT_NE(o, nullptr) << id;
    EXPECT_EQ(o->name, name) << id;
  }
  // Comparing "was made" with "is not 40" checks both directions in one pass: the 73 ids that must
  // give an object, and the single gap inside the range that must give null.
  for (int id = 1; id <= 74; ++id)
    EXPECT_EQ(em->getEffct(id) != nullptr, id != 40) << id;
  // 0 and 75 lie just outside the range and -3 is negative. Each must come back as null, so
  // callers can test the result instead of checking the id first.
  for (int id : {0, 40, 75, -3}) EXPECT_EQ(em->getEffct(id), nullptr) << id;
}

TEST_F(BattleWorld, CrystalDestructionFollowsTheChapter) {
  enter("2-3");
  EffectManager* em = battle::effects();
  ASSERT_NE(em, nullptr);
  eng::SceneObject* two = em->getEffct(24);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->name, "eff_cry_bao2");
  // The chapter number is changed under the same manager, with no reload. The name can only follow
  // if getEffct looks at sceneNum on each call for id 24. Chapter 9 shows that a number other than
  // 1 also gets the plain name.
  for (int scene : {1, 9}) {
    data().sceneNum = scene;
    eng::SceneObject* o = em->getEffct(24);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name, "eff_cry_bao") << scene;
  }
}

TEST_F(BattleWorld, SecondaryEffectsAndBuffMarks) {
  enter("1-2");
  EffectManager* em = battle::effects();
  ASSERT_NE(em, nullptr);
  for (int id = 1; id <= 33; ++id) {
    eng::SceneObject* o = em->getEff2(id);
    ASSERT_NE(o, nullptr) << id;
    // In this id space the name is built from the id, so id 3 gives "eff2_3", and that same string
    // is the key for setEffectBehaviour.
    EXPECT_EQ(o->name, "eff2_" + std::to_string(id));
  }
  for (int id : {0, 34, 36}) EXPECT_EQ(em->getEff2(id), nullptr) << id;
  for (int id = 1; id <= 18; ++id) {
    eng::SceneObject* o = em->getBuff(id);
    ASSERT_NE(o, nullptr) << id;
    // The eighteen marks share one name, so this loop proves that each id yields an object, not
    // which mark it is.
    EXPECT_EQ(o->name, "buffEff");
  }
  for (int id : {0, 19}) EXPECT_EQ(em->getBuff(id), nullptr) << id;
}

TEST_F(BattleWorld, CardPreviewScales) {
  enter("1-2");
  EffectManager* em = battle::effects();
  ASSERT_NE(em, nullptr);
  struct Case {
    int id;
    bool made;
    float scale;
  };
  // The template's own scale is 0.8; only cards 7 and 12 set theirs.
  const Case cases[] = {{6, false, 0}, {7, true, 1.3f}, {9, true, 0.8f}, {12, true, 1},
                        {20, true, 0.8f}, {21, false, 0}};
  // Ids 6 and 21 sit right beside the made ids 7 and 20 and mark the two ends of the range. The
  // assert ends the test on a mismatch, so past the null check below the object is known to be
  // wanted.
  for (auto c : cases) {
    eng::SceneObject* o = em->getModel(c.id);
    ASSERT_EQ(o != nullptr, c.made) << c.id;
    if (!o) continue;
    // The copies are named "cardMd_7" whichever card was asked for, so the name does not tell
    // cards apart.
    EXPECT_EQ(o->name, "cardMd_7");
    EXPECT_FLOAT_EQ(o->localScale.x, c.scale) << c.id;
    EXPECT_FLOAT_EQ(o->localScale.y, c.scale) << c.id;
  }
}

TEST_F(BattleWorld, PlacedEffectsAreRenamedAndPlaced) {
  enter("1-2");
  EffectManager* em = battle::effects();
  ASSERT_NE(em, nullptr);
  // Placed effects have ids of their own: 1 here makes "beiji_1", while getEffct(1) makes
  // "beiji1". The negative x scale expected below mirrors the hit left to right at half size.
  em->showEffect({2, 1, 0}, 1);
  eng::SceneObject* hit = eng::world().find("beiji_1");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->position(), (Vector3{2, 1, 0}));
  EXPECT_EQ(hit->localScale, (Vector3{-0.5f, 0.5f, 0.5f}));
  // The array is indexed by effect id, so slot 0 only fills the place. The loop starts at 2
  // because id 1 was checked above.
  const char* names[] = {"", "beiji_1", "shengbo", "huoyan", "dan_bao", "huomo_bao", "eff_huo_dan", "dan_fs_bao"};
  for (int id = 2; id <= 7; ++id) {
    em->showEffect({0, 0, 0}, id);
    // No step runs between the call and the count, so a short-lived effect cannot have removed
    // itself yet, and a second copy would show as 2.
    EXPECT_EQ(liveWithName(names[id]), 1) << id;
  }
  // Ids 0 and 8 are just outside the placed range and must add nothing. No step may come between
  // the two readings, or effects ending by themselves could change the count.
  size_t before = eng::world().roots().size();
  em->showEffect({0, 0, 0}, 0);
  em->showEffect({0, 0, 0}, 8);
  EXPECT_EQ(eng::world().roots().size(), before);
}

TEST_F(BattleWorld, OneEffectManagerAcrossLoads) {
  enter("1-2");
  EffectManager* first = EffectManager::Instance.get();
  ASSERT_NE(first, nullptr);
  // The object's id is kept besides the pointer, because a new manager could be allocated at the
  // old address and pass a comparison of pointers alone.
  const int firstObj = first->obj().instanceId();
  eng::world().loadScene(scenes::kBattleScene);
  step(2);
  EXPECT_EQ(EffectManager::Instance.get(), first);
  EXPECT_EQ(first->obj().instanceId(), firstObj);
  // The reloaded scene must not leave a second tagged manager beside the kept one, as a lookup by
  // tag could then return either.
  EXPECT_EQ(eng::world().findAllWithTag(GameData::tagEff).size(), 1u);
  EXPECT_EQ(battle::effects(), first);
  // It outlives the battle, as the menu keeps it too.
  eng::world().loadScene(scenes::kMenuScene);
  step(2);
  EXPECT_EQ(EffectManager::Instance.get(), first);
}

TEST_F(BattleWorld, HitsRemoveThemselvesFlightsWaitForTheirOwner) {
  enter("1-2");
  EffectManager* em = battle::effects();
  ASSERT_NE(em, nullptr);
  // References are held instead of raw pointers because the hit is destroyed during the run. A
  // reference then tests false, where a raw pointer would dangle.
  eng::ObjRef hit = em->getEffct(1)->ref();
  eng::ObjRef bolt = em->getEffct(14)->ref();
  eng::ObjRef mark = em->getBuff(5)->ref();
  run(1.5f);
  EXPECT_FALSE(hit);
  EXPECT_TRUE(bolt);
  EXPECT_TRUE(mark);
}

TEST_F(BattleWorld, BehaviourReplacesTheSelfRemoval) {
  // An empty marker: it does nothing, so if the object is still there after the run, that is due
  // to the replaced self-removal and not to work done by the component.
  struct Flight : eng::Component {};
  templates::setEffectBehaviour("eff2_3", [](eng::SceneObject& r) { r.add<Flight>(); });
  enter("1-2");
  eng::ObjRef o = battle::effects()->getEff2(3)->ref();
  EXPECT_NE(o->get<Flight>(), nullptr);
  run(1.0f);
  EXPECT_TRUE(o);
  // The behaviour was set through a free function and not on this test's world. Passing null
  // clears it, so that later tests get the usual "eff2_3".
  templates::setEffectBehaviour("eff2_3", nullptr);
}

// A hit flash of an effect that only plays its clip once is a flat record of
// the world, gone after the clip's length; an effect with a life of its own
// (a coin, a flight) is still made as an object.
TEST_F(BattleWorld, HitFlashesAreFlatUnlessTheyDoMore) {
  enter("1-2");
  EffectManager* em = battle::effects();
  ASSERT_NE(em, nullptr);
  step();
  // Counted after a step and compared again after the flashes. An equal count shows that neither
  // flash made a scene object.
  const size_t objects = size_t(eng::world().objectCount());
  // The two calls take their arguments in opposite order: flashEffct wants the id first,
  // flashPlaced the position first. They also use different id spaces, so id 1 gives two different
  // looks.
  em->flashEffct(1, {2, 1, 0});
  em->flashPlaced({3, 1, 0}, 1);
  step();
  const eng::Flashes& fx = eng::world().flashes();
  ASSERT_EQ(fx.liveCount(), 2u);
  // Looks are grouped by template and numbered in order of first use, so look 0 belongs to the
  // first call and look 1 to the second.
  ASSERT_EQ(fx.lookCount(), 2u);
  EXPECT_EQ(fx.look(0).name, "beiji1");
  EXPECT_EQ(fx.live(0).front().pos, (eng::Vec3{2, 1, 0}));
  EXPECT_EQ(fx.look(1).name, "beiji_1");
  EXPECT_EQ(fx.live(1).front().scale.x, -0.5f);
  EXPECT_EQ(size_t(eng::world().objectCount()), objects);
  run(1.5f);
  EXPECT_EQ(fx.liveCount(), 0u);

  em->flashEffct(27, {0, 0, 0});  // the dropped coin hops and flies
  // Checked without a step in between: the object must exist as soon as the call returns, and the
  // flat records must stay empty.
  EXPECT_EQ(liveWithName("sprite_zhao"), 1);
  EXPECT_EQ(fx.liveCount(), 0u);
}
