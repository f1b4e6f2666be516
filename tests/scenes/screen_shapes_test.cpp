// The real binary at every screen shape a phone or tablet has: the menu with
// each of its panels opened in turn, and two battles. Every button the
// player can see lies whole inside the screen, and the controls each screen
// must offer are among them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "../support/files_util.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Shape {
  const char* name;
  int w, h;
};
// 4:3, 16:9 (three sizes), 18:9, 19.5:9 and 20:9.
const Shape kShapes[] = {{"4:3", 1024, 768},  {"16:9", 1280, 720},    {"16:9 large", 1920, 1080},
                         {"16:9 small", 960, 540}, {"18:9", 1440, 720}, {"19.5:9", 2340, 1080},
                         {"20:9", 2400, 1080}};

// One panel of the menu: the button that opens it and the path that closes it.
struct Panel {
  const char* open;
  const char* root;  // shown when its position is the screen's centre
  const char* close;
};
const Panel kPanels[] = {
    {"Canvas/btnHero", "Canvas/hero", "Canvas/hero/box/btnClose"},
    {"Canvas/btnKp", "Canvas/kapai", "Canvas/kapai/box/btnClose"},
    {"Canvas/btnDz", "Canvas/zhuzao", "Canvas/zhuzao/box/btnClose"},
    {"Canvas/btnShop", "Canvas/shop", "Canvas/shop/box/btnClose"},
    {"Canvas/btnRenwu", "Canvas/renwu", "Canvas/renwu/box/btnClose"},
    {"Canvas/btnChengjiu", "Canvas/chengjiu", "Canvas/chengjiu/box/btnClose"},
    {"Canvas/btnTz", "Canvas/tiaozhan", "Canvas/tiaozhan/box/btnClose"},
    {"Canvas/btnQiandao", "Canvas/qiandao", "Canvas/qiandao/box/btnClose"},
    {"Canvas/btnQiyuan", "Canvas/qiyuan", "Canvas/qiyuan/box/btnClose"},
    {"Canvas/btnZhiyuan", "Canvas/zhiyuan", "Canvas/zhiyuan/box/btnClose"},
    {"Canvas/btnGongao", "Canvas/gongao", "Canvas/gongao/box/btnClose"},
};
// Last: closing it may bring up the review prompt.
const Panel kSettings{"Canvas/title/btnSetting", "Canvas/setting", "Canvas/setting/box/btnClose"};
constexpr int kPanelSteps = 40;  // open, let it settle, dump, close

struct Dump {
  json root;
  std::map<std::string, json> at;
  explicit Dump(const fs::path& f) : root(json::parse(cgtest::slurp(f))) {
    for (auto& o : root["objects"]) at[o["path"].get<std::string>()] = o;
  }
  float w() const { return root["screen"][0].get<float>(); }
  float h() const { return root["screen"][1].get<float>(); }
  bool shown(const std::string& p) const {
    if (!at.count(p)) return false;
    const json& pos = at.at(p)["position"];
    return std::abs(pos[0].get<float>() - w() / 2) < 1 && std::abs(pos[1].get<float>() - h() / 2) < 1;
  }
  // Whole inside the screen (half a pixel of rounding allowed).
  bool inside(const json& o) const {
    const json& r = o["rect"];
    const float x = r[0], y = r[1], rw = r[2], rh = r[3];
    return x >= -0.5f && y >= -0.5f && x + rw <= w() + 0.5f && y + rh <= h() + 0.5f;
  }
  bool touches(const json& o) const {
    const json& r = o["rect"];
    const float x = r[0], y = r[1], rw = r[2], rh = r[3];
    return x < w() && y < h() && x + rw > 0 && y + rh > 0;
  }
  // Buttons the player sees that the screen's edge cuts. Panels out of use
  // are parked wholly off screen; a scroll view's content is clipped by the
  // view, so only the view itself is judged.
  std::vector<std::string> cut() const {
    std::vector<std::string> scrolls, out;
    for (const auto& [p, o] : at)
      if (o.value("ui", "") == "scroll" && o["active"].get<bool>()) scrolls.push_back(p + "/");
    for (const auto& [p, o] : at) {
      const std::string ui = o.value("ui", "");
      if ((ui != "button" && ui != "scroll") || !o["active"].get<bool>() || !o.contains("rect")) continue;
      bool scrolled = false;
      for (const std::string& s : scrolls) scrolled = scrolled || p.rfind(s, 0) == 0;
      if (!scrolled && touches(o) && !inside(o)) out.push_back(p);
    }
    return out;
  }
  // Two objects' rects share some area (edges that only touch do not count).
  bool overlap(const std::string& a, const std::string& b) const {
    const json &ra = at.at(a)["rect"], &rb = at.at(b)["rect"];
    const float ax = ra[0], ay = ra[1], aw = ra[2], ah = ra[3], bx = rb[0], by = rb[1], bw = rb[2], bh = rb[3];
    return ax < bx + bw - 0.5f && bx < ax + aw - 0.5f && ay < by + bh - 0.5f && by < ay + ah - 0.5f;
  }
  void expectWhole(const std::string& p) const {
    ASSERT_TRUE(at.count(p)) << p;
    EXPECT_TRUE(at.at(p)["active"].get<bool>()) << p;
    EXPECT_TRUE(inside(at.at(p))) << p << " " << at.at(p)["rect"].dump();
  }
};

