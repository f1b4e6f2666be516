/*
 * Filters log lines by level, counts problems, and writes to stderr and an optional file. A line
 * is counted first, then handed to the capture, and only then tested against the level, so the
 * count and the capture also see lines that are not printed. The level and the count are atomics
 * read without the lock; one mutex covers the file handle and the capture.
 */
#include "platform/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace plat {
namespace {
std::atomic<LogLevel> g_level{LogLevel::Info};
std::atomic<int> g_problems{0};
std::mutex g_mu;
FILE* g_file = nullptr;
std::function<void(LogLevel, std::string_view)> g_capture;
const char* levelName(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warn: return "warn";
    case LogLevel::Error: return "error";
    default: return "";
  }
}
}  // namespace

void setLogLevel(LogLevel level) { g_level = level; }
LogLevel logLevel() { return g_level; }

void setLogFile(const std::string& path) {
  std::lock_guard lk(g_mu);
  if (g_file) fclose(g_file);
  g_file = path.empty() ? nullptr : fopen(path.c_str(), "a");
}

void setLogCapture(std::function<void(LogLevel, std::string_view)> capture) {
  std::lock_guard lk(g_mu);
  g_capture = std::move(capture);
}

void logLine(LogLevel level, std::string_view text) {
  if (level >= LogLevel::Warn) ++g_problems;
  {
    // The capture runs with the lock held, so it must not log or replace itself: this mutex is not
    // recursive.
    std::lock_guard lk(g_mu);
    if (g_capture) g_capture(level, text);
  }
  if (level < g_level.load()) return;
  std::lock_guard lk(g_mu);
  fprintf(stderr, "[%s] %.*s\n", levelName(level), int(text.size()), text.data());
  if (g_file) {
    fprintf(g_file, "[%s] %.*s\n", levelName(level), int(text.size()), text.data());
    fflush(g_file);
  }
}

int logProblemCount() { return g_problems; }

}  // namespace plat
