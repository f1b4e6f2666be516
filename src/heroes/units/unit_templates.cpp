/*
 * Builds the game objects for units, towers and shots out of plain shapes, clip players and
 * behaviour components. hero, soldier, shot and tower each return a builder, and
 * registerUnitTemplates hands these to the world under a template name. The effect table ties an
 * effect id to such a name, which lets instantiateUnitEffect go from id to name to a fresh copy.
 * Target and attack record are not part of a template; the unit that fires sets them on the copy.
 */
#include "heroes/units/unit_templates.h"

#include <functional>

#include "battle/director/HeroHandlMSG.h"
#include "battle/director/SpawnManager.h"
#include "battle/skills/zidan_crystl.h"
#include "data/CommonSet.h"
#include "engine/clip.h"
#include "engine/physics.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "heroes/ranged/FashiCtrl.h"
#include "heroes/ranged/Jujishou.h"
#include "heroes/shots/StraightShot.h"
#include "heroes/units/ToweCtrl.h"
#include "heroes/ranged/Zhongjian.h"
#include "heroes/units/Zibao.h"
#include "heroes/units/cry_bing.h"
#include "heroes/shots/danPao.h"
#include "heroes/base/hero_parts.h"
#include "heroes/shots/dan_fs.h"
#include "heroes/shots/juji_lei.h"
#include "heroes/base/unit_common.h"
#include "heroes/shots/zhunxing.h"
#include "battle/effects/templates.h"

