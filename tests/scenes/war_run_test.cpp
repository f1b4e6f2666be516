// The real binary from the start scene (with a loopback time page) through
// the round map and the pre-battle panel into a battle, a victory (--win-at)
// and back to the map; then a sweep of the cleared round and a challenge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "../support/files_util.h"
#include "../support/loopback_server.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// The round number is appended to this prefix: kRd + "2" is the button of round 2.
const std::string kRd = "Canvas/jiemian/scrol_sc1/rdAll_sc1/rd";
const std::string kWar = "Canvas/warCfg";

// One JSON dump of a run. The objects are also indexed by path, so that checks can look them up
// directly; if two share a path, the later one wins.
struct Dump {
  json root;
  std::map<std::string, json> at;  // objects by path
  explicit Dump(const fs::path& f) : root(json::parse(cgtest::slurp(f))) {
    for (auto& o : root["objects"]) at[o["path"].get<std::string>()] = o;
  }
  std::string scene() const { return root["scene"]; }
  // A missing object counts as inactive, so an EXPECT_FALSE on this also passes when the path does
  // not exist.
  bool active(const std::string& p) const { return at.count(p) && at.at(p)["active"].get<bool>(); }
  std::string text(const std::string& p) const { return at.count(p) ? at.at(p).value("text", "") : "<none>"; }
  // A panel is shown by moving it onto the screen's centre.
  bool shown(const std::string& p) const {
    // The comparison is exact, so a panel even one unit off the centre counts as not shown.
    return at.count(p) && at.at(p)["position"][0] == 640 && at.at(p)["position"][1] == 360;
  }
};

// Each run() starts a new process on the same data folder, so progress passes from one run to the
// next only through the files there. The process id in the folder name keeps parallel test
// processes apart.
class WarRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("cg-warrun-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override { fs::remove_all(dir); }
  // Returns the raw status of std::system, where 0 means success. The output of every run is
  // appended to one log, which the assertions print on failure. The dummy SDL drivers let a run
  // without --headless work on a machine with no display or sound.
  int run(const std::string& args) {
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(CG_GAME_EXE) +
                            " --data-dir " + (dir / "data").string() + " " + args + " >>" +
                            (dir / "log.txt").string() + " 2>&1";
    return std::system(cmd.c_str());
  }
  std::string out(const std::string& name) const { return (dir / name).string(); }
  json save() const { return json::parse(cgtest::slurp(dir / "data" / "saveDat1020.json")); }
  // The temporary stream closes at the end of the statement, so the next run reads a complete
  // file.
  void writeSave(const json& s) const { std::ofstream(dir / "data" / "saveDat1020.json") << s.dump(); }
  // The save holds the amount as two integers whose XOR is the real value: 5 and 6 would mean 3.
  static int gold(const json& s) { return s["hiedGold"].get<int>() ^ s["caoGold"].get<int>(); }
  static int zuan(const json& s) { return s["hiedZuan"].get<int>() ^ s["caoZuan"].get<int>(); }
  fs::path dir;
};
}  // namespace

