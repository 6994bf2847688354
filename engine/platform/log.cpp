/*
 * Filters log lines and passes the rest to one replaceable sink, stderr by default; LogCapture
 * installs a sink that stores lines for lookup.
 */
#include "engine/platform/log.hpp"

#include <cstdio>

namespace engine {

namespace {
void WriteToStderr(const LogLine& line) {
  // Indexed by the numeric value of LogLevel, so the order here must match the enum.
  static constexpr const char* kLevel[] = {"info", "warning", "error"};
  std::fprintf(stderr, "[%s%s] %.*s\n", line.source == LogSource::Engine ? "engine " : "",
               kLevel[static_cast<int>(line.level)], static_cast<int>(line.text.size()),
               line.text.data());
}
}  // namespace

Log::Log() : sink_(WriteToStderr) {}

void Log::Write(LogLevel level, LogSource source, std::string_view text) {
  if (source == LogSource::Game && level != LogLevel::Error && !enabled_) return;
  if (sink_) sink_(LogLine{level, source, std::string(text)});
}

LogCapture::LogCapture(Log& log) : log_(log) {
  // The sink keeps this object's address, so the capture must stay in place, and the log must
  // outlive it because the destructor sets the sink again.
  log_.SetSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { log_.SetSink(WriteToStderr); }

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& line : lines_)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(std::string_view exactText) const {
  int n = 0;
  for (const auto& line : lines_)
    if (line.text == exactText) ++n;
  return n;
}

}  // namespace engine
