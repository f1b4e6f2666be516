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
// The path exists and is a plain file (not a FIFO, device or folder).
bool isRegularFile(const std::string& path);
// Reads a plain file; a FIFO or any other non-regular file is refused at once
// (never blocks), with errno EINVAL.
bool readTextFile(const std::string& path, std::string& out);
bool ensureDir(const std::string& dir);
bool renameFile(const std::string& from, const std::string& to);

// Replaces `path` atomically: temporary file in the same folder, flush and
// fsync, rename over the old file, fsync the folder. On failure the old file
// is untouched, the reason is logged and false is returned.
bool atomicWriteFile(const std::string& path, const std::string& content);
// The same without logging: on failure `why` holds the reason.
bool atomicWriteFile(const std::string& path, const std::string& content, std::string& why);

// Keeps a copy of `path` beside it as <path>.<tag>, or <path>.<tag>-2, -3 ...
// when that name is taken; an existing copy is never replaced. With `content`
// the copy is written from it (byte for byte) and the original stays; without,
// the original itself is moved. Returns the copy's path, "" on failure (logged).
std::string keepAside(const std::string& path, const std::string& tag, const std::string* content);

// Locks the data folder for this process (an advisory lock on the file
// kLockFileName in it, held until the process ends). False with `why` when
// another process holds it (the game already runs on that folder) or locking
// fails; a lock file that cannot be created (read-only folder) is logged and
// the game runs without the lock.
inline constexpr const char* kLockFileName = "crystal-guard.lock";
bool lockDataDir(std::string& why);
// This process holds the lock of the folder `dir`.
bool holdsDataDirLock(const std::string& dir);

// Removes the temporary files a killed atomicWriteFile(path, ...) left behind
// (<path>.tmp-XXXXXX). Only while this process holds the lock of the file's
// folder: without it they may be another instance's writes in flight.
// Returns how many were removed.
int removeStaleTemps(const std::string& path);

// Test hook: called with the temporary file's path after part of the content
// is written; returning false makes the write fail there.
void setAtomicWriteFaultHook(std::function<bool(const std::string& tmpPath)> hook);
// Tests: called before keepAside makes its copy; returning false fails it as
// a full disk does.
void setKeepAsideFaultHook(std::function<bool(const std::string& copyPath)> hook);

}  // namespace plat
