#pragma once
// The column descriptors of the tables. Each table lists its columns once, in order, as a
// constexpr array of Column<Row>: the column's name (the row field's own name, spelled once
// through TABLE_COLUMN / TABLE_REFERENCE), its cell type, how a cell lands in the field and
// how the field reads back. The same list drives the loader, the table tool's checks and the
// tests; ColumnInfo is the part that needs no row type.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "data/config/cell_reader.hpp"
#include "data/config/table_text.hpp"

enum class CellType { Text, Integer, Real, Boolean, Reference };

std::string_view CellTypeName(CellType type);

// A text column that holds a small list its readers split further. The loader keeps such a
// cell as text; the table tool checks the pieces. An empty cell is a list of no entries.
struct ListRule {
  char separator = 0;                 // 0: not a list
  CellType element = CellType::Text;  // Text, Integer, Real, or Reference (keys of `table`)
  std::string_view table;
  int minCount = 0;
  int maxCount = std::numeric_limits<int>::max();
};

struct ColumnRule {
  bool nonNegative = false;  // numbers only: weights and level-formula costs
  ListRule list;
  // numbers only: a weight of the weighted picks, whose share (the weight rounded up) must be
  // held by the pick (data/pools/weighted_pick.hpp)
  bool weight = false;
  // text only: a sprite name of the atlas at this resource path ("UI/Equip")
  std::string_view atlas;
};

constexpr ColumnRule NonNegative() { return ColumnRule{true, {}, false, {}}; }
constexpr ColumnRule Weight() { return ColumnRule{true, {}, true, {}}; }
constexpr ColumnRule SpriteOf(std::string_view atlasPath) { return ColumnRule{false, {}, false, atlasPath}; }
constexpr ColumnRule ListOf(char separator, CellType element, int minCount = 0,
                            int maxCount = std::numeric_limits<int>::max()) {
  return ColumnRule{false, ListRule{separator, element, {}, minCount, maxCount}, false, {}};
}
constexpr ColumnRule KeysOf(std::string_view table) {
  return ColumnRule{false, ListRule{',', CellType::Reference, table, 0, std::numeric_limits<int>::max()}, false, {}};
}
// A text cell naming at most one key of `table` (empty: none).
constexpr ColumnRule KeyOf(std::string_view table) {
  return ColumnRule{false, ListRule{',', CellType::Reference, table, 0, 1}, false, {}};
}

struct ColumnInfo {
  std::string_view name;
  CellType type = CellType::Text;
  std::string_view target;  // the table a reference column names
  ColumnRule rule;
};

// A reference column read back: the single row's key and the keys of the list (an absent
// key of the referenced table is an empty entry).
struct ReferenceValue {
  std::optional<std::string> single;
  std::vector<std::optional<std::string>> list;
  bool operator==(const ReferenceValue&) const = default;
};

using CellValue = std::variant<std::string, std::int32_t, float, bool, ReferenceValue>;

template <class Row>
struct Column {
  ColumnInfo info;
  void (*read)(Row& row, std::string_view cell);
  CellValue (*value)(const Row& row);
  // The field's address in a row: tests check that the columns follow the fields' order.
  const void* (*address)(const Row& row);
};

// The name and the type of each table, specialised beside each row type.
template <class Row>
struct TableSchema;

namespace table_detail {

template <class M>
struct MemberTraits;
template <class C, class T>
struct MemberTraits<T C::*> {
  using Type = T;
};

template <class T>
constexpr CellType CellTypeOf() {
  if constexpr (std::is_same_v<T, std::string>)
    return CellType::Text;
  else if constexpr (std::is_same_v<T, std::int32_t>)
    return CellType::Integer;
  else if constexpr (std::is_same_v<T, float>)
    return CellType::Real;
  else if constexpr (std::is_same_v<T, bool>)
    return CellType::Boolean;
  else
    static_assert(sizeof(T) == 0, "a table field is text, int32, float or bool");
}

}  // namespace table_detail

template <class Row>
struct Columns {
  template <auto Field>
  static constexpr Column<Row> Cell(std::string_view name, ColumnRule rule = {}) {
    using T = typename table_detail::MemberTraits<decltype(Field)>::Type;
    return Column<Row>{ColumnInfo{name, table_detail::CellTypeOf<T>(), {}, rule}, &ReadCell<Field>, &ValueOf<Field>,
                       &AddressOf<Field>};
  }

  // A reference column: `Single` (const Target*) and `List` (vector<const Target*>).
  template <auto Single, auto List>
  static constexpr Column<Row> Reference(std::string_view name) {
    using Pointer = typename table_detail::MemberTraits<decltype(Single)>::Type;
    using Target = std::remove_const_t<std::remove_pointer_t<Pointer>>;
    return Column<Row>{ColumnInfo{name, CellType::Reference, TableSchema<Target>::kName, {}},
                       &ReadReference<Single, List>, &ValueOfReference<Single, List>, &AddressOf<Single>};
  }

 private:
  template <auto Field>
  static void ReadCell(Row& row, std::string_view cell) {
    using T = typename table_detail::MemberTraits<decltype(Field)>::Type;
    if constexpr (std::is_same_v<T, std::string>)
      row.*Field = std::string(cell);
    else if constexpr (std::is_same_v<T, std::int32_t>)
      row.*Field = ReadIntegerCell(cell);
    else if constexpr (std::is_same_v<T, float>)
      row.*Field = ReadRealCell(cell);
    else
      row.*Field = ReadBooleanCell(cell);
  }

  template <auto Field>
  static CellValue ValueOf(const Row& row) {
    return CellValue(row.*Field);
  }

  template <auto Field>
  static const void* AddressOf(const Row& row) {
    return &(row.*Field);
  }

  // Keys split on ",", empty pieces skipped; each resolves through the target's Tem, which
  // parses the target first if needed (also in the middle of this table's parse).
  template <auto Single, auto List>
  static void ReadReference(Row& row, std::string_view cell) {
    using Pointer = typename table_detail::MemberTraits<decltype(Single)>::Type;
    using Target = std::remove_const_t<std::remove_pointer_t<Pointer>>;
    for (std::string_view piece : SplitKeepEmpty(cell, ",")) {
      if (piece.empty()) continue;
      (row.*List).push_back(Target::Tem(piece));
    }
    if (!(row.*List).empty()) row.*Single = (row.*List).front();
  }

  template <auto Single, auto List>
  static CellValue ValueOfReference(const Row& row) {
    ReferenceValue out;
    if (row.*Single) out.single = (row.*Single)->key;
    for (const auto* entry : row.*List)
      out.list.push_back(entry ? std::optional<std::string>(entry->key) : std::nullopt);
    return out;
  }
};

// The column of field `field` of `Row`, named after the field.
#define TABLE_COLUMN(Row, field, ...) Columns<Row>::template Cell<&Row::field>(#field __VA_OPT__(, ) __VA_ARGS__)
// A reference column `field` with its list field `field##List`.
#define TABLE_REFERENCE(Row, field) Columns<Row>::template Reference<&Row::field, &Row::field##List>(#field)

// The columns without their row type, for code that walks every table.
template <class Row, std::size_t N>
constexpr std::array<ColumnInfo, N> ColumnInfosOf(const std::array<Column<Row>, N>& columns) {
  std::array<ColumnInfo, N> infos{};
  for (std::size_t i = 0; i < N; ++i) infos[i] = columns[i].info;
  return infos;
}
