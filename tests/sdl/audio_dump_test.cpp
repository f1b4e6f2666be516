// --audio-dump writes every effect and piece as a WAV file, with no sound device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../platform/temp_dir.h"
#include "platform/resources.h"

namespace {
// Reads the header of a 16-bit mono WAV: sample rate and number of samples.
bool wavInfo(const std::string& path, uint32_t& rate, uint32_t& samples) {
  std::ifstream f(path, std::ios::binary);
  char h[44];
  // The offsets below hold only when the format chunk comes straight after "WAVE", hence the check
  // of all eight bytes; a file shorter than 44 bytes fails here too.
  if (!f.read(h, 44) || std::string(h, 4) != "RIFF" || std::string(h + 8, 8) != "WAVEfmt ") return false;
  // Little-endian bytes. Each goes through uint8_t first, since a signed char of 0x80 or more
  // would smear ones over the higher bytes. The bytes 44 AC 00 00 give 0x44 | 0xAC << 8 = 44100.
  auto u32 = [&](int at) { return uint32_t(uint8_t(h[at])) | uint32_t(uint8_t(h[at + 1])) << 8 |
                                  uint32_t(uint8_t(h[at + 2])) << 16 | uint32_t(uint8_t(h[at + 3])) << 24; };
  rate = u32(24);
  // Offset 40 holds the data size in bytes, and a 16-bit mono sample takes two.
  samples = u32(40) / 2;
  return true;
}
}  // namespace

TEST(AudioDumpCli, WritesEveryEffectAndPiece) {
  cgtest::TempDir dir;
  const std::string out = dir.file("wav");
  // env sets the driver for the child process alone, so other tests in this binary keep their own
  // setting.
  std::string cmd = std::string("env SDL_AUDIODRIVER=no-such-driver ") + CG_GAME_EXE + " --audio-dump " + out +
                    " > " + dir.file("log") + " 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(out)) files += e.path().extension() == ".wav";
  EXPECT_GE(files, 69 + 35 + 3) << "every effect id, every secondary id, three pieces";
  for (const char* piece : {"music_menu.wav", "music_battle.wav", "music_boss.wav"}) {
    SCOPED_TRACE(piece);
    uint32_t rate = 0, samples = 0;
    ASSERT_TRUE(wavInfo(out + "/" + piece, rate, samples));
    EXPECT_EQ(rate, 44100u);
    EXPECT_GE(samples, 60u * rate) << "a minute or more";
  }
  uint32_t rate = 0, samples = 0;
  ASSERT_TRUE(wavInfo(out + "/effect_17.wav", rate, samples));
  EXPECT_LT(samples, 2u * rate);

  // Not even root can create a folder under /proc, so this fails whoever runs the tests.
  std::string bad = std::string(CG_GAME_EXE) + " --audio-dump /proc/no-such-folder >/dev/null 2>&1";
  EXPECT_NE(std::system(bad.c_str()), 0) << "a folder that cannot be written is a failure";
}

// Headless runs must not pay for sound: the sound files are not even read.
// A broken score in a copy of the assets shows whether they were.
TEST(AudioDumpCli, HeadlessRunsReadAndRenderNoSound) {
  namespace fs = std::filesystem;
  cgtest::TempDir dir;
  const std::string assets = dir.file("assets");
  fs::create_directories(assets + "/audio");
  // Everything but the audio folder is linked. That one is a real folder, so the broken score
  // lands in the copy and not in the real assets.
  for (auto& e : fs::directory_iterator(plat::assetsDir()))
    if (e.path().filename() != "audio") fs::create_symlink(e.path(), assets + "/" + e.path().filename().string());
  fs::copy_file(plat::assetsDir() + "/audio/sfx.csv", assets + "/audio/sfx.csv");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // game starts.
  std::ofstream(assets + "/audio/broken.score") << "tempo fast\n";
  auto run = [&](const std::string& flags) {
    const std::string log = dir.file("run.log");
    std::string cmd = std::string("env SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ") + CG_GAME_EXE + flags + " --frames 3 --battle 1-1 --assets " + assets +
                      " --data-dir " + dir.file("data") + " > " + log + " 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream f(log);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string headless = run(" --headless");
  EXPECT_EQ(headless.find("broken.score"), std::string::npos) << headless;
  const std::string window = run("");
  // The control for the check above: the same assets do produce the message once sound is on, so
  // its absence in the headless log means something.
  EXPECT_NE(window.find("broken.score:1: tempo takes beats a minute"), std::string::npos)
      << "with a sound device the files are read (and the broken one reported)\n" << window;
}
