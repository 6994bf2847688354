#pragma once
// The log: one per world. Two channels share one sink:
//  - the game's lines (Info/Warning/Error), whose chatter (Info and Warning) the game can
//    switch off; its Error lines, about bad data and the like, are always delivered;
//  - the engine's own diagnostics (EngineWarning/EngineError), always delivered,
//    so a corrupt save or a missing resource is never silent.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };
enum class LogSource { Game, Engine };

struct LogLine {
  LogLevel level;
  LogSource source;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  Log();  // writes to stderr until another sink is set

  void Info(std::string_view text) { Write(LogLevel::Info, LogSource::Game, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, LogSource::Game, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, LogSource::Game, text); }
  void EngineInfo(std::string_view text) { Write(LogLevel::Info, LogSource::Engine, text); }
  void EngineWarning(std::string_view text) { Write(LogLevel::Warning, LogSource::Engine, text); }
  void EngineError(std::string_view text) { Write(LogLevel::Error, LogSource::Engine, text); }

  // The game's off switch: drops the game's Info and Warning lines, never its Error lines
  // nor the engine's.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

  void SetSink(Sink sink) { sink_ = std::move(sink); }
  void Write(LogLevel level, LogSource source, std::string_view text);

 private:
  Sink sink_;
  bool enabled_ = true;
};

// Collects every line written to a log while it lives; restores stderr output after.
class LogCapture {
 public:
  explicit LogCapture(Log& log);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view exactText) const;
  void Clear() { lines_.clear(); }

 private:
  Log& log_;
  std::vector<LogLine> lines_;
};

}  // namespace engine
