// The utilities the game carries but does not call: what they compute, and
// that nothing in the game's own code reaches them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../data_fixture.h"
#include "data/CommonSet.h"
#include "data/ExcelData.h"
#include "data/util/Calculate.h"
#include "data/util/CommonSetSpare.h"
#include "data/util/StartMgr.h"
#include "data/util/UniformRandom.h"
#include "data/util/XmlHelper.h"
#include "engine/world.h"
#include "data/scene_names.h"

namespace fs = std::filesystem;
using CS = CommonSetSpare;
using HT = GameData::HeroType;
using plat::DateTime;

TEST(SpareFunctions, AnglesBandsTablesAndText) {
  // Angles run clockwise from straight up, and the left side is negative: right is 90, left is
  // -90, down is 180 and down-left is -135.
  struct Angle {
    Vector2 dir;
    float deg;
  };
  for (const Angle& a : {Angle{{0, 1}, 0}, Angle{{1, 0}, 90}, Angle{{0, -1}, 180}, Angle{{-1, 0}, -90},
                         Angle{{1, 1}, 45}, Angle{{-1, -1}, -135}, Angle{{1, -1}, 135}})
    EXPECT_NEAR(CS::DirToAngle(a.dir), a.deg, 1e-3) << a.dir.x << "," << a.dir.y;
  EXPECT_NEAR(CS::getRadians(180), 3.14159265, 1e-6);
  // The argument is in degrees, unlike std::tan, so 45 gives 1.
  EXPECT_NEAR(CS::tan(45), 1.0f, 1e-5);
  EXPECT_NEAR(CS::tan(-30), -0.57735f, 1e-5);
  EXPECT_FLOAT_EQ(CS::GetDistance({0, 0}, {3, 4}), 5);

  // getHerRank undoes getHt for the ten heroes; anything else is 1.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(CS::getHerRank(CommonSet::getHt(i)), i) << i;
  // The rank is not the enum's integer: Guiwu has rank 10 but is saved as 6.
  EXPECT_EQ(CS::getHerRank(HT::Guiwu), 10);
  for (HT ht : {HT::Nobody, HT::Molong, HT::Bing_jian, HT::Card_tower}) EXPECT_EQ(CS::getHerRank(ht), 1);

  using FT = GameData::FashuType;
  using TT = GameData::TowerType;
  // Only 11 and 12 of these four ids name a spell; the neighbours on both sides fall back to
  // noting.
  EXPECT_EQ(CS::fashuType(11), FT::zhiliao);
  EXPECT_EQ(CS::fashuType(12), FT::leibao);
  EXPECT_EQ(CS::fashuType(10), FT::noting);
  EXPECT_EQ(CS::fashuType(13), FT::noting);
  // Entry 0 belongs to id 6 and the last to id 11, so both ends test ids just outside the tower
  // range 7 to 10.
  const TT towers[] = {TT::noting, TT::jianta, TT::liannu, TT::mofata, TT::tongtian, TT::noting};
  for (int id = 6; id <= 11; ++id) EXPECT_EQ(CS::towerType(id), towers[id - 6]) << id;

  // These calls pick the overloads taking a HeroType, which use other numbers than the int id
  // overloads below. Qishi has the integer 1 and a cooldown of 9, yet id 1 gives 5, so casting a
  // hero type to int changes the answer.
  struct Kind {
    HT ht;
    int cd, price;
  };
  for (const Kind& k : {Kind{HT::Fashi, 9, 50}, Kind{HT::Bing_juren, 9, 80}, Kind{HT::Bing_jian, 5, 50},
                        Kind{HT::Bing_gong, 6, 50}, Kind{HT::Bing_qiang, 6, 80}, Kind{HT::Bing_mofa, 8, 50},
                        Kind{HT::Qishi, 9, 50}}) {
    EXPECT_EQ(CS::getCardCD(k.ht), k.cd) << int(k.ht);
    EXPECT_EQ(CS::getCardPrice(k.ht), k.price) << int(k.ht);
  }
  const int cds[] = {8, 5, 12, 12, 12, 20, 20, 8, 10, 10, 10, 10, 8};  // ids 0-12
  const int prices[] = {50, 50, 80, 50, 50, 50, 80, 50};                // ids 0-7
  for (int id = 0; id <= 12; ++id) EXPECT_EQ(CS::getCardCD(id), cds[id]) << id;
  for (int id = 0; id <= 7; ++id) EXPECT_EQ(CS::getCardPrice(id), prices[id]) << id;

  // The configuration changes at exactly 3000 and 5000 gold, hence the values on both sides of
  // 3000 and just below 5000. A negative amount counts as the lowest band, and from 5000 the list
  // is empty.
  struct Band {
    int gold;
    std::vector<int> cfg;
  };
  for (const Band& b : {Band{-5, {0, 0, 0, 0, 5}}, Band{2999, {0, 0, 0, 0, 5}}, Band{3000, {0, 0, 0, 1, 4}},
                        Band{4999, {0, 0, 0, 1, 4}}, Band{5000, {}}})
    EXPECT_EQ(CS::getPaoCfg(b.gold), b.cfg) << b.gold;

  using V = std::vector<std::string>;
  // Empty pieces are dropped wherever they stand, and the last argument turns on lower-casing.
  // Text without the separator comes back as one piece, while empty text gives no pieces at all.
  EXPECT_EQ(CS::GetStrArray("a,,B,", ',', false), (V{"a", "B"}));
  EXPECT_EQ(CS::GetStrArray(",,Ab,cD,,", ',', true), (V{"ab", "cd"}));
  EXPECT_EQ(CS::GetStrArray("", ',', true), V{});
  EXPECT_EQ(CS::GetStrArray("x|y", ',', false), V{"x|y"});

  EXPECT_TRUE(CS::inLeftScene({-5.9f, 3.2f, 0}));
  EXPECT_FALSE(CS::inLeftScene({-6, 0, 0}));
  EXPECT_FALSE(CS::inLeftScene({0, 3.3f, 0}));
  EXPECT_TRUE(CS::ifInFatRect(1, 1, {0, 2, 0, 2}));
  EXPECT_FALSE(CS::ifInRect({0, 2, 0, 2}, {2, 1, 0}));
  EXPECT_FALSE(CS::ifInSeeRange());
  EXPECT_EQ(CS::VectorAngle360({1, 0}), 0);
  EXPECT_EQ(CS::getTxtJob(3), "");

  // The separator given goes between all three; "hh" is the 12-hour clock.
  EXPECT_EQ(CS::GetFormatTime(DateTime::fromCivil(2026, 1, 2, 15, 4, 5), ':'), "03:04:05");
  // Midnight is hour 12 on this clock, not 00.
  EXPECT_EQ(CS::GetFormatTime(DateTime::fromCivil(2026, 1, 2, 0, 30, 9), '-'), "12-30-09");
}

