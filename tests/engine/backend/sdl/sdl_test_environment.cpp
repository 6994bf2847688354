// The SDL tests never need a display or a sound card: before any test starts, SDL is told to
// use its dummy video and audio drivers, whatever the machine offers.
#include <cstdlib>

namespace {

const bool kDriversChosen = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return true;
}();

}  // namespace
