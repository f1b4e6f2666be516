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

// Every wide blank starts on one of these bytes.
bool wideLead(unsigned char c) { return c == 0xC2 || c == 0xE1 || c == 0xE2 || c == 0xE3; }

size_t blankAtFront(std::string_view s) {
  if (s.empty()) return 0;
  if (asciiBlank(s.front())) return 1;
  if (!wideLead((unsigned char)s.front())) return 0;
  for (std::string_view b : kWideBlanks)
    if (s.starts_with(b)) return b.size();
  return 0;
}

size_t blankAtBack(std::string_view s) {
  if (s.empty()) return 0;
  if (asciiBlank(s.back())) return 1;
  const size_t n = s.size();
  if (!(n >= 2 && (unsigned char)s[n - 2] == 0xC2) && !(n >= 3 && wideLead((unsigned char)s[n - 3]))) return 0;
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
  // Data row k is line k + 4 of the file. Each id keeps the place of its
  // first row; a later row with the same id replaces the cells.
  std::unordered_map<std::string_view, uint32_t> placeOf;
  placeOf.reserve(ids.size());
  std::vector<std::string> unique;
  std::vector<uint32_t> place(ids.size()), lineOf;
  for (size_t k = 0; k < ids.size(); ++k) {
    auto [it, fresh] = placeOf.try_emplace(ids[k], uint32_t(unique.size()));
    place[k] = it->second;
    if (fresh) {
      unique.push_back(ids[k]);
      lineOf.push_back(uint32_t(k + 4));
      continue;
    }
    plat::logWarn("table ", out.name, ": row id \"", ids[k], "\" on line ", lineOf[it->second], " and again on line ",
                  k + 4, "; the later row wins");
    out.duplicateIds.push_back(ids[k]);
    lineOf[it->second] = uint32_t(k + 4);
  }
  out.columns.reserve(arrays.size());
  const ConfigTable::Column* first = nullptr;
  // The cells move into the table; the id column goes last, its cells being the ids.
  for (auto& [key, cells] : arrays)
    if (key != kIdKey) {
      ConfigTable::Column& col = out.columns[key];
      col.assign(unique, place, std::move(cells), first);
      first = &col;
    }
  std::vector<std::string> idCells = ids;
  out.columns[kIdKey].assign(unique, place, std::move(idCells), first);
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
