/*
 * Plain text helpers plus a frame clock whose state, the previous reading and the last step, lives
 * in the caller's RealClock.
 */
#include "tutorial/teach_typing.h"

namespace teach {

// The result has at least one entry: an empty line gives one empty word, and two blanks between a
// and b give a, an empty word, b.
std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    const size_t at = line.find(' ', from);
    if (at == std::string::npos) {
      out.push_back(line.substr(from));
      return out;
    }
    out.push_back(line.substr(from, at - from));
    from = at + 1;
  }
}

std::string joinFirst(const std::vector<std::string>& words, int n) {
  std::string s;
  // An n above the word count gives the whole line, and zero or less gives an empty string.
  for (int i = 0; i < n && i < int(words.size()); ++i) s += words[size_t(i)];
  return s;
}

float RealClock::step(double now) {
  if (!started) {
    started = true;
    last = now;
    return 0;
  }
  // Readings of 5.0, 5.1 and 5.1 return 0, 0.1 and 0.1 again.
  if (now > last) delta = float(now - last);
  last = now;
  return delta;
}

float clockDelta(Clock c, RealClock& rc, float deltaTime, float timeScale, double realNow) {
  const float real = rc.step(realNow);
  switch (c) {
    case Clock::game: return deltaTime;
    case Clock::real: return real;
    case Clock::frames: return 0.02f;
    case Clock::mixed: return timeScale != 0 ? deltaTime : real;
  }
  return 0;
}

}  // namespace teach