using SpareClock = FreshDataDir;

// Stamps are seconds (as the game writes them), read in the device's zone.
TEST_F(SpareClock, DateStringFromNowReadsSecondStamps) {
  const std::string now = CommonSet::GetTimeStamp(clock->now);
  EXPECT_EQ(CS::DateStringFromNow(now), "00:00:00");
  // 90061 is 86400 + 3600 + 60 + 1: one day, one hour, one minute and one second. The day part
  // appears only when there is one.
  EXPECT_EQ(CS::DateStringFromNow(std::to_string(std::stoll(now) - 90061)), "1.01:01:01");
  // A stamp in the future gives a negative span with a leading minus.
  EXPECT_EQ(CS::DateStringFromNow(std::to_string(std::stoll(now) + 59)), "-00:00:59");
  EXPECT_EQ(CS::GetLcTime(now), clock->now);
}

// The published check of the minimal-standard generator: from 1, the 10,000th
// value is 1043618065. The first draw spends 40 steps on the table.
TEST(UniformRandomTest, MatchesTheReferenceSequenceAndStaysInRange) {
  UniformRandom r;
  r.SetSeed(1);
  // The first call does the 40 table steps and then its own, so 9,960 calls bring the state to
  // step 10,000.
  for (int i = 0; i < 10000 - 40; ++i) r.GenerateRandomNumber();
  EXPECT_EQ(r.state(), 1043618065);

  UniformRandom a, b;
  a.SetSeed(-77);
  b.SetSeed(77);  // the sign is dropped
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.GenerateRandomNumber(), b.GenerateRandomNumber());
  // Seeding must also discard the table left by earlier draws, or the two first values could
  // differ.
  a.SetSeed(5);
  const int32_t first = a.GenerateRandomNumber();
  a.SetSeed(5);
  EXPECT_EQ(a.GenerateRandomNumber(), first);

  // One counter for each value from -3 to 3, at index v + 3. Both ends of RandomInt are included,
  // while the float draws leave out their upper bound.
  int seen[7] = {};
  for (int i = 0; i < 7000; ++i) {
    const int v = a.RandomInt(-3, 3);
    ASSERT_TRUE(v >= -3 && v <= 3) << v;
    ++seen[v + 3];
    const float f = a.RandomFloat(2, 4);
    ASSERT_TRUE(f >= 2 && f < 4) << f;
    const float e = a.RandomFloatExp(0, 1, 2);
    ASSERT_TRUE(e >= 0 && e < 1) << e;
  }
  for (int n : seen) EXPECT_GT(n, 800);  // each about 1000
  EXPECT_EQ(a.RandomInt(9, 9), 9);
  // With the maximum below the minimum, the minimum is returned.
  EXPECT_EQ(a.RandomInt(9, 2), 9);
  UniformRandom extreme;
  // INT32_MIN has no positive counterpart in 32 bits, so dropping the sign by plain negation would
  // overflow. The generator must still deliver positive values from it.
  extreme.SetSeed(INT32_MIN);
  EXPECT_GT(extreme.GenerateRandomNumber(), 0);
}

