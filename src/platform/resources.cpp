/*
 * Reads text files below a replaceable assets folder, trying .csv, then .txt, then the path as
 * given, so a .csv hides a .txt beside it.
 */
#include "platform/resources.h"

#include "platform/files.h"

namespace plat {
namespace {
std::string g_assets = CG_SOURCE_ASSETS;
}

const std::string& assetsDir() { return g_assets; }
void setAssetsDir(const std::string& dir) { g_assets = dir; }

std::optional<std::string> loadTextResource(const std::string& path) {
  std::string out;
  for (const char* ext : {".csv", ".txt", ""}) {
    if (readTextFile(g_assets + "/" + path + ext, out)) return out;
  }
  return std::nullopt;
}

}  // namespace plat
