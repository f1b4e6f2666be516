// The HUD: set-up by mode, skill buttons, slots, energy meter, coins,
// pause and the sound switches.
#include <algorithm>
#include <functional>
#include <set>

#include "battle/effects/EffectManager.h"
#include "battle/hud/GoldFly.h"
#include "battle/director/HeroHandlMSG.h"
#include "battle/hud/MSKpanal.h"
#include "battle/hud/ZhaoGoldGo.h"
#include "crystal_fixture.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/float_texts.h"
#include "engine/ui.h"
#include "heroes/base/HeroBase.h"

using HT = GameData::HeroType;

TEST_F(CrystalWorld, HudSetUpByMode) {
  struct Case { const char* battle; bool card3, card5, card6, rtDown, zhaoParked; };
  const Case cases[] = {
      {"1-2", true, false, false, true, false},
      {"1-2:fangxian", false, true, false, true, true},
      {"1-2:kapai", false, false, true, false, false},
  };
  float zhaoHome = 0;  // the currency counter's place in a basic round, the first case
  for (const Case& c : cases) {
    SCOPED_TRACE(c.battle);
    enter(c.battle);
    step();
    // Zero stands for not yet taken, so the place is recorded once, in the first case, and later
    // cases compare against it.
    if (!c.zhaoParked && zhaoHome == 0) zhaoHome = find("Canvas/PanelTop/showZhao")->localPosition.x;
    EXPECT_EQ(active("Canvas/panalCard3"), c.card3);
    EXPECT_EQ(active("Canvas/panalCard5"), c.card5);
    EXPECT_EQ(active("Canvas/panalCard6"), c.card6);
    EXPECT_EQ(active("Canvas/panalRtDown"), c.rtDown);
    EXPECT_FALSE(active("Canvas/PanelTop/startBtn"));
    EXPECT_EQ(ui().heroType1, HT::Qishi);
    EXPECT_FALSE(active("Canvas/panalRtDown/skill1/skHei1"));
    const eng::Vec3 zhao = find("Canvas/PanelTop/showZhao")->localPosition;
    // A parked counter is moved to x = 2000, not hidden, so its position is what tells the modes
    // apart.
    EXPECT_EQ(zhao.x == 2000, c.zhaoParked);
    // With the currency counter gone, the wave counter takes over its place in the top row.
    if (c.zhaoParked) {
      EXPECT_EQ(find("Canvas/PanelTop/showWave")->localPosition.x, zhaoHome);
    }
    // Captions travel with their counters: a parked counter takes its caption along.
    EXPECT_EQ(find("Canvas/PanelTop/showZhao/zhaoLabel")->get<eng::Text>()->text, "召唤币");
    EXPECT_EQ(find("Canvas/PanelTop/showWave/waveLabel")->get<eng::Text>()->text, "波次");
    auto* wave = find("Canvas/PanelTop/showWave/Text")->get<eng::Text>();
    EXPECT_EQ(wave->text, std::to_string(data().nowWave) + "/" + std::to_string(data().allWave));
  }
}

TEST_F(CrystalWorld, CurrencyCounterRefreshesEverySecond) {
  enter("1-2");
  step();
  auto* t = find("Canvas/PanelTop/showZhao/Text")->get<eng::Text>();
  data().zhaoGold = 321;
  // Slightly more than a second, so that one refresh is sure to fall inside the run whatever the
  // phase of the timer.
  run(1.05f);
  EXPECT_EQ(t->text, "321");
}

