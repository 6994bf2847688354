#pragma once
// Everything a world asks of the platform, one of each, owned here. The world takes a
// Services by value; every service sits behind a unique_ptr so references handed out stay
// valid when the aggregate moves. Swap any member to inject a different one.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/crypto_random.hpp"
#include "engine/platform/language.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/reachability.hpp"
#include "engine/platform/remote_switches.hpp"
#include "engine/platform/resources.hpp"
#include "engine/platform/temp_directory.hpp"
#include "engine/platform/wall_clock.hpp"

namespace engine {

struct Services {
  static constexpr std::uint64_t kTestSeed = 20240601;
  static constexpr CivilTime kTestTime{2024, 6, 1, 12, 0, 0};  // local
  static constexpr const char* kTestLanguage = "zh-CN";

  // First member, so it is removed after everything that may write into it.
  std::unique_ptr<TempDirectory> scratch;
  std::unique_ptr<Log> log;
  std::unique_ptr<CryptoRandom> cryptoRandom;
  std::unique_ptr<Random> random;
  std::unique_ptr<WallClock> wallClock;
  std::string language;
  NetworkReachability reachability = kDesktopReachability;
  RemoteSwitches remoteSwitches;
  std::unique_ptr<Resources> resources;

  // The real ones: system randomness (which also seeds Random), the system clock, the
  // locale's language, a local network, no remote switches, the discovered roots.
  static Services Desktop();
  static Services Desktop(Paths paths);

  // Deterministic fakes: Random seeded with kTestSeed, a FixedWallClock at kTestTime (UTC+8),
  // a ScriptedCryptoRandom with no bytes queued (zeros), kTestLanguage, a local network.
  // The content roots are discovered as on the desktop, so tests see the built content;
  // persistent data goes to a fresh scratch folder removed with the services.
  static Services ForTests();
  // The same with the given roots.
  static Services ForTests(Paths paths);

  // The fakes ForTests installs; null when the member holds something else.
  FixedWallClock* fixedWallClock() const { return dynamic_cast<FixedWallClock*>(wallClock.get()); }
  ScriptedCryptoRandom* scriptedCryptoRandom() const {
    return dynamic_cast<ScriptedCryptoRandom*>(cryptoRandom.get());
  }
};

}  // namespace engine
