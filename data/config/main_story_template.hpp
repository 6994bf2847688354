#pragma once
// The story texts; the key is the story id of a story point.
#include <array>
#include <string>
#include <string_view>

#include "data/config/config_table.hpp"

struct MainStoryTemplate : ConfigTable<MainStoryTemplate> {
  std::string title;
  std::string desc;
};

template <>
struct TableSchema<MainStoryTemplate> {
  static constexpr std::string_view kName = "MainStoryTemplate";
  static constexpr std::array<Column<MainStoryTemplate>, 2> kColumns = {TABLE_COLUMN(MainStoryTemplate, title),
                                                                        TABLE_COLUMN(MainStoryTemplate, desc)};
};
