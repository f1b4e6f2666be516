// The pre-battle panel's card slots: picks in the card pool replace or swap
// and keep the slot pictures equal to the saved hand; card rounds show their
// fixed deck and a hint instead of the pool; the mode and reward tabs.
#include <gtest/gtest.h>

#include "data/CommonSet.h"
#include "menu/WarConfig.h"
#include "menu/war_rules.h"
#include "menu_fixture.h"

using RM = GameData::RoundMod;

namespace {
const std::string kWar = "Canvas/warCfg";
const std::string kSlot = "Canvas/warCfg/box/selCard/card";

class WarCards : public MenuWorld {
 protected:
  bool active(const std::string& p) {
    auto* o = at(p);
    return o && o->activeInHierarchy();
  }
  WarConfig* war() { return at(kWar)->get<WarConfig>(); }
  // Opens the panel for chapter 1's round `rd` as a round node does.
  void open(int rd, RM mode) {
    sd().sceneNum = 1, sd().roundNum = rd, sd().roundMod = mode, sd().ifGameNew = false;
    ASSERT_TRUE(war()->comBtnRd());
  }
  std::string slotSprite(int slot) { return at(kSlot + std::to_string(slot))->get<eng::Image>()->sprite; }
  // The slot pictures are the hand's cards, the rest empty.
  void expectSlotsShowHand() {
    const auto& hand = sd().mysaveData.lsHandCardCfg;
    for (int i = 1; i <= 8; ++i)
      EXPECT_EQ(slotSprite(i), size_t(i) <= hand.size() ? CommonSet::getCardLogo(hand[size_t(i - 1)])
                                                        : GameData::logoPosAdd)
          << "slot " << i;
  }
};
}  // namespace

TEST_F(WarCards, PoolPicksReplaceOrSwapAndKeepTheSlotsEqualToTheHand) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 5;
  for (int id : {1, 2, 4, 11, 12}) sd().sCardObj(id).lv = 1;
  openMenu();
  struct Row {
    const char* what;
    int slot, pick;
    bool poolOpens;
    std::vector<int> want;
  } rows[] = {
      {"a card not in the hand replaces the slot's", 2, 11, true, {1, 11, 4}},
      {"a card in another slot swaps with it", 1, 4, true, {4, 2, 1}},
      {"the slot's own card changes nothing", 3, 4, true, {1, 2, 4}},
      {"a locked card is not taken", 1, 5, true, {1, 2, 4}},
      {"no such card", 1, 20, true, {1, 2, 4}},
      {"a slot past the hand opens nothing", 5, 12, false, {1, 2, 4}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    s.lsHandCardCfg = {1, 2, 4};
    open(3, RM::basic);
    expectSlotsShowHand();
    EXPECT_FALSE(active(kWar + "/box/selCard/lockCard3"));
    EXPECT_TRUE(active(kWar + "/box/selCard/lockCard4"));
    if (r.slot <= 3) press(kSlot + std::to_string(r.slot));
    else war()->cl_pos_Card(r.slot);  // under its lock mark
    EXPECT_EQ(active(kWar + "/showBing"), r.poolOpens);
    // Locked cards lie under a lock mark: the pick is made directly.
    const bool tappable = r.pick <= 19 && sd().sCardObj(r.pick).lv > 0 && r.poolOpens;
    if (tappable) press(kWar + "/showBing/box/pool" + std::to_string(r.pick));
    else war()->cl_poolCard(r.pick);
    EXPECT_FALSE(active(kWar + "/showBing"));
    EXPECT_EQ(s.lsHandCardCfg, r.want);
    expectSlotsShowHand();
  }

  // A slot past the hand is covered by its lock mark, which opens nothing:
  // slots open as cards join the hand, never for diamonds.
  s.lsHandCardCfg = {1, 2, 4};
  open(3, RM::basic);
  const int zuan = s.getZuan();
  press(kWar + "/box/selCard/lockCard4");
  EXPECT_FALSE(active(kWar + "/showBing"));
  EXPECT_EQ(s.getZuan(), zuan);
  EXPECT_EQ(s.lsHandCardCfg, (std::vector<int>{1, 2, 4}));

  // Two picks in a row on the same slot: the second starts from the first's card.
  s.lsHandCardCfg = {1, 2, 4};
  open(3, RM::basic);
  press(kSlot + "2");
  press(kWar + "/showBing/box/pool11");
  press(kSlot + "2");
  press(kWar + "/showBing/box/pool12");
  EXPECT_EQ(s.lsHandCardCfg, (std::vector<int>{1, 12, 4}));
  // The hand reaches the file.
  ASSERT_TRUE(sd().flushSave());
  SingtonData::destroyInstanceForTests();
  EXPECT_EQ(sd().mysaveData.lsHandCardCfg, (std::vector<int>{1, 12, 4}));
}

