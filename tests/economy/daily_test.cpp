// The daily screens: the supply strip's rolls and cooldowns on the device
// clock, the sign-in cycle and idle gold on the network clock (nothing
// happens before a network time has arrived), and the screens' taps.
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "data/CommonSet.h"
#include "economy/PaoGoldRun.h"
#include "economy/QianMgr.h"
#include "economy/ZhiyMgr.h"
#include "economy/idle_gold.h"
#include "economy/signin_rules.h"
#include "economy/supply_rules.h"
#include "menu/UISetting.h"
#include "menu/badges.h"
#include "platform/random.h"
#include "../menu/menu_fixture.h"

using plat::DateTime;
using HT = GameData::HeroType;

namespace {
// The tests drive two separate clocks: the device clock through the fixture's clock->now and the
// network clock through gomore::Instance->netTime. A screen test opens the menu, presses paths,
// steps game time, then reads the live record or the objects. Reading the record back from disk
// comes last, because it tears the world down.
class Daily : public MenuWorld {
 protected:
  // Badges are read through free functions, so their state does not belong to the fixture object.
  // It is reset here so that a dot lit by one test cannot answer for the next.
  void SetUp() override {
    MenuWorld::SetUp();
    badges::reset();
  }
  // The menu as --scene 0508 opens it, with the network clock at `net`
  // (the minimum date: no answer yet).
  void openMenuAt(DateTime net) {
    // The network time can be set only after the scene start, which has to provide
    // gomore::Instance. The three steps then let the menu run with that time. A failed ASSERT here
    // returns from this helper only; the calling test goes on.
    ASSERT_TRUE(scenes::startInScene(eng::world(), scenes::kMenuScene));
    ASSERT_TRUE(gomore::Instance);
    gomore::Instance->netTime = net;
    steps(3);
  }
  // A reference into the live singleton: writing through it changes the running game. Take it anew
  // after reloaded(), which destroys that instance.
  SaveData& save() { return sd().mysaveData; }
  // Active or not: the world's find sees active objects only.
  bool active(const std::string& path) {
    // Drops the 7 characters of "Canvas/" and searches below the canvas, so
    // "Canvas/zhiyuan/box/btnGet" is looked up as "zhiyuan/box/btnGet". An unknown path is a test
    // failure as well as false; otherwise a misspelt path would satisfy EXPECT_FALSE. The answer
    // is the object's own flag, not that of its parents.
    auto* canvas = at("Canvas");
    auto* o = canvas && path.rfind("Canvas/", 0) == 0 ? canvas->find(path.substr(7)) : nullptr;
    if (!o) ADD_FAILURE() << "no object " << path;
    return o && o->activeSelf();
  }
  // The record as the next start reads it from disk.
  SaveData reloaded() {
    // The order matters: the record is flushed while its owner still exists, then the world, the
    // singleton and the network object go, and the next sd() has to load from the file. The result
    // is a copy, so it does not follow later changes.
    EXPECT_TRUE(sd().flushSave());
    eng::resetWorld();
    SingtonData::destroyInstanceForTests();
    gomore::Instance = {};
    scenes::registerAll(eng::world());
    return sd().mysaveData;
  }
  int bubbles() {
    // Counts only children that carry a PaoGoldRun, since the page may hold other objects. Without
    // an active gold page the answer is 0.
    int n = 0;
    if (auto* p = at("Canvas/goldPage"))
      for (auto* c : p->children()) n += c->get<PaoGoldRun>() != nullptr;
    return n;
  }
  // Net time at 12:00 local on the fixture's date.
  const DateTime noon = DateTime::fromCivil(2026, 3, 10, 12, 0, 0);
};
}  // namespace

// ---------------------------------------------------------------- supply strip

