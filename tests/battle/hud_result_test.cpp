// The result: progress bookkeeping by chapter, difficulty and challenge, the
// drops with their chances, the round drop list, and the panel's layout.
#include <utility>
#include <vector>

#include "battle/hud/SuccedMgr.h"
#include "crystal_fixture.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "menu/WarConfig.h"
#include "engine/ui.h"
#include "platform/random.h"

using EL = GameData::EasyLv;

class Results : public CrystalWorld {
 protected:
  void SetUp() override {
    CrystalWorld::SetUp();
    enter("1-2");
    step();
  }
  SaveData& sv() { return data().mysaveData; }
  void round(int scene, int r, EL deg, bool isNew) {
    data().sceneNum = scene;
    data().roundNum = r;
    data().degree = deg;
    data().ifGameNew = isNew;
  }
  SuccedMgr& drops() { return *ui().uiSuccess->get<SuccedMgr>(); }
};

TEST_F(Results, ChapterOneFirstClearOfTheLastRoundOpensChapterTwo) {
  sv().unlock_sc1_lv1 = 24;
  sv().unlock_sc2_lv1 = -1;
  const int stars = sv().xingNum;
  round(1, 25, EL::com, true);
  ui().handSuccessData();
  EXPECT_EQ(sv().xingNum, stars + 1);
  EXPECT_EQ(sv().unlock_sc1_lv1, 25);
  EXPECT_TRUE(sv().ifPassCom_1);
  EXPECT_EQ(sv().unlock_sc2_lv1, 0);
  EXPECT_EQ(sv().unlock_sc1_lv2[24], 1);  // round 25 is the last entry
  EXPECT_TRUE(data().ifShowXianEff);
}

TEST_F(Results, DifficultyTable) {
  struct Case { int scene; EL deg; int hard, hell; int wantStars, wantHard, wantHell; };
  const Case cases[] = {
      {1, EL::hard, 1, 0, 1, 2, 1},  // first hard clear
      {1, EL::hard, 0, 0, 0, 2, 1},  // hard never opened: cleared, no star
      {1, EL::hard, 2, 2, 0, 2, 2},
      {1, EL::diyu, 2, 1, 1, 2, 2},
      {1, EL::diyu, 2, 2, 0, 2, 2},  // hell already cleared: no star
      {2, EL::hard, 1, 0, 1, 2, 1},
      {2, EL::hard, 0, 0, 0, 0, 0},  // chapter 2 changes nothing
      {2, EL::diyu, 2, 1, 1, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene * 100 + int(c.deg) * 10 + c.hard);
    auto& hard = c.scene == 1 ? sv().unlock_sc1_lv2 : sv().unlock_sc2_lv2;
    auto& hell = c.scene == 1 ? sv().unlock_sc1_lv3 : sv().unlock_sc2_lv3;
    hard[4] = c.hard;
    hell[4] = c.hell;
    const int stars = sv().xingNum;
    round(c.scene, 5, c.deg, false);
    ui().handSuccessData();
    EXPECT_EQ(sv().xingNum - stars, c.wantStars);
    EXPECT_EQ(hard[4], c.wantHard);
    EXPECT_EQ(hell[4], c.wantHell);
  }
}

TEST_F(Results, ReplayOnNormalOpensHard) {
  sv().unlock_sc1_lv1 = 10;
  sv().unlock_sc1_lv2[3] = 0;
  const int stars = sv().xingNum;
  round(1, 4, EL::com, false);
  ui().handSuccessData();
  EXPECT_EQ(sv().xingNum, stars);
  EXPECT_EQ(sv().unlock_sc1_lv1, 10);
  EXPECT_EQ(sv().unlock_sc1_lv2[3], 1);
  EXPECT_FALSE(data().ifShowXianEff);
}

