/*
 * Holds an event's texts and two parallel answers, A and B, each with a choice text, a result
 * text, a type and a pair of float parameters, followed by three further answer texts.
 */
#pragma once
// The random events; one is drawn uniformly from all rows.
#include <array>
#include <string>
#include <string_view>

#include "data/config/config_table.hpp"

struct RandomEventTemplate : ConfigTable<RandomEventTemplate> {
  std::string title;
  std::string desc;
  std::string chooseA;
  std::string resultA;
  int typeA = 0;
  float paramA_a = 0;
  float paramA_b = 0;
  std::string chooseB;
  std::string resultB;
  int typeB = 0;
  float paramB_a = 0;
  float paramB_b = 0;
  std::string goodAnswer;
  std::string badAnswerA;
  std::string badAnswerB;
};

template <>
struct TableSchema<RandomEventTemplate> {
  static constexpr std::string_view kName = "RandomEventTemplate";
  // The entries follow the order of the fields, A's five before B's five. RowValues returns values
  // by position, so typeA is at index 4 and typeB at index 9; inserting a column shifts the index
  // of those after it.
  static constexpr std::array<Column<RandomEventTemplate>, 15> kColumns = {
      TABLE_COLUMN(RandomEventTemplate, title),      TABLE_COLUMN(RandomEventTemplate, desc),
      TABLE_COLUMN(RandomEventTemplate, chooseA),    TABLE_COLUMN(RandomEventTemplate, resultA),
      TABLE_COLUMN(RandomEventTemplate, typeA),      TABLE_COLUMN(RandomEventTemplate, paramA_a),
      TABLE_COLUMN(RandomEventTemplate, paramA_b),   TABLE_COLUMN(RandomEventTemplate, chooseB),
      TABLE_COLUMN(RandomEventTemplate, resultB),    TABLE_COLUMN(RandomEventTemplate, typeB),
      TABLE_COLUMN(RandomEventTemplate, paramB_a),   TABLE_COLUMN(RandomEventTemplate, paramB_b),
      TABLE_COLUMN(RandomEventTemplate, goodAnswer), TABLE_COLUMN(RandomEventTemplate, badAnswerA),
      TABLE_COLUMN(RandomEventTemplate, badAnswerB)};
};