TEST_F(WarCards, PoolShowsLevelsAndLocks) {
  sd().mysaveData.unlock_sc1_lv1 = 5;
  sd().sCardObj(4).lv = 3;
  openMenu();
  open(3, RM::basic);
  press(kSlot + "1");
  EXPECT_FALSE(active(kWar + "/showBing/box/pool4/lock"));
  EXPECT_EQ(text(kWar + "/showBing/box/pool4/lv"), "Lv.3");
  EXPECT_TRUE(active(kWar + "/showBing/box/pool5/lock"));
  EXPECT_FALSE(active(kWar + "/showBing/box/pool5/lv"));
  press(kWar + "/showBing/box/btnClose");
  EXPECT_FALSE(active(kWar + "/showBing"));
}

TEST_F(WarCards, CardRoundsShowTheirFixedDeckAndAHintInsteadOfThePool) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 30, s.unlock_sc2_lv1 = 30;
  s.lsHandCardCfg = {1, 2};
  sd().sCardObj(4).lv = 1;
  openMenu();
  struct Row {
    int scene, round, open;
  } rows[] = {{1, 9, 6}, {1, 15, 6}, {1, 22, 6}, {2, 5, 8}, {2, 12, 8}, {2, 20, 8}, {2, 27, 8}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.scene << "-" << r.round);
    sd().sceneNum = r.scene, sd().roundNum = r.round, sd().roundMod = RM::kapai, sd().ifGameNew = false;
    ASSERT_TRUE(war()->comBtnRd());
    const std::vector<int> deck = menu::deckPictures(r.scene, r.round);
    ASSERT_EQ(int(deck.size()), r.open);
    for (int i = 1; i <= r.open; ++i) EXPECT_EQ(slotSprite(i), CommonSet::getCardLogo(deck[size_t(i - 1)])) << i;
    for (int i = 2; i <= 8; ++i)
      EXPECT_EQ(active(kWar + "/box/selCard/lockCard" + std::to_string(i)), i > r.open) << i;
  }
  EXPECT_EQ(menu::deckPictures(1, 9), (std::vector<int>{1, 2, 4, 11, 12, 14}));
  EXPECT_EQ(menu::deckPictures(2, 27), (std::vector<int>{1, 4, 12, 13, 11, 10, 18, 19}));
  EXPECT_TRUE(menu::deckPictures(1, 3).empty());

  // A tap on a slot says why instead of opening the pool.
  const std::vector<int> hand = s.lsHandCardCfg;
  press(kSlot + "1");
  EXPECT_TRUE(active(kWar + "/tipKapai"));
  EXPECT_FALSE(active(kWar + "/showBing"));
  war()->cl_poolCard(4);  // nor does a pick land anywhere
  EXPECT_EQ(s.lsHandCardCfg, hand);
  press(kWar + "/tipKapai/box/btnOk");
  EXPECT_FALSE(active(kWar + "/tipKapai"));
}