TEST_F(Daily, SupplyRollsBySeedAndKind) {
  SaveData s;
  plat::seedRandom(11);
  // Both strips come from the same untouched record and the same seed, so a difference between
  // them could only come from the roll itself.
  const auto a = supply::rollStrip(s);
  plat::seedRandom(11);
  const auto b = supply::rollStrip(s);
  ASSERT_EQ(a.size(), 50u);
  std::set<int> kinds;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].toString(), b[i].toString()) << "the same seed rolls the same strip, item " << i;
    kinds.insert(a[i].goodId);
  }
  // With uniform draws, seeing five kinds or fewer has a chance of at most 56 × (5/8)^50, a few in
  // a billion. The seed is fixed too, so the result does not vary between runs.
  EXPECT_GE(kinds.size(), 6u) << "50 uniform draws over 8 kinds";

  // secIds is the exact set of secId values that the rolls of a kind must produce; {0} means there
  // is nothing to choose. The gold counts grow with the cleared levels: 550 is 50 × (10 + 1), 1500
  // is 50 × (25 + 4 + 1), and with both chapters complete 3000 is 50 × (25 + 35).
  struct Row { const char* what; int kind; int sc1, sc2; bool pass1, pass2; int good, count; std::set<int> secIds; };
  const Row rows[] = {
      {"gold, chapter 1 open, 10 cleared", 1, 10, 0, false, false, 1, 550, {0}},
      {"gold, chapter 2 open, 4 cleared", 1, 25, 4, true, false, 1, 1500, {0}},
      {"gold, both complete", 1, 25, 35, true, true, 1, 3000, {0}},
      {"diamonds", 2, 0, 0, false, false, 2, 50, {0}},
      {"skill stone", 3, 0, 0, false, false, 3, 1, {0}},
      {"crystal mark", 4, 0, 0, false, false, 4, 1, {0}},
      {"hero medal", 5, 0, 0, false, false, 5, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"card fragment", 6, 0, 0, false, false, 6, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
      {"one equipment", 7, 0, 0, false, false, 7, 1, {1, 2, 35, 52}},
      {"two equipment", 8, 0, 0, false, false, 8, 2, {1, 2, 35, 52}},
  };
  for (const Row& r : rows) {
    // One record serves all rows, so all four progress fields are set each time and no row
    // inherits the chapter state of the one before.
    s.unlock_sc1_lv1 = r.sc1, s.unlock_sc2_lv1 = r.sc2, s.ifPassCom_1 = r.pass1, s.ifPassCom_2 = r.pass2;
    std::set<int> seen;
    // The set comparison below fails on a missing id as well as on a foreign one, so there must be
    // enough rolls to meet every id. For the 18 card ids, 400 uniform rolls miss one with a chance
    // of about 18 × (17/18)^400, roughly 2 in a billion.
    for (int i = 0; i < 400; ++i) {
      const goodData g = supply::rollItem(r.kind, s);
      ASSERT_EQ(g.goodId, r.good) << r.what;
      ASSERT_EQ(g.count, r.count) << r.what;
      seen.insert(g.secId);
    }
    EXPECT_EQ(seen, r.secIds) << r.what;
  }
}

