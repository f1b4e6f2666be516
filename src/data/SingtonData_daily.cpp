// The daily refill of free skill upgrades and the sweep video, at 06:00 of
// the network time.
#include "data/CommonSet.h"
#include "data/SingtonData.h"
#include "data/two_clocks.h"
#include "platform/clock.h"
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
  const plat::DateTime dev = plat::deviceClock().nowLocal();
  plat::DateTime boundary = CommonSet::dayBoundary(now);
  // Once per game day: a time page moved back and forth turns the network day
  // on every start, so the device clock must have turned a day too.
  const bool due = twoclocks::newDayOnBoth(s.timeDataDay, now, s.timeDataDayDev, dev);
  if (due && CommonSet::stampInFuture(s.timeDataDay, now))
    plat::logWarn("daily refill: the stored day ", CommonSet::GetTime(s.timeDataDay).toString(),
                  " lies after the network time ", now.toString(), "; refilled once and stored again");
  if (due) {
    s.canSaoVedio = true;
    s.perUpNum = 5;
    s.timeDataDay = CommonSet::GetTimeStamp(boundary);
    s.timeDataDayDev = CommonSet::GetTimeStamp(dev);
    SaveMyData();
  }
  if (s.timePaoLast.empty()) {
    s.timePaoLast = CommonSet::GetTimeStamp(now);
    s.timePaoLastDev = CommonSet::GetTimeStamp(dev);
  }
  SaveMyData();
}
