#pragma once
// Where level files live and how they are read. A level file is "level" + id + ".lmd" in the
// folder "LevelData" of the streaming assets; paths are relative to the streaming root and go
// through the platform's resources, so a path can never leave that root.
//
// Per world (reset with each world): GAME_DATA_VERSION, the header version of the last loaded
// level (0 until one is loaded), and the map-object manifest, loaded on first use.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/bytes.hpp"
#include "engine/platform/result.hpp"
#include "level/file/level_file.hpp"
#include "level/file/template_manifest.hpp"

class MapDataTools {
 public:
  static constexpr const char* kLevelFolder = "LevelData/";

  // "level" + id + ".lmd".
  static std::string LevelFileName(int levelId);
  // "LevelData/" + fileName, below the streaming root.
  static std::string GetLevelDataFilePath(std::string_view fileName);
  // The whole file at a streaming path; empty (logged) when it does not exist.
  static std::optional<engine::Bytes> ReadByteToFile(std::string_view path);
  // The inflated bytes, at most kMaxLevelFileBytes; empty (logged) for a corrupt stream.
  static std::optional<engine::Bytes> UnGZip(std::span<const std::uint8_t> bytes);

  // The writing side, for the level tool.
  static engine::Bytes CompressGZip(std::span<const std::uint8_t> bytes);
  // Creates or replaces the file, making its folders; false when it cannot be written.
  static bool WriteByteToFile(std::span<const std::uint8_t> bytes, const std::filesystem::path& path);

  // Reads, inflates and parses level `levelId` against the world's manifest. A refused file
  // yields nothing with one error line naming the file and the reason.
  static std::optional<LevelFile> LoadLevelFile(int levelId);

  static float& GAME_DATA_VERSION();
  static const TemplateManifest& Manifest();
  // Replaces the world's manifest (tests).
  static void SetManifest(TemplateManifest manifest);
};
