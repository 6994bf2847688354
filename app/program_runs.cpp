/*
 * Plays the game offscreen or in a window and turns the outcome into an exit status. Both ways
 * make a world, start the game, then step frames while a FirstSceneWatch checks that the boot
 * scene hands over. With a script, PlayScript lets the runner drive frames and pictures through a
 * ScriptStage; stage and PlayScript share one GameFrames, so a start-up failure seen during a
 * frame is still known once the runner stops. Without a script, the loops here decide by time or
 * frame count when to take pictures and when to end.
 */
#include "app/program_runs.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/program_world.hpp"
#include "engine/backend/sdl/mixer_clip_loader.hpp"
#include "engine/backend/sdl/offscreen.hpp"
#include "engine/backend/sdl/sdl_host.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/testing/script_runner.hpp"

namespace {

using engine::World;
using engine::testing::ScriptStage;

int Fail(const std::string& why) {
  std::fprintf(stderr, "gridblade: %s\n", why.c_str());
  return 1;
}

std::optional<engine::testing::ParsedScript> ReadScript(const std::string& file) {
  // Binary mode hands ParseScript the bytes as stored, with no line-end translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return engine::testing::ParseScript(text.str());
}

// Frames of a started game: false once it quits or its first scene of play did not come.
class GameFrames {
 public:
  GameFrames(World& world, std::function<bool()> frame) : world_(world), watch_(world), frame_(std::move(frame)) {}

  bool operator()() {
    bool goOn = frame_();
    // Looked at after the frame, since a scene switch happens at a frame's end. The watch reports
    // its reason once and then stays silent, so the first one is kept here and makes every later
    // call return false.
    if (!startError_) startError_ = watch_.AfterFrame();
    return goOn && !startError_ && !world_.quitRequested();
  }
  const std::optional<std::string>& startError() const { return startError_; }

 private:
  World& world_;
  FirstSceneWatch watch_;
  std::function<bool()> frame_;
  std::optional<std::string> startError_;
};

// Plays the script; the exit status.
int PlayScript(const std::string& file, World& world, GameFrames& frames, ScriptStage& stage,
               const std::filesystem::path& pictures) {
  std::optional<engine::testing::ParsedScript> script = ReadScript(file);
  if (!script) return Fail("cannot read the script " + file);
  engine::testing::ScriptRunner runner(world, stage, pictures);
  std::optional<engine::testing::ScriptFailure> failure = runner.Run(*script);
  // Comes before the script's own failure: when the first scene never arrived, a failing step is
  // only a consequence, and the start-up reason is the useful one.
  if (frames.startError()) return Fail(*frames.startError());
  if (failure) return Fail(file + " " + engine::testing::DescribeFailure(*failure));
  return 0;
}

std::string PictureName(double seconds) {
  char name[64];
  // Zero-padded to six characters with two decimals, so names sort by time up to 999.99 s: 1.5
  // gives "frame_001.50.png".
  std::snprintf(name, sizeof name, "frame_%06.2f.png", seconds);
  return name;
}

// Pictures are drawn from the world's present state, so saving one costs no extra frame. The world
// and the GameFrames are held by reference and must outlive the stage.
class OffscreenStage final : public ScriptStage {
 public:
  OffscreenStage(World& world, GameFrames& frames) : world_(world), frames_(frames), renderer_(world.log()) {}
  bool Frame() override { return frames_(); }
  bool SavePicture(const std::filesystem::path& file) override { return renderer_.RenderToPng(world_, file); }
  double FrameStep() const override { return FrameCapClock::StepFor(world_.time().targetFrameRate); }

 private:
  World& world_;
  GameFrames& frames_;
  engine::OffscreenRenderer renderer_;
};

class WindowStage final : public ScriptStage {
 public:
  WindowStage(engine::SdlHost& host, GameFrames& frames) : host_(host), frames_(frames) {}
  bool Frame() override { return frames_(); }
  // The window can only read back a frame it has just drawn: one more frame, saved as shown.
  bool SavePicture(const std::filesystem::path& file) override {
    // Stays false if Step never runs the callback, so a frame that was not drawn counts as not
    // saved. This step goes straight to the host, past the GameFrames.
    bool saved = false;
    host_.Step([&](engine::SdlHost& h) {
      saved = h.SaveFrame(file);
      return true;
    });
    return saved;
  }
  // About a frame at the cap; measured frames vary.
  double FrameStep() const override { return FrameCapClock::StepFor(host_.world().time().targetFrameRate); }

