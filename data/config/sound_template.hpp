/*
 * Declares a sound's settings as a table row; a level names its music through bgmId, whose column
 * is tied to this table's keys.
 */
#pragma once
// The sounds by key: clip, start delay, volume, loop.
#include <array>
#include <string>
#include <string_view>

#include "data/config/config_table.hpp"

struct SoundTemplate : ConfigTable<SoundTemplate> {
  std::string ClipPath;
  float Delay = 0;
  float volume = 0;
  bool IsLoop = false;
};

template <>
struct TableSchema<SoundTemplate> {
  static constexpr std::string_view kName = "SoundTemplate";
  // RowValues returns IsLoop last, at index 3.
  static constexpr std::array<Column<SoundTemplate>, 4> kColumns = {
      TABLE_COLUMN(SoundTemplate, ClipPath), TABLE_COLUMN(SoundTemplate, Delay), TABLE_COLUMN(SoundTemplate, volume),
      TABLE_COLUMN(SoundTemplate, IsLoop)};
};