// A cast costs 30 energy: 45 leaves 15, 30 leaves 0, and 29 is too little. The other rows hold
// exactly enough energy, so a refusal there can only come from the hero's state, the empty slot or
// the lost battle.
TEST_F(CrystalWorld, SkillButtonTable) {
  // absent: 0 on the field, 1 dead, 2 benched (parked off the field), 3 the battle is lost.
  struct Case { int energy; bool ctrl, casting, nobody; int absent; int wantEnergy; };
  const Case cases[] = {
      {29, false, false, false, 0, 29},
      {30, false, false, false, 0, 0},
      {45, false, false, false, 0, 15},
      {30, true, false, false, 0, 30},
      {30, false, true, false, 0, 30},
      {30, false, false, true, 0, 30},
      {30, false, false, false, 1, 30},
      {30, false, false, false, 2, 30},
      {30, false, false, false, 3, 30},
  };
  for (const Case& c : cases) {
    // The case is packed into one number for the failure message: energy 30 with a benched hero
    // reads 300002.
    SCOPED_TRACE(c.energy * 10000 + c.ctrl * 1000 + c.casting * 100 + c.nobody * 10 + c.absent);
    enter("1-2");
    step();
    // The director's knight, on the field from the start.
    eng::SceneObject* hero = eng::world().findWithTag(CommonSet::GetHeroTag(HT::Qishi));
    ASSERT_NE(hero, nullptr);
    auto* hb = hero->get<HeroBase>();
    ASSERT_NE(hb, nullptr);
    ASSERT_NE(hero->get<HeroHandlMSG>(), nullptr);
    // An empty list would make the press fail for a reason the case does not name, so the knight
    // is entered when no hero is listed.
    if (spm().heroListOnline.empty()) spm().heroListOnline.push_back({hero->ref(), HT::Qishi});
    hb->isOnline = true;
    // Both flags are written in each case, false as well as true, so that no state left by the
    // set-up decides the outcome.
    hb->isbeCtrl = c.ctrl;
    hb->isMainSking = c.casting;
    if (c.nobody) ui().heroType1 = HT::Nobody;
    // The absences are applied after the flags above. Setting isOnline later would overwrite what
    // benching the heroes did to it.
    if (c.absent == 1) hb->dead = true;
    if (c.absent == 2) spm().OffAllHero();
    if (c.absent == 3) spm().latchResult(BattleResult::defeat);
    data().douNum = c.energy;
    // The task counter is read before the press because only its change matters. It must rise by
    // one with a cast and stay put when the press is refused.
    const int task = data().mysaveData.lsJobs[14].fishNum;
    press("Canvas/panalRtDown/skill1");
    EXPECT_EQ(data().douNum, c.wantEnergy);
    EXPECT_EQ(data().mysaveData.lsJobs[14].fishNum, task + (c.wantEnergy != c.energy ? 1 : 0));
    // The flag is checked only for the absent cases, since the casting case sets it itself before
    // the press.
    if (c.absent) {
      EXPECT_FALSE(hb->isMainSking);
    }
  }
}

TEST_F(CrystalWorld, SlotsAndWhichPos) {
  enter("1-2");
  step();
  ui().upHeroOn(HT::Fashi, 2);
  EXPECT_EQ(ui().heroType2, HT::Fashi);
  EXPECT_EQ(ui().leftBtn_2->get<eng::Image>()->sprite, CommonSet::getHeroLogo(HT::Fashi));
  // Slot 3's picture is remembered first, because the call below must change the slot's kind and
  // yet leave its image alone.
  const std::string before = ui().leftBtn_3->get<eng::Image>()->sprite;
  ui().upHeroOn(HT::Tiejuren, 3);  // not on the field: images stay
  EXPECT_EQ(ui().heroType3, HT::Tiejuren);
  EXPECT_EQ(ui().leftBtn_3->get<eng::Image>()->sprite, before);
  // Positions count from 1, and 0 means the kind holds no slot.
  EXPECT_EQ(ui().getWhichPos(HT::Qishi), 1);
  EXPECT_EQ(ui().getWhichPos(HT::Fashi), 2);
  EXPECT_EQ(ui().getWhichPos(HT::Tiejuren), 3);
  EXPECT_EQ(ui().getWhichPos(HT::Cike), 0);
  // Position 0 is passed straight on to logoHei, which must accept it and darken none of the three
  // buttons.
  ui().logoHei(ui().getWhichPos(HT::Cike));
  for (const char* p : {"Canvas/panalRtDown/skill1/skHei1", "Canvas/panalRtDown/skill2/skHei2", "Canvas/panalRtDown/skill3/skHei3"})
    EXPECT_FALSE(active(p));
  ui().logoHei(2);
  EXPECT_TRUE(active("Canvas/panalRtDown/skill2/skHei2"));
}