TEST_F(Daily, SupplyCooldownsGrowAndOneLimitHolds) {
  SaveData& s = save();
  DateTime t = DateTime::fromCivil(2026, 3, 10, 9, 0, 0);
  supply::rebuild(s, t);
  // The rebuild at 09:00 stores 06:00 of that day, not the moment of the rebuild. The next strip
  // is therefore due at the day's boundary, however late the player came.
  EXPECT_EQ(CommonSet::GetTime(s.timeZhiUp), DateTime::fromCivil(2026, 3, 10, 6, 0, 0));
  const int gold = s.getGold();
  int expectedGold = gold;
  // The wait starts at 180 s and grows by 60 s a claim until it reaches 600 s at the eighth; from
  // there it stays at 600.
  const int waits[] = {180, 240, 300, 360, 420, 480, 540, 600, 600, 600};
  for (int i = 0; i < 50; ++i) {
    // Copied before the claim, so that the item handed out can be compared with the one the strip
    // promised at this position.
    const goodData next = s.lsGoods[size_t(i)];
    ASSERT_EQ(supply::state(s, t), supply::State::Ready) << i;
    goodData got;
    ASSERT_TRUE(supply::claim(s, t, &got)) << i;
    EXPECT_EQ(got.toString(), next.toString());
    if (got.goodId == 1) expectedGold += got.count;
    const int wait = i < 10 ? waits[i] : 600;
    EXPECT_EQ(s.zhiCd, wait) << "claim " << i + 1;
    EXPECT_EQ(supply::cooldownLeft(s, t.addSeconds(wait - 1)), 1);
    // The claim handler checks the cooldown itself, also from the 30th claim on.
    EXPECT_FALSE(supply::claim(s, t.addSeconds(wait - 1))) << "claim " << i + 2 << " during the cooldown";
    // Moves on by exactly the wait, so the Ready check of the next round also proves that the
    // cooldown ends at its last second and not one later. All 50 waits add up to 2520 + 43 × 600 =
    // 28320 s, which puts t at 16:52 of the same day.
    t = t.addSeconds(wait);
  }
  EXPECT_EQ(s.getGold(), expectedGold);
  EXPECT_EQ(supply::state(s, t), supply::State::UsedUp);
  EXPECT_FALSE(supply::claim(s, t));
  EXPECT_EQ(s.numGetZhi, 50);

  // The rebuild: 24 whole hours from the stored 06:00 on the device clock, either way.
  const DateTime six = CommonSet::GetTime(s.timeZhiUp);
  // Only whole hours count: 23.99 is still 23. An empty or unreadable stamp counts as due, so a
  // new or damaged record gets a strip instead of waiting on a time it does not have.
  EXPECT_FALSE(supply::rebuildDue(s.timeZhiUp, six.addHours(23.99)));
  EXPECT_TRUE(supply::rebuildDue(s.timeZhiUp, six.addHours(24)));
  EXPECT_TRUE(supply::rebuildDue(s.timeZhiUp, six.addHours(-24)));
  EXPECT_TRUE(supply::rebuildDue("", six));
  EXPECT_TRUE(supply::rebuildDue("garbage", six));
  // A clock moved back during a cooldown: the distance counts.
  SaveData c;
  supply::rebuild(c, six);
  ASSERT_TRUE(supply::claim(c, six));
  // The claim started a wait of 180 s. A clock 60 s behind the claim is a distance of 60, still
  // cooling; 180 s behind is as good as 180 s ahead.
  EXPECT_EQ(supply::state(c, six.addSeconds(-60)), supply::State::Cooling);
  EXPECT_EQ(supply::state(c, six.addSeconds(-180)), supply::State::Ready);
}

