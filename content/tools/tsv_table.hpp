#pragma once
// Reading one table's TSV into checked rows: the line structure, UTF-8, the header, the cell
// count, the keys, and each cell against its column. References to other tables and the
// sprites that icon cells name are only collected here; the compiler resolves them once every
// table is read.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/config/table_registry.hpp"

struct TsvRow {
  int line = 0;
  std::vector<std::string> cells;  // decoded; cell 0 is the key
};

// A key another table must have, named by a cell.
struct PendingKey {
  int line = 0;
  std::size_t cell = 0;  // 1.. (column index + 1)
  std::string_view table;
  std::string key;
};

// A sprite an atlas must hold, named by a cell.
struct PendingSprite {
  int line = 0;
  std::size_t cell = 0;  // 1.. (column index + 1)
  std::string_view atlas;
  std::string name;
};

struct TsvTable {
  const TableInfo* info = nullptr;
  std::string file;
  std::vector<TsvRow> rows;
  std::unordered_map<std::string, int> keyLines;
  std::vector<PendingKey> pendingKeys;
  std::vector<PendingSprite> pendingSprites;
};

// How messages place a fault: "<file>:<line>: column <n> "<name>": ".
std::string Where(const TsvTable& table, int line, std::size_t cell);
std::string Where(const TsvTable& table, int line);

// Reads and checks `text` as the TSV of `info`; appends one message per fault to `errors`.
TsvTable ReadTsvTable(const TableInfo& info, std::string file, std::string_view text, std::vector<std::string>& errors);
