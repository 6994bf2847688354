// The window's events as the world hears them.
#include "engine/backend/sdl/sdl_input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// Keeps both kinds of callback in one list, so a test can check their order relative to each other
// as well as their number.
class AppEvents : public Component {
 public:
  std::vector<std::string> seen;

 protected:
  void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};

// SDL_Event is a union, so the coordinates must go into the member that matches the type. For a
// motion event the button argument is ignored.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
  }
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event Window(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  return e;
}

// The router is built on the world and so is declared after it. The screen size is fixed here
// because the flipped y positions expected below depend on a height of 1280.
class SdlEvents : public ::testing::Test {
 protected:
  SdlEvents() : router(world) {
    world.Get<Screen>().SetSize(720, 1280);
    app = world.CreateGameObject("app")->AddComponent<AppEvents>();
  }
  Input& input() { return world.Get<Input>(); }

  World world;
  SdlEventRouter router;
  AppEvents* app;
};

// Positions are pixel centres with y counted from the bottom: x + 0.5 and 1280 - y - 0.5. Row 0
// gives 1279.5, row 40 gives 1239.5 and the last row, 1279, gives 0.5.
TEST_F(SdlEvents, TheLeftButtonIsTheFingerWithYFlipped) {
  router.Apply(Mouse(SDL_MOUSEBUTTONDOWN, 100, 0));
  router.Apply(Mouse(SDL_MOUSEMOTION, 120, 40));
  // Applied events are read back after a frame has run; the two applied above arrive in that one
  // frame, in order.
  world.Frame();
  const auto& events = input().pointerEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, PointerEventKind::Down);
  EXPECT_EQ(events[0].position, (Vec2{100.5f, 1279.5f})) << "the top row is the highest y";
  EXPECT_EQ(events[1].position, (Vec2{120.5f, 1239.5f}));
  EXPECT_TRUE(input().GetMouseButton(0));

  // The right button's press and release must leave no trace, so the next frame holds just the
  // left button's release.
  router.Apply(Mouse(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_BUTTON_RIGHT));  // not a finger
  router.Apply(Mouse(SDL_MOUSEBUTTONUP, 300, 300, SDL_BUTTON_RIGHT));
  router.Apply(Mouse(SDL_MOUSEBUTTONUP, 130, 1279));
  world.Frame();
  ASSERT_EQ(input().pointerEvents().size(), 1u);
  EXPECT_EQ(input().pointerEvents()[0].kind, PointerEventKind::Up);
  EXPECT_EQ(input().pointerEvents()[0].position, (Vec2{130.5f, 0.5f}));
  EXPECT_TRUE(input().GetMouseButtonUp(0));
}

TEST_F(SdlEvents, KeysByNameWithEscapeAsBack) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  } cases[] = {{SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_F1, KeyCode::F1},
               {SDLK_F12, KeyCode::F12},       {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},
               {SDLK_0, KeyCode::Alpha0},      {SDLK_9, KeyCode::Alpha9},      {SDLK_RETURN, KeyCode::Return},
               {SDLK_KP_ENTER, KeyCode::Return}, {SDLK_SPACE, KeyCode::Space}, {SDLK_LEFT, KeyCode::LeftArrow},
               {SDLK_CAPSLOCK, KeyCode::None}};
  // Several SDL keys may share one engine key, as Escape and the back key do, and a key without a
  // counterpart gives None.
  for (const Case& c : cases) EXPECT_EQ(KeyCodeFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);

  router.Apply(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  router.Apply(Key(SDL_KEYDOWN, SDLK_F5));
  world.Frame();
  EXPECT_TRUE(input().GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input().GetKey(KeyCode::F5));
  // F5 is still held from the frame before, so the repeat must not count as a new press. Escape's
  // release in the same frame must still be seen.
  router.Apply(Key(SDL_KEYDOWN, SDLK_F5, true));  // the keyboard's auto-repeat
  router.Apply(Key(SDL_KEYUP, SDLK_ESCAPE));
  world.Frame();
  EXPECT_FALSE(input().GetKeyDown(KeyCode::F5));
  EXPECT_TRUE(input().GetKeyUp(KeyCode::Escape));
}

TEST_F(SdlEvents, FocusMinimiseAndClose) {
  world.Frame();  // the component wakes
  // The press and the loss of focus fall in the same frame, so the router has to deal with input
  // that the world has not yet handed out.
  router.Apply(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
  router.Apply(Key(SDL_KEYDOWN, SDLK_SPACE));
  router.Apply(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  world.Frame();
  ASSERT_EQ(input().pointerEvents().size(), 1u) << "the press is dropped, the finger lifts";
  EXPECT_EQ(input().pointerEvents()[0].kind, PointerEventKind::Up);
  // No key-up event was sent for Space. Losing the focus has to release held keys itself, because
  // a release made while another window has the focus would not arrive here and the key would stay
  // down.
  EXPECT_FALSE(input().GetKey(KeyCode::Space));
  router.Apply(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  // A repeated minimise or restore must not repeat the callback: four events give one pause and
  // one resume. No frame runs between these calls and the check, so the component hears them
  // during Apply itself.
  router.Apply(Window(SDL_WINDOWEVENT_MINIMIZED));
  router.Apply(Window(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(router.minimized());
  router.Apply(Window(SDL_WINDOWEVENT_RESTORED));
  router.Apply(Window(SDL_WINDOWEVENT_RESTORED));  // restored again without a minimise first
  EXPECT_EQ(app->seen, (std::vector<std::string>{"blur", "focus", "pause", "resume"}));

  // Nothing so far, neither losing the focus nor being minimised, may count as a wish to quit.
  EXPECT_FALSE(world.quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  router.Apply(Window(SDL_WINDOWEVENT_CLOSE));
  router.Apply(quit);
  EXPECT_TRUE(world.quitRequested());
}

}  // namespace
}  // namespace engine
