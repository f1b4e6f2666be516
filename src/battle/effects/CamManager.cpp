#include "battle/effects/CamManager.h"

#include <algorithm>

#include "battle/director/battle_access.h"
#include "data/SingtonData.h"
#include "engine/camera.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {
// The turret circles' rings reach x -7.16; this much ground shows beyond them.
constexpr float kCirclesLeft = -7.16f, kEdgeMargin = 0.15f;
// A monster at the field's end stands about 0.3 into it; one just born stays
// out of sight while its body is this far from the edge.
constexpr float kFieldEndReach = 0.3f, kBornHalfWidth = 0.4f;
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

void CamManager::start() {
  sington = battle::data();
  auto* cam = obj().get<eng::Camera>();
  if (!cam) return;
  const Frame f = current();
  cam->orthographicSize = f.size;
  obj().localPosition.x = f.x;
  obj().localPosition.y = f.y;
}
