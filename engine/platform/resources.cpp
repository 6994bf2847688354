/*
 * Reads files below the content, streaming and persistent roots, and writes below the persistent
 * one. A request becomes a path through SafeJoin, mostly by way of Join, which logs refusals, and
 * ReadFile then reads the file whole. The byte and JSON loaders are built on the text readers, so
 * LoadBytes and LoadJson share LoadText's cache, while streaming and persistent reads go to disk
 * each time.
 */
#include "engine/platform/resources.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The error_code overload turns a failed lookup into false instead of an exception.
bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Reads a whole file; empty and logged when it is there but cannot be read.
std::optional<std::string> ReadFile(const fs::path& file, Log& log) {
  std::error_code error;
  std::uintmax_t size = fs::file_size(file, error);
  if (error) {
    log.EngineError("cannot read " + file.string() + ": " + error.message());
    return std::nullopt;
  }
  if (size > Resources::kMaxFileSize) {
    log.EngineError("refusing to read " + file.string() + ": " + std::to_string(size) + " bytes is too large");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  // The buffer is sized from the earlier check, so a file that has shrunk since then fails the
  // read. An empty file reads zero bytes successfully and gives "".
  std::string text(static_cast<std::size_t>(size), '\0');
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
    log.EngineError("cannot read " + file.string());
    return std::nullopt;
  }
  return text;
}

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Loops because write may accept only part of the data. On failure errno is left set for the
// caller to report.
bool WriteAll(int fd, std::span<const std::uint8_t> data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A zero return sets no errno, so one is supplied to keep the caller from reporting a stale
    // error.
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Flushes the folder entry so that a finished rename survives a power loss. Failures are ignored,
// as the new file is already in place.
void SyncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<fs::path> Resources::Join(const fs::path& root, std::string_view relative, const char* what) const {
  std::optional<fs::path> joined = SafeJoin(root, relative);
  if (!joined) log_->EngineWarning(std::string("refused ") + what + " path " + Quoted(relative));
  return joined;
}

// Takes an optional so that the result of Join can be passed straight in; a refused path and a
// missing file both come back empty, with no message from here.
std::optional<std::string> Resources::ReadText(const std::optional<fs::path>& file) const {
  if (!file || !IsRegularFile(*file)) return std::nullopt;
  return ReadFile(*file, *log_);
}

std::optional<fs::path> Resources::Find(std::string_view path) const {
  std::optional<fs::path> base = Join(paths_.resources(), path, "resource");
  if (!base) return std::nullopt;
  if (IsRegularFile(*base)) return base;
  for (const char* extension : kExtensions) {
    fs::path candidate = *base;
    // The extension is appended, not substituted: "level.1" is tried as "level.1.txt".
    candidate += extension;
    if (IsRegularFile(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  std::string key(path);
  // The key is the path as asked for, so "a" and "a.txt" are cached separately even when both name
  // one file. A cached text is returned without looking at the disk until ClearCache.
  if (auto it = textCache_.find(key); it != textCache_.end()) return it->second;
  std::optional<fs::path> file = Find(path);
  if (!file) {
    log_->EngineWarning("resource not found: " + Quoted(path));
    return std::nullopt;
  }
  std::optional<std::string> text = ReadFile(*file, *log_);
  // Failures are not cached, so a file that appears later is found on the next call.
  if (text) textCache_.emplace(std::move(key), *text);
  return text;
}

std::optional<Bytes> Resources::LoadBytes(std::string_view path) {
  std::optional<std::string> text = LoadText(path);
  if (!text) return std::nullopt;
  return ToBytes(*text);
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  std::optional<std::string> text = LoadText(path);
  if (!text) return std::nullopt;
  try {
    // Only the text is cached; the JSON is parsed again on each call.
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    log_->EngineError("resource " + Quoted(path) + " is not valid JSON: " + e.what());
    return std::nullopt;
  }
}

std::optional<Bytes> Resources::ReadStreamingBytes(std::string_view relative) const {
  std::optional<std::string> text = ReadStreamingText(relative);
  if (!text) return std::nullopt;
  return ToBytes(*text);
}

std::optional<std::string> Resources::ReadStreamingText(std::string_view relative) const {
  std::optional<fs::path> file = Join(paths_.streaming, relative, "streaming asset");
  // A refused path was already logged by Join, so the warning here is for missing files alone.
  if (file && !IsRegularFile(*file)) {
    log_->EngineWarning("streaming asset not found: " + Quoted(relative));
    return std::nullopt;
  }
  return ReadText(file);
}

bool Resources::StreamingExists(std::string_view relative) const {
  // Calls SafeJoin directly rather than Join, so that probing a refused path logs nothing.
  std::optional<fs::path> file = SafeJoin(paths_.streaming, relative);
  return file && IsRegularFile(*file);
}

std::optional<Bytes> Resources::ReadPersistentBytes(std::string_view relative) const {
  std::optional<std::string> text = ReadPersistentText(relative);
  if (!text) return std::nullopt;
  return ToBytes(*text);
}

std::optional<std::string> Resources::ReadPersistentText(std::string_view relative) const {
  return ReadText(Join(paths_.persistent, relative, "persistent"));
}

bool Resources::PersistentExists(std::string_view relative) const {
  std::optional<fs::path> file = SafeJoin(paths_.persistent, relative);
  return file && IsRegularFile(*file);
}

std::optional<fs::path> Resources::PersistentPath(std::string_view relative) const {
  return Join(paths_.persistent, relative, "persistent");
}

bool Resources::WritePersistent(std::string_view relative, std::span<const std::uint8_t> data) const {
  std::optional<fs::path> target = Join(paths_.persistent, relative, "persistent");
  if (!target) return false;
  std::error_code error;
  fs::create_directories(target->parent_path(), error);
  // The error code is tested, not the return value, which is false when the folder already exists.
  if (error) {
    log_->EngineError("cannot create " + target->parent_path().string() + ": " + error.message());
    return false;
  }
  fs::path temp = *target;
  // The temporary file sits in the target's folder because rename is atomic only within one
  // filesystem. The process id keeps two processes from writing to the same temporary file.
  temp += ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log_->EngineError("cannot write " + temp.string() + ": " + std::strerror(errno));
    return false;
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the new name on
  // incomplete contents.
  bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
  // Saved at once, because the close and unlink calls below may overwrite errno.
  int failure = ok ? 0 : errno;
  // A failed close also counts as a failed write, but does not replace an earlier error.
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  // Skipped after any earlier failure, so the old target stays intact.
  if (ok && ::rename(temp.c_str(), target->c_str()) != 0) {
    ok = false;
    failure = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    log_->EngineError("cannot write " + target->string() + ": " + std::strerror(failure));
    return false;
  }
  SyncDirectory(target->parent_path());
  return true;
}

bool Resources::WritePersistentText(std::string_view relative, std::string_view text) const {
  return WritePersistent(relative, AsBytes(text));
}

bool Resources::DeletePersistent(std::string_view relative) const {
  std::optional<fs::path> target = Join(paths_.persistent, relative, "persistent");
  if (!target) return false;
  std::error_code error;
  // Removing a file that does not exist is not an error, so the result is then true.
  fs::remove(*target, error);
  if (error) {
    log_->EngineError("cannot delete " + target->string() + ": " + error.message());
    return false;
  }
  return true;
}

}  // namespace engine
