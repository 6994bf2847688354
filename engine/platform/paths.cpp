/*
 * Works out the content, streaming and persistent roots and joins relative paths onto a root. For
 * each root an explicit setting wins over the default derived from the environment or the
 * executable's folder. Content is settled first because the streaming default is built on it.
 */
#include "engine/platform/paths.hpp"

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// An empty variable counts as unset. A relative value is made absolute now, so a later change of
// working folder does not move the root; if that fails, the text is used as given.
std::optional<fs::path> Setting(const EnvironmentLookup& lookup, const char* name) {
  std::optional<std::string> value = lookup(name);
  if (!value || value->empty()) return std::nullopt;
  std::error_code error;
  fs::path path = fs::absolute(*value, error);
  return error ? fs::path(*value) : path;
}

bool IsDirectory(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

}  // namespace

Paths Paths::Under(const fs::path& base) {
  return Paths{base / "content", base / "content" / "streaming", base / "data"};
}

Paths DiscoverPaths(const EnvironmentLookup& lookup, const fs::path& executableDir) {
  Paths paths;
  if (auto dir = Setting(lookup, "GRIDBLADE_CONTENT_DIR")) {
    paths.content = *dir;
  } else {
    paths.content = executableDir / "content";
    fs::path above = executableDir.parent_path() / "content";
    // The folder above is taken only when the first is missing and the second exists: for a
    // program in build/bin, build/bin/content gives way to build/content.
    if (!IsDirectory(paths.content) && IsDirectory(above)) paths.content = above;
  }

  paths.streaming = Setting(lookup, "GRIDBLADE_STREAMING_DIR").value_or(paths.content / "streaming");

  if (auto dir = Setting(lookup, "GRIDBLADE_DATA_DIR")) {
    paths.persistent = *dir;
  } else {
    // XDG: a relative XDG_DATA_HOME is invalid and must be ignored.
    std::optional<std::string> xdg = lookup("XDG_DATA_HOME");
    std::optional<std::string> home = lookup("HOME");
    if (xdg && !xdg->empty() && fs::path(*xdg).is_absolute())
      paths.persistent = fs::path(*xdg) / "gridblade";
    else if (home && !home->empty())
      paths.persistent = fs::path(*home) / ".local" / "share" / "gridblade";
    else
      paths.persistent = executableDir / "data";
  }
  return paths;
}

Paths DiscoverPaths() { return DiscoverPaths(ProcessEnvironment, ExecutableDirectory()); }

fs::path ExecutableDirectory() {
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (!error && !exe.empty()) return exe.parent_path();
  fs::path here = fs::current_path(error);
  return error ? fs::path(".") : here;
}

std::optional<fs::path> SafeJoin(const fs::path& root, std::string_view relative) {
  if (root.empty() || relative.empty() || relative.front() == '/') return std::nullopt;
  if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos)
    return std::nullopt;
  std::size_t start = 0;
  // The bound is inclusive so that a trailing "/" is seen: for "a/" start reaches 2, equal to the
  // size, and the empty last part is refused. For "a/b" start goes 0, 2, 4 and the loop ends.
  while (start <= relative.size()) {
    std::size_t end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    std::string_view part = relative.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    start = end + 1;
  }
  return root / fs::path(std::string(relative));
}

}  // namespace engine
