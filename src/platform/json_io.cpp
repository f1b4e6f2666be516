#include "platform/json_io.h"

namespace plat {

bool parseJsonText(const std::string& text, Json& out, std::string& why, const JsonLimits& limits,
                   size_t* cutLists) {
  // The parser itself keeps its own stack; the callback discards what lies
  // past a limit, so nothing deep or huge is ever built. `depth` is the number
  // of open containers above the event, which keeps `counts` in step even
  // where discarded containers report no end.
  std::vector<size_t> counts;  // entries (lists) or keys (objects) so far, per open container
  std::vector<bool> isList;
  bool tooDeep = false, tooManyKeys = false;
  size_t cut = 0;
  auto entryOfList = [&](int depth) {
    if (depth <= 0 || size_t(depth) > counts.size() || !isList[size_t(depth) - 1]) return true;
    if (++counts[size_t(depth) - 1] <= limits.maxListLength) return true;
    if (counts[size_t(depth) - 1] == limits.maxListLength + 1) ++cut;
    return false;
  };
  Json::parser_callback_t cb = [&](int depth, Json::parse_event_t event, Json&) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start: {
        const bool keep = entryOfList(depth);
        counts.resize(size_t(depth));
        isList.resize(size_t(depth));
        counts.push_back(0);
        isList.push_back(event == Json::parse_event_t::array_start);
        if (depth >= limits.maxDepth) {
          tooDeep = true;
          return false;
        }
        return keep;
      }
      case Json::parse_event_t::key:
        if (depth > 0 && size_t(depth) <= counts.size() && ++counts[size_t(depth) - 1] > limits.maxKeys) {
          tooManyKeys = true;
          return false;
        }
        return true;
      case Json::parse_event_t::value:
        return entryOfList(depth);
      default:
        return true;
    }
  };
  Json j = Json::parse(text, cb, /*allow_exceptions=*/false);
  if (tooDeep) return why = "nested deeper than " + std::to_string(limits.maxDepth) + " levels", false;
  if (tooManyKeys) return why = "an object with more than " + std::to_string(limits.maxKeys) + " keys", false;
  if (j.is_discarded()) return why = "not valid JSON", false;
  if (cutLists) *cutLists = cut;
  out = std::move(j);
  return true;
}

}  // namespace plat
