#include "battle/effects/CamManager.h"

#include <algorithm>

#include <cmath>

#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "data/SingtonData.h"
#include "engine/camera.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {
// The turret circles' rings reach x -7.16; this much ground shows beyond them.
constexpr float kCirclesLeft = -7.16f, kEdgeMargin = 0.15f;
// A monster at the field's end stands about 0.3 into it; one just born stays
// out of sight while its body is this far from the edge.
constexpr float kFieldEndReach = 0.3f, kBornHalfWidth = 0.4f;
// A boss is born up to 1 right of bornGuai (tenths); its body reaches about
// this far right of its place.
constexpr float kBossBirthSpread = 1, kBossHalfWidth = 1.1f;

bool isBoss(GameData::GuaiType t) {
  using GT = GameData::GuaiType;
  return t == GT::BossFenmo || t == GT::BossSlm || t == GT::BossZuandi;
}
}  // namespace

float CamManager::baseSize(GameData::scType st) {
  using ST = GameData::scType;
  switch (st) {
    case ST::st_pad: return 8;
    case ST::st_166: return 6.2f;
    case ST::st_180:
    case ST::st_190:
    case ST::st_205:
    case ST::st_220: return 5.4f;
    case ST::st_230: return 5.1f;
  }
  return kHomeSize;
}

CamManager::Frame CamManager::frameFor(GameData::scType st, int width, int height, const FatRect& war, float bornX) {
  const float w = float(std::max(width, 1)), h = float(std::max(height, 1));
  const float aspect = w / h;
  // The bars' shares of the view's height (2 * size), from the screen's height in canvas units.
  const float units = h / eng::canvasScaleFor(width, height);
  const float top = 2 * kTopBar / units, bottom = 2 * kBottomBar / units;
  const float left = kCirclesLeft - kEdgeMargin, right = war.x2 + kFieldEndReach;

  Frame f;
  const float forHeight = (war.y2 - war.y1) / std::max(2 - top - bottom, 0.1f);
  const float forWidth = (right - left) / (2 * aspect);
  f.size = std::max({baseSize(st), forHeight, forWidth});

  // Centred on the circles and the field's end, unless that shows the
  // monsters being born: then the spare ground goes behind the crystal.
  const float span = 2 * f.size * aspect;
  const float x1 = std::min((left + right - span) / 2, bornX - kBornHalfWidth - span);
  f.x = x1 + span / 2;
  // Level where the field is clear of both bars; else just far enough up or down.
  const float lo = war.y2 - f.size * (1 - top), hi = war.y1 + f.size * (1 - bottom);
  f.y = lo <= hi ? std::clamp(0.0f, lo, hi) : (lo + hi) / 2;
  return f;
}

FatRect CamManager::viewOf(const Frame& f, float aspect) {
  FatRect r;
  r.setValu(f.x - f.size * aspect, f.x + f.size * aspect, f.y - f.size, f.y + f.size);
  return r;
}

CamManager::Frame CamManager::current() {
  eng::World& w = eng::world();
  SingtonData* d = battle::data();
  const auto st = d ? d->scType : GameData::scType::st_180;
  const FatRect war = d ? d->warRect : FatRect{-6.52f, 12, -3.75f, 4};
  const float born = d ? d->bornRect.x1 : 13;
  return frameFor(st, w.screenWidth(), w.screenHeight(), war, born);
}

CamManager::Frame CamManager::reaching(const Frame& home, float aspect, float right) {
  const FatRect v = viewOf(home, aspect);
  if (v.x2 >= right) return home;
  Frame f = home;
  const float room = std::max(0.0f, (kCirclesLeft - kEdgeMargin) - v.x1);
  f.x += std::min(right - v.x2, room);
  if (v.x2 + room >= right) return f;
  // Widened about the left edge: the field stays clear of the bars, which
  // take the same share of a taller view.
  const float left = v.x1 + room;
  f.size = (right - left) / (2 * aspect);
  f.x = left + f.size * aspect;
  return f;
}

FatRect CamManager::allViews() {
  eng::World& w = eng::world();
  SingtonData* d = battle::data();
  const float aspect = float(std::max(w.screenWidth(), 1)) / float(std::max(w.screenHeight(), 1));
  const float born = d ? float(d->bornGuai) * 0.1f : 16.5f;
  const Frame home = current();
  const FatRect a = viewOf(home, aspect);
  const FatRect b = viewOf(reaching(home, aspect, born + kBossBirthSpread + kBossHalfWidth + kEdgeMargin), aspect);
  FatRect r;
  r.setValu(std::min(a.x1, b.x1), std::max(a.x2, b.x2), std::min(a.y1, b.y1), std::max(a.y2, b.y2));
  return r;
}

float CamManager::bossRight() const {
  float right = -1e9f;
  SpawnManager* sp = battle::spawnMgr();
  if (!sp) return right;
  for (const auto& g : sp->guaiStructList) {
    const eng::SceneObject* o = g.obj.get();
    if (!o || !isBoss(g.guiaType)) continue;
    const auto* sr = o->get<eng::SpriteRenderer>();
    const float half = sr ? sr->size.x * std::fabs(o->localScale.x) / 2 : kBossHalfWidth;
    right = std::max(right, o->position().x + half);
  }
  return right;
}

void CamManager::start() {
  sington = battle::data();
  auto* cam = obj().get<eng::Camera>();
  if (!cam) return;
  home_ = current();
  cam->orthographicSize = home_.size;
  obj().localPosition.x = home_.x;
  obj().localPosition.y = home_.y;
}

void CamManager::lateUpdate() {
  auto* cam = obj().get<eng::Camera>();
  if (!cam) return;
  eng::World& w = eng::world();
  const float aspect = float(std::max(w.screenWidth(), 1)) / float(std::max(w.screenHeight(), 1));
  const Frame target = reaching(home_, aspect, bossRight() + kEdgeMargin);
  Frame now{obj().localPosition.x, obj().localPosition.y, cam->orthographicSize};
  if (viewOf(target, aspect).x2 > viewOf(now, aspect).x2 + 1e-4f) {
    now = target;  // a boss not yet whole on screen: at once, so it is whole from its first step
  } else {
    // Back towards the usual view over about a second of game time.
    const float k = 1 - std::exp(-3 * w.deltaTime());
    now.x += (target.x - now.x) * k;
    now.y += (target.y - now.y) * k;
    now.size += (target.size - now.size) * k;
  }
  cam->orthographicSize = now.size;
  obj().localPosition.x = now.x;
  obj().localPosition.y = now.y;
}
