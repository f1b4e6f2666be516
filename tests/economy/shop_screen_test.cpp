// The shop and the blessing screens in the menu, with an injected device clock
// and network time: the day boundaries, a clock set back, no network time
// yet, the special offer's tenth video, and openings that are in the save
// file the moment they are paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>

#include "data/CommonSet.h"
#include "economy/QiyMgr.h"
#include "economy/ShopMgr.h"
#include "economy/net_clock.h"
#include "menu/badges.h"
#include "platform/random.h"
#include "../menu/menu_fixture.h"

namespace {
using DT = plat::DateTime;

// Everything a box or wish can grant, summed by kind.
struct Totals {
  int gold, zuan, skup, crystl, equip, medals, frags, cai, luck;
  auto operator<=>(const Totals&) const = default;
};
Totals totals(SingtonData& d) {
  SaveData& s = d.mysaveData;
  Totals t{s.getGold(), s.getZuan(), s.getSkup(), s.crystlNum, 0, 0, 0, 0, s.luckGold};
  t.equip = std::accumulate(s.lsEquip.begin(), s.lsEquip.end(), 0);
  t.cai = std::accumulate(s.lsDropCai.begin(), s.lsDropCai.end(), 0);
  for (int h = 1; h <= 10; ++h) t.medals += d.s_dataObj(CommonSet::getHt(h)).card_num;
  for (int c = 1; c <= 18; ++c) t.frags += d.sCardObj(c).sp;
  return t;
}

class Shop : public MenuWorld {
 protected:
  std::optional<DT> net;
  void SetUp() override {
    MenuWorld::SetUp();
    net = DT::fromCivil(2026, 3, 10, 12, 0, 0);
    econ::setNetSource([this] { return net; });
    plat::seedRandom(11);
  }
  void TearDown() override {
    econ::setNetSource(nullptr);
    badges::reset();
    MenuWorld::TearDown();
  }
  ShopMgr& shop() { return *at("Canvas/shop")->get<ShopMgr>(); }
  QiyMgr& qiy() { return *at("Canvas/qiyuan")->get<QiyMgr>(); }
  SaveData& save() { return sd().mysaveData; }
  bool active(const std::string& path) {
    auto* o = at(path);
    return o && o->activeInHierarchy();
  }
  void openShop() {
    openMenu();
    press("Canvas/btnShop");
  }
};
}  // namespace

TEST_F(Shop, FirstRefreshRollsTheGoodsAndStartsTheKeyBoxHours) {
  openMenu();
  ASSERT_EQ(save().lsDayGoods.size(), 6u);
  EXPECT_TRUE(badges::shown(5));  // rolled on the shop's first frame
  press("Canvas/btnShop");
  EXPECT_EQ(save().boxJlLeft, 5);
  EXPECT_EQ(text("Canvas/shop/box/box1/txtBox1"), "今天剩余次数：5");
  EXPECT_FALSE(save().timeBoxShen.empty());
  EXPECT_TRUE(active("Canvas/shop/box/box3/tmObj1"));
  EXPECT_TRUE(active("Canvas/shop/box/box3/btnBoxShen/shenzuan"));
  EXPECT_EQ(text("Canvas/shop/box/box3/tmObj1/tmshi"), "48");
  // The next refresh on the same day rolls nothing and hides the dot.
  auto before = save().lsDayGoods[1].toString();
  shop().doInit();
  EXPECT_FALSE(badges::shown(5));
  EXPECT_EQ(save().lsDayGoods[1].toString(), before);
}

