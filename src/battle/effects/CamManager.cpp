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

float CamManager::homeX(GameData::scType st, float aspect) {
  using ST = GameData::scType;
  if (st != ST::st_180 && st != ST::st_166) return 4;
  const Fit f = fitFor(st);
  return -6.9f + f.size * aspect - f.shiftX;
}

FatRect CamManager::viewFor(GameData::scType st, float aspect) {
  const Fit f = fitFor(st);
  const float half = f.resize ? f.size : kHomeSize;
  const float x = homeX(st, aspect) + f.shiftX;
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
