// The game program: a window on the desktop, or pictures of the running game with no display.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app_options.hpp"
#include "app/boot.hpp"
#include "engine/backend/sdl/mixer_clip_loader.hpp"
#include "engine/backend/sdl/offscreen.hpp"
#include "engine/backend/sdl/sdl_host.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/pref_store.hpp"

namespace {

using engine::World;

constexpr const char* kNoDisplay =
    "gridblade: no display to open a window on; run with --offscreen DIR to render pictures instead";

// The player's preferences live in one database in the persistent-data folder.
void OpenPreferences(World& world) {
  if (auto file = world.resources().PersistentPath("prefs.sqlite"))
    world.SetPrefStore(engine::OpenPrefStore(*file, world.log()));
}

std::string PictureName(double seconds) {
  char name[64];
  std::snprintf(name, sizeof name, "frame_%06.2f.png", seconds);
  return name;
}

// Headless: a fixed 1/60 s step, so the same command gives the same pictures.
int RunOffscreen(const AppOptions& options) {
  World world(engine::Services::Desktop(), std::make_unique<engine::ManualClock>());
  OpenPreferences(world);
  world.Get<engine::Screen>().SetSize(720, 1280);
  BootFirstScene(world);
  engine::OffscreenRenderer renderer(world.log());
  std::filesystem::path dir = *options.offscreenDir;
  int written = 0;
  for (double t : options.PictureTimes()) {
    do {
      world.Frame();
    } while (world.time().realtimeSinceStartup < t - 1e-9 && !world.quitRequested());
    std::filesystem::path file = dir / PictureName(t);
    if (!renderer.RenderToPng(world, file)) return 1;
    std::printf("%s\n", file.string().c_str());
    ++written;
    if (world.quitRequested()) break;
  }
  world.RequestQuit();
  return written > 0 ? 0 : 1;
}

int RunWindow(const AppOptions& options) {
  World world(engine::Services::Desktop(), std::make_unique<engine::SteadyClock>());
  std::string error;
  std::unique_ptr<engine::SdlHost> host = engine::SdlHost::Open(world, engine::SdlHostOptions{}, &error);
  if (!host) {
    std::printf("%s (%s)\n", kNoDisplay, error.c_str());
    return 0;
  }
  OpenPreferences(world);
  engine::InstallSdlAudio(world);
  BootFirstScene(world);
  int frames = 0;
  double shotAt = options.at.value_or(1.0);
  host->Run([&](engine::SdlHost& h) {
    ++frames;
    if (options.screenshot && world.time().realtimeSinceStartup >= shotAt) {
      h.SaveFrame(*options.screenshot);
      return false;
    }
    return !(options.frames && frames >= *options.frames);
  });
  if (!world.quitRequested()) world.RequestQuit();
  return 0;
}

}  // namespace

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
  if (options->offscreenDir) return RunOffscreen(*options);
  if (!engine::SdlHost::DisplayAvailable()) {
    std::puts(kNoDisplay);
    return 0;
  }
  return RunWindow(*options);
}
