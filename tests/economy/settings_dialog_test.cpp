// The settings dialog: redeem codes, the switches and their click, the
// review prompt and the data reset.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/CommonSet.h"
#include "data/gift_codes.h"
#include "economy/SetMgr.h"
#include "engine/audio.h"
#include "menu/badges.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/url.h"
#include "../menu/menu_fixture.h"

namespace {

// Gives the dialog known codes and a review address, and swaps the process launcher and the audio
// for recorders the tests can read.
class SettingsDialog : public MenuWorld {
 protected:
  void SetUp() override {
    MenuWorld::SetUp();
    plat::Settings s;
    s.giftCodes6 = {"abc123", "k9k9k9"};
    s.giftCodes7 = {"q1w2e3r"};
    s.hiddenCode = "123456789";
    s.reviewPageUrl = "https://example.com/review";
    plat::setSettings(s);
    // Keeps only the last argument, which is the address, and reports success, so no browser
    // starts during a run.
    plat::setProcessLauncher([this](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return true;
    });
    // The fixture keeps its own pointer next to the world's, so a test can still read the played
    // clips after handing the backend over.
    audio = std::make_shared<eng::SilentAudio>();
    eng::world().setAudioBackend(audio);
  }
  void TearDown() override {
    // The launcher lambda holds this fixture's pointer, so it must be gone before the fixture is
    // destroyed.
    plat::setProcessLauncher(nullptr);
    plat::setSettings(plat::Settings{});
    badges::reset();
    MenuWorld::TearDown();
  }
  // Also finds hidden objects (a world path finds only active ones).
  eng::SceneObject* part(const std::string& path) { return at("Canvas/setting/box")->find(path); }
  void type(const std::string& text) { at("Canvas/setting/box/mazi")->get<eng::InputField>()->typeText(text); }
  int clicks(const std::string& clip) {
    return int(std::count(audio->played.begin(), audio->played.end(), clip));
  }
  std::vector<std::string> opened;
  std::shared_ptr<eng::SilentAudio> audio;
};

TEST_F(SettingsDialog, RedeemCodes) {
  openMenu();
  press("Canvas/title/btnSetting");
  // A null typed leaves the box as the previous step left it. zuan is the change in diamonds, gua
  // the flag expected afterwards, and reset runs before the entry.
  struct Step { const char* what; const char* typed; int zuan; bool gua; bool reset; };
  // The rows share one save and must stay in this order: a code is refused only because an earlier
  // row redeemed it.
  const Step table[] = {
      {"confirm before typing", nullptr, 0, false, false},
      {"six characters from the first list", "abc123", 1000, false, false},
      {"the same again (the box was emptied, the entry stays)", nullptr, 0, false, false},
      {"typed a second time", "abc123", 0, false, false},
      {"upper-cased", "ABC123", 0, false, false},
      {"seven characters, one upper-case", "Q1w2e3r", 0, false, false},
      {"seven characters from the second list", "q1w2e3r", 2000, false, false},
      {"a six-character code of the second length list", "q1w2e3", 0, false, false},
      {"another length", "abc1234x", 0, false, false},
      {"blank around a code", " abc12", 0, false, false},
      {"nine characters, not the hidden code", "987654321", 0, false, false},
      {"the hidden code", "123456789", 0, true, false},
      {"after a data reset the code works again", "abc123", 1000, true, true},
  };
  for (const Step& s : table) {
    if (s.reset) {
      press("Canvas/setting/box/btnReset");
      press("Canvas/setting/box/confirm/btnYes");
    }
    // Read after any reset, so only the entry itself is measured. The last row resets a balance of
    // 3000 to 0 and then earns 1000; a reading taken before the reset would give -2000.
    const int zuan = sd().mysaveData.getZuan(), skup = sd().mysaveData.getSkup();
    if (s.typed) type(s.typed);
    press("Canvas/setting/box/btnSure");
    EXPECT_EQ(sd().mysaveData.getZuan() - zuan, s.zuan) << s.what;
    EXPECT_EQ(sd().mysaveData.getSkup(), skup) << s.what << ": no skill-up point for any entry";
    EXPECT_EQ(sd().canGua, s.gua) << s.what;
    // The save keeps masked copies of its currencies, and these must still agree with the plain
    // values after an award.
    EXPECT_TRUE(sd().mysaveData.maskMismatches().empty()) << s.what;
    // The box is emptied after a refused entry as well as an accepted one.
    EXPECT_EQ(part("mazi")->get<eng::InputField>()->text(), "") << s.what;
  }
  steps(1);
  std::string saved;
  plat::readTextFile((dir / "saveDat1020.json").string(), saved);
  EXPECT_EQ(saved.find("abc123"), std::string::npos) << "no code in clear";
  // The reset in the last row wiped the earlier entries, so this hash can only come from the code
  // redeemed after it.
  EXPECT_NE(saved.find(gift::hashOf("abc123")), std::string::npos);
  // The hidden code's flag lives in memory only, which is also why it was still set after the
  // reset.
  EXPECT_FALSE(nlohmann::json::parse(saved).contains("canGua"));
}

// A save from before the hashes lists the codes left; the others were used.
TEST_F(SettingsDialog, AnOlderSaveKeepsItsRedeemedCodes) {
  sd();  // the first-run file
  // Dropping the instance makes the next sd() load from disk, so the file can be edited in
  // between.
  SingtonData::destroyInstanceForTests();
  const std::string path = (dir / "saveDat1020.json").string();
  std::string text;
  plat::readTextFile(path, text);
  auto j = nlohmann::ordered_json::parse(text);
  // Without this field the loader has to work out the used codes from the two older lists.
  j.erase("duihuanUsed");
  // These lists hold what is still unused, so a configured code missing from its list counts as
  // redeemed.
  j["duihuan1"] = {"k9k9k9"};             // abc123 was redeemed
  j["duihuan2"] = nlohmann::json::array();  // q1w2e3r too
  plat::atomicWriteFile(path, j.dump());
  // This sd() call loads the edited file, so it must come after the write.
  SaveData& s = sd().mysaveData;
  EXPECT_TRUE(gift::redeemed(s, "abc123"));
  EXPECT_TRUE(gift::redeemed(s, "q1w2e3r"));
  EXPECT_FALSE(gift::redeemed(s, "k9k9k9"));
  EXPECT_EQ(SetMgr::redeem(sd(), "abc123"), SetMgr::Code::Refused);
  EXPECT_EQ(SetMgr::redeem(sd(), "k9k9k9"), SetMgr::Code::Gift6);
  // A refused save would leave a file with ".bad-" in its name beside the real one.
  for (const auto& e : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".bad-"), std::string::npos) << "the older save is not refused";
}

