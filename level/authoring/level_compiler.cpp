/*
 * Runs the authoring steps as a chain in which each step works only on what the one before
 * accepted: parse, validate, compile, read the bytes back, then check the door keys. The other
 * direction reads a stored file into records, makes an editable source of them and writes that as
 * JSON.
 */
#include "level/authoring/level_compiler.hpp"

#include "level/authoring/level_map.hpp"
#include "level/authoring/level_source_json.hpp"
#include "level/authoring/level_tables.hpp"
#include "level/authoring/level_validator.hpp"
#include "level/file/level_file_reader.hpp"

LevelBuild CompileLevelJson(const nlohmann::json& json, const TemplateManifest& manifest, const LevelTables& tables) {
  LevelBuild build;
  SourceParse parse = ParseLevelSource(json, manifest);
  if (!parse.ok()) {
    build.errors = std::move(parse.errors);
    return build;
  }
  LevelCheck check = ValidateLevelSource(parse.source, manifest, tables);
  // Taken before the check is tested, so a refused level still passes its notes on.
  build.notes = std::move(check.notes);
  if (!check.ok()) {
    build.errors = std::move(check.errors);
    return build;
  }
  engine::Bytes bytes = CompileLevelSource(parse.source);
  // The keys are checked on the compiled level, walked as the hero would walk it.
  engine::Result<LevelFile> compiled = ReadLevelFile(bytes, manifest);
  if (!compiled) {
    build.errors.push_back("the compiled level does not read back: " + compiled.error());
    return build;
  }
  build.errors = FindUnreachableDoorKeys(*compiled);
  // The key errors become the build's errors just above, so a level that fails there leaves bytes
  // empty.
  if (build.ok()) build.bytes = std::move(bytes);
  return build;
}

engine::Result<nlohmann::json> DecompileLevelFile(std::span<const std::uint8_t> stored, const TemplateManifest& manifest) {
  engine::Result<LevelFile> level = ReadCompressedLevelFile(stored, manifest);
  if (!level) return engine::Fail(level.error());
  return LevelSourceToJson(SourceFromLevelFile(*level));
}
