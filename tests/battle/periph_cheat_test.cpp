// The hidden cheat panel in a real Battle2, driven as a player would: taps on
// the field and the buttons, typing one character a step.
#include <string>
#include <vector>

#include "battle/trials/AtstUIM.h"
#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle_fixture.h"
#include "enemies/GuaiCtrl.h"
#include "engine/app.h"
#include "engine/ui.h"
#include "platform/files.h"
#include "platform/json_io.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace {
const char* kField = "Canvas/AtstUIM/passwor";
const char* kButtons = "Canvas/AtstUIM/guaBtns";
}  // namespace

class CheatPanel : public BattleWorld {
 protected:
  // The operator's password for these tests (the game has none built in).
  void SetUp() override {
    BattleWorld::SetUp();
    plat::Settings s;
    s.cheatPassword = "301730";
    plat::setSettings(s);
  }
  void TearDown() override {
    plat::setSettings(plat::Settings{});
    plat::setLogCapture(nullptr);
    BattleWorld::TearDown();
  }
  // The flag is set before the battle scene starts, as the settings dialog does.
  void enterUnlocked() {
    data().canGua = true;
    enter("1-2");
  }
  // A tap where the object is on screen; false when it is not there to tap.
  bool tap(const std::string& path) {
    auto* o = eng::world().find(path);
    if (!o) return false;
    eng::world().input().queueTap(o->screenRect().center());
    step();
    return true;
  }
  void type(const std::string& text) {
    ASSERT_TRUE(tap(kField));
    for (char c : text) {
      eng::world().input().queueText(std::string(1, c));
      step();
    }
  }
  bool shown(const std::string& path) { return eng::world().find(path) != nullptr; }
};

TEST_F(CheatPanel, UnreachableWithoutTheFlag) {
  enter("1-2");
  EXPECT_FALSE(shown(kField));
  EXPECT_FALSE(shown(kButtons));
  EXPECT_FALSE(tap(std::string(kButtons) + "/btnTst6"));
  // Scripted typing cannot reach a hidden field either.
  eng::AppOptions o;
  o.types.push_back({kField, "301730", eng::world().time().frameCount + 1});
  eng::injectScripted(o, eng::world().time().frameCount + 1, eng::world());
  step();
  EXPECT_FALSE(shown(kButtons));
  EXPECT_EQ(eng::world().findComponent<AtstUIM>()->passStr, "");
}

TEST_F(CheatPanel, PasswordMustMatchExactly) {
  struct Case { std::string typed; bool buttons; };
  for (const Case& c : std::vector<Case>{{"30173", false}, {"301730", true}, {"1301730", false}, {"301731", false}}) {
    SCOPED_TRACE(c.typed);
    enterUnlocked();
    ASSERT_TRUE(shown(kField));
    EXPECT_FALSE(shown(kButtons));
    type(c.typed);
    EXPECT_EQ(shown(kButtons), c.buttons);
    EXPECT_EQ(shown(kField), !c.buttons);
  }
}

TEST_F(CheatPanel, ButtonsShowAtTheSixthDigit) {
  enterUnlocked();
  type("30173");
  EXPECT_FALSE(shown(kButtons));
  type("0");
  EXPECT_TRUE(shown(kButtons));
  EXPECT_FALSE(shown(kField));
}

TEST_F(CheatPanel, PasswordComesFromTheSettingsAndIsNeverLogged) {
  plat::Settings s;
  s.cheatPassword = "777123";
  plat::setSettings(s);
  std::vector<std::string> lines;
  plat::setLogCapture([&](plat::LogLevel, std::string_view t) { lines.emplace_back(t); });
  plat::setLogLevel(plat::LogLevel::Debug);
  enterUnlocked();
  type("301730");  // the earlier password no longer opens it
  EXPECT_FALSE(shown(kButtons));
  auto* field = eng::world().find(kField)->get<eng::InputField>();
  field->setText("");
  type("777123");
  EXPECT_TRUE(shown(kButtons));
  for (auto& l : lines) {
    EXPECT_EQ(l.find("777123"), std::string::npos) << l;
    EXPECT_EQ(l.find("301730"), std::string::npos) << l;
  }
  plat::setLogLevel(plat::LogLevel::Info);
}

TEST_F(CheatPanel, EmptyPasswordSettingOpensNothing) {
  plat::Settings s;
  s.cheatPassword = "";
  plat::setSettings(s);
  enterUnlocked();
  type("1");
  eng::world().find(kField)->get<eng::InputField>()->setText("");  // back to the empty text
  step();
  EXPECT_FALSE(shown(kButtons));
  eng::world().findComponent<AtstUIM>()->clSurePs();
  step();
  EXPECT_FALSE(shown(kButtons));
}

TEST_F(CheatPanel, ConfirmButtonShowsTheButtonsAndKeepsTheField) {
  enterUnlocked();
  auto* panel = eng::world().findComponent<AtstUIM>();
  ASSERT_TRUE(tap(std::string(kField) + "/btnSure"));
  EXPECT_FALSE(shown(kButtons));  // nothing typed yet
  panel->passStr = "301730";     // as left by the typing
  ASSERT_TRUE(tap(std::string(kField) + "/btnSure"));
  EXPECT_TRUE(shown(kButtons));
  EXPECT_TRUE(shown(kField));
}

