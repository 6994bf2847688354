#include "engine/prefs/set_aside.hpp"

#include <array>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// SQLite's companion files. Leaving a journal behind would be worse than useless: SQLite
// would replay it into the fresh database that takes the old one's place.
constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

// True for anything at the path, a dangling link included, so nothing is ever replaced.
bool Taken(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

}  // namespace

std::optional<fs::path> SetAsideDatabase(const fs::path& file, std::string& error) {
  constexpr int kMaxTries = 100000;
  for (int n = 1; n <= kMaxTries; ++n) {
    const fs::path target = WithSuffix(file, ".corrupt-" + std::to_string(n));
    bool free = !Taken(target);
    for (const char* companion : kCompanions) free = free && !Taken(WithSuffix(target, companion));
    if (!free) continue;

    // Companions first: should the main file then fail to move, it is simply tried again at
    // the next start, while a journal left behind would be replayed into the fresh file.
    std::error_code ec;
    for (const char* companion : kCompanions) {
      const fs::path from = WithSuffix(file, companion);
      if (!Taken(from)) continue;
      fs::rename(from, WithSuffix(target, companion), ec);
      if (ec) {
        error = "cannot rename \"" + from.string() + "\": " + ec.message();
        return std::nullopt;
      }
    }
    fs::rename(file, target, ec);
    if (ec) {
      error = "cannot rename \"" + file.string() + "\": " + ec.message();
      return std::nullopt;
    }
    return target;
  }
  error = "every name up to \"" + file.string() + ".corrupt-" + std::to_string(kMaxTries) + "\" is taken";
  return std::nullopt;
}

}  // namespace engine
