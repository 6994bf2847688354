#pragma once
// The level validator's questions answered from the configuration tables.
#include <filesystem>
#include <memory>

#include "level/authoring/level_tables.hpp"

// The tables whose compiled texts (<TableClass>.txt) lie in `textDir`.
std::unique_ptr<LevelTables> OpenLevelTables(const std::filesystem::path& textDir);
