#pragma once
// The game program's command line:
//   gridblade [--offscreen DIR] [--script FILE] [--seed N] [--time YYYY-MM-DDTHH:MM:SS]
//             [--at SECONDS] [--every SECONDS] [--frames N] [--screenshot PATH]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
  std::optional<std::string> offscreenDir;  // pictures instead of a window
  std::optional<std::string> script;        // the steps to play
  std::optional<std::uint64_t> seed;        // every random source seeded with it
  std::optional<std::int64_t> startTime;    // the wall clock's local ticks at start-up
  std::optional<double> at;                 // game seconds: the one picture, or the last
  std::optional<double> every;              // seconds between pictures
  std::optional<int> frames;                // how many pictures (offscreen) or frames (window)
  std::optional<std::string> screenshot;    // window: save the frame shown at --at (1 s), then quit
  bool help = false;

  // The game times of the offscreen pictures, in order.
  std::vector<double> PictureTimes() const;
};

// Nothing, with `error` set, for a command line that does not parse or asks for options that
// do not go together.
std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error);

extern const char* const kAppUsage;
