// The level tool: checks and compiles the level sources into the level files of the
// streaming assets, and turns a level file back into its source form.
//
//   level_tool --manifest M [--tables DIR] --out STREAMING level<id>.json...
//       writes STREAMING/LevelData/level<id>.lmd for each source (gzip, big-endian)
//   level_tool --manifest M [--tables DIR] --check level<id>.json...
//       checks only
//   level_tool --manifest M --decompile level<id>.lmd [OUT.json]
//       writes the source form to OUT.json, or to the standard output
//
// M is the map-object manifest (content/levels/manifest.json); DIR holds the compiled table
// texts (<TableClass>.txt) for the cross-checks. Every problem is printed as
// "<file>: <where>: <what>"; the exit status is 1 when any level was refused.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/authoring/level_compiler.hpp"
#include "level/authoring/level_tables.hpp"
#include "level/authoring/table_level_tables.hpp"
#include "level/file/map_data_tools.hpp"
#include "level/file/template_manifest.hpp"

namespace fs = std::filesystem;

namespace {

struct Options {
  std::optional<fs::path> manifest;
  std::optional<fs::path> tables;
  std::optional<fs::path> out;
  bool check = false;
  bool decompile = false;
  std::vector<fs::path> inputs;
};

int Usage() {
  std::cerr << "usage: level_tool --manifest M [--tables DIR] (--out STREAMING | --check) level<id>.json...\n"
               "       level_tool --manifest M --decompile level<id>.lmd [OUT.json]\n";
  return 2;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<nlohmann::json> ReadJson(const fs::path& path) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) {
    std::cerr << path.string() << ": cannot be read\n";
    return std::nullopt;
  }
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    std::cerr << path.string() << ": not valid JSON\n";
    return std::nullopt;
  }
  return json;
}

std::optional<TemplateManifest> LoadManifest(const fs::path& path) {
  const std::optional<nlohmann::json> json = ReadJson(path);
  if (!json) return std::nullopt;
  std::vector<std::string> errors;
  TemplateManifest manifest = TemplateManifest::Parse(*json, &errors);
  for (const std::string& line : errors) std::cerr << path.string() << ": " << line << "\n";
  if (!errors.empty() || manifest.empty()) return std::nullopt;
  return manifest;
}

// The id of "level<id>.json".
std::optional<int> LevelIdOf(const fs::path& source) {
  static const std::regex kName("level([0-9]{1,9})\\.json");
  std::smatch match;
  const std::string name = source.filename().string();
  if (!std::regex_match(name, match, kName)) return std::nullopt;
  return std::stoi(match[1].str());
}

bool CompileOne(const fs::path& source, const Options& options, const TemplateManifest& manifest,
                const LevelTables& tables, bool& notedSkip) {
  const std::optional<int> levelId = LevelIdOf(source);
  if (!levelId) {
    std::cerr << source.string() << ": a level source is named level<id>.json\n";
    return false;
  }
  const std::optional<nlohmann::json> json = ReadJson(source);
  if (!json) return false;
  const LevelBuild build = CompileLevelJson(*json, manifest, tables);
  for (const std::string& note : build.notes) {
    if (note == kTablesSkippedNote && notedSkip) continue;
    notedSkip = notedSkip || note == kTablesSkippedNote;
    std::cerr << "level_tool: " << note << "\n";
  }
  for (const std::string& error : build.errors) std::cerr << source.string() << ": " << error << "\n";
  if (!build.ok()) return false;
  if (options.check) return true;
  // The streaming path the game reads, made here without GetLevelDataFilePath's log line: the
  // build log gets no line per level.
  const fs::path target = *options.out / MapDataTools::kLevelFolder / MapDataTools::LevelFileName(*levelId);
  if (!MapDataTools::WriteByteToFile(MapDataTools::CompressGZip(build.bytes), target)) {
    std::cerr << target.string() << ": cannot be written\n";
    return false;
  }
  return true;
}

int Decompile(const Options& options, const TemplateManifest& manifest) {
  if (options.inputs.empty() || options.inputs.size() > 2) return Usage();
  const std::optional<std::string> stored = ReadFile(options.inputs[0]);
  if (!stored) {
    std::cerr << options.inputs[0].string() << ": cannot be read\n";
    return 1;
  }
  engine::Result<nlohmann::json> json = DecompileLevelFile(engine::AsBytes(*stored), manifest);
  if (!json) {
    std::cerr << options.inputs[0].string() << ": refused: " << json.error() << "\n";
    return 1;
  }
  const std::string text = json->dump(2) + "\n";
  if (options.inputs.size() == 1) {
    std::cout << text;
    return 0;
  }
  std::ofstream out(options.inputs[1], std::ios::binary | std::ios::trunc);
  if (!out || !(out << text)) {
    std::cerr << options.inputs[1].string() << ": cannot be written\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> std::optional<fs::path> {
      if (i + 1 >= argc) return std::nullopt;
      return fs::path(argv[++i]);
    };
    if (arg == "--manifest") options.manifest = value();
    else if (arg == "--tables") options.tables = value();
    else if (arg == "--out") options.out = value();
    else if (arg == "--check") options.check = true;
    else if (arg == "--decompile") options.decompile = true;
    else if (arg.starts_with("--")) return Usage();
    else options.inputs.emplace_back(arg);
  }
  if (!options.manifest) return Usage();
  const std::optional<TemplateManifest> manifest = LoadManifest(*options.manifest);
  if (!manifest) {
    std::cerr << "level_tool: the manifest is refused\n";
    return 1;
  }
  if (options.decompile) return Decompile(options, *manifest);
  if (options.inputs.empty() || options.check == options.out.has_value()) return Usage();

  const std::unique_ptr<LevelTables> tables =
      options.tables ? OpenLevelTables(*options.tables) : std::make_unique<NoLevelTables>();
  bool notedSkip = false;
  bool allGood = true;
  for (const fs::path& source : options.inputs)
    allGood = CompileOne(source, options, *manifest, *tables, notedSkip) && allGood;
  return allGood ? 0 : 1;
}
