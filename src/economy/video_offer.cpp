/*
 * Starts a rewarded video, or grants directly on a save without ads, and separately counts watches
 * against a limit.
 */
#include "economy/video_offer.h"

#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "economy/ShopMgr.h"
#include "economy/gomore.h"
#include "economy/net_clock.h"

namespace videoOffer {

void ask(int type, const std::function<void()>& grant) {
  if (SingtonData::getInstance().mysaveData.noAds) {
    grant();
    return;
  }
  // With no video ready the tap does nothing, and grant is not called.
  if (auto* g = gomore::Instance.get(); g && g->videoReady()) g->showExVedio(type);
}

bool count(QiyData& q, int limit) {
  // Tested before the sound and the stamp, so a refused watch leaves the running cooldown alone.
  if (q.numOpen >= limit) return false;
  ShopMgr::sound(71);
  q.numOpen += 1;
  q.timeStr = CommonSet::GetTimeStamp(econ::deviceNow());
  q.ifTiming = true;
  return true;
}

}  // namespace videoOffer
