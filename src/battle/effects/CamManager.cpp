#include "battle/effects/CamManager.h"

#include "battle/director/battle_access.h"
#include "data/SingtonData.h"
#include "engine/camera.h"
#include "engine/object.h"

CamManager::Fit CamManager::fitFor(GameData::scType st) {
  using ST = GameData::scType;
  switch (st) {
    case ST::st_pad: return {true, 8, 0};
    case ST::st_166: return {true, 6.2f, 0};
    case ST::st_190:
    case ST::st_205:
    case ST::st_220: return {true, 5.4f, 0};
    case ST::st_180: return {true, 5.4f, -1.5f};
    case ST::st_230: return {true, 5.1f, 0};
  }
  return {};
}

float CamManager::homeX(GameData::scType st, float aspect, float fieldRight) {
  const Fit f = fitFor(st);
  const float half = (f.resize ? f.size : kHomeSize) * aspect;
  // The turret circles' rings reach x -7.16; a monster at the field's end
  // stands about 0.3 into it.
  constexpr float kLeft = -7.2f;
  const float right = fieldRight + 0.3f;
  const float centre = 2 * half >= right - kLeft ? (kLeft + right) / 2 : kLeft + half;
  return centre - f.shiftX;
}

FatRect CamManager::viewFor(GameData::scType st, float aspect, float fieldRight) {
  const Fit f = fitFor(st);
  const float half = f.resize ? f.size : kHomeSize;
  const float x = homeX(st, aspect, fieldRight) + f.shiftX;
  FatRect r;
  r.setValu(x - half * aspect, x + half * aspect, -half, half);
  return r;
}

void CamManager::start() {
  sington = battle::data();
  auto* cam = obj().get<eng::Camera>();
  if (!sington || !cam) return;
  Fit f = fitFor(sington->scType);
  if (!f.resize) return;
  cam->orthographicSize = f.size;
  obj().localPosition.x += f.shiftX;
}
