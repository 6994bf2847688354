#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when
// the owner goes. Tests and test services keep their persistent data here.
#include <filesystem>
#include <string_view>

namespace engine {

class TempDirectory {
 public:
  explicit TempDirectory(std::string_view prefix = "gridblade");
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  // Empty if the folder could not be made.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
