#include "platform/settings.h"

#include "platform/files.h"
#include "platform/log.h"

namespace plat {
namespace {
Settings& current() {
  static Settings s;
  return s;
}
}  // namespace

std::string settingsPath(const std::string& dataFolder) { return dataFolder + "/settings.json"; }

bool saveSettings(const std::string& dataFolder, const Settings& s) {
  return atomicWriteFile(settingsPath(dataFolder), Json(s).dump(2) + "\n");
}

Settings loadSettings(const std::string& dataFolder) {
  const std::string path = settingsPath(dataFolder);
  Settings s;
  std::string text;
  if (!readTextFile(path, text)) {
    logInfo("settings: creating ", path);
    saveSettings(dataFolder, s);
    return s;
  }
  Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) {
    logWarn("settings: ", path, " is not a JSON object; using the defaults");
    return s;
  }
  j.get_to(s);
  bool missing = false;
  const Json full = s;
  for (const auto& item : full.items()) missing |= !j.contains(item.key());
  if (missing) saveSettings(dataFolder, s);
  return s;
}

const Settings& settings() { return current(); }
void setSettings(Settings s) { current() = std::move(s); }

}  // namespace plat
