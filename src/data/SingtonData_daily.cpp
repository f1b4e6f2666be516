// The daily refill of free skill upgrades and the sweep video, at 06:00 of
// the network time.
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "platform/log.h"

void SingtonData::upDataByDay() {
  plat::DateTime now = netTimeSource ? netTimeSource() : plat::DateTime::minValue();
  // Until the network clock has answered it holds the smallest date, whose
  // day boundary does not exist; the refill then waits for the next start.
  if (now < plat::DateTime::minValue().addHours(6)) {
    plat::logInfo("no network time yet; daily refill skipped");
    return;
  }
  SaveData& s = mysaveData;
  plat::DateTime boundary = CommonSet::dayBoundary(now);
  if (CommonSet::stampInFuture(s.timeDataDay, now))
    plat::logWarn("daily refill: the stored day ", CommonSet::GetTime(s.timeDataDay).toString(),
                  " lies after the network time ", now.toString(), "; refilled once and stored again");
  if (CommonSet::ifNewDayByBoundary(s.timeDataDay, now)) {
    s.canSaoVedio = true;
    s.perUpNum = 5;
    s.timeDataDay = CommonSet::GetTimeStamp(boundary);
    SaveMyData();
  }
  if (s.timePaoLast.empty()) s.timePaoLast = CommonSet::GetTimeStamp(now);
  SaveMyData();
}
