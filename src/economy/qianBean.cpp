/*
 * Draws one sign-in day and lets the player make up a missed one. clBuqian leads to clGet directly
 * when ads are off, or else starts a video whose reward comes in through rewardBu. The saved state
 * in lsQian decides everything, and day has to be set before any of these calls.
 */
#include "economy/qianBean.h"

#include "data/SingtonData.h"
#include "economy/QianMgr.h"
#include "economy/gomore.h"
#include "economy/signin_rules.h"
#include "engine/ui.h"

void qianBean::initSet() {
  const SaveData& s = SingtonData::getInstance().mysaveData;
  const int st = day >= 1 && size_t(day) <= s.lsQian.size() ? s.lsQian[size_t(day - 1)] : 0;
  auto act = [](const eng::Ref<eng::SceneObject>& o, bool on) { if (auto* p = o.get()) p->setActive(on); };
  act(gou, st == signin::Claimed);
  act(bgHei, st == signin::Claimed);
  act(btnBu, st == signin::Missed);
  // Today's entry stands out.
  if (auto* img = obj().get<eng::Image>()) {
    const QianMgr* q = qian.get();
    img->color = q && q->dayWhich == day ? eng::Color{0.55f, 0.42f, 0.18f, 1} : eng::Color{0.22f, 0.27f, 0.4f, 1};
  }
}

void qianBean::clBuqian() {
  QianMgr* q = qian.get();
  if (q) q->sound(26);
  SingtonData& sd = SingtonData::getInstance();
  if (day < 1 || size_t(day) > sd.mysaveData.lsQian.size() || sd.mysaveData.lsQian[size_t(day - 1)] != signin::Missed)
    return;
  if (sd.mysaveData.noAds) {
    clGet();
    return;
  }
  gomore* g = gomore::Instance.get();
  if (!g || !g->videoReady()) return;
  // The cell and day are noted only once a video has started. buDay is static, so it does not
  // depend on this screen object.
  if (g->showExVedio(7) && q) {
    q->qianb = ref<qianBean>();
    QianMgr::buDay = day;
  }
}

void qianBean::rewardBu() { clGet(); }

void qianBean::clGet() {
  SingtonData& sd = SingtonData::getInstance();
  // Checked again because clGet also runs after a video; only a day still marked missed is paid.
  if (day < 1 || size_t(day) > sd.mysaveData.lsQian.size() || sd.mysaveData.lsQian[size_t(day - 1)] != signin::Missed)
    return;
  signin::claimDay(sd.mysaveData, day, false);
  sd.SaveMyData();
  initSet();
  if (QianMgr* q = qian.get()) q->redrawTitle();
}