TEST_F(Shop, NothingOnTheNetworkClockRunsBeforeAValidTime) {
  net.reset();
  openShop();
  EXPECT_TRUE(save().lsDayGoods.empty());
  EXPECT_TRUE(save().timeBoxShen.empty());
  EXPECT_FALSE(badges::shown(5));
  EXPECT_TRUE(active("Canvas/shop/box/txtWait"));
  EXPECT_FALSE(active("Canvas/shop/box/goodBean2"));
  // The free key-box opening is used; its 48 hours wait for a network time.
  save().ifShenCd = false;
  save().setZuan(1000);
  shop().doInit();
  press("Canvas/shop/box/box3/btnBoxShen");
  EXPECT_TRUE(save().ifShenCd);
  EXPECT_TRUE(save().timeBoxShen.empty());
  net = DT::fromCivil(2026, 3, 10, 12, 0, 0);
  shop().doInit();
  EXPECT_EQ(save().lsDayGoods.size(), 6u);
  EXPECT_EQ(CommonSet::GetTime(save().timeBoxShen), *net);
}

TEST_F(Shop, DailyGoodsTurnAt0600NetworkTimeAndOnceOnAClockSetBack) {
  openShop();
  const std::string first = save().timeShopDay;
  struct Case { DT netNow; bool rolls; };
  const Case cases[] = {
      {DT::fromCivil(2026, 3, 11, 5, 59, 59), false},  // still the day that began at 06:00 on the 10th
      {DT::fromCivil(2026, 3, 11, 6, 0, 0), true},
      {DT::fromCivil(2026, 3, 11, 23, 0, 0), false},
      // A stored day ahead of the time (a clock that was wrong then) is due
      // once, then the goods hold for the day again.
      {DT::fromCivil(2026, 3, 9, 10, 0, 0), true},
      {DT::fromCivil(2026, 3, 9, 11, 0, 0), false},
  };
  for (const Case& c : cases) {
    net = c.netNow;
    shop().doInit();
    EXPECT_EQ(badges::shown(5), c.rolls) << c.netNow.toString();
  }
  EXPECT_NE(save().timeShopDay, first);
}

TEST_F(Shop, BuyingADailyGoodPaysGrantsCountsAndMarksIt) {
  openShop();
  goodData g;
  g.setInsDays(3, 0, 5, 200, 0);
  g.ii = 1;
  save().lsDayGoods[1] = g;
  goodData e;
  e.setInsDays(8, 3, 1, 0, 3000);
  e.ii = 2;
  save().lsDayGoods[2] = e;
  shop().doInit();
  save().setZuan(500 - save().getZuan());
  save().setGold(1000 - save().getGold());
  const int skup = save().getSkup(), task2 = save().lsJobs[1].fishNum;
  press("Canvas/shop/box/goodBean2/btnBuy");
  EXPECT_EQ(save().getZuan(), 300);
  EXPECT_EQ(save().getSkup(), skup + 5);
  EXPECT_TRUE(save().lsDayGoods[1].ifBuy);
  EXPECT_TRUE(active("Canvas/shop/box/goodBean2/showBuy"));
  EXPECT_EQ(save().lsJobs[1].fishNum, task2 + 1);
  press("Canvas/shop/box/goodBean2/btnBuy");  // bought already
  EXPECT_EQ(save().getZuan(), 300);
  // Equipment wants gold: 1000 is short of 3000, the gold notice shows.
  press("Canvas/shop/box/goodBean3/btnBuy");
  EXPECT_EQ(save().getGold(), 1000);
  EXPECT_FALSE(save().lsDayGoods[2].ifBuy);
  EXPECT_TRUE(active("Canvas/shop/box/buzu_gold"));
  // The video cell's shown price is never charged.
  save().noAds = true;
  press("Canvas/shop/box/goodBean1/btnBuy");
  EXPECT_TRUE(save().lsDayGoods[0].ifBuy);
  EXPECT_EQ(save().getZuan(), 300);
}

