#pragma once
// What a level file must hold beyond what the reader checks before the level manager builds
// it: road trigger parameters it can act on ("transport" empty or "chance_level", "passLevel"
// a level id, "changeBg" "a_b") and placeholders with as many drop ids as chest templates. A
// level failing these would only break at run time, so it is refused before anything is reset.
#include <optional>
#include <string>

#include "level/file/level_file.hpp"

// The first fault found, as a log line naming the object; nothing for a level that can be built.
std::optional<std::string> FindLevelLoadFault(const LevelFile& level);