// The switch is saved before its click plays, so turning effects off is silent.
TEST_F(SettingsDialog, SwitchesSaveThenClick) {
  openMenu();
  press("Canvas/title/btnSetting");
  // Opening the dialog may already have clicked, so the count starts again from zero here.
  audio->played.clear();
  // Each switch is a pair of objects of which one is shown. Pressing effOn turns effects off and
  // puts effOff in its place.
  press("Canvas/setting/box/effOn");  // effects off
  EXPECT_FALSE(sd().mysaveData.canPlayEffect);
  EXPECT_EQ(clicks("effect_26"), 0);
  EXPECT_FALSE(part("effOn")->activeSelf());
  EXPECT_TRUE(part("effOff")->activeSelf());
  press("Canvas/setting/box/effOff");  // on again
  EXPECT_TRUE(sd().mysaveData.canPlayEffect);
  // Effects are already on again when this click is requested, so it is heard: the count goes from
  // 0 to 1.
  EXPECT_EQ(clicks("effect_26"), 1);
  press("Canvas/setting/box/musiOn");  // music off
  EXPECT_FALSE(sd().mysaveData.canPlayBGM);
  EXPECT_TRUE(part("musiOff")->activeSelf());
  // Turning the music off leaves effects on, so this press clicks too.
  EXPECT_EQ(clicks("effect_26"), 2);
  std::string saved;
  plat::readTextFile((dir / "saveDat1020.json").string(), saved);
  // Reading the file back shows that the switches reached the disk and not just the record in
  // memory.
  auto j = nlohmann::json::parse(saved);
  EXPECT_EQ(j["canPlayEffect"], true);
  EXPECT_EQ(j["canPlayBGM"], false);
}