TEST_F(Daily, SupplyScreenClaimsSavesAndCoolsDown) {
  openMenuAt(noon);
  press("Canvas/btnZhiyuan");
  ASSERT_TRUE(onScreen("Canvas/zhiyuan"));
  // Opening the screen again must reuse or replace its cells. If each opening added its own, five
  // openings would leave far more than the 51 children expected below.
  for (int i = 0; i < 4; ++i) press("Canvas/zhiyuan/box/btnClose"), press("Canvas/btnZhiyuan");
  EXPECT_EQ(at("Canvas/zhiyuan/box/list/content")->childCount(), 51) << "50 cells and the first cell's mark";
  EXPECT_TRUE(badges::shown(8));
  const int gold = save().getGold(), zuan = save().getZuan();
  const goodData first = save().lsGoods[0];
  press("Canvas/zhiyuan/box/btnGet");
  EXPECT_EQ(save().numGetZhi, 1);
  EXPECT_FALSE(active("Canvas/zhiyuan/box/btnGet"));
  EXPECT_TRUE(active("Canvas/zhiyuan/box/tmObj1"));
  // 180 s is shown as 03:00, with minutes and seconds in separate texts padded to two digits.
  EXPECT_EQ(text("Canvas/zhiyuan/box/tmObj1/tmfen"), "03");
  EXPECT_EQ(text("Canvas/zhiyuan/box/tmObj1/tmmiao"), "00");
  EXPECT_FALSE(badges::shown(8));
  steps(52);  // a second of game time
  // The text runs on with game time between openings, while the button waits for the device clock.
  // The two are checked apart because only the second decides about a claim.
  EXPECT_EQ(text("Canvas/zhiyuan/box/tmObj1/tmmiao"), "59");
  // Game time alone does not end the cooldown: the device clock has not moved.
  steps(181 * 51);
  EXPECT_FALSE(active("Canvas/zhiyuan/box/btnGet"));
  EXPECT_EQ(save().numGetZhi, 1);
  // The countdown runs from the stored stamp: the device clock moves on while closed.
  clock->now = clock->now.addSeconds(180);
  press("Canvas/zhiyuan/box/btnClose"), press("Canvas/btnZhiyuan");
  EXPECT_TRUE(active("Canvas/zhiyuan/box/btnGet"));
  EXPECT_TRUE(badges::shown(8));
  const goodData second = save().lsGoods[1];
  press("Canvas/zhiyuan/box/btnGet");
  EXPECT_EQ(save().zhiCd, 240);

  // All claimed: a grey button, no countdown, no dot.
  const SaveData kept = save();
  save().numGetZhi = 50, save().ifZhiCd = false;
  press("Canvas/zhiyuan/box/btnClose"), press("Canvas/btnZhiyuan");
  EXPECT_EQ(text("Canvas/zhiyuan/box/btnGet"), "今日已领完");
  EXPECT_FALSE(active("Canvas/zhiyuan/box/tmObj1"));
  EXPECT_FALSE(badges::shown(8));
  press("Canvas/zhiyuan/box/btnGet");
  EXPECT_EQ(save().numGetZhi, 50);
  // The forced "all claimed" state is undone and saved before the reload; otherwise the record on
  // disk would hold 50 claims instead of the two really made.
  save().numGetZhi = kept.numGetZhi, save().ifZhiCd = kept.ifZhiCd;
  sd().SaveMyData();

  // Killed right after the claim: the next start reads both items from disk.
  auto worth = [](const goodData& g, int id) { return g.goodId == id ? g.count : 0; };
  SaveData back = reloaded();
  // Only items of id 1 add gold and only those of id 2 add diamonds; other kinds count as 0. The
  // sums therefore hold whatever the strip happened to roll.
  EXPECT_EQ(back.numGetZhi, 2);
  EXPECT_EQ(back.getGold(), gold + worth(first, 1) + worth(second, 1));
  EXPECT_EQ(back.getZuan(), zuan + worth(first, 2) + worth(second, 2));
}

// ---------------------------------------------------------------- sign-in

