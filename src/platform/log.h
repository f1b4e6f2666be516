#pragma once
// One small logger for every subsystem. Debug lines go to stderr (and the
// log file when one is set), never to the screen.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace plat {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

void setLogLevel(LogLevel level);
LogLevel logLevel();
// Optional log file (appended); empty path closes it.
void setLogFile(const std::string& path);
void logLine(LogLevel level, std::string_view text);
// Tests: every line (at any level) is also handed to `capture`; null removes it.
void setLogCapture(std::function<void(LogLevel, std::string_view)> capture);
// Number of lines logged at Warn or above since start (tests read it).
int logProblemCount();

template <class... A>
std::string strCat(A&&... parts) {
  std::ostringstream os;
  (os << ... << parts);
  return os.str();
}
template <class... A> void logDebug(A&&... a) { if (logLevel() <= LogLevel::Debug) logLine(LogLevel::Debug, strCat(a...)); }
template <class... A> void logInfo(A&&... a) { if (logLevel() <= LogLevel::Info) logLine(LogLevel::Info, strCat(a...)); }
template <class... A> void logWarn(A&&... a) { logLine(LogLevel::Warn, strCat(a...)); }
template <class... A> void logError(A&&... a) { logLine(LogLevel::Error, strCat(a...)); }

}  // namespace plat
