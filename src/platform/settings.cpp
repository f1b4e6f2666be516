/*
 * Loads, checks and saves the settings file and holds the one copy in use. parseSettings turns
 * text into settings plus a list of problems, and loadSettings adds the file handling: creating
 * it, logging, and filling in absent keys. Loading does not change the copy in use; that takes a
 * call to setSettings.
 */
#include "platform/settings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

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

Settings parseSettings(const std::string& text, std::vector<std::string>& problems, Json* parsed) {
  Settings s;
  Json j;
  std::string why;
  size_t cut = 0;
  if (!parseJsonText(text, j, why, {}, &cut)) {
    problems.push_back(why);
    return s;
  }
  if (!j.is_object()) {
    problems.push_back("not a JSON object");
    return s;
  }
  // loadSettings searches for the words "read in part" to recognise this problem, so the two texts
  // must change together.
  if (cut > 0) problems.push_back(std::to_string(cut) + " overlong list(s) read in part");
  JsonReadIssues issues;
  {
    // The scope has to surround from_json, which reports unreadable and missing keys into issues.
    JsonIssueScope scope(issues);
    from_json(j, s);
  }
  for (const std::string& key : issues.unreadable) problems.push_back("key " + key + ": default used");
  // An absent key is no problem; one that is present yet listed as missing holds null.
  for (const std::string& key : issues.missing)
    if (j.contains(key)) problems.push_back("key " + key + " (null): default used");
  // Moved out last, since the checks above still read j. On the early returns the caller's object
  // stays untouched.
  if (parsed) *parsed = std::move(j);
  return s;
}

Settings loadSettings(const std::string& dataFolder) {
  const std::string path = settingsPath(dataFolder);
  removeStaleTemps(path);
  Settings s;
  if (!fileExists(path)) {
    logInfo("settings: creating ", path);
    saveSettings(dataFolder, s);
    return s;
  }
  // Only a missing file is created: one that cannot be read or parsed is the
  // player's, left as it is.
  std::string text;
  if (!readTextFile(path, text)) {
    logWarn("settings: ", path, " cannot be read (", strerror(errno), "); using the defaults, file left as it is");
    return s;
  }
  std::vector<std::string> problems;
  Json j;
  s = parseSettings(text, problems, &j);
  // j is still the null value it started as when parsing gave no object.
  if (!j.is_object()) {
    logWarn("settings: ", path, " cannot be used (", problems.empty() ? "not a JSON object" : problems.front(),
            "); using the defaults, file left as it is");
    return s;
  }
  for (const std::string& p : problems) logWarn("settings: ", path, ": ", p);
  // A list read in part would lose its tail on a rewrite.
  const bool partial = std::any_of(problems.begin(), problems.end(),
                                   [](const std::string& p) { return p.find("read in part") != std::string::npos; });
  // Missing keys are added with their defaults; every key already there, known
  // or not, stays as written.
  bool missing = false;
  // Turning the settings back into JSON yields the keys to look for. A key present with null
  // counts as there and is not overwritten.
  const Json full = s;
  for (const auto& item : full.items())
    if (!j.contains(item.key())) {
      j[item.key()] = item.value();
      missing = true;
    }
  if (missing && !partial) atomicWriteFile(path, j.dump(2) + "\n");
  return s;
}

// The reference stays valid for the whole run, but setSettings changes the values behind it.
const Settings& settings() { return current(); }
void setSettings(Settings s) { current() = std::move(s); }

}  // namespace plat
