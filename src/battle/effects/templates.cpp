/*
 * Turns names into templates: each registration hands the world a builder that gives a copy its
 * sprite, scale and clip player. For effects the builder then settles what ends the copy: a
 * behaviour from setEffectBehaviour if there is one, else UseOnceEff, else nothing here for held
 * names and buff marks. The behaviour table is shared and looked up when the builder runs, while
 * look and held flag are fixed at registration.
 */
#include "battle/effects/templates.h"

#include <cctype>
#include <map>
#include <set>

#include "battle/effects/EffectManager.h"
#include "battle/effects/UseOnceEff.h"
#include "enemies/monster_templates.h"
#include "engine/clip.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace templates {
namespace {

// The map is created on the first call, so setEffectBehaviour can be used even during static
// initialization.
std::map<std::string, TemplatePart>& behaviours() {
  static std::map<std::string, TemplatePart> m;
  return m;
}

// Copies whose life their creator or their own behaviour decides: flights,
// towers, spells and traps, the coin, the summon, the previews and markers.
const std::set<std::string>& heldByCreator() {
  // A listed name without a behaviour gets a copy that the builder gives no end. A flight left out
  // of the list, and without a behaviour, would vanish as soon as its clip stopped.
  static const std::set<std::string> s = {
      "huo_dan",      "huo_dan_chuan", "juji_lei",     "juji_zhao",   "juji_dai",    "juji_touch",
      "juji_lockDan", "juji_lock",     "dan_crystl",   "dan_fu_cry",  "dan_fs",      "dan_fs_sk",
      "dan_fs_sk2",   "eff_zhaohuan",  "sprite_zhao",  "dan_feijian", "zhizhen",     "dan_danmu",
      "dan_fengmo",   "jiao_shou",     "csk_gunmu",    "csk_bingdong", "csk_qiang",  "csk_jianci",
      "csk_luolei",   "csk_dujing",    "csk_majing",   "paoGold_1",   "paoGold_2",   "paoGold_3",
      "paoGold_4",    "paoGold_5",     "cardMd_1",     "cardMd_2",    "cardMd_3",    "cardMd_4",
      "cardMd_5",     "cardMd_6",      "cardMd_7",     "cardMd_8",    "eff_62",      "eff_63",
      "eff_64",       "eff_65",        "eff_66",       "eff_67",      "eff_68",      "eff_69",
      "eff_70",       "eff_71",        "eff_72",       "eff2_12",     "eff2_26",
      // the monsters' flights: each ends itself on a hit or at the scene's edge
      "eff2_4",       "eff2_6",        "eff2_7",       "eff2_16",     "eff2_18",     "eff2_19",
      "eff2_22",      "eff2_8",        "eff2_23",      "eff2_25"};
  return s;
}

// Colour families, so a screenshot tells hits, flights, towers and marks apart.
ShapeLook lookFor(const std::string& n) {
  ShapeLook l;
  auto starts = [&](const char* p) { return n.rfind(p, 0) == 0; };
  // eff_58 .. eff_74 by number
  const int effNo = starts("eff_") && n.size() == 6 && std::isdigit((unsigned char)n[4]) ? std::stoi(n.substr(4)) : 0;
  // The first match wins. The tests are on prefixes, so dan_bao takes the projectile look but
  // eff_dan_gong falls through to the last branch; eff_66 gives effNo 66 and also looks like a
  // projectile.
  if (starts("buffEff")) {
    l = {{0.5f, 0.5f}, {0.95f, 0.85f, 0.3f, 0.8f}, true, 20};
  } else if (starts("dan_") || starts("huo_dan") || n == "juji_lei" || n == "juji_lockDan" ||
             (effNo >= 66 && effNo <= 72)) {
    l = {{0.35f, 0.35f}, {1, 0.6f, 0.2f, 1}, true, 15};
  } else if (effNo >= 62 && effNo <= 65) {
    l = {{0.9f, 1.4f}, {0.55f, 0.6f, 0.75f, 1}, false, 5};
  } else if (starts("csk_")) {
    l = {{1.6f, 0.8f}, {0.5f, 0.75f, 0.95f, 0.7f}, false, 2};
  } else if (starts("cardMd_")) {
    l = {{1.2f, 1.2f}, {0.4f, 0.9f, 0.5f, 0.5f}, false, 30};
    l.scale = {0.8f, 0.8f, 1};  // the preview's own scale; card 7 and 12 set theirs
  } else if (n == "sprite_zhao" || starts("paoGold")) {
    l = {{0.4f, 0.4f}, {1, 0.85f, 0.1f, 1}, true, 25};
  } else if (starts("eff_cry_bao")) {
    l = {{2.4f, 2.4f}, {0.6f, 0.85f, 1, 0.8f}, true, 18};
  } else {
    l = {{0.8f, 0.8f}, {1, 1, 1, 0.75f}, true, 12};
  }
  return l;
}

void registerEffect(eng::World& w, const std::string& name) {
  if (name.empty()) return;
  const bool held = heldByCreator().count(name) > 0;
  // Name, held flag and look are captured by value because the builder outlives this call.
  w.registerTemplate(name, [name, held, look = lookFor(name)](eng::SceneObject& root) {
    auto* sr = root.add<eng::SpriteRenderer>();
    sr->size = look.size;
    sr->color = look.color;
    sr->circle = look.circle;
    sr->sortingOrder = look.sortingOrder;
    root.localScale = look.scale;
    root.add<eng::ClipPlayer>()->templateName = name;
    auto b = behaviours().find(name);
    // An empty part counts as no behaviour: calling it would throw, and skipping it lets the
    // default ending apply again.
    if (b != behaviours().end() && b->second) b->second(root);
    else if (!held && name.rfind("buffEff", 0) != 0) root.add<UseOnceEff>();
  });
}

}  // namespace

void registerShape(eng::World& w, const std::string& name, ShapeLook look, TemplatePart part) {
  w.registerTemplate(name, [name, look, part](eng::SceneObject& root) {
    auto* sr = root.add<eng::SpriteRenderer>();
    sr->size = look.size;
    sr->color = look.color;
    sr->circle = look.circle;
    sr->sortingOrder = look.sortingOrder;
    root.localScale = look.scale;
    root.add<eng::ClipPlayer>()->templateName = name;
    if (part) part(root);
  });
}

// Copies already built keep the part they were given; the new one reaches copies built afterwards.
void setEffectBehaviour(const std::string& templ, TemplatePart part) { behaviours()[templ] = std::move(part); }

void registerEffectTemplates(eng::World& w) {
  // A temporary manager, read just for its default names. A field that the scene points at another
  // name adds no template here, so that name must be registered too.
  EffectManager names;  // the default template names of every field
  for (const std::string& n : names.templateNames()) registerEffect(w, n);
}

void registerBattleTemplates(eng::World& w) {
  registerEffectTemplates(w);
  registerMonsterTemplates(w);
  // Heroes, soldiers and their projectiles: one line per subsystem here.
}

}  // namespace templates