TEST_F(Daily, SignInDayArithmetic) {
  const DateTime start = DateTime::fromCivil(2026, 3, 10, 6, 0, 0);
  struct Row { const char* what; double hours; int day; };
  const Row rows[] = {
      {"the first 06:00", 0, 1},
      {"05:59 next morning", 23.98, 1},
      {"06:00 next morning", 24, 2},
      {"the last day", 27 * 24 + 23, 28},
      {"the day after the cycle", 28 * 24, 29},
      // Counted in either direction.
      {"the clock went back a little", -0.01, 1},
      {"the clock went back three days", -3 * 24, 4},
      {"a start left 173 years ahead", -173 * 365 * 24.0, 173 * 365 + 1},
  };
  // The day is the number of whole 24-hour spans between the two times, in either direction, plus
  // one: 23.98 h gives 0 + 1 = 1, 671 h gives 27 + 1 = 28, and -72 h gives 3 + 1 = 4.
  for (const Row& r : rows) EXPECT_EQ(signin::dayNumber(start, start.addHours(r.hours)), r.day) << r.what;

  SaveData s;
  signin::Today today;
  EXPECT_FALSE(signin::refresh(s, std::nullopt, today)) << "no network time: nothing starts";
  EXPECT_FALSE(s.ifOpenQian);
  EXPECT_FALSE(today.claimable);

  const DateTime net = DateTime::fromCivil(2026, 3, 10, 5, 30, 0);  // before 06:00: yesterday's day
  ASSERT_TRUE(signin::refresh(s, net, today));
  EXPECT_EQ(CommonSet::GetTime(s.timeQianOne), DateTime::fromCivil(2026, 3, 9, 6, 0, 0));
  EXPECT_EQ(today.day, 1);
  EXPECT_TRUE(today.claimable);
  // Day 1 is marked as claimed so that the next refresh can show both sides: passed days still
  // open turn to 1 (missed), while a claimed one keeps its 2. From 9 March 06:00 to 14 March 05:30
  // there are four whole days, so today is day 5.
  s.lsQian[0] = signin::Claimed;

  // Three days skipped: those are missed, today stays claimable.
  signin::refresh(s, net.addDays(4), today);
  EXPECT_EQ(today.day, 5);
  EXPECT_EQ(std::vector<int>(s.lsQian.begin(), s.lsQian.begin() + 5), (std::vector<int>{2, 1, 1, 1, 0}));

  // No valid time: the cycle is left alone.
  const SaveData before = s;
  EXPECT_FALSE(signin::refresh(s, std::nullopt, today));
  EXPECT_EQ(s.lsQian, before.lsQian);
  EXPECT_EQ(s.timeQianOne, before.timeQianOne);
  // today still held a claimable day from the refresh before; a refresh without a time must clear
  // it, or the screen could offer a claim on an old answer.
  EXPECT_FALSE(today.claimable);

  // A cycle started on a far-future answer ends when the true time is back:
  // day 1 of a new cycle is claimable today.
  {
    // Works on a copy, so the running cycle in s stays as it is for the check of the cycle's end
    // further down.
    SaveData ahead = s;
    ahead.timeQianOne = CommonSet::GetTimeStamp(DateTime::fromCivil(2199, 6, 1, 6, 0, 0));
    ahead.lsQian.assign(28, signin::NotYet);
    ahead.lsQian[0] = signin::Claimed;
    ASSERT_TRUE(signin::refresh(ahead, net.addDays(4), today));
    EXPECT_EQ(today.day, 1);
    EXPECT_TRUE(today.claimable);
    EXPECT_EQ(CommonSet::GetTime(ahead.timeQianOne), DateTime::fromCivil(2026, 3, 13, 6, 0, 0));
  }

  // Over the cycle's end: day 29 starts a new cycle with today as day 1.
  signin::refresh(s, net.addDays(28).addHours(1), today);
  // The extra hour carries the time from 05:30 to 06:30 on 7 April, past the day's boundary. That
  // is 29 whole days after the stored start, beyond the 28 of a cycle, so the new one begins at
  // 06:00 that morning.
  EXPECT_EQ(today.day, 1);
  EXPECT_EQ(CommonSet::GetTime(s.timeQianOne), DateTime::fromCivil(2026, 4, 7, 6, 0, 0));
  // The states are 0, 1 and 2, never negative, so a sum of 0 means that no claimed or missed day
  // was carried into the new cycle.
  EXPECT_EQ(std::accumulate(s.lsQian.begin(), s.lsQian.end(), 0), 0);
}

