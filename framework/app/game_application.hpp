#pragma once
// The game's one application object, on a scene object that persists across scene loads.
//
// Its creation step brings the game up, in this order:
//   1. the game's log channel off (AppEnvironment::switchGameLogOff);
//   2. stored as the instance;
//   3. the facade's creation step: named "__qjapplication__", the 2D and 3D sound components,
//      the store catalogue synced, the remote switches "EnableBanner", "CanIapByRemote" and
//      "CanAdsByRemote" read, persisting across scene loads;
//   4. the frame rate capped at 45;
//   5. the sound-key resolvers over the sound table installed;
//   6. the analytics event "GameLaunch";
//   7. on Android only: "is_vibrate_on" := 0 when it was never set;
//   8. the first scene: while "curGuideState" is 11 or less (the tutorial is not over) the saved
//      records are loaded and "LevelScene" follows; otherwise StartupScene ("HomeScene"; an
//      empty one loads nothing). Immediate loads: the scene switches at the frame's end;
//   9. the log line "Application Awake done".
//
// It also owns the global slow motion (BulletTime, on real time), saves the level's play time
// and commits the preference store when the application is paused, and clears the local
// notifications whenever the application gains or loses focus.
//
// A scene that holds one, loaded again, brings a second one that runs the whole sequence
// again; so only the boot scene holds it, and the sequence never loads that scene.
#include <string>

#include "engine/core/object.hpp"
#include "engine/tween/tween_ref.hpp"
#include "framework/app/qj_application_imp.hpp"
#include "framework/core/delegates.hpp"

class GameApplication : public QJApplicationImp {
 public:
  static constexpr const char* kGameLaunchEvent = "GameLaunch";
  static constexpr const char* kAwakeDone = "Application Awake done";
  static constexpr const char* kBulletTimeEnterId = "bulletTimeEnter";
  static constexpr const char* kBulletTimeExitId = "bulletTimeExit";
  static constexpr float kFixedStep = 0.02f;  // seconds per physics step at time scale 1
  static constexpr int kFrameRate = 45;
  static constexpr int kLastGuideState = 11;  // "curGuideState" up to this: the tutorial runs

  // The stored instance when there is one (null once it was destroyed); otherwise a new
  // object with a GameApplication, whose creation step runs at once.
  static GameApplication* Instance();
  // The stored instance, or null; never makes one (for code that only adjusts a running game).
  static GameApplication* Running();
  // The scene loaded first once the tutorial is over; per world, "HomeScene" unless set.
  static std::string& StartupScene();

  // Slow motion to the tuning record's BulletTimeScale (or `timeScale`) over `enterTime` real
  // seconds, then back to 1 over `exitTime`; `overCb` runs once it is back. While one runs a
  // new request only calls its own `overCb` at once.
  void BulletTime(float enterTime, float exitTime, ED_Void overCb);
  void BulletTime(float enterTime, float exitTime, float timeScale, ED_Void overCb);
  // Ends any slow motion at once: time scale 1, fixed step 0.02 s, no callback.
  void StopBulletTime();
  // Holds slow motion where it stands while the game is paused (it must not move the time scale
  // under a pause screen), or lets it go on: a running one stops and resumes, and one started
  // while held waits for the release.
  void HoldBulletTime(bool hold);
  // A slow motion is running, from its start until its end callback.
  bool isBulletTime = false;

  // The game never asks the platform to log the player in.
  void Login() override {}

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  void LoadFirstScene();
  engine::TweenRef TweenTimeScale(float to, float seconds, const char* id);

  bool bulletTimeHeld_ = false;
};

struct GameApplicationState {
  engine::Handle<GameApplication> instance;
  bool stored = false;  // an instance was stored: an empty handle now means it was destroyed
  std::string StartupScene = "HomeScene";
};

// The time scale and the fixed step that goes with it (0.02 s x scale; the engine floors it).
void ApplyGameTimeScale(engine::World& world, float scale);
