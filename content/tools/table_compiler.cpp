/*
 * Compiles the editable tables into runtime texts and collects problems as messages, so one run
 * can report many of them. RunTableTool reads the sources and, on request, the sprite atlases,
 * hands both to CompileTables and writes the texts it returns. CompileTables works in stages: it
 * pairs sources with registered tables, parses them, resolves references between tables, joins the
 * cells, and finally splits and loads the result again. The joining, the loader check and the
 * writing each wait until the work before them has left no error, so texts leave CompileTables
 * complete or not at all.
 */
#include "content/tools/table_compiler.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "content/tools/tsv_table.hpp"
#include "data/config/config_manager.hpp"
#include "data/config/table_text.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/sprite_atlas.hpp"

namespace fs = std::filesystem;

namespace {

// Limits only the lines printed: with 250 errors, 100 are shown, then "... and 150 more", and the
// closing line still says 250.
constexpr std::size_t kMaxReportedErrors = 100;

// A separator goes between cells but not after the last one. An empty cell still leaves its
// separators, so the number of cells survives.
std::string JoinRow(const TsvRow& row) {
  std::string text;
  for (std::size_t c = 0; c < row.cells.size(); ++c) {
    if (c) text += kCellSeparator;
    text += row.cells[c];
  }
  return text;
}

std::string RuntimeText(const TsvTable& table) {
  std::string text;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    if (r) text += kRowSeparator;
    text += JoinRow(table.rows[r]);
  }
  return text;
}

// The runtime text split as the loader splits it must give back every cell: a "%" at a cell's
// edge can merge with the separator beside it.
void CheckRoundTrip(const TsvTable& table, const std::string& text, std::vector<std::string>& errors) {
  if (table.rows.empty()) return;
  // For example, the cells "x%^" and "y" join as "x%^%^%y", which splits from the left into "x"
  // and "^%y".
  const std::vector<std::string_view> rows = SplitKeepEmpty(text, kRowSeparator);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const TsvRow& want = table.rows[r];
    std::vector<std::string_view> cells;
    if (r < rows.size()) cells = SplitKeepEmpty(rows[r], kCellSeparator);
    // c ends as the number of leading cells that came back unchanged, which makes it the index of
    // the first damaged one.
    std::size_t c = 0;
    while (c < want.cells.size() && c < cells.size() && cells[c] == want.cells[c]) ++c;
    // The row count is part of the test, so a wrong number of rows is reported at the first row
    // even when that row's own cells match.
    if (c == want.cells.size() && cells.size() == want.cells.size() && rows.size() == table.rows.size()) continue;
    // When every wanted cell matched but the counts differ, c is one past the end; the message
    // then points at the last cell.
    std::size_t at = std::min(c, want.cells.size() - 1);
    errors.push_back(Where(table, want.line, at) +
                     "a \"%\" at the edge of this cell or the next merges with the separator between them, "
                     "so the game would misread the row; move it away from the cell's ends");
    return;  // the rows after it are shifted as well
  }
}

// Reads the compiled texts back through the game's loader, in a world of their own.
void CheckWithLoader(const std::vector<TsvTable>& tables, const std::vector<std::pair<std::string, std::string>>& texts,
                     std::vector<std::string>& errors) {
  engine::Services services;
  // The log must exist before the resources, which are constructed with a reference to it.
  services.log = std::make_unique<engine::Log>();
  services.resources = std::make_unique<engine::Resources>(engine::Paths{}, *services.log);
  engine::World world(std::move(services), std::make_unique<engine::ManualClock>());
  // The capture has to be in place before the first keys() call, or messages from loading would be
  // missed.
  engine::LogCapture capture(world.log());
  std::map<std::string, std::string, std::less<>> byName(texts.begin(), texts.end());
  ConfigManager::SetTextSource([&](std::string_view name) -> std::optional<std::string> {
    auto it = byName.find(name);
    if (it == byName.end()) return std::nullopt;
    return it->second;
  });
  for (const TsvTable& table : tables) {
    std::vector<std::string> keys = table.info->keys();
    std::size_t expected = table.rows.size();
    // This catches rows that are lost or gained without any log message.
    if (keys.size() != expected)
      errors.push_back(table.file + ": the game's loader reads " + std::to_string(keys.size()) +
                       " rows, the file has " + std::to_string(expected));
  }
  // Everything above or below Info counts, so a mere warning from the loader refuses the tables
  // too.
  for (const engine::LogLine& line : capture.lines())
    if (line.level != engine::LogLevel::Info) errors.push_back("the game's loader reports: " + line.text);
}

}  // namespace

