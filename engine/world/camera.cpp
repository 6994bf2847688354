/*
 * Converts points between world, viewport and screen space from the transform's pose and the lens
 * fields, builds the matching matrices, and picks cameras out of the world's CameraSystem. The
 * screen conversions scale by the Screen's pixel size and go through the viewport ones, which size
 * the view with aspect(). Enabling a camera registers it with CameraSystem; main and allCameras
 * search that list, so a camera that was never enabled is found by neither.
 */
#include "engine/world/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/world/camera_system.hpp"
#include "engine/core/screen.hpp"

namespace engine {

namespace {

// Half the view's height one unit in front of a perspective camera.
float HalfHeightAtUnit(const Camera& c) { return std::tan(c.fieldOfView * 0.5f * kDeg2Rad); }

// Keeps a depth of exactly 0 from dividing by zero; the point is then at the eye.
float SafeDepth(float z) {
  constexpr float kTiny = 1e-6f;
  // Keeping the sign leaves a point just behind the eye behind it; a depth of -0.0 is not below
  // zero and becomes +kTiny.
  return std::fabs(z) < kTiny ? (z < 0.0f ? -kTiny : kTiny) : z;
}

}  // namespace

float Camera::aspect() const {
  if (aspect_) return *aspect_;
  return gameObject() ? world().Get<Screen>().aspect() : 720.0f / 1280.0f;
}

int Camera::pixelWidth() const { return world().Get<Screen>().width(); }
int Camera::pixelHeight() const { return world().Get<Screen>().height(); }

Vec3 Camera::WorldToViewportPoint(Vec3 p) const {
  const Transform* t = transform();
  Vec3 local = t->rotation().inverse() * (p - t->position());
  // At 60 degrees tan(30) is about 0.577, so 10 units ahead half the height is 5.77 and a point
  // 5.77 up lands at y = 1. A negative depth makes halfH negative, which mirrors x and y for
  // points behind a perspective eye.
  float halfH = orthographic ? orthographicSize : HalfHeightAtUnit(*this) * SafeDepth(local.z);
  float halfW = halfH * aspect();
  return {0.5f + 0.5f * local.x / halfW, 0.5f + 0.5f * local.y / halfH, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  const Transform* t = transform();
  // Nothing divides by the depth here, so it needs no SafeDepth; at depth 0 a perspective view has
  // no extent and any x and y give the camera's own position.
  float halfH = orthographic ? orthographicSize : HalfHeightAtUnit(*this) * v.z;
  float halfW = halfH * aspect();
  Vec3 local{(v.x - 0.5f) * 2.0f * halfW, (v.y - 0.5f) * 2.0f * halfH, v.z};
  return t->position() + t->rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const {
  Vec3 v = WorldToViewportPoint(p);
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  return ViewportToWorldPoint({s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z});
}

Ray Camera::ViewportPointToRay(Vec2 v) const {
  Ray ray;
  ray.origin = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
  // Orthographic rays are parallel, while perspective ones fan out from the eye through the
  // near-plane point, which takes a nearClipPlane other than 0 to give a direction.
  if (orthographic)
    ray.direction = transform()->forward();
  else
    ray.direction = (ray.origin - transform()->position()).normalized();
  return ray;
}

Ray Camera::ScreenPointToRay(Vec2 s) const {
  return ViewportPointToRay({s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight())});
}

Mat4 Camera::worldToCameraMatrix() const {
  return Mat4::TRS(transform()->position(), transform()->rotation(), Vec3::one()).inverse();
}

Mat4 Camera::projectionMatrix() const {
  Mat4 m;
  const float n = nearClipPlane, f = farClipPlane, a = aspect();
  // Equal near and far planes would divide by zero; a span of 1 keeps the entries finite.
  const float depthSpan = f != n ? f - n : 1.0f;
  if (orthographic) {
    float size = orthographicSize != 0.0f ? orthographicSize : 1.0f;
    m.m[0][0] = 1.0f / (size * a);
    m.m[1][1] = 1.0f / size;
    m.m[2][2] = 2.0f / depthSpan;
    m.m[3][2] = -(f + n) / depthSpan;
    return m;
  }
  float focal = 1.0f / HalfHeightAtUnit(*this);
  m.m[0][0] = focal / a;
  m.m[1][1] = focal;
  // The first index is the column, so m[3] holds the constant terms. With n = 1 and f = 3 this is
  // 2 and m[3][2] is -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
  m.m[2][2] = (f + n) / depthSpan;
  m.m[2][3] = 1.0f;  // w = z
  m.m[3][2] = -2.0f * f * n / depthSpan;
  m.m[3][3] = 0.0f;
  return m;
}

CameraState Camera::state() const {
  // virtualCamera and blending keep their defaults, which marks a pose that no rig has set.
  CameraState s;
  s.position = transform()->position();
  s.rotation = transform()->rotation();
  s.fieldOfView = fieldOfView;
  s.orthographic = orthographic;
  s.orthographicSize = orthographicSize;
  s.nearClipPlane = nearClipPlane;
  s.farClipPlane = farClipPlane;
  return s;
}

Camera* Camera::main(World& world) {
  CameraSystem* system = world.TryGet<CameraSystem>();
  if (!system) return nullptr;
  Camera* first = nullptr;
  for (const Handle<Camera>& h : system->cameras()) {
    Camera* c = h.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (c->gameObject()->tag() == "MainCamera") return c;
    // Only remembered, not returned, because a tagged camera may still follow in the list.
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::allCameras(World& world) {
  std::vector<Camera*> out;
  if (CameraSystem* system = world.TryGet<CameraSystem>())
    for (const Handle<Camera>& h : system->cameras())
      if (Camera* c = h.get(); c && c->isActiveAndEnabled()) out.push_back(c);
  // Stable, so cameras of equal depth stay in the order they were enabled.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

void Camera::OnEnable() { world().Get<CameraSystem>().Add(this); }

void Camera::OnDisable() {
  if (auto* system = world().TryGet<CameraSystem>()) system->Remove(this);
}

}  // namespace engine
