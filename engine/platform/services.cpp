/*
 * Builds the set of platform services in a real and a deterministic form. In both, the overload
 * without paths works out the roots and hands them to the overload that fills the members. The log
 * comes first because Resources is built on a reference to it.
 */
#include "engine/platform/services.hpp"

namespace engine {

namespace {
constexpr std::int64_t kTestUtcOffset = 8 * kTicksPerHour;
}

Services Services::Desktop() { return Desktop(DiscoverPaths()); }

Services Services::Desktop(Paths paths) {
  Services s;
  s.log = std::make_unique<Log>();
  s.cryptoRandom = std::make_unique<SystemCryptoRandom>();
  // Seeding reads from cryptoRandom, so that member has to exist by now.
  s.random = std::make_unique<Random>(*s.cryptoRandom);
  s.wallClock = std::make_unique<SystemWallClock>();
  s.language = LanguageFromEnvironment();
  s.reachability = kDesktopReachability;
  s.resources = std::make_unique<Resources>(std::move(paths), *s.log);
  return s;
}

Services Services::ForTests() {
  auto scratch = std::make_unique<TempDirectory>("gridblade-test");
  Paths paths = DiscoverPaths(ProcessEnvironment, ExecutableDirectory());
  paths.persistent = scratch->path() / "data";
  Services s = ForTests(std::move(paths));
  s.scratch = std::move(scratch);
  return s;
}

Services Services::ForTests(Paths paths) {
  Services s;
  s.log = std::make_unique<Log>();
  s.cryptoRandom = std::make_unique<ScriptedCryptoRandom>();
  s.random = std::make_unique<Random>(kTestSeed);
  // Local noon with an eight-hour offset, so UtcNow gives 04:00 on the same day.
  s.wallClock = std::make_unique<FixedWallClock>(TicksFromCivil(kTestTime).value_or(0), kTestUtcOffset);
  s.language = kTestLanguage;
  s.reachability = kDesktopReachability;
  s.resources = std::make_unique<Resources>(std::move(paths), *s.log);
  return s;
}

}  // namespace engine