TEST_F(Results, Challenges) {
  struct Case { int r; EL deg; int state, nextState, best; int wantState, wantNext, wantBest; };
  const Case cases[] = {
      {1, EL::com, 1, 0, 0, 2, 1, 1},
      {1, EL::hard, 3, 2, 0, 4, 2, 0},  // best difficulty only rises from the one won
      {3, EL::diyu, 1, 0, 2, 2, 1, 3},
      {4, EL::com, 1, -1, 0, 2, -1, 1},  // the last challenge opens nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    int* st[4] = {&sv().stateTz1, &sv().stateTz2, &sv().stateTz3, &sv().stateTz4};
    int* best[4] = {&sv().degreeTz1, &sv().degreeTz2, &sv().degreeTz3, &sv().degreeTz4};
    for (int* s : st) *s = 0;
    *st[c.r - 1] = c.state;
    if (c.r < 4) *st[c.r] = c.nextState;
    *best[c.r - 1] = c.best;
    round(9, c.r, c.deg, false);
    ui().handSuccessData();
    EXPECT_EQ(*st[c.r - 1], c.wantState);
    if (c.r < 4) {
      EXPECT_EQ(*st[c.r], c.wantNext);
    }
    EXPECT_EQ(*best[c.r - 1], c.wantBest);
  }
}

TEST_F(Results, DropsWithTheirChance) {
  struct Case { int goodId, perc; uint32_t seed; };
  // perc 100 always wins, -1 never; 30 wins exactly when the shown count says so.
  const Case cases[] = {{15, 100, 1}, {15, -1, 1}, {7, 100, 2}, {7, -1, 2}, {15, 30, 3}, {15, 30, 4}, {15, 30, 5},
                        {15, 30, 6}, {3, -1, 7}};
  int wins30 = 0, losses30 = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goodId * 1000 + c.perc * 10 + int(c.seed));
    data().lsDrop = {CommonSet::getDropPer(c.goodId, 3, 9, c.perc), CommonSet::getGood(1, 0, 100),
                     CommonSet::getGood(2, 0, 5)};
    plat::seedRandom(c.seed);
    const int gold = sv().getGold(), zuan = sv().getZuan(), cai = CommonSet::getCaidSata(3);
    const int eq = CommonSet::getEquipSata(3), skup = sv().getSkup();
    drops().drop1->getInChildren<eng::Text>(true)->text = "";
    drops().doShow(true);
    EXPECT_EQ(sv().getGold(), gold + 100);
    EXPECT_EQ(sv().getZuan(), zuan + 5);
    const bool shown = drops().drop1->getInChildren<eng::Text>(true)->text == "x9";
    const int got = c.goodId == 15 ? CommonSet::getCaidSata(3) - cai
                  : c.goodId == 7  ? CommonSet::getEquipSata(3) - eq
                                   : sv().getSkup() - skup;
    // Material: one piece whatever the count; skill stones have no chance test.
    const int want = !shown ? 0 : c.goodId == 15 ? 1 : 9;
    EXPECT_EQ(got, want);
    EXPECT_EQ(shown, c.perc == 100 || c.goodId == 3 || (c.perc == 30 && shown));
    if (c.perc == 30) (shown ? wins30 : losses30)++;
  }
  EXPECT_EQ(wins30 + losses30, 4);
}

TEST_F(Results, DropGrantsAndShape) {
  // Card 17's fragments are card 12's.
  const int sp12 = data().sCardObj(12).sp;
  drops().getGood(CommonSet::getGood(6, 17, 4));
  EXPECT_EQ(data().sCardObj(12).sp, sp12 + 4);
  // Whatever the list's length, each entry present is granted: special drop
  // (skill-up points here), gold, diamonds; a fourth entry is no drop.
  const goodData sp = CommonSet::getGood(3, 0, 2), g = CommonSet::getGood(1, 0, 100),
                 z = CommonSet::getGood(2, 0, 5), extra = CommonSet::getGood(1, 0, 1000);
  struct Case { std::vector<goodData> list; int skup, gold, zuan; };
  const Case cases[] = {
      {{}, 0, 0, 0},
      {{sp}, 2, 0, 0},
      {{sp, g}, 2, 100, 0},
      {{sp, g, z}, 2, 100, 5},
      {{sp, g, z, extra}, 2, 100, 5},
  };
  for (const Case& c : cases) {
    data().lsDrop = c.list;
    const int skup = sv().getSkup(), gold = sv().getGold(), zuan = sv().getZuan();
    drops().doShow(true);
    EXPECT_EQ(sv().getSkup() - skup, c.skup) << c.list.size();
    EXPECT_EQ(sv().getGold() - gold, c.gold) << c.list.size();
    EXPECT_EQ(sv().getZuan() - zuan, c.zuan) << c.list.size();
  }
}

