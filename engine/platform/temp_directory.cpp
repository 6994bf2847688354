/*
 * Makes a uniquely named folder on construction and deletes its whole tree on destruction.
 */
#include "engine/platform/temp_directory.hpp"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace engine {

TempDirectory::TempDirectory(std::string_view prefix) {
  std::error_code error;
  std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) base = "/tmp";
  std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
  // mkdtemp writes the chosen name over the X's in place, so pattern then holds the real path.
  if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempDirectory::~TempDirectory() {
  if (path_.empty()) return;
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

}  // namespace engine
