// Loading a level file (inflate and parse into records) beside its floor, the inflate of the
// same bytes alone: the biggest shipped level, and synthetic files of 10,000 and 100,000
// records made by repeating the shipped level's records with fresh instance ids. The target
// is a load within twice the inflate.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/bench_floor.hpp"
#include "engine/platform/gzip.hpp"
#include "framework/io/data_stream.hpp"
#include "level/file/level_file_reader.hpp"
#include "level/file/template_manifest.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kTargetRatio = 2.0;

engine::Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return engine::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const TemplateManifest& Manifest() {
  static const TemplateManifest manifest = [] {
    std::ifstream in(fs::path(GRIDBLADE_SOURCE_LEVELS_DIR) / "manifest.json");
    return TemplateManifest::Parse(nlohmann::json::parse(in, nullptr, false));
  }();
  return manifest;
}

// The largest built level file (gzip), as the game stores it.
engine::Bytes BiggestShippedLevel() {
  engine::Bytes biggest;
  for (const auto& entry : fs::directory_iterator(fs::path(GRIDBLADE_BUILT_CONTENT_DIR) / "streaming" / "LevelData"))
    if (entry.path().extension() == ".lmd" && entry.file_size() > biggest.size()) biggest = ReadFile(entry.path());
  return biggest;
}

// `count` records: the shipped level's, round and round, each with its own instance id.
engine::Bytes SyntheticLevel(const engine::Bytes& shipped, int count) {
  engine::Result<LevelFile> level = ReadCompressedLevelFile(shipped, Manifest());
  if (!level || level->objects.empty()) return {};
  DataStream writer(true);
  level->header.serialize(writer);
  writer.WriteSInt32(count);
  for (int i = 0; i < count; ++i) {
    const LevelObjectRecord& record = level->objects[static_cast<std::size_t>(i) % level->objects.size()];
    record.object->myData->instanceID = i + 1;
    record.object->Serialize(writer);
  }
  return engine::Gzip(writer.ToByteArray());
}

const engine::Bytes& LevelFileFor(int records) {
  static const engine::Bytes shipped = BiggestShippedLevel();
  static std::map<int, engine::Bytes> synthetic;
  if (records == 0) return shipped;
  auto [at, fresh] = synthetic.try_emplace(records);
  if (fresh) at->second = SyntheticLevel(shipped, records);
  return at->second;
}

// Argument 0: the biggest shipped level; otherwise that many records.
void BM_LoadLevelFile(benchmark::State& state) {
  const engine::Bytes& file = LevelFileFor(static_cast<int>(state.range(0)));
  if (file.empty() || !ReadCompressedLevelFile(file, Manifest())) {
    state.SkipWithError("no readable level file (build the content first)");
    return;
  }
  std::size_t objects = 0;
  const bench::LoopClock clock;
  for (auto _ : state) {
    engine::Result<LevelFile> level = ReadCompressedLevelFile(file, Manifest());
    objects = level->objects.size();
    benchmark::DoNotOptimize(level);
  }
  const double load = clock.PerIteration(state);
  const double inflate = bench::MeanSeconds([&] { benchmark::DoNotOptimize(engine::Inflate(file, kMaxLevelFileBytes)); });
  bench::ReportAgainstFloor(state, load, inflate, kTargetRatio);
  state.counters["records"] = static_cast<double>(objects);
  state.counters["gzip_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_LoadLevelFile)->Arg(0)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The floor alone: the inflate of the same bytes.
void BM_FloorInflateLevelFile(benchmark::State& state) {
  const engine::Bytes& file = LevelFileFor(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(engine::Inflate(file, kMaxLevelFileBytes));
}
BENCHMARK(BM_FloorInflateLevelFile)->Arg(0)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