TEST_F(CheatPanel, TimeScaleButtons) {
  enterUnlocked();
  type("301730");
  auto btn = [](int n) { return std::string(kButtons) + "/btnTst" + std::to_string(n); };
  ASSERT_TRUE(tap(btn(3)));
  EXPECT_FLOAT_EQ(eng::world().time().timeScale, 0.1f);
  ASSERT_TRUE(tap(btn(4)));  // defeat shown, the game runs on at normal speed
  EXPECT_FLOAT_EQ(eng::world().time().timeScale, 1);
  ASSERT_TRUE(tap(btn(3)));
  ASSERT_TRUE(tap(btn(5)));
  EXPECT_FLOAT_EQ(eng::world().time().timeScale, 1);
}

TEST_F(CheatPanel, CurrencyButtons) {
  enterUnlocked();
  type("301730");
  int gold = data().zhaoGold;
  ASSERT_TRUE(tap(std::string(kButtons) + "/btnTst6"));
  EXPECT_EQ(data().zhaoGold, gold + 999);
  ASSERT_TRUE(tap(std::string(kButtons) + "/btnTst8"));
  EXPECT_EQ(data().zhaoGold, gold + 2 * 999);
}

TEST_F(CheatPanel, SkillButtonBonusIds) {
  const int ids[] = {0, 145, 125, 135, 115, 165, 155, 0};
  for (int pam = 0; pam <= 7; ++pam) EXPECT_EQ(AtstUIM::kaiguaiBonus(pam), ids[pam]) << pam;
}

// The whole path: unlock, type, then the test wave and the next wave.
TEST_F(CheatPanel, TestWaveAndNextWaveFromTheButtons) {
  enterUnlocked();
  type("301730");
  ASSERT_TRUE(shown(kButtons));
  SpawnManager* spm = battle::spawnMgr();
  ASSERT_NE(spm, nullptr);
  // An empty field, so the count shows the test wave and nothing else.
  spm->stopAllDelays();
  for (auto& g : spm->guaiStructList)
    if (g.obj) g.obj->destroy();
  spm->guaiStructList.clear();
  for (auto& h : spm->heroListOnline)
    if (h.obj) h.obj->setPosition({-25, 0, 0});
  spm->heroListOnline.clear();
  step();
  size_t before = spm->guaiStructList.size();
  ASSERT_TRUE(tap(std::string(kButtons) + "/btnTst5"));
  run(12);
  EXPECT_GT(spm->guaiStructList.size(), before);
  int wave = data().nowWave;
  ASSERT_TRUE(tap(std::string(kButtons) + "/btnTst7"));
  EXPECT_EQ(data().nowWave, wave < data().allWave ? wave + 1 : wave);
}

// --type in a headless run of the main loop: the field fills, its change
// event opens the panel, and the dump shows both.
TEST_F(CheatPanel, TypeOptionFillsTheFieldInAHeadlessRun) {
  enterUnlocked();
  std::string dump = (dir / "out.json").string();
  long at = eng::world().time().frameCount + 3;
  std::string typeArg = std::string(kField) + "=301730@" + std::to_string(at);
  std::vector<std::string> args = {"crystal-guard", "--headless", "--frames", "10", "--type", typeArg, "--dump", dump};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  eng::AppOptions o;
  std::string err;
  ASSERT_TRUE(eng::parseOptions(int(argv.size()), argv.data(), o, err)) << err;
  ASSERT_EQ(o.types.size(), 1u);
  EXPECT_EQ(o.types[0].text, "301730");
  eng::HeadlessBackend backend;
  ASSERT_EQ(eng::runLoop(o, backend), 0);
  std::string text;
  ASSERT_TRUE(plat::readTextFile(dump, text));
  auto j = plat::Json::parse(text);
  bool field = false, buttons = false;
  for (auto& obj : j["objects"]) {
    if (obj["path"] == kField) {
      field = true;
      EXPECT_EQ(obj["input"], "301730");
      EXPECT_EQ(obj["active"], false);
    }
    if (obj["path"] == kButtons) {
      buttons = true;
      EXPECT_EQ(obj["active"], true);
    }
  }
  EXPECT_TRUE(field && buttons);
}

// With the whole battle in place: freeze, the skill button and the one victory.
TEST_F(CheatPanel, FreezeSkillAndVictoryButtonsActOnTheBattle) {
  enterUnlocked();
  type("301730");
  ASSERT_TRUE(shown(kButtons));
  SpawnManager* spm = battle::spawnMgr();
  ASSERT_NE(spm, nullptr);
  run(2);  // the first monsters are out
  ASSERT_FALSE(spm->guaiStructList.empty());

  ASSERT_TRUE(tap(std::string(kButtons) + "/btnTst1"));
  for (auto& g : spm->guaiStructList)
    if (g.obj) {
      const auto* gc = g.obj->get<GuaiCtrl>();
      ASSERT_NE(gc, nullptr);
      EXPECT_TRUE(gc->isbeCtrl) << g.obj->name;  // frozen
    }

  const int gold = data().zhaoGold;
  ASSERT_TRUE(tap(std::string(kButtons) + "/btnTst8"));
  EXPECT_EQ(data().zhaoGold, gold + 999);
  auto* sj = battle::crystal();
  ASSERT_NE(sj, nullptr);
  EXPECT_TRUE(sj->canHdian);  // fire lightning, level 5
  EXPECT_EQ(sj->huodianlv, 5);

  ASSERT_TRUE(tap(std::string(kButtons) + "/btnTst2"));
  EXPECT_EQ(spm->result(), BattleResult::victory);
  run(1);
  ASSERT_TRUE(tap(std::string(kButtons) + "/btnTst2"));  // a second press changes nothing
  EXPECT_EQ(spm->result(), BattleResult::victory);
  ASSERT_TRUE(tap(std::string(kButtons) + "/btnTst4"));  // nor does a defeat after it
  EXPECT_EQ(spm->result(), BattleResult::victory);
}
