// Every picture the game can draw exists: the sprites of every template and of
// the scenes' own objects, every picture path the code names, and the icons
// the tables name by id. A missing one fails with its path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "battle/director/battle_start.h"
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "scenes/scenes.h"
#include "sdl/look.h"
#include "sdl/pictures.h"

namespace fs = std::filesystem;

namespace {
// Where the pictures the code names by path live: their top folders.
const char* const kPictureRoots[] = {"图标/", "界面/", "界面补充/", "三选一/", "选关界面/", "新资源/", "UI/", "sprites/"};

void collect(eng::SceneObject& o, std::set<std::string>& out) {
  if (auto* s = o.get<eng::SpriteRenderer>()) out.insert(s->sprite.empty() ? sdlfront::spritePath(o) : s->sprite);
  if (auto* i = o.get<eng::Image>(); i && !i->sprite.empty()) out.insert(i->sprite);
  for (auto* c : o.children()) collect(*c, out);
}

void collectWorld(std::set<std::string>& out) {
  for (auto* r : eng::world().roots()) collect(*r, out);
}

std::string missing(const std::set<std::string>& paths) {
  std::string m;
  for (auto& p : paths)
    if (sdlfront::pictureFile(p).empty()) m += "  " + p + "\n";
  return m;
}

class Pictures : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("cg-pictures-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    plat::setDataDir(dir.string());
    plat::seedRandom(1);
    eng::resetWorld();
    SingtonData::destroyInstanceForTests();
    scenes::registerAll(eng::world());
  }
  void TearDown() override {
    eng::resetWorld();
    SingtonData::destroyInstanceForTests();
    fs::remove_all(dir);
  }
};
}  // namespace

// The scenes' objects and every template a scene registers, each built once.
TEST_F(Pictures, EveryTemplateAndSceneObjectHasOne) {
  struct Case { const char* name; const char* battle; const char* scene = scenes::kStartScene; };
  const Case cases[] = {{"start screen", nullptr}, {"menu", nullptr, scenes::kMenuScene}, {"chapter 1", "1-2"}, {"chapter 2", "2-35"},
                        {"card round", "1-5:kapai"}, {"defence line", "2-10:fangxian"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.battle) {
      battle::BattleChoice choice;
      std::string err;
      ASSERT_TRUE(battle::parseBattleChoice(c.battle, choice, err)) << err;
      ASSERT_TRUE(battle::prepareBattle(choice, err)) << err;
      eng::world().loadScene(scenes::kBattleScene);
    } else {
      eng::world().loadScene(c.scene);
    }
    for (int i = 0; i < 100; ++i) eng::world().step();
    std::set<std::string> paths;
    collectWorld(paths);
    for (const std::string& t : eng::world().templateNames()) {
      std::set<std::string> own;
      eng::SceneObject* o = eng::world().instantiate(t, {100, 100, 0});
      ASSERT_TRUE(o) << t;
      collect(*o, own);
      // A floating number is text only; anything else shows a picture.
      EXPECT_TRUE(!own.empty() || o->getInChildren<eng::Text>()) << "template " << t << " draws nothing";
      paths.insert(own.begin(), own.end());
      eng::world().destroy(o);
    }
    eng::world().step();
    EXPECT_EQ(missing(paths), "") << "pictures missing under " << plat::assetsDir();
  }
}

// Every picture path written in the code, and the icons named by table ids.
TEST_F(Pictures, EveryPathTheCodeNamesHasOne) {
  std::set<std::string> paths;
  // The string literals of a source text: from a quote to the next unescaped
  // quote on the same line (an opening quote without one is skipped).
  const auto literals = [](const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '"') continue;
      size_t j = i + 1;
      while (j < text.size() && text[j] != '"' && text[j] != '\n')
        j += text[j] == '\\' && j + 1 < text.size() && text[j + 1] != '\n' ? 2 : 1;
      if (j < text.size() && text[j] == '"') {
        out.push_back(text.substr(i + 1, j - i - 1));
        i = j;
      }
    }
    return out;
  };
  for (auto& e : fs::recursive_directory_iterator(fs::path(CG_TEST_DATA).parent_path().parent_path() / "src")) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path());
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    for (const std::string& p : literals(text)) {
      for (const char* root : kPictureRoots)
        // A literal ending in '/' is a folder a path is built in, not a picture.
        if (p.rfind(root, 0) == 0 && p.back() != '/' && p.back() != '_' && p.find(".h") == std::string::npos && p.find('<') == std::string::npos) paths.insert(p);
    }
  }
  EXPECT_GT(paths.size(), 150u) << "the scan found too few paths to be reading the code";
  for (int id = 1; id <= 14; ++id) paths.insert(CommonSet::getCaiLogo(id));
  using HT = GameData::HeroType;
  for (HT ht : {HT::Qishi, HT::Dilong, HT::Tianlong, HT::Tiejuren, HT::Yuangu, HT::Jujishou, HT::Fashi, HT::Zhongjian})
    for (int skill = 1; skill <= 3; ++skill)
      for (bool unlocked : {true, false}) paths.insert(CommonSet::getSkLogo(ht, skill, unlocked));
  std::ifstream equips(plat::assetsDir() + "/Text/EquipsData.csv");
  std::string line;
  for (int n = 0; std::getline(equips, line); ++n)
    if (n >= 2 && !line.empty() && std::isdigit((unsigned char)line[0])) paths.insert(CommonSet::getEquipLogo(std::stoi(line)));
  EXPECT_EQ(missing(paths), "") << "pictures missing under " << plat::assetsDir();
}

