// Scene 1 rounds 2 and 3: the transfer and the sniper prompts run once, clear
// their flags and save; a second run shows nothing and grants nothing. Every
// step that needs the knight plays on when the knight is gone.
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/ui.h"
#include "teach_fixture.h"
#include "tutorial/PanelHuan.h"

namespace {
using HT = GameData::HeroType;

class LaterRounds : public TeachWorld {
 protected:
  PanelHuan* huan() { return find("Canvas/teach12")->get<PanelHuan>(); }
  // Through the transfer prompt's lines up to its first ring.
  void toFirstRing() {
    ASSERT_TRUE(waitFor("Canvas/teach12", 120));
    EXPECT_EQ(timeScale(), 0);
    ASSERT_TRUE(tapUntil("Canvas/teach12/bg", [&] { return huan()->step >= 2; }, 80));
  }
  bool reachWave(int n) {
    for (int i = 0; i < 400 && data().nowWave < n; ++i) {
      if (active("Canvas/sanOneUI/soBean1") && timeScale() == 0) press("Canvas/sanOneUI/soBean1");
      else if (active("Canvas/teach6/quan")) press("Canvas/teach6/quan");
      else if (timeScale() != 0) clearWave();
      step(10);
    }
    return data().nowWave >= n;
  }
  // Clears the waves (taking the offer when it pauses) until the crystal prompt's ring shows.
  bool reachCrystalPrompt() {
    for (int i = 0; i < 400 && !active("Canvas/teach6/quan"); ++i) {
      if (active("Canvas/sanOneUI/soBean1") && timeScale() == 0) press("Canvas/sanOneUI/soBean1");
      else if (timeScale() != 0) clearWave();
      step(10);
    }
    return active("Canvas/teach6/quan");
  }
  // Steps (taking the offer when it pauses) until the object shows.
  bool waitPlaying(const std::string& path, int steps) {
    for (int i = 0; i < steps && !active(path); ++i) {
      if (active("Canvas/sanOneUI/soBean1") && timeScale() == 0) press("Canvas/sanOneUI/soBean1");
      step();
    }
    return active(path);
  }
};

TEST_F(LaterRounds, TheTransferRunsOnceAndTurnsTheKnightIntoTheSkyDragonKnight) {
  enter("1-2");
  toFirstRing();
  press("Canvas/teach12/quan");
  EXPECT_TRUE(active("Canvas/teach12/quan2"));
  EXPECT_EQ(timeScale(), 0);
  // The swap panel the second ring points at shows above the knight: the
  // speech box (drawn over the field) must leave both its buttons in sight.
  {
    const eng::Rect box = find("Canvas/teach12/bg")->screenRect();
    const eng::Rect ring = find("Canvas/teach12/quan2")->screenRect();
    const eng::Rect screen{0, 0, float(eng::world().screenWidth()), float(eng::world().screenHeight())};
    EXPECT_FALSE(box.contains(ring.center()));
    for (auto& b : {knight()->leftHero, knight()->rightHero}) {
      ASSERT_TRUE(b.get());
      const Vector2 at = CommonSet::WorldPointToScreenPoint(b->position());
      EXPECT_FALSE(box.contains({at.x, at.y})) << b->name << " at " << at.x << "," << at.y;
      EXPECT_TRUE(screen.contains({at.x, at.y})) << b->name;
    }
  }
  press("Canvas/teach12/quan2");
  EXPECT_FALSE(active("Canvas/teach12"));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(data().mysaveData.ifTeach12);
  run(2);
  bool dragon = false;
  for (auto& h : spm().heroListOnline) dragon = dragon || h.heroType == HT::Tianlong;
  EXPECT_TRUE(dragon);

  enter("1-2");
  run(3);
  EXPECT_FALSE(active("Canvas/teach12"));
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(LaterRounds, TheSniperPromptPaysAndUnlocksOnce) {
  enter("1-3");
  ASSERT_TRUE(reachWave(3));
  const int gold = data().zhaoGold;
  ASSERT_TRUE(waitPlaying("Canvas/teach4", 800));
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(data().zhaoGold, gold + 100);
  EXPECT_FALSE(data().lockZhen2);
  EXPECT_EQ(data().ls_hero_WtOn[2], HT::Jujishou);
  press("Canvas/teach4/quan");
  {
    auto* hit = eng::uiPick(find("Canvas/teach4/quan")->screenRect().center());
    EXPECT_EQ(hit ? hit->path() : "none", "Canvas/teach4/quan");
  }
  press("Canvas/teach4/quan");
  EXPECT_FALSE(active("Canvas/teach4"));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(data().mysaveData.ifTeach4);

  enter("1-3");
  const HT third = data().ls_hero_WtOn.size() > 2 ? data().ls_hero_WtOn[2] : HT::Nobody;
  ASSERT_TRUE(reachWave(3));
  const int before = data().zhaoGold;
  EXPECT_FALSE(waitPlaying("Canvas/teach4", 600));
  EXPECT_LT(data().zhaoGold, before + 100);
  EXPECT_EQ(data().ls_hero_WtOn.size() > 2 ? data().ls_hero_WtOn[2] : HT::Nobody, third);
}

// The knight gone at each step that finds it: the game plays on.
TEST_F(LaterRounds, TransferWithTheKnightGoneResumes) {
  enum Gone { beforeFirstRing, beforeSecondRing, atTheRingHandler };
  for (Gone g : {beforeFirstRing, beforeSecondRing, atTheRingHandler}) {
    enter("1-2");
    toFirstRing();
    if (g == beforeFirstRing) {
      removeKnight();
      press("Canvas/teach12/quan");
    } else if (g == beforeSecondRing) {
      press("Canvas/teach12/quan");
      removeKnight();
      press("Canvas/teach12/quan2");
    } else {
      removeKnight();
      ui().clT12_quan();
      step();
    }
    EXPECT_FALSE(active("Canvas/teach12")) << g;
    EXPECT_EQ(timeScale(), 1) << g;
  }
}

TEST_F(LaterRounds, TheWalkWithTheKnightGoneStartsTheWaves) {
  for (bool tapFirst : {false, true}) {
    SCOPED_TRACE(tapFirst ? "gone during the walk" : "gone before the tap");
    data().mysaveData.ifTchNe1 = true;
    data().mysaveData.ifTeach2 = true;
    enter("1-1");
    throughDialogue();
    ASSERT_TRUE(active("Canvas/teach2"));
    if (tapFirst) {
      press("Canvas/teach2/quan");
      step(3);
      removeKnight();
    } else {
      removeKnight();
      press("Canvas/teach2/quan");
    }
    step(3);
    EXPECT_FALSE(active("Canvas/teach2"));
    EXPECT_FALSE(data().mysaveData.ifTeach2);
    run(3);
    EXPECT_FALSE(spm().guaiStructList.empty());
  }
}

}  // namespace

namespace {
// Round 2's crystal prompt: its second ring sits on the menu's upgrade button,
// and the tap there upgrades the crystal, closes the prompt and resumes.
TEST_F(LaterRounds, TheCrystalPromptsRingSitsOnTheUpgradeButtonAndItsTapUpgrades) {
  data().mysaveData.ifTeach12 = false;  // the transfer prompt is not under test
  enter("1-2");
  ASSERT_TRUE(reachCrystalPrompt());
  EXPECT_EQ(timeScale(), 0);
  const int level = sj().cry_lv;
  press("Canvas/teach6/quan");
  ASSERT_TRUE(active("shuijing/cry_quan"));
  step();
  const eng::Vec3 button = eng::world().mainCamera()->worldToScreenPoint(find("shuijing/cry_quan/cry_up")->position());
  const eng::Vec2 ring = find("Canvas/teach6/quan")->screenRect().center();
  EXPECT_NEAR(ring.x, button.x, 2);
  EXPECT_NEAR(ring.y, button.y, 2);
  EXPECT_EQ(timeScale(), 0);
  eng::world().input().queueTap({button.x, button.y});
  step();
  EXPECT_EQ(sj().cry_lv, level + 1);
  EXPECT_FALSE(active("Canvas/teach6"));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(data().mysaveData.ifTeach6);
}
}  // namespace

namespace {
// The crystal prompt's box and speaker stand whole on screen, clear of the
// HUD's bars and of its ring, at every screen shape.
TEST_F(LaterRounds, TheCrystalPromptStandsWholeOnScreenAtEveryShape) {
  const std::pair<int, int> sizes[] = {{1024, 768}, {1280, 720}, {1280, 768}, {2340, 1080}, {2400, 1080}, {2560, 1080}};
  for (auto [sw, sh] : sizes) {
    SCOPED_TRACE(std::to_string(sw) + "x" + std::to_string(sh));
    useScreen(sw, sh);
    data().mysaveData.ifTeach12 = false;
    data().mysaveData.ifTeach6 = true;
    enter("1-2");
    ASSERT_TRUE(reachCrystalPrompt());
    const float k = eng::canvasScaleFor(sw, sh);
    const float top = float(sh) - 90 * k, bottom = 105 * k;
    const eng::Rect ring = find("Canvas/teach6/quan")->screenRect();
    for (const char* part : {"Canvas/teach6/bg", "Canvas/teach6/hero"}) {
      expectWholeOnScreen(part, sw, sh);
      const eng::Rect r = find(part)->screenRect();
      EXPECT_GE(r.y, bottom) << part;
      EXPECT_LE(r.y + r.h, top) << part;
      EXPECT_TRUE(r.x >= ring.x + ring.w || r.x + r.w <= ring.x || r.y >= ring.y + ring.h || r.y + r.h <= ring.y)
          << part << " over the ring";
    }
  }
}
}  // namespace
