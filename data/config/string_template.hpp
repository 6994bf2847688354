/*
 * Holds one text per key; MessageTemplate points at these rows, so several messages can share one
 * text.
 */
#pragma once
// Localised texts by key.
#include <array>
#include <string>
#include <string_view>

#include "data/config/config_table.hpp"

struct StringTemplate : ConfigTable<StringTemplate> {
  std::string text;
};

template <>
struct TableSchema<StringTemplate> {
  static constexpr std::string_view kName = "StringTemplate";
  static constexpr std::array<Column<StringTemplate>, 1> kColumns = {TABLE_COLUMN(StringTemplate, text)};
};
