#pragma once
// The daily supply strip's rules (zhiyuan: supply): 50 rolled goods claimed in
// order, each claim followed by a cooldown of 180 s growing by 60 s to 600 s.
// Measured on the device clock; rebuilt once the clock is 24 h from the last
// rebuild's 06:00, either way.
#include <string>
#include <vector>

#include "data/goodData.h"
#include "platform/datetime.h"

struct SaveData;

namespace supply {

constexpr int kCells = 50;        // items in a day's strip, and the day's claims
constexpr int kFirstCd = 120;     // zhiCd after a reset; the first claim waits 180 s
constexpr int kCdStep = 60;
constexpr int kMaxCd = 600;

// The strip is due for a rebuild: an empty or unreadable stamp, or 24 whole
// hours or more between it and now.
bool rebuildDue(const std::string& timeZhiUp, plat::DateTime now);
// Stores now's 06:00, resets the counters and rolls a new strip. Does not save.
void rebuild(SaveData& s, plat::DateTime now);

// One item of kind 1 to 8 (gold by progress, 50 diamonds, a skill stone, a
// crystal mark, a hero medal, a card fragment, one or two pieces of
// equipment), using the shared random generator.
goodData rollItem(int kind, const SaveData& s);
// 50 kinds, each uniform 1-8, turned into items in order.
std::vector<goodData> rollStrip(const SaveData& s);

enum class State { UsedUp, Cooling, Ready };
// Seconds of the running cooldown still to wait (0 when none runs).
int cooldownLeft(const SaveData& s, plat::DateTime now);
State state(const SaveData& s, plat::DateTime now);

// Claims the next item when the state is Ready: grants it, grows the
// cooldown, counts the claim and stamps it. Does not save. False (and nothing
// changed) while used up or cooling.
bool claim(SaveData& s, plat::DateTime now, goodData* granted = nullptr);

}  // namespace supply
