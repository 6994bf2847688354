#pragma once
// Every configuration table in load order, without its row type: for the loader, the table
// tool and tests that walk all tables.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/column.hpp"

struct TableInfo {
  std::string_view name;
  std::span<const ColumnInfo> columns;
  void (*setSerializeCsv)(std::string csv);
  void (*serialize)();
  int (*parseCount)();
  // The parsed keys in text order (parses first).
  std::vector<std::string> (*keys)();
  // The row's cells read back in column order, or empty when there is no such row.
  std::optional<std::vector<CellValue>> (*rowValues)(std::string_view key);
};

// The twenty tables in the order their texts load.
std::span<const TableInfo> AllTables();
const TableInfo* FindTable(std::string_view name);
