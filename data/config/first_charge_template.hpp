/*
 * Defines a small table whose rows carry a numeric type, a parameter and a description, with the
 * schema ConfigTable parses it by.
 */
#pragma once
// The rows granted once by the first-charge offer, each of one kind.
#include <array>
#include <string>
#include <string_view>

#include "data/config/config_table.hpp"

struct FirstChargeTemplate : ConfigTable<FirstChargeTemplate> {
  int type = 0;
  // Kept as text whatever the type is, so the code using the row must interpret it.
  std::string param;
  std::string describe;
};

template <>
struct TableSchema<FirstChargeTemplate> {
  static constexpr std::string_view kName = "FirstChargeTemplate";
  static constexpr std::array<Column<FirstChargeTemplate>, 3> kColumns = {TABLE_COLUMN(FirstChargeTemplate, type),
                                                                          TABLE_COLUMN(FirstChargeTemplate, param),
                                                                          TABLE_COLUMN(FirstChargeTemplate, describe)};
};
