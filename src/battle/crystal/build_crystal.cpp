// The crystal object tree; each part draws the picture named after it (assets/sprites/).
#include "battle/director/HeroHandlMSG.h"
#include "battle/crystal/ShuijingManager.h"
#include "battle/crystal/build_battle.h"
#include "data/GameData.h"
#include "engine/physics.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "heroes/units/fu_crystle.h"

namespace battle {
namespace {

using ObjRef = eng::Ref<eng::SceneObject>;

// Base step of the tree: makes a child with one sprite and returns the raw pointer, so callers can
// hang further children on it or keep its ref(). The order argument layers the picture: models 1,
// circles 2, locks and hero logos 3, menu panels 8 and 9, their buttons 11 and 12. A new part
// needs an order that fits between its neighbours.
eng::SceneObject* shape(eng::World& w, const std::string& name, eng::SceneObject* parent, Vector3 local,
                        Vector2 size, eng::Color c, int order = 1, bool circle = false) {
  eng::SceneObject* o = w.create(name, parent);
  o->localPosition = local;
  auto* sr = o->add<eng::SpriteRenderer>();
  sr->size = size;
  sr->color = c;
  sr->sortingOrder = order;
  sr->circle = circle;
  return o;
}

// The collider takes its size from the drawn size, so the touch area matches the picture. A circle
// uses half the width as radius, for example 0.5 for the summoning circles of 1.0 by 1.0, so
// circles should be given equal sides.
eng::SceneObject* tappable(eng::World& w, const std::string& name, eng::SceneObject* parent, Vector3 local,
                           Vector2 size, eng::Color c, int order, bool circle = false) {
  eng::SceneObject* o = shape(w, name, parent, local, size, c, order, circle);
  auto* col = o->add<eng::Collider2D>();
  col->shape = circle ? eng::Collider2D::Shape::Circle : eng::Collider2D::Shape::Box;
  col->size = size;
  col->radius = size.x / 2;
  return o;
}

// A text child (a price): drawn small under its object, and in the dump.
void label(eng::World& w, eng::SceneObject* parent, const std::string& text) {
  // The price sits in a child of its own. The teaching steps rewrite it by searching for a Text
  // below the menu object, so the label must stay under the menu.
  eng::SceneObject* t = w.create("Text", parent);
  t->add<eng::Text>()->text = text;
}

// A root object of that name, hidden ones included, else an empty child of sj.
eng::SceneObject* scenery(eng::World& w, const std::string& name, eng::SceneObject* sj) {
  // Only roots are compared, so a nested object of the same name does not count. One already
  // marked for destruction is passed over, as a ref to it would soon be empty.
  for (eng::SceneObject* r : w.roots())
    if (r->name == name && !r->destroyRequested()) return r;
  return w.create(name, sj);
}

void registerTemplates(eng::World& w) {
  auto pip = [](eng::Color c) {
    // The colour is captured by value because the registered function runs later, when
    // registerTemplates has long returned.
    return [c](eng::SceneObject& o) {
      auto* sr = o.add<eng::SpriteRenderer>();
      sr->size = {0.23f, 0.23f};  // the row steps 0.25: hearts close but apart
      sr->color = c;
      sr->circle = true;
      sr->sortingOrder = 6;
    };
  };
  w.registerTemplate("sj_hp1", pip({0.95f, 0.25f, 0.3f, 1}));
  w.registerTemplate("sj_hp2", pip({0.95f, 0.55f, 0.2f, 1}));
  auto turret = [](eng::Color c) {
    return [c](eng::SceneObject& o) {
      // The router chooses the receiver of a hit by tag, so a turret needs its tag as well as the
      // fu_crystle and HeroHandlMSG components.
      o.tag = GameData::tagFushui;
      auto* sr = o.add<eng::SpriteRenderer>();
      sr->size = {0.7f, 1.1f};
      sr->color = c;
      sr->sortingOrder = 3;
      o.add<fu_crystle>();
      o.add<HeroHandlMSG>();
    };
  };
  w.registerTemplate("sj_wuta1", turret({0.75f, 0.6f, 0.4f, 1}));
  w.registerTemplate("sj_mota1", turret({0.55f, 0.45f, 0.95f, 1}));
  w.registerTemplate("sj_wuta2", turret({0.7f, 0.5f, 0.35f, 1}));
  w.registerTemplate("sj_mota2", turret({0.5f, 0.35f, 0.9f, 1}));
}

}  // namespace

// Works on a crystal already in the scene or makes one. The root's components are looked up before
// they are added, but the child shapes are created on each call, so one call per crystal is
// expected.
void buildCrystal(eng::World& w) {
  registerTemplates(w);
  eng::SceneObject* sj = w.find("shuijing");
  if (!sj) {
    sj = w.create("shuijing");
    sj->localPosition = {-5.2f, 0.4f, 0};
  }
  sj->tag = GameData::tagShuij;
  auto* col = sj->get<eng::Collider2D>() ? sj->get<eng::Collider2D>() : sj->add<eng::Collider2D>();
  // Set on a found collider too, so the hit area is the same whichever way the crystal came into
  // the scene.
  col->size = {1.2f, 1.6f};
  if (!sj->get<HeroHandlMSG>()) sj->add<HeroHandlMSG>();
  auto* sm = sj->get<ShuijingManager>() ? sj->get<ShuijingManager>() : sj->add<ShuijingManager>();

  // Models per level: scenes 1 and 9, and the other scenes.
  ObjRef* mods[8] = {&sm->cry_mod_lv1, &sm->cry_mod_lv2, &sm->cry_mod_lv3, &sm->cry_mod_lv4,
                     &sm->cry_sc2_lv1, &sm->cry_sc2_lv2, &sm->cry_sc2_lv3, &sm->cry_sc2_lv4};
  for (int i = 0; i < 8; ++i) {
    // The index gives both set and level: i = 5 is level 2 of the second set, named cry_sc2_lv2,
    // with k = 1.12, so 1.12 by 1.68 in size and raised by 0.1.
    const int lv = i % 4 + 1;
    const std::string name = (i < 4 ? "cry_mod_lv" : "cry_sc2_lv") + std::to_string(lv);
    const float k = 1 + 0.12f * float(lv - 1);
    eng::Color c = i < 4 ? eng::Color{0.35f, 0.75f, 1, 1} : eng::Color{0.85f, 0.45f, 0.95f, 1};
    *mods[i] = shape(w, name, sj, {0, 0.1f * float(lv - 1), 0}, {1.0f * k, 1.5f * k}, c, 1)->ref();
  }
  sm->cry_jian = shape(w, "cry_jian", sj, {0, 1.35f, 0}, {0.3f, 0.3f}, {1, 0.9f, 0.2f, 1}, 4)->ref();

  // The crystal menu: upgrade button and the card pictures of the levels.
  eng::SceneObject* quan = shape(w, "cry_quan", sj, {4.0f, 1.6f, -0.5f}, {3.2f, 1.1f}, {0.1f, 0.15f, 0.25f, 0.75f}, 8);
  sm->cry_quan = quan->ref();
  // The buttons fill the panel without overlapping: the three cards span x -1.5 to 0.6, and this
  // button spans 0.6 to 1.5, inside the panel's edge at 1.6.
  eng::SceneObject* up = tappable(w, "cry_up", quan, {1.05f, 0, 0}, {0.9f, 0.9f}, {0.95f, 0.7f, 0.2f, 1}, 11);
  label(w, up, "80");
  sm->cry_up = up->ref();
  sm->up_jian = shape(w, "up_jian", up, {0, 0.5f, 0}, {0.25f, 0.25f}, {0.4f, 1, 0.4f, 1}, 12)->ref();
  sm->lockup = shape(w, "lockup", up, {0, 0, 0}, {0.45f, 0.45f}, {0.5f, 0.5f, 0.5f, 1}, 12)->ref();
  // Starts hidden; teachShowCry swaps it with up_jian when the upgrade is to be locked.
  sm->lockup->setActive(false);
  ObjRef* bings[3] = {&sm->bingLogo1, &sm->bingLogo2, &sm->bingLogo3};
  for (int i = 0; i < 3; ++i)
    *bings[i] = tappable(w, "cry_bing_" + std::to_string(i + 1), quan, {-1.2f + 0.75f * float(i), 0, 0},
                         {0.6f, 0.6f}, {0.6f, 0.8f, 0.6f, 1}, 11)
                    ->ref();

  // The skill and bonus pictures and the muzzle come with the crystal skills.
  // The chapter scenery and pedestals belong to the field; made here only
  // when the scene has none.
  sm->scenObj1 = scenery(w, "scenObj1", sj)->ref();
  sm->scenObj2 = scenery(w, "scenObj2", sj)->ref();
  sm->nodeCry1 = scenery(w, "nodeCry1", sj)->ref();
  sm->nodeCry2 = scenery(w, "nodeCry2", sj)->ref();
  // These strings must equal the names given in registerTemplates, since the manager holds the
  // pips and turrets by template name and not by ref.
  sm->hpPrefab1 = "sj_hp1";
  sm->hpPrefab2 = "sj_hp2";
  sm->wuta1 = "sj_wuta1", sm->mota1 = "sj_mota1", sm->wuta2 = "sj_wuta2", sm->mota2 = "sj_mota2";

  // Summoning circles: heroes in front of the crystal, turrets behind it.
  const Vector3 at[4] = {{1.7f, 1.5f, 0}, {1.7f, -1.6f, 0}, {-1.5f, 2.2f, 0}, {-1.5f, -2.2f, 0}};
  // The three tables and the positions share one index, so entry i of each must belong to the same
  // circle. Reordering one alone would pair a circle with another's menu or lock.
  ObjRef* circles[4] = {&sm->fazhen1, &sm->fazhen2, &sm->fazhen3, &sm->fazhen4};
  ObjRef* menus[4] = {&sm->youquan1, &sm->youquan2, &sm->youquan3, &sm->youquan4};
  ObjRef* locks[4] = {&sm->lockzhen1, &sm->lockzhen2, &sm->lockzhen3, &sm->lockzhen4};
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    const bool hero = i < 2;
    eng::Color c = hero ? eng::Color{0.45f, 0.85f, 0.55f, 0.9f} : eng::Color{0.85f, 0.75f, 0.35f, 0.9f};
    eng::SceneObject* fz = tappable(w, "fazhen" + n, sj, at[i], {1.0f, 1.0f}, c, 2, true);
    *circles[i] = fz->ref();
    *locks[i] = shape(w, "lockzhen" + n, fz, {0, 0, -0.1f}, {0.4f, 0.4f}, {0.5f, 0.5f, 0.5f, 1}, 3)->ref();
    // A hero menu holds one button, a turret menu two. The two stand at -0.45 and 0.45 and are 0.7
    // wide, so they reach 0.8 to either side, inside the half width of 0.95.
    eng::SceneObject* menu =
        shape(w, "youquan" + n, fz, {0, 0.95f, -0.4f}, {hero ? 1.2f : 1.9f, 0.8f}, {0.1f, 0.15f, 0.25f, 0.75f}, 9);
    *menus[i] = menu->ref();
    if (hero) {
      (i == 0 ? sm->herologo1 : sm->herologo2) = shape(w, "herologo" + n, fz, {0, 0, -0.05f}, {0.5f, 0.5f},
                                                      {1, 1, 1, 0.9f}, 3)->ref();
      // Hung on the menu itself and not on the button, unlike the turret prices below, which need
      // one label per button.
      label(w, menu, "40");
      tappable(w, "hero_" + n, menu, {0, 0, 0}, {0.8f, 0.6f}, {0.3f, 0.8f, 1, 1}, 12);
    } else {
      const std::string ta = i == 2 ? "ta1" : "ta2";
      label(w, tappable(w, ta + "_jian", menu, {-0.45f, 0, 0}, {0.7f, 0.6f}, {0.8f, 0.6f, 0.4f, 1}, 12), "60");
      label(w, tappable(w, ta + "_fa", menu, {0.45f, 0, 0}, {0.7f, 0.6f}, {0.55f, 0.45f, 0.95f, 1}, 12), "60");
    }
    // Hides the finished menu with its buttons until it is opened, as teachFsShow does for
    // youquan1.
    menu->setActive(false);
  }
}

}  // namespace battle
