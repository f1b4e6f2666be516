/*
 * Strikes a random choice of monsters in range at once, then draws lightning from the shot through
 * each of them in turn. doInit() does all of this in one call, and update() only counts the two
 * seconds until the object is destroyed.
 */
#include "battle/skills/dianBean.h"

#include "battle/effects/AudioManager.h"
#include "battle/director/SpawnManager.h"
#include "battle/director/battle_access.h"
#include "battle/skills/dianlian.h"
#include "battle/skills/zidan_crystl_shared.h"
#include "data/CommonSet.h"
#include "enemies/GuaiCtrl.h"
#include "engine/world.h"

// A level outside 0 to 5 gives 0, which empties the selection, so nothing is struck or drawn.
int dianBean::jumpsForLevel(int lv) {
  switch (lv) {
    case 0: case 1: return 3;
    case 2: return 4;
    case 3: case 4: case 5: return 5;
    default: return 0;
  }
}

void dianBean::doInit(float goRag, int lv, eng::Ref<eng::SceneObject> shot, const AttackArgsPtr& arg) {
  // Copies the record because the shared one is const and sjskLv has to be set; other holders keep
  // theirs unchanged. Without a record, a default one is used.
  auto rec = arg ? std::make_shared<AttackEventArgs>(*arg) : std::make_shared<AttackEventArgs>();
  rec->sjskLv = lv;
  args = rec;
  shotDian = shot;
  gongRange = goRag;
  sklv = lv;
  spm = battle::spawnMgr();
  audio_m = battle::sound();
  lsDianPos.clear(); lsDianDir.clear(); lsDianScl.clear();
  lsDianTars.clear(); lsSelPos.clear(); lsTarSel.clear();
  maxD = jumpsForLevel(lv);
  Vector3 from = shotDian ? shotDian->position() : obj().position();
  dian(from, lv);
}

void dianBean::update() {
  lifeTm += skillfx::dt();
  if (lifeTm > 2 && !obj().destroyRequested()) obj().destroy();
}

// Relies on getRandInt leaving out its upper bound, since r == n would index past the end.
void dianBean::shuffle(std::vector<eng::Ref<eng::SceneObject>>& list) {
  int n = int(list.size());
  for (int i = 0; i < n; ++i) {
    int r = CommonSet::getRandInt(0, n);
    std::swap(list[size_t(i)], list[size_t(r)]);
  }
}

bool dianBean::lockdianTar() {
  Vector3 self = obj().position();
  lsDianTars.clear();
  skillfx::forEachMonster([&](eng::SceneObject& m, GuaiCtrl& g) {
    if (g._life_now > 0 && !g.ifDown && CommonSet::inScene(m.position()) &&
        CommonSet::GetDistance(m.position(), self) < gongRange)
      lsDianTars.push_back(m.ref());
    return true;
  });
  if (lsDianTars.empty()) return false;
  lsTarSel = lsDianTars;
  if (int(lsTarSel.size()) > maxD) {
    shuffle(lsTarSel);
    shuffle(lsTarSel);
    lsTarSel.resize(size_t(maxD));
  }
  shuffle(lsTarSel);
  for (auto& t : lsTarSel) {
    auto* m = t.get();
    if (!m || m->destroyRequested()) continue;
    // The position is stored before the strike, so the lightning has its end point whatever the
    // strike does to the monster.
    lsSelPos.push_back(m->position());
    skillfx::strikeMonsterDirect(*m, &obj(), args);
  }
  return true;
}

// Splits the line into n + 1 equal pieces, none longer than delt, and gives the start of each. A
// distance of 5 with delt 2 gives n = 2, pieces of 1.67 starting at 0, 1.67 and 3.33, and scale
// 0.83. Adding 1 also keeps the divisor above zero for short lines.
void dianBean::setPosLs(Vector3 star, Vector3 end, float delt) {
  lsPosTem.clear(); lsDirTem.clear(); lsSclTem.clear();
  float dis = CommonSet::GetDistance(star, end);
  int n = int(dis / delt);
  float L = dis / float(n + 1);
  Vector2 dir = CommonSet::getDir(star, end);
  for (int i = 0; i <= n; ++i) {
    lsPosTem.push_back(star + Vector3(dir.x, dir.y, 0) * (float(i) * L));
    lsDirTem.push_back(dir);
    lsSclTem.push_back(L / delt);
  }
}

void dianBean::dian(Vector3 star, int) {
  if (!lockdianTar() || lsSelPos.empty()) return;
  Vector3 a = star;
  // b is a copy, so raising it leaves lsSelPos alone. The raised point becomes the start of the
  // next link, which keeps the chain joined.
  for (Vector3 b : lsSelPos) {
    b.y += 0.3f;
    setPosLs(a, b, 2);
    lsDianPos.insert(lsDianPos.end(), lsPosTem.begin(), lsPosTem.end());
    lsDianDir.insert(lsDianDir.end(), lsDirTem.begin(), lsDirTem.end());
    lsDianScl.insert(lsDianScl.end(), lsSclTem.begin(), lsSclTem.end());
    a = b;
  }
  if (auto* au = audio_m.get()) au->playEff2(20);
  for (size_t i = 0; i < lsDianPos.size(); ++i) {
    auto* seg = eng::world().instantiate(dianPre, lsDianPos[i]);
    if (auto* d = skillfx::ensure<dianlian>(seg)) d->doInit(lsDianPos[i], lsDianDir[i], lsDianScl[i]);
  }
}