std::string TsvHeaderLine(const TableInfo& table) {
  std::string line = "key";
  for (const ColumnInfo& column : table.columns) line += "\t" + std::string(column.name);
  return line;
}

TableCompileResult CompileTables(const std::vector<TableSource>& sources, const std::filesystem::path& folder,
                                 const AtlasSprites* atlases) {
  TableCompileResult result;
  std::vector<std::string>& errors = result.errors;

  std::map<std::string_view, const TableSource*> byTable;
  for (const TableSource& source : sources) {
    const TableInfo* info = FindTable(source.table);
    if (!info) {
      errors.push_back(source.file + ": " + source.table + " is not a table of the game");
    } else if (!byTable.emplace(info->name, &source).second) {
      // emplace keeps the first entry, so the earlier source stays in use and the later one is
      // only reported.
      errors.push_back(source.file + ": a second source of " + source.table);
    }
  }

  // Every table in load order; a missing one is an error, and its keys count as unknown.
  std::vector<TsvTable> tables;
  std::map<std::string_view, const TsvTable*> present;
  tables.reserve(AllTables().size());
  for (const TableInfo& info : AllTables()) {
    auto it = byTable.find(info.name);
    if (it == byTable.end()) {
      errors.push_back((folder / (std::string(info.name) + ".tsv")).string() +
                       " is missing (every table needs its file, a header row at least)");
      // Carrying on lets the tables that are there still be parsed and checked in the same run.
      continue;
    }
    // The table is kept even when parsing added errors, so references to its keys can still be
    // looked up.
    tables.push_back(ReadTsvTable(info, it->second->file, it->second->text, errors));
  }
  // The pointers are taken only now that the vector has stopped growing; a reallocation would
  // leave them dangling.
  for (const TsvTable& table : tables) present[table.info->name] = &table;

  // References wait for this second pass because a table may name keys of one that comes later in
  // load order.
  for (const TsvTable& table : tables) {
    for (const PendingKey& pending : table.pendingKeys) {
      auto target = present.find(pending.table);
      if (target == present.end()) continue;  // reported as missing
      if (!target->second->keyLines.contains(pending.key))
        errors.push_back(Where(table, pending.line, pending.cell) + "\"" + pending.key + "\" is not a key of " +
                         std::string(pending.table));
    }
    if (atlases) {
      for (const PendingSprite& sprite : table.pendingSprites) {
        auto atlas = atlases->find(sprite.atlas);
        // An atlas absent from the map and a sprite absent from its atlas give the same message.
        if (atlas == atlases->end() || !atlas->second.contains(sprite.name))
          errors.push_back(Where(table, sprite.line, sprite.cell) + "\"" + sprite.name +
                           "\" is not a sprite of the atlas \"" + std::string(sprite.atlas) + "\"");
      }
    }
    // Rows are counted before the error check below, so rowCount can be above zero in a result
    // without texts.
    result.rowCount += table.rows.size();
  }
  if (!errors.empty()) return result;

  std::vector<std::pair<std::string, std::string>> texts;
  for (const TsvTable& table : tables) {
    texts.emplace_back(std::string(table.info->name), RuntimeText(table));
    CheckRoundTrip(table, texts.back().second, errors);
  }
  if (errors.empty()) CheckWithLoader(tables, texts, errors);
  if (errors.empty()) result.texts = std::move(texts);
  return result;
}