namespace {
using HT = GameData::HeroType;
using Build = std::function<void(eng::SceneObject&)>;

constexpr int kUnitOrder = heroparts::kBodyOrder, kShotOrder = 15;

// The clip player looks up clips by templateName, so it has to match the name that setClips
// registers the lengths under.
void shape(eng::SceneObject& root, const std::string& templ, Vector2 size, eng::Color c, bool circle, int order) {
  heroparts::bodyShape(root, size, c, circle, order);
  root.add<eng::ClipPlayer>()->templateName = templ;
}

// Health bar, effect anchor and (heroes) ring and swap panel, wired into the unit.
void unitParts(eng::SceneObject& root, HeroBase* hb, float height, bool hero) {
  // Both offsets scale with the body: a hero 1.3 high gets 0.26 and 0.845, a soldier 0.9 high gets
  // 0.18 and 0.585.
  heroparts::barAndAnchor(root, hb, height * 0.2f, height * 0.65f, {0.9f, 0.12f}, {0.9f, 0.08f});
  if (hero) heroparts::ringAndPanel(root, hb);
}

template <class T>
Build hero(HT ht, std::string templ, eng::Color c) {
  // Captured by value, because the builder outlives this call and its arguments.
  return [ht, templ, c](eng::SceneObject& root) {
    root.tag = CommonSet::GetHeroTag(ht);
    shape(root, templ, {0.9f, 1.3f}, c, false, kUnitOrder);
    root.add<eng::Collider2D>()->size = {0.9f, 1.3f};
    root.add<eng::Body2D>();
    T* h = root.add<T>();
    root.add<HeroHandlMSG>();
    unitParts(root, h, 1.3f, true);
    // Only the sniper type needs a shot member; the compile-time test keeps this block out of the
    // other heroes. The shot point is a child of the root, so it moves along with the body.
    if constexpr (std::is_same_v<T, Jujishou>) {
      h->shot = eng::world().create("shot", &root);
      h->shot->localPosition = {0.55f, 0.25f, 0};
    }
  };
}

Build soldier(HT ht, std::string templ, eng::Color c) {
  return [ht, templ, c](eng::SceneObject& root) {
    root.tag = GameData::heroTagBing;
    shape(root, templ, {0.6f, 0.9f}, c, false, kUnitOrder);
    root.add<eng::Collider2D>()->size = {0.6f, 0.9f};
    root.add<eng::Body2D>();
    cry_bing* b = root.add<cry_bing>();
    // The kind has to be on the component before start, which passes it to initByType.
    b->ht = ht;
    root.add<HeroHandlMSG>();
    unitParts(root, b, 0.9f, false);
  };
}

// Works for any component that can be added without arguments. Shots are drawn in kShotOrder, and
// circle is turned off for long, thin ones such as arrows.
template <class T>
Build shot(std::string templ, Vector2 size, eng::Color c, bool circle = true) {
  return [templ, size, c, circle](eng::SceneObject& root) {
    shape(root, templ, size, c, circle, kShotOrder);
    root.add<T>();
  };
}

Build tower(std::string templ, GameData::TowerType tt, eng::Color c) {
  return [templ, tt, c](eng::SceneObject& root) {
    shape(root, templ, {0.9f, 1.4f}, c, false, kUnitOrder);
    root.add<ToweCtrl>()->tt = tt;
  };
}

// The pair of id and second is the key, not the id alone: 12 is the grenade as a main effect and
// the swordsman's strike as a secondary one.
struct EffectRow {
  int id;
  bool second;
  const char* templ;
  Build build;
};

const std::vector<EffectRow>& effectRows() {
  using TT = GameData::TowerType;
  const eng::Color fire{1, 0.6f, 0.2f, 1}, magic{0.7f, 0.5f, 1, 1}, steel{0.85f, 0.85f, 0.9f, 1};
  // Built once, on the first call. The builders hold copies of the colours above, so they do not
  // depend on those locals later.
  static const std::vector<EffectRow> rows = {
      {9, false, "huo_dan", shot<juji_dan>("huo_dan", {0.3f, 0.15f}, fire)},
      {11, false, "huo_dan_chuan", shot<juji_chuan>("huo_dan_chuan", {0.5f, 0.18f}, fire)},
      {56, false, "juji_lockDan", shot<juji_chuan>("juji_lockDan", {0.5f, 0.18f}, {1, 0.3f, 0.2f, 1})},
      {12, false, "juji_lei", shot<juji_lei>("juji_lei", {0.3f, 0.3f}, {0.4f, 0.4f, 0.3f, 1})},
      {57, false, "juji_lock", shot<zhunxing>("juji_lock", {0.7f, 0.7f}, {1, 0.2f, 0.2f, 0.6f})},
      {17, false, "dan_fs", shot<dan_fs>("dan_fs", {0.3f, 0.3f}, magic)},
      {18, false, "dan_fs_sk", shot<dan_fs_sk>("dan_fs_sk", {0.25f, 0.25f}, magic)},
      {36, false, "dan_fs_sk2", shot<dan_fs_sk2>("dan_fs_sk2", {0.6f, 0.6f}, magic)},
      {22, false, "eff_dan_mofa", shot<dan_fs>("eff_dan_mofa", {0.25f, 0.25f}, magic)},
      {21, false, "eff_dan_gong", shot<dan_gong>("eff_dan_gong", {0.4f, 0.08f}, steel, false)},
      {28, false, "eff_zibao", shot<Zibao>("eff_zibao", {2, 2}, {1, 0.4f, 0.1f, 0.5f})},
      {62, false, "eff_62", tower("eff_62", TT::jianta, {0.6f, 0.55f, 0.45f, 1})},
      {63, false, "eff_63", tower("eff_63", TT::liannu, {0.55f, 0.6f, 0.45f, 1})},
      {64, false, "eff_64", tower("eff_64", TT::mofata, {0.5f, 0.45f, 0.8f, 1})},
      {65, false, "eff_65", tower("eff_65", TT::tongtian, {0.75f, 0.5f, 0.35f, 1})},
      {66, false, "eff_66", shot<danTa>("eff_66", {0.12f, 0.4f}, steel, false)},
      {67, false, "eff_67", shot<danTa>("eff_67", {0.12f, 0.4f}, steel, false)},
      {68, false, "eff_68", shot<danPao>("eff_68", {0.4f, 0.4f}, {0.3f, 0.3f, 0.3f, 1})},
      {12, true, "eff2_12", shot<qiZjAtk>("eff2_12", {0.5f, 0.2f}, {0.9f, 0.9f, 1, 1})},
  };
  return rows;
}

// The crystal bolt's own templates come with the bolt; these stand in without them.
const EffectRow kBoltStandIns[] = {
    {15, false, "dan_crystl", shot<zidan_crystl>("dan_crystl", {0.3f, 0.3f}, {0.5f, 0.8f, 1, 1})},
    {29, false, "dan_feijian", shot<zidan_crystl>("dan_feijian", {0.3f, 0.3f}, {0.8f, 0.8f, 0.8f, 1})},
};

// The lengths, in seconds, drive game rules as well as looks, because units wait for isPlaying to
// turn false. The blast's 0.6 s is the delay before its damage, and a soldier's 0.8 s death clip
// at speed 0.9 keeps the body for about 0.89 s.
void setClips() {
  auto& lib = eng::ClipLibrary::instance();
  auto set = [&](const char* templ, std::initializer_list<std::pair<const char*, float>> clips) {
    for (auto& [clip, len] : clips) lib.set(templ, clip, {len, {}});
  };
  set("juJiShou", {{"普攻_0度", 0.6f}, {"普攻_上15度", 0.6f}, {"普攻_上30度", 0.6f}, {"普攻_下15度", 0.6f},
                   {"普攻_下30度", 0.6f}, {"投掷手雷", 0.8f}, {"待机", 1.2f}, {"移动", 0.8f}, {"死亡", 1}});
  set("fashi", {{"攻击", 0.7f}, {"技能", 1}, {"待机", 1.2f}, {"移动", 0.8f}, {"死亡", 1}});
  set("zhongjian", {{"攻击", 0.8f}, {"振奋人心", 1}, {"重斩", 1.2f}, {"圣盾", 1}, {"待机", 1.2f},
                    {"移动", 0.8f}, {"死亡", 1}});
  for (const char* s : {"bing_jian", "bing_juren", "bing_gong", "bing_qiang", "bing_yeman", "bing_mofa"})
    set(s, {{"攻击", 0.8f}, {"待机", 1.2f}, {"移动", 0.8f}, {"死亡", 0.8f}});
  set("eff_zibao", {{"Sprite", 0.6f}});
  set("sj_wuta1", {{"爆炸", 0.8f}});
  set("sj_mota1", {{"爆炸", 0.8f}});
  set("sj_wuta2", {{"爆炸", 0.8f}});
  set("sj_mota2", {{"爆炸", 0.8f}});
}
}  // namespace

