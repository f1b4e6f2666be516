// The defence-line building bar: buttons, stock, placing and hero moves.
#include <fstream>

#include "card_fixture.h"
#include "cards/BuidUIMgr.h"
#include "cards/buidDrag.h"
#include "engine/ui.h"
#include "platform/files.h"
#include "platform/json_io.h"

using HT = GameData::HeroType;

// Plays defence-line rounds with a chosen card stock and checks the building bar through its
// buttons, the stock and the units on the field. Pressing a button selects its card and takes hero
// moves away; a tap or drag onto the field then places the card and lowers its stock. A tower, or
// the last soldier in stock, puts the button to rest and gives hero moves back. Buttons are found
// by their scene path on each call, so enterBar has to run before any of the helpers.
class BarWorld : public CardWorld {
 protected:
  BuidUIMgr& bar() { return *find("Canvas/panalCard5")->get<BuidUIMgr>(); }
  buidDrag& btn(int i) { return *find("Canvas/panalCard5/buidBtn" + std::to_string(i))->get<buidDrag>(); }
  // Enters a defence-line round with these stocks (card, count); the loadout
  // is the cards in stock, as the runner sets it.
  void enterBar(std::vector<std::pair<int, int>> stock) {
    enter("1-2");  // reads the tables and the save
    // The stock has to be set between the two entries: the first one loads the records that are
    // written here, and the second builds its loadout from them.
    for (auto [c, n] : stock) data().sCardObj(c).yesBuid = n;
    data().mysaveData.ifTchNe6 = false;
    enter("1-4:fangxian");
    step();
  }
  // Reads the save file on disk, not the data in memory, so a placement that was counted but not
  // written would be noticed.
  int savedStock(int card) {
    std::ifstream f(std::filesystem::path(plat::dataDir()) / "saveDat1020.json");
    plat::Json j = plat::Json::parse(f);
    return j["scardMsg" + std::to_string(card)]["yesBuid"].get<int>();
  }
  std::string countText(int i) {
    return find("Canvas/panalCard5/buidBtn" + std::to_string(i) + "/numBg/buidNum")->get<eng::Text>()->text;
  }
};

// The loadout is ordered by card number, not by the order in which the stock was given, so card 9
// lands on button 2 and shows its count of 3. Buttons 4 and 5 stay hidden.
TEST_F(BarWorld, ShowsOneButtonPerLoadoutCard) {
  enterBar({{1, 2}, {12, 1}, {9, 3}});
  EXPECT_EQ(data().lsBdCfg, (std::vector<int>{1, 9, 12}));
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(active("Canvas/panalCard5/buidBtn" + std::to_string(i)), i <= 3) << i;
  EXPECT_EQ(countText(2), "x3");
  EXPECT_EQ(btn(2).id, 9);
}

TEST_F(BarWorld, EachPlacementSavesTheStockAndTheLastOneCovers) {
  enterBar({{1, 2}});
  press("Canvas/panalCard5/buidBtn1");
  EXPECT_TRUE(btn(1).ifSel);
  EXPECT_FALSE(data().canHeroMove);
  tapField({-2, 1.5f, 0});
  // Checked before the wait for the soldier: the lower stock is on disk as soon as the tap has
  // been handled.
  EXPECT_EQ(savedStock(1), 1);
  run(0.3f);
  EXPECT_EQ(countUnits(HT::Bing_jian), 1);
  EXPECT_TRUE(btn(1).ifSel);  // stays selected for the next unit
  tapField({-2, -1.5f, 0});
  EXPECT_EQ(savedStock(1), 0);
  run(0.3f);
  EXPECT_EQ(countUnits(HT::Bing_jian), 2);
  EXPECT_FALSE(btn(1).ifSel);
  EXPECT_TRUE(active("Canvas/panalCard5/buidBtn1/noShow"));
  EXPECT_EQ(countText(1), "x0");
  EXPECT_TRUE(data().canHeroMove);
  press("Canvas/panalCard5/buidBtn1");  // used up: cannot be selected
  EXPECT_FALSE(btn(1).ifSel);
}

// Calls clickAfter directly to hit the limit exactly. At x = 15 the placement is refused, which
// costs no stock and leaves the button selected; at 14.9 it goes through and the stock falls from
// 3 to 2.
TEST_F(BarWorld, SoldiersStandLeftOfFifteenOnePerCard) {
  enterBar({{2, 3}});
  press("Canvas/panalCard5/buidBtn1");
  bar().clickAfter({15, 0, 0}, 2, btn(1));
  run(0.3f);
  EXPECT_EQ(countUnits(HT::Bing_qiang), 0);
  EXPECT_EQ(data().sCardObj(2).yesBuid, 3);
  EXPECT_TRUE(btn(1).ifSel);
  bar().clickAfter({14.9f, 0, 0}, 2, btn(1));
  run(0.3f);
  EXPECT_EQ(countUnits(HT::Bing_qiang), 1);  // the spear card brings one here
  EXPECT_EQ(data().sCardObj(2).yesBuid, 2);
}

TEST_F(BarWorld, ATowerPutsTheButtonToRestSoAFloorTapMovesTheHero) {
  enterBar({{9, 2}});
  press("Canvas/panalCard5/buidBtn1");
  tapField({2, 1, 0});
  eng::Ref<eng::SceneObject> tower = ui().cardTa;
  ASSERT_TRUE(tower);
  EXPECT_FALSE(btn(1).ifSel);
  EXPECT_TRUE(data().canHeroMove);
  // One tower card is still in stock, so a button left selected would place it here. The stock
  // staying at 1 and the first tower still standing show that it did not.
  tapField({4, -1, 0});
  run(0.3f);
  EXPECT_TRUE(tower);  // still the first tower
  EXPECT_EQ(data().sCardObj(9).yesBuid, 1);
}