AtlasSprites ReadTableAtlases(const fs::path& resourcesDir, std::vector<std::string>& errors) {
  // Several columns may name the same atlas; the set has each file read once.
  std::set<std::string_view> paths;
  for (const TableInfo& table : AllTables())
    for (const ColumnInfo& column : table.columns)
      if (!column.rule.atlas.empty()) paths.insert(column.rule.atlas);
  AtlasSprites atlases;
  for (std::string_view path : paths) {
    const fs::path file = resourcesDir / (std::string(path) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      errors.push_back(file.string() + ": the atlas \"" + std::string(path) + "\" that icons name is missing");
      continue;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A fresh log for each atlas ties the captured lines to this file.
    engine::Log log;
    engine::LogCapture capture(log);
    // The entry is created before parsing, so an atlas that fails to parse stays in the map with
    // no names.
    std::set<std::string>& names = atlases[std::string(path)];
    try {
      const engine::SpriteAtlas atlas =
          engine::SpriteAtlas::FromJson(std::string(path), nlohmann::json::parse(text), log);
      for (std::string& name : atlas.names()) names.insert(std::move(name));
    } catch (const nlohmann::json::exception& e) {
      errors.push_back(file.string() + ": the atlas does not read (" + e.what() + ")");
      continue;
    }
    // Unlike the loader check, this takes every captured line as an error, whatever its level.
    for (const engine::LogLine& line : capture.lines()) errors.push_back(file.string() + ": " + line.text);
  }
  return atlases;
}

std::vector<TableSource> ReadTableSources(const fs::path& dir, std::vector<std::string>& errors) {
  std::vector<TableSource> sources;
  std::error_code error;
  if (!fs::is_directory(dir, error)) {
    errors.push_back(dir.string() + ": not a folder");
    return sources;
  }
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, error))
    if (entry.path().extension() == ".tsv") files.push_back(entry.path());
  // Directory order is unspecified; sorting keeps the sources and their messages in the same order
  // on every run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that did not open has its fail bit set without the end-of-file bit. An empty file
    // passes and yields an empty text.
    if (!in && !in.eof()) {
      errors.push_back(file.string() + ": cannot be read");
      continue;
    }
    // The file name without its extension becomes the table name. Whether such a table exists is
    // left to CompileTables.
    sources.push_back(TableSource{file.stem().string(), file.string(), std::move(text)});
  }
  return sources;
}

int RunTableTool(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  bool check = false;
  std::optional<fs::path> atlasDir;
  std::vector<std::string> positional;
  bool usage = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The flag counts only as the first argument; anywhere else it falls through to the "--"
    // branch and gives the usage text.
    if (args[i] == "--check" && i == 0) {
      check = true;
    } else if (args[i] == "--atlases" && i + 1 < args.size() && !atlasDir) {
      // The increment consumes the folder, so it is not taken as a positional argument. A second
      // --atlases, or one with nothing after it, ends as a usage error.
      atlasDir = args[++i];
    } else if (args[i].starts_with("--")) {
      usage = true;
    } else {
      positional.push_back(args[i]);
    }
  }
  if (usage || positional.size() != (check ? 1u : 2u)) {
    err << "usage: table_tool [--atlases <resources-dir>] <tables-dir> <output-dir>\n"
           "       table_tool --check [--atlases <resources-dir>] <tables-dir>\n";
    return 2;
  }
  const fs::path tablesDir = positional[0];
  std::vector<std::string> errors;
  std::vector<TableSource> sources = ReadTableSources(tablesDir, errors);
  AtlasSprites atlases;
  if (atlasDir) atlases = ReadTableAtlases(*atlasDir, errors);
  TableCompileResult result;
  // Compiling after a failed read would add misleading messages, since an unreadable file would
  // also be reported as a missing table.
  if (errors.empty()) {
    // A null pointer switches the icon checks off, whereas an empty map would make them fail for
    // every sprite named.
    result = CompileTables(sources, tablesDir, atlasDir ? &atlases : nullptr);
    errors = result.errors;
  }
  if (!errors.empty()) {
    for (std::size_t i = 0; i < errors.size() && i < kMaxReportedErrors; ++i) err << errors[i] << "\n";
    if (errors.size() > kMaxReportedErrors) err << "... and " << errors.size() - kMaxReportedErrors << " more\n";
    err << "table_tool: " << errors.size() << (errors.size() == 1 ? " error" : " errors") << " in "
        << tablesDir.string() << (check ? "" : "; no table written") << "\n";
    return 1;
  }
  if (!check) {
    const fs::path outDir = positional[1];
    std::error_code error;
    fs::create_directories(outDir, error);
    for (const auto& [table, text] : result.texts) {
      fs::path file = outDir / (table + ".txt");
      std::ofstream stream(file, std::ios::binary | std::ios::trunc);
      // The flush pushes buffered bytes out while the result can still be tested, so a full disk
      // is noticed here. Tables written earlier in the loop stay in place.
      if (!(stream << text) || !stream.flush()) {
        err << file.string() << ": cannot be written\n";
        return 1;
      }
    }
  }
  // Success is announced only for a check; a run that writes files ends silently.
  if (check) out << "table_tool: " << result.texts.size() << " tables, " << result.rowCount << " rows: all good\n";
  return 0;
}
