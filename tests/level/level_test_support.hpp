#pragma once
// Shared by the level tests: a byte builder for golden level files that does not go through
// DataStream, the shipped manifest, fixture files, and tables held in memory.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/bytes.hpp"
#include "level/authoring/level_tables.hpp"
#include "level/file/template_manifest.hpp"

namespace level_test {

// Big-endian values appended to a byte buffer.
class Bytes {
 public:
  Bytes& I32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift : {24, 16, 8, 0}) bytes_.push_back(static_cast<std::uint8_t>(u >> shift));
    return *this;
  }
  Bytes& U16(std::uint16_t v) {
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
    bytes_.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  Bytes& I16(std::int16_t v) { return U16(static_cast<std::uint16_t>(v)); }
  Bytes& Str(std::string_view text) {
    U16(static_cast<std::uint16_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  Bytes& Raw(const engine::Bytes& more) {
    bytes_.insert(bytes_.end(), more.begin(), more.end());
    return *this;
  }
  // Kind, id, name, objID, instanceID, position, rotation, scale (times 1000) and parent.
  Bytes& RecordHead(std::int32_t kind, std::string_view templateId, std::string_view name, std::int32_t objID,
                    std::int32_t instanceID, std::initializer_list<std::int32_t> nine, std::int32_t parent) {
    I32(kind).Str(templateId).Str(name).I32(objID).I32(instanceID);
    for (std::int32_t v : nine) I32(v);
    return I32(parent);
  }
  // version 1.0, name, 9 x 14, no missions.
  Bytes& PlainHeader(std::string_view name = "t") { return I32(10000).Str(name).I32(9).I32(14).I32(0); }

  const engine::Bytes& get() const { return bytes_; }
  operator const engine::Bytes&() const { return bytes_; }
  operator std::span<const std::uint8_t>() const { return bytes_; }

 private:
  engine::Bytes bytes_;
};

// The ids of the shipped levels, "level<id>.json" in content/levels, in order.
inline std::vector<int> ShippedLevelIds() {
  std::vector<int> ids;
  for (const auto& entry : std::filesystem::directory_iterator(GRIDBLADE_SOURCE_LEVELS_DIR)) {
    const std::string stem = entry.path().stem().string();
    if (stem.starts_with("level") && entry.path().extension() == ".json") ids.push_back(std::stoi(stem.substr(5)));
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

inline std::filesystem::path FixturePath(const std::string& name) {
  return std::filesystem::path(GRIDBLADE_LEVEL_FIXTURES_DIR) / name;
}

inline nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return nlohmann::json::parse(text, nullptr, false);
}

// The manifest the game ships, content/levels/manifest.json.
inline const TemplateManifest& ShippedManifest() {
  static const TemplateManifest manifest =
      TemplateManifest::Parse(ReadJsonFile(std::filesystem::path(GRIDBLADE_SOURCE_LEVELS_DIR) / "manifest.json"));
  return manifest;
}

// Tables with the rows the fixtures name: level rows 10001-10004, drops 1-5, stories 101 and
// 102, enemies of levels 1-10 and the boss of level 100.
class FakeTables : public LevelTables {
 public:
  bool available() const override { return true; }
  bool HasLevel(int levelId) const override { return levels.count(levelId) > 0; }
  bool HasTreasureDrop(std::string_view dropId) const override { return drops.count(std::string(dropId)) > 0; }
  bool HasStory(std::string_view storyId) const override { return stories.count(std::string(storyId)) > 0; }
  bool HasEnemyOfLevel(int level) const override { return enemyLevels.count(level) > 0; }

  std::set<int> levels{10001, 10002, 10003, 10004};
  std::set<std::string> drops{"1", "2", "3", "4", "5"};
  std::set<std::string> stories{"101", "102"};
  std::set<int> enemyLevels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100};
};

}  // namespace level_test