class ScreenShapes : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("cg-shapes-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  int run(const fs::path& data, const std::string& args) {
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(CG_GAME_EXE) +
                            " --headless --data-dir " + data.string() + " " + args + " >>" +
                            (dir / "log.txt").string() + " 2>&1";
    return std::system(cmd.c_str());
  }
  // A save with the first twelve rounds cleared, so every feature button opens its panel.
  fs::path seasonedSave(const std::string& name) {
    const fs::path data = dir / name;
    fs::create_directories(data);
    EXPECT_EQ(run(data, "--scene 0508 --frames 2"), 0);
    json s = json::parse(cgtest::slurp(data / "saveDat1020.json"));
    s["unlock_sc1_lv1"] = 12;
    std::ofstream(data / "saveDat1020.json") << s.dump();
    return data;
  }
  std::string dumpAt(const std::string& name, int step) const {
    return " --dump " + (dir / (name + ".json")).string() + "@" + std::to_string(step);
  }
  Dump dump(const std::string& name) const { return Dump(dir / (name + ".json")); }
  fs::path dir;
};

std::string size(const Shape& s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

}  // namespace

TEST_F(ScreenShapes, EveryMenuPanelShowsItsButtonsWhole) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    const fs::path data = seasonedSave(std::string("menu-") + size(s));
    std::string args = "--scene 0508 --size " + size(s) + dumpAt("main", 20);
    int at = 30;
    for (const Panel& p : kPanels) {
      args += " --press " + std::string(p.open) + "@" + std::to_string(at) +
              dumpAt(fs::path(p.root).filename().string(), at + 25) + " --press " + p.close + "@" +
              std::to_string(at + 30);
      at += kPanelSteps;
    }
    // The round map and the pre-battle panel it opens.
    args += " --press Canvas/scene_btn_1@" + std::to_string(at) + dumpAt("map", at + 25) +
            " --press Canvas/jiemian/scrol_sc1/rdAll_sc1/rd1@" + std::to_string(at + 30) + dumpAt("war", at + 60) +
            " --press Canvas/warCfg/box/btnClose@" + std::to_string(at + 65) + " --press Canvas/jiemian/btnClose@" +
            std::to_string(at + 75);
    at += 90;
    args += " --press " + std::string(kSettings.open) + "@" + std::to_string(at) + dumpAt("setting", at + 25);
    args += " --frames " + std::to_string(at + 26);
    ASSERT_EQ(run(data, args), 0) << cgtest::slurp(dir / "log.txt");

    const Dump main = dump("main");
    EXPECT_EQ(main.cut(), std::vector<std::string>{}) << "main screen";
    for (const char* b : {"Canvas/btnHero", "Canvas/btnKp", "Canvas/btnDz", "Canvas/btnShop", "Canvas/btnRenwu",
                          "Canvas/btnChengjiu", "Canvas/btnTz", "Canvas/btnQiandao", "Canvas/btnQiyuan",
                          "Canvas/btnZhiyuan", "Canvas/btnGongao", "Canvas/btnQuit", "Canvas/title/btnSetting",
                          "Canvas/scene_btn_1", "Canvas/scene_btn_2"})
      main.expectWhole(b);
    std::vector<Panel> all(std::begin(kPanels), std::end(kPanels));
    all.push_back(kSettings);
    for (const Panel& p : all) {
      const Dump d = dump(fs::path(p.root).filename().string());
      EXPECT_TRUE(d.shown(p.root)) << p.root;
      d.expectWhole(std::string(p.root) + "/box");
      d.expectWhole(p.close);
      EXPECT_EQ(d.cut(), std::vector<std::string>{}) << p.root;
    }
    const Dump map = dump("map");
    map.expectWhole("Canvas/jiemian/btnClose");
    map.expectWhole("Canvas/jiemian/scrol_sc1");
    EXPECT_EQ(map.cut(), std::vector<std::string>{}) << "map";
    const Dump war = dump("war");
    EXPECT_TRUE(war.shown("Canvas/warCfg"));
    for (const char* b : {"Canvas/warCfg/box/btnStart", "Canvas/warCfg/box/btnClose", "Canvas/warCfg/box/btnNan",
                          "Canvas/warCfg/box/btnRewd", "Canvas/warCfg/box/wtHero1"})
      war.expectWhole(b);
    EXPECT_EQ(war.cut(), std::vector<std::string>{}) << "pre-battle panel";
    // The map's back button waits behind the panel out of sight: its edge
    // peeked out beside the panel's own close button.
    EXPECT_TRUE(map.at.at("Canvas/jiemian/btnClose")["active"].get<bool>());
    EXPECT_FALSE(war.at.at("Canvas/jiemian/btnClose")["active"].get<bool>());
  }
}

