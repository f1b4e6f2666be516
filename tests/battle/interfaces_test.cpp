// The battle scene builds headless and its managers are found by tag.
#include "battle/effects/AudioManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/crystal/ShuijingManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/hud/UIManager.h"
#include "battle/director/battle_access.h"
#include "battle/effects/cam_shake.h"
#include "battle_fixture.h"
#include "engine/app.h"

// Follows a battle choice from text to running scene. parseBattleChoice judges only the form of
// the text and fills a BattleChoice, prepareBattle then checks that the round and wave exist, and
// only after that is the scene loaded. Once the scene is up, the battle accessors find its
// managers, and the world dump carries a battle section.
TEST_F(BattleWorld, SceneBuildsAndManagersAreFound) {
  enter("1-2");
  EXPECT_EQ(eng::world().activeScene(), "Battle2");
  EXPECT_NE(battle::spawnMgr(), nullptr);
  EXPECT_NE(battle::crystal(), nullptr);
  EXPECT_NE(battle::ui(), nullptr);
  EXPECT_NE(battle::effects(), nullptr);
  EXPECT_NE(battle::sound(), nullptr);
  EXPECT_NE(battle::shake(), nullptr);
  auto* canvas = eng::world().find("Canvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_NE(canvas->find("PanelTop/ButtonNX"), nullptr);
  EXPECT_NE(canvas->find("PanelRight/MSKpanal"), nullptr);
  EXPECT_TRUE(eng::world().hasTemplate("slHuang"));
}

// No enter call here, so the accessors run without a battle scene and must answer null.
TEST_F(BattleWorld, NoManagersOutsideTheBattle) {
  EXPECT_EQ(battle::spawnMgr(), nullptr);
  EXPECT_EQ(battle::crystal(), nullptr);
}

TEST_F(BattleWorld, DumpHasTheBattleSection) {
  enter("1-2:fangxian:2");
  // Parsing the dump back from text checks what is really written, types included: numbers stay
  // numbers and the mode is a string.
  auto j = plat::Json::parse(eng::dumpWorld(eng::world()));
  ASSERT_TRUE(j.contains("battle"));
  auto& b = j["battle"];
  EXPECT_EQ(b["sceneNum"], 1);
  EXPECT_EQ(b["roundNum"], 2);
  EXPECT_EQ(b["roundMod"], "fangxian");
  // The text counts degrees from 1 and the dump from 0, so the third piece "2" comes out as 1.
  EXPECT_EQ(b["degree"], 1);
  EXPECT_EQ(b["result"], "none");
  EXPECT_TRUE(b["monsters"].is_array());
  EXPECT_TRUE(b["units"].is_array());
}

TEST(BattleChoice, ParsesAndRejects) {
  struct Case {
    const char* text;
    bool ok;
    // This and the fields below are compared only when ok is true; rows that must fail carry
    // fillers.
    int scene, round;
    GameData::RoundMod mode;
    GameData::EasyLv degree;
  };
  using RM = GameData::RoundMod;
  using EL = GameData::EasyLv;
  const Case cases[] = {
      {"1-3", true, 1, 3, RM::basic, EL::com},
      {"2-10:fangxian", true, 2, 10, RM::fangxian, EL::com},
      {"9-2:basic:2", true, 9, 2, RM::basic, EL::hard},
      {"1-1:kapai:3", true, 1, 1, RM::kapai, EL::diyu},
      {"1", false, 0, 0, RM::basic, EL::com},
      {"1-x", false, 0, 0, RM::basic, EL::com},
      {"1-2:nope", false, 0, 0, RM::basic, EL::com},
      {"1-2:basic:4", false, 0, 0, RM::basic, EL::com},
      // One strict form: no blanks, signs, empty pieces or round 0.
      {" 1-2", false, 0, 0, RM::basic, EL::com},
      {"1-2 ", false, 0, 0, RM::basic, EL::com},
      {"1-+2", false, 0, 0, RM::basic, EL::com},
      {"1--2", false, 0, 0, RM::basic, EL::com},
      {"1-2:", false, 0, 0, RM::basic, EL::com},
      {"1-2:basic:", false, 0, 0, RM::basic, EL::com},
      {"0-1", false, 0, 0, RM::basic, EL::com},
      {"1-2:basic: 2", false, 0, 0, RM::basic, EL::com},
  };
  for (auto& c : cases) {
    battle::BattleChoice out;
    std::string err;
    EXPECT_EQ(battle::parseBattleChoice(c.text, out, err), c.ok) << c.text;
    if (!c.ok) {
      // A refusal has to explain itself, so an empty message fails the row.
      EXPECT_FALSE(err.empty()) << c.text;
      continue;
    }
    EXPECT_EQ(out.sceneNum, c.scene) << c.text;
    EXPECT_EQ(out.roundNum, c.round) << c.text;
    EXPECT_EQ(out.mode, c.mode) << c.text;
    EXPECT_EQ(out.degree, c.degree) << c.text;
  }
}

TEST_F(BattleWorld, MissingRoundIsAnError) {
  battle::BattleChoice c;
  std::string err;
  // "1-99" is well formed, so parsing accepts it; the missing round shows up only in
  // prepareBattle, whose message must name it.
  ASSERT_TRUE(battle::parseBattleChoice("1-99", c, err));
  EXPECT_FALSE(battle::prepareBattle(c, err));
  EXPECT_NE(err.find("1-99"), std::string::npos) << err;
}

// --wave starts a round at a later wave; a wave the round lacks is an error.
TEST_F(BattleWorld, StartAtALaterWave) {
  battle::BattleChoice c;
  std::string err;
  ASSERT_TRUE(battle::parseBattleChoice("1-2", c, err));
  // The wave is no part of the text form, so it is set on the parsed choice.
  c.wave = 99;
  EXPECT_FALSE(battle::prepareBattle(c, err));
  EXPECT_NE(err.find("no wave 99"), std::string::npos) << err;
  // The same choice is used again, so the refusal above must leave nothing behind that blocks a
  // valid wave.
  c.wave = 3;
  ASSERT_TRUE(battle::prepareBattle(c, err)) << err;
  // loadScene gets only a scene name, so the choice must already have been stored by
  // prepareBattle.
  eng::world().loadScene(scenes::kBattleScene);
  step(2);
  EXPECT_EQ(data().nowWave, 3);
  EXPECT_GT(data().guaiNumWave, 0);

  eng::AppOptions o;
  const char* bad[] = {"crystal-guard", "--wave", "0"};
  // parseOptions takes a char** as main does, hence the cast; it must not write into these
  // literals. The counts 3 and 5 include the program name.
  EXPECT_FALSE(eng::parseOptions(3, const_cast<char**>(bad), o, err));
  const char* good[] = {"crystal-guard", "--battle", "1-2", "--wave", "4"};
  ASSERT_TRUE(eng::parseOptions(5, const_cast<char**>(good), o, err)) << err;
  EXPECT_EQ(o.wave, 4);
}