TEST(CalculateTest, DrawsAndLookup) {
  // Both inputs must give a fixed answer whatever number is drawn, so these checks do not depend
  // on luck.
  EXPECT_TRUE(Calculate::CanCreateFish(1.0f));
  EXPECT_FALSE(Calculate::CanCreateFish(-0.1f));
  int sum = 0;
  for (int i = 0; i < 200; ++i) {
    const int d = Calculate::GetDir();
    EXPECT_TRUE(d == 1 || d == -1) << d;
    sum += d;
  }
  // The sum reaches 200 or -200 only when all 200 draws agree.
  EXPECT_LT(std::abs(sum), 200);  // both directions come up
  EXPECT_TRUE(Calculate::isHaveTheID({3, 5, 8}, 5));
  EXPECT_FALSE(Calculate::isHaveTheID({}, 5));
}

// dt2csv writes what the game's own table reader reads: keys, a comment line,
// the default row, the data rows. A cell with a comma is quoted.
TEST_F(SpareClock, Dt2csvRoundTripsThroughTheTableReader) {
  const std::string path = (dir / "out.csv").string();
  // Row 0 is the default row. It supplies the name missing from row 8 and is not counted by
  // rowCount, which is why three rows are written but two are reported.
  DataTable dt{{{"0", "无名", "1"}, {"7", "骑士", "30"}, {"8", "", "45"}}};
  ASSERT_TRUE(CS::dt2csv(dt, path, "ID,name,hp", "编号,名字,生命"));
  std::string text;
  ASSERT_TRUE(plat::readTextFile(path, text));
  EXPECT_EQ(text, "ID,name,hp\n编号,名字,生命\n0,无名,1\n7,骑士,30\n8,,45\n");
  ConfigTable t = ExcelData::parse("out", text);
  EXPECT_EQ(t.cell("name", "7"), "骑士");
  EXPECT_EQ(t.cell("hp", "8"), "45");
  EXPECT_EQ(t.cell("name", "8"), "无名");  // an empty cell takes the default row's
  EXPECT_EQ(t.rowCount(), 2u);

  ASSERT_TRUE(CS::dt2csv(DataTable{{{"1", "a,b", "say \"hi\"", "two\nlines"}}}, path, "h", "c"));
  ASSERT_TRUE(plat::readTextFile(path, text));
  // A quote or a line break also forces quoting, and quotes inside the cell are doubled.
  EXPECT_EQ(text, "h\nc\n1,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\"\n");
  // The parent folders do not exist; the call reports false and does not create them.
  EXPECT_FALSE(CS::dt2csv(dt, (dir / "no" / "such" / "out.csv").string(), "h", "c"));
}

