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
  // Nearly every cell starts and ends on a plain ASCII character: one look at
  // each end decides (the wide blanks start and end on bytes of 0x80 and up).
  if (!s.empty() && (unsigned char)s.front() < 0x80 && (unsigned char)s.back() < 0x80 && !asciiBlank(s.front()) &&
      !asciiBlank(s.back()))
    return s;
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
  // Looked up once per column, not per cell; columns that share a key share
  // one array and one default (the last column's), as by-key lookups would.
  std::vector<std::vector<std::string>*> colOf(c);
  std::vector<const std::string*> defaultOf(c);
  std::vector<std::string_view> cells;

  auto split = [&cells](std::string_view line) {
    cells.clear();
    size_t from = 0;
    for (;;) {
      const size_t at = line.find(',', from);
      if (at == std::string_view::npos) {
        cells.push_back(line.substr(from));
        return;
      }
      cells.push_back(line.substr(from, at - from));
      from = at + 1;
    }
  };
  for (size_t i = 0; i + 1 < n; ++i) {
    split(pieces[i]);
    if (cells.size() < c)
      throw TableError("table " + cfgName + " line " + std::to_string(i + 1) + ": " +
                       std::to_string(cells.size()) + " cell(s), the key line has " +
                       std::to_string(c));
    if (i == 0) {
      for (size_t j = 0; j < c; ++j) {
        keys[j] = std::string(trim(cells[j]));
        arrays[keys[j]] = std::vector<std::string>(n - 4);
      }
      for (size_t j = 0; j < c; ++j) colOf[j] = &arrays[keys[j]];
    } else if (i == 2) {
      for (size_t j = 0; j < c; ++j) defaults[keys[j]] = std::string(trim(cells[j]));
      for (size_t j = 0; j < c; ++j) defaultOf[j] = &defaults[keys[j]];
    } else if (i >= 3) {
      for (size_t j = 0; j < c; ++j) {
        const std::string_view cellText = trim(cells[j]);
        std::string& to = (*colOf[j])[i - 3];
        if (cellText.empty()) to = *defaultOf[j];
        else to.assign(cellText);
      }
    }
  }
  if (!arrays.count(kIdKey))
    throw TableError("table " + cfgName + " line 1: no \"ID\" column");
  return arrays;
}

void ExcelData::ExplainDictionary(Arrays& arrays, ConfigTable& out) {
  const std::vector<std::string>& ids = arrays.at(kIdKey);
  // Data row k is line k + 4 of the file.
  std::unordered_map<std::string, size_t> lineOf;
  lineOf.reserve(ids.size());
  for (size_t k = 0; k < ids.size(); ++k) {
    auto [it, fresh] = lineOf.try_emplace(ids[k], k + 4);
    if (fresh) continue;
    plat::logWarn("table ", out.name, ": row id \"", ids[k], "\" on line ", it->second, " and again on line ", k + 4,
                  "; the later row wins");
    out.duplicateIds.push_back(ids[k]);
    it->second = k + 4;
  }
  out.columns.reserve(arrays.size());
  // The cells move into the table; the ids are copied, the id column last.
  auto fill = [&](const std::string& key, std::vector<std::string>& cells, bool move) {
    ConfigTable::Column& col = out.columns[key];
    col.reserve(lineOf.size());
    for (size_t k = 0; k < cells.size(); ++k) {
      if (move) col.insert_or_assign(ids[k], std::move(cells[k]));
      else col.insert_or_assign(ids[k], cells[k]);
    }
  };
  for (auto& [key, cells] : arrays)
    if (key != kIdKey) fill(key, cells, true);
  fill(kIdKey, arrays.at(kIdKey), false);
}

ConfigTable ExcelData::parse(const std::string& cfgName, std::string_view text) {
  ConfigTable table;
  table.name = cfgName;
  Arrays arrays = ExplainString(cfgName, text);
  ExplainDictionary(arrays, table);
  return table;
}

void ExcelData::LoadExcelFormCSV(const std::string& cfgName, ConfigTable& DicContent) {
  const std::optional<std::string> text = plat::loadTextResource("Text/" + cfgName);
  if (!text)
    throw TableError("table " + cfgName + ": resource Text/" + cfgName + " is missing");
  DicContent = parse(cfgName, *text);
}
