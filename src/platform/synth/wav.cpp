/*
 * Converts float samples to 16-bit integers and writes them as a mono WAV file. The sizes in the
 * header come from the sample count, so the whole sound must be in memory before writing starts.
 */
#include "platform/synth/wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace synth {
namespace {
// Shifting writes the low byte first, as WAV requires, whatever the byte order of the machine.
void put32(std::ofstream& f, uint32_t v) {
  char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  f.write(b, 4);
}
void put16(std::ofstream& f, uint16_t v) {
  char b[2] = {char(v), char(v >> 8)};
  f.write(b, 2);
}
}  // namespace

// Scaling by 32767 keeps both ends symmetric: -1 becomes -32767, and 0.5 becomes 16384.
std::vector<int16_t> toPcm16(const std::vector<float>& mono) {
  std::vector<int16_t> out(mono.size());
  for (size_t i = 0; i < mono.size(); ++i)
    out[i] = int16_t(std::lrint(std::clamp(mono[i], -1.0f, 1.0f) * 32767.0f));
  return out;
}

bool writeWav(const std::string& path, const std::vector<float>& mono, int rate) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  auto pcm = toPcm16(mono);
  const uint32_t bytes = uint32_t(pcm.size() * 2);
  f.write("RIFF", 4);
  // Counts what follows this field: three samples are 6 bytes, so it holds 42 and the file has 50.
  put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, 1);  // mono
  put32(f, uint32_t(rate));
  put32(f, uint32_t(rate) * 2);
  put16(f, 2);
  put16(f, 16);
  f.write("data", 4);
  put32(f, bytes);
  for (int16_t s : pcm) put16(f, uint16_t(s));
  return bool(f);
}

}  // namespace synth
