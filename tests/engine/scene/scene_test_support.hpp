#pragma once
// Shared by the scene tests: a world whose templates come from an in-memory file map, and
// test component types registered under "Probe" and "Partner".
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/template_library.hpp"

namespace engine::test {

using nlohmann::json;
using Journal = std::vector<std::string>;

class Partner : public Component {
 public:
  int power = 0;
};

// Records what its Awake saw; Awake and OnDestroy also go to the world's ProbeJournal.
class Probe : public Component {
 public:
  float speed = 0;
  std::string label;

  bool awoke = false;
  float speedAtAwake = -1;
  int partnerPowerAtAwake = -1;
  int childProbesAtAwake = -1;
  int probesInWorldAtAwake = -1;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// The world's journal for Probe hooks (a per-world subsystem, so tests stay independent).
struct ProbeJournal {
  Journal lines;
};

inline void Probe::Awake() {
  awoke = true;
  speedAtAwake = speed;
  if (auto* p = GetComponent<Partner>()) partnerPowerAtAwake = p->power;
  childProbesAtAwake = static_cast<int>(gameObject()->GetComponentsInChildren<Probe>(true).size()) - 1;
  probesInWorldAtAwake = static_cast<int>(world().FindObjectsOfType<Probe>(true).size());
  world().Get<ProbeJournal>().lines.push_back(name() + ":Awake");
}

inline void Probe::OnDestroy() { world().Get<ProbeJournal>().lines.push_back(name() + ":OnDestroy"); }

inline void RegisterTestComponents(ComponentRegistry& registry) {
  registry.Register<Probe>(
      "Probe",
      [](Probe& p, const json& j) {
        p.speed = j.value("speed", p.speed);
        p.label = j.value("label", p.label);
      },
      [](const Probe& p, json& j) {
        j["speed"] = p.speed;
        j["label"] = p.label;
      });
  registry.Register<Partner>(
      "Partner", [](Partner& p, const json& j) { p.power = j.value("power", p.power); },
      [](const Partner& p, json& j) { j["power"] = p.power; });
}

// A world reading templates from `files` (resource path -> JSON), with the test types registered.
struct TemplateWorld {
  World world;
  std::map<std::string, json> files;
  std::map<std::string, int> reads;

  TemplateWorld() {
    RegisterTestComponents(world.Get<ComponentRegistry>());
    world.Get<TemplateLibrary>().SetLoader([this](std::string_view path) -> std::optional<json> {
      ++reads[std::string(path)];
      auto it = files.find(std::string(path));
      if (it == files.end()) return std::nullopt;
      return it->second;
    });
  }
  Journal& journal() { return world.Get<ProbeJournal>().lines; }
};

inline ::testing::AssertionResult Near(Vec3 a, Vec3 b, float eps = 1e-4f) {
  if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

// Equal JSON, numbers compared within eps (Euler angles pass through quaternions).
inline ::testing::AssertionResult JsonNear(const json& a, const json& b, const std::string& at = "") {
  if (a.is_number() && b.is_number()) {
    if (std::fabs(a.get<double>() - b.get<double>()) <= 1e-3) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << at << ": " << a << " vs " << b;
  }
  if (a.type() != b.type() || a.size() != b.size())
    return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
  if (a.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it) {
      if (!b.contains(it.key())) return ::testing::AssertionFailure() << at << "/" << it.key() << " missing";
      if (auto r = JsonNear(it.value(), b[it.key()], at + "/" + it.key()); !r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  if (a.is_array()) {
    for (size_t i = 0; i < a.size(); ++i)
      if (auto r = JsonNear(a[i], b[i], at + "/" + std::to_string(i)); !r) return r;
    return ::testing::AssertionSuccess();
  }
  if (a == b) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
}

}  // namespace engine::test
