#pragma once
// The table tool's work: checks the editable tables content/tables/<TableClass>.tsv and turns
// them into the runtime texts <TableClass>.txt that ConfigManager loads.
//
// The TSV form: UTF-8 (a leading byte-order mark is skipped), LF or CRLF line ends, one row
// per line, cells separated by tabs. Lines starting with "#" and blank lines are ignored. The
// first other line is the header: "key" and then the table's column names, exactly and in
// order. Every other line is a row with exactly as many cells as the header.
//
// Cells must be in their one written form:
//   key        not empty, no white space at either end, unique in the table
//   integer    -?[0-9]+ within the 32-bit range (no "+", no spaces, not empty)
//   real       -?[0-9]+(.[0-9]+)?([eE][+-]?[0-9]+)? within the float range; "." is the point
//   boolean    True or False
//   reference  keys of the referenced table separated by "," (no empty pieces, no spaces),
//              every one present there; empty means none
//   text       anything; \n, \t and \\ stand for a line break, a tab and a backslash, and
//              no other backslash sequence is allowed
// Weights and level-formula costs are not negative. Text columns that hold lists are checked
// piece by piece (numbers, key lists of other tables, entry counts). No cell may hold the row
// separator "%-%" or the cell separator "%^%", nor a "%" at its edge that would merge with one.
// Icon columns name sprites: each must be a sprite of its column's atlas (when the atlases
// are given). Finally the compiled texts are read back through the game's own loader, which
// must take every row without a complaint.
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/config/table_registry.hpp"

struct TableSource {
  std::string table;  // the table class, "ArmsTemplate"
  std::string file;   // how messages name the file
  std::string text;   // the TSV
};

struct TableCompileResult {
  // "<file>:<line>: column <n> "<name>": <what is wrong>", in file and line order.
  std::vector<std::string> errors;
  // Table class -> runtime text, in load order; empty when there are errors.
  std::vector<std::pair<std::string, std::string>> texts;
  std::size_t rowCount = 0;
  bool ok() const { return errors.empty(); }
};

// Atlas resource path ("UI/Equip") -> the names of its sprites.
using AtlasSprites = std::map<std::string, std::set<std::string>, std::less<>>;

// Checks and compiles the sources: each of the twenty tables exactly once. `folder` places the
// file of a missing table in its message. With `atlases`, every icon cell must name a sprite
// of its column's atlas; without, icons are not checked.
TableCompileResult CompileTables(const std::vector<TableSource>& sources, const std::filesystem::path& folder = {},
                                 const AtlasSprites* atlases = nullptr);

// The atlases that the tables' icon columns name, read as the game reads them from
// <resourcesDir>/<atlas path>.json. A missing or unreadable atlas is an error.
AtlasSprites ReadTableAtlases(const std::filesystem::path& resourcesDir, std::vector<std::string>& errors);

// The sources of a folder: <dir>/<TableClass>.tsv for each table. A missing table, a .tsv that
// names no table and an unreadable file are errors.
std::vector<TableSource> ReadTableSources(const std::filesystem::path& dir, std::vector<std::string>& errors);

// The header line of a table's TSV: "key", then the column names, tab-separated.
std::string TsvHeaderLine(const TableInfo& table);

// The program: `table_tool [--atlases <resources-dir>] <tables-dir> <output-dir>` writes
// <output-dir>/<TableClass>.txt for every table (nothing when any check fails);
// `table_tool --check [--atlases <resources-dir>] <tables-dir>` only checks. With --atlases
// the icons are checked against the atlases of that resource folder. Returns 0 on success, 1
// when the content is refused, 2 on a usage error.
int RunTableTool(std::span<const std::string> args, std::ostream& out, std::ostream& err);
