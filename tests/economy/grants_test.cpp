// Every way a count is granted, at the top of the int range: the count stays
// the largest one instead of wrapping to a negative; and a good that cannot be
// granted is not sold.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "battle/hud/SuccedMgr.h"
#include "data/CommonSet.h"
#include "economy/ShopMgr.h"
#include "economy/goodBean.h"
#include "economy/goods.h"
#include "economy/net_clock.h"
#include "economy/signin_rules.h"
#include "menu/WarConfig.h"
#include "../menu/menu_fixture.h"
#include "../support/log_capture.h"

namespace {
using HT = GameData::HeroType;

// Pins the network time to noon on 10 March 2026 for the length of a test, so nothing that depends
// on the day changes with the real date.
class Grants : public MenuWorld {
 protected:
  void SetUp() override {
    MenuWorld::SetUp();
    econ::setNetSource([] { return std::optional(plat::DateTime::fromCivil(2026, 3, 10, 12, 0, 0)); });
  }
  void TearDown() override {
    // The source is global, so it is cleared here or the next fixture would inherit the pinned
    // time.
    econ::setNetSource(nullptr);
    MenuWorld::TearDown();
  }
  // Returns a reference, so what a test writes through it lands in the live save rather than in a
  // copy.
  SaveData& save() { return sd().mysaveData; }
};

TEST_F(Grants, CountsSaturateAtTheLargestInt) {
  openMenu();
  SuccedMgr* drops = eng::world().create("drops")->add<SuccedMgr>();
  struct Row {
    const char* name;
    // Gives back an int& so the same lambda can set the count and read it again. It looks the
    // field up anew after the grant instead of keeping an old reference.
    std::function<int&()> counter;
    std::function<void()> grant;
  };
  auto good = [](int id, int sec, int count) { return goodData{.goodId = id, .secId = sec, .count = count}; };
  // Sub-ids count from one and the lists from zero: equipment 2 lands in lsEquip[1] and material 5
  // in lsDropCai[4].
  const Row rows[] = {
      {"crystal marks", [&]() -> int& { return save().crystlNum; }, [&] { goods::grant(good(4, 0, 5)); }},
      {"medals", [&]() -> int& { return sd().s_dataObj(HT::Dilong).card_num; }, [&] { goods::grant(good(5, 3, 5)); }},
      {"equipment", [&]() -> int& { return save().lsEquip[1]; }, [&] { goods::grant(good(7, 2, 1)); }},
      {"materials", [&]() -> int& { return save().lsDropCai[4]; }, [&] { goods::grant(good(15, 5, 3)); }},
      {"lucky coins", [&]() -> int& { return save().luckGold; }, [&] { goods::grant(good(16, 0, 9)); }},
      {"battle drop: crystal marks", [&]() -> int& { return save().crystlNum; }, [&] { drops->getGood(good(4, 0, 5)); }},
      {"battle drop: medals", [&]() -> int& { return sd().s_dataObj(HT::Qishi).card_num; },
       [&] { drops->getGood(good(5, 1, 5)); }},
      {"battle drop: equipment", [&]() -> int& { return save().lsEquip[0]; }, [&] { drops->getGood(good(8, 1, 1)); }},
      {"battle drop: materials", [&]() -> int& { return save().lsDropCai[0]; }, [&] { drops->getGood(good(15, 1, 1)); }},
      {"battle drop: lucky coins", [&]() -> int& { return save().luckGold; }, [&] { drops->getGood(good(16, 0, 2)); }},
      {"sign-in keys", [&]() -> int& { return save().boxYaoshi; }, [&] { signin::grantItem(save(), 7, 3, true); }},
      {"sweep tickets", [&]() -> int& { return save().saoNum; },
       [&] {
         save().canSaoVedio = true;
         at("Canvas/warCfg")->get<WarConfig>()->rewardSaoVedio();
       }},
      {"task progress", [&]() -> int& { return save().lsJobs[0].fishNum; }, [&] { sd().upJobFishData(1, 7); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // From here adding even 1 would overflow. It is set for each row because some rows share a
    // counter, such as luckGold for a plain grant and for a battle drop.
    r.counter() = INT_MAX;
    r.grant();
    EXPECT_EQ(r.counter(), INT_MAX);
  }
}

// A daily good an edited save made ungrantable (an equipment id past the
// table) is refused before paying, and the shop rolls its goods again when it
// reads such a list. (Empty stock lists are padded on load.)
TEST_F(Grants, AGoodThatCannotBeGrantedIsNotSold) {
  struct Case {
    goodData g;
    bool grantable;
  };
  // Pairs sit on both sides of a limit: material 14 passes and 15 does not, medal fragment 19
  // passes and 20 does not. A negative count is refused too, since granting it would take goods
  // away.
  const Case cases[] = {
      {{.goodId = 7, .secId = 999, .count = 1}, false},  {{.goodId = 7, .secId = 68, .count = 1}, true},
      {{.goodId = 9, .secId = 0, .count = 1}, false},    {{.goodId = 15, .secId = 14, .count = 1}, true},
      {{.goodId = 15, .secId = 15, .count = 1}, false},  {{.goodId = 6, .secId = 19, .count = 5}, true},
      {{.goodId = 6, .secId = 20, .count = 5}, false},   {{.goodId = 13, .secId = 0, .count = 1}, false},
      {{.goodId = 1, .secId = 0, .count = -100}, false}, {{.goodId = 5, .secId = 4, .count = 2}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(goods::grantable(c.g), c.grantable) << c.g.toString();

  openMenu();
  press("Canvas/btnShop");
  ASSERT_EQ(save().lsDayGoods.size(), 6u);
  // setGold takes a change, not a balance: holding 200, it would be given 4800. With 5000 in hand,
  // the purchase cannot fail for want of gold.
  save().setGold(5000 - save().getGold());
  goodData bad;
  bad.setInsDays(7, 999, 1, 0, 1000);
  // Daily goods carry their own index in the list, so this one needs 1 to stand in for
  // lsDayGoods[1].
  bad.ii = 1;
  save().lsDayGoods[1] = bad;
  // The tile was filled when the shop opened, so it is given the bad good as well. Otherwise the
  // press below would buy the old one.
  at("Canvas/shop/box/goodBean2")->get<goodBean>()->initByData(bad);
  press("Canvas/shop/box/goodBean2/btnBuy");
  EXPECT_EQ(save().getGold(), 5000) << "nothing paid";
  EXPECT_FALSE(save().lsDayGoods[1].ifBuy);

  // Capturing starts before doInit, which is the call expected to log the refusal.
  cgtest::LogCapture log;
  // The bad good is still in slot 1, so reading the list again must replace it.
  at("Canvas/shop")->get<ShopMgr>()->doInit();
  for (const goodData& g : save().lsDayGoods) EXPECT_TRUE(goods::grantable(g)) << g.toString();
  EXPECT_GE(log.count({"daily goods", "cannot be granted"}), 1) << log.all();
}

}  // namespace
