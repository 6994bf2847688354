#include "engine/world/register_world_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/camera_brain.hpp"
#include "engine/world/json_fields.hpp"
#include "engine/world/light.hpp"
#include "engine/world/line_renderer.hpp"
#include "engine/world/particle_system.hpp"
#include "engine/world/renderer.hpp"
#include "engine/world/virtual_camera.hpp"

namespace engine {

namespace {

using nlohmann::json;
using json_fields::Read;
using json_fields::Write;

const json* Object(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_object() ? &*it : nullptr;
}

// ---------------------------------------------------------------- cameras

void LoadCamera(Camera& c, const json& j) {
  Read(j, "fieldOfView", c.fieldOfView);
  Read(j, "orthographic", c.orthographic);
  Read(j, "orthographicSize", c.orthographicSize);
  Read(j, "nearClipPlane", c.nearClipPlane);
  Read(j, "farClipPlane", c.farClipPlane);
  Read(j, "depth", c.depth);
  Read(j, "cullingMask", c.cullingMask);
  Read(j, "backgroundColor", c.backgroundColor);
  if (float aspect = 0; Read(j, "aspect", aspect)) c.SetAspect(aspect);
}

void SaveCamera(const Camera& c, json& j) {
  j["fieldOfView"] = c.fieldOfView;
  j["orthographic"] = c.orthographic;
  j["orthographicSize"] = c.orthographicSize;
  j["nearClipPlane"] = c.nearClipPlane;
  j["farClipPlane"] = c.farClipPlane;
  j["depth"] = c.depth;
  j["cullingMask"] = c.cullingMask;
  j["backgroundColor"] = Write(c.backgroundColor);
}

const char* BlendName(BlendStyle s) {
  return s == BlendStyle::Cut ? "Cut" : s == BlendStyle::Linear ? "Linear" : "EaseInOut";
}

void LoadBrain(CameraBrain& b, const json& j) {
  if (const json* blend = Object(j, "defaultBlend")) {
    std::string style;
    if (Read(*blend, "style", style))
      b.defaultBlend.style = style == "Cut" ? BlendStyle::Cut : style == "Linear" ? BlendStyle::Linear : BlendStyle::EaseInOut;
    Read(*blend, "time", b.defaultBlend.time);
  }
  Read(j, "ignoreTimeScale", b.ignoreTimeScale);
}

void SaveBrain(const CameraBrain& b, json& j) {
  j["defaultBlend"] = {{"style", BlendName(b.defaultBlend.style)}, {"time", b.defaultBlend.time}};
  j["ignoreTimeScale"] = b.ignoreTimeScale;
}

std::vector<NoiseOctave> ReadOctaves(const json& axis) {
  std::vector<NoiseOctave> out;
  if (!axis.is_array()) return out;
  for (const auto& o : axis) {
    if (o.is_array() && o.size() == 2 && o[0].is_number() && o[1].is_number())
      out.push_back({o[0].get<float>(), o[1].get<float>()});
    else if (o.is_object())
      out.push_back({o.value("frequency", 1.0f), o.value("amplitude", 0.0f)});
  }
  return out;
}

NoiseProfile ReadProfile(const json& p) {
  if (p.is_string()) return p.get<std::string>() == "Shake6D" ? NoiseProfile::Shake6D() : NoiseProfile{};
  NoiseProfile profile;
  if (!p.is_object()) return profile;
  for (const char* part : {"position", "rotation"}) {
    auto it = p.find(part);
    if (it == p.end() || !it->is_array()) continue;
    auto& axes = std::string_view(part) == "position" ? profile.position : profile.rotation;
    for (size_t a = 0; a < 3 && a < it->size(); ++a) axes[a] = ReadOctaves((*it)[a]);
  }
  return profile;
}

json WriteProfile(const NoiseProfile& p) {
  auto axes = [](const std::vector<NoiseOctave>(&list)[3]) {
    json out = json::array();
    for (const auto& axis : list) {
      json octaves = json::array();
      for (const auto& o : axis) octaves.push_back(json::array({o.frequency, o.amplitude}));
      out.push_back(octaves);
    }
    return out;
  };
  return {{"position", axes(p.position)}, {"rotation", axes(p.rotation)}};
}

void LoadVirtualCamera(VirtualCamera& c, const json& j) {
  Read(j, "priority", c.priority);
  Read(j, "followOffset", c.followOffset);
  Read(j, "followOffsetInTargetSpace", c.followOffsetInTargetSpace);
  if (const json* lens = Object(j, "lens")) {
    Read(*lens, "fieldOfView", c.lens.fieldOfView);
    Read(*lens, "orthographicSize", c.lens.orthographicSize);
    Read(*lens, "nearClipPlane", c.lens.nearClipPlane);
    Read(*lens, "farClipPlane", c.lens.farClipPlane);
  }
  if (const json* noise = Object(j, "noise")) {
    int seed = 0;
    Read(*noise, "seed", seed);
    auto profile = noise->find("profile");
    CameraNoise& n = c.AddNoise(profile != noise->end() ? ReadProfile(*profile) : NoiseProfile::Shake6D(),
                                static_cast<std::uint32_t>(seed));
    Read(*noise, "amplitudeGain", n.amplitudeGain);
    Read(*noise, "frequencyGain", n.frequencyGain);
  }
}

void SaveVirtualCamera(const VirtualCamera& c, json& j) {
  j["priority"] = c.priority;
  j["followOffset"] = Write(c.followOffset);
  j["followOffsetInTargetSpace"] = c.followOffsetInTargetSpace;
  j["lens"] = {{"fieldOfView", c.lens.fieldOfView},
               {"orthographicSize", c.lens.orthographicSize},
               {"nearClipPlane", c.lens.nearClipPlane},
               {"farClipPlane", c.lens.farClipPlane}};
  if (const CameraNoise* n = c.noise())
    j["noise"] = {{"amplitudeGain", n->amplitudeGain},
                  {"frequencyGain", n->frequencyGain},
                  {"seed", n->seed()},
                  {"profile", WriteProfile(n->profile)}};
}

// ---------------------------------------------------------------- lights and renderers

void LoadLight(Light& l, const json& j) {
  std::string type;
  if (Read(j, "type", type))
    l.type = type == "Point" ? LightType::Point : type == "Spot" ? LightType::Spot : LightType::Directional;
  Read(j, "color", l.color);
  Read(j, "intensity", l.intensity);
  Read(j, "range", l.range);
  Read(j, "spotAngle", l.spotAngle);
  Read(j, "shadowStrength", l.shadowStrength);
}

void SaveLight(const Light& l, json& j) {
  j["type"] = l.type == LightType::Point ? "Point" : l.type == LightType::Spot ? "Spot" : "Directional";
  j["color"] = Write(l.color);
  j["intensity"] = l.intensity;
  j["range"] = l.range;
  j["spotAngle"] = l.spotAngle;
  j["shadowStrength"] = l.shadowStrength;
}

void ReadBlock(const json& j, MaterialPropertyBlock& block) {
  if (const json* colors = Object(j, "colors"))
    for (const auto& [name, v] : colors->items())
      if (Color c; json_fields::ReadColor(v, c)) block.SetColor(name, c);
  if (const json* floats = Object(j, "floats"))
    for (const auto& [name, v] : floats->items())
      if (v.is_number()) block.SetFloat(name, v.get<float>());
  if (const json* vectors = Object(j, "vectors"))
    for (const auto& [name, v] : vectors->items())
      if (v.is_array() && v.size() == 4 && v[0].is_number() && v[1].is_number() && v[2].is_number() && v[3].is_number())
        block.SetVector(name, {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()});
  if (const json* offsets = Object(j, "textureOffsets"))
    for (const auto& [name, v] : offsets->items())
      if (Vec2 o; json_fields::Read(json{{"v", v}}, "v", o)) block.SetTextureOffset(name, o);
}

json WriteBlock(const MaterialPropertyBlock& block) {
  json out = json::object();
  for (const auto& [name, c] : block.colors()) out["colors"][name] = Write(c);
  for (const auto& [name, f] : block.floats()) out["floats"][name] = f;
  for (const auto& [name, v] : block.vectors()) out["vectors"][name] = json::array({v.x, v.y, v.z, v.w});
  for (const auto& [name, o] : block.textureOffsets()) out["textureOffsets"][name] = Write(o);
  return out;
}

void LoadRenderer(Renderer& r, const json& j) {
  Read(j, "model", r.model);
  Read(j, "color", r.color);
  Read(j, "visible", r.visible);
  Read(j, "sortingOrder", r.sortingOrder);
  if (const json* props = Object(j, "properties")) {
    MaterialPropertyBlock block;
    ReadBlock(*props, block);
    r.SetPropertyBlock(block);
  }
  if (const json* material = Object(j, "material")) ReadBlock(*material, r.material());
}

void SaveRenderer(const Renderer& r, json& j) {
  j["model"] = r.model;
  j["color"] = Write(r.color);
  j["visible"] = r.visible;
  j["sortingOrder"] = r.sortingOrder;
  if (r.HasPropertyBlock()) j["properties"] = WriteBlock(r.propertyBlock());
  if (!r.material().isEmpty()) j["material"] = WriteBlock(r.material());
}

void LoadLine(LineRenderer& l, const json& j) {
  if (auto it = j.find("positions"); it != j.end() && it->is_array()) {
    std::vector<Vec3> points;
    for (const auto& p : *it)
      if (Vec3 v; json_fields::ReadVec3(p, v)) points.push_back(v);
    l.SetPositions(std::move(points));
  }
  Read(j, "loop", l.loop);
  Read(j, "useWorldSpace", l.useWorldSpace);
  Read(j, "startWidth", l.startWidth);
  Read(j, "endWidth", l.endWidth);
  if (!Read(j, "colorGradient", l.colorGradient)) {
    Color start = l.startColor(), end = l.endColor();
    bool a = Read(j, "startColor", start), b = Read(j, "endColor", end);
    if (a || b) l.SetColors(start, end);
  }
}

void SaveLine(const LineRenderer& l, json& j) {
  json points = json::array();
  for (Vec3 p : l.positions()) points.push_back(Write(p));
  j["positions"] = points;
  j["loop"] = l.loop;
  j["useWorldSpace"] = l.useWorldSpace;
  j["startWidth"] = l.startWidth;
  j["endWidth"] = l.endWidth;
  j["colorGradient"] = Write(l.colorGradient);
}

// ---------------------------------------------------------------- particles

void LoadParticles(ParticleSystem& p, const json& j) {
  auto& m = p.main;
  Read(j, "duration", m.duration);
  Read(j, "looping", m.looping);
  Read(j, "playOnAwake", m.playOnAwake);
  Read(j, "startLifetime", m.startLifetime);
  Read(j, "startSpeed", m.startSpeed);
  Read(j, "startSize", m.startSize);
  Read(j, "startColor", m.startColor);
  Read(j, "gravityModifier", m.gravityModifier);
  Read(j, "maxParticles", m.maxParticles);
  Read(j, "simulationSpeed", m.simulationSpeed);
  Read(j, "useUnscaledTime", m.useUnscaledTime);
  std::string space;
  if (Read(j, "simulationSpace", space)) m.simulationSpace = space == "World" ? ParticleSpace::World : ParticleSpace::Local;
  Read(j, "useAutoRandomSeed", p.useAutoRandomSeed);
  if (int seed = 0; Read(j, "randomSeed", seed)) {
    p.randomSeed = static_cast<std::uint32_t>(seed);
    p.useAutoRandomSeed = false;
  }
  if (const json* e = Object(j, "emission")) {
    Read(*e, "enabled", p.emission.enabled);
    Read(*e, "rateOverTime", p.emission.rateOverTime);
    if (auto it = e->find("bursts"); it != e->end() && it->is_array()) {
      p.emission.bursts.clear();
      for (const auto& b : *it) {
        ParticleBurst burst;
        Read(b, "time", burst.time);
        Read(b, "count", burst.count);
        Read(b, "cycles", burst.cycles);
        Read(b, "interval", burst.interval);
        p.emission.bursts.push_back(burst);
      }
    }
  }
  if (const json* s = Object(j, "shape")) {
    Read(*s, "enabled", p.shape.enabled);
    std::string kind;
    if (Read(*s, "shape", kind))
      p.shape.shape = kind == "Sphere" ? ParticleShape::Sphere : kind == "None" ? ParticleShape::None : ParticleShape::Cone;
    Read(*s, "angle", p.shape.angle);
    Read(*s, "radius", p.shape.radius);
  }
  if (const json* c = Object(j, "colorOverLifetime")) {
    p.colorOverLifetime.enabled = true;
    Read(*c, "enabled", p.colorOverLifetime.enabled);
    Read(*c, "color", p.colorOverLifetime.color);
  }
  if (const json* s = Object(j, "sizeOverLifetime")) {
    p.sizeOverLifetime.enabled = true;
    Read(*s, "enabled", p.sizeOverLifetime.enabled);
    Read(*s, "size", p.sizeOverLifetime.size);
  }
  // Fields may arrive after the system woke on an active object and started on its defaults:
  // it starts again on the template's settings, or stays stopped if it does not play on awake.
  if (p.isActiveAndEnabled()) {
    p.Stop(true);
    if (m.playOnAwake) p.Play();
  }
}

void SaveParticles(const ParticleSystem& p, json& j) {
  const auto& m = p.main;
  j["duration"] = m.duration;
  j["looping"] = m.looping;
  j["playOnAwake"] = m.playOnAwake;
  j["startLifetime"] = Write(m.startLifetime);
  j["startSpeed"] = Write(m.startSpeed);
  j["startSize"] = Write(m.startSize);
  j["startColor"] = Write(m.startColor);
  j["gravityModifier"] = m.gravityModifier;
  j["maxParticles"] = m.maxParticles;
  j["simulationSpace"] = m.simulationSpace == ParticleSpace::World ? "World" : "Local";
  j["simulationSpeed"] = m.simulationSpeed;
  j["useUnscaledTime"] = m.useUnscaledTime;
  j["useAutoRandomSeed"] = p.useAutoRandomSeed;
  if (!p.useAutoRandomSeed) j["randomSeed"] = p.randomSeed;
  json bursts = json::array();
  for (const auto& b : p.emission.bursts)
    bursts.push_back({{"time", b.time}, {"count", b.count}, {"cycles", b.cycles}, {"interval", b.interval}});
  j["emission"] = {{"enabled", p.emission.enabled}, {"rateOverTime", p.emission.rateOverTime}, {"bursts", bursts}};
  const char* shape = p.shape.shape == ParticleShape::Sphere ? "Sphere" : p.shape.shape == ParticleShape::None ? "None" : "Cone";
  j["shape"] = {{"enabled", p.shape.enabled}, {"shape", shape}, {"angle", p.shape.angle}, {"radius", p.shape.radius}};
  j["colorOverLifetime"] = {{"enabled", p.colorOverLifetime.enabled}, {"color", Write(p.colorOverLifetime.color)}};
  j["sizeOverLifetime"] = {{"enabled", p.sizeOverLifetime.enabled}, {"size", Write(p.sizeOverLifetime.size)}};
}

}  // namespace

void RegisterWorldComponents(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera", LoadCamera, SaveCamera);
  registry.Register<CameraBrain>("CameraBrain", LoadBrain, SaveBrain);
  registry.Register<VirtualCamera>("VirtualCamera", LoadVirtualCamera, SaveVirtualCamera);
  registry.Register<Light>("Light", LoadLight, SaveLight);
  registry.Register<Renderer>("Renderer", LoadRenderer, SaveRenderer);
  registry.Register<LineRenderer>("LineRenderer", LoadLine, SaveLine);
  registry.Register<ParticleSystem>("ParticleSystem", LoadParticles, SaveParticles);
}

}  // namespace engine
