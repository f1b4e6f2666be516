// The effect table and the score reader on any text, and rendering what they read.
#include <cstdint>
#include <string>

#include "platform/log.h"
#include "platform/synth/score.h"
#include "platform/synth/sfx_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::setLogLevel(plat::LogLevel::Off);
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto table = synth::parseSfxTable(text, "fuzz.csv");
  int rendered = 0;
  for (auto& [clip, layers] : table.sounds)
    if (rendered++ < 4) synth::renderSound(layers, 2000);
  auto score = synth::parseScore(text, "fuzz.score");
  // Short pieces only, at a low rate: the reader is under test, not the clock.
  if (score.errors.empty() && score.seconds() < 8) synth::renderScore(score, 2000);
  return 0;
}
