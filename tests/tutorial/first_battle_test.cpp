// The first battle led by its prompts on a new save: the dialogue, the walk
// to the ring, the energy meter, the mage, the card and the victory; then a
// second run of the round shows no tutorial.
#include <algorithm>

#include "cards/sanOneMgr.h"
#include "engine/ui.h"
#include "data/GameData.h"
#include "data/SingtonData.h"
#include "platform/files.h"
#include "platform/json_io.h"
#include "teach_fixture.h"
#include "tutorial/PanelFashi.h"
#include "tutorial/PanelNeZhao.h"
#include "tutorial/PanelNew1.h"
#include "tutorial/TeachMv.h"

namespace {
using HT = GameData::HeroType;

class FirstBattle : public TeachWorld {
 protected:
  PanelNew1* dialogue() { return find("Canvas/showTchNe1")->get<PanelNew1>(); }
  // The flags as the save file holds them.
  plat::Json saved() {
    plat::Json j;
    std::string text, err;
    EXPECT_TRUE(plat::readTextFile((dir / "saveDat1020.json").string(), text));
    EXPECT_TRUE(plat::parseJsonText(text, j, err)) << err;
    return j;
  }
  // Clears waves (taking the first offer card when the offer pauses) until `done`.
  bool playUntil(const std::function<bool()>& done, int rounds = 400) {
    for (int i = 0; i < rounds && !done(); ++i) {
      if (active("Canvas/sanOneUI/soBean1") && timeScale() == 0) {
        press("Canvas/sanOneUI/soBean1");
        step(20);
        continue;
      }
      if (timeScale() != 0) clearWave();
      step(10);
    }
    return done();
  }
};

TEST_F(FirstBattle, TheDialogueTypesSwitchesSpeakersAndEndsOnTheLastTap) {
  enter("1-1");
  EXPECT_FALSE(active("Canvas/PanelTop/btnPause"));
  ASSERT_TRUE(waitFor("Canvas/showTchNe1", 20));
  PanelNew1* p = dialogue();
  step();
  EXPECT_EQ(p->step, 1);
  EXPECT_TRUE(p->logFs->activeSelf());
  EXPECT_FALSE(p->logQs->activeSelf());
  // A tap while the line types shows all of it at the next tick.
  press("Canvas/showTchNe1");
  step(6);
  EXPECT_EQ(p->nowTxt, "快醒醒~");
  ASSERT_TRUE(stepUntil([&] { return p->step == 11; }, 20));
  EXPECT_TRUE(p->canClickNext);
  // A tap after the line: the knight speaks next.
  press("Canvas/showTchNe1");
  EXPECT_EQ(p->step, 2);
  EXPECT_FALSE(p->logFs->activeSelf());
  EXPECT_TRUE(p->logQs->activeSelf());
  ASSERT_TRUE(stepUntil([&] { return p->step == 21; }, 60));
  EXPECT_EQ(p->nowTxt, "怎么了？");
  press("Canvas/showTchNe1");
  EXPECT_EQ(p->step, 3);
  EXPECT_TRUE(p->logFs->activeSelf());
  ASSERT_TRUE(stepUntil([&] { return p->step == 31; }, 200));
  press("Canvas/showTchNe1");
  ASSERT_TRUE(stepUntil([&] { return p->step == 5; }, 300));
  run(1);  // the 0.5 s routine after the last line does not close it
  EXPECT_TRUE(active("Canvas/showTchNe1"));
  EXPECT_TRUE(spm().guaiStructList.empty());
  press("Canvas/showTchNe1");
  EXPECT_FALSE(active("Canvas/showTchNe1"));
  EXPECT_TRUE(active("Canvas/teach2"));
  run(3);
  EXPECT_TRUE(spm().guaiStructList.empty());  // the waves wait for the walk
  ASSERT_NE(knight(), nullptr);
  EXPECT_TRUE(knight()->isOnline);
}

TEST_F(FirstBattle, APlayerIsLedThroughTheFirstBattleToAVictory) {
  ASSERT_TRUE(data().mysaveData.ifTchNe1);
  enter("1-1");
  EXPECT_FALSE(active("Canvas/panalCard3/card1"));  // no cards until the card prompt
  throughDialogue();

  // The walk: the waves start once the knight is within 1 unit of the ring.
  const TeachMv* mv = find("Canvas/teach2/quan")->get<TeachMv>();
  press("Canvas/teach2/quan");
  ASSERT_TRUE(stepUntil([&] { return !spm().guaiStructList.empty(); }, 1500))
      << "knight at " << knight()->obj().position().x << "," << knight()->obj().position().y << " ring at "
      << mv->thisPos.x << "," << mv->thisPos.y << " state " << int(knight()->_state);
  const Vector3 at = knight()->obj().position();
  EXPECT_LT(std::hypot(at.x - mv->thisPos.x, at.y - mv->thisPos.y), 1.0f);
  EXPECT_FALSE(active("Canvas/teach2"));
  EXPECT_FALSE(data().mysaveData.ifTeach2);
  EXPECT_EQ(saved()["ifTeach2"], false);

  // From here the battle plays itself and the prompts come as it goes: the
  // flow hint, the energy meter, the mage at the first wave's end, the card
  // at wave 3 and the last panel after the victory.
  bool sawBatl = false, sawHint5 = false, sawSk = false, sawMage = false, sawCard = false;
  int energy = 0;
  for (int i = 0; i < 8000 && eng::world().activeScene() != "0508"; ++i) {
    sawBatl = sawBatl || active("Canvas/teachBatl");
    sawHint5 = sawHint5 || active("Canvas/teach5");  // the mage's skill hint
    if (!active("Canvas/teachSk")) energy = data().douNum;
    if (active("Canvas/teachSk")) {
      sawSk = true;
      EXPECT_EQ(timeScale(), 0);
      EXPECT_GE(data().douNum, energy + 30);
      press("Canvas/teachSk/quan");
      EXPECT_FALSE(active("Canvas/teachSk"));
      EXPECT_EQ(timeScale(), 1);
      EXPECT_FALSE(data().mysaveData.ifTeachMsk);
    } else if (active("Canvas/teach1")) {
      // The first wave's end pauses on the mage prompt beside circle 1.
      sawMage = true;
      EXPECT_EQ(timeScale(), 0);
      EXPECT_FALSE(active("Canvas/PanelTop/ButtonNX"));
      auto* fashi = find("Canvas/teach1")->get<PanelFashi>();
      EXPECT_FALSE(active("Canvas/teach1/quan"));  // the ring comes with the panel's tap
      ASSERT_TRUE(tapUntil("Canvas/teach1/bg", [&] { return fashi->step >= 2; }));
      const float x = find("Canvas/teach1")->localPosition.x;
      press("Canvas/teach1/quan");
      EXPECT_FLOAT_EQ(find("Canvas/teach1")->localPosition.x, x + 100);
      EXPECT_TRUE(sj().youquan1->activeSelf());
      press("Canvas/teach1/quan");
      EXPECT_FALSE(active("Canvas/teach1"));
      EXPECT_EQ(timeScale(), 1);
      EXPECT_FALSE(data().mysaveData.ifTeach1);
      const auto& hand = data().mysaveData.lsHandHeroCfg;
      EXPECT_EQ(std::count(hand.begin(), hand.end(), HT::Fashi), 1);
      EXPECT_TRUE(data().mysaveData.fashiMsg.unLock);
    } else if (active("Canvas/teach8")) {
      // Wave 3: card slot 1 slid in and the game pauses on the card prompt.
      sawCard = true;
      EXPECT_EQ(data().nowWave, 3);
      EXPECT_EQ(timeScale(), 0);
      EXPECT_TRUE(active("Canvas/panalCard3/card1"));
      auto* zhao = find("Canvas/teach8")->get<PanelNeZhao>();
      ASSERT_TRUE(stepUntil([&] { return zhao->step == 2; }, 200));  // typed while paused
      press("Canvas/teach8/quan");
      EXPECT_EQ(ui().Sel_rank, 1);  // card 1 raised
      EXPECT_TRUE(active("Canvas/teach8/tourange"));
      zhao->clQuan2();  // inert once used
      EXPECT_EQ(zhao->step, 3);
      press("Canvas/teach8/tourange");
      EXPECT_FALSE(active("Canvas/teach8"));
      EXPECT_EQ(timeScale(), 1);
      EXPECT_FALSE(data().mysaveData.ifTchNe7);
      EXPECT_EQ(saved()["ifTchNe7"], false);
    } else if (active("Canvas/showTchNe2")) {
      // Victory: the result cleared ifTchNe1; the last panel leads to the menu.
      EXPECT_FALSE(data().mysaveData.ifTchNe1);
      EXPECT_FALSE(active("Canvas/uiSuccess/btnsSuc"));
      ASSERT_TRUE(waitFor("Canvas/showTchNe2/btnSure", 200));
      {
        auto* hit = eng::uiPick(find("Canvas/showTchNe2/btnSure")->screenRect().center());
        EXPECT_EQ(hit ? hit->path() : "none", "Canvas/showTchNe2/btnSure");
      }
      ASSERT_TRUE(tapAway("Canvas/showTchNe2/btnSure", 80));
      EXPECT_FALSE(data().mysaveData.ifTchNe2);
      step(3);
    } else if (active("Canvas/sanOneUI/soBean1") && timeScale() == 0) {
      press("Canvas/sanOneUI/soBean1");
    } else {
      EXPECT_FALSE(active("Canvas/PanelTop/btnPause"));
      if (!sawCard && data().nowWave < 3) {
        EXPECT_FALSE(active("Canvas/panalCard3/card1"));
      }
    }
    step(5);
  }
  EXPECT_TRUE(sawBatl);
  EXPECT_TRUE(sawSk);
  EXPECT_TRUE(sawHint5);
  EXPECT_FALSE(data().mysaveData.ifTeach5);
  EXPECT_TRUE(sawMage);
  EXPECT_TRUE(sawCard);
  ASSERT_EQ(eng::world().activeScene(), "0508");

  // A second run of the round: no dialogue, no walk, cards at once, no prompt, no grant.
  enter("1-1");
  run(1);
  EXPECT_FALSE(active("Canvas/showTchNe1"));
  EXPECT_TRUE(active("Canvas/PanelTop/btnPause"));
  EXPECT_TRUE(active("Canvas/panalCard3/card1"));
  EXPECT_TRUE(stepUntil([&] { return !spm().guaiStructList.empty(); }, 500));  // the waves start by themselves
  const char* prompts[] = {"Canvas/teach2", "Canvas/teach1", "Canvas/teach8", "Canvas/teachSk", "Canvas/teachBatl"};
  bool shown = false;
  playUntil([&] {
    for (const char* p : prompts) shown = shown || active(p);
    return data().nowWave >= 3;
  });
  run(7);
  for (const char* p : prompts) shown = shown || active(p);
  EXPECT_FALSE(shown);
}

// The card prompt's ring and pointing hand, pinned over card slot 1 at the
// screen's bottom edge, stand whole on screen at every shape.
TEST_F(FirstBattle, TheCardPromptsRingStandsWholeOnScreenAtEveryShape) {
  const std::pair<int, int> sizes[] = {{1024, 768}, {1280, 720}, {1920, 1080}, {2400, 1080}, {2560, 1440}};
  for (auto [sw, sh] : sizes) {
    SCOPED_TRACE(std::to_string(sw) + "x" + std::to_string(sh));
    useScreen(sw, sh);
    data().mysaveData.ifTchNe1 = false;
    data().mysaveData.ifTchNe7 = true;
    enter("1-1");
    run(0.1f);
    ui().showTchNe7();
    ASSERT_TRUE(waitFor("Canvas/teach8", 400));
    run(0.1f);
    for (const char* part : {"Canvas/teach8/quan", "Canvas/teach8/quan/shou", "Canvas/panalCard3/card1"}) {
      ASSERT_TRUE(active(part)) << part;
      expectWholeOnScreen(part, sw, sh);
    }
  }
}

}  // namespace