TEST_F(CrystalWorld, SniperJoinsTheFieldOnce) {
  enter("1-2");
  step();
  // The director brings every hero into the scene, the sniper off the field.
  eng::SceneObject* sniper = eng::world().findWithTag(CommonSet::GetHeroTag(HT::Jujishou));
  ASSERT_NE(sniper, nullptr);
  ASSERT_NE(sniper->get<HeroBase>(), nullptr);
  EXPECT_FALSE(sniper->get<HeroBase>()->isOnline);
  // The size is compared with its value before the calls, since other heroes may already be on the
  // field.
  const size_t before = spm().heroListOnline.size();
  ui().onHero4();
  // The second call must find the sniper already on the field and add nothing: a duplicate entry
  // would list one hero twice.
  ui().onHero4();
  EXPECT_EQ(spm().heroListOnline.size(), before + 1);
  EXPECT_TRUE(sniper->get<HeroBase>()->isOnline);
}

TEST_F(CrystalWorld, PauseAndSwitches) {
  enter("1-2");
  step();
  press("Canvas/PanelTop/btnPause");
  EXPECT_FLOAT_EQ(eng::world().time().timeScale, 0);
  ASSERT_TRUE(active("Canvas/puaseAll"));
  // The starting state is read from the save, not assumed, and decides which of the two buttons to
  // press.
  const bool music = data().mysaveData.canPlayBGM;
  press(music ? "Canvas/puaseAll/musiOn" : "Canvas/puaseAll/musiOff");
  EXPECT_EQ(data().mysaveData.canPlayBGM, !music);
  // The On button must now be the opposite of the old setting: if music was on, the button is
  // hidden after the press.
  EXPECT_NE(active("Canvas/puaseAll/musiOn"), music);
  const bool eff = data().mysaveData.canPlayEffect;
  press(eff ? "Canvas/puaseAll/effOn" : "Canvas/puaseAll/effOff");
  EXPECT_EQ(data().mysaveData.canPlayEffect, !eff);
  press("Canvas/puaseAll/btnGoOn");
  EXPECT_FLOAT_EQ(eng::world().time().timeScale, 1);
  EXPECT_FALSE(active("Canvas/puaseAll"));
}

TEST_F(CrystalWorld, EnergyTicksAndCap) {
  enter("1-2");
  step();
  // Energy gains 1 per second up to 90. At 90 it stays, and a value above the cap is pulled back,
  // so 100 also ends at 90.
  for (auto [from, want] : {std::pair{89, 90}, std::pair{90, 90}, std::pair{100, 90}, std::pair{10, 11}}) {
    auto* m = find("Canvas/PanelRight/MSKpanal")->get<MSKpanal>();
    // Time left over from the round before could bring the next tick early, so the timer starts at
    // zero for each value.
    m->timer2 = 0;
    data().douNum = from;
    run(1.0f);
    // One more step after the full second, so that rounding in the summed frame times cannot leave
    // the tick still pending.
    step();
    EXPECT_EQ(data().douNum, want) << from;
  }
}