// Searches the main table first, then the two bolts, which have no secondary form: 12 gives
// juji_lei, 12 with second gives eff2_12, and 15 with second gives an empty string.
std::string unitEffectTemplate(int id, bool second) {
  for (auto& r : effectRows())
    if (r.id == id && r.second == second) return r.templ;
  for (auto& r : kBoltStandIns)
    if (r.id == id && !second) return r.templ;
  return "";
}

eng::SceneObject* instantiateUnitEffect(int id, bool second) {
  const std::string templ = unitEffectTemplate(id, second);
  // Null tells the caller that the id is not in these tables or that its template has not been
  // registered.
  if (templ.empty() || !eng::world().hasTemplate(templ)) return nullptr;
  eng::SceneObject* o = eng::world().instantiate(templ);
  // A secondary copy is named by its id, any other by its template.
  if (o) o->name = second ? "eff2_" + std::to_string(id) : templ;
  return o;
}

void registerUnitTemplates(eng::World& w) {
  units::tally().clear();
  setClips();
  w.registerTemplate("juJiShou", hero<Jujishou>(HT::Jujishou, "juJiShou", {0.3f, 0.7f, 0.4f, 1}));
  w.registerTemplate("fashi", hero<FashiCtrl>(HT::Fashi, "fashi", {0.95f, 0.6f, 0.2f, 1}));
  w.registerTemplate("zhongjian", hero<Zhongjian>(HT::Zhongjian, "zhongjian", {0.6f, 0.3f, 0.3f, 1}));
  const std::pair<HT, eng::Color> kinds[] = {
      {HT::Bing_jian, {0.8f, 0.8f, 0.85f, 1}}, {HT::Bing_juren, {0.5f, 0.45f, 0.4f, 1}},
      {HT::Bing_gong, {0.45f, 0.7f, 0.35f, 1}}, {HT::Bing_qiang, {0.75f, 0.7f, 0.5f, 1}},
      {HT::Bing_yeman, {0.8f, 0.45f, 0.3f, 1}}, {HT::Bing_mofa, {0.55f, 0.45f, 0.9f, 1}}};
  for (auto& [ht, c] : kinds) {
    // The name comes from SpawnManager, so both sides agree on it. The clip lengths in setClips
    // are written under literal names such as bing_jian, so a renamed soldier template must be
    // changed there too.
    const std::string templ = SpawnManager::soldierTemplate(ht);
    w.registerTemplate(templ, soldier(ht, templ, c));
  }
  for (auto& r : effectRows()) w.registerTemplate(r.templ, r.build);
  // Registered only where the name is still free, which is why the bolt's own templates have to be
  // in the world before this runs.
  for (auto& r : kBoltStandIns)
    if (!w.hasTemplate(r.templ)) w.registerTemplate(r.templ, r.build);
  // The effect manager's turret and tower bolts (effects 15 and 29) home in as the crystal's do.
  for (const char* n : {"dan_fu_cry", "dan_feijian"})
    templates::setEffectBehaviour(n, [](eng::SceneObject& root) { root.add<zidan_crystl>(); });
  // This is the name fu_crystle uses by default for its life pips; without the template the turret
  // creates bare objects called hp instead.
  w.registerTemplate("fu_hp", [](eng::SceneObject& o) {
    auto* sr = o.add<eng::SpriteRenderer>();
    sr->size = {0.18f, 0.18f};
    sr->color = {0.4f, 0.9f, 1, 1};
    sr->circle = true;
    sr->sortingOrder = 6;
  });
}
