#pragma once
// 16-bit PCM WAV files, for the --audio-dump listening copies.
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

// Mono samples in [-1, 1] (anything outside is clamped). False when the file cannot be written.
bool writeWav(const std::string& path, const std::vector<float>& mono, int rate);
std::vector<int16_t> toPcm16(const std::vector<float>& mono);

}  // namespace synth
