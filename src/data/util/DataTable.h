#pragma once
// DataTable: rows of text cells, what CommonSetSpare::dt2csv writes.
#include <string>
#include <vector>

struct DataTable {
  std::vector<std::vector<std::string>> rows;
};