 private:
  engine::SdlHost& host_;
  GameFrames& frames_;
};

}  // namespace

// Needs offscreenDir to be set, as it is dereferenced without a test; main calls this only in that
// case.
int RunOffscreen(const AppOptions& options) {
  std::unique_ptr<World> world = MakeProgramWorld(options.seed, true, options.startTime);
  // Set before the game starts, so the boot scene already loads at this size.
  world->Get<engine::Screen>().SetSize(720, 1280);
  if (std::optional<std::string> why = StartGame(*world)) return Fail(*why);
  GameFrames frames(*world, [&] {
    world->Frame();
    return true;
  });
  const std::filesystem::path dir = *options.offscreenDir;
  int status = 0;
  if (options.script) {
    OffscreenStage stage(*world, frames);
    status = PlayScript(*options.script, *world, frames, stage, dir);
  } else {
    engine::OffscreenRenderer renderer(world->log());
    for (double t : options.PictureTimes()) {
      bool goOn = true;
      // At least one frame runs before each picture, even for time 0. The margin saves an extra
      // frame when the summed steps round to just under t.
      do {
        goOn = frames();
      } while (goOn && world->time().realtimeSinceStartup < t - 1e-9);
      if (frames.startError()) return Fail(*frames.startError());
      std::filesystem::path file = dir / PictureName(t);
      if (!renderer.RenderToPng(*world, file)) return Fail("could not write " + file.string());
      std::printf("%s\n", file.string().c_str());
      // A game that quits early still gets the picture of its last frame, then the remaining times
      // are dropped.
      if (!goOn) break;
    }
  }
  // Quitting commits the store, as closing the window does.
  if (!world->quitRequested()) world->RequestQuit();
  return status;
}

int RunWindow(const AppOptions& options) {
  if (!engine::SdlHost::DisplayAvailable())
    return Fail("no display to open a window on; run with --offscreen DIR to render pictures instead");
  std::unique_ptr<World> world = MakeProgramWorld(options.seed, false, options.startTime);
  std::string error;
  engine::SdlHostOptions window;
  window.title = "格刃之塔";  // the game's name, as its screens show it
  // Declared after the world it works on, so it is destroyed before it.
  std::unique_ptr<engine::SdlHost> host = engine::SdlHost::Open(*world, window, &error);
  if (!host) return Fail("no window could be opened (" + error + "); run with --offscreen DIR instead");
  engine::InstallSdlAudio(*world);
  if (std::optional<std::string> why = StartGame(*world)) return Fail(*why);

  int status = 0;
  if (options.script) {
    GameFrames frames(*world, [&] { return host->Step(); });
    WindowStage stage(*host, frames);
    status = PlayScript(*options.script, *world, frames, stage, std::filesystem::current_path());
  } else {
    FirstSceneWatch watch(*world);
    std::optional<std::string> startError;
    bool saved = true;
    int count = 0;
    const double shotAt = options.at.value_or(1.0);
    // Returning false ends the run. The screenshot is tested before the frame limit, so a frame
    // that meets both is still saved; counting comes first, so --frames 3 ends after the third
    // frame.
    host->Run([&](engine::SdlHost& h) {
      ++count;
      if ((startError = watch.AfterFrame())) return false;
      if (options.screenshot && world->time().realtimeSinceStartup >= shotAt) {
        saved = h.SaveFrame(*options.screenshot);
        return false;
      }
      return !(options.frames && count >= *options.frames);
    });
    if (startError) status = Fail(*startError);
    else if (!saved) status = Fail("could not save the window's frame to " + *options.screenshot);
  }
  // Closing the window may have asked for the quit already; it is not asked twice.
  if (!world->quitRequested()) world->RequestQuit();
  return status;
}
