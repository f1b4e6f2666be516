#pragma once
// JSON with ordered keys: a record's keys are its fields in declaration order.
// CG_JSON_FIELDS lists a record's fields once for both writing and reading.
// Reading is tolerant: unknown keys are ignored, a missing key (or one of the
// wrong type) leaves the field at its current (zero) value.
#include <nlohmann/json.hpp>

namespace plat {
using Json = nlohmann::ordered_json;

template <class T>
void readField(const Json& j, const char* key, T& field) {
  if (!j.is_object()) return;
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  try {
    T tmp{};
    it->get_to(tmp);
    field = std::move(tmp);
  } catch (const nlohmann::json::exception&) {
    // wrong type: keep the current value
  }
}
}  // namespace plat

#define CG_JSON_TO_ONE(f) j[#f] = v.f;
#define CG_JSON_FROM_ONE(f) ::plat::readField(j, #f, v.f);
#define CG_JSON_FIELDS(Type, ...)                                                              \
  friend void to_json(::plat::Json& j, const Type& v) {                                        \
    j = ::plat::Json::object();                                                                \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(CG_JSON_TO_ONE, __VA_ARGS__))                     \
  }                                                                                            \
  friend void from_json(const ::plat::Json& j, Type& v) {                                      \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(CG_JSON_FROM_ONE, __VA_ARGS__))                   \
  }
