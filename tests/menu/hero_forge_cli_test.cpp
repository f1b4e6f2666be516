// Heroes between battles as a player does it with the real binary: from a
// save with gold, medals, stones, a piece and forge materials, unlock the earth
// dragon, level it past its first advancement, raise a skill, put on a ring,
// forge a sword; each run's screen (dump, screenshot) and save show it, and
// the next battle's dragon has the life the hero panel showed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/files_util.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
constexpr int kDilong = 2, kQishi = 1;  // hero kinds as the save stores them

struct GameDir {
  fs::path dir;
  std::string data() const { return " --data-dir " + (dir / "data").string(); }
  fs::path save() const { return dir / "data" / "saveDat1020.json"; }
  // Presses each path three steps after the last, then dumps (and draws the
  // last step when `shot` is named).
  int presses(const std::string& name, const std::vector<std::string>& paths, const std::string& shot = "") {
    std::string args = "--scene 0508";
    int step = 5;
    for (const std::string& p : paths) args += " --press " + p + "@" + std::to_string(step), step += 3;
    args += " --frames " + std::to_string(step + 30) + " --dump " + (dir / (name + ".json")).string();
    return run(args, shot.empty() ? "" : (dir / shot).string());
  }
  int run(const std::string& args, const std::string& shot = "") const {
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(CG_GAME_EXE) +
                      (shot.empty() ? " --headless" : " --screenshot " + shot) + " " + args + data() +
                      " >/dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  json load(const fs::path& p) const { return json::parse(cgtest::slurp(p)); }
  json saved() const { return load(save()); }
  json dump(const std::string& name) const { return load(dir / (name + ".json")); }
};

std::string textAt(const json& dump, const std::string& path) {
  for (const json& o : dump["objects"])
    if (o["path"] == path) return o.value("text", std::string("<no text>"));
  return "<missing " + path + ">";
}
bool activeAt(const json& dump, const std::string& path) {
  for (const json& o : dump["objects"])
    if (o["path"] == path) return o["active"].get<bool>();
  return false;
}
int gold(const json& s) { return s["hiedGold"].get<int>() ^ s["caoGold"].get<int>(); }
int stones(const json& s) { return s["hiedSkup"].get<int>() ^ s["caoSkup"].get<int>(); }
void setMasked(json& s, const std::string& name, int v) {
  s["hied" + name] = v, s["cao" + name] = 0, s["flag" + name] = v;
}
}  // namespace

