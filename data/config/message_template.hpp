/*
 * Ties a message key to a StringTemplate row, so the wording lives in that table and a message
 * holds pointers to it.
 */
#pragma once
// Message texts, each a reference to its localised StringTemplate row.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/config_table.hpp"
#include "data/config/string_template.hpp"

struct MessageTemplate : ConfigTable<MessageTemplate> {
  const StringTemplate* text = nullptr;
  std::vector<const StringTemplate*> textList;
};

template <>
struct TableSchema<MessageTemplate> {
  static constexpr std::string_view kName = "MessageTemplate";
  // textList has no entry of its own, hence a size of 1 for two fields.
  static constexpr std::array<Column<MessageTemplate>, 1> kColumns = {TABLE_REFERENCE(MessageTemplate, text)};
};
