#pragma once
// A test world whose table texts come from memory, with every request recorded.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/config/config_manager.hpp"
#include "data/config/config_table.hpp"
#include "engine/core/world.hpp"

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConfigManager::SetTextSource([this](std::string_view name) -> std::optional<std::string> {
      requests_.emplace_back(name);
      if (missing_.contains(std::string(name))) return std::nullopt;
      auto it = texts_.find(std::string(name));
      return it == texts_.end() ? std::string() : it->second;
    });
  }

  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const engine::LogLine& line : log_.lines())
      if (line.level == engine::LogLevel::Error) out.push_back(line.text);
    return out;
  }

  engine::World world_;
  engine::LogCapture log_{world_.log()};
  std::map<std::string, std::string> texts_;
  std::set<std::string> missing_;
  std::vector<std::string> requests_;
};

// The table texts come from `texts`, read at each lookup; a table it lacks reads as empty.
inline void UseTableTexts(const std::map<std::string, std::string>& texts) {
  ConfigManager::SetTextSource([&texts](std::string_view name) -> std::optional<std::string> {
    auto it = texts.find(std::string(name));
    return it == texts.end() ? std::string() : it->second;
  });
}

// A row of `Row`'s table: the key, then each column empty unless named in `cells`.
template <class Row>
std::string RowText(std::string_view key,
                    std::initializer_list<std::pair<std::string_view, std::string_view>> cells = {}) {
  std::string text(key);
  for (const auto& column : TableSchema<Row>::kColumns) {
    text += kCellSeparator;
    for (const auto& [name, value] : cells)
      if (name == column.info.name) text += value;
  }
  return text;
}

inline std::string JoinRows(std::initializer_list<std::string> rows) {
  std::string text;
  for (const std::string& row : rows) {
    if (&row != rows.begin()) text += kRowSeparator;
    text += row;
  }
  return text;
}