TEST_F(WarRun, StartSceneToBattleAndBackThenSweepAndChallenge) {
  cgtest::LoopbackServer server(
      {{"/time", cgtest::LoopbackServer::answer(200, "OK", cgtest::LoopbackServer::dateNow(), "ok")}});
  // A fresh data folder; its first start would open the tutorial battle, so
  // the tutorial is marked done (its chains are tested on their own).
  ASSERT_EQ(run("--headless --frames 2"), 0);
  {
    std::ofstream s(dir / "data" / "settings.json");
    s << json{{"timePageUrl", server.url("/time")}}.dump();
  }
  // This save was written by the two-frame run above.
  json s = save();
  // rfind with position 0 is a starts-with test, and v refers into s, so the assignment changes
  // the save itself.
  for (auto& [k, v] : s.items())
    if (k.rfind("ifTch", 0) == 0 || k.rfind("ifTeach", 0) == 0) v = false;
  writeSave(s);
  const int tickets = s["saoNum"];

  // Start scene -> menu -> round map -> round 1 -> panel -> battle -> victory -> Back.
  const std::string a = "--frames 600 --press Canvas/BtnStart@300 --press Canvas/scene_btn_1@330 --press " + kRd +
                        "2@340 --dump " + out("locked.json") + "@345 --press " + kRd + "1@350 --screenshot " +
                        out("panel.png") + "@365 --dump " + out("panel.json") + "@365 --press " + kWar +
                        "/box/btnStart@375 --dump " + out("battle.json") + "@430 --win-at 450 --dump " +
                        out("won.json") + "@500 --press Canvas/uiSuccess/btnsSuc/btnBack@530 --dump " +
                        out("map.json");
  // The frame order matters: round 2 is pressed at 340 and dumped at 345, before round 1 is
  // pressed at 350, so locked.json shows the effect of the round 2 press alone. Likewise the
  // battle is dumped at 430, ahead of the win at 450, and so still has no result.
  ASSERT_EQ(run(a), 0) << cgtest::slurp(dir / "log.txt");

  const Dump locked(out("locked.json"));
  EXPECT_EQ(locked.scene(), "0508");
  EXPECT_FALSE(locked.shown(kWar));  // round 2 is not open yet

  const Dump panel(out("panel.json"));
  ASSERT_TRUE(panel.shown(kWar));
  // Checks only that an image of some size was written, not what it shows.
  EXPECT_TRUE(fs::file_size(out("panel.png")) > 1000);
  EXPECT_EQ(panel.text(kWar + "/box/dayRd"), "远古神殿   第1天");
  EXPECT_EQ(panel.text(kWar + "/box/upMod/guoguanTitle"), "征召模式");
  EXPECT_TRUE(panel.active(kWar + "/box/btnStart/txtStart"));
  EXPECT_EQ(panel.text(kWar + "/box/btnStart/txtStart"), "开 始");
  EXPECT_TRUE(panel.active(kWar + "/box/wtHero1"));
  EXPECT_FALSE(panel.active(kWar + "/box/wtHero2"));
  // substr(1) skips the character in front of the number, so a label like "x200" gives 200.
  const int dropGold = std::stoi(panel.text(kWar + "/box/upRewad/dropGold/txt").substr(1));
  const int dropZuan = std::stoi(panel.text(kWar + "/box/upRewad/dropZuan/txt").substr(1));
  // With a drop of 0 the gold check after the battle would pass even if nothing had been granted.
  EXPECT_GT(dropGold, 0);

  // The battle gets exactly the panel's loadout.
  const Dump battle(out("battle.json"));
  ASSERT_EQ(battle.scene(), "Battle2");
  const json& b = battle.root["battle"];
  EXPECT_EQ(b["sceneNum"], 1);
  EXPECT_EQ(b["roundNum"], 1);
  EXPECT_EQ(b["roundMod"], "basic");
  EXPECT_EQ(b["degree"], 0);
  EXPECT_EQ(b["loadout"][0], "Qishi");
  EXPECT_EQ(b["circleLocks"], json({false, true, true, true}));
  EXPECT_EQ(b["cardConfig"], json({1}));
  EXPECT_EQ(b["result"], "none");
  EXPECT_EQ(Dump(out("won.json")).root["battle"]["result"], "victory");

  const Dump map(out("map.json"));
  EXPECT_EQ(map.scene(), "0508");
  EXPECT_TRUE(map.active("Canvas/jiemian/scrol_sc1"));
  EXPECT_FALSE(map.shown(kWar));
  // Read again from disk after the process has ended, so the checks below cover what was really
  // saved.
  s = save();
  EXPECT_EQ(s["unlock_sc1_lv1"], 1);
  EXPECT_EQ(s["LaseRoundNum"], 1);
  // Comparing with the drop alone relies on the fresh save starting at 0 gold; a second grant
  // would double the balance.
  EXPECT_EQ(gold(s), dropGold);  // the round's drops, granted once
  EXPECT_EQ(zuan(s), dropZuan);
  EXPECT_EQ(s["saoNum"], tickets);

  // The cleared round sweeps with a ticket; round 2 is open now.
  const std::string sweep = "--headless --scene 0508 --frames 40 --press Canvas/scene_btn_1@5 --press " + kRd +
                            "1@10 --dump " + out("sweep.json") + "@12 --press " + kWar + "/box/btnStart@15 --dump " +
                            out("swept.json") + "@20 --press " + kWar + "/showGet/box/btnOk@25 --press " + kWar +
                            "/box/btnClose@30 --press " + kRd + "2@35 --dump " + out("next.json");
  // The reward box is dumped at 20 before it is confirmed at 25, and the panel is closed at 30 so
  // that the press at 35 can open it again for round 2.
  ASSERT_EQ(run(sweep), 0) << cgtest::slurp(dir / "log.txt");
  const Dump before(out("sweep.json"));
  ASSERT_TRUE(before.active(kWar + "/box/btnStart/txtSaod"));
  EXPECT_EQ(before.text(kWar + "/box/btnStart/txtSaod/txtSaoNum"), "扫荡券 " + std::to_string(tickets));
  const int sweepGold = std::stoi(before.text(kWar + "/box/upRewad/dropGold/txt").substr(1));
  // A sweep pays a tenth, cut down to a whole number: a drop of 205 would give 20.
  EXPECT_EQ(sweepGold, int(float(dropGold) * 0.1f));
  EXPECT_TRUE(Dump(out("swept.json")).active(kWar + "/showGet"));
  const Dump next(out("next.json"));
  ASSERT_TRUE(next.shown(kWar));
  EXPECT_EQ(next.text(kWar + "/box/dayRd"), "远古神殿   第2天");
  EXPECT_EQ(next.text(kWar + "/box/btnStart/txtStart"), "开 始");
  s = save();
  EXPECT_EQ(s["saoNum"], tickets - 1);
  // The sweep adds only its own tenth; the full drop is not paid again.
  EXPECT_EQ(gold(s), dropGold + sweepGold);

  // A challenge opens its battle in scene 9.
  s["unlock_sc1_lv1"] = 12;
  writeSave(s);
  const std::string tz = "--headless --scene 0508 --frames 30 --press Canvas/btnTz@5 --press "
                         "Canvas/tiaozhan/box/btnRd1@10 --press " + kWar + "/box/btnStart@15 --dump " +
                         out("challenge.json");
  ASSERT_EQ(run(tz), 0) << cgtest::slurp(dir / "log.txt");
  const Dump ch(out("challenge.json"));
  ASSERT_EQ(ch.scene(), "Battle2");
  // The same start button led to scene 1 in "basic" mode for the ordinary round, so these values
  // show that the challenge's own setup reached the battle.
  EXPECT_EQ(ch.root["battle"]["sceneNum"], 9);
  EXPECT_EQ(ch.root["battle"]["roundNum"], 1);
  EXPECT_EQ(ch.root["battle"]["roundMod"], "fangxian");
}
