#pragma once
// Files by path below the three roots. Resources (templates, scenes, controllers, tables) are
// asked for as the game names them, "UI/Prefabs/SettlementPanel", and found below
// <content>/resources as given or with one of the extensions the content uses. Every path
// goes through SafeJoin first, so a path from outside input never leaves its root.
// A missing file is an empty result: resources and streaming assets log a warning
// (Exists probes quietly), persistent data does not (no save yet is normal).
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/platform/bytes.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/paths.hpp"

namespace engine {

class Resources {
 public:
  // Tried in order after the path as given.
  static constexpr const char* kExtensions[] = {".txt", ".json", ".bytes"};
  // Larger files are refused rather than read.
  static constexpr std::uintmax_t kMaxFileSize = std::uintmax_t{256} << 20;

  Resources(Paths paths, Log& log) : paths_(std::move(paths)), log_(&log) {}

  const Paths& paths() const { return paths_; }

  // The file a resource path names, if there is one.
  std::optional<std::filesystem::path> Find(std::string_view path) const;
  bool Exists(std::string_view path) const { return Find(path).has_value(); }
  // Empty when missing; "" when present but empty. Texts are cached by path once read.
  std::optional<std::string> LoadText(std::string_view path);
  std::optional<Bytes> LoadBytes(std::string_view path);
  // Empty when missing or not valid JSON (logged as an engine error naming the path).
  std::optional<nlohmann::json> LoadJson(std::string_view path);
  void ClearCache() { textCache_.clear(); }

  std::optional<Bytes> ReadStreamingBytes(std::string_view relative) const;
  std::optional<std::string> ReadStreamingText(std::string_view relative) const;
  bool StreamingExists(std::string_view relative) const;

  std::optional<Bytes> ReadPersistentBytes(std::string_view relative) const;
  std::optional<std::string> ReadPersistentText(std::string_view relative) const;
  bool PersistentExists(std::string_view relative) const;
  // Atomic: a temporary file beside the target, flushed to disk, then renamed over it, so a
  // reader sees the old contents or the new, never a torn file. Creates missing folders.
  bool WritePersistent(std::string_view relative, std::span<const std::uint8_t> data) const;
  bool WritePersistentText(std::string_view relative, std::string_view text) const;
  bool DeletePersistent(std::string_view relative) const;
  // Where a persistent file lives, for stores that open files themselves (empty if refused).
  std::optional<std::filesystem::path> PersistentPath(std::string_view relative) const;

 private:
  std::optional<std::filesystem::path> Join(const std::filesystem::path& root, std::string_view relative,
                                            const char* what) const;
  std::optional<std::string> ReadText(const std::optional<std::filesystem::path>& file) const;

  Paths paths_;
  Log* log_;
  std::unordered_map<std::string, std::string> textCache_;
};

}  // namespace engine
