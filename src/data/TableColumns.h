#pragma once
// The columns the game reads from each configuration table, checked when the
// table is loaded so a missing column stops start-up instead of giving zeros.
#include <string>
#include <vector>

#include "data/ExcelData.h"

struct TableColumn {
  const std::string* key;
  bool number;  // read as a whole number: a cell that is not one is reported
};

// The columns read from table `name` (empty for a table read only by id).
const std::vector<TableColumn>& requiredColumns(const std::string& name);

// Throws TableError naming table and column when a required column is missing;
// logs each non-numeric cell of a number column with table, row id and column.
// Returns the number of such cells.
int checkTableColumns(const ConfigTable& t);
