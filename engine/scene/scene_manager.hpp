#pragma once
// Scene loading. A scene is a template of root objects, {"name": "HomeScene", "roots": [...]},
// at the resource path "Scenes/<name>" of the world's TemplateLibrary.
//
// Loads are requests, applied at the SceneSwitch phase of a frame (after the frame's
// LateUpdates and deferred destruction), so asking from any hook is safe:
//   1. world.DestroySceneObjects(): every object that does not persist goes, with its
//      OnDisable and OnDestroy;
//   2. the scene's roots are built, all of them before any wakes, then switched on in order;
//   3. world.SetActiveSceneName(name);
//   4. the sceneLoaded callbacks run, with the scene's name.
// Only one switch is pending at a time: a later request replaces an earlier one that has not
// activated yet (an AsyncLoad replaced so reads abandoned()). A request made while a switch is
// being applied (from an OnDestroy, an Awake of the new scene or a sceneLoaded callback) waits
// for the next frame's SceneSwitch phase. An unknown scene is refused at once with an engine
// error, and any pending request stays as it was.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/frame_system.hpp"
#include "engine/scene/async_load.hpp"

namespace engine {

class World;

class SceneManager final : public FrameSystem {
 public:
  explicit SceneManager(World& world);
  ~SceneManager() override;
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  static std::string ScenePath(std::string_view name) { return "Scenes/" + std::string(name); }

  // Switches at this frame's SceneSwitch phase (the next frame's when called between frames
  // or during a switch). False, with an engine error, when there is no such scene.
  bool LoadScene(std::string_view name);
  // Never null; for an unknown scene the handle is already done and abandoned().
  std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name);

  bool switchPending() const { return pending_ != nullptr; }
  const std::string& activeSceneName() const;

  std::vector<std::function<void(const std::string& sceneName)>> sceneLoaded;

  void Tick(FramePhase phase) override;

 private:
  bool Exists(std::string_view name, const char* caller);
  void Request(std::shared_ptr<AsyncLoad> load, bool immediate);
  void Apply(AsyncLoad& load);

  World& world_;
  std::shared_ptr<AsyncLoad> pending_;
  bool pendingImmediate_ = false;  // a LoadScene: no reading steps, switches at once
};

}  // namespace engine
