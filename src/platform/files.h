#pragma once
// Files under the persistent data folder, read and written as UTF-8 bytes.
#include <functional>
#include <string>

namespace plat {

// The persistent data folder (created when missing). Default: the XDG data
// folder of the game ($XDG_DATA_HOME/crystal-guard or ~/.local/share/crystal-guard).
const std::string& dataDir();
void setDataDir(const std::string& dir);
std::string defaultDataDir();

bool fileExists(const std::string& path);
bool readTextFile(const std::string& path, std::string& out);
bool ensureDir(const std::string& dir);
bool renameFile(const std::string& from, const std::string& to);

// Replaces `path` atomically: temporary file in the same folder, flush and
// fsync, rename over the old file, fsync the folder. On failure the old file
// is untouched, the reason is logged and false is returned.
bool atomicWriteFile(const std::string& path, const std::string& content);

// Test hook: called with the temporary file's path after part of the content
// is written; returning false makes the write fail there.
void setAtomicWriteFaultHook(std::function<bool(const std::string& tmpPath)> hook);

}  // namespace plat
