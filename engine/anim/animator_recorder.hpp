#pragma once
// What the world's animators did, for tests: every SetTrigger and every state entered, with
// the object's name and the game time. Optional and per world: animators record only once a
// test has made it (`world.Get<AnimatorRecorder>()`).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AnimatorRecorder {
 public:
  struct Entry {
    std::string object;
    std::string name;  // the trigger, or the state entered
    float time = 0;    // scaled game time
  };

  void RecordTrigger(std::string object, std::string trigger, float time) {
    triggers_.push_back({std::move(object), std::move(trigger), time});
  }
  void RecordState(std::string object, std::string state, float time) {
    states_.push_back({std::move(object), std::move(state), time});
  }

  const std::vector<Entry>& triggers() const { return triggers_; }
  const std::vector<Entry>& states() const { return states_; }
  bool HasTrigger(std::string_view object, std::string_view trigger) const { return Has(triggers_, object, trigger); }
  bool HasEntered(std::string_view object, std::string_view state) const { return Has(states_, object, state); }
  void Clear() {
    triggers_.clear();
    states_.clear();
  }

 private:
  static bool Has(const std::vector<Entry>& list, std::string_view object, std::string_view name) {
    for (const Entry& e : list)
      if (e.object == object && e.name == name) return true;
    return false;
  }

  std::vector<Entry> triggers_;
  std::vector<Entry> states_;
};

}  // namespace engine