TEST_F(Results, VictoryShowsTheDialogOnce) {
  data().lsDrop = {CommonSet::getGood(3, 0, 2), CommonSet::getGood(1, 0, 100), CommonSet::getGood(2, 0, 5)};
  const int gold = sv().getGold();
  ui().showSuccess(true, true);
  EXPECT_TRUE(active("Canvas/uiSuccess/btnsSuc"));
  EXPECT_FALSE(active("Canvas/uiSuccess/btnsFail"));
  EXPECT_EQ(data().nowWave, 1);
  run(0.7f);
  EXPECT_TRUE(active("Canvas/uiSuccess/dropNode/drop1"));
  EXPECT_TRUE(active("Canvas/uiSuccess/dropNode/drop3"));
  ui().showSuccess(true, true);
  EXPECT_EQ(sv().getGold(), gold + 100);
}

TEST_F(Results, BackAndRetry) {
  data().mysaveData.ifTchNe1 = false;  // the first-battle tutorial hides the back button
  ui().showSuccess(false, true);
  ASSERT_FLOAT_EQ(eng::world().time().timeScale, 0);
  press("Canvas/uiSuccess/btnsFail/btnReGame");
  step();
  EXPECT_EQ(eng::world().activeScene(), "Battle2");
  EXPECT_FLOAT_EQ(eng::world().time().timeScale, 1);
  EXPECT_EQ(battle::crystal()->sj_life_now, 5);
  battle::ui()->showSuccess(false, true);
  press("Canvas/uiSuccess/btnsFail/btnFback");
  step();
  EXPECT_EQ(eng::world().activeScene(), "0508");
  EXPECT_EQ(data().zhaoGold, 0);
}

TEST_F(Results, RoundDropList) {
  SingtonData& sd = data();
  sd.sceneNum = 1;
  sd.roundNum = 2;
  const int g = CommonSet::strToInt(sd.getRdData(1002, GameData::rdDt_gold));
  const int d = CommonSet::strToInt(sd.getRdData(1002, GameData::rdDt_zuan));
  struct Case { int deg; bool isNew; int hardState; float k; };
  const Case cases[] = {{0, true, 0, 1.0f}, {0, false, 0, 0.1f}, {1, false, 1, 1.1f}, {1, false, 2, 0.11f}, {2, false, 0, 0.12f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deg * 10 + c.hardState);
    sd.mysaveData.unlock_sc1_lv2[1] = c.hardState;
    WarConfig::setLsDrop(c.isNew, c.deg);
    ASSERT_EQ(sd.lsDrop.size(), 3u);
    EXPECT_EQ(sd.lsDrop[1].goodId, 1);
    EXPECT_EQ(sd.lsDrop[1].count, int(float(g) * c.k));
    EXPECT_EQ(sd.lsDrop[2].goodId, 2);
    EXPECT_EQ(sd.lsDrop[2].count, int(float(d) * c.k));
  }
  sd.sceneNum = 9;
  sd.roundNum = 3;
  WarConfig::setLsDrop(false, 2);
  ASSERT_EQ(sd.lsDrop.size(), 3u);
  EXPECT_EQ(sd.lsDrop[0].goodId, 16);
  EXPECT_EQ(sd.lsDrop[0].count, 4);
}

// The drops come in at the size the panel lays them out (a shrunken cell
// left the counts unreadable).
TEST_F(Results, DropsShowAtTheirLaidOutSize) {
  data().lsDrop = {CommonSet::getDropPer(15, 3, 9, 100), CommonSet::getGood(1, 0, 100), CommonSet::getGood(2, 0, 5)};
  ui().uiSuccess->setActive(true);
  drops().doShow(true);
  step(100);  // past the delays and the bounce
  const eng::Vec3 panel = ui().uiSuccess->localScale;  // the panel as fitted to the screen
  for (eng::Ref<eng::SceneObject>* d : {&drops().drop1, &drops().drop2, &drops().drop3}) {
    ASSERT_TRUE(*d && (*d)->activeSelf());
    EXPECT_NEAR((*d)->screenRect().w, (*d)->size.x * panel.x, 1.0f) << (*d)->name;
  }
}