namespace {
// A picture's drawing with its colours taken out: two pictures with the same
// drawing differ only in colour (one shape recoloured).
std::string drawingOf(const std::string& path) {
  std::ifstream in(fs::u8path(sdlfront::pictureFile(path)), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str(), out;
  for (size_t i = 0; i < text.size(); ++i) {
    size_t j = i + 1;
    while (text[i] == '#' && j < text.size() && j - i <= 6 && std::isxdigit((unsigned char)text[j])) ++j;
    if (j - i == 4 || j - i == 7) {
      out += '#';
      i = j - 1;
    } else {
      out += text[i];
    }
  }
  return out;
}
}  // namespace

// Each card, currency, material, skill, medal, relic and piece of equipment
// shows a picture of its own: two paths naming different things are never the
// same file nor the same drawing in other colours. A thing may show one
// picture under several paths (a card's battle icon and its face).
TEST_F(Pictures, DifferentThingsNeverShareAPicture) {
  std::vector<std::pair<std::string, std::string>> named;  // (thing, path)
  for (int id = 1; id <= 19; ++id) {
    const std::string card = "card " + std::to_string(id);
    named.push_back({card, CommonSet::getCardLogo(id)});
    named.push_back({card, CommonSet::getCdYesLg(id)});
    named.push_back({card + " fragments", CommonSet::getCdSpLogo(id)});
  }
  const std::pair<const char*, std::string> coins[] = {
      {"gold", GameData::uiPos_coin_gold}, {"diamonds", GameData::uiPos_coin_zuan}, {"skill stones", GameData::uiPos_coin_skTone},
      {"crystal marks", GameData::uiPos_coin_crystl}, {"lucky coins", GameData::uiPos_coin_lucky}};
  for (auto& [thing, path] : coins) named.push_back({thing, path});
  for (int id = 1; id <= 14; ++id) named.push_back({"material " + std::to_string(id), CommonSet::getCaiLogo(id)});
  for (int id = 1; id <= 68; ++id) named.push_back({"equipment " + std::to_string(id), CommonSet::getEquipLogo(id)});
  using HT = GameData::HeroType;
  for (HT ht : {HT::Qishi, HT::Dilong, HT::Tianlong, HT::Tiejuren, HT::Yuangu, HT::Jujishou, HT::Fashi, HT::Zhongjian}) {
    for (int skill = 1; skill <= 3; ++skill) {
      const std::string path = CommonSet::getSkLogo(ht, skill, true);
      named.push_back({"skill " + path, path});
    }
    named.push_back({"hero " + std::to_string(int(ht)), CommonSet::getHeroLogo(ht)});
  }
  for (int tp = 1; tp <= 10; ++tp) named.push_back({"medal " + std::to_string(tp), CommonSet::getHerCard(tp)});
  for (int n = 1; n <= 11; ++n) named.push_back({"relic " + std::to_string(n), "图标/圣物图标/" + std::to_string(n)});
  for (const std::string& p : {GameData::so_buffLogo_gong, GameData::so_buffLogo_fang, GameData::so_buffLogo_fu})
    named.push_back({"offer group " + p, p});
  // The heroes' own pieces, named in the tables of the hero panel.
  for (const char* hero : {"骑士", "地龙", "天龙", "狙击手", "法师", "铁巨人", "远古骑士", "重剑士", "刺客", "鬼武者"})
    for (auto& e : fs::directory_iterator(fs::u8path(plat::assetsDir() + "/图标/装备图标/" + hero))) {
      const std::u8string stem = e.path().stem().u8string();
      const std::string p = std::string("图标/装备图标/") + hero + "/" + std::string(stem.begin(), stem.end());
      named.push_back({p, p});
    }

  std::map<std::string, std::string> drawings;  // path -> drawing
  for (auto& [thing, path] : named) {
    ASSERT_FALSE(path.empty()) << thing << " names no picture";
    ASSERT_FALSE(sdlfront::pictureFile(path).empty()) << path;
    drawings.emplace(path, drawingOf(path));
  }
  std::string shared;
  for (size_t i = 0; i < named.size(); ++i)
    for (size_t j = i + 1; j < named.size(); ++j) {
      const auto& [ta, pa] = named[i];
      const auto& [tb, pb] = named[j];
      if (ta == tb || pa == pb) continue;
      if (drawings[pa] == drawings[pb]) shared += "  " + ta + " (" + pa + ") and " + tb + " (" + pb + ")\n";
    }
  EXPECT_EQ(shared, "") << "different things drawn alike";
}
