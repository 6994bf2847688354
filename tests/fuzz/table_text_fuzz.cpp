// Table texts from outside: whatever the bytes, loading them never crashes, every table
// parses, and every row read back has as many cells as its table has columns. The first
// byte picks which table gets the input; the others are empty.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/config/config_manager.hpp"
#include "data/config/table_registry.hpp"
#include "engine/core/world.hpp"

namespace {

engine::World& FuzzWorld() {
  static engine::World* world = [] {
    auto* w = new engine::World();
    w->log().SetEnabled(false);
    w->log().SetSink({});
    return w;
  }();
  return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzWorld();
  if (size == 0) return 0;
  const auto tables = AllTables();
  const std::string_view target = tables[data[0] % tables.size()].name;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  ConfigManager::SetTextSource([&](std::string_view name) -> std::optional<std::string> {
    return name == target ? text : std::string();
  });
  ConfigManager::Reset();
  for (const TableInfo& table : tables)
    for (const std::string& key : table.keys()) {
      auto cells = table.rowValues(key);
      if (cells && cells->size() != table.columns.size()) __builtin_trap();
    }
  return 0;
}
