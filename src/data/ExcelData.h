#pragma once
// Reader of the comma-separated configuration tables under "Text/".
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/ConfigColumn.h"

// One configuration table: column key -> row id -> cell text. Cells stay text
// until a caller converts them.
class ConfigTable {
 public:
  using Column = ConfigColumn;

  std::string name;
  std::unordered_map<std::string, Column> columns;
  // Row ids that more than one row used (the later row won), in file order.
  std::vector<std::string> duplicateIds;

  // The cell of column `key` in row `rowId`. A missing column or row gives the
  // empty text and is logged once per missing key, never inserted.
  const std::string& cell(const std::string& key, const std::string& rowId) const;
  bool hasRow(const std::string& rowId) const;
  bool hasColumn(const std::string& key) const { return columns.count(key) != 0; }
  size_t rowCount() const;

 private:
  mutable std::set<std::string> reported_;
};

// A table that cannot be loaded; the message names the table, the line and the
// problem. Start-up stops on it.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ExcelData {
 public:
  // Loads "Text/" + cfgName into DicContent (replacing what it held).
  // Throws TableError on a missing resource or a malformed text.
  static void LoadExcelFormCSV(const std::string& cfgName, ConfigTable& DicContent);

  // The parse itself, on a text already in memory; `cfgName` names the table
  // in messages.
  static ConfigTable parse(const std::string& cfgName, std::string_view text);

  // Trims leading and trailing white space, the Unicode blanks included.
  static std::string_view trim(std::string_view s);
};
