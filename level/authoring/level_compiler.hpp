#pragma once
// The level tool's work as functions: a level source in its JSON form checked and compiled
// into the bytes of a level file, and a level file turned back into the JSON form.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/bytes.hpp"
#include "engine/platform/result.hpp"

class LevelTables;
class TemplateManifest;

struct LevelBuild {
  engine::Bytes bytes;  // the uncompressed file; empty when refused
  std::vector<std::string> errors;
  std::vector<std::string> notes;

  bool ok() const { return errors.empty(); }
};

// Parses, validates and compiles; any error refuses the level as a whole.
LevelBuild CompileLevelJson(const nlohmann::json& json, const TemplateManifest& manifest, const LevelTables& tables);

// A stored (gzip) level file in its JSON form.
engine::Result<nlohmann::json> DecompileLevelFile(std::span<const std::uint8_t> stored, const TemplateManifest& manifest);
