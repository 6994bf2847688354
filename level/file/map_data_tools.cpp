/*
 * Loads a level by id: it builds the streaming path, reads the stored bytes, inflates them and
 * passes them to the level reader with the template manifest. A step that fails logs its reason
 * and ends the load with an empty result. The manifest and the data version sit in one state per
 * active world, or one for the process when there is none.
 */
#include "level/file/map_data_tools.hpp"

#include <fstream>
#include <system_error>

#include "engine/core/world.hpp"
#include "engine/platform/gzip.hpp"
#include "level/file/level_file_reader.hpp"

namespace {

struct MapDataToolsState {
  float gameDataVersion = 0;
  // Empty means not loaded yet, which differs from a loaded manifest that holds no templates.
  std::optional<TemplateManifest> manifest;
};

MapDataToolsState& State() {
  if (engine::World* world = engine::World::Active()) return world->Get<MapDataToolsState>();
  // Without a world (the level tool, the fuzzer) one state serves the process.
  static MapDataToolsState detached;
  return detached;
}

void LogInfo(const std::string& line) {
  if (engine::World* world = engine::World::Active()) world->log().Info(line);
}

void LogError(const std::string& line) {
  if (engine::World* world = engine::World::Active()) world->log().Error(line);
}

}  // namespace

std::string MapDataTools::LevelFileName(int levelId) { return "level" + std::to_string(levelId) + ".lmd"; }

// The result is relative to the streaming root, for example kLevelFolder followed by "level3.lmd";
// the root itself only goes to the log.
std::string MapDataTools::GetLevelDataFilePath(std::string_view fileName) {
  std::string root;
  if (engine::World* world = engine::World::Active()) root = world->resources().paths().streaming.string();
  LogInfo("GetLevelDataFilePath:" + root);
  return std::string(kLevelFolder) + std::string(fileName);
}

std::optional<engine::Bytes> MapDataTools::ReadByteToFile(std::string_view path) {
  LogInfo("read path:" + std::string(path));
  engine::World* world = engine::World::Active();
  // With no active world there are no resources to read from, so this counts as a missing file.
  if (!world || !world->resources().StreamingExists(path)) {
    LogError("读取失败！不存在此文件");
    return std::nullopt;
  }
  return world->resources().ReadStreamingBytes(path);
}

std::optional<engine::Bytes> MapDataTools::UnGZip(std::span<const std::uint8_t> bytes) {
  engine::Result<engine::Bytes> inflated = engine::Inflate(bytes, kMaxLevelFileBytes);
  if (!inflated) {
    LogError("UnGZip failed: " + inflated.error());
    return std::nullopt;
  }
  return std::move(inflated).value();
}

engine::Bytes MapDataTools::CompressGZip(std::span<const std::uint8_t> bytes) { return engine::Gzip(bytes, 9); }

bool MapDataTools::WriteByteToFile(std::span<const std::uint8_t> bytes, const std::filesystem::path& path) {
  std::error_code error;
  // A failure to create the folders is not checked here, as opening the file then fails and
  // returns false.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing before the test makes a failed write of buffered bytes show in the result, not go
  // unnoticed in the destructor.
  return static_cast<bool>(out.flush());
}

std::optional<LevelFile> MapDataTools::LoadLevelFile(int levelId) {
  const std::string path = GetLevelDataFilePath(LevelFileName(levelId));
  LogInfo("LoadLevel filePath:" + path);
  const std::optional<engine::Bytes> stored = ReadByteToFile(path);
  if (!stored) return std::nullopt;
  std::optional<engine::Bytes> bytes = UnGZip(*stored);
  if (!bytes) {
    LogError("level file " + path + " refused: not a readable gzip stream");
    return std::nullopt;
  }
  // Moving the bytes in lets the level take over the buffer that its records view, without a copy.
  engine::Result<LevelFile> level = ReadLevelFile(std::move(*bytes), Manifest());
  if (!level) {
    LogError("level file " + path + " refused: " + level.error());
    return std::nullopt;
  }
  return std::move(level).value();
}

// Callers read and assign the version through this reference, which belongs to the state of the
// world active at the call.
float& MapDataTools::GAME_DATA_VERSION() { return State().gameDataVersion; }

const TemplateManifest& MapDataTools::Manifest() {
  MapDataToolsState& state = State();
  if (!state.manifest) {
    engine::World* world = engine::World::Active();
    // Runs once per state. Without a world an empty manifest is kept, and any record's template
    // would be refused until SetManifest supplies one.
    state.manifest = world ? TemplateManifest::Load(world->resources(), world->log()) : TemplateManifest();
  }
  return *state.manifest;
}

// Called before the first Manifest(), this also prevents the load from resources.
void MapDataTools::SetManifest(TemplateManifest manifest) { State().manifest = std::move(manifest); }
