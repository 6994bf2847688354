/*
 * Translates the world's components to and from JSON, one load and one save function for each
 * type, which the registration at the end hands to the registry in pairs. A load works on a
 * component that already has values: a nested block that is absent, or is not an object, leaves
 * its part of the component as it was. Enums travel as strings, and a string the loader does not
 * know picks a fixed fallback. The two halves of a pair meet only through the key names and enum
 * strings, so a change to one side needs the same change on the other.
 */
#include "engine/world/register_world_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/camera_brain.hpp"
#include "engine/world/world_json_fields.hpp"
#include "engine/world/light.hpp"
#include "engine/world/line_renderer.hpp"
#include "engine/world/mesh.hpp"
#include "engine/world/particle_system.hpp"
#include "engine/world/renderer.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "engine/world/virtual_camera.hpp"

namespace engine {

namespace {

using nlohmann::json;

// Looks up a nested block and gives null when the key is missing or holds something other than an
// object, so callers need one test. The pointer leads into `j` itself and is good only while `j`
// lives unchanged. nlohmann's find returns end() on a value that is not an object, so such a `j`
// gives null too.
const json* Object(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_object() ? &*it : nullptr;
}

// ---------------------------------------------------------------- cameras

void LoadCamera(Camera& c, const json& j) {
  ReadField(j, "fieldOfView", c.fieldOfView);
  ReadField(j, "orthographic", c.orthographic);
  ReadField(j, "orthographicSize", c.orthographicSize);
  ReadField(j, "nearClipPlane", c.nearClipPlane);
  ReadField(j, "farClipPlane", c.farClipPlane);
  ReadField(j, "depth", c.depth);
  ReadField(j, "cullingMask", c.cullingMask);
  ReadField(j, "backgroundColor", c.backgroundColor);
  ReadField(j, "renderDepthTexture", c.renderDepthTexture);
  // The aspect goes through its setter, not a plain field, so it is read into a local first and
  // the setter runs only when the template gives a value. Otherwise the placeholder 0 would reach
  // the camera.
  if (float aspect = 0; ReadField(j, "aspect", aspect)) c.SetAspect(aspect);
}

void SaveCamera(const Camera& c, json& j) {
  j["fieldOfView"] = c.fieldOfView;
  j["orthographic"] = c.orthographic;
  j["orthographicSize"] = c.orthographicSize;
  j["nearClipPlane"] = c.nearClipPlane;
  j["farClipPlane"] = c.farClipPlane;
  j["depth"] = c.depth;
  j["cullingMask"] = c.cullingMask;
  j["backgroundColor"] = ToJson(c.backgroundColor);
  j["renderDepthTexture"] = c.renderDepthTexture;
}

// Must stay the inverse of the string test in LoadBrain. EaseInOut is the fallback on both sides,
// so a style added to the enum alone would be saved as "EaseInOut" and come back as that.
const char* BlendName(BlendStyle s) {
  return s == BlendStyle::Cut ? "Cut" : s == BlendStyle::Linear ? "Linear" : "EaseInOut";
}

void LoadBrain(CameraBrain& b, const json& j) {
  if (const json* blend = Object(j, "defaultBlend")) {
    std::string style;
    // Without a "style" key the current style stays; with an unknown one it becomes EaseInOut. The
    // time is read either way, so a template can change just one of the two.
    if (ReadField(*blend, "style", style))
      b.defaultBlend.style = style == "Cut" ? BlendStyle::Cut : style == "Linear" ? BlendStyle::Linear : BlendStyle::EaseInOut;
    ReadField(*blend, "time", b.defaultBlend.time);
  }
  ReadField(j, "ignoreTimeScale", b.ignoreTimeScale);
}

void SaveBrain(const CameraBrain& b, json& j) {
  j["defaultBlend"] = {{"style", BlendName(b.defaultBlend.style)}, {"time", b.defaultBlend.time}};
  j["ignoreTimeScale"] = b.ignoreTimeScale;
}

// Reads one axis of a noise profile. An octave may be a pair or an object, and the two can be
// mixed in one list. Entries of another shape are skipped, and an axis that is not an array gives
// no octaves.
std::vector<NoiseOctave> ReadOctaves(const json& axis) {
  std::vector<NoiseOctave> out;
  if (!axis.is_array()) return out;
  for (const auto& o : axis) {
    // [2, 0.5] becomes frequency 2 and amplitude 0.5. The object form fills gaps instead:
    // {"amplitude": 0.5} gets frequency 1, while {"frequency": 2} gets amplitude 0.
    if (o.is_array() && o.size() == 2 && o[0].is_number() && o[1].is_number())
      out.push_back({o[0].get<float>(), o[1].get<float>()});
    else if (o.is_object())
      out.push_back({o.value("frequency", 1.0f), o.value("amplitude", 0.0f)});
  }
  return out;
}

// Accepts a preset name or an object of axis lists. A string other than "Shake6D", or a value of
// another kind, gives a default NoiseProfile, not the preset.
NoiseProfile ReadProfile(const json& p) {
  if (p.is_string()) return p.get<std::string>() == "Shake6D" ? NoiseProfile::Shake6D() : NoiseProfile{};
  NoiseProfile profile;
  if (!p.is_object()) return profile;
  for (const char* part : {"position", "rotation"}) {
    auto it = p.find(part);
    if (it == p.end() || !it->is_array()) continue;
    auto& axes = std::string_view(part) == "position" ? profile.position : profile.rotation;
    // `axes` is a reference to the profile's own array of three, so this fills the profile
    // directly. Axes past the third are ignored, and a shorter list leaves the rest at their
    // defaults.
    for (size_t a = 0; a < 3 && a < it->size(); ++a) axes[a] = ReadOctaves((*it)[a]);
  }
  return profile;
}

// Writes the octaves in full even when the profile began as the "Shake6D" preset, so a reload
// takes the object branch of ReadProfile and keeps octaves that were edited since.
json WriteProfile(const NoiseProfile& p) {
  // Taking the array by reference keeps its length of three in the type, which the range-for below
  // needs; a plain pointer parameter would not compile there.
  auto axes = [](const std::vector<NoiseOctave>(&list)[3]) {
    json out = json::array();
    for (const auto& axis : list) {
      json octaves = json::array();
      for (const auto& o : axis) octaves.push_back(json::array({o.frequency, o.amplitude}));
      out.push_back(octaves);
    }
    return out;
  };
  // nlohmann turns a braced list into an object when each element is a pair that starts with a
  // string, as here; otherwise it makes an array.
  return {{"position", axes(p.position)}, {"rotation", axes(p.rotation)}};
}

void LoadVirtualCamera(VirtualCamera& c, const json& j) {
  ReadField(j, "priority", c.priority);
  ReadField(j, "followOffset", c.followOffset);
  ReadField(j, "followOffsetInTargetSpace", c.followOffsetInTargetSpace);
  if (const json* lens = Object(j, "lens")) {
    ReadField(*lens, "fieldOfView", c.lens.fieldOfView);
    ReadField(*lens, "orthographicSize", c.lens.orthographicSize);
    ReadField(*lens, "nearClipPlane", c.lens.nearClipPlane);
    ReadField(*lens, "farClipPlane", c.lens.farClipPlane);
  }
  // The presence of the block is what adds noise: even an empty "noise": {} calls AddNoise, with
  // the Shake6D profile and seed 0.
  if (const json* noise = Object(j, "noise")) {
    int seed = 0;
    ReadField(*noise, "seed", seed);
    auto profile = noise->find("profile");
    // The seed and profile are arguments of AddNoise, so they must be read before it. The gains
    // are then set through the reference it returns.
    CameraNoise& n = c.AddNoise(profile != noise->end() ? ReadProfile(*profile) : NoiseProfile::Shake6D(),
                                static_cast<std::uint32_t>(seed));
    ReadField(*noise, "amplitudeGain", n.amplitudeGain);
    ReadField(*noise, "frequencyGain", n.frequencyGain);
  }
}

void SaveVirtualCamera(const VirtualCamera& c, json& j) {
  j["priority"] = c.priority;
  j["followOffset"] = ToJson(c.followOffset);
  j["followOffsetInTargetSpace"] = c.followOffsetInTargetSpace;
  j["lens"] = {{"fieldOfView", c.lens.fieldOfView},
               {"orthographicSize", c.lens.orthographicSize},
               {"nearClipPlane", c.lens.nearClipPlane},
               {"farClipPlane", c.lens.farClipPlane}};
  // The key is left out when the camera has no noise; writing an empty block instead would add
  // noise on the next load.
  if (const CameraNoise* n = c.noise())
    j["noise"] = {{"amplitudeGain", n->amplitudeGain},
                  {"frequencyGain", n->frequencyGain},
                  {"seed", n->seed()},
                  {"profile", WriteProfile(n->profile)}};
}

// ---------------------------------------------------------------- lights and renderers

// The kind is "lightType": in a template "type" names the component itself.
void LoadLight(Light& l, const json& j) {
  std::string type;
  // An unknown kind becomes Directional, and a missing key keeps the light's present type.
  if (ReadField(j, "lightType", type))
    l.type = type == "Point" ? LightType::Point : type == "Spot" ? LightType::Spot : LightType::Directional;
  ReadField(j, "color", l.color);
  ReadField(j, "intensity", l.intensity);
  ReadField(j, "range", l.range);
  ReadField(j, "spotAngle", l.spotAngle);
  ReadField(j, "shadowStrength", l.shadowStrength);
}

void SaveLight(const Light& l, json& j) {
  j["lightType"] = l.type == LightType::Point ? "Point" : l.type == LightType::Spot ? "Spot" : "Directional";
  j["color"] = ToJson(l.color);
  j["intensity"] = l.intensity;
  j["range"] = l.range;
  j["spotAngle"] = l.spotAngle;
  j["shadowStrength"] = l.shadowStrength;
}

// Adds entries to `block` without clearing it, so a name already there is overwritten only if the
// JSON gives it a usable value. An entry that does not parse is skipped by itself and its
// neighbours still load.
void ReadBlock(const json& j, MaterialPropertyBlock& block) {
  if (const json* colors = Object(j, "colors"))
    for (const auto& [name, v] : colors->items())
      if (auto c = ParseColor(v)) block.SetColor(name, *c);
  if (const json* floats = Object(j, "floats"))
    for (const auto& [name, v] : floats->items())
      if (v.is_number()) block.SetFloat(name, v.get<float>());
  // All four components are required: [1, 0, 0, 1] is stored, while [1, 0, 0] is skipped, not
  // padded.
  if (const json* vectors = Object(j, "vectors"))
    for (const auto& [name, v] : vectors->items())
      if (v.is_array() && v.size() == 4 && v[0].is_number() && v[1].is_number() && v[2].is_number() && v[3].is_number())
        block.SetVector(name, {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()});
  if (const json* offsets = Object(j, "textureOffsets"))
    for (const auto& [name, v] : offsets->items())
      if (auto o = ParseVec2(v)) block.SetTextureOffset(name, *o);
}

json WriteBlock(const MaterialPropertyBlock& block) {
  json out = json::object();
  // Indexing with "colors" creates that group on the first entry, so a group with no entries has
  // no key, and an empty block comes out as {}.
  for (const auto& [name, c] : block.colors()) out["colors"][name] = ToJson(c);
  for (const auto& [name, f] : block.floats()) out["floats"][name] = f;
  for (const auto& [name, v] : block.vectors()) out["vectors"][name] = json::array({v.x, v.y, v.z, v.w});
  for (const auto& [name, o] : block.textureOffsets()) out["textureOffsets"][name] = ToJson(o);
  return out;
}

void LoadRenderer(Renderer& r, const json& j) {
  ReadField(j, "model", r.model);
  ReadField(j, "color", r.color);
  ReadField(j, "visible", r.visible);
  ReadField(j, "sortingOrder", r.sortingOrder);
  if (const json* props = Object(j, "properties")) {
    // The block is filled from empty and then replaces the renderer's whole block, so overrides
    // set earlier do not survive. "properties": {} therefore clears them.
    MaterialPropertyBlock block;
    ReadBlock(*props, block);
    r.SetPropertyBlock(block);
  }
  // Unlike the property block, the material is filled in place: values the JSON does not name keep
  // what they had.
  if (const json* material = Object(j, "material")) ReadBlock(*material, r.material());
}

void SaveRenderer(const Renderer& r, json& j) {
  j["model"] = r.model;
  j["color"] = ToJson(r.color);
  j["visible"] = r.visible;
  j["sortingOrder"] = r.sortingOrder;
  // The renderer treats an empty block as no block, so neither key is written for one.
  if (r.HasPropertyBlock()) j["properties"] = WriteBlock(r.propertyBlock());
  if (!r.material().isEmpty()) j["material"] = WriteBlock(r.material());
}

void LoadLine(LineRenderer& l, const json& j) {
  // A given list replaces all points, and an empty one removes them. Points that do not parse are
  // dropped and the others close up in order.
  if (auto it = j.find("positions"); it != j.end() && it->is_array()) {
    std::vector<Vec3> points;
    for (const auto& p : *it)
      if (auto v = ParseVec3(p)) points.push_back(*v);
    l.SetPositions(std::move(points));
  }
  ReadField(j, "loop", l.loop);
  ReadField(j, "useWorldSpace", l.useWorldSpace);
  ReadField(j, "startWidth", l.startWidth);
  ReadField(j, "endWidth", l.endWidth);
  // A full gradient wins, and the two end colours are looked at only without one. They begin as
  // the line's current ends, so giving just "endColor" keeps the start colour.
  if (!ReadField(j, "colorGradient", l.colorGradient)) {
    Color start = l.startColor(), end = l.endColor();
    // Both reads happen before the test on purpose: joined directly with ||, the second would be
    // skipped whenever "startColor" was present.
    bool a = ReadField(j, "startColor", start), b = ReadField(j, "endColor", end);
    if (a || b) l.SetColors(start, end);
  }
}

void SaveLine(const LineRenderer& l, json& j) {
  json points = json::array();
  for (Vec3 p : l.positions()) points.push_back(ToJson(p));
  j["positions"] = points;
  j["loop"] = l.loop;
  j["useWorldSpace"] = l.useWorldSpace;
  j["startWidth"] = l.startWidth;
  j["endWidth"] = l.endWidth;
  // Only the gradient is saved, since the loader prefers it to the pair of end colours.
  j["colorGradient"] = ToJson(l.colorGradient);
}

const char* DrawModeName(SpriteDrawMode m) {
  return m == SpriteDrawMode::Sliced ? "Sliced" : m == SpriteDrawMode::Tiled ? "Tiled" : "Simple";
}

void LoadSprite(SpriteRenderer& s, const json& j) {
  ReadField(j, "sprite", s.sprite);
  ReadField(j, "color", s.color);
  // An unknown mode falls back to Simple, the same fallback DrawModeName uses.
  if (std::string mode; ReadField(j, "drawMode", mode))
    s.drawMode = mode == "Sliced" ? SpriteDrawMode::Sliced : mode == "Tiled" ? SpriteDrawMode::Tiled : SpriteDrawMode::Simple;
  ReadField(j, "size", s.size);
  ReadField(j, "sortingOrder", s.sortingOrder);
}

void SaveSprite(const SpriteRenderer& s, json& j) {
  j["sprite"] = s.sprite;
  j["color"] = ToJson(s.color);
  j["drawMode"] = DrawModeName(s.drawMode);
  j["size"] = ToJson(s.size);
  j["sortingOrder"] = s.sortingOrder;
}

// A mesh is {"vertices": [[x, y, z], ...], "subMeshes": [[i, j, k, ...], ...]}; indices
// outside the vertices drop their whole sub-mesh.
void LoadMeshFilter(MeshFilter& f, const json& j) {
  const json* m = Object(j, "mesh");
  if (!m) return;
  // Builds a new mesh and swaps it in at the end, so other holders of the old shared mesh see no
  // change.
  auto mesh = std::make_shared<Mesh>();
  ReadField(*m, "name", mesh->name);
  // Vertices must be loaded before the sub-meshes, because the index check below compares against
  // the vertex count.
  if (auto it = m->find("vertices"); it != m->end() && it->is_array())
    for (const auto& v : *it)
      if (auto p = ParseVec3(v)) mesh->vertices.push_back(*p);
  if (auto it = m->find("subMeshes"); it != m->end() && it->is_array())
    for (const auto& sub : *it) {
      if (!sub.is_array()) continue;
      std::vector<int> indices;
      bool valid = true;
      for (const auto& i : sub) {
        // `valid` stays false after the first bad index, and the type is tested before get<int>()
        // converts. With 3 vertices, [0, 1, 2] passes, while [0, 1, 3] fails at 3 and the whole
        // list is dropped.
        valid = valid && i.is_number_integer() && i.get<int>() >= 0 && i.get<int>() < mesh->vertexCount();
        if (valid) indices.push_back(i.get<int>());
      }
      if (valid) mesh->subMeshes.push_back(std::move(indices));
    }
  f.sharedMesh = std::move(mesh);
}

void SaveMeshFilter(const MeshFilter& f, json& j) {
  // Without a mesh no key is written, and LoadMeshFilter then leaves the filter's mesh alone.
  if (!f.sharedMesh) return;
  json vertices = json::array();
  for (Vec3 v : f.sharedMesh->vertices) vertices.push_back(ToJson(v));
  j["mesh"] = {{"name", f.sharedMesh->name}, {"vertices", vertices}, {"subMeshes", f.sharedMesh->subMeshes}};
}

// ---------------------------------------------------------------- particles

void LoadParticles(ParticleSystem& p, const json& j) {
  auto& m = p.main;
  ReadField(j, "duration", m.duration);
  ReadField(j, "looping", m.looping);
  ReadField(j, "playOnAwake", m.playOnAwake);
  ReadField(j, "startLifetime", m.startLifetime);
  ReadField(j, "startSpeed", m.startSpeed);
  ReadField(j, "startSize", m.startSize);
  ReadField(j, "startColor", m.startColor);
  ReadField(j, "gravityModifier", m.gravityModifier);
  ReadField(j, "maxParticles", m.maxParticles);
  ReadField(j, "simulationSpeed", m.simulationSpeed);
  ReadField(j, "useUnscaledTime", m.useUnscaledTime);
  ReadField(j, "prewarm", m.prewarm);
  if (std::string action; ReadField(j, "stopAction", action))
    m.stopAction = action == "Destroy"   ? ParticleStopAction::Destroy
                   : action == "Disable" ? ParticleStopAction::Disable
                                         : ParticleStopAction::None;
  std::string space;
  if (ReadField(j, "simulationSpace", space)) m.simulationSpace = space == "World" ? ParticleSpace::World : ParticleSpace::Local;
  ReadField(j, "useAutoRandomSeed", p.useAutoRandomSeed);
  // Read after "useAutoRandomSeed" so that an explicit seed wins: with both that flag true and a
  // seed given, the automatic seed ends up off.
  if (int seed = 0; ReadField(j, "randomSeed", seed)) {
    p.randomSeed = static_cast<std::uint32_t>(seed);
    p.useAutoRandomSeed = false;
  }
  if (const json* e = Object(j, "emission")) {
    ReadField(*e, "enabled", p.emission.enabled);
    ReadField(*e, "rateOverTime", p.emission.rateOverTime);
    if (auto it = e->find("bursts"); it != e->end() && it->is_array()) {
      // A given list replaces the bursts instead of adding to them; without the key they stay.
      p.emission.bursts.clear();
      for (const auto& b : *it) {
        // A fresh burst for each entry, so a key left out takes the ParticleBurst default and not
        // the value of the entry before.
        ParticleBurst burst;
        ReadField(b, "time", burst.time);
        ReadField(b, "count", burst.count);
        ReadField(b, "cycles", burst.cycles);
        ReadField(b, "interval", burst.interval);
        p.emission.bursts.push_back(burst);
      }
    }
  }
  if (const json* s = Object(j, "shape")) {
    ReadField(*s, "enabled", p.shape.enabled);
    std::string kind;
    if (ReadField(*s, "shape", kind))
      p.shape.shape = kind == "Sphere" ? ParticleShape::Sphere : kind == "None" ? ParticleShape::None : ParticleShape::Cone;
    ReadField(*s, "angle", p.shape.angle);
    ReadField(*s, "radius", p.shape.radius);
  }
  if (const json* c = Object(j, "colorOverLifetime")) {
    // Naming the block is enough to switch the module on; "enabled": false inside it still turns
    // it off, which is why this line comes before the read. Size over lifetime works the same way,
    // while emission and shape keep their current switch.
    p.colorOverLifetime.enabled = true;
    ReadField(*c, "enabled", p.colorOverLifetime.enabled);
    ReadField(*c, "color", p.colorOverLifetime.color);
  }
  if (const json* s = Object(j, "sizeOverLifetime")) {
    p.sizeOverLifetime.enabled = true;
    ReadField(*s, "enabled", p.sizeOverLifetime.enabled);
    ReadField(*s, "size", p.sizeOverLifetime.size);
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
  j["startLifetime"] = ToJson(m.startLifetime);
  j["startSpeed"] = ToJson(m.startSpeed);
  j["startSize"] = ToJson(m.startSize);
  j["startColor"] = ToJson(m.startColor);
  j["gravityModifier"] = m.gravityModifier;
  j["maxParticles"] = m.maxParticles;
  j["simulationSpace"] = m.simulationSpace == ParticleSpace::World ? "World" : "Local";
  j["simulationSpeed"] = m.simulationSpeed;
  j["useUnscaledTime"] = m.useUnscaledTime;
  j["prewarm"] = m.prewarm;
  j["stopAction"] = m.stopAction == ParticleStopAction::Destroy   ? "Destroy"
                    : m.stopAction == ParticleStopAction::Disable ? "Disable"
                                                                  : "None";
  j["useAutoRandomSeed"] = p.useAutoRandomSeed;
  // The seed is written only when it is in use, because its mere presence makes LoadParticles turn
  // the automatic seed off.
  if (!p.useAutoRandomSeed) j["randomSeed"] = p.randomSeed;
  json bursts = json::array();
  for (const auto& b : p.emission.bursts)
    bursts.push_back({{"time", b.time}, {"count", b.count}, {"cycles", b.cycles}, {"interval", b.interval}});
  j["emission"] = {{"enabled", p.emission.enabled}, {"rateOverTime", p.emission.rateOverTime}, {"bursts", bursts}};
  const char* shape = p.shape.shape == ParticleShape::Sphere ? "Sphere" : p.shape.shape == ParticleShape::None ? "None" : "Cone";
  j["shape"] = {{"enabled", p.shape.enabled}, {"shape", shape}, {"angle", p.shape.angle}, {"radius", p.shape.radius}};
  j["colorOverLifetime"] = {{"enabled", p.colorOverLifetime.enabled}, {"color", ToJson(p.colorOverLifetime.color)}};
  j["sizeOverLifetime"] = {{"enabled", p.sizeOverLifetime.enabled}, {"size", ToJson(p.sizeOverLifetime.size)}};
}

}  // namespace

// The strings are the names under which the components are registered, so renaming one cuts off
// data that uses the old name. The template argument must match the component type both functions
// take.
void RegisterWorldComponents(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera", LoadCamera, SaveCamera);
  registry.Register<CameraBrain>("CameraBrain", LoadBrain, SaveBrain);
  registry.Register<VirtualCamera>("VirtualCamera", LoadVirtualCamera, SaveVirtualCamera);
  registry.Register<Light>("Light", LoadLight, SaveLight);
  registry.Register<Renderer>("Renderer", LoadRenderer, SaveRenderer);
  registry.Register<LineRenderer>("LineRenderer", LoadLine, SaveLine);
  registry.Register<SpriteRenderer>("SpriteRenderer", LoadSprite, SaveSprite);
  registry.Register<MeshFilter>("MeshFilter", LoadMeshFilter, SaveMeshFilter);
  registry.Register<ParticleSystem>("ParticleSystem", LoadParticles, SaveParticles);
}

}  // namespace engine
