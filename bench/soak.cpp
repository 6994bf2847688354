// The soak run (not a test, not a benchmark): 1,000 fights headless in one process on the
// built content, on the biggest floor, one enemy after another and the floor reloaded when
// none is left. In each fight the enemy attacks on its own, the hero taps the fight display
// and lands a blow through the enemy's hit handler every 0.3 s until it falls, its loot taken.
// Every 100 fights it prints the resident memory and the live objects, which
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
constexpr int kBlow = 15;
constexpr int kFramesBetweenBlows = 18;  // 0.3 s
constexpr float kFightLimit = 120.0f;    // game seconds before a fight counts as stuck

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
    for (int frame = 1; FightManager::Instance()->isInFighting && scene.driver.world().time().time < until; ++frame) {
      scene.Frame();
      if (Enemy* foe = FightManager::Instance()->enemyInFight.get(); foe && frame % kFramesBetweenBlows == 0)
        foe->OnBeHit(SkillType::Cut, kBlow, false);
    }
    if (FightManager::Instance()->isInFighting) {
      ++stuck;
      if (Enemy* foe = FightManager::Instance()->enemyInFight.get())
        std::fprintf(stderr, "fight %d still on after %.0f s: the enemy has %d of %d\n", fought, kFightLimit, foe->Hp(),
                     foe->MaxHp());
    }
    for (int i = 0; i < 20; ++i) {
      Dismiss(scene.driver);
      scene.driver.Frames(5);
    }
    // The headless driver's recorders keep every clip, sound and platform call for tests to
    // read; a soak reads none, so they are emptied and only the game's own memory is counted.
    scene.driver.animator().Clear();
    scene.driver.audio().Clear();
    scene.driver.platform().Clear();
    if (fought % kEvery == 0)
      std::printf("%8d %10.1f %10zu %10d %10d\n", fought, ResidentMegabytes(),
                  bench::CountObjects(scene.driver.world()), stuck, reloads);
    if (fought == fights) break;
    // Every fight costs one energy; with none left and the floor's refill used the game goes
    // home. The soak is about fights, so the bar is kept full.
    RecordUtil::SetCurEnergy(RecordUtil::GetMaxEnergy());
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
