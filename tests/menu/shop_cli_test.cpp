// The real binary against a loopback time page: a scripted player buys a
// daily good, opens each box of the shop, makes each wish and draws with
// lucky coins, one stage a run; each stage moves the saved currencies by
// the screen's amounts and the menu's title shows them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "../support/files_util.h"
#include "../support/loopback_server.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
class ShopCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("cg-shopcli-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "settings.json") << json{{"timePageUrl", server.url("/time")}}.dump();
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path savePath() { return dir / "data" / "saveDat1020.json"; }
  json save() { return json::parse(cgtest::slurp(savePath())); }
  void write(const json& s) { std::ofstream(savePath()) << s.dump(); }
  // Runs the menu in real time (the time page answers within the first
  // second), opening `panel` at step 60 and pressing `presses` 10 steps apart.
  json run(const std::string& panel, const std::vector<std::string>& presses) {
    std::string args = " --headless --realtime --scene 0508 --data-dir " + (dir / "data").string();
    int step = 60;
    args += " --press " + panel + "@" + std::to_string(step);
    for (const std::string& p : presses) args += " --press " + p + "@" + std::to_string(step += 10);
    args += " --frames " + std::to_string(step + 5) + " --dump " + (dir / "dump.json").string();
    const int rc = std::system((std::string(CG_GAME_EXE) + args + " >/dev/null 2>&1").c_str());
    EXPECT_EQ(rc, 0) << args;
    return json::parse(cgtest::slurp(dir / "dump.json"));
  }
  static int gold(const json& s) { return s["hiedGold"].get<int>() ^ s["caoGold"].get<int>(); }
  static int zuan(const json& s) { return s["hiedZuan"].get<int>() ^ s["caoZuan"].get<int>(); }
  static std::string shown(const json& dump, const std::string& path) {
    for (auto& o : dump["objects"])
      if (o.value("path", "") == path) return o.value("text", "");
    return "<none>";
  }
  static int sumOf(const json& s, const char* list) {
    int n = 0;
    for (auto& v : s[list]) n += v.get<int>();
    return n;
  }

  cgtest::LoopbackServer server{
      {{"/time", cgtest::LoopbackServer::answer(200, "OK", cgtest::LoopbackServer::dateNow(), "ok")}}};
  fs::path dir;
};
}  // namespace

TEST_F(ShopCli, EveryBoxWishAndDrawMovesTheCurrenciesByItsAmount) {
  run("Canvas/btnShop", {});  // a first run makes the save and rolls the daily goods
  json s = save();
  ASSERT_EQ(s["lsDayGoods"].size(), 6u);
  s["hiedZuan"] = 5000, s["caoZuan"] = 0, s["flagZuan"] = 5000;
  s["hiedGold"] = 5000, s["caoGold"] = 0, s["flagGold"] = 5000;
  s["noAds"] = true;  // the video buttons grant at once
  s["luckGold"] = 2;
  write(s);

  // A daily good: its price leaves, the cell is marked.
  const json cell = s["lsDayGoods"][1];
  const bool payGold = cell["goodId"] == 7 || cell["goodId"] == 8;
  json d = run("Canvas/btnShop", {"Canvas/shop/box/goodBean2/btnBuy"});
  json t = save();
  EXPECT_TRUE(t["lsDayGoods"][1]["ifBuy"].get<bool>());
  EXPECT_EQ(gold(t), 5000 - (payGold ? cell["priceGold"].get<int>() : 0));
  EXPECT_EQ(zuan(t), 5000 - (payGold ? 0 : cell["priceZuan"].get<int>()));
  EXPECT_EQ(shown(d, "Canvas/title/outZuan/Text"), std::to_string(zuan(t))) << "the title shows the save";

  // The diamond box and the key box (a new save's free opening waits 48 h):
  // neither holds diamonds, so exactly 300 and 500 leave.
  struct Box { const char* button; int cost; const char* counter; };
  for (const Box& b : {Box{"Canvas/shop/box/box2/btnBoxZuan", 300, "boxZuanTm"},
                       Box{"Canvas/shop/box/box3/btnBoxShen", 500, "boxShenTm"}}) {
    const json before = save();
    d = run("Canvas/btnShop", {b.button, "Canvas/shop/box/panlShowBox/btnGetAll"});
    const json after = save();
    EXPECT_EQ(zuan(after), zuan(before) - b.cost) << b.button;
    EXPECT_EQ(after[b.counter].get<int>(), before[b.counter].get<int>() + 1) << b.button;
  }
  // The video box: one of today's five.
  d = run("Canvas/btnShop", {"Canvas/shop/box/box1/btnBox1"});
  EXPECT_EQ(save()["boxJlLeft"], 4);
  EXPECT_EQ(shown(d, "Canvas/shop/box/box1/txtBox1"), "今天剩余次数：4");

  // The wishes: 50 diamonds, one item (never diamonds), 250 diamonds and an item.
  struct Wish { const char* button; int zuan; const char* counter; };
  for (const Wish& w : {Wish{"Canvas/qiyuan/box/zuan/btn", 50, "qyZuan"}, Wish{"Canvas/qiyuan/box/wu/btn", 0, "qyWu"},
                        Wish{"Canvas/qiyuan/box/gao/btn", 250, "qygao"}}) {
    const json before = save();
    d = run("Canvas/btnQiyuan", {w.button});
    const json after = save();
    EXPECT_EQ(zuan(after), zuan(before) + w.zuan) << w.button;
    EXPECT_EQ(after[w.counter]["numOpen"], 1) << w.button;
    EXPECT_EQ(shown(d, "Canvas/title/outZuan/Text"), std::to_string(zuan(after)));
  }
  // Two lucky coins: 20000 gold, 2000 diamonds or one equipment of kind 8 or 9.
  const json before = save();
  run("Canvas/btnQiyuan", {"Canvas/qiyuan/box/luck/btnToubi", "Canvas/qiyuan/box/cirform/btnYes"});
  const json after = save();
  EXPECT_EQ(after["luckGold"], 0);
  const int dg = gold(after) - gold(before), dz = zuan(after) - zuan(before);
  const int de = sumOf(after, "lsEquip") - sumOf(before, "lsEquip");
  EXPECT_TRUE((dg == 20000 && dz == 0 && de == 0) || (dg == 0 && dz == 2000 && de == 0) ||
              (dg == 0 && dz == 0 && de == 1))
      << dg << " " << dz << " " << de;
}