TEST_F(CrystalWorld, MeterDrawing) {
  enter("1-2");
  step();
  auto* m = find("Canvas/PanelRight/MSKpanal")->get<MSKpanal>();
  // Each of the three bars holds 30 energy. For 59 the first is full, the second stands at 29/30
  // and the third is empty. A bar's bao object shows only once that bar is full, and both masks
  // stay on until the first 30 are reached.
  struct Case { int d; float f1, f2, f3; bool b1, b2, b3, masked; };
  const Case cases[] = {
      {0, 0, 0, 0, false, false, false, true},         {29, 29 / 30.f, 0, 0, false, false, false, true},
      {30, 1, 0, 0, true, false, false, false},        {59, 1, 29 / 30.f, 0, true, false, false, false},
      {60, 1, 1, 0, true, true, false, false},         {89, 1, 1, 29 / 30.f, true, true, false, false},
      {90, 1, 1, 1, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    data().douNum = c.d;
    // The panel is redrawn directly, without stepping the world, so the energy tick cannot change
    // the value under test.
    m->upPanel();
    EXPECT_NEAR(m->t1->fillAmount, c.f1, 1e-5);
    EXPECT_NEAR(m->t2->fillAmount, c.f2, 1e-5);
    EXPECT_NEAR(m->t3->fillAmount, c.f3, 1e-5);
    EXPECT_EQ(m->bao1->activeSelf(), c.b1);
    EXPECT_EQ(m->bao2->activeSelf(), c.b2);
    EXPECT_EQ(m->bao3->activeSelf(), c.b3);
    EXPECT_EQ(m->zhe1->activeSelf(), c.masked);
    EXPECT_EQ(m->zhe3->activeSelf(), c.masked);
  }
}

TEST_F(CrystalWorld, CoinPaysOnlyOnArrival) {
  enter("1-2");
  step();
  data().zhaoGold = 10;
  eng::SceneObject* coin = eng::world().create("coin");
  coin->localPosition = {3, -1, 0};
  coin->add<ZhaoGoldGo>();
  coin->add<GoldFly>()->price = 7;
  // The coin is destroyed when it arrives, which turns this reference false. A plain pointer would
  // be left dangling.
  eng::Ref<eng::SceneObject> r = coin->ref();
  int steps = 0;
  // The balance is checked before every step while the coin still exists, so a payment made in
  // flight fails at once. The limit of 1000 steps keeps a coin that never arrives from hanging the
  // test.
  while (r && steps < 1000) {
    EXPECT_EQ(data().zhaoGold, 10);
    step();
    ++steps;
  }
  EXPECT_FALSE(r);
  EXPECT_LT(steps, 1000);
  EXPECT_EQ(data().zhaoGold, 17);
}

// Only red numbers show; each is a record of the layer, gone after 1.5 s.
TEST_F(CrystalWorld, FloatingTextOnlyWhenRed) {
  enter("1-2");
  step();
  auto* texts = find("Canvas/piaozi")->get<eng::FloatTexts>();
  ASSERT_NE(texts, nullptr);
  ui().showzi(false, "12", {0, 0, 0});
  EXPECT_TRUE(texts->items().empty());
  ui().showzi(true, "12", {0, 0, 0});
  ASSERT_EQ(texts->items().size(), 1u);
  EXPECT_EQ(texts->items()[0].text, "12");
  run(1.6f);
  EXPECT_TRUE(texts->items().empty());
}

// A number punches, rises 50 while fading in, waits, rises 50 more while fading
// out; one shown later moves the same from its own place, drawn above the rest.
TEST_F(CrystalWorld, FloatingTextMovesByAge) {
  enter("1-2");
  step();
  auto* texts = find("Canvas/piaozi")->get<eng::FloatTexts>();
  // A copy of how the number looked on one step. The item itself goes away when its time is up, so
  // it cannot be kept for comparison.
  struct Look {
    eng::Rect r;
    float alpha;
  };
  // The pointer leads into the layer's own list, which changes as numbers come and go. It is
  // therefore looked up again on every step and not held across one.
  auto showing = [&](const std::string& text) -> const eng::FloatTexts::Item* {
    for (const auto& i : texts->items())
      if (i.text == text) return &i;
    return nullptr;
  };
  // Tracking ends as soon as the number is gone, so the length of the result is its lifetime in
  // steps.
  auto track = [&](const std::string& text, int steps) {
    std::vector<Look> seen;
    for (int i = 0; i < steps; ++i) {
      const auto* it = showing(text);
      if (!it) break;
      seen.push_back({texts->screenRect(*it), texts->pose(*it).alpha});
      step();
    }
    return seen;
  };
  // The rise is given in canvas units but measured on screen, so the expected distances are scaled
  // by this factor.
  const float k = eng::canvasScaleFor(eng::world());
  ui().showzi(true, "7", {1, 1, 0});
  ui().showzi(true, "9", {2, 1, 0});
  const std::vector<Look> a = track("7", 80);
  // Index 47 is read below, so at least 48 looks are needed.
  ASSERT_GE(a.size(), 48u);
  EXPECT_LT(a.size(), 80u);  // spent before 80 steps
  // The centre is measured because the punch changes the height, which would shift the top edge
  // without any real movement.
  auto centreY = [](const Look& l) { return l.r.y + l.r.h / 2; };
  // By step 16 the first rise of 50 is done and the number is fully opaque. By step 47 both rises
  // are done, 100 in all, and it has faded out.
  EXPECT_NEAR(centreY(a[16]) - centreY(a[0]), 50 * k, 0.01f);
  EXPECT_NEAR(centreY(a[47]) - centreY(a[0]), 100 * k, 0.01f);
  EXPECT_FLOAT_EQ(a[16].alpha, 1);
  EXPECT_FLOAT_EQ(a[47].alpha, 0);
  EXPECT_NE(a[3].r.w, a[40].r.w);  // the punch
  // This number is one step older than the one measured next, so the layer holds items of
  // different ages. If they shared a clock, the younger would start part way through the motion.
  ui().showzi(true, "old", {2, 1, 0});
  step();
  // Same place and same text length as the first tracked number, so the two tracks can be compared
  // step by step.
  ui().showzi(true, "8", {1, 1, 0});
  EXPECT_EQ(texts->items().back().text, "8");
  const std::vector<Look> b = track("8", 80);
  // Equal lengths mean equal lifetimes, and they also keep b[i] in range in the loop below.
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].r.x, b[i].r.x, 1e-3f) << i;
    EXPECT_NEAR(a[i].r.y, b[i].r.y, 1e-3f) << i;
    EXPECT_NEAR(a[i].r.w, b[i].r.w, 1e-3f) << i;
    EXPECT_NEAR(a[i].alpha, b[i].alpha, 1e-5f) << i;
  }
}

