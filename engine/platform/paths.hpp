#pragma once
// The three roots the game reads and writes below, and the one way to join a path from
// outside input (a table cell, a level file, a saved value) onto a root.
//  - content: read-only resources the build puts beside the binary ("content"), or
//    GRIDBLADE_CONTENT_DIR;
//  - streaming: streaming assets, "<content>/streaming", or GRIDBLADE_STREAMING_DIR;
//  - persistent: the player's data, $XDG_DATA_HOME/gridblade or ~/.local/share/gridblade,
//    or GRIDBLADE_DATA_DIR.
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/platform/environment.hpp"

namespace engine {

struct Paths {
  std::filesystem::path content;
  std::filesystem::path streaming;
  std::filesystem::path persistent;

  std::filesystem::path resources() const { return content / "resources"; }

  // Every root under one folder: <base>/content, <base>/content/streaming, <base>/data.
  static Paths Under(const std::filesystem::path& base);
};

// The desktop's roots from the given environment and the executable's folder. The content
// folder is looked for beside the executable, then one level up (a build tree keeps programs
// in subfolders); when neither exists the first is named anyway, and loads simply miss.
Paths DiscoverPaths(const EnvironmentLookup& lookup, const std::filesystem::path& executableDir);
Paths DiscoverPaths();  // the process environment and /proc/self/exe

// The folder holding the running program (the working folder if it cannot be told).
std::filesystem::path ExecutableDirectory();

// `relative` joined under `root`, or empty when it could leave the root or is malformed:
// empty text, an absolute path, a "." or ".." component, an empty component ("a//b", a
// trailing "/"), a backslash or a NUL byte. An empty root refuses everything. The check is
// on the text alone; the roots hold no links that point outside them.
std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& root, std::string_view relative);

}  // namespace engine
