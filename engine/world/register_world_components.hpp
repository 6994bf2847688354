#pragma once
// Template names of the world components and their fields (see json_fields.hpp for shapes):
//   Camera         fieldOfView, orthographic, orthographicSize, nearClipPlane, farClipPlane,
//                  depth, cullingMask, backgroundColor, aspect
//   CameraBrain    defaultBlend {style: Cut|Linear|EaseInOut, time}, ignoreTimeScale
//   VirtualCamera  priority, followOffset, followOffsetInTargetSpace,
//                  lens {fieldOfView, orthographicSize, nearClipPlane, farClipPlane},
//                  noise {amplitudeGain, frequencyGain, seed,
//                         profile: "Shake6D" | {position: [x, y, z], rotation: [x, y, z]}
//                         where each axis is a list of [frequency, amplitude]}
//                  (follow and look-at targets are set by code)
//   Light          type: Directional|Point|Spot, color, intensity, range, spotAngle, shadowStrength
//   Renderer       model, color, visible, sortingOrder, properties and material, each
//                  {colors: {name: colour}, floats: {name: n}, vectors: {name: [x, y, z, w]},
//                   textureOffsets: {name: [x, y]}}
//   LineRenderer   positions: [[x, y, z], ...], loop, useWorldSpace, startWidth, endWidth,
//                  colorGradient, or startColor and endColor
//   ParticleSystem duration, looping, playOnAwake, startLifetime, startSpeed, startSize,
//                  startColor, gravityModifier, maxParticles, simulationSpace: Local|World,
//                  simulationSpeed, useUnscaledTime, randomSeed (turns the automatic seed off),
//                  emission {enabled, rateOverTime, bursts: [{time, count, cycles, interval}]},
//                  shape {enabled, shape: None|Sphere|Cone, angle, radius},
//                  colorOverLifetime {enabled, color: gradient},
//                  sizeOverLifetime {enabled, size: curve}
namespace engine {

class ComponentRegistry;

void RegisterWorldComponents(ComponentRegistry& registry);

}  // namespace engine