TEST(XmlHelperTest, ComposesEscapedAndReadsBack) {
  EXPECT_EQ(XmlHelper::ComposeXmlHead("a"), "<a>");
  EXPECT_EQ(XmlHelper::ComposeXmlTail("a"), "</a>");
  // An empty tag name yields no text at all rather than a malformed tag, and so does an absent
  // value.
  EXPECT_EQ(XmlHelper::ComposeXmlHead(""), "");
  EXPECT_EQ(XmlHelper::ComposeXml("", std::string("x")), "");
  EXPECT_EQ(XmlHelper::ComposeXml("k", std::nullopt), "");
  EXPECT_EQ(XmlHelper::CreateReturnResultString(-3), "<Rt><R>-3</R></Rt>");
  // Holds all five characters that XML escapes, plus a fake closing tag that would end the k
  // element early if it were written raw.
  const std::string tricky = "a<b>&\"c\"'d'</k><x>";
  const std::string xml = XmlHelper::ComposeXml("k", tricky);
  EXPECT_EQ(xml, "<k>a&lt;b&gt;&amp;&quot;c&quot;&apos;d&apos;&lt;/k&gt;&lt;x&gt;</k>");

  // The prologue, comment, character reference and CDATA section are there to show that the parser
  // accepts each of them around or inside the fields.
  auto doc = XmlHelper::GetXmlDocumentByData("<?xml version=\"1.0\"?><!-- c --><r>" + xml +
                                             "<n> 42 </n><d>2.5</d><big>4294967295</big><bad>4x</bad>"
                                             "<u>&#x6C34;晶</u><cd><![CDATA[<raw>]]></cd></r>");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(XmlHelper::GetString(doc.get(), "k"), tricky);
  EXPECT_EQ(XmlHelper::GetInt32(doc.get(), "n"), 42);
  EXPECT_EQ(XmlHelper::GetInt64(doc.get(), "n"), 42);
  EXPECT_DOUBLE_EQ(XmlHelper::GetDouble(doc.get(), "d"), 2.5);
  // 4294967295 is 2^32 - 1, the largest value that fits here. The same field is read as a signed
  // 32-bit number below, where it must throw.
  EXPECT_EQ(XmlHelper::GetUInt32(doc.get(), "big"), 4294967295u);
  EXPECT_EQ(XmlHelper::GetString(doc.get(), "u"), "水晶");
  EXPECT_EQ(XmlHelper::GetString(doc.get(), "cd"), "<raw>");
  // An absent field or a null document reads as 0. Only a field that is present but unusable
  // throws, as the next two blocks show.
  EXPECT_EQ(XmlHelper::GetInt32(doc.get(), "missing"), 0);
  EXPECT_EQ(XmlHelper::GetInt32(nullptr, "n"), 0);
  EXPECT_EQ(XmlHelper::GetString(doc.get(), "missing"), "");
  try {
    XmlHelper::GetInt32(doc.get(), "big");
    ADD_FAILURE() << "out of range accepted";
  } catch (const std::runtime_error& e) {
    // The message has to name the field, so that a bad value can be traced to its element.
    EXPECT_NE(std::string(e.what()).find("\n 字段:big"), std::string::npos) << e.what();
  }
  try {
    XmlHelper::GetDouble(doc.get(), "bad");
    ADD_FAILURE() << "4x accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("\n XML:"), std::string::npos) << e.what();
  }
  // In turn: empty text, an unclosed tag, mismatched tags, an unknown entity, two roots and no
  // element. Each gives null instead of an exception.
  for (const char* bad : {"", "<a>", "<a></b>", "<a>&nope;</a>", "<a/><b/>", "text"})
    EXPECT_EQ(XmlHelper::GetXmlDocumentByData(bad), nullptr) << bad;
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  EXPECT_EQ(XmlHelper::GetXmlDocumentByData(deep), nullptr);  // refused at the depth limit, not by the stack
  EXPECT_EQ(XmlHelper::GetXmlDocumentByPath("  /no/such/file.xml "), nullptr);
}