TEST_F(WarCards, TabsSwitchBetweenTheModeAndTheDrops) {
  sd().mysaveData.unlock_sc1_lv1 = 5;
  openMenu();
  open(3, RM::basic);
  EXPECT_TRUE(active(kWar + "/box/upMod"));
  EXPECT_FALSE(active(kWar + "/box/upRewad"));
  EXPECT_EQ(text(kWar + "/box/upMod/guoguanTitle"), "征召模式");
  press(kWar + "/box/btnRewd");
  EXPECT_FALSE(active(kWar + "/box/upMod"));
  EXPECT_TRUE(active(kWar + "/box/upRewad/dropGold"));
  EXPECT_TRUE(active(kWar + "/box/btnRewds"));
  EXPECT_FALSE(active(kWar + "/box/btnRewd"));
  EXPECT_TRUE(active(kWar + "/box/btnMod"));
  press(kWar + "/box/btnMod");
  EXPECT_TRUE(active(kWar + "/box/upMod"));
  EXPECT_TRUE(active(kWar + "/box/btnMods"));
  // Every opening starts on the mode page.
  press(kWar + "/box/btnRewd");
  open(4, RM::fangxian);
  EXPECT_TRUE(active(kWar + "/box/upMod"));
  EXPECT_EQ(text(kWar + "/box/upMod/guoguanTitle"), "佣兵模式");
}

// A tap on the first locked slot shows its price; the confirm sells nothing
// (slots open as cards join the hand): no diamonds go, the locks stay as the
// hand says, and the one save comes only with 200 diamonds or more.
TEST_F(WarCards, TheSlotDialogShowsThePriceAndItsConfirmSellsNothing) {
  auto& s = sd().mysaveData;
  s.unlock_sc1_lv1 = 5;
  for (int id = 1; id <= 7; ++id) sd().sCardObj(id).lv = 1;
  openMenu();
  const std::string dialog = kWar + "/sureUnlock";
  struct Row { const char* what; std::vector<int> hand; int slot; int zuan; const char* price; bool saves; } rows[] = {
      {"slot 3 after two cards", {1, 2}, 3, 199, "200", false},
      {"slot 3 with just enough diamonds to save", {1, 2}, 3, 200, "200", true},
      {"slot 6 after five cards", {1, 2, 3, 4, 5}, 6, 1000, "500", true},
      {"slot 8 after seven cards", {1, 2, 3, 4, 5, 6, 7}, 8, 50, "700", false},
      {"slot 5 is not the next one", {1, 2}, 5, 1000, nullptr, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    s.lsHandCardCfg = r.hand;
    s.setZuan(r.zuan - s.getZuan());
    open(3, RM::basic);
    press(kWar + "/box/selCard/lockCard" + std::to_string(r.slot));
    ASSERT_EQ(active(dialog), r.price != nullptr);
    if (!r.price) continue;
    EXPECT_EQ(text(dialog + "/box/txtZuan"), r.price);
    EXPECT_EQ(war()->priceZ, std::stoi(r.price));
    ASSERT_TRUE(sd().flushSave());
    war()->clSureYes();  // the save it asks for shows before the step's write
    EXPECT_FALSE(active(dialog));
    EXPECT_EQ(s.getZuan(), r.zuan);
    EXPECT_EQ(s.lsHandCardCfg, r.hand);
    EXPECT_EQ(sd().saveDirty(), r.saves);
    for (int i = 2; i <= 8; ++i)
      EXPECT_EQ(active(kWar + "/box/selCard/lockCard" + std::to_string(i)), size_t(i) > r.hand.size()) << i;
  }
  // Both buttons close it; No saves nothing.
  s.lsHandCardCfg = {1, 2};
  for (const char* btn : {"btnYes", "btnNo"}) {
    open(3, RM::basic);
    press(kWar + "/box/selCard/lockCard3");
    ASSERT_TRUE(active(dialog));
    press(dialog + "/box/" + btn);
    EXPECT_FALSE(active(dialog)) << btn;
  }
  press(kWar + "/box/selCard/lockCard3");
  ASSERT_TRUE(sd().flushSave());
  war()->clSureNo();
  EXPECT_FALSE(sd().saveDirty());
}
