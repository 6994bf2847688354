/*
 * Words the two row errors of the table parse and sends them to the active world's log. Without a
 * world the line is dropped.
 */
#include "data/config/config_table.hpp"

namespace {

void ReportParseError(const std::string& text) {
  if (engine::World* world = engine::World::Active()) world->log().Error(text);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

void ReportShortRow(std::string_view table, std::size_t rowNumber, std::string_view key, std::size_t cellCount,
                    std::size_t needed, std::string_view firstMissingColumn) {
  // Rows count from 1 and cells from 0, so the cell count is also the index of the first missing
  // cell. A DrawCoinTemplate row of 3 cells reads "3 cells, needs 5; cell 3 (num) is missing".
  ReportParseError(std::string(table) + " row " + std::to_string(rowNumber) + " (key " + Quoted(key) +
                   "): " + std::to_string(cellCount) + " cells, needs " + std::to_string(needed) + "; cell " +
                   std::to_string(cellCount) + " (" + std::string(firstMissingColumn) + ") is missing; row skipped");
}

void ReportDuplicateKey(std::string_view table, std::size_t rowNumber, std::string_view key) {
  ReportParseError(std::string(table) + " row " + std::to_string(rowNumber) + ": cell 0 (key) " + Quoted(key) +
                   " repeats an earlier row's key; row skipped");
}
