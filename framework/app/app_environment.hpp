#pragma once
// What the application object's start-up asks of the build it runs in, per world so a test can
// pretend to be a phone: the platform kind (the vibration default differs on Android; the shop
// sells store products on iPhone only) and whether the creation step switches the game's log
// channel off.
//
//   engine::testing::Driver d;
//   d.world().Get<AppEnvironment>().platform = AppPlatform::Android;
//   BootGame(d.world());
enum class AppPlatform { Desktop, Android, IPhone };

struct AppEnvironment {
#if defined(__ANDROID__)
  AppPlatform platform = AppPlatform::Android;
#else
  AppPlatform platform = AppPlatform::Desktop;
#endif
  // The game switches its log channel off first thing at start-up, so every later game line
  // goes nowhere. Tests that read those lines keep it on here.
  bool switchGameLogOff = true;
};
