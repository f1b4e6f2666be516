/*
 * Derives colours, labels and picture paths from names alone, so the same name gives the same look
 * in every run. colorFor builds on hashName, and spritePath falls back to shortLabel when an
 * object has no template name.
 */
#include "sdl/look.h"

#include <cmath>

#include "engine/object.h"

namespace sdlfront {

uint32_t hashName(const std::string& s) {
  uint32_t h = 2166136261u;  // FNV-1a
  // The bytes must be unsigned: a negative char would be sign-extended and change the hash for
  // non-ASCII names.
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

eng::Color colorFor(const std::string& key) {
  uint32_t h = hashName(key);
  float hue = float(h % 360);
  // Hue, saturation and value use different parts of the hash. Saturation stays within 0.55 to
  // 0.84 and value within 0.70 to 0.94, so no colour turns out grey or dark.
  float sat = 0.55f + float((h >> 9) % 30) / 100.0f;
  float val = 0.70f + float((h >> 17) % 25) / 100.0f;
  float c = val * sat, x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1)), m = val - c;
  float r = 0, g = 0, b = 0;
  switch (int(hue / 60)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
  }
  return {r + m, g + m, b + m, 1};
}

eng::Color tinted(eng::Color c, eng::Color t) { return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a}; }

std::string lastSegment(const std::string& path) {
  auto slash = path.find_last_of("/\\");
  std::string s = slash == std::string::npos ? path : path.substr(slash + 1);
  auto dot = s.rfind('.');
  // A leading dot is part of the name: "a/b.png" gives "b", while ".b" stays whole.
  if (dot != std::string::npos && dot > 0) s.resize(dot);
  return s;
}

std::string shortLabel(const eng::SceneObject& o, const std::string& sprite) {
  std::string n = o.name;
  const std::string clone = "(Clone)";
  while (n.size() >= clone.size() && n.compare(n.size() - clone.size(), clone.size(), clone) == 0)
    n.resize(n.size() - clone.size());
  while (!n.empty() && n.back() == ' ') n.pop_back();
  return n.empty() ? lastSegment(sprite) : n;
}

std::string spritePath(const eng::SceneObject& o) {
  return "sprites/" + (o.templateName().empty() ? shortLabel(o, {}) : o.templateName());
}

}  // namespace sdlfront