TEST_F(Daily, SignInRewardsByItem) {
  openMenuAt(noon);
  SaveData& s = save();
  struct Row { const char* what; int item, count; bool doubled; std::function<int()> got; int gain; };
  const Row rows[] = {
      {"diamonds", 1, 100, false, [&] { return s.getZuan(); }, 100},
      {"doubled diamonds", 1, 50, true, [&] { return s.getZuan(); }, 100},
      {"skill stones", 2, 30, false, [&] { return s.getSkup(); }, 30},
      {"crystal marks", 3, 5, true, [&] { return s.crystlNum; }, 10},
      {"box keys", 7, 2, false, [&] { return s.boxYaoshi; }, 2},
      {"item 6 grants nothing", 6, 9, false, [&] { return s.getZuan() + s.getSkup() + s.crystlNum + s.boxYaoshi; }, 0},
  };
  for (const Row& r : rows) {
    // Rows share one record and several read the same counter, so each is judged by its own
    // difference and not by a total.
    const int was = r.got();
    signin::grantItem(s, r.item, r.count, r.doubled);
    EXPECT_EQ(r.got() - was, r.gain) << r.what;
  }
  // The sniper fills the first empty slot of the hand only, doubled or not.
  s.lsHandHeroCfg = {HT::Qishi, HT::Nobody, HT::Nobody};
  // Doubling has no meaning for a hero: with doubled set, one slot is filled and the second empty
  // one stays empty.
  signin::grantItem(s, 4, 1, true);
  EXPECT_EQ(s.lsHandHeroCfg, (std::vector<HT>{HT::Qishi, HT::Jujishou, HT::Nobody}));
  EXPECT_TRUE(sd().s_dataObj(HT::Jujishou).unLock);
  // A level other than the starting one makes a repeated unlock visible, since granting the hero
  // again must not set it back.
  sd().s_dataObj(HT::Jujishou).hero_lv = 31;
  s.lsHandHeroCfg = {HT::Qishi, HT::Fashi, HT::Dilong};
  signin::grantItem(s, 4, 1, false);
  EXPECT_EQ(sd().s_dataObj(HT::Jujishou).hero_lv, 31) << "an unlocked hero keeps its level";
  EXPECT_EQ(s.lsHandHeroCfg, (std::vector<HT>{HT::Qishi, HT::Fashi, HT::Dilong})) << "a full hand stays";
  signin::grantItem(s, 5, 1, false);
  EXPECT_EQ(sd().sCardObj(3).lv, 1);
  EXPECT_EQ(std::count(s.lsHandCardCfg.begin(), s.lsHandCardCfg.end(), 3), 1);
}

TEST_F(Daily, SignInScreenWaitsForTheNetworkTimeThenClaims) {
  openMenuAt(DateTime::minValue());
  press("Canvas/btnQiandao");
  EXPECT_FALSE(save().ifOpenQian) << "no cycle from the minimum date";
  EXPECT_FALSE(active("Canvas/qiandao/box/btnGet"));
  EXPECT_FALSE(badges::shown(7));
  EXPECT_TRUE(UiTools::hasRewardHandler(7));
  EXPECT_TRUE(UiTools::hasRewardHandler(9));

  gomore::Instance->netTime = noon;
  // The screen is closed and opened again so that it looks at the time which has now arrived; the
  // cycle starts on this opening.
  press("Canvas/qiandao/box/btnClose"), press("Canvas/btnQiandao");
  ASSERT_TRUE(save().ifOpenQian);
  EXPECT_TRUE(active("Canvas/qiandao/box/btnGet"));
  EXPECT_TRUE(badges::shown(7));
  EXPECT_EQ(text("Canvas/qiandao/box/txtDay"), "第1天");
  const int zuan = save().getZuan();
  // The amount is read from the game's own sign-in table, where it is stored as text, so the test
  // follows a change of the data.
  const int count = CommonSet::strToInt(sd().getQianData(1, 3));
  press("Canvas/qiandao/box/btnGet");
  EXPECT_EQ(save().getZuan(), zuan + count);
  EXPECT_FALSE(active("Canvas/qiandao/box/btnGet"));
  EXPECT_TRUE(active("Canvas/qiandao/box/grid/day1/gou"));
  EXPECT_FALSE(badges::shown(7));

  // Three days later: days 2 and 3 missed. Day 2 is made up by a watched
  // video (type 7), day 3 at once without ads.
  gomore::Instance->netTime = noon.addDays(3);
  press("Canvas/qiandao/box/btnClose"), press("Canvas/btnQiandao");
  ASSERT_TRUE(active("Canvas/qiandao/box/grid/day2/btnBu"));
  EXPECT_FALSE(active("Canvas/qiandao/box/btnGet2")) << "doubling is for day 1";
  // A video becomes ready only after some steps. The wait ends as soon as it is, and gives up
  // after 600 steps, where the ASSERT stops the test before a press that could not lead to a
  // reward.
  for (int i = 0; i < 600 && !gomore::Instance->videoReady(); ++i) steps(1);
  ASSERT_TRUE(gomore::Instance->videoReady());
  const int skup = save().getSkup();
  press("Canvas/qiandao/box/grid/day2/btnBu");
  steps(60);
  video->close();
  steps(3);
  EXPECT_EQ(save().getSkup(), skup + CommonSet::strToInt(sd().getQianData(2, 3)));
  EXPECT_EQ(save().lsQian[1], signin::Claimed);
  EXPECT_FALSE(active("Canvas/qiandao/box/grid/day2/btnBu"));
  // Without ads the day is claimed within the press itself: no video is waited for or closed.
  save().noAds = true;
  press("Canvas/qiandao/box/grid/day3/btnBu");
  EXPECT_EQ(save().lsQian[2], signin::Claimed);
  const SaveData back = reloaded();
  EXPECT_EQ(back.lsQian[1], signin::Claimed);
  EXPECT_EQ(back.lsQian[2], signin::Claimed);
}

