#include "app/program_world.hpp"

#include <system_error>

#include "app/boot/boot_game.hpp"
#include "app/sdl_texture_host.hpp"
#include "engine/backend/sdl/sdl_url_opener.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/scene/scene_manager.hpp"

namespace {

bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

std::filesystem::path ScenesFolder(engine::World& world) {
  return world.resources().paths().resources() / engine::SceneManager::ScenePath("");
}

}  // namespace

void SeededCryptoRandom::Fill(std::span<std::uint8_t> out) {
  for (std::size_t i = 0; i < out.size(); i += 4) {
    std::uint32_t bits = bits_.NextUInt();
    for (std::size_t k = 0; k < 4 && i + k < out.size(); ++k) out[i + k] = static_cast<std::uint8_t>(bits >> (8 * k));
  }
}

std::unique_ptr<engine::World> MakeProgramWorld(std::optional<std::uint64_t> seed, bool offscreen,
                                                std::optional<std::int64_t> startTime) {
  engine::Services services = engine::Services::Desktop();
  if (seed) {
    services.cryptoRandom = std::make_unique<SeededCryptoRandom>(*seed);
    services.random = std::make_unique<engine::Random>(*services.cryptoRandom);
  }
  auto world = std::make_unique<engine::World>(std::move(services), std::make_unique<engine::SteadyClock>());
  if (offscreen) world->SetClock(std::make_unique<FrameCapClock>(world->time()));
  if (startTime) world->services().wallClock = std::make_unique<StartedWallClock>(*startTime, world->time());
  // The player's preferences live in one database in the persistent-data folder.
  if (auto file = world->resources().PersistentPath("prefs.sqlite"))
    world->SetPrefStore(engine::OpenPrefStore(*file, world->log()));
  InstallTextureHost(*world, MakeSdlTextureHost(*world));
  // Offscreen runs are scripted and watched by nobody: links they open are only recorded.
  if (!offscreen) engine::InstallSdlUrlOpener(*world);
  return world;
}

std::optional<std::string> StartGame(engine::World& world) {
  const std::filesystem::path resources = world.resources().paths().resources();
  if (!IsFolder(resources))
    return "no game content in " + resources.string() + " (GRIDBLADE_CONTENT_DIR names the content folder)";
  if (!BootGame(world)) return "no boot scene \"" + std::string(kBootScene) + "\" in " + ScenesFolder(world).string();
  return std::nullopt;
}

std::optional<std::string> FirstSceneWatch::AfterFrame() {
  if (arrived_) return std::nullopt;
  const std::string& scene = world_.activeSceneName();
  if (!scene.empty() && scene != kBootScene) {
    arrived_ = true;
    return std::nullopt;
  }
  // The boot scene asks for the first scene as it comes in; a scene that cannot be loaded is
  // refused at once, so the boot scene then stands with no switch pending.
  const bool refused = scene == kBootScene && !world_.Get<engine::SceneManager>().switchPending();
  if (!refused && ++frames_ < kFrames) return std::nullopt;
  arrived_ = true;  // said once
  return "the first scene of play did not load from " + ScenesFolder(world_).string() + " (see the error above)";
}