TEST_F(Shop, TheTenthSpecialOfferVideoPaysAndPutsTheHeroInOneEmptySlot) {
  openShop();
  save().noAds = true;
  save().lsHandHeroCfg = {GameData::HeroType::Qishi, GameData::HeroType::Nobody, GameData::HeroType::Nobody};
  const Totals t0 = totals(sd());
  for (int n = 1; n <= 10; ++n) {
    press("Canvas/shop/box/tejia/btnTejia");
    EXPECT_EQ(save().qyshop.numOpen, n);
    press("Canvas/shop/box/tejia/btnTejia");  // cooling down for 300 s
    EXPECT_EQ(save().qyshop.numOpen, n);
    if (n < 10) {
      EXPECT_TRUE(active("Canvas/shop/box/tejia/tmObjGao"));
      EXPECT_EQ(text("Canvas/shop/box/tejia/tmObjGao/fenGao"), "05");
      clock->now = clock->now.addSeconds(301);
      shop().doInit();
    }
  }
  const Totals t1 = totals(sd());
  EXPECT_EQ(t1.gold, t0.gold + 10000);
  EXPECT_EQ(t1.zuan, t0.zuan + 1000);
  EXPECT_TRUE(sd().s_dataObj(GameData::HeroType::Zhongjian).unLock);
  EXPECT_EQ(save().lsHandHeroCfg, (std::vector<GameData::HeroType>{GameData::HeroType::Qishi,
                                                                   GameData::HeroType::Zhongjian,
                                                                   GameData::HeroType::Nobody}));
  EXPECT_TRUE(active("Canvas/shop/box/tejia/btnTejia/soldOut"));
  clock->now = clock->now.addSeconds(301);
  shop().doInit();
  press("Canvas/shop/box/tejia/btnTejia");
  EXPECT_EQ(save().qyshop.numOpen, 10);
}

TEST_F(Shop, TheFirstVideoBoxOfADayShowsItsCountdown) {
  openShop();
  save().noAds = true;
  net = DT::fromCivil(2026, 3, 11, 7, 0, 0);  // a new network day since the first refresh
  clock->now = DT::fromCivil(2026, 3, 11, 7, 0, 0);
  save().boxJlLeft = 0;  // yesterday's boxes were used up
  shop().doInit();
  EXPECT_EQ(text("Canvas/shop/box/box1/txtBox1"), "今天剩余次数：5");
  const int task3 = save().lsJobs[2].fishNum;
  press("Canvas/shop/box/box1/btnBox1");
  EXPECT_EQ(save().boxJlLeft, 4);  // the day turned: 5, then this box
  EXPECT_EQ(save().lsJobs[2].fishNum, task3 + 1);
  EXPECT_TRUE(active("Canvas/shop/box/box1/timerBox1"));
  EXPECT_EQ(text("Canvas/shop/box/box1/timerBox1/adFen"), "03");
  EXPECT_EQ(text("Canvas/shop/box/box1/timerBox1/adMiao"), "00");
  EXPECT_EQ(text("Canvas/shop/box/box1/txtBox1"), "今天剩余次数：4");
  press("Canvas/shop/box/panlShowBox/btnGetAll");
  press("Canvas/shop/box/box1/btnBox1");
  EXPECT_EQ(save().boxJlLeft, 4) << "the 180 s between boxes run";
  clock->now = clock->now.addSeconds(181);
  shop().doInit();
  press("Canvas/shop/box/box1/btnBox1");
  EXPECT_EQ(save().boxJlLeft, 3);
}