TEST_F(Daily, SignInPopupHidesAfterTwoSecondsOrAtAPress) {
  openMenuAt(noon);
  press("Canvas/btnQiandao");
  press("Canvas/qiandao/box/grid/day1/logo");
  ASSERT_TRUE(active("Canvas/qiandao/msgShow"));
  EXPECT_EQ(text("Canvas/qiandao/msgShow/msgbg2/texShow"), "通用货币。");
  // 90 steps stay just under the two seconds and 110 in all go past them, which pins the time from
  // both sides. The second popup is closed by a press with no such wait.
  steps(90);
  EXPECT_TRUE(active("Canvas/qiandao/msgShow"));
  steps(20);
  EXPECT_FALSE(active("Canvas/qiandao/msgShow"));
  press("Canvas/qiandao/box/grid/day3/logo");
  press("Canvas/qiandao/msgShow/msgbg2");
  EXPECT_FALSE(active("Canvas/qiandao/msgShow"));
}

// ---------------------------------------------------------------- idle gold

TEST_F(Daily, IdleGoldStockAndClock) {
  struct Row { const char* what; double seconds; int gold, clock; bool running; };
  const Row rows[] = {
      {"0 s", 0, 0, 0, true},
      {"10 s", 10, 0, 10, true},
      {"59 s", 59, 0, 59, true},
      {"30 min", 1800, 600, 1800, true},
      {"12 h", 43200, 14400, 43200, true},
      {"13 h", 46800, 14400, 43200, false},
      {"clock behind by 13 h", -46800, 14400, 43200, false},
  };
  for (const Row& r : rows) {
    // Gold is paid for whole minutes while the clock keeps the seconds: 59 s give 0 gold, 1800 s
    // give 30 × 20 = 600. Both stop at 12 hours, 720 × 20 = 14400, and the sign of the distance
    // does not matter.
    const idle::Stock st = idle::stockAfter(r.seconds, 20);
    EXPECT_EQ(st.gold, r.gold) << r.what;
    EXPECT_EQ(st.clock, r.clock) << r.what;
    EXPECT_EQ(st.running, r.running) << r.what;
  }
  // A coin of 2 at 20 a minute takes 6 s off the clock; the last coin empties it.
  const DateTime now = noon;
  idle::Collected c = idle::collect(2, 20, 1800, 600, now);
  EXPECT_EQ(c.clock, 1794);
  EXPECT_EQ(c.paoGold, 598);
  EXPECT_EQ(c.last, now.addSeconds(-598 * 60 / 20));
  // 10 gold at 20 a minute is worth 30 s, more than the 20 s on the clock; it stops at 0 instead
  // of going negative. With no stock left the stamp becomes now.
  c = idle::collect(10, 20, 20, 10, now);
  EXPECT_EQ(c.clock, 0);
  EXPECT_EQ(c.paoGold, 0);
  EXPECT_EQ(c.last, now);
}

