#include "data/ExcelData.h"
#include "data/TextSplit.h"

#include "platform/log.h"
#include "platform/resources.h"

namespace {

const std::string kIdKey = "ID";
const std::string kEmpty;


// Unicode white space besides ASCII, as UTF-8 (the table editors like to leave
// no-break and ideographic spaces behind).
constexpr std::string_view kWideBlanks[] = {
    "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87",
    "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9",
    "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};

bool asciiBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

size_t blankAtFront(std::string_view s) {
  if (s.empty()) return 0;
  if (asciiBlank(s.front())) return 1;
  for (std::string_view b : kWideBlanks)
    if (s.starts_with(b)) return b.size();
  return 0;
}

size_t blankAtBack(std::string_view s) {
  if (s.empty()) return 0;
  if (asciiBlank(s.back())) return 1;
  for (std::string_view b : kWideBlanks)
    if (s.ends_with(b)) return b.size();
  return 0;
}

}  // namespace

const std::string& ConfigTable::cell(const std::string& key, const std::string& rowId) const {
  auto col = columns.find(key);
  if (col == columns.end()) {
    if (reported_.insert("column:" + key).second)
      plat::logWarn("table ", name, ": no column \"", key, "\"");
    return kEmpty;
  }
  auto row = col->second.find(rowId);
  if (row == col->second.end()) {
    if (reported_.insert("row:" + rowId).second)
      plat::logWarn("table ", name, ": no row \"", rowId, "\" (column \"", key, "\")");
    return kEmpty;
  }
  return row->second;
}

bool ConfigTable::hasRow(const std::string& rowId) const {
  auto ids = columns.find(kIdKey);
  return ids != columns.end() && ids->second.count(rowId) != 0;
}

size_t ConfigTable::rowCount() const {
  auto ids = columns.find(kIdKey);
  return ids == columns.end() ? 0 : ids->second.size();
}

std::string_view ExcelData::trim(std::string_view s) {
  while (size_t n = blankAtFront(s)) s.remove_prefix(n);
  while (size_t n = blankAtBack(s)) s.remove_suffix(n);
  return s;
}

ExcelData::Arrays ExcelData::ExplainString(const std::string& cfgName, std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

  const std::vector<std::string_view> pieces = splitKeep(text, '\n');
  const size_t n = pieces.size();
  if (n < 4)
    throw TableError("table " + cfgName + ": " + std::to_string(n) +
                     " piece(s) between newlines; needs the key line, the note line, the "
                     "default line and a newline at the end");
  if (!trim(pieces[n - 1]).empty())
    plat::logWarn("table ", cfgName, " line ", n, ": no newline at the end, line ignored");

  const size_t c = splitKeep(pieces[0], ',').size();
  std::vector<std::string> keys(c);
  std::unordered_map<std::string, std::string> defaults;
  Arrays arrays;

  for (size_t i = 0; i + 1 < n; ++i) {
    const std::vector<std::string_view> cells = splitKeep(pieces[i], ',');
    if (cells.size() < c)
      throw TableError("table " + cfgName + " line " + std::to_string(i + 1) + ": " +
                       std::to_string(cells.size()) + " cell(s), the key line has " +
                       std::to_string(c));
    for (size_t j = 0; j < c; ++j) {
      const std::string_view cellText = trim(cells[j]);
      if (i == 0) {
        keys[j] = std::string(cellText);
        arrays[keys[j]] = std::vector<std::string>(n - 4);
      } else if (i == 2) {
        defaults[keys[j]] = std::string(cellText);
      } else if (i >= 3) {
        arrays[keys[j]][i - 3] = cellText.empty() ? defaults[keys[j]] : std::string(cellText);
      }
    }
  }
  if (!arrays.count(kIdKey))
    throw TableError("table " + cfgName + " line 1: no \"ID\" column");
  return arrays;
}

void ExcelData::ExplainDictionary(const Arrays& arrays, ConfigTable& out) {
  const std::vector<std::string>& ids = arrays.at(kIdKey);
  // Data row k is line k + 4 of the file.
  std::unordered_map<std::string, size_t> lineOf;
  for (size_t k = 0; k < ids.size(); ++k) {
    auto [it, fresh] = lineOf.try_emplace(ids[k], k + 4);
    if (fresh) continue;
    plat::logWarn("table ", out.name, ": row id \"", ids[k], "\" on line ", it->second, " and again on line ", k + 4,
                  "; the later row wins");
    out.duplicateIds.push_back(ids[k]);
    it->second = k + 4;
  }
  for (const auto& [key, cells] : arrays) {
    ConfigTable::Column& col = out.columns[key];
    for (size_t k = 0; k < cells.size(); ++k) col[ids[k]] = cells[k];
  }
}

ConfigTable ExcelData::parse(const std::string& cfgName, std::string_view text) {
  ConfigTable table;
  table.name = cfgName;
  ExplainDictionary(ExplainString(cfgName, text), table);
  return table;
}

void ExcelData::LoadExcelFormCSV(const std::string& cfgName, ConfigTable& DicContent) {
  const std::optional<std::string> text = plat::loadTextResource("Text/" + cfgName);
  if (!text)
    throw TableError("table " + cfgName + ": resource Text/" + cfgName + " is missing");
  DicContent = parse(cfgName, *text);
}
