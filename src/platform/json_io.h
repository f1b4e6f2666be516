#pragma once
// JSON with ordered keys: a record's keys are its fields in declaration order.
// CG_JSON_FIELDS lists a record's fields once for both writing and reading.
// Reading is tolerant: unknown keys are ignored, a missing key (or one of the
// wrong type, or a number that does not fit the field) leaves the field at its
// current value, so a record read over its first-run values keeps those.
// Numbers are never wrapped or truncated: 1e20 or 4294967297 for an int field
// is unreadable, not a different number. While a JsonIssueScope is active the
// fields that could not be taken are collected by path ("qishiMsg.hero_lv").
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace plat {
using Json = nlohmann::ordered_json;

struct JsonReadIssues {
  std::vector<std::string> missing;     // paths of absent or null keys
  std::vector<std::string> unreadable;  // "path (why)"
  std::vector<std::string> corrected;   // "path (why)": read, but outside what it can mean
  bool empty() const { return missing.empty() && unreadable.empty() && corrected.empty(); }
};

namespace jsonread {
inline thread_local JsonReadIssues* g_issues = nullptr;
inline thread_local std::string g_path;

// Appends a path piece for the lifetime of the object.
class PathPiece {
 public:
  explicit PathPiece(const std::string& piece, bool index = false) : keep_(g_path.size()) {
    if (!index && !g_path.empty()) g_path += '.';
    g_path += piece;
  }
  ~PathPiece() { g_path.resize(keep_); }
  PathPiece(const PathPiece&) = delete;
  PathPiece& operator=(const PathPiece&) = delete;

 private:
  size_t keep_;
};

inline void noteMissing() {
  if (g_issues) g_issues->missing.push_back(g_path);
}
inline void noteUnreadable(const std::string& why) {
  if (g_issues) g_issues->unreadable.push_back(g_path + " (" + why + ")");
}

template <class T>
concept Record = requires { T::kJsonRecord; };

// Integral fields: only JSON numbers that are whole and fit.
template <class I>
bool readInt(const Json& j, I& out, std::string& why) {
  using L = std::numeric_limits<I>;
  if (j.is_number_unsigned()) {
    const uint64_t v = j.get<uint64_t>();
    if (v > uint64_t(L::max())) return why = "out of range: " + j.dump(), false;
    out = I(v);
    return true;
  }
  if (j.is_number_integer()) {
    const int64_t v = j.get<int64_t>();
    if (v < int64_t(L::min()) || (v > 0 && uint64_t(v) > uint64_t(L::max())))
      return why = "out of range: " + j.dump(), false;
    out = I(v);
    return true;
  }
  if (j.is_number_float()) {
    const double v = j.get<double>();
    if (!std::isfinite(v) || v != std::trunc(v)) return why = "not a whole number: " + j.dump(), false;
    if (v < double(L::min()) || v >= double(L::max()) + 1.0) return why = "out of range: " + j.dump(), false;
    out = I(v);
    return true;
  }
  return why = std::string("expected a whole number, found ") + j.type_name(), false;
}
}  // namespace jsonread

template <class T>
bool readValue(const Json& j, T& out, std::string& why);

// Reads j[key] into field; on a missing, null or unreadable value the field
// keeps what it held (and the problem is noted).
template <class T>
void readField(const Json& j, const char* key, T& field) {
  if (!j.is_object()) return;
  jsonread::PathPiece piece(key);
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) {
    jsonread::noteMissing();
    return;
  }
  T tmp = field;
  std::string why;
  if (readValue(*it, tmp, why))
    field = std::move(tmp);
  else
    jsonread::noteUnreadable(why);
}

template <class T>
bool readValue(const Json& j, T& out, std::string& why) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return why = std::string("expected true or false, found ") + j.type_name(), false;
    out = j.get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return jsonread::readInt(j, out, why);
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> v{};
    if (!jsonread::readInt(j, v, why)) return false;
    out = T(v);
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return why = std::string("expected a number, found ") + j.type_name(), false;
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<T>::max()))
      return why = "out of range: " + j.dump(), false;
    out = T(v);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return why = std::string("expected a text, found ") + j.type_name(), false;
    out = j.get<std::string>();
    return true;
  } else if constexpr (jsonread::Record<T>) {
    if (!j.is_object()) return why = std::string("expected an object, found ") + j.type_name(), false;
    from_json(j, out);
    return true;
  } else {
    // std::vector<E>: all elements readable, or the whole list is kept.
    if (!j.is_array()) return why = std::string("expected a list, found ") + j.type_name(), false;
    T tmp;
    tmp.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      jsonread::PathPiece piece("[" + std::to_string(i) + "]", true);
      typename T::value_type e = i < out.size() ? out[i] : typename T::value_type{};
      if (!readValue(j[i], e, why)) return why = "element " + std::to_string(i) + ": " + why, false;
      tmp.push_back(std::move(e));
    }
    out = std::move(tmp);
    return true;
  }
}

// Collects the read problems of everything read while it lives.
// Limits of parseJsonText. A file the game writes stays far inside them.
struct JsonLimits {
  int maxDepth = 64;              // nesting of objects and lists
  size_t maxKeys = 4096;          // keys of one object (ordered insertion is linear per key)
  size_t maxListLength = 100000;  // entries of one list; later ones are dropped
};

// Parses outside text without letting it cost the stack, the start-up time or
// the memory: deeper nesting or more keys than the limits make the text
// unreadable (false, with `why`); longer lists are cut, counted in `cutLists`.
bool parseJsonText(const std::string& text, Json& out, std::string& why, const JsonLimits& limits = {},
                   size_t* cutLists = nullptr);

class JsonIssueScope {
 public:
  explicit JsonIssueScope(JsonReadIssues& into) : prev_(jsonread::g_issues), prevPath_(jsonread::g_path) {
    jsonread::g_issues = &into;
    jsonread::g_path.clear();
  }
  ~JsonIssueScope() {
    jsonread::g_issues = prev_;
    jsonread::g_path = prevPath_;
  }
  JsonIssueScope(const JsonIssueScope&) = delete;
  JsonIssueScope& operator=(const JsonIssueScope&) = delete;

 private:
  JsonReadIssues* prev_;
  std::string prevPath_;
};

}  // namespace plat

#define CG_JSON_TO_ONE(f) j[#f] = v.f;
#define CG_JSON_FROM_ONE(f) ::plat::readField(j, #f, v.f);
#define CG_JSON_FIELDS(Type, ...)                                                              \
  static constexpr bool kJsonRecord = true;                                                    \
  friend void to_json(::plat::Json& j, const Type& v) {                                        \
    j = ::plat::Json::object();                                                                \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(CG_JSON_TO_ONE, __VA_ARGS__))                     \
  }                                                                                            \
  friend void from_json(const ::plat::Json& j, Type& v) {                                      \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(CG_JSON_FROM_ONE, __VA_ARGS__))                   \
  }
