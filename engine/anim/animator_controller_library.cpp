/*
 * Keeps one cache, keyed by path, that Load and Add both write. Load answers from it first, so an
 * added controller hides a file of the same path, and otherwise runs the loader and parses the
 * JSON.
 */
#include "engine/anim/animator_controller_library.hpp"

#include "engine/core/world.hpp"

namespace engine {

AnimatorControllerLibrary::AnimatorControllerLibrary(World& world) : world_(world) {
  // Without a resources service the loader stays empty, and Load treats every uncached path as
  // missing.
  if (world.services().resources)
    loader_ = [&world](std::string_view path) { return world.resources().LoadJson(path); };
}

void AnimatorControllerLibrary::SetLoader(Loader loader) {
  loader_ = std::move(loader);
  cache_.clear();
}

std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Load(std::string_view path) {
  std::string key(path);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  std::optional<nlohmann::json> data;
  if (loader_) data = loader_(path);
  std::shared_ptr<const AnimatorController> controller;
  if (!data)
    world_.log().EngineError("Animator controller '" + key + "' not found");
  else
    controller = AnimatorController::FromJson(key, *data, world_.log());
  // A null result is stored too, so a missing path logs its error once and is not tried again
  // until Add, SetLoader or Clear.
  cache_[std::move(key)] = controller;
  return controller;
}

std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Add(std::string path,
                                                                         const nlohmann::json& data) {
  auto controller = AnimatorController::FromJson(path, data, world_.log());
  cache_[std::move(path)] = controller;
  return controller;
}

}  // namespace engine
