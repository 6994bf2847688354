/*
 * Turns the command line into an AppOptions value or one error text, and works out when offscreen
 * pictures are due. ParseAppOptions checks the arguments from left to right, with ParseNumber and
 * ParseLocalTime reading values, and calls Conflict once the whole line is known. PictureTimes
 * works on the finished options and relies on the ranges enforced here: a step above 0 and a frame
 * count from 1 to 1000000.
 */
#include "app/app_options.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/platform/wall_clock.hpp"

const char* const kAppUsage =
    "usage: gridblade [--offscreen DIR] [--script FILE] [--seed N] [--time YYYY-MM-DDTHH:MM:SS]\n"
    "                 [--at SECONDS] [--every SECONDS] [--frames N] [--screenshot PATH]\n"
    "  (no option)       open the game's window; the mouse is the finger, Escape the back key\n"
    "  --offscreen DIR   no window: render pictures DIR/frame_<seconds>.png of the running game\n"
    "  --script FILE     play the steps of FILE: offscreen on the fixed step of the game's frame\n"
    "                    cap (1/60 s unless the game sets one), as fast as the machine allows,\n"
    "                    its pictures in DIR; in the window on real time, its pictures in the\n"
    "                    working folder. A failing step exits with status 1\n"
    "  --seed N          seed every random source with N: the same script, seed and store give\n"
    "                    the same run\n"
    "  --time LOCAL      the clock reads LOCAL at start-up and runs on with the game's own\n"
    "                    time (energy recovery, offers that end): with --seed, a scripted run\n"
    "                    is the same whenever and however fast it is played\n"
    "  --at SECONDS      the game time of the picture (with --every: the last one)\n"
    "  --every SECONDS   offscreen: a picture every SECONDS, up to --frames pictures (10 by\n"
    "                    default) or --at\n"
    "  --frames N        offscreen: the number of pictures; window: quit after N frames\n"
    "  --screenshot PATH window: save the frame shown at --at (default 1 s) as PNG, then quit\n";

namespace {

// Each name here takes its value from the next argument; --help and -h take none and are matched
// before this table is asked. A name added here needs its own branch in ParseAppOptions, or its
// value is read and dropped.
constexpr std::array<std::string_view, 8> kOptions = {"--offscreen", "--script", "--seed",       "--time",
                                                      "--at",        "--every",  "--frames",     "--screenshot"};

// The whole text must be one finite number: the ptr test refuses "1.5s", and isfinite refuses
// "inf" and "nan", which from_chars itself accepts. Exponents pass, so "1e3" is 1000.
bool ParseNumber(const char* text, double& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// "YYYY-MM-DDTHH:MM:SS", every field in range.
std::optional<std::int64_t> ParseLocalTime(const char* text) {
  engine::CivilTime civil;
  // Filled only if something follows the seconds, which makes the count 7 instead of 6:
  // "2024-1-02T03:04:05x" has the right 19 characters but is refused this way.
  char tail = 0;
  if (std::strlen(text) != 19 ||
      std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%c", &civil.year, &civil.month, &civil.day, &civil.hour, &civil.minute,
                  &civil.second, &tail) != 6)
    return std::nullopt;
  return engine::TicksFromCivil(civil);
}

bool Known(std::string_view arg) {
  for (std::string_view o : kOptions)
    if (arg == o) return true;
  return false;
}

// Options that are given but mean nothing in this run are refused, not ignored.
std::optional<std::string> Conflict(const AppOptions& o) {
  if (o.script && (o.at || o.every || o.frames || o.screenshot))
    return "--script takes its pictures with its own steps: leave out --at, --every, --frames and --screenshot";
  if (o.offscreenDir && o.screenshot) return "--screenshot is for the window; offscreen pictures go to DIR";
  if (!o.offscreenDir && o.every) return "--every takes pictures offscreen only: add --offscreen DIR";
  return std::nullopt;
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
  // --frames sets the count; with --at alone the time ends the list and 1000000 is just a ceiling;
  // with neither, there are 10.
  int limit = frames.value_or(at ? 1000000 : 10);
  for (int i = 1; i <= limit; ++i) {
    double t = *every * i;
    // The margin keeps a last picture that rounding puts just past --at: with --every 0.1 and --at
    // 0.3, 0.1 * 3 comes out slightly above 0.3 and is still listed.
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
      // Parsing goes on, so a bad argument after --help is still an error.
      o.help = true;
      continue;
    }
    if (!Known(arg)) {
      error = (arg.rfind("-", 0) == 0 ? "unknown option " : "unknown argument ") + arg;
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    // Taken as it stands even when it begins with a dash, so "--at -1" reaches the range check
    // below.
    const char* value = argv[++i];
    double number = 0;
    if (arg == "--offscreen") {
      o.offscreenDir = value;
    } else if (arg == "--script") {
      o.script = value;
    } else if (arg == "--screenshot") {
      o.screenshot = value;
    } else if (arg == "--seed") {
      std::uint64_t seed = 0;
      const char* end = value + std::strlen(value);
      auto [ptr, ec] = std::from_chars(value, end, seed);
      // from_chars reads no sign into an unsigned type, so "-1" fails, as does a number too large
      // for 64 bits.
      if (ec != std::errc() || ptr != end || ptr == value) {
        error = "--seed takes a whole number from 0";
        return std::nullopt;
      }
      o.seed = seed;
    } else if (arg == "--time") {
      o.startTime = ParseLocalTime(value);
      if (!o.startTime) {
        error = "--time takes a local time as YYYY-MM-DDTHH:MM:SS";
        return std::nullopt;
      }
    } else if (arg == "--at" || arg == "--every") {
      if (!ParseNumber(value, number) || number < 0 || (arg == "--every" && number <= 0)) {
        error = arg + " takes a number of seconds" + (arg == "--every" ? " above 0" : "");
        return std::nullopt;
      }
      (arg == "--at" ? o.at : o.every) = number;
    } else if (arg == "--frames") {
      // The upper bound keeps the cast to int in range and limits the list PictureTimes builds.
      if (!ParseNumber(value, number) || number < 1 || number != std::floor(number) || number > 1e6) {
        error = "--frames takes a whole number from 1";
        return std::nullopt;
      }
      o.frames = static_cast<int>(number);
    }
  }
  // Checked after the loop because options may come in any order.
  if (std::optional<std::string> conflict = Conflict(o)) {
    error = *conflict;
    return std::nullopt;
  }
  return o;
}
