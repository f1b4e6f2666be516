#pragma once
// settings.json in the data folder: addresses, advertising ids and the codes
// the game checks. Created with these defaults when missing; read tolerantly.
#include <string>
#include <vector>

#include "platform/json_io.h"

namespace plat {

struct Settings {
  // Any public page whose answers carry a standard Date header.
  std::string timePageUrl = "https://www.baidu.com/";

  // Rewarded-video service set-up and requests.
  std::string adAppId = "5183901";
  std::string adAppName = "水晶守卫";
  std::string adUnitLandscape = "951839011";
  std::string adUnitPortraitExpress = "951839012";
  std::string adUnitPortraitNormal = "951839013";
  std::string adUserId = "cg_player";
  std::string adCustomData = "cg_reward";
  // "" plays videos normally; "load" fails every load, "play" every playback.
  std::string forceVideoFailure;

  std::string reviewPageUrl = "https://example.com/crystal-guard/review";
  std::string chatGroupUrl = "https://example.com/crystal-guard/group";

  // Typed into the settings dialog's code box (nine characters); never shown
  // to the player. Empty: no code acts.
  std::string hiddenCode;
  // The battle's hidden cheat panel password. The operator's to choose;
  // empty (the default) opens nothing.
  std::string cheatPassword;
  // Gift codes of six and of seven characters, worth 1000 and 2000 diamonds,
  // each once per save. The operator's to choose: none are built in.
  std::vector<std::string> giftCodes6;
  std::vector<std::string> giftCodes7;

  CG_JSON_FIELDS(Settings, timePageUrl, adAppId, adAppName, adUnitLandscape, adUnitPortraitExpress,
                 adUnitPortraitNormal, adUserId, adCustomData, forceVideoFailure, reviewPageUrl, chatGroupUrl,
                 hiddenCode, cheatPassword, giftCodes6, giftCodes7)
};

std::string settingsPath(const std::string& dataFolder);

// Reads <dataFolder>/settings.json. A missing file is created with the
// defaults; keys missing from an existing file are added with theirs, keys the
// game does not know are kept. A file that cannot be read or is not a JSON
// object is left alone (logged) and the defaults are used; a key of the wrong
// type is logged by name and takes its default.
Settings loadSettings(const std::string& dataFolder);
// The reading itself: problems get one line each ("key adAppId (...)").
// `parsed`, when given, receives the JSON object (discarded when not one).
Settings parseSettings(const std::string& text, std::vector<std::string>& problems, Json* parsed = nullptr);
bool saveSettings(const std::string& dataFolder, const Settings& s);

// The settings in use (defaults until set; the game sets them at start-up).
const Settings& settings();
void setSettings(Settings s);

}  // namespace plat