// No scene adds StartMgr; put into one by hand it sets the data object up,
// holds game time at 0, and loads the menu after 5 s; its button loads the battle.
TEST_F(SpareClock, StartMgrSetsUpAndLoadsTheMenuOrTheBattle) {
  eng::resetWorld();
  // Empty stand-ins for the two scenes it loads: only the loading is looked at.
  eng::world().registerScene(scenes::kMenuScene, [](eng::World&) {});
  eng::world().registerScene(scenes::kBattleScene, [](eng::World&) {});
  eng::world().loadScene(scenes::kMenuScene);
  // A requested scene becomes active during a step, so one is run before anything is created in
  // it.
  eng::world().step();
  auto* holder = eng::world().create("Start");
  auto* mgr = holder->add<StartMgr>();
  // The manager does its setup during this step, so the checks on the data object and time scale
  // must come after it.
  eng::world().step();
  EXPECT_TRUE(SingtonData::hasInstance());
  EXPECT_EQ(eng::world().time().timeScale, 0);
  // Game time stands still here, so the delay has to count without the time scale, or the load
  // would never come.
  const int stepsFor5s = int(StartMgr::kMenuDelaySeconds / eng::Time::kStep);
  // Stops five steps short, where no load may exist yet, then allows up to ten more. That window
  // absorbs rounding in the step count while still pinning the delay closely.
  for (int i = 0; i < stepsFor5s - 5; ++i) eng::world().step();
  EXPECT_EQ(mgr->load, nullptr);
  for (int i = 0; i < 10 && !mgr->load; ++i) eng::world().step();
  // Must be an ASSERT, because the next line dereferences the pointer.
  ASSERT_NE(mgr->load, nullptr);
  EXPECT_EQ(mgr->load->scene, scenes::kMenuScene);

  // A fresh world, so the first manager's pending load cannot replace the scene under the second.
  eng::resetWorld();
  eng::world().registerScene(scenes::kMenuScene, [](eng::World&) {});
  eng::world().registerScene(scenes::kBattleScene, [](eng::World&) {});
  eng::world().loadScene(scenes::kMenuScene);
  eng::world().step();
  auto* other = eng::world().create("Start");
  StartMgr* button = other->add<StartMgr>();
  eng::world().step();
  button->starGame1();
  eng::world().step();
  EXPECT_EQ(eng::world().activeScene(), scenes::kBattleScene);
  // Leaves no scene or manager behind for tests that run later in the same process.
  eng::resetWorld();
}

// The game's own code never includes this folder.
TEST(SpareFolder, NothingInTheGameIncludesIt) {
  const fs::path src = fs::path(CG_TEST_DATA) / ".." / ".." / "src";
  // An include line naming the folder, spaces or tabs after the directive.
  const auto includesSpare = [](const std::string& text) {
    for (size_t at = text.find("#include"); at != std::string::npos; at = text.find("#include", at + 1)) {
      const size_t name = text.find_first_not_of(" \t", at + 8);
      // 8 is the length of #include and 11 that of the opening quote plus data/util/, so only
      // quoted paths beginning with that folder match.
      if (name != std::string::npos && text.compare(name, 11, "\"data/util/") == 0) return true;
    }
    return false;
  };
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    if (!e.is_regular_file()) continue;
    const fs::path rel = fs::relative(e.path(), src);
    // Files inside the folder may include one another, so they are skipped.
    if (rel.string().rfind("data/util/", 0) == 0) continue;
    std::ifstream in(e.path());
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_FALSE(includesSpare(ss.str())) << rel;
    ++files;
  }
  // Makes sure the scan really visited the source tree; with few or no files read, the checks
  // above would pass without proving anything.
  EXPECT_GT(files, 100);
}
