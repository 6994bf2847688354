#include "app/app_options.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

const char* const kAppUsage =
    "usage: gridblade [--offscreen DIR] [--at SECONDS] [--every SECONDS] [--frames N] [--screenshot PATH]\n"
    "  (no option)       open the game's window; the mouse is the finger, Escape the back key\n"
    "  --offscreen DIR   no window: render pictures DIR/frame_<seconds>.png of the running game\n"
    "  --at SECONDS      the game time of the picture (with --every: the last one)\n"
    "  --every SECONDS   a picture every SECONDS, up to --frames pictures (10 by default) or --at\n"
    "  --frames N        offscreen: the number of pictures; window: quit after N frames\n"
    "  --screenshot PATH window: save the frame shown at --at (default 1 s) as PNG, then quit\n";

namespace {

bool ParseNumber(const char* text, double& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

}  // namespace

std::vector<double> AppOptions::PictureTimes() const {
  std::vector<double> times;
  if (!every) {
    if (frames) {  // N pictures a second apart
      for (int i = 1; i <= *frames; ++i) times.push_back(static_cast<double>(i));
    } else {
      times.push_back(at.value_or(0.0));
    }
    return times;
  }
  int limit = frames.value_or(at ? 1000000 : 10);
  for (int i = 1; i <= limit; ++i) {
    double t = *every * i;
    if (at && t > *at + 1e-9) break;
    times.push_back(t);
  }
  return times;
}

std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      o.help = true;
      continue;
    }
    if (i + 1 >= argc) {
      error = arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unknown argument " + arg;
      return std::nullopt;
    }
    const char* value = argv[++i];
    double number = 0;
    if (arg == "--offscreen") {
      o.offscreenDir = value;
    } else if (arg == "--screenshot") {
      o.screenshot = value;
    } else if (arg == "--at" || arg == "--every") {
      if (!ParseNumber(value, number) || number < 0 || (arg == "--every" && number <= 0)) {
        error = arg + " takes a number of seconds" + (arg == "--every" ? " above 0" : "");
        return std::nullopt;
      }
      (arg == "--at" ? o.at : o.every) = number;
    } else if (arg == "--frames") {
      if (!ParseNumber(value, number) || number < 1 || number != std::floor(number) || number > 1e6) {
        error = "--frames takes a whole number from 1";
        return std::nullopt;
      }
      o.frames = static_cast<int>(number);
    } else {
      error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  return o;
}
