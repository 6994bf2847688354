#pragma once
// The progress of a LoadSceneAsync, shared between the scene manager and the caller.
//
// The scene is "read" over kReadSteps frames (progress 0.3, 0.6, 0.9 at the SceneSwitch phase
// of each), then holds at 0.9 while allowSceneActivation is false; at the first SceneSwitch
// phase after it reached 0.9 with activation allowed, the scene switches in and progress is 1.
// isDone() is also true for a load that ended without switching: refused at once (unknown
// scene) or replaced by a later LoadScene/LoadSceneAsync before it activated.
#include <string>
#include <utility>

namespace engine {

class AsyncLoad {
 public:
  static constexpr int kReadSteps = 3;
  static constexpr float kHoldProgress = 0.9f;

  explicit AsyncLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

  bool allowSceneActivation = true;

  const std::string& sceneName() const { return sceneName_; }
  float progress() const {
    static constexpr float kRead[kReadSteps + 1] = {0.0f, 0.3f, 0.6f, kHoldProgress};
    return state_ == State::Activated ? 1.0f : kRead[step_];
  }
  bool isDone() const { return state_ != State::Loading; }
  bool activated() const { return state_ == State::Activated; }
  // Refused or replaced: it will never activate.
  bool abandoned() const { return state_ == State::Abandoned; }

 private:
  friend class SceneManager;
  enum class State { Loading, Activated, Abandoned };

  bool read() const { return step_ == kReadSteps; }
  void Step() {
    if (step_ < kReadSteps) ++step_;
  }

  std::string sceneName_;
  int step_ = 0;
  State state_ = State::Loading;
};

}  // namespace engine
