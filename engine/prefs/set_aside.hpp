#pragma once
// Moves a database file that cannot be used out of the way, keeping it for the player or a
// developer to look at: "<name>" becomes "<name>.corrupt-<n>" with the first n that no
// earlier set-aside file uses, and its "-wal", "-shm" and "-journal" companions follow it.
// Nothing is ever deleted or overwritten.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The new path of the file, or empty (with `error` filled) if it could not be moved.
std::optional<std::filesystem::path> SetAsideDatabase(const std::filesystem::path& file, std::string& error);

}  // namespace engine
