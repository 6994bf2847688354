// One animator step of 500 animators, each in a looping state whose clip has 3 events.
// Two clip lengths: 1 s (a typical idle: most steps fire nothing) and 0.05 s (about one event
// per animator per step). The floor beside them is the message dispatch alone: the same
// number of SendMessage calls made directly, which every fired event costs at least.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller_library.hpp"
#include "engine/anim/animator_system.hpp"
#include "engine/core/world.hpp"

namespace {

using namespace engine;

constexpr int kAnimators = 500;

class Counter : public Component {
 public:
  explicit Counter(long* fired) {
    for (const char* m : {"OnAttackSound", "OnHit", "OnDeriveStart"})
      RegisterMessage(m, [fired](const MessageArg&) { ++*fired; });
  }
};

nlohmann::json LoopController(float length) {
  return nlohmann::json{
      {"clips",
       {{{"name", "loop"},
         {"length", length},
         {"loop", true},
         {"events",
          {{{"time", length * 0.25f}, {"function", "OnAttackSound"}},
           {{"time", length * 0.5f}, {"function", "OnHit"}},
           {{"time", length * 0.75f}, {"function", "OnDeriveStart"}, {"string", "1002"}}}}}}},
      {"states", {{{"name", "Loop"}, {"clip", "loop"}}}}};
}

void BM_AnimatorStep(benchmark::State& state) {
  const float length = static_cast<float>(state.range(0)) / 1000.0f;
  World world;
  auto controller = world.Get<AnimatorControllerLibrary>().Add("Animators/loop", LoopController(length));
  long fired = 0;
  for (int i = 0; i < kAnimators; ++i) {
    GameObject* o = world.CreateGameObject("actor" + std::to_string(i));
    o->AddComponent<Counter>(&fired);
    o->AddComponent<Animator>()->SetController(controller);
  }
  world.Frame(1.0 / 60.0);  // sets the frame's delta the steps below reuse
  AnimatorSystem& system = world.Get<AnimatorSystem>();
  fired = 0;
  for (auto _ : state) system.Tick(FramePhase::Animation);
  state.counters["animators"] = kAnimators;
  state.counters["events/step"] = static_cast<double>(fired) / static_cast<double>(state.iterations());
  state.counters["per_animator"] = benchmark::Counter(static_cast<double>(kAnimators),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimatorStep)->Arg(1000)->Arg(50)->ArgName("clip_ms");

// Floor: one SendMessage on each of the 500 objects per iteration (the 50 ms clip's rate).
void BM_AnimatorStepFloor_SendMessage(benchmark::State& state) {
  World world;
  long fired = 0;
  std::vector<GameObject*> objects;
  for (int i = 0; i < kAnimators; ++i) {
    GameObject* o = world.CreateGameObject("actor" + std::to_string(i));
    o->AddComponent<Counter>(&fired);
    objects.push_back(o);
  }
  const MessageArg arg = std::string("1002");
  for (auto _ : state)
    for (GameObject* o : objects) o->SendMessage("OnHit", arg);
  benchmark::DoNotOptimize(fired);
  state.counters["events/step"] = kAnimators;
}
BENCHMARK(BM_AnimatorStepFloor_SendMessage);

}  // namespace