TEST_F(Shop, PaidOpeningsAreInTheSaveFileAtOnce) {
  openShop();
  save().setZuan(2000);
  save().boxYaoshi = 1;
  steps(1);
  struct Open { const char* button; int zuan; int keys; };
  const Open opens[] = {{"Canvas/shop/box/box2/btnBoxZuan", -300, 0},
                        {"Canvas/shop/box/box3/btnBoxShen", 0, -1},   // the key goes first
                        {"Canvas/shop/box/box3/btnBoxShen", -500, 0}};
  for (const Open& o : opens) {
    const Totals before = totals(sd());
    const int keys = save().boxYaoshi;
    press(o.button);
    ASSERT_TRUE(active("Canvas/shop/box/panlShowBox"));
    const Totals shown = totals(sd());
    EXPECT_NE(shown, before);
    EXPECT_EQ(save().boxYaoshi, keys + o.keys);
    // The game ends here, the chest still opening and no item shown yet:
    // the save on disk already has every item the panel is about to show.
    EXPECT_TRUE(shop().opening());
    eng::resetWorld();
    SingtonData::destroyInstanceForTests();
    EXPECT_EQ(totals(sd()), shown) << o.button;
    EXPECT_EQ(save().boxYaoshi, keys + o.keys);
    gomore::Instance = {};
    scenes::registerAll(eng::world());
    openShop();
  }
}

TEST_F(Shop, TheFreeKeyBoxFlagsAreSavedWithTheOpening) {
  openShop();
  save().ifShenCd = false;
  save().timeBoxShen.clear();
  shop().doInit();
  EXPECT_TRUE(active("Canvas/shop/box/box3/btnBoxShen/shenFree"));
  const int zuan = save().getZuan();
  press("Canvas/shop/box/box3/btnBoxShen");
  EXPECT_EQ(save().getZuan(), zuan);
  eng::resetWorld();
  SingtonData::destroyInstanceForTests();
  EXPECT_TRUE(save().ifShenCd);
  EXPECT_EQ(CommonSet::GetTime(save().timeBoxShen), *net);
}

TEST_F(Shop, TheExtraVideoAddsTwoItemsAndClosingLosesNothing) {
  openShop();
  save().setZuan(300 - save().getZuan());
  save().noAds = true;
  press("Canvas/shop/box/box2/btnBoxZuan");
  const Totals three = totals(sd());
  press("Canvas/shop/box/panlShowBox/btnMoreVedio");
  EXPECT_NE(totals(sd()), three);
  const Totals five = totals(sd());
  press("Canvas/shop/box/panlShowBox/btnMoreVedio");  // once per box
  EXPECT_EQ(totals(sd()), five);
  press("Canvas/shop/box/panlShowBox/btnShut");
  EXPECT_FALSE(active("Canvas/shop/box/panlShowBox"));
  EXPECT_EQ(totals(sd()), five);
  EXPECT_EQ(save().getZuan() - five.zuan, 0);
}

TEST_F(Shop, ExchangesMoveTheirCurrencies) {
  openShop();
  save().setZuan(800 - save().getZuan());
  save().xingNum = 1;
  const int gold = save().getGold();
  press("Canvas/shop/box/duihuan/btnBuyk5");
  press("Canvas/shop/box/duihuan/btnBuyw15");
  press("Canvas/shop/box/duihuan/btnBuyw25");  // 500 is short now
  EXPECT_EQ(save().getZuan(), 400);
  EXPECT_EQ(save().getGold(), gold + 4000);
  EXPECT_TRUE(active("Canvas/shop/box/buzu_zuan"));
  press("Canvas/shop/box/duihuan/btnXing");
  press("Canvas/shop/box/duihuan/btnXing");
  EXPECT_EQ(save().xingNum, 0);
  EXPECT_EQ(save().getZuan(), 420);
}

// ---- blessing boxes