TEST_F(Results, DefeatButtonsStandCentredWithOrWithoutBack) {
  struct Case { bool firstBattleTutorial; int scene; std::vector<const char*> shown; };
  const Case cases[] = {
      {true, 1, {"btnCotu", "btnReGame"}},  // the tutorial hides the back button
      {false, 1, {"btnCotu", "btnReGame", "btnFback"}},
      {true, 2, {"btnCotu", "btnReGame", "btnFback"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.scene) + (c.firstBattleTutorial ? " tutorial" : ""));
    sv().ifTchNe1 = c.firstBattleTutorial;
    data().sceneNum = c.scene;
    ui().showSuccess(false, true);
    step();
    const float mid = find("Canvas/uiSuccess")->screenRect().center().x;
    EXPECT_EQ(active("Canvas/uiSuccess/btnsFail/btnFback"), c.shown.size() == 3);
    float sum = 0, last = -1e9f;
    for (const char* b : c.shown) {
      const std::string p = std::string("Canvas/uiSuccess/btnsFail/") + b;
      ASSERT_TRUE(active(p)) << p;
      const eng::Rect r = find(p)->screenRect();
      EXPECT_GT(r.x, last) << p << " overlaps the one before it";
      last = r.x + r.w;
      sum += r.center().x;
    }
    EXPECT_NEAR(sum / float(c.shown.size()), mid, 1.0f);
  }
}

// Every part of the result panel shown stands whole on screen, clear of the
// top row and of the bottom bars, and over them, at every shape: at 16:9 and
// wider the panel covered the bars' tops.
TEST_F(Results, PanelsStandClearOfTheBarsAtEveryShape) {
  const std::pair<int, int> sizes[] = {{1024, 768}, {1280, 720}, {1920, 1080}, {2400, 1080}, {1280, 960}};
  struct Case { const char* round; bool victory; };
  // The defence line's bar and the card round's wider row beside the basic hand.
  const Case cases[] = {{"1-2", true}, {"1-2", false}, {"1-4:fangxian", true}, {"1-9:kapai", false}};
  const char* bars[] = {"Canvas/PanelTop",   "Canvas/panalCard3", "Canvas/panalCard5",
                        "Canvas/panalCard6", "Canvas/PanelRight", "Canvas/panalRtDown"};
  auto apart = [](const eng::Rect& a, const eng::Rect& b) {
    return a.x + a.w <= b.x + 0.5f || b.x + b.w <= a.x + 0.5f || a.y + a.h <= b.y + 0.5f || b.y + b.h <= a.y + 0.5f;
  };
  for (auto [sw, sh] : sizes)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(sw) + "x" + std::to_string(sh) + " " + c.round + (c.victory ? " won" : " lost"));
      useScreen(sw, sh);
      sv().ifTchNe1 = false;
      enter(c.round);
      ui().showSuccess(c.victory, true);
      run(1.5f);  // the drops are in and done bouncing
      eng::SceneObject* dlg = find("Canvas/uiSuccess");
      ASSERT_NE(dlg, nullptr);
      std::vector<eng::SceneObject*> parts{dlg};
      for (size_t i = 0; i < parts.size(); ++i)
        for (eng::SceneObject* ch : parts[i]->children())
          if (ch->activeSelf()) parts.push_back(ch);
      int shownBars = 0;
      for (const char* bar : bars) {
        eng::SceneObject* b = find(bar);  // only a shown one is found
        if (!b) continue;
        ++shownBars;
        EXPECT_GT(dlg->siblingIndex(), b->siblingIndex()) << bar << " drawn over the panel";
        for (eng::SceneObject* p : parts)
          EXPECT_TRUE(apart(p->screenRect(), b->screenRect())) << p->path() << " over " << bar;
      }
      EXPECT_GE(shownBars, 3);  // the top row, a card bar, the energy meter (the card round has no hero bar)
      for (eng::SceneObject* p : parts) expectWholeOnScreen(p->path(), sw, sh);
    }
}
