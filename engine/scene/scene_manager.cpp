/*
 * Holds at most one requested scene switch and carries it out in the SceneSwitch phase. LoadScene
 * and LoadSceneAsync check that the scene can be read and then store a request; Tick advances an
 * asynchronous one and hands a ready one to Apply. Apply replaces the scene's objects and runs the
 * callbacks.
 */
#include "engine/scene/scene_manager.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/template_builder.hpp"
#include "engine/scene/template_library.hpp"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) { world_.Subscribe(FramePhase::SceneSwitch, this, SystemOrder::Scenes); }

SceneManager::~SceneManager() { world_.Unsubscribe(this); }

const std::string& SceneManager::activeSceneName() const { return world_.activeSceneName(); }

bool SceneManager::Exists(std::string_view name, const char* caller) {
  // Checking loads, parses and caches the whole scene, so Apply normally finds it in the library's
  // cache.
  if (world_.Get<TemplateLibrary>().LoadScene(ScenePath(name))) return true;
  world_.log().EngineError(std::string(caller) + ": no scene '" + std::string(name) + "' (" + ScenePath(name) +
                           "); nothing changes");
  return false;
}

bool SceneManager::LoadScene(std::string_view name) {
  if (!Exists(name, "LoadScene")) return false;
  Request(std::make_shared<AsyncLoad>(std::string(name)), true);
  return true;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  auto load = std::make_shared<AsyncLoad>(std::string(name));
  if (!Exists(name, "LoadSceneAsync")) {
    load->state_ = AsyncLoad::State::Abandoned;
    return load;
  }
  Request(load, false);
  return load;
}

void SceneManager::Request(std::shared_ptr<AsyncLoad> load, bool immediate) {
  // Whoever still holds the replaced handle learns from this state that its scene will not come.
  if (pending_) pending_->state_ = AsyncLoad::State::Abandoned;
  pending_ = std::move(load);
  pendingImmediate_ = immediate;
}

void SceneManager::Tick(FramePhase phase) {
  if (phase != FramePhase::SceneSwitch || !pending_) return;
  if (!pendingImmediate_) {
    // One reading step is made per tick, and the tick that makes a step never activates. Once
    // read, the load stays pending for as long as allowSceneActivation is false.
    if (!pending_->read()) {
      pending_->Step();
      return;
    }
    if (!pending_->allowSceneActivation) return;
  }
  // Taken out first: a request made while this one applies is kept for the next frame.
  std::shared_ptr<AsyncLoad> load = std::move(pending_);
  pending_ = nullptr;
  Apply(*load);
}

void SceneManager::Apply(AsyncLoad& load) {
  const std::string name = load.sceneName();
  // Fetched before anything is destroyed, so a failure leaves the current scene standing. The
  // shared pointer also keeps the nodes alive if a hook clears the library's cache during the
  // switch.
  std::shared_ptr<const TemplateNode> scene = world_.Get<TemplateLibrary>().LoadScene(ScenePath(name));
  if (!scene) {
    world_.log().EngineError("LoadScene: scene '" + name + "' could no longer be read; nothing changes");
    load.state_ = AsyncLoad::State::Abandoned;
    return;
  }
  world_.DestroySceneObjects();

  // Every root exists, fields loaded, before the first one wakes.
  TemplateBuilder builder(world_);
  // Handles instead of plain pointers, because waking one root can destroy a later one. Position i
  // in this list matches child i of the scene node.
  std::vector<Handle<GameObject>> roots;
  roots.reserve(scene->children.size());
  for (const TemplateNode& root : scene->children) roots.emplace_back(builder.Build(root));
  for (size_t i = 0; i < roots.size(); ++i) builder.Finish(roots[i].get(), scene->children[i], nullptr, false);

  world_.SetActiveSceneName(name);
  load.state_ = AsyncLoad::State::Activated;
  // Iterates over a copy, since a callback may add to or clear sceneLoaded, which would invalidate
  // the loop.
  std::vector<std::function<void(const std::string&)>> callbacks = sceneLoaded;
  for (auto& callback : callbacks)
    if (callback) callback(name);
}

}  // namespace engine
