#pragma once
// Text resources and sprites by path under the assets folder.
#include <optional>
#include <string>

namespace plat {

const std::string& assetsDir();
void setAssetsDir(const std::string& dir);

// "Text/roundCfg" reads <assets>/Text/roundCfg.csv (or .txt). Empty when missing.
std::optional<std::string> loadTextResource(const std::string& path);

}  // namespace plat
