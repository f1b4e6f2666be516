// The settings reader on any text.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::setLogLevel(plat::LogLevel::Off);
  std::vector<std::string> problems;
  plat::Json j;
  // No try surrounds this call, so an exception out of the parser or the dump below ends the run
  // as a failure.
  plat::Settings s = plat::parseSettings(std::string(reinterpret_cast<const char*>(data), size), problems, &j);
  (void)plat::Json(s).dump();
  return 0;
}