TEST(HeroForgeCli, UnlockLevelSkillEquipAndForgeShowOnScreenInTheSaveAndInBattle) {
  GameDir r{fs::temp_directory_path() / ("cg-hero-forge-" + std::to_string(::getpid()))};
  fs::remove_all(r.dir);
  fs::create_directories(r.dir);
  ASSERT_EQ(r.run("--scene 0508 --frames 3"), 0);
  {
    json s = r.saved();
    setMasked(s, "Gold", 5000000);
    setMasked(s, "Skup", 30);
    s["unlock_sc1_lv1"] = 5;                    // the forge opens
    s["lsHandHeroCfg"] = {0, kQishi, 0};        // the unlocked dragon takes the first slot
    s["dilongMsg"]["card_num"] = 150;           // 100 to unlock, 50 for the advancement at 29
    s["lsEquip"] = std::vector<int>(68, 0);
    s["lsEquip"][67] = 1;                       // ring 68
    s["lsEquip"][0] = 2;                        // two swords 1: one sword 3
    s["lsDropCai"][0] = 1;
    s["ifTchNe3"] = false;  // the hero panel's tutorial is done
    std::ofstream(r.save()) << s.dump();
  }
  const std::string hero = "Canvas/hero/box/";

  // Unlock, 28 level-ups with gold, the advancement with medals; close its dialog.
  std::vector<std::string> grow = {"Canvas/btnHero", hero + "heroBtn_Dilong"};
  for (int i = 0; i < 30; ++i) grow.push_back(hero + "mid/up_btn_hero");
  ASSERT_EQ(r.presses("grow", grow), 0);
  {
    const json d = r.dump("grow"), s = r.saved();
    EXPECT_TRUE(activeAt(d, hero + "upJieShow"));
    EXPECT_EQ(textAt(d, hero + "upJieShow/bef1"), "29");
    EXPECT_EQ(textAt(d, hero + "upJieShow/aft1"), "30");
    EXPECT_EQ(textAt(d, hero + "mid/mid_level"), "Lv.30");
    EXPECT_TRUE(s["dilongMsg"]["unLock"].get<bool>());
    EXPECT_EQ(s["dilongMsg"]["hero_lv"], 30);
    EXPECT_EQ(s["dilongMsg"]["card_num"], 0);
    EXPECT_LT(gold(s), 5000000);
    EXPECT_EQ(s["lsHandHeroCfg"], json({kDilong, kQishi, 0}));
  }

  // The main skill from level 1 to 2 with 30 stones.
  ASSERT_EQ(r.presses("skill", {"Canvas/btnHero", hero + "heroBtn_Dilong", hero + "sk",
                                hero + "heroSkills/tchSkShow",  // the first visit's hint
                                hero + "heroSkills/skill3/btnUp",
                                hero + "showSure/btnSure"}),
            0);
  {
    const json s = r.saved();
    EXPECT_EQ(s["dilongMsg"]["skill_3_lv"], 2);
    EXPECT_EQ(stones(s), 0);
  }

  // The ring into the empty accessory slot.
  ASSERT_EQ(r.presses("equip", {"Canvas/btnHero", hero + "heroBtn_Dilong", hero + "heroEquips/eqObj_jie",
                                hero + "eqPool/cell1", hero + "eqIns1/btn1"}),
            0);
  std::string lifeShown;
  {
    const json d = r.dump("equip"), s = r.saved();
    EXPECT_EQ(s["dilongMsg"]["jie_id"], 68);
    EXPECT_EQ(s["lsEquip"][67], 0);
    lifeShown = textAt(d, hero + "heroIns/v_生命");
    EXPECT_GT(std::stoi(lifeShown), 54897);  // the ring alone gives that much
  }

  // One sword 3 from two swords 1, a material and 500 gold.
  const int goldBefore = gold(r.saved());
  const std::string forge = "Canvas/zhuzao/box/";
  ASSERT_EQ(r.presses("forge", {"Canvas/btnDz", forge + "recipe/btnHech"}, "forge.png"), 0);
  {
    const json d = r.dump("forge"), s = r.saved();
    EXPECT_EQ(s["lsEquip"][2], 1);
    EXPECT_EQ(s["lsEquip"][0], 0);
    EXPECT_EQ(s["lsDropCai"][0], 0);
    EXPECT_EQ(gold(s), goldBefore - 500);
    EXPECT_EQ(textAt(d, forge + "wqNode/equip3/num"), "x1");
    EXPECT_EQ(textAt(d, forge + "recipe/txtUp"), "0");
    EXPECT_TRUE(fs::file_size(r.dir / "forge.png") > 0);
  }

  // The next battle: the dragon leads the hand with the life the panel showed.
  ASSERT_EQ(r.run("--battle 1-2 --frames 300 --dump " + (r.dir / "battle.json").string()), 0);
  const json b = r.dump("battle");
  ASSERT_FALSE(b["battle"]["units"].empty());
  const json& unit = b["battle"]["units"][0];
  EXPECT_EQ(unit["kind"], "Dilong");
  EXPECT_EQ(unit["maxLife"].get<double>(), std::stod(lifeShown));
  fs::remove_all(r.dir);
}

// A completed suit raises the battle unit's life beyond what the pieces give.
TEST(HeroForgeCli, ACompletedSuitRaisesTheBattleUnitsLife) {
  GameDir r{fs::temp_directory_path() / ("cg-suit-" + std::to_string(::getpid()))};
  fs::remove_all(r.dir);
  fs::create_directories(r.dir);
  ASSERT_EQ(r.run("--scene 0508 --frames 3"), 0);
  auto lifeWearing = [&](int weapon) {
    json s = r.saved();
    s["lsHandHeroCfg"] = {kQishi, 0, 0};
    s["qishiMsg"]["jian_id"] = weapon, s["qishiMsg"]["kai_id"] = 51, s["qishiMsg"]["jie_id"] = 68;
    std::ofstream(r.save()) << s.dump();
    EXPECT_EQ(r.run("--battle 1-2 --frames 300 --dump " + (r.dir / "battle.json").string()), 0);
    const json b = r.dump("battle");
    return b["battle"]["units"].empty() ? 0.0 : b["battle"]["units"][0]["maxLife"].get<double>();
  };
  const double apart = lifeWearing(31), suit = lifeWearing(33);  // 33, 51 and 68 are the asura suit
  EXPECT_GT(apart, 0);
  EXPECT_GT(suit, apart * 1.2);  // its life lines add 21% and 12%
  fs::remove_all(r.dir);
}
