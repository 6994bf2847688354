#include "level/authoring/table_level_tables.hpp"

// The configuration tables are not part of the game yet: every cross-check is skipped.
std::unique_ptr<LevelTables> OpenLevelTables(const std::filesystem::path&) { return std::make_unique<NoLevelTables>(); }