// The scene builds each HUD and crystal object once: no two siblings share a
// name (floating texts and life pips aside: copies of one template each).
TEST_F(CrystalWorld, HudAndCrystalObjectsAreBuiltOnce) {
  enter("1-2");
  step();
  std::vector<std::string> twice;
  // The set is created anew for each parent, so a name may recur under different parents and
  // counts as a repeat only among siblings. A std::function is used because the walk calls itself.
  std::function<void(eng::SceneObject*)> walk = [&](eng::SceneObject* o) {
    std::set<std::string> seen;
    for (eng::SceneObject* c : o->children()) {
      // Children of the floating text layer are exempt by their parent's name, and life pips by
      // their own.
      const bool copy = o->name == "piaozi" || c->name == sj().hpPrefab1 || c->name == sj().hpPrefab2;
      if (!copy && !seen.insert(c->name).second) twice.push_back(c->path());
      walk(c);
    }
  };
  walk(find("Canvas"));
  walk(find("shuijing"));
  EXPECT_TRUE(twice.empty()) << (twice.empty() ? "" : twice.front());
  // Only the five names below are held to be unique among the roots. Other roots may share a name.
  std::set<std::string> roots;
  for (eng::SceneObject* r : eng::world().roots())
    for (const char* n : {"Canvas", "scenObj1", "scenObj2", "nodeCry1", "nodeCry2"}) {
      if (r->name == n) { EXPECT_TRUE(roots.insert(n).second) << n; }
    }
  // Each field holds the object at its path, not a copy built elsewhere.
  UIManager& u = ui();
  auto* meter = find("Canvas/PanelRight/MSKpanal")->get<MSKpanal>();
  // The fields are held by address, so each is compared as the scene left it. The paths are
  // relative to the canvas.
  const std::pair<const eng::Ref<eng::SceneObject>*, const char*> fields[] = {
      {&u.showZhao, "PanelTop/showZhao"},
      {&u.showWave, "PanelTop/showWave"},
      {&u.btnPause, "PanelTop/btnPause"},
      {&u.startBtn, "PanelTop/startBtn"},
      {&u.leftBtn_2, "panalRtDown/hero2/leftBtn_2"},
      {&u.rightBtn_3, "panalRtDown/hero3/rightBtn_3"},
      {&u.skBtn_per_1, "panalRtDown/skill1/skHei1/skBtn_per_1"},
      {&u.cb_p2_fu, "panalCard3/card2/cb_p2_fu"},
      {&u.piaozi, "piaozi"},
      {&u.puaseAll, "puaseAll"},
      {&u.btnsFail, "uiSuccess/btnsFail"},
      {&u.btnFback, "uiSuccess/btnsFail/btnFback"},
      {&u.teach12, "teach12"},
      {&meter->tiao2, "PanelRight/MSKpanal/tiao2"},
  };
  eng::SceneObject* canvas = find("Canvas");
  // The canvas's own lookup is used because several of these objects, such as the start button and
  // the pause panel, are hidden at this point.
  for (auto [field, path] : fields) EXPECT_EQ(field->get(), canvas->find(path)) << path;  // hidden ones too
  EXPECT_EQ(sj().scenObj1.get(), *std::find_if(eng::world().roots().begin(), eng::world().roots().end(),
                                               [](eng::SceneObject* r) { return r->name == "scenObj1"; }));
}

