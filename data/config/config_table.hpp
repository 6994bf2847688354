#pragma once
// The one table template: every configuration table is a row type deriving from
// ConfigTable<Row>, which gives it the key field, the table's storage and the three lookups.
//   Dic()          all rows by key, read-only, in the order of the text
//   Tem(keys...)   the row whose key is the keys joined with ":", or null
//   Lis(keys...)   a new list, in text order, of the rows whose key + ":" starts with
//                  each key + ":" (no keys: every row)
// Each lookup first makes sure the table is parsed; the first lookup of any table loads all
// table texts (ConfigManager::Initialize), and each table parses once after its text is
// stored. A reference cell resolves through the referenced table's Tem, which may parse that
// table in the middle of this one's parse.
//
// The storage ("static" to the game: the raw text sCSV, the parsed flag sInitialized, the rows
// msData) belongs to the active world, so every test world starts with unloaded tables.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/column.hpp"
#include "data/config/config_manager.hpp"
#include "data/config/table_dictionary.hpp"
#include "data/config/table_text.hpp"
#include "engine/core/world.hpp"

// The parse's error lines (game log of the active world).
void ReportShortRow(std::string_view table, std::size_t rowNumber, std::string_view key, std::size_t cellCount,
                    std::size_t needed, std::string_view firstMissingColumn);
void ReportDuplicateKey(std::string_view table, std::size_t rowNumber, std::string_view key);

template <class Row>
struct TableState {
  std::string csv;            // sCSV
  bool initialized = false;   // sInitialized: csv is parsed into data
  TableDictionary<Row> data;  // msData
  int parseCount = 0;
};

template <class Row>
class ConfigTable {
 public:
  std::string key;

  static const TableDictionary<Row>& Dic() {
    Serialize();
    return State().data;
  }

  template <class First, class... Rest>
  static const Row* Tem(const First& first, const Rest&... rest) {
    Serialize();
    return State().data.Find(JoinKeys(first, rest...));
  }

  template <class... Keys>
  static std::vector<const Row*> Lis(const Keys&... keys) {
    Serialize();
    const std::string prefix = KeyPrefix(keys...);
    std::vector<const Row*> rows;
    for (const Row& row : State().data)
      if (KeyMatchesPrefix(row.key, prefix)) rows.push_back(&row);
    return rows;
  }

  // Stores the table's text; the next lookup parses it. Called by the loader.
  static void SetSerializeCsv(std::string csv) {
    TableState<Row>& state = State();
    state.csv = std::move(csv);
    state.initialized = false;
  }

  // Parses the stored text unless that is done. A row with fewer cells than the table needs,
  // or whose key repeats an earlier row's, is logged (table, row, cell) and skipped; the
  // other rows stand. An empty text is a table with no rows.
  static void Serialize() {
    TableState<Row>& state = State();
    if (state.initialized) return;
    ConfigManager::Initialize();
    state.initialized = true;
    ++state.parseCount;
    state.data.Clear();
    if (state.csv.empty()) return;

    constexpr auto& columns = TableSchema<Row>::kColumns;
    constexpr std::size_t needed = columns.size() + 1;
    const std::vector<std::string_view> rows = SplitKeepEmpty(state.csv, kRowSeparator);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::vector<std::string_view> cells = SplitKeepEmpty(rows[r], kCellSeparator);
      if (cells.size() < needed) {
        ReportShortRow(TableSchema<Row>::kName, r + 1, cells[0], cells.size(), needed,
                       columns[cells.size() - 1].info.name);
        continue;
      }
      if (state.data.Contains(cells[0])) {
        ReportDuplicateKey(TableSchema<Row>::kName, r + 1, cells[0]);
        continue;
      }
      auto row = std::make_unique<Row>();
      row->key = std::string(cells[0]);
      for (std::size_t c = 0; c < columns.size(); ++c) columns[c].read(*row, cells[c + 1]);
      state.data.Add(std::move(row));
    }
  }

  static const std::string& sCSV() { return State().csv; }
  static bool sInitialized() { return State().initialized; }
  // How often this world parsed the table (1 after any number of lookups, until Reset).
  static int parseCount() { return State().parseCount; }

 private:
  static TableState<Row>& State() {
    if (engine::World* world = engine::World::Active()) return world->Get<TableState<Row>>();
    static TableState<Row> withoutWorld;  // no world: nothing loads, lookups find nothing
    return withoutWorld;
  }
};
