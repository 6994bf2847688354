// The game program: a window on the desktop, or the running game headless with pictures of
// it; either can play a script of the player's steps.
#include <cstdio>
#include <string>

#include "app/app_options.hpp"
#include "app/program_runs.hpp"

int main(int argc, char** argv) {
  std::string error;
  std::optional<AppOptions> options = ParseAppOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "gridblade: %s\n%s", error.c_str(), kAppUsage);
    return 2;
  }
  if (options->help) {
    std::fputs(kAppUsage, stdout);
    return 0;
  }
  return options->offscreenDir ? RunOffscreen(*options) : RunWindow(*options);
}
