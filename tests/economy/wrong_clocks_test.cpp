// The rules that pay for time passing, started again and again with the
// network time and the device clock set as an unlucky or hostile player
// sets them: each row is a run of starts, each start its two clocks and what
// it may grant.
#include <gtest/gtest.h>

#include <optional>

#include "data/CommonSet.h"
#include "economy/ShopMgr.h"
#include "economy/net_clock.h"
#include "menu/UISetting.h"
#include "menu/badges.h"
#include "platform/random.h"
#include "../menu/menu_fixture.h"

namespace {
using DT = plat::DateTime;

const DT kDay = DT::fromCivil(2026, 3, 10, 12, 0, 0);
DT on(double days, double minutes = 0) { return kDay.addDays(days).addSeconds(minutes * 60); }

class WrongClocks : public MenuWorld {
 public:
  using MenuWorld::text;
  std::optional<DT> net;
  void SetUp() override {
    MenuWorld::SetUp();
    econ::setNetSource([this] { return net; });
    plat::seedRandom(5);
  }
  void TearDown() override {
    econ::setNetSource(nullptr);
    badges::reset();
    MenuWorld::TearDown();
  }
  SaveData& save() { return sd().mysaveData; }
  bool active(const std::string& path) {
    auto* o = at(path);
    return o && o->activeInHierarchy();
  }
  // A start of the game as the start button makes it: the daily refill on
  // the network time, then the menu.
  void start(DT netNow, DT devNow) {
    eng::resetWorld();
    SingtonData::destroyInstanceForTests();
    gomore::Instance = {};
    scenes::registerAll(eng::world());
    net = netNow;
    clock->now = devNow;
    SingtonData::netTimeSource = [this] { return *net; };
    sd().upDataByDay();
    openMenu();
  }
};

struct Start {
  DT net, dev;
  bool refill;     // the daily allowances come back
  int idleHours;   // idle gold waiting on the menu, in hours of stock
  bool freeKey;    // the key box opens for free
  int videoBoxes;  // video boxes opened by seven taps in a row
};
struct Row {
  const char* name;
  std::vector<Start> starts;
};

TEST_F(WrongClocks, EachRuleGrantsOnlyForTimeBothClocksAgreeHasPassed) {
  // A video box waits 180 s on the device clock: a start three minutes or
  // more after the last one may open one more, never more than the day's five.
  const Row rows[] = {
      {"a real day, then another, on both clocks",
       {{on(0), on(0), true, 12, true, 1}, {on(1), on(1), true, 12, false, 1}, {on(2), on(2), true, 12, true, 1}}},
      {"the time page moved back three days and forth again",
       {{on(0), on(0), true, 12, true, 1},
        {on(-3, 1), on(0, 1), false, 0, false, 0},
        {on(0, 2), on(0, 2), false, 0, false, 0},
        {on(-3, 2.5), on(0, 2.5), false, 0, false, 0}}},
      {"the device clock moved back three days and forth again",
       {{on(0), on(0), true, 12, true, 1},
        {on(0, 1), on(-3, 1), false, 0, false, 0},
        {on(0, 2), on(0, 2), false, 0, false, 1},  // the device clock ran three days past the wait
        {on(0, 3), on(-3, 3), false, 0, false, 0}}},
      // The start after one made-up answer far ahead: nothing stays locked
      // until that date, and nothing is granted twice for the day.
      {"a start on an answer in 2199, then the true time",
       {{DT::fromCivil(2199, 6, 1, 12, 0, 0), on(0), true, 12, true, 1},
        {on(0, 5), on(0, 5), false, 0, false, 1},
        {on(1), on(1), true, 12, false, 1},
        {on(2, 10), on(2, 10), true, 12, true, 1}}},
      {"the device clock two minutes behind the network day",
       {{DT::fromCivil(2026, 3, 11, 6, 0, 30), DT::fromCivil(2026, 3, 11, 5, 58, 30), true, 12, true, 1},
        {DT::fromCivil(2026, 3, 11, 6, 1, 0), DT::fromCivil(2026, 3, 11, 5, 59, 0), false, 0, false, 0}}},
      {"the device clock a day behind the network",
       {{on(0), on(-1), true, 12, true, 1}, {on(0, 2), on(-1, 2), false, 0, false, 0},
        {on(1), on(0), true, 12, false, 1}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // A save that last played 13 hours before the first start, its free key
    // box unused.
    {
      const Start& s0 = row.starts.front();
      start(kDay.addDays(-30), kDay.addDays(-30));
      save().timePaoLast = CommonSet::GetTimeStamp(s0.net.addHours(-13));
      save().timePaoLastDev = CommonSet::GetTimeStamp(s0.dev.addHours(-13));
      save().ifShenCd = false;
      save().noAds = true;
      ASSERT_TRUE(sd().writeSaveNow());
    }
    int n = 0;
    for (const Start& s : row.starts) {
      SCOPED_TRACE("start " + std::to_string(++n) + " at " + s.net.toString() + ", device " + s.dev.toString());
      // What the last start left is spent, so a grant shows.
      {
        eng::resetWorld();
        SingtonData::destroyInstanceForTests();
        save().perUpNum = 0;
        save().canSaoVedio = false;
        ASSERT_TRUE(sd().writeSaveNow());
      }
      start(s.net, s.dev);
      EXPECT_EQ(save().perUpNum == 5 && save().canSaoVedio, s.refill) << "refill";
      const int rate = CommonSet::getNumByRd();
      EXPECT_EQ(sd().paoGold / (rate * 60), s.idleHours) << "idle gold " << sd().paoGold << " at " << rate;
      if (sd().paoGold > 0) at("Canvas")->get<UISetting>()->udTimeSemp(sd().paoGold);

      press("Canvas/btnShop");
      EXPECT_EQ(active("Canvas/shop/box/box3/btnBoxShen/shenFree"), s.freeKey) << "key box";
      if (s.freeKey) {
        const int zuan = save().getZuan(), keys = save().boxYaoshi;
        press("Canvas/shop/box/box3/btnBoxShen");
        EXPECT_EQ(save().getZuan(), zuan);
        EXPECT_EQ(save().boxYaoshi, keys);
        press("Canvas/shop/box/panlShowBox/btnGetAll");
      }
      int opened = 0;
      for (int tap = 0; tap < 7; ++tap) {
        press("Canvas/shop/box/box1/btnBox1");
        if (active("Canvas/shop/box/panlShowBox")) {
          ++opened;
          press("Canvas/shop/box/panlShowBox/btnGetAll");
        }
      }
      EXPECT_EQ(opened, s.videoBoxes) << "video boxes";
      ASSERT_TRUE(sd().writeSaveNow());
    }
  }
}

// A stamp left ahead of the time by a clock that was wrong then: the shop's
// daily goods roll again instead of staying frozen until that date, and no
// countdown is cut from a span past the int range.
TEST_F(WrongClocks, StampsFarAheadAreDueAndTheirSpansFit) {
  start(on(0), on(0));
  const std::string far = CommonSet::GetTimeStamp(DT::fromCivil(2199, 6, 1, 12, 0, 0));
  struct Case {
    const char* name;
    std::function<void(SaveData&)> edit;
    std::function<void(WrongClocks&)> check;
  };
  const Case cases[] = {
      {"daily goods", [&](SaveData& s) { s.timeShopDay = far, s.lsDayGoods[1].ifBuy = true; },
       [](WrongClocks& t) {
         EXPECT_TRUE(badges::shown(5));
         EXPECT_FALSE(t.save().lsDayGoods[1].ifBuy);
         EXPECT_LE(CommonSet::GetTime(t.save().timeShopDay), on(0));
       }},
      {"special offer", [&](SaveData& s) { s.qyshop.ifTiming = true, s.qyshop.timeStr = far; },
       [](WrongClocks& t) { EXPECT_FALSE(t.save().qyshop.ifTiming); }},
      {"video box wait", [&](SaveData& s) { s.timeAdboxji = far, s.boxJlLeft = 3; },
       [](WrongClocks& t) { EXPECT_EQ(t.text("Canvas/shop/box/box1/timerBox1/adFen"), "03"); }},
      {"key box", [&](SaveData& s) { s.ifShenCd = true, s.timeBoxShen = far, s.boxYaoshi = 0; },
       [](WrongClocks& t) { EXPECT_EQ(t.text("Canvas/shop/box/box3/tmObj1/tmshi"), "48"); }},
  };
  press("Canvas/btnShop");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.edit(save());
    at("Canvas/shop")->get<ShopMgr>()->doInit();
    c.check(*this);
  }
}

}  // namespace
