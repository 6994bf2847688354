#pragma once
// A world with one animated object whose events and state entries land in one journal:
// "3:OnHit" (frame 3 fired OnHit), "3:OnHit(7)" (with its argument), "3=Attack" (the state
// Attack was entered during frame 3, or by a command run just before it; 0 is the set-up).
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller_library.hpp"
#include "engine/anim/animator_recorder.hpp"
#include "engine/core/world.hpp"

namespace engine::anim_test {

class Listener : public Component {
 public:
  void Listen(const std::string& message, std::function<void(const MessageArg&)> handler) {
    RegisterMessage(message, std::move(handler));
  }
};

class AnimWorld {
 public:
  AnimWorld() { world.Get<AnimatorRecorder>(); }

  // An object "hero" with an animator playing `controllerJson`, loaded as "Animators/test".
  Animator* Make(const std::string& controllerJson, const std::string& objectName = "hero") {
    world.Get<AnimatorControllerLibrary>().Add("Animators/test", nlohmann::json::parse(controllerJson));
    object = world.CreateGameObject(objectName);
    listener = object->AddComponent<Listener>();
    animator = object->AddComponent<Animator>();
    animator->SetController("Animators/test");
    if (const AnimatorController* c = animator->controller()) {
      std::set<std::string> messages;
      for (const AnimationClip& clip : c->clips)
        for (const AnimationEvent& e : clip.events) messages.insert(e.function);
      for (const AnimatorState& s : c->states) {
        if (!s.enterMessage.empty()) messages.insert(s.enterMessage);
        if (!s.exitMessage.empty()) messages.insert(s.exitMessage);
      }
      for (const std::string& m : messages)
        listener->Listen(m, [this, m](const MessageArg& arg) { OnMessage(m, arg); });
    }
    FlushStates(0);
    return animator;
  }

  // Commands, ";" between several: "trigger X", "reset X", "bool X 0|1", "play S", "speed F",
  // "timescale F", "mode scaled|unscaled".
  void Run(const std::string& commands) {
    std::istringstream all(commands);
    for (std::string command; std::getline(all, command, ';');) RunOne(command);
  }

  void RunOne(const std::string& command) {
    std::istringstream in(command);
    std::string verb, a, b;
    in >> verb >> a >> b;
    if (verb == "trigger") animator->SetTrigger(a);
    else if (verb == "reset") animator->ResetTrigger(a);
    else if (verb == "bool") animator->SetBool(a, b == "1");
    else if (verb == "play") animator->Play(a);
    else if (verb == "speed") animator->SetSpeed(std::stof(a));
    else if (verb == "timescale") world.SetTimeScale(std::stof(a));
    else if (verb == "mode" && (a == "scaled" || a == "unscaled"))
      animator->SetUpdateMode(a == "unscaled" ? AnimatorUpdateMode::Unscaled : AnimatorUpdateMode::Scaled);
    else if (!verb.empty()) ADD_FAILURE() << "unknown test command " << command;
  }

  // Runs `command` before a frame of `dt` real seconds.
  void Frame(float dt, const std::string& command = {}) {
    const int next = world.time().frameCount + 1;
    Run(command);
    FlushStates(next);
    world.Frame(dt);
    FlushStates(world.time().frameCount);
  }

  std::vector<std::string> journal;
  std::map<std::string, std::string> onEvent;  // event function -> command run inside its handler
  World world;
  GameObject* object = nullptr;
  Listener* listener = nullptr;
  Animator* animator = nullptr;

 private:
  void OnMessage(const std::string& message, const MessageArg& arg) {
    const int frame = world.time().frameCount;
    FlushStates(frame);
    std::string line = std::to_string(frame) + ":" + message;
    if (auto* i = std::get_if<int>(&arg)) line += "(" + std::to_string(*i) + ")";
    if (auto* s = std::get_if<std::string>(&arg)) line += "(" + *s + ")";
    journal.push_back(line);
    if (auto it = onEvent.find(message); it != onEvent.end()) Run(it->second);
    FlushStates(frame);
  }

  void FlushStates(int frame) {
    const auto& states = world.Get<AnimatorRecorder>().states();
    for (; seenStates_ < states.size(); ++seenStates_)
      journal.push_back(std::to_string(frame) + "=" + states[seenStates_].name);
  }

  size_t seenStates_ = 0;
};

}  // namespace engine::anim_test