TEST_F(Shop, WishesFollowTheDeviceDayAndTheirCooldowns) {
  openMenu();
  press("Canvas/btnQiyuan");
  EXPECT_TRUE(badges::shown(3));
  const int zuan = save().getZuan(), task17 = save().lsJobs[16].fishNum;
  press("Canvas/qiyuan/box/zuan/btn");
  EXPECT_EQ(save().getZuan(), zuan + 50);
  EXPECT_EQ(save().lsJobs[16].fishNum, task17 + 1);
  steps(12);  // the prize shows 0.2 s after the panel
  EXPECT_TRUE(active("Canvas/qiyuan/box/showGet/slot1"));
  press("Canvas/qiyuan/box/showGet/btnOk");
  press("Canvas/qiyuan/box/zuan/btn");  // cooling down
  EXPECT_EQ(save().getZuan(), zuan + 50);
  EXPECT_EQ(text("Canvas/qiyuan/box/zuan/tm/fen"), "02");
  // The countdown runs on game time and frees the wish after 120 s.
  steps(50 * 121);
  EXPECT_FALSE(active("Canvas/qiyuan/box/zuan/tm"));
  EXPECT_FALSE(save().qyZuan.ifTiming);
  // Used up: grey, no countdown, until the next day on the device clock.
  save().qyZuan.numOpen = 36;
  qiy().doInit();
  press("Canvas/qiyuan/box/zuan/btn");
  EXPECT_EQ(save().getZuan(), zuan + 50);
  EXPECT_FALSE(active("Canvas/qiyuan/box/zuan/tm"));
  // The reset runs 24 h or more from the stored day boundary, either way.
  const plat::DateTime b = CommonSet::GetTime(save().timeQiyuan);
  struct Case { plat::DateTime now; bool resets; };
  for (const Case& c : {Case{b.addHours(23), false}, Case{b.addHours(24), true}, Case{b, true},
                        Case{b.addHours(-48), true}}) {
    save().qyZuan.numOpen = 36;
    clock->now = c.now;
    qiy().doInit();
    EXPECT_EQ(save().qyZuan.numOpen, c.resets ? 0 : 36) << c.now.toString();
  }
}

TEST_F(Shop, ItemAndVideoWishesGrantWhatTheyShow) {
  openMenu();
  press("Canvas/btnQiyuan");
  save().noAds = true;
  Totals t0 = totals(sd());
  press("Canvas/qiyuan/box/wu/btn");
  EXPECT_NE(totals(sd()), t0);
  EXPECT_EQ(save().qyWu.numOpen, 1);
  press("Canvas/qiyuan/box/showGet/btnOk");
  t0 = totals(sd());
  press("Canvas/qiyuan/box/gao/btn");
  EXPECT_EQ(save().qygao.numOpen, 1);
  EXPECT_GE(totals(sd()).zuan, t0.zuan + 250);
  EXPECT_EQ(qiy().lsSele, (std::vector<int>{2, 4}));
  press("Canvas/qiyuan/box/showGet/btnOk");
  press("Canvas/qiyuan/box/gao/btn");  // 240 s between video wishes
  EXPECT_EQ(save().qygao.numOpen, 1);
  for (int n = 2; n <= 5; ++n) {
    clock->now = clock->now.addSeconds(241);
    qiy().doInit();
    press("Canvas/qiyuan/box/gao/btn");
    press("Canvas/qiyuan/box/showGet/btnOk");
  }
  EXPECT_EQ(save().qygao.numOpen, 5);
  EXPECT_EQ(text("Canvas/qiyuan/box/gao/txtGao"), "0");
}

