#pragma once
// Opening web links in the desktop's browser (xdg-open), never through a shell.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// True for an http:// or https:// link (scheme in any case) without spaces
// or control characters.
bool isWebLink(std::string_view url);

// Starts the opener for a web link; other links are refused and logged.
// Returns true when the opener was started.
bool openUrl(const std::string& url);

// Starts a program with these arguments (argv[0] is looked up in PATH).
using ProcessLauncher = std::function<bool(const std::vector<std::string>& argv)>;
// Tests replace the launcher so nothing is spawned; nullptr restores it.
void setProcessLauncher(ProcessLauncher launcher);

}  // namespace plat