TEST_F(CrystalWorld, DroppedCoinFliesToTheCounterAndPays) {
  enter("1-2");
  step();
  data().zhaoGold = 10;
  // Here the coin comes from the effect manager with its flight already attached, unlike the
  // hand-built one above. Only the price has to be filled in.
  eng::SceneObject* coin = battle::effects()->getEffct(27);
  ASSERT_NE(coin, nullptr);
  coin->setPosition({3, -1, 0});
  ASSERT_NE(coin->get<GoldFly>(), nullptr);
  coin->get<GoldFly>()->price = 7;
  eng::Ref<eng::SceneObject> r = coin->ref();
  // Five seconds must cover the whole flight. The payment and the coin's removal are then checked
  // together.
  run(5);
  EXPECT_FALSE(r);
  EXPECT_EQ(data().zhaoGold, 17);
}

// A slot with no hero shows its skill button in the grey picture with a faint
// label; a slot with a hero shows the lit one, and turns lit once one comes.
TEST_F(CrystalWorld, EmptyHeroSlotsShowAGreySkillButton) {
  enter("1-2");
  step();
  auto sprite = [&](int n) { return find("Canvas/panalRtDown/skill" + std::to_string(n))->get<eng::Image>()->sprite; };
  auto label = [&](int n) { return find("Canvas/panalRtDown/skill" + std::to_string(n) + "/Text")->get<eng::Text>(); };
  struct Slot { int n; HT kind; };
  // The kinds are read from the HUD itself, so the test holds for whichever slots the battle
  // starts with empty.
  for (const Slot& s : {Slot{1, ui().heroType1}, Slot{2, ui().heroType2}, Slot{3, ui().heroType3}}) {
    const bool empty = s.kind == HT::Nobody;
    // Comparing against empty tests both directions: an empty slot must be grey, and a filled one
    // must not be.
    EXPECT_EQ(sprite(s.n) == GameData::btnPos_hui, empty) << "slot " << s.n;
    EXPECT_EQ(label(s.n)->color.a < 1, empty) << "slot " << s.n;
  }
  ui().upHeroOn(HT::Fashi, 2);
  // The button is judged after a frame has passed, not straight after the hero takes the slot.
  step();
  EXPECT_NE(sprite(2), GameData::btnPos_hui);
  EXPECT_FLOAT_EQ(label(2)->color.a, 1);
}
