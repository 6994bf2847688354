// The soak run (not a test, not a benchmark): 1,000 fights headless in one process on the
// built content, on the biggest floor, one enemy after another and the floor reloaded when
// none is left. Every 100 fights it prints the resident memory and the live objects, which
// should stay flat after the first hundred.
//
//   build/release/bench/gridblade_soak [fights] [fights between rows]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "bench/game_scenes.hpp"

namespace {

constexpr int kFoeHp = 60;             // a few taps of the hero's chain
constexpr float kFightLimit = 120.0f;  // game seconds before a fight counts as stuck

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The panels that end a fight wait for the player: take what they offer.
void Dismiss(engine::testing::Driver& d) {
  for (const char* button : {"Canvas/ReceivePanel/ok", "Canvas/LevelUpPanel/Continue"})
    if (d.Visible(button)) d.Click(button);
}

}  // namespace

int main(int argc, char** argv) {
  const int fights = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int kEvery = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
  bench::FightScene scene;
  if (!scene.ready()) {
    std::fprintf(stderr, "the first fight did not start (build the content first)\n");
    return 1;
  }
  scene.foe->SetHp(kFoeHp);
  std::printf("%8s %10s %10s %10s %10s\n", "fights", "rss_MB", "objects", "stuck", "reloads");
  int stuck = 0, reloads = 0;
  for (int fought = 1; fought <= fights; ++fought) {
    const double until = scene.driver.world().time().time + kFightLimit;
    while (FightManager::Instance()->isInFighting && scene.driver.world().time().time < until) scene.Frame();
    if (FightManager::Instance()->isInFighting) ++stuck;
    for (int i = 0; i < 20; ++i) {
      Dismiss(scene.driver);
      scene.driver.Frames(5);
    }
    if (fought % kEvery == 0)
      std::printf("%8d %10.1f %10zu %10d %10d\n", fought, ResidentMegabytes(),
                  bench::CountObjects(scene.driver.world()), stuck, reloads);
    if (fought == fights) break;
    if (FightManager::Instance()->isInFighting || !scene.StartFight(kFoeHp)) {
      scene.LoadLevel();
      ++reloads;
      if (!scene.StartFight(kFoeHp)) {
        std::fprintf(stderr, "no fight could start after a reload at fight %d\n", fought);
        return 1;
      }
    }
    std::fflush(stdout);
  }
  return 0;
}