TEST_F(BarWorld, FloorTapsGoByWhatIsUnderThePointer) {
  enterBar({{1, 5}});
  eng::SceneObject* hero = eng::world().findWithTag("Qishi");
  ASSERT_NE(hero, nullptr);
  eng::SceneObject* crystal = eng::world().findWithTag(GameData::tagShuij);  // a collider of its own
  ASSERT_NE(crystal, nullptr);
  // The last three fields are the state after the tap. A refused place, as on the crystal, keeps
  // the selection and the stock; a tap on a hero gives up the selection and lets heroes move
  // again.
  struct Case { const char* name; eng::SceneObject* on; bool selectedAfter; int stockAfter; bool heroMoves; };
  const Case cases[] = {{"floor", nullptr, true, 4, false},
                        {"crystal", crystal, true, 5, false},
                        {"hero", hero, false, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data().sCardObj(1).yesBuid = 5;
    // The floor and crystal cases leave the button selected, and pressing a selected button puts
    // it to rest, so it is pressed only when needed.
    if (!btn(1).ifSel) press("Canvas/panalCard5/buidBtn1");
    ASSERT_TRUE(btn(1).ifSel);
    tapField(c.on ? c.on->position() : Vector3{-3, -2.5f, 0});
    EXPECT_EQ(btn(1).ifSel, c.selectedAfter);
    EXPECT_EQ(data().sCardObj(1).yesBuid, c.stockAfter);
    EXPECT_EQ(data().canHeroMove, c.heroMoves);
  }
  // A second press on the selected button puts it to rest and gives moves back.
  press("Canvas/panalCard5/buidBtn1");
  EXPECT_TRUE(btn(1).ifSel);
  EXPECT_FALSE(data().canHeroMove);
  press("Canvas/panalCard5/buidBtn1");
  EXPECT_FALSE(btn(1).ifSel);
  EXPECT_TRUE(data().canHeroMove);
}

TEST_F(BarWorld, ALoadoutCardWithoutStockIsCoveredAndNeverPlaces) {
  enterBar({{1, 1}});
  data().sCardObj(12).yesBuid = 0;
  // Sets the loadout by hand, since enterBar would leave out a card without stock. showWhat then
  // draws the bar again from this list.
  data().lsBdCfg = {1, 12};
  bar().lsBdBtnOn.clear();
  bar().showWhat();
  EXPECT_TRUE(active("Canvas/panalCard5/buidBtn2/noShow"));
  press("Canvas/panalCard5/buidBtn2");
  EXPECT_FALSE(btn(2).ifSel);
  // Goes past the button, which already refuses the press, to show that the placing step checks
  // the stock as well: it stays at 0 and does not become -1.
  bar().clickAfter({2, 0, 0}, 12, btn(2));
  run(0.3f);
  EXPECT_EQ(data().sCardObj(12).yesBuid, 0);
}

TEST_F(BarWorld, ADraggedTowerBuildsAndRestsTheButton) {
  enterBar({{9, 2}});
  const eng::Vec2 from = find("Canvas/panalCard5/buidBtn1")->screenRect().center();
  // The input queue takes screen positions, so the target on the field is converted first.
  const eng::Vec3 to3 = eng::world().mainCamera()->worldToScreenPoint({2, 1, 0});
  const eng::Vec2 to{to3.x, to3.y};
  eng::Input& in = eng::world().input();
  in.queuePointerDown(from);
  step();
  // One move per step, each a quarter of the way, so the drag is handled over several frames like
  // a real one.
  for (int i = 1; i <= 4; ++i) {
    in.queuePointerMove(from + (to - from) * (float(i) / 4));
    step();
  }
  in.queuePointerUp(to);
  step();
  EXPECT_EQ(eng::world().find("cardMd_7"), nullptr);
  ASSERT_TRUE(ui().cardTa);
  eng::Ref<eng::SceneObject> tower = ui().cardTa;
  EXPECT_EQ(data().sCardObj(9).yesBuid, 1);
  EXPECT_FALSE(btn(1).ifSel);
  EXPECT_TRUE(data().canHeroMove);
  tapField({4, -1, 0});  // a hero move, not a second tower
  run(0.3f);
  EXPECT_TRUE(tower);
  EXPECT_EQ(data().sCardObj(9).yesBuid, 1);
}

// A first pick grows the button over 0.2 s; raised again after a miss it
// grows back in 0.1 s. Both rise the same 11 units.
TEST_F(BarWorld, TheRaiseGrowsSlowerThanTheReRaise) {
  enterBar({{1, 5}});
  buidDrag& b = btn(1);
  const eng::Vec3 rest = b.herScale;
  struct Case { const char* name; bool reRaise; bool fullAfterATenth; };
  const Case cases[] = {{"first pick", false, false}, {"raised again", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the button to rest first, because the second case starts after the first has raised it.
    b.backToNosel();
    if (c.reRaise) b.backToSel();
    else press("Canvas/panalCard5/buidBtn1");
    run(0.12f);
    // At 0.12 s the 0.1 s growth is complete and the 0.2 s growth is not. After another 0.12 s,
    // 0.24 s in all, both must have reached 1.1 times the resting size.
    EXPECT_EQ(b.owner()->localScale.x >= rest.x * 1.1f - 1e-3f, c.fullAfterATenth);
    run(0.12f);
    EXPECT_NEAR(b.owner()->localScale.x, rest.x * 1.1f, 1e-3f);
    EXPECT_NEAR(b.owner()->localPosition.y, b.herPos.y + 11, 1.0f);
  }
}
