/*
 * Gathers the row types into one constant array of type-free entries, so callers can walk or look
 * up tables without including a row header. Templates instantiated per row type supply the
 * function pointers of an entry, and the column list comes from that type's TableSchema. A new
 * table needs its header included here and an entry in the array.
 */
#include "data/config/table_registry.hpp"

#include <array>

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/draw_coin_template.hpp"
#include "data/config/enemy_drop_template.hpp"
#include "data/config/enemy_prop_template.hpp"
#include "data/config/enemy_skill_template.hpp"
#include "data/config/enemy_template.hpp"
#include "data/config/first_charge_template.hpp"
#include "data/config/helmet_template.hpp"
#include "data/config/level_info_template.hpp"
#include "data/config/main_story_template.hpp"
#include "data/config/message_template.hpp"
#include "data/config/player_base_template.hpp"
#include "data/config/player_skill_template.hpp"
#include "data/config/random_event_template.hpp"
#include "data/config/shake_param_template.hpp"
#include "data/config/shop_template.hpp"
#include "data/config/sound_template.hpp"
#include "data/config/string_template.hpp"
#include "data/config/treasure_drop_template.hpp"

namespace {

// TableInfo::columns is a span and owns nothing, so the column infos need static storage; this
// variable gives each row type its own array that outlives the entries.
template <class Row>
constexpr auto kInfos = ColumnInfosOf(TableSchema<Row>::kColumns);

// Copies the keys out, so the result stays usable apart from the rows themselves.
template <class Row>
std::vector<std::string> ParsedKeys() {
  std::vector<std::string> keys;
  for (const Row& row : Row::Dic()) keys.push_back(row.key);
  return keys;
}

template <class Row>
std::optional<std::vector<CellValue>> RowValues(std::string_view key) {
  const Row* row = Row::Dic().Find(key);
  // An unknown key gives nullopt, which a caller can tell apart from a row that was found.
  if (!row) return std::nullopt;
  std::vector<CellValue> values;
  // The schema drives the loop, so a field without a column is absent from the result and index i
  // belongs to column i.
  for (const auto& column : TableSchema<Row>::kColumns) values.push_back(column.value(*row));
  return values;
}

// The initialisers are positional and must follow the member order of TableInfo; serialize takes
// no argument, setSerializeCsv takes the text.
template <class Row>
constexpr TableInfo InfoOf() {
  return TableInfo{TableSchema<Row>::kName, kInfos<Row>,      &Row::SetSerializeCsv, &Row::Serialize,
                   &Row::parseCount,        &ParsedKeys<Row>, &RowValues<Row>};
}

// The load order of the texts.
constexpr std::array kTables = {
    InfoOf<ArmorTemplate>(),      InfoOf<ArmsTemplate>(),         InfoOf<DrawCoinTemplate>(),
    InfoOf<EnemyDropTemplate>(),  InfoOf<EnemyPropTemplate>(),    InfoOf<EnemySkillTemplate>(),
    InfoOf<EnemyTemplate>(),      InfoOf<FirstChargeTemplate>(),  InfoOf<HelmetTemplate>(),
    InfoOf<LevelInfoTemplate>(),  InfoOf<MainStoryTemplate>(),    InfoOf<MessageTemplate>(),
    InfoOf<PlayerBaseTemplate>(), InfoOf<PlayerSkillTemplate>(),  InfoOf<RandomEventTemplate>(),
    InfoOf<ShakeParamTemplate>(), InfoOf<ShopTemplate>(),         InfoOf<SoundTemplate>(),
    InfoOf<StringTemplate>(),     InfoOf<TreasureDropTemplate>(),
};

}  // namespace

std::span<const TableInfo> AllTables() { return kTables; }

// Compares the whole name, case included, and returns null when none matches. The pointer leads
// into the constant array, so it stays valid and the caller must not free it.
const TableInfo* FindTable(std::string_view name) {
  for (const TableInfo& table : kTables)
    if (table.name == name) return &table;
  return nullptr;
}