TEST_F(SettingsDialog, ReviewBandsAndLaterOrder) {
  struct Band { int cleared; bool nx5, nx10, nx15, good; bool due; };
  // The prompt falls due one level past 5, 10 and 15, unless that band was already put off: 10
  // with sayNx5 set is quiet, 11 asks. sayGood silences it for good, as the last row shows at 16.
  const Band bands[] = {
      {5, false, false, false, false, false}, {6, false, false, false, false, true},
      {10, true, false, false, false, false}, {11, true, false, false, false, true},
      {15, true, true, false, false, false},  {16, true, true, false, false, true},
      {25, true, true, true, false, false},   {16, false, false, false, true, false},
  };
  for (const Band& b : bands) {
    SaveData s;
    s.unlock_sc1_lv1 = b.cleared;
    s.sayNx5 = b.nx5, s.sayNx10 = b.nx10, s.sayNx15 = b.nx15, s.sayGood = b.good;
    EXPECT_EQ(SetMgr::reviewDue(s), b.due) << b.cleared;
  }
  // First asked at 16 and answering "later" each time: asked at three starts.
  SaveData s;
  s.unlock_sc1_lv1 = 16;
  int asked = 0;
  // At 16 three bands are open, and each "later" closes the lowest one left: 5, then 10, then 15.
  // The other three starts stay quiet because the next band lies past 25.
  for (int start = 0; start < 6; ++start)
    if (SetMgr::reviewDue(s)) ++asked, SetMgr::postpone(s);
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(s.sayNx5 && s.sayNx10 && s.sayNx15);
  EXPECT_FALSE(s.sayNx25);
  // postpone does not check whether a prompt is due. It simply marks the next band, here 25.
  SetMgr::postpone(s);
  EXPECT_TRUE(s.sayNx25);
}

TEST_F(SettingsDialog, ReviewRewardOnce) {
  // Seven levels is inside the first band, so opening the settings brings up the prompt.
  sd().mysaveData.unlock_sc1_lv1 = 7;
  openMenu();
  press("Canvas/title/btnSetting");
  ASSERT_TRUE(part("saygood")->activeInHierarchy());
  press("Canvas/setting/box/saygood/btnGoSay");
  EXPECT_EQ(sd().mysaveData.getZuan(), 1000);
  EXPECT_TRUE(sd().mysaveData.sayGood);
  // Comparing the whole list also proves that the page was opened exactly once.
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/review"});
  EXPECT_FALSE(part("saygood")->activeSelf());
  // Seven levels would still be due by count, and sayGood alone now prevents a second reward.
  EXPECT_FALSE(SetMgr::reviewDue(sd().mysaveData));
}

// The reset brings back a first-run record (the clock stamps aside) and the
// menu shows it.
TEST_F(SettingsDialog, DataResetGivesAFirstRunSave) {
  openMenu();
  // Copied before anything is changed, as the record the reset has to bring back.
  const plat::Json first = plat::Json(sd().mysaveData);
  sd().mysaveData.setGold(50000, true);
  sd().mysaveData.qishiMsg.hero_lv = 40;
  sd().mysaveData.unlock_sc1_lv1 = 12;
  sd().mysaveData.dilongMsg.unLock = true;
  SetMgr::redeem(sd(), "abc123");
  steps(60);  // the title shows the gold (once a second)
  ASSERT_EQ(text("Canvas/title/outGold"), "50000");
  press("Canvas/title/btnSetting");
  press("Canvas/setting/box/btnReset");
  ASSERT_TRUE(part("confirm")->activeSelf());
  press("Canvas/setting/box/confirm/btnYes");
  EXPECT_FALSE(part("confirm")->activeSelf());
  plat::Json now = plat::Json(sd().mysaveData);
  // Clock stamps, the two fields the reset sets on purpose and the masks
  // (fresh each time; the plain copies are compared).
  for (const char* k : {"timeDataDay", "timeAd", "timePaoLast", "timeQiyuan", "timeDayJob", "timeDayTz", "timeZhiUp",
                        "timeZhiGet", "timeAdboxji", "timeShopDay", "timeBoxJili", "timeBoxShen", "timeQianOne",
                        "xingNum", "stateTz1", "hiedGold", "caoGold", "hiedSkup", "caoSkup", "hiedZuan", "caoZuan"}) {
    // Erasing from now is enough, because the comparison below walks only the keys left in it.
    now.erase(k);
  }
  plat::Json want = first;
  for (auto it = now.begin(); it != now.end(); ++it) {
    // Only the nested time stamp is dropped, from both sides, so the other fields of these records
    // are still compared.
    if (it.key().rfind("scardMsg", 0) == 0) now[it.key()].erase("timeStr"), want[it.key()].erase("timeStr");
    for (const char* q : {"qyZuan", "qyWu", "qygao", "qyshop"})
      if (it.key() == q) now[q].erase("timeStr"), want[q].erase("timeStr");
  }
  for (auto it = now.begin(); it != now.end(); ++it) EXPECT_EQ(it.value(), want[it.key()]) << it.key();
  // No second wait of 60 frames comes before this, so the title must follow the reset without it.
  EXPECT_EQ(text("Canvas/title/outGold"), "0");
  EXPECT_EQ(text("Canvas/scene_btn_1/jindu1"), "1");
  // The reset clears the list of used codes too, so a code redeemed before it pays again.
  EXPECT_EQ(SetMgr::redeem(sd(), "abc123"), SetMgr::Code::Gift6);
}

