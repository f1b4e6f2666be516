// The real binary in the menu with a loopback time page: two supply claims
// (the second after its cooldown, moved back in the save between runs), a
// sign-in, and an idle-gold bubble collected; the counters on screen and the
// save change by the items' amounts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "../support/files_util.h"
#include "../support/loopback_server.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
struct Game {
  fs::path dir;
  int run(const std::string& args, const std::string& dump) const {
    std::string cmd = std::string(CG_GAME_EXE) + " --headless --realtime --scene 0508 --data-dir " +
                      (dir / "data").string() + " " + args + " --dump " + (dir / dump).string() + " >/dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  json save() const { return json::parse(cgtest::slurp(dir / "data" / "saveDat1020.json")); }
  void write(const json& s) const { std::ofstream(dir / "data" / "saveDat1020.json") << s.dump(); }
  json dump(const std::string& name) const { return json::parse(cgtest::slurp(dir / name)); }
};
int gold(const json& s) { return s["hiedGold"].get<int>() ^ s["caoGold"].get<int>(); }
int zuan(const json& s) { return s["hiedZuan"].get<int>() ^ s["caoZuan"].get<int>(); }
std::string shown(const json& dump, const std::string& path) {
  for (auto& o : dump["objects"])
    if (o["path"] == path) return o.value("text", "<no text>");
  return "<missing>";
}
// What a supply item adds to gold and to diamonds.
std::pair<int, int> worth(const json& item) {
  const int id = item["goodId"], n = item["count"];
  return {id == 1 ? n : 0, id == 2 ? n : 0};
}
}  // namespace

TEST(DailyCli, SupplySignInAndIdleGoldChangeTheCounters) {
  cgtest::LoopbackServer server(
      {{"/time", cgtest::LoopbackServer::answer(200, "OK", cgtest::LoopbackServer::dateNow(), "ok")}});
  Game r{fs::temp_directory_path() / ("cg-dailycli-" + std::to_string(::getpid()))};
  fs::remove_all(r.dir);
  fs::create_directories(r.dir / "data");
  std::ofstream(r.dir / "data" / "settings.json") << json{{"timePageUrl", server.url("/time")}}.dump();

  ASSERT_EQ(r.run("--frames 5", "d0.json"), 0);
  const json s0 = r.save();

  // First supply item, then today's sign-in (day 1 of a fresh cycle).
  ASSERT_EQ(r.run("--frames 200 --press Canvas/btnZhiyuan@20 --press Canvas/zhiyuan/box/btnGet@40"
                  " --press Canvas/zhiyuan/box/btnClose@60 --press Canvas/btnQiandao@80"
                  " --press Canvas/qiandao/box/btnGet@100 --press Canvas/qiandao/box/btnClose@120",
                  "d1.json"),
            0);
  json s1 = r.save();
  ASSERT_EQ(s1["numGetZhi"], 1);
  ASSERT_EQ(s1["lsQian"][0], 2);
  auto [g1, z1] = worth(s1["lsGoods"][0]);
  EXPECT_EQ(gold(s1), gold(s0) + g1);
  EXPECT_EQ(zuan(s1), zuan(s0) + z1 + 100) << "day 1 signs in 100 diamonds";
  const json d1 = r.dump("d1.json");
  EXPECT_EQ(shown(d1, "Canvas/title/outGold/Text"), std::to_string(gold(s1)));
  EXPECT_EQ(shown(d1, "Canvas/title/outZuan/Text"), std::to_string(zuan(s1)));

  // Half an hour away and the cooldown over: second item and one bubble.
  ASSERT_FALSE(s1["timePaoLast"].get<std::string>().empty());
  // Half an hour on both clocks: idle gold pays only for time both agree on.
  for (const char* stamp : {"timePaoLast", "timePaoLastDev"}) {
    ASSERT_FALSE(s1[stamp].get<std::string>().empty()) << stamp;
    s1[stamp] = std::to_string(std::stoll(s1[stamp].get<std::string>()) - 1800);
  }
  s1["timeZhiGet"] = std::to_string(std::stoll(s1["timeZhiGet"].get<std::string>()) - 200);
  r.write(s1);
  ASSERT_EQ(r.run("--frames 450 --press Canvas/btnZhiyuan@20 --press Canvas/zhiyuan/box/btnGet@40"
                  " --press Canvas/zhiyuan/box/btnClose@60 --press Canvas/goldPage/paoGold_1@100",
                  "d2.json"),
            0);
  const json s2 = r.save();
  ASSERT_EQ(s2["numGetZhi"], 2);
  auto [g2, z2] = worth(s2["lsGoods"][1]);
  // 10 a minute for 30 minutes in five bubbles of 60.
  EXPECT_EQ(gold(s2), gold(s1) + g2 + 60);
  EXPECT_EQ(zuan(s2), zuan(s1) + z2);
  const json d2 = r.dump("d2.json");
  EXPECT_EQ(shown(d2, "Canvas/title/outGold/Text"), std::to_string(gold(s2)));
  EXPECT_EQ(shown(d2, "Canvas/guaGold/Text"), "+10/分钟");
  fs::remove_all(r.dir);
}

// The supply strip is rolled on the first opening of its screen. Two fresh
// saves started without --seed must not get the same 50 items (a fixed seed
// gave every player the same strip every day); with one seed they do.
TEST(DailyCli, EachLaunchRollsItsOwnStripUnlessSeeded) {
  const fs::path base = fs::temp_directory_path() / ("cg-dailyseed-" + std::to_string(::getpid()));
  auto strip = [&](const std::string& name, const std::string& seed) {
    Game g{base / name};
    fs::create_directories(g.dir / "data");
    EXPECT_EQ(g.run("--frames 40 --press Canvas/btnZhiyuan@10 " + seed, "d.json"), 0);
    return g.save()["lsGoods"];
  };
  fs::remove_all(base);
  struct Case { const char* what; std::string seedA, seedB; bool same; };
  const Case cases[] = {
      {"no seed", "", "", false},
      {"one seed", "--seed 7", "--seed 7", true},
  };
  int n = 0;
  for (const Case& c : cases) {
    const json a = strip("a" + std::to_string(n), c.seedA), b = strip("b" + std::to_string(n), c.seedB);
    ++n;
    ASSERT_EQ(a.size(), 50u) << c.what;
    EXPECT_EQ(a == b, c.same) << c.what;
  }
  fs::remove_all(base);
}