// The reward panel shows the prizes of the wish just made and no others,
// however soon the previous one was closed (its reveals were still pending).
TEST_F(Shop, TheRewardPanelShowsOnlyTheLatestWishesPrizes) {
  openMenu();
  press("Canvas/btnQiyuan");
  save().noAds = true;
  const std::string panel = "Canvas/qiyuan/box/showGet/";
  struct Case { const char* first; const char* second; };
  const Case cases[] = {{"gao", "zuan"}, {"gao", "wu"}, {"zuan", "gao"}, {"wu", "zuan"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    clock->now = clock->now.addSeconds(300);  // every wish off its cooldown
    qiy().doInit();
    press(std::string("Canvas/qiyuan/box/") + c.first + "/btn");
    press(panel + "btnOk");  // closed before its prizes were revealed
    press(std::string("Canvas/qiyuan/box/") + c.second + "/btn");
    ASSERT_TRUE(active("Canvas/qiyuan/box/showGet"));
    steps(60);
    const std::vector<int> want = qiy().lsSele;
    ASSERT_EQ(want.size(), qiy().lsGoods.size());
    for (int slot = 0; slot < 10; ++slot) {
      const bool shownSlot = active(panel + "slot" + std::to_string(slot));
      EXPECT_EQ(shownSlot, std::find(want.begin(), want.end(), slot) != want.end()) << "slot " << slot;
    }
    press(panel + "btnOk");
    steps(60);  // reveals still pending after a close show nothing later
    eng::SceneObject* get = at("Canvas/qiyuan")->find("box/showGet");
    for (int slot = 0; slot < 10; ++slot)
      EXPECT_FALSE(get->find("slot" + std::to_string(slot))->activeSelf()) << "slot " << slot;
  }
}

// Fragments bought in the shop can make a card ready to unlock: the cards
// button shows its dot as soon as the shop closes.
TEST_F(Shop, CardsDotAfterFragmentsFromTheShop) {
  openShop();
  ASSERT_FALSE(active("Canvas/btnKp/tan"));
  goodData g;
  g.setInsDays(6, 1, 100, 10, 0);
  g.ii = 1;
  save().lsDayGoods.at(1) = g;
  shop().doInit();
  save().setZuan(500, true);
  press("Canvas/shop/box/goodBean2/btnBuy");
  ASSERT_EQ(sd().sCardObj(1).sp, 100);
  press("Canvas/shop/box/btnClose");
  EXPECT_TRUE(active("Canvas/btnKp/tan"));
}

TEST_F(Shop, TheLuckyCoinDrawRechecksTheCoinsWhenConfirming) {
  openMenu();
  press("Canvas/btnQiyuan");
  save().luckGold = 3;
  press("Canvas/qiyuan/box/luck/btnToubi");
  EXPECT_EQ(qiy().luckNum, 3);
  press("Canvas/qiyuan/box/cirform/btnAdd");
  EXPECT_EQ(qiy().luckNum, 3);  // no more than held
  const int task13 = save().lsJobs[12].fishNum;
  save().luckGold = 1;  // spent elsewhere while the dialog was open
  press("Canvas/qiyuan/box/cirform/btnYes");
  EXPECT_EQ(save().luckGold, 0);
  EXPECT_EQ(save().lsJobs[12].fishNum, task13 + 1);
  ASSERT_EQ(qiy().lsGoods.size(), 1u);
  EXPECT_TRUE(active("Canvas/qiyuan/box/showGet"));
  // Zero coins chosen: nothing drawn.
  press("Canvas/qiyuan/box/showGet/btnOk");
  press("Canvas/qiyuan/box/luck/btnToubi");
  press("Canvas/qiyuan/box/cirform/btnYes");
  EXPECT_EQ(save().lsJobs[12].fishNum, task13 + 1);
  EXPECT_EQ(save().luckGold, 0);
}

// The blessing screen's help: its button shows the rules over the screen and
// their own button closes them; nothing else changes.
TEST_F(Shop, TheBlessingHelpOpensAndCloses) {
  openMenu();
  press("Canvas/btnQiyuan");
  ASSERT_FALSE(active("Canvas/qiyuan/box/msgShow"));
  const int opened = save().qyZuan.numOpen;
  press("Canvas/qiyuan/box/btnMsg");
  EXPECT_TRUE(active("Canvas/qiyuan/box/msgShow"));
  EXPECT_EQ(text("Canvas/qiyuan/box/msgShow/title"), "祈愿说明");
  press("Canvas/qiyuan/box/zuan/btn");  // covered: the wish is not made
  EXPECT_EQ(save().qyZuan.numOpen, opened);
  press("Canvas/qiyuan/box/msgShow/btnOk");
  EXPECT_FALSE(active("Canvas/qiyuan/box/msgShow"));
}
