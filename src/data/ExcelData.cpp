#include "data/ExcelData.h"
#include "data/TextSplit.h"

#include <algorithm>
#include <memory>

#include "platform/log.h"
#include "platform/resources.h"

namespace {

const std::string kIdKey = "ID";
const std::string kEmpty;

bool asciiBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The length of the Unicode blank (besides ASCII) that `s` starts with, or 0.
// The table editors like to leave no-break and ideographic spaces behind:
// U+0085, U+00A0, U+1680, U+2000-U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
size_t wideBlank(std::string_view s) {
  if (s.size() < 2) return 0;
  const auto b = [&s](size_t i) { return (unsigned char)s[i]; };
  if (b(0) == 0xC2) return b(1) == 0x85 || b(1) == 0xA0 ? 2 : 0;
  if (s.size() < 3) return 0;
  switch (b(0)) {
    case 0xE1: return b(1) == 0x9A && b(2) == 0x80 ? 3 : 0;
    case 0xE2:
      if (b(1) == 0x80) return (b(2) >= 0x80 && b(2) <= 0x8A) || b(2) == 0xA8 || b(2) == 0xA9 || b(2) == 0xAF ? 3 : 0;
      return b(1) == 0x81 && b(2) == 0x9F ? 3 : 0;
    case 0xE3: return b(1) == 0x80 && b(2) == 0x80 ? 3 : 0;
    default: return 0;
  }
}

size_t blankAtFront(std::string_view s) {
  if (s.empty()) return 0;
  if (asciiBlank(s.front())) return 1;
  return wideBlank(s);
}

size_t blankAtBack(std::string_view s) {
  const size_t n = s.size();
  if (n == 0) return 0;
  if (asciiBlank(s.back())) return 1;
  if (n >= 2 && wideBlank(s.substr(n - 2)) == 2) return 2;
  if (n >= 3 && wideBlank(s.substr(n - 3)) == 3) return 3;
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

ConfigTable ExcelData::parse(const std::string& cfgName, std::string_view input) {
  // One copy of the text, shared by the columns: cells are spans of it.
  auto src = std::make_shared<ConfigSource>();
  src->text.assign(input);
  std::string_view text = src->text;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

  const std::vector<std::string_view> pieces = splitKeep(text, '\n');
  const size_t n = pieces.size();
  if (n < 4)
    throw TableError("table " + cfgName + ": " + std::to_string(n) +
                     " piece(s) between newlines; needs the key line, the note line, the "
                     "default line and a newline at the end");
  if (!trim(pieces[n - 1]).empty())
    plat::logWarn("table ", cfgName, " line ", n, ": no newline at the end, line ignored");

  std::vector<std::string_view> cells;
  // Cells are short: one pass over the bytes beats a search call per cell.
  auto split = [&cells](std::string_view line) {
    cells.clear();
    const char* p = line.data();
    const char* from = p;
    for (const char* e = p + line.size(); p != e; ++p)
      if (*p == ',') {
        cells.emplace_back(from, size_t(p - from));
        from = p + 1;
      }
    cells.emplace_back(from, size_t(p - from));
  };
  auto tooFew = [&](size_t i, size_t c) {
    return TableError("table " + cfgName + " line " + std::to_string(i + 1) + ": " + std::to_string(cells.size()) +
                      " cell(s), the key line has " + std::to_string(c));
  };

  split(pieces[0]);
  const size_t c = cells.size();
  std::vector<std::string_view> keys(c);
  for (size_t j = 0; j < c; ++j) keys[j] = trim(cells[j]);
  // Columns that share a key: the last one is the column (its cells, its default).
  size_t idCol = c;
  for (size_t j = 0; j < c; ++j)
    if (keys[j] == kIdKey) idCol = j;

  split(pieces[1]);
  if (cells.size() < c) throw tooFew(1, c);
  split(pieces[2]);
  if (cells.size() < c) throw tooFew(2, c);
  std::vector<std::string_view> defaults(c);
  for (size_t j = 0; j < c; ++j) defaults[j] = trim(cells[j]);

  ConfigTable table;
  table.name = cfgName;
  ConfigSource& s = *src;
  s.width = c;
  const size_t rows = n - 4;
  s.ids.reserve(rows);
  s.cells.reserve(rows * c);
  size_t slotCount = 16;
  while (slotCount < (rows + 1) * 2) slotCount *= 2;
  s.slots.assign(slotCount, 0);
  // Each id keeps the place of its first row; a later row with the same id
  // replaces the cells.
  std::vector<uint32_t> lineOf;
  lineOf.reserve(rows);
  for (size_t i = 3; i + 1 < n; ++i) {
    split(pieces[i]);
    if (cells.size() < c) throw tooFew(i, c);
    if (idCol == c) continue;
    for (size_t j = 0; j < c; ++j) {
      const std::string_view v = trim(cells[j]);
      cells[j] = v.empty() ? defaults[j] : v;
    }
    bool fresh = false;
    const uint32_t k = s.place(cells[idCol], fresh);
    const uint32_t line = uint32_t(i + 1);
    if (fresh) {
      s.cells.insert(s.cells.end(), cells.begin(), cells.begin() + std::ptrdiff_t(c));
      lineOf.push_back(line);
      continue;
    }
    plat::logWarn("table ", cfgName, ": row id \"", cells[idCol], "\" on line ", lineOf[k], " and again on line ", line,
                  "; the later row wins");
    table.duplicateIds.emplace_back(cells[idCol]);
    std::copy(cells.begin(), cells.begin() + std::ptrdiff_t(c), s.cells.begin() + std::ptrdiff_t(size_t(k) * c));
    lineOf[k] = line;
  }
  if (idCol == c) throw TableError("table " + cfgName + " line 1: no \"ID\" column");

  table.columns.reserve(c);
  for (size_t j = c; j-- > 0;) table.columns.try_emplace(std::string(keys[j]), src, j);
  return table;
}

void ExcelData::LoadExcelFormCSV(const std::string& cfgName, ConfigTable& DicContent) {
  const std::optional<std::string> text = plat::loadTextResource("Text/" + cfgName);
  if (!text)
    throw TableError("table " + cfgName + ": resource Text/" + cfgName + " is missing");
  DicContent = parse(cfgName, *text);
}
