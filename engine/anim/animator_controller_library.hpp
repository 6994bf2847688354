#pragma once
// The world's animator controllers by resource path ("Animators/hero"): each file is read once
// through the injected loader, parsed, and shared by every animator that names it.
// By default the files are the world's resources. A missing or unreadable controller is one engine error
// and an empty result from then on.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/anim/animator_controller.hpp"

namespace engine {

class World;

class AnimatorControllerLibrary {
 public:
  using Loader = std::function<std::optional<nlohmann::json>(std::string_view path)>;

  explicit AnimatorControllerLibrary(World& world);

  // Replaces the loader and forgets what was loaded through the previous one.
  void SetLoader(Loader loader);
  // The controller at `path`, or null.
  std::shared_ptr<const AnimatorController> Load(std::string_view path);
  // Parses `data` as the controller at `path`, in place of any file there (tests, tools).
  std::shared_ptr<const AnimatorController> Add(std::string path, const nlohmann::json& data);
  void Clear() { cache_.clear(); }

 private:
  World& world_;
  Loader loader_;
  std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> cache_;  // null: missing
};

}  // namespace engine
