#pragma once
// The transform record of a placed object: its name, ids, grid cell and placement. In the
// level file positions, rotations (Euler degrees) and scales are integers, each value times
// floatRetainPlace.
#include <cstdint>
#include <string>

#include "engine/core/math.hpp"
#include "data/records/grid_pos.hpp"

class DataStream;

struct V3 {
  float x = 0;
  float y = 0;
  float z = 0;

  V3() = default;
  V3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  void InitByVector3(engine::Vec3 v) {
    x = v.x;
    y = v.y;
    z = v.z;
  }
  engine::Vec3 GetVector3() const { return {x, y, z}; }
};

class ZRBaseObjectData {
 public:
  static constexpr int floatRetainPlace = 1000;

  virtual ~ZRBaseObjectData() = default;

  std::string name;
  int objID = 0;
  int instanceID = 0;
  // x is the truncated world x, y the truncated world z (set through SetPosition).
  GridPos gridPos;
  V3 position;
  V3 rotation;
  V3 scale;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  engine::Vec3 Position() const { return position.GetVector3(); }
  // Also moves gridPos to the cell of x and z, each truncated toward zero.
  void SetPosition(engine::Vec3 value);
  engine::Vec3 Rotation() const { return rotation.GetVector3(); }
  void SetRotation(engine::Vec3 value) { rotation.InitByVector3(value); }
  engine::Vec3 Scale() const { return scale.GetVector3(); }
  void SetScale(engine::Vec3 value) { scale.InitByVector3(value); }

  // name, objID, instanceID, then the position, rotation and scale triples in fixed point.
  virtual void Serialize(DataStream& writer) const;
  virtual void Deserialize(DataStream& reader);

  // A stored integer as the value it stands for (integer / floatRetainPlace, in float).
  static float FromFixed(std::int32_t stored);
  // A value as stored: times floatRetainPlace, truncated toward zero, clamped to the 32-bit
  // range (a non-finite value stores 0).
  static std::int32_t ToFixed(float value);
};