TEST_F(ScreenShapes, BattlesShowTheirControlsWhole) {
  struct Battle {
    const char* name;
    const char* args;
  };
  const Battle battles[] = {{"1-2", "--battle 1-2 --frames 150"}, {"2-35", "--battle 2-35 --wave 6 --frames 300"}};
  for (const Shape& s : kShapes)
    for (const Battle& b : battles) {
      SCOPED_TRACE(std::string(s.name) + " " + b.name);
      const fs::path data = dir / (std::string("battle-") + b.name + "-" + size(s));
      fs::create_directories(data);
      const std::string name = std::string("b") + b.name + size(s);
      ASSERT_EQ(run(data, std::string(b.args) + " --size " + size(s) + dumpAt(name, 140)), 0);
      const Dump d = dump(name);
      EXPECT_EQ(d.cut(), std::vector<std::string>{});
      for (const char* c : {"Canvas/PanelTop/btnPause", "Canvas/PanelTop/showZhao",
                            "Canvas/PanelTop/showWave", "Canvas/panalRtDown/skill1", "Canvas/panalRtDown/skill3",
                            "Canvas/panalRtDown/hero1", "Canvas/panalCard3/card1", "Canvas/PanelRight/MSKpanal"})
        d.expectWhole(c);
    }
}

// The pause panel's buttons, and the defence-line prompt with no building card
// brought: its ring stays at the card's slot, never over the prompt's own text.
TEST_F(ScreenShapes, BattleOverlaysKeepTheirPartsApart) {
  const char* pauseButtons[] = {"Canvas/puaseAll/btnGoOn", "Canvas/puaseAll/effOn", "Canvas/puaseAll/musiOn",
                                "Canvas/puaseAll/ps_cao_bing_left", "Canvas/puaseAll/ps_cao_bing_right"};
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    const fs::path pauseData = dir / ("pause-" + size(s));
    const fs::path lineData = dir / ("line-" + size(s));
    fs::create_directories(pauseData);
    fs::create_directories(lineData);
    ASSERT_EQ(run(pauseData, "--battle 1-5 --size " + size(s) + " --press Canvas/PanelTop/btnPause@100" +
                                 dumpAt("pause", 110) + " --frames 112"), 0);
    ASSERT_EQ(run(lineData, "--battle 1-4:fangxian --size " + size(s) + dumpAt("line", 300) + " --frames 302"), 0);

    const Dump pause = dump("pause");
    for (const char* b : pauseButtons) pause.expectWhole(b);
    for (size_t i = 0; i < std::size(pauseButtons); ++i)
      for (size_t j = i + 1; j < std::size(pauseButtons); ++j)
        EXPECT_FALSE(pause.overlap(pauseButtons[i], pauseButtons[j])) << pauseButtons[i] << " " << pauseButtons[j];

    const Dump line = dump("line");
    ASSERT_TRUE(line.at.at("Canvas/showTchNe61")["active"].get<bool>());
    line.expectWhole("Canvas/showTchNe61/quan");
    for (const char* part : {"Canvas/showTchNe61/quan", "Canvas/showTchNe61/quan/shou"})
      EXPECT_FALSE(line.overlap(part, "Canvas/showTchNe61/bg")) << part;
    EXPECT_TRUE(line.overlap("Canvas/showTchNe61/quan", "Canvas/panalCard5/buidBtn1"));
  }
}
