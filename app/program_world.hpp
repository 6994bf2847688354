#pragma once
// The world one run of the program plays in, and the checks that it can start:
//   - desktop services, every random source seeded from one number when a seed is given
//     (the engine's random numbers and the bytes the crypto-seeded helpers draw), and the
//     wall clock pinned to a start moment when one is given;
//   - the player's store in the persistent-data folder (GRIDBLADE_DATA_DIR);
//   - the renderer's texture host, so captures and picture files work;
//   - the game booted, and its first scene of play watched for.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/clock.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/crypto_random.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/wall_clock.hpp"

namespace engine {
class World;
}

// A byte source that repeats for the same seed: the program's --seed.
class SeededCryptoRandom final : public engine::CryptoRandom {
 public:
  explicit SeededCryptoRandom(std::uint64_t seed) : bits_(seed) {}
  void Fill(std::span<std::uint8_t> out) override;

 private:
  engine::Random bits_;
};

// The program's --time: the wall clock reads the given local moment at start-up and then runs
// with the world's real time, which offscreen is the frame cap's fixed step; so a scripted
// run sees the same dates however fast the machine plays it. Local time is taken as UTC.
class StartedWallClock final : public engine::WallClock {
 public:
  StartedWallClock(std::int64_t startLocalTicks, const engine::Time& time) : start_(startLocalTicks), time_(time) {}
  std::int64_t Now() const override {
    return start_ + static_cast<std::int64_t>(time_.realtimeSinceStartup * engine::kTicksPerSecond);
  }
  std::int64_t UtcNow() const override { return Now(); }

 private:
  std::int64_t start_;
  const engine::Time& time_;
};

// The offscreen clock: a fixed step of the game's frame cap, 1/60 s while the game sets none.
class FrameCapClock final : public engine::FrameClock {
 public:
  explicit FrameCapClock(const engine::Time& time) : time_(time) {}
  double NextDelta() override { return StepFor(time_.targetFrameRate); }
  static double StepFor(int targetFrameRate) { return targetFrameRate > 0 ? 1.0 / targetFrameRate : 1.0 / 60.0; }

 private:
  const engine::Time& time_;
};

// Offscreen on the frame cap's fixed step, else on measured time.
std::unique_ptr<engine::World> MakeProgramWorld(std::optional<std::uint64_t> seed, bool offscreen,
                                                std::optional<std::int64_t> startTime = std::nullopt);

// Boots the game; the reason it cannot start, naming the folder: no content folder, or no
// boot scene in it.
std::optional<std::string> StartGame(engine::World& world);

// Looks after each frame for the boot scene to have handed over to the first scene of play;
// when the boot scene stands with no switch pending, or kFrames frames went by without the
// scene, the reason, naming the scenes' folder.
class FirstSceneWatch {
 public:
  static constexpr int kFrames = 120;

  explicit FirstSceneWatch(engine::World& world) : world_(world) {}
  std::optional<std::string> AfterFrame();

 private:
  engine::World& world_;
  int frames_ = 0;
  bool arrived_ = false;
};
