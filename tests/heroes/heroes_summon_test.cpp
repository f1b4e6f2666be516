// The summon timeline: held at 0.6 s, listed at 1.3 s, acting at 1.6 s.
#include "heroes/base/zhaohuan.h"
#include "hero_fixture.h"

TEST_F(HeroWorld, SummonTimeline) {
  QishiCtrl* k = knight();
  zhaohuan* z = zhaohuan::create({1, 1, 0}, "Qishi", 1, true);
  eng::ObjRef eff = z->obj().ref();
  step();  // the effect's first frame
  run(0.58f);
  EXPECT_FALSE(k->isbeCtrl);
  EXPECT_FLOAT_EQ(k->obj().position().x, -15);
  run(0.02f);
  EXPECT_TRUE(k->isbeCtrl);  // shown in place and held
  EXPECT_FLOAT_EQ(k->obj().position().x, 1);
  EXPECT_FALSE(k->isOnline);
  eng::world().setTimeScale(0);
  step(200);  // paused: nothing moves on
  EXPECT_FALSE(k->isOnline);
  eng::world().setTimeScale(1);
  run(0.68f);
  EXPECT_FALSE(k->isOnline);
  run(0.02f);
  EXPECT_TRUE(k->isOnline);
  EXPECT_TRUE(k->Selected);
  EXPECT_EQ(timesListed(k), 1);
  EXPECT_TRUE(k->isbeCtrl);
  run(0.3f);
  EXPECT_FALSE(k->isbeCtrl);
  EXPECT_TRUE(bool(eff));
  run(0.4f);
  EXPECT_FALSE(bool(eff));  // gone when its clip has ended
}

TEST_F(HeroWorld, SummonOutlastsAShortClipAndNeverListsTwice) {
  eng::ClipLibrary::instance().set("eff_zhaohuan", "Sprite", {0.3f, {}});
  QishiCtrl* k = knight();
  zhaohuan* z = zhaohuan::create({1, 1, 0}, "Qishi", 1, false);
  eng::ObjRef eff = z->obj().ref();
  run(1.0f);
  EXPECT_TRUE(bool(eff));  // the clip ended, the steps are not done
  run(0.7f);
  EXPECT_FALSE(k->isbeCtrl);
  EXPECT_FALSE(k->Selected);
  EXPECT_FALSE(bool(eff));
  zhaohuan::create({2, 1, 0}, "Qishi", 1, false);
  run(1.7f);
  EXPECT_EQ(timesListed(k), 1);
  spm->heroListOnline.erase(spm->heroListOnline.begin());
  EXPECT_EQ(timesListed(k), 0);
}

TEST_F(HeroWorld, SummonOfAMissingHeroEndsQuietly) {
  zhaohuan* z = zhaohuan::create({1, 1, 0}, "Molong", 1, true);
  eng::ObjRef eff = z->obj().ref();
  run(0.7f);
  EXPECT_FALSE(bool(eff));
  EXPECT_TRUE(spm->heroListOnline.empty());
}