TEST_F(Daily, IdleGoldSplitsPricesExactly) {
  struct Coins { int price; std::vector<int> coins; };
  // The first four coins take a fifth each, rounded down, and the last takes the rest: 12 gives 2,
  // 2, 2, 2 and 12 - 8 = 4. A negative price yields five zeros.
  for (const Coins& c : {Coins{12, {2, 2, 2, 2, 4}}, Coins{3, {0, 0, 0, 0, 3}}, Coins{0, {0, 0, 0, 0, 0}},
                         Coins{5000, {1000, 1000, 1000, 1000, 1000}}, Coins{-7, {0, 0, 0, 0, 0}}})
    EXPECT_EQ(idle::coinPrices(c.price), c.coins) << c.price;
  openMenuAt(noon);
  EXPECT_TRUE(idle::bubblePrices(0, sd().lsPao(0)).empty()) << "no stock, no bubbles";
  for (int gold : {1, 10, 599, 2999, 3000, 5000, 7321, 9000, 20010, 56999, 57000, 60480}) {
    const auto prices = idle::bubblePrices(gold, sd().lsPao(gold));
    // Rounding must neither lose nor create gold: the bubbles together hold exactly the stock, and
    // none of them is empty.
    EXPECT_EQ(std::accumulate(prices.begin(), prices.end(), 0), gold) << gold;
    for (int p : prices) EXPECT_GT(p, 0) << gold;
  }
}

TEST_F(Daily, IdleGoldBubblesPayOnArrival) {
  // No network time yet: no stock from year 1, the stamp stays.
  openMenuAt(DateTime::minValue());
  EXPECT_EQ(bubbles(), 0);
  EXPECT_EQ(sd().paoGold, 0);
  // Only the world and the network object are renewed; the singleton stays, so the stamp written
  // next is still there when the menu opens for the second time.
  eng::resetWorld();
  gomore::Instance = {};
  scenes::registerAll(eng::world());

  save().timePaoLast = CommonSet::GetTimeStamp(noon.addSeconds(-1800));
  openMenuAt(noon);
  const int rate = CommonSet::getNumByRd();
  EXPECT_EQ(sd().paoGold, rate * 30);
  EXPECT_EQ(text("Canvas/guaGold/guamini"), "30");
  EXPECT_EQ(text("Canvas/guaGold/Text"), "+" + std::to_string(rate) + "/分钟");
  ASSERT_GT(bubbles(), 0);
  PaoGoldRun* b = nullptr;
  for (auto* c : at("Canvas/goldPage")->children())
    if ((b = c->get<PaoGoldRun>())) break;
  // Everything needed later is copied before the tap, so no check after the flight has to touch
  // the bubble again.
  const int price = b->price, gold = save().getGold(), task = save().lsJobs[17].fishNum;
  b->ButtonClick();
  b->ButtonClick();  // a second tap pays nothing more
  // The task counts at the tap, once for two taps, while the gold arrives only at the end of the
  // flight; hence the 400 steps before the counters are compared.
  EXPECT_EQ(save().lsJobs[17].fishNum, task + 1);
  steps(400);
  EXPECT_EQ(save().getGold(), gold + price);
  EXPECT_EQ(sd().paoGold, rate * 30 - price);
  EXPECT_EQ(text("Canvas/title/outGold"), std::to_string(gold + price));
  EXPECT_EQ(reloaded().getGold(), gold + price);
}

TEST_F(Daily, SignInDoubledByAWatchedVideo) {
  openMenuAt(noon);
  press("Canvas/btnQiandao");
  for (int i = 0; i < 600 && !gomore::Instance->videoReady(); ++i) steps(1);
  ASSERT_TRUE(gomore::Instance->videoReady());
  const int zuan = save().getZuan();
  press("Canvas/qiandao/box/btnGet2");
  EXPECT_EQ(save().getZuan(), zuan) << "nothing before the video ends";
  steps(60);
  video->close();
  steps(3);
  // The doubled claim replaces the plain one: the day pays twice its amount in one go, and
  // afterwards neither button is left to claim it again.
  EXPECT_EQ(save().getZuan(), zuan + 2 * CommonSet::strToInt(sd().getQianData(1, 3)));
  EXPECT_EQ(save().lsQian[0], signin::Claimed);
  EXPECT_FALSE(active("Canvas/qiandao/box/btnGet"));
  EXPECT_FALSE(active("Canvas/qiandao/box/btnGet2"));
}
