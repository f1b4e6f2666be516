/*
 * Builds units from plain coloured shapes: part makes a named child with a sprite, and the other
 * helpers combine such children into bars, rings and swap panels. The object names matter as much
 * as the shapes, because HeroBase finds its parts by path and compares the names of tapped
 * buttons.
 */
#include "heroes/base/hero_parts.h"

#include "engine/clip.h"
#include "engine/physics.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "heroes/base/HeroBase.h"

namespace heroparts {

eng::SceneObject* part(eng::SceneObject& parent, const char* name, Vector3 local, Vector2 size, eng::Color c,
                       bool circle, int order) {
  eng::SceneObject* o = eng::world().create(name, &parent);
  o->localPosition = local;
  auto* sr = o->add<eng::SpriteRenderer>();
  sr->size = size;
  sr->color = c;
  sr->circle = circle;
  sr->sortingOrder = order;
  return o;
}

// Adds a sprite to root itself, so it is meant to be called once per object.
void bodyShape(eng::SceneObject& root, Vector2 size, eng::Color c, bool circle, int order) {
  auto* sr = root.add<eng::SpriteRenderer>();
  sr->size = size;
  sr->color = c;
  sr->circle = circle;
  sr->sortingOrder = order;
}

void heroBody(eng::SceneObject& root, const std::string& clipTemplate, eng::Color c) {
  bodyShape(root, {0.9f, 1.3f}, c);
  root.add<eng::Collider2D>()->size = {0.9f, 1.3f};
  root.add<eng::Body2D>();
  root.add<eng::ClipPlayer>()->templateName = clipTemplate;
}

void barAndAnchor(eng::SceneObject& root, HeroBase* hb, float anchorY, float barY, Vector2 bar, Vector2 fill) {
  eng::SceneObject* anchor = eng::world().create("guadian", &root);
  anchor->localPosition = {0, anchorY, 0};
  eng::SceneObject* b = part(root, "xuetiao", {0, barY, 0}, bar, {0.15f, 0.15f, 0.15f, 1});
  // The fill is a child of the bar, which gives the path "xuetiao/hong" that findParts looks up,
  // and it draws one order higher so that the bar does not cover it.
  eng::SceneObject* fillPart = part(*b, "hong", {}, fill, {0.9f, 0.1f, 0.1f, 1}, false, kBodyOrder + 1);
  if (!hb) return;
  hb->guadian = anchor;
  hb->xuetiao = b;
  hb->hong = fillPart;
}

void selectionRing(eng::SceneObject& root, HeroBase* hb) {
  // One order below the body, so the hero stands in front of its ring.
  eng::SceneObject* ring = part(root, "taoquan", {0, -0.6f, 0}, {1.1f, 0.4f}, {0.3f, 1, 0.4f, 0.8f}, true, kBodyOrder - 1);
  ring->setActive(false);
  if (hb) hb->taoquan = ring;
}

eng::SceneObject* swapPanel(eng::SceneObject& root, HeroBase* hb) {
  eng::SceneObject* panel = eng::world().create("changeHero", &root);
  panel->localPosition = {0, 1.35f, 0};
  if (hb) hb->changeHero = panel;
  return panel;
}

eng::SceneObject* swapButton(eng::SceneObject& panel, const char* name, float x) {
  eng::SceneObject* b = part(panel, name, {x, 0, 0}, {0.55f, 0.55f}, {0.95f, 0.85f, 0.3f, 1}, true, kButtonOrder);
  auto* bc = b->add<eng::Collider2D>();
  bc->shape = eng::Collider2D::Shape::Circle;
  // Just over half the drawn width of 0.55, so the tappable circle matches the visible one. With
  // the buttons at -0.45 and 0.45 the two circles end at -0.17 and 0.17 and do not overlap.
  bc->radius = 0.28f;
  return b;
}

// The mark has no collider, so a tap on it reaches the button beneath, and handClick decides
// whether the kind is unlocked.
eng::SceneObject* lockMark(eng::SceneObject& panel, const char* name, float x) {
  return part(panel, name, {x, 0, 0}, {0.25f, 0.25f}, {0.2f, 0.2f, 0.2f, 1}, false, kButtonOrder + 1);
}

void ringAndPanel(eng::SceneObject& root, HeroBase* hb) {
  selectionRing(root, hb);
  eng::SceneObject* panel = swapPanel(root, hb);
  eng::SceneObject* left = swapButton(*panel, "leftHero", -0.45f);
  eng::SceneObject* right = swapButton(*panel, "rightHero", 0.45f);
  eng::SceneObject* lfLock = lockMark(*panel, "lfLock", -0.45f);
  eng::SceneObject* rtLock = lockMark(*panel, "rtLock", 0.45f);
  if (hb) {
    hb->leftHero = left;
    hb->rightHero = right;
    hb->lfLock = lfLock;
    hb->rtLock = rtLock;
  }
  panel->setActive(false);
}

}  // namespace heroparts