// The developer box checks a round's wave rows and writes only the log: a
// row whose monster, amount and delay lists differ in length is named.
TEST_F(SettingsDialog, TheDeveloperBoxChecksARoundsRowsIntoTheLog) {
  openMenu();
  press("Canvas/title/btnSetting");
  press("Canvas/setting/box/btnMaker");
  std::vector<std::string> logged;
  // The log level is shared by the whole process, so the old one is kept and put back at the end.
  const plat::LogLevel was = plat::logLevel();
  plat::setLogLevel(plat::LogLevel::Debug);
  // The check's lines are debug lines; a typo's own warnings are not counted.
  plat::setLogCapture([&](plat::LogLevel lv, std::string_view l) {
    if (lv == plat::LogLevel::Debug && l.rfind("no clip", 0) != 0) logged.emplace_back(l);
  });
  // A reference to the live table, so the edit below is what the check reads.
  auto& rows = sd().roundCfgDic.columns;
  const int waves = CommonSet::strToInt(sd().getRdCfgData(100101, GameData::zd_rd_allWave));
  // The edit goes into the second wave's row, so the round needs at least two.
  ASSERT_GT(waves, 1);
  // A backslash separates the entries of a list. The delays become one longer than the monsters
  // and amounts.
  rows[GameData::zd_rd_delay]["100102"] += "\\5";  // one delay too many in wave 2
  const plat::Json before = plat::Json(sd().mysaveData);
  struct Case { const char* typed; std::vector<std::string> want; };
  std::vector<std::string> round1;
  // With three waves this expects "id:100101  true", the error line for 100102, then "id:100103
  // true". One bad row does not stop the check.
  for (int i = 0; i < waves; ++i)
    round1.push_back(i == 1 ? "errrrrrrr 100102  " : "id:" + std::to_string(100101 + i) + "  true");
  // An unknown round and text that is no number log nothing at all.
  const Case cases[] = {{"100101", round1}, {"999999", {}}, {"abc", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    logged.clear();
    at("Canvas/setting/box/maker/maziTst")->get<eng::InputField>()->typeText(c.typed);
    press("Canvas/setting/box/maker/btnTest");
    EXPECT_EQ(logged, c.want);
  }
  // The capture writes into a local vector, so it is removed before that vector goes away.
  plat::setLogCapture(nullptr);
  plat::setLogLevel(was);
  EXPECT_EQ(plat::Json(sd().mysaveData), before);
  // The record is unchanged and nothing is waiting to be written either.
  EXPECT_FALSE(sd().saveDirty());
  EXPECT_TRUE(part("maker")->activeSelf());
}

// A tap on the dim veil beside a card only clicks; the card stays.
TEST_F(SettingsDialog, ATapBesideACardOnlyClicks) {
  openMenu();
  press("Canvas/title/btnSetting");
  press("Canvas/setting/box/btnReset");
  ASSERT_TRUE(part("confirm")->activeSelf());
  // Counted after the card opened, so only the tap on the veil can add to it.
  const int before = clicks("effect_26");
  eng::SceneObject* veil = part("confirm");
  const eng::Rect r = veil->screenRect();
  // Ten units in from the corner is on the veil but outside the card.
  eng::world().input().queueTap({r.x + 10, r.y + 10});
  // The tap is only queued above; this frame delivers it.
  steps(1);
  EXPECT_EQ(clicks("effect_26"), before + 1);
  EXPECT_TRUE(part("confirm")->activeSelf());
}

}  // namespace
