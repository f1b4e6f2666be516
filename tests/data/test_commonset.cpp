/*
 * Exercises the CommonSet helpers: geometry, random draws, time stamps, text parsing, id maps and
 * item counts. Most are plain functions checked against tables of inputs with the edge values
 * spelled out. inScene, allInScene and the count helpers work on the SingtonData instance instead,
 * so those tests run on the FreshDataDir fixture and set its fields first. Many expected values
 * pin fallbacks for unknown ids, which callers may receive in place of an error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "data/CommonSet.h"
#include "data_fixture.h"
#include "platform/random.h"

using GD = GameData;
using HT = GameData::HeroType;
using GT = GameData::GuaiType;
using RT = GameData::RangeType;
using plat::DateTime;

// All limits are strict. For juxing, lent is the reach on the facing side and kuan the reach up
// and down from the centre; a target at the same x counts as ahead for both facings. For yuan,
// lent is the radius: offset (3, 4) is exactly 5 away and is out, while (3, 3.9) is about 4.92 and
// is in.
TEST(Geometry, RangeTests) {
  struct Case {
    Vector3 target, self;
    bool right;
    RT type;
    float lent, kuan;
    bool in;
  };
  const Case cases[] = {
      {{0, 0.5f, 0}, {0, 0, 0}, true, RT::juxing, 2, 1, true},   // straight above, facing right
      {{0, 0.5f, 0}, {0, 0, 0}, false, RT::juxing, 2, 1, true},  // and facing left
      {{0, 1, 0}, {0, 0, 0}, true, RT::juxing, 2, 1, false},     // |dy| == kuan
      {{2, 0, 0}, {0, 0, 0}, true, RT::juxing, 2, 1, false},     // |dx| == lent
      {{1.9f, 0, 0}, {0, 0, 0}, true, RT::juxing, 2, 1, true},
      {{-1, 0, 0}, {0, 0, 0}, true, RT::juxing, 2, 1, false},    // behind
      {{-1, 0, 0}, {0, 0, 0}, false, RT::juxing, 2, 1, true},
      {{3, 4, 9}, {0, 0, -9}, true, RT::yuan, 5, 0, false},      // exactly at lent; z ignored
      {{3, 3.9f, 9}, {0, 0, 0}, false, RT::yuan, 5, 0, true},
      {{0.1f, 0, 0}, {0, 0, 0}, true, RT::shanxing, 5, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y << " type " << int(c.type));
    EXPECT_EQ(CommonSet::ifInRange(c.target, c.self, c.right, c.type, c.lent, c.kuan), c.in);
  }
  // The shielded giant reaches 1.6 further left whichever way it faces.
  Vector3 t{-1.5f, 0, 0};
  // The target is 1.5 away, beyond the radius of 1 but within 1 + 1.6 = 2.6 on the left.
  EXPECT_FALSE(CommonSet::ifInRange(GT::FengJuRen, t, {0, 0, 0}, true, RT::yuan, 1, 0));
  EXPECT_TRUE(CommonSet::ifInRange(GT::FengJuRen_dun, t, {0, 0, 0}, true, RT::yuan, 1, 0));
}

TEST(Geometry, Rectangles) {
  FatRect a{0, 2, 0, 2};
  struct Case {
    FatRect b;
    bool inter;
  };
  // The results fit a test for a corner of one rectangle strictly inside the other. Identical
  // rectangles share their corners and a plus sign has no corner inside, so both give false.
  const Case cases[] = {
      {{1, 3, 1, 3}, true},        // corner inside
      {{0.5f, 1.5f, 0.5f, 1.5f}, true},  // inside
      {{0, 2, 0, 2}, false},       // identical
      {{-1, 3, 0.5f, 1.5f}, false},  // plus sign
      {{2, 4, 0, 2}, false},       // touching edge
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommonSet::ifRectInter(a, c.b), c.inter);
    // The answer must not depend on argument order: with one rectangle wholly inside the other,
    // just the inner one has corners inside.
    EXPECT_EQ(CommonSet::ifRectInter(c.b, a), c.inter);
  }
  // Equal arguments give a width of 0.8 but a height of 1.6, so the vertical measure applies both
  // up and down.
  FatRect r = CommonSet::getArect({1, 1, 0}, 0.8f, 0.8f);
  EXPECT_FLOAT_EQ(r.x2 - r.x1, 0.8f);
  EXPECT_FLOAT_EQ(r.y2 - r.y1, 1.6f);
  // The rectangle runs 6.2 to the left of the point and ends at the point itself.
  FatRect ls = CommonSet::getLsRect({10, 0, 0});
  EXPECT_FLOAT_EQ(ls.x1, 3.8f);
  EXPECT_FLOAT_EQ(ls.x2, 10);
  EXPECT_FALSE(CommonSet::ifInFatRect({0, 1, 0}, a));
  EXPECT_TRUE(CommonSet::ifInFatRect({1, 1, 0}, a));
  for (int i = 0; i < 50; ++i) {
    // The bounds are cut to whole numbers and the upper one is excluded: -2.7 to 3.9 becomes -2 up
    // to below 3, and 1.2 to 2.5 leaves y = 1.
    Vector3 p = CommonSet::getBornPosPao({-2.7f, 3.9f, 1.2f, 2.5f});
    EXPECT_TRUE(p.x >= -2 && p.x < 3 && p.y == 1) << p.x << "," << p.y;
  }
}

using SceneRects = FreshDataDir;
// inScene goes by warRect and allInScene by sceneRect, both with edges excluded. That is why x = 8
// passes the second although warRect ends at 5.
TEST_F(SceneRects, InSceneReadsTheDataObject) {
  SingtonData& sd = SingtonData::getInstance();
  sd.warRect = {-5, 5, -2, 2};
  sd.sceneRect = {-9, 9, -5, 5};
  EXPECT_TRUE(CommonSet::inScene({4.9f, 1.9f, 0}));
  EXPECT_FALSE(CommonSet::inScene({5, 0, 0}));
  EXPECT_FALSE(CommonSet::inScene({0, -2, 0}));
  EXPECT_TRUE(CommonSet::allInScene({8, 0, 0}));
  EXPECT_FALSE(CommonSet::allInScene({9, 0, 0}));
}

TEST(Geometry, AnglesAndDirections) {
  struct Case {
    Vector3 mid, outer;
    float angle;
  };
  // The angle is measured from the horizontal on the outer point's own side, so these results stay
  // within -90 to 90. Counter-clockwise is positive: (-1, -1) lies 45 degrees counter-clockwise
  // from left.
  const Case cases[] = {
      {{0, 0, 0}, {1, 1, 0}, 45},    // above, right side: positive
      {{0, 0, 0}, {-1, -1, 0}, 45},  // below, left side: positive
      {{0, 0, 0}, {1, -1, 0}, -45},
      {{0, 0, 0}, {-1, 1, 0}, -45},
      {{0, 0, 0}, {0, 1, 0}, -90},   // same x: leftward reference
      {{0, 0, 0}, {0, 0, 0}, 0},
      {{0, 0, 0}, {3, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outer.x << "," << c.outer.y);
    EXPECT_NEAR(CommonSet::getAngle(c.mid, c.outer), c.angle, 1e-3);
  }
  // VectorAngle is negative for a counter-clockwise turn from the first vector to the second, the
  // opposite sign to getAngle. A zero vector gives 0.
  EXPECT_NEAR(CommonSet::VectorAngle({1, 0}, {0, 1}), -90, 1e-3);
  EXPECT_NEAR(CommonSet::VectorAngle({0, 1}, {1, 0}), 90, 1e-3);
  EXPECT_NEAR(CommonSet::VectorAngle({1, 0}, {-1, 0}), 180, 1e-3);
  EXPECT_EQ(CommonSet::VectorAngle({0, 0}, {1, 0}), 0);
  // VectorAngle360 counts counter-clockwise upward, and equal directions give 360 rather than 0.
  EXPECT_NEAR(CommonSet::VectorAngle360({1, 0}, {0, 1}), 90, 1e-3);
  EXPECT_NEAR(CommonSet::VectorAngle360({0, 1}, {1, 0}), 270, 1e-3);
  EXPECT_NEAR(CommonSet::VectorAngle360({1, 0}, {1, 0}), 360, 1e-3);

  // Depth is ignored, so points differing just in z count as the same and give a zero vector
  // instead of a division by zero.
  EXPECT_EQ(CommonSet::getDir({1, 1, 0}, {1, 1, 5}), (Vector2{0, 0}));
  Vector2 d = CommonSet::getDir({0, 0, 0}, {3, -4, 0});
  EXPECT_FLOAT_EQ(d.x, 0.6f);
  EXPECT_FLOAT_EQ(d.y, -0.8f);
  Vector2 a = CommonSet::AngleToDir(90);
  EXPECT_NEAR(a.x, 0, 1e-6);
  EXPECT_NEAR(a.y, 1, 1e-6);
  for (int i = 0; i < 50; ++i) {
    Vector3 v = CommonSet::getRandV3();
    EXPECT_NEAR(std::hypot(v.x, v.y), 1, 1e-5);
    // Here each axis is bounded on its own; the length is not checked to be 1 as it is for
    // getRandV3.
    Vector3 o = CommonSet::getRandDir3();
    EXPECT_TRUE(o.x >= -0.99f && o.x <= 0.98f + 1e-6f && o.y >= -0.99f && o.y <= 0.98f + 1e-6f);
  }
}

TEST(Random, MaskPercentAndShuffle) {
  plat::seedRandom(7);
  std::set<int> masks;
  // Four different digits from 1 to 9 allow 9*8*7*6 = 3024 masks. With 2000 even draws about 1460
  // distinct ones are expected, so 1000 leaves a wide margin.
  for (int i = 0; i < 2000; ++i) {
    int m = CommonSet::getRaCao();
    ASSERT_GE(m, 1234);
    ASSERT_LE(m, 9876);
    std::set<int> digits;
    for (int k = 0, v = m; k < 4; ++k, v /= 10) digits.insert(v % 10);
    ASSERT_EQ(digits.size(), 4u);
    ASSERT_EQ(digits.count(0), 0u);
    masks.insert(m);
  }
  EXPECT_GT(masks.size(), 1000u);

  int hits0 = 0, hits100 = 0, hitsNeg = 0;
  for (int i = 0; i < 10000; ++i) {
    // A percentage of 0 still hits about once in a hundred draws, near 100 of 10000. A caller that
    // wants no hits has to pass a negative number.
    hits0 += CommonSet::byPersent(0);
    hits100 += CommonSet::byPersent(100);
    hitsNeg += CommonSet::byPersent(-1);
  }
  EXPECT_GT(hits0, 50);
  EXPECT_LT(hits0, 160);
  EXPECT_EQ(hits100, 10000);
  EXPECT_EQ(hitsNeg, 0);

  std::vector<int> empty, one{4};
  CommonSet::shuffle(empty);
  CommonSet::shuffle(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{4});
  std::vector<int> l{1, 2, 3, 4, 5};
  CommonSet::shuffle(l);
  // Sorting a copy checks that no element was lost or doubled; the shuffled order itself is not
  // tested.
  std::vector<int> sorted = l;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));

  for (int i = 0; i < 100; ++i) {
    int r = CommonSet::getRandIntOrfu(1, 10);
    // Odd draws come back positive and even ones negated: 3 stays 3, 4 becomes -4.
    EXPECT_TRUE((r > 0 && r % 2 == 1) || (r < 0 && -r % 2 == 0)) << r;
  }
  EXPECT_EQ(CommonSet::getRandInt(5, 5), 5);
}

// ---- time stamps ----

using TimeStamps = FreshDataDir;

TEST_F(TimeStamps, StampsAndDayBoundary) {
  // The fixture's zone is UTC+8 without daylight saving.
  EXPECT_EQ(CommonSet::GetTime(""), DateTime::fromCivil(1970, 1, 1, 8, 0));
  DateTime t = CommonSet::GetTime("1654332252");
  EXPECT_EQ(t, plat::fromUnixSeconds(1654332252).addHours(8));
  EXPECT_EQ(CommonSet::GetTimeStamp(t), "1654332252");
  EXPECT_EQ(CommonSet::GetTimeStamp(), CommonSet::GetTimeStamp(clock->now));
  // One second before the origin, which is 08:00 local time in this zone, so stamps can be
  // negative.
  EXPECT_EQ(CommonSet::GetTimeStamp(DateTime::fromCivil(1970, 1, 1, 7, 59, 59)), "-1");
  EXPECT_EQ(CommonSet::GetTime("12x"), CommonSet::GetTime(""));  // not a stamp: logged, origin

  struct Case {
    DateTime at, boundary;
  };
  // The game day starts at 06:00, so 05:59 still belongs to the day before. The last case steps
  // back over a month end into 29 February of a leap year.
  const Case cases[] = {
      {DateTime::fromCivil(2024, 3, 10, 5, 59), DateTime::fromCivil(2024, 3, 9, 6, 0)},
      {DateTime::fromCivil(2024, 3, 10, 6, 0), DateTime::fromCivil(2024, 3, 10, 6, 0)},
      {DateTime::fromCivil(2024, 3, 10, 23, 59), DateTime::fromCivil(2024, 3, 10, 6, 0)},
      {DateTime::fromCivil(2024, 3, 1, 0, 0), DateTime::fromCivil(2024, 2, 29, 6, 0)},
  };
  for (const auto& c : cases) EXPECT_EQ(CommonSet::dayBoundary(c.at), c.boundary) << c.at.toString();

  // The stored stamp is itself a day boundary, which is why both methods agree: 05:59 is 23 h 59
  // min later, 06:00 exactly 24 h.
  std::string stored = CommonSet::GetTimeStamp(DateTime::fromCivil(2024, 3, 9, 6, 0));
  EXPECT_FALSE(CommonSet::ifNewDayByBoundary(stored, DateTime::fromCivil(2024, 3, 10, 5, 59)));
  EXPECT_FALSE(CommonSet::ifNewDayByHours(stored, DateTime::fromCivil(2024, 3, 10, 5, 59)));
  EXPECT_TRUE(CommonSet::ifNewDayByBoundary(stored, DateTime::fromCivil(2024, 3, 10, 6, 0)));
  EXPECT_TRUE(CommonSet::ifNewDayByHours(stored, DateTime::fromCivil(2024, 3, 10, 6, 0)));

  DateTime a = DateTime::fromCivil(2024, 1, 1), b = DateTime::fromCivil(2024, 1, 2, 3);
  // The difference has no sign, and hours() is the total, 24 + 3 = 27, not the hour part of a day.
  EXPECT_EQ(CommonSet::DateDiff2(a, b).ticks, CommonSet::DateDiff2(b, a).ticks);
  EXPECT_EQ(CommonSet::DateDiff2(a, b).hours(), 27);
}

TEST(Text, NumbersAndSplitting) {
  struct IntCase {
    const char* text;
    int value;
  };
  // Surrounding blanks and a carriage return are dropped, but text that is not a whole integer
  // gives 0: "1.5" is not cut to 1.
  for (auto c : {IntCase{"", 0}, IntCase{"42", 42}, IntCase{"-7", -7}, IntCase{" 12\r", 12}, IntCase{"+3", 3},
                 IntCase{"abc", 0}, IntCase{"1.5", 0}})
    EXPECT_EQ(CommonSet::strToInt(c.text), c.value) << c.text;
  EXPECT_FLOAT_EQ(CommonSet::strToFlo(""), 0);
  EXPECT_FLOAT_EQ(CommonSet::strToFlo("1.5"), 1.5f);
  EXPECT_FLOAT_EQ(CommonSet::strToFlo("-0.25"), -0.25f);
  EXPECT_FLOAT_EQ(CommonSet::strToFlo("3"), 3);

  // The separator is a single backslash. Empty pieces are kept, so a trailing separator adds an
  // empty entry and empty text gives one entry, not none.
  EXPECT_EQ(CommonSet::GetStrArray("3\\5\\"), (std::vector<std::string>{"3", "5", ""}));
  EXPECT_EQ(CommonSet::GetStrArray("12"), std::vector<std::string>{"12"});
  EXPECT_EQ(CommonSet::GetStrArray(""), std::vector<std::string>{""});
  EXPECT_EQ(CommonSet::GetStrArrayBlank(" a b"), (std::vector<std::string>{"", "a", "b"}));
  auto words = CommonSet::GetStrArrayBlank(GD::techNe15);
  // Must be an ASSERT: with fewer than 12 words the unsigned size() - 12 below would wrap around.
  ASSERT_GE(words.size(), 13u);
  for (size_t i = words.size() - 12; i < words.size(); ++i) EXPECT_EQ(words[i], "");
}

// ---- id maps ----

TEST(IdMaps, Fallbacks) {
  // The chain lightning (17) has its own faces but shows the thunder storm's (12) fragments, which it shares.
  EXPECT_EQ(CommonSet::getCardLogo(17), "图标/升级图标/连锁闪电");
  EXPECT_EQ(CommonSet::getCardLogo(12), GD::posKa_leibao);
  EXPECT_EQ(CommonSet::getCdYesLg(17), "界面/卡牌界面/可用/连锁闪电");
  EXPECT_EQ(CommonSet::getCdSpLogo(17), CommonSet::getCdSpLogo(12));
  // The card ids run from 1 to 19; these are the nearest values outside, and they yield an empty
  // path.
  for (int id : {20, 0, -1}) {
    EXPECT_EQ(CommonSet::getCardLogo(id), "");
    EXPECT_EQ(CommonSet::getCdYesLg(id), "");
    EXPECT_EQ(CommonSet::getCdNotLg(id), "");
  }
  // Unlike the getters above, this one has a picture of its own for a negative id.
  EXPECT_EQ(CommonSet::getCdSpLogo(-1), GD::psCdSp_no);
  EXPECT_EQ(CommonSet::getCdSpLogo(20), "");
  EXPECT_EQ(CommonSet::getCdYesLg(9), "界面/卡牌界面/可用/魔法塔");

  EXPECT_EQ(CommonSet::getGtByInt(8), GT::SlameHg);
  EXPECT_EQ(CommonSet::getGtByInt(11), GT::SlameHg);
  EXPECT_EQ(CommonSet::getGtByInt(52), GT::SlameHg);
  EXPECT_EQ(CommonSet::getGtByInt(51), GT::ZuandiGai);
  // The two maps are not inverses: BossSlm gives 8, yet 8 gives SlameHg, the kind that 11 and 52
  // also fall back to.
  EXPECT_EQ(CommonSet::getIdByGT(GT::BossSlm), 8);
  EXPECT_EQ(CommonSet::getIdByGT(GT::BossFenmo), 46);
  int mapped = 0;
  for (int id = 1; id <= 51; ++id)
    if (CommonSet::getIdByGT(CommonSet::getGtByInt(id)) == id) ++mapped;
  // Counts the ids that survive the trip to a kind and back. Editing one map without the other is
  // likely to move this number.
  EXPECT_EQ(mapped, 38);

  EXPECT_EQ(CommonSet::getHt(0), HT::Nobody);
  EXPECT_EQ(CommonSet::getHt(11), HT::Qishi);
  EXPECT_EQ(CommonSet::getHt(4), HT::Fashi);
  EXPECT_EQ(CommonSet::getHt(10), HT::Guiwu);
  EXPECT_EQ(CommonSet::getHerCard(0), GD::uiPos_card_qs);
  EXPECT_EQ(CommonSet::getHerCard(-1), GD::uiPos_card_no);
  // Tags cannot simply be turned back into kinds: Xiaolong is tagged "Bing", and its own name
  // reads back as Nobody.
  EXPECT_EQ(CommonSet::GetHeroTag(HT::Xiaolong), "Bing");
  EXPECT_EQ(CommonSet::GetHeroTag(HT::Dilong), "DiLong");
  EXPECT_EQ(CommonSet::GetHeroTag(HT::Molong), "Molong");
  EXPECT_EQ(CommonSet::GetHeroType("Xiaolong"), HT::Nobody);
  EXPECT_EQ(CommonSet::GetHeroType("TieJuren"), HT::Tiejuren);
  EXPECT_TRUE(CommonSet::ifThisHero(HT::Zhongjian));
  EXPECT_FALSE(CommonSet::ifThisHero(HT::Molong));
  EXPECT_FALSE(CommonSet::ifThisHero(HT::Xiaolong));
  EXPECT_EQ(CommonSet::getHeroLogo(HT::Molong), GD::logoPosJujishou);
  EXPECT_EQ(CommonSet::getHeroLogo(HT::Bing_jian, true), GD::logoPosWhat);
  EXPECT_EQ(CommonSet::getHeroLogo(HT::Fashi, false), "图标/英雄头像/灰圣魔导士");
  EXPECT_EQ(CommonSet::getChHeroLogo(HT::Nobody), GD::posChan_nobody);
  EXPECT_EQ(CommonSet::getSkLogo(HT::Qishi, 3, false), "图标/技能图标/不可用/跳斩");
  EXPECT_EQ(CommonSet::getSkLogo(HT::Tianlong, 7, true), "图标/技能图标/龙之吐息");
  EXPECT_EQ(CommonSet::getSkLogo(HT::Nobody, 1, true), GD::logoPosWhat);

  EXPECT_EQ(CommonSet::getKpByID(2), HT::Bing_qiang);
  EXPECT_EQ(CommonSet::getKpByID(7), HT::Nobody);
  EXPECT_EQ(CommonSet::getIdByKapai(HT::Bing_juren), 6);
  EXPECT_EQ(CommonSet::getIdByKapai(HT::Qishi), -1);
  EXPECT_EQ(CommonSet::cardType(6), GD::CardType::bing);
  EXPECT_EQ(CommonSet::cardType(10), GD::CardType::tower);
  // Ids above 10 count as fashu with no upper limit here, even though 20 is not a card.
  EXPECT_EQ(CommonSet::cardType(20), GD::CardType::fashu);

  EXPECT_EQ(CommonSet::getTitleMod(GD::RoundMod::rouge), GD::modTitle_2);
  EXPECT_EQ(CommonSet::getTxtMod(GD::RoundMod::cryWar), GD::modText_5);
  // The blank before the underscore is part of the expected path.
  EXPECT_EQ(CommonSet::cryLogo_off(5), "选关界面/肉鸽模式底座水晶 _已过关");
  EXPECT_EQ(CommonSet::cryLogo_on(7), "");
  EXPECT_EQ(CommonSet::getCaiName(14), "星之沙");
  // 0 gets the name of material 14, so a name alone does not prove that the id was valid.
  EXPECT_EQ(CommonSet::getCaiName(0), "星之沙");
  EXPECT_EQ(CommonSet::getCaiLogo(3), "图标/物品图标/3");
  EXPECT_EQ(CommonSet::getEquipLogo(68), "图标/新装备/68");
  EXPECT_EQ(CommonSet::getJobShow(99), "收集任意金币气泡10个");
  EXPECT_EQ(CommonSet::getScoreShwo(0), "获取3名英雄");
  EXPECT_EQ(CommonSet::getScoreShwo(6), "在营地内获得10友军的种战斗单位");
}

TEST(IdMaps, KindsAndRates) {
  // 34 and 35 are the two sides of the weapon and armour border.
  EXPECT_EQ(CommonSet::equipType(34), GD::EquipType::wuqi);
  EXPECT_EQ(CommonSet::equipType(35), GD::EquipType::fangju);
  EXPECT_EQ(CommonSet::equipType(52), GD::EquipType::shipin);
  EXPECT_EQ(CommonSet::getSuit(68), GD::SuitType::xiuluo);
  EXPECT_EQ(CommonSet::getSuit(67), GD::SuitType::noSuit);
  EXPECT_EQ(CommonSet::getSuit(56), GD::SuitType::miyin);
  EXPECT_EQ(CommonSet::getBtp(10), GD::BigBuffTp::Ctrl);
  EXPECT_EQ(CommonSet::getBtp(20), GD::BigBuffTp::Ins);
  EXPECT_EQ(CommonSet::getBtp(21), GD::BigBuffTp::other);
  EXPECT_EQ(CommonSet::getCtrlTp(6), GD::CtrlType::zhimang);
  EXPECT_EQ(CommonSet::getCtrlTp(7), GD::CtrlType::Null);
  EXPECT_EQ(CommonSet::getInsTp(13), GD::InsAboat::wf);
  EXPECT_EQ(CommonSet::getInsTp(18), GD::InsAboat::zhuoshao);
  EXPECT_EQ(CommonSet::getOtherTp(0), GD::BuffOther::pojia);
  EXPECT_EQ(CommonSet::getOtherTp(28), GD::BuffOther::zuzhou);

  struct Price {
    int id, lv, gold;
  };
  // Ids 20 and 0 lie outside the cards and cost 1000 at the levels tried.
  for (auto p : {Price{1, 1, 50}, Price{2, 3, 84}, Price{4, 0, 98}, Price{6, 2, 154}, Price{10, 1, 300},
                 Price{11, 2, 250}, Price{17, 1, 200}, Price{15, 3, 400}, Price{20, 9, 1000}, Price{0, 1, 1000}})
    EXPECT_EQ(CommonSet::carBuidGold(p.id, p.lv), p.gold) << p.id;

  // These bands include their upper end: level 30 still needs 50 cards and 31 needs 70. Stars and
  // hero rows, by contrast, move on at 30 itself.
  for (auto [lv, n] : {std::pair{30, 50}, {31, 70}, {60, 70}, {90, 100}, {120, 150}, {121, 200}})
    EXPECT_EQ(CommonSet::getJinNum(lv), n) << lv;
  // Up to 56999 the cases fit steps of 2000 counted from 3000: (5000-3000)/2000 + 1 = 2, and 56999
  // gives 26 + 1 = 27. At 57000 the same sum would give 28, but the result is 29.
  for (auto [gold, row] : {std::pair{0, 1}, {2999, 1}, {3000, 1}, {5000, 2}, {56999, 27}, {57000, 29}})
    EXPECT_EQ(CommonSet::paoID(gold), row) << gold;

  goodData d = CommonSet::getDropPer(7, 12, 1, 15);
  EXPECT_EQ(d.goodId, 7);
  EXPECT_EQ(d.secId, 12);
  EXPECT_EQ(d.perc, 15);
}

using SaveCounts = FreshDataDir;
TEST_F(SaveCounts, MaterialAndEquipmentCounts) {
  SingtonData& sd = SingtonData::getInstance();
  EXPECT_EQ(CommonSet::getNumByRd(), 10);
  sd.mysaveData.ifPassCom_1 = true;
  sd.mysaveData.unlock_sc1_lv1 = 25;
  sd.mysaveData.unlock_sc2_lv1 = 3;
  // The base of 10 plus the two unlock counters: 10 + 25 + 3 = 38.
  EXPECT_EQ(CommonSet::getNumByRd(), 38);

  sd.flushSave();
  CommonSet::setEquipSataAdd(5, -1);
  // The change is added to the stored count without stopping at zero.
  EXPECT_EQ(CommonSet::getEquipSata(5), -1);
  EXPECT_TRUE(sd.saveDirty());
  CommonSet::setCaidSata(14, 3);
  EXPECT_EQ(CommonSet::getCaidSata(14), 3);
  EXPECT_EQ(CommonSet::getCaidSata(1), 1);

  sd.flushSave();
  // Material 15 and equipment 0 are outside the lists, so both writes are dropped: the save stays
  // unmarked and the material list keeps its 14 entries.
  CommonSet::setCaidSata(15, 3);
  CommonSet::setEquipSata(0, 3);
  EXPECT_EQ(CommonSet::getEquipSata(69), 0);
  EXPECT_FALSE(sd.saveDirty());
  EXPECT_EQ(sd.mysaveData.lsDropCai.size(), 14u);
}
