// --scene as a script uses it: straight into the menu, a round node into its
// battle, and clear refusals of a bad scene name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "../support/files_util.h"

namespace fs = std::filesystem;

namespace {
// Makes an empty directory for one test. The process id keeps runs going on at the same time
// apart, and the name keeps tests within one process apart. Whatever an earlier process with the
// same id left behind is removed first.
fs::path tempDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("cg-menu-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}
// Runs the game through the shell and gives back its exit code. The arguments are split at spaces
// by the shell, and both output streams are dropped, so a test learns more only from the dump or
// the save.
int run(const std::string& args) {
  std::string cmd = std::string(CG_GAME_EXE) + " --headless " + args + " >/dev/null 2>&1";
  int rc = std::system(cmd.c_str());
  // std::system returns a wait status, not the code itself. A run ended by a signal gives -1,
  // which matches neither the 0 nor the 2 the tests expect.
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}
}  // namespace

TEST(MenuCli, SceneOptionStartsInTheMenuAndTheRoundPanelStartsItsBattle) {
  fs::path d = tempDir("scene");
  const std::string data = " --data-dir " + (d / "data").string();
  ASSERT_EQ(run("--scene 0508 --frames 10" + data + " --dump " + (d / "menu.json").string()), 0);
  auto menu = nlohmann::json::parse(cgtest::slurp(d / "menu.json"));
  EXPECT_EQ(menu["scene"], "0508");
  bool clock = false;
  // Comparing a missing tag gives false, so untagged objects do no harm; one match anywhere is
  // enough.
  for (auto& o : menu["objects"]) clock |= o["tag"] == "GroMo";
  EXPECT_TRUE(clock);  // the network clock runs as it would after the start scene
  // The presses are spaced out so that each panel is open before the next tap lands in it.
  ASSERT_EQ(run("--scene 0508 --frames 30" + data + " --press Canvas/scene_btn_1@5" +
                " --press Canvas/jiemian/scrol_sc1/rdAll_sc1/rd1@10 --press Canvas/warCfg/box/btnStart@15 --dump " + (d / "battle.json").string()),
            0);
  auto battle = nlohmann::json::parse(cgtest::slurp(d / "battle.json"));
  EXPECT_EQ(battle["scene"], "Battle2");
  EXPECT_EQ(battle["battle"]["sceneNum"], 1);
  EXPECT_EQ(battle["battle"]["roundNum"], 1);
  fs::remove_all(d);
}

// Exactly 2 is expected, so a crash doesn't pass as a refusal. The three cases are an unknown
// scene, an option without its value, and a scene asked for together with a battle.
TEST(MenuCli, BadSceneChoicesAreRefused) {
  fs::path d = tempDir("bad");
  const std::string data = " --data-dir " + (d / "data").string();
  EXPECT_EQ(run("--scene Nowhere --frames 1" + data), 2);
  EXPECT_EQ(run("--scene --frames 1" + data), 2);
  EXPECT_EQ(run("--scene 0508 --battle 1-1 --frames 1" + data), 2);
  fs::remove_all(d);
}

namespace {
// Red dots, redeem codes, the hidden code and the data reset, through the
// program as a script drives it.
struct Cli {
  // The order matters: data is initialised from dir, so dir must be declared first.
  fs::path dir, data;
  explicit Cli(const std::string& name) : dir(tempDir(name)), data(dir / "data") {
    // The directory must exist before the stream opens the settings file in it. The temporary
    // stream closes at the end of its statement, so the file is complete before the first run.
    fs::create_directories(data);
    // The codes are the operator's settings; this test brings its own.
    std::ofstream(data / "settings.json")
        << R"({"giftCodes6":["abc123","k9k9k9"],"giftCodes7":["q1w2e3r"],"hiddenCode":"123456789",)"
        << R"("timePageUrl":"http://127.0.0.1:9/"})";
  }
  ~Cli() { fs::remove_all(dir); }
  int go(const std::string& args) { return run(args + " --data-dir " + data.string()); }
  nlohmann::ordered_json dump(const std::string& args) {
    const fs::path f = dir / "dump.json";
    // Without this, a run that wrote no dump could be judged by the previous one's.
    fs::remove(f);
    EXPECT_EQ(go(args + " --dump " + f.string()), 0) << args;
    return nlohmann::ordered_json::parse(cgtest::slurp(f));
  }
  nlohmann::ordered_json save() { return nlohmann::ordered_json::parse(cgtest::slurp(data / "saveDat1020.json")); }
  void setSave(const nlohmann::ordered_json& j) { std::ofstream(data / "saveDat1020.json") << j.dump(); }
};
// The result points into the dump, so the dump must outlive it. Null means no object has that
// path.
const nlohmann::ordered_json* object(const nlohmann::ordered_json& dump, const std::string& path) {
  for (auto& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}
// False for an object that is absent as well as for one that is inactive.
bool active(const nlohmann::ordered_json& dump, const std::string& path) {
  const auto* o = object(dump, path);
  return o && (*o)["active"].get<bool>();
}
// The save holds the amount as two numbers whose XOR is the value: 1005 and 5 give 1000. Neither
// number means anything alone.
int zuan(const nlohmann::ordered_json& save) { return save["hiedZuan"].get<int>() ^ save["caoZuan"].get<int>(); }
int gold(const nlohmann::ordered_json& save) { return save["hiedGold"].get<int>() ^ save["caoGold"].get<int>(); }
// Drops the clock stamps ("time…" keys at any depth).
void dropStamps(nlohmann::ordered_json& j) {
  // Arrays end the descent too; only nested objects are searched.
  if (!j.is_object()) return;
  for (auto it = j.begin(); it != j.end();) {
    if (it.key().rfind("time", 0) == 0) {
      // erase returns the next element, so the loop must not advance again here.
      it = j.erase(it);
    } else {
      dropStamps(it.value());
      ++it;
    }
  }
}
}  // namespace

TEST(MenuCli, HeroesDotComesWithGoldAndGoesWhenItIsSpent) {
  Cli c("dots");
  auto first = c.dump("--scene 0508 --frames 8 --press Canvas/btnHero@3");
  EXPECT_TRUE(active(first, "Canvas/btnHero/tan")) << "the mage is free to take";
  EXPECT_TRUE(active(first, "Canvas/hero/box/heroBtn_Fashi/tan"));
  EXPECT_TRUE(active(first, "Canvas/hero/box/heroBtn_Fashi/getMark"));
  const auto* price = object(first, "Canvas/hero/box/mid/mid_btn_price/Text");
  ASSERT_NE(price, nullptr);
  const int upGold = std::stoi((*price)["text"].get<std::string>());
  auto s = c.save();
  // With the mage already taken, the dot can no longer come from the free hero, only from the
  // gold.
  s["fashiMsg"]["unLock"] = true, s["fashiMsg"]["hero_lv"] = 1;
  // A zero mask leaves the amount readable as it is, and the plain copy is set to match the pair.
  s["hiedGold"] = upGold, s["caoGold"] = 0, s["flagGold"] = upGold;  // exactly one level-up
  s["ifTchNe3"] = false;  // no hero-panel tutorial topping the gold up
  c.setSave(s);
  EXPECT_TRUE(active(c.dump("--scene 0508 --frames 5"), "Canvas/btnHero/tan"));
  auto spent = c.dump("--scene 0508 --frames 12 --press Canvas/btnHero@3 --press Canvas/hero/box/mid/up_btn_hero@6"
                      " --press Canvas/hero/box/btnClose@9");
  EXPECT_EQ(gold(c.save()), 0);
  EXPECT_EQ(c.save()["qishiMsg"]["hero_lv"], 2);
  EXPECT_FALSE(active(spent, "Canvas/btnHero/tan"));
}

TEST(MenuCli, RedeemCodeHiddenCodeAndDataReset) {
  Cli c("codes");
  ASSERT_EQ(c.go("--scene 0508 --frames 3"), 0);
  // Kept as the baseline for the comparison after the reset.
  const auto firstRun = c.save();
  const int before = zuan(firstRun);
  // Typed, confirmed twice, typed again and confirmed: one grant.
  ASSERT_EQ(c.go("--scene 0508 --frames 20 --press Canvas/title/btnSetting@3 --type Canvas/setting/box/mazi=abc123@6"
                 " --press Canvas/setting/box/btnSure@8 --press Canvas/setting/box/btnSure@10"
                 " --type Canvas/setting/box/mazi=abc123@12 --press Canvas/setting/box/btnSure@14"),
            0);
  // A second grant would show as before + 2000.
  EXPECT_EQ(zuan(c.save()), before + 1000);
  EXPECT_EQ(cgtest::slurp(c.data / "saveDat1020.json").find("abc123"), std::string::npos);
  ASSERT_EQ(c.go("--scene 0508 --frames 12 --press Canvas/title/btnSetting@3 --type Canvas/setting/box/mazi=abc123@6"
                 " --press Canvas/setting/box/btnSure@8"),
            0);
  EXPECT_EQ(zuan(c.save()), before + 1000) << "a later start refuses it too";

  // The hidden code opens the cheat panel's password field in the next battle.
  const std::string toBattle = " --press Canvas/setting/box/btnClose@9 --press Canvas/scene_btn_1@12"
                               " --press Canvas/jiemian/scrol_sc1/rdAll_sc1/rd1@16 --press Canvas/warCfg/box/btnStart@20";
  // The control run: the same path to battle without the code, so the field seen below is due to
  // the code.
  auto plain = c.dump("--scene 0508 --frames 40 --press Canvas/title/btnSetting@3" + toBattle);
  ASSERT_EQ(plain["scene"], "Battle2");
  EXPECT_FALSE(active(plain, "Canvas/AtstUIM/passwor"));
  auto gua = c.dump("--scene 0508 --frames 40 --press Canvas/title/btnSetting@3"
                    " --type Canvas/setting/box/mazi=123456789@5 --press Canvas/setting/box/btnSure@7" + toBattle);
  ASSERT_EQ(gua["scene"], "Battle2");
  EXPECT_TRUE(active(gua, "Canvas/AtstUIM/passwor"));

  // The reset: a first-run save (clock stamps aside), and the code works again.
  auto reset = c.dump("--scene 0508 --frames 12 --press Canvas/title/btnSetting@3 --press Canvas/setting/box/btnReset@5"
                      " --press Canvas/setting/box/confirm/btnYes@7");
  auto now = c.save(), want = firstRun;
  dropStamps(now), dropStamps(want);
  // Set by the reset on purpose, and the masks (fresh each time; the plain copies are compared).
  for (const char* k : {"xingNum", "stateTz1", "hiedGold", "caoGold", "hiedSkup", "caoSkup", "hiedZuan", "caoZuan"})
    now.erase(k), want.erase(k);
  // A key missing from the new save reads as null and fails against its old value; the size check
  // after the loop catches extra keys.
  for (auto it = want.begin(); it != want.end(); ++it) EXPECT_EQ(now[it.key()], it.value()) << it.key();
  EXPECT_EQ(now.size(), want.size());
  ASSERT_EQ(c.go("--scene 0508 --frames 12 --press Canvas/title/btnSetting@3 --type Canvas/setting/box/mazi=abc123@6"
                 " --press Canvas/setting/box/btnSure@8"),
            0);
  // Not before + 2000: the reset took back the first grant as well as the record of the used code.
  EXPECT_EQ(zuan(c.save()), before + 1000);
}
