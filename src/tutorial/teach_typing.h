#pragma once
// The typing of the tutorial panels: a line is cut at every blank into words
// (empty ones included, each one tick long) and shown one more word a tick,
// joined with nothing between them. The tick runs on one of four clocks.
#include <string>
#include <vector>

namespace teach {

std::vector<std::string> splitWords(const std::string& line);
// The first n words joined.
std::string joinFirst(const std::vector<std::string>& words, int n);

enum class Clock {
  game,    // the frame time: stops while paused
  real,    // the real time since the last frame: runs while paused
  frames,  // 0.02 a frame whatever the time scale
  mixed,   // the frame time while running, the real time while paused
};

// The real-time difference between frames. The first frame only records the
// time; a frame whose real time has not advanced reuses the last difference.
struct RealClock {
  bool started = false;
  double last = 0;
  float delta = 0;
  float step(double now);
};

// What the clock adds this frame. The real clock is read every frame, so a
// panel that switches to it after running time takes no jump.
float clockDelta(Clock c, RealClock& rc, float deltaTime, float timeScale, double realNow);

}  // namespace teach
