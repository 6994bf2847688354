/*
 * Stores an object's data record as a name, two ids and three triples of fixed-point integers, all
 * scaled by floatRetainPlace. Loading sets the position through the same setter as scene code,
 * which derives the grid cell, so the cell itself is not stored.
 */
#include "level/objects/zr_base_object_data.hpp"

#include <cmath>
#include <limits>

#include "framework/io/data_stream.hpp"

namespace {

// Truncation toward zero of a float that may lie outside the int range.
int TruncateToInt(float value) {
  // NaN and both infinities become 0; only finite values are clamped below.
  if (!std::isfinite(value)) return 0;
  // Casting a float outside the int range is undefined, so the limits are tested first. The upper
  // bound is 2^31, which is already too large, hence >=; -2^31 still fits, hence the strict <.
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

void WriteTriple(DataStream& writer, const V3& v) {
  writer.WriteSInt32(ZRBaseObjectData::ToFixed(v.x));
  writer.WriteSInt32(ZRBaseObjectData::ToFixed(v.y));
  writer.WriteSInt32(ZRBaseObjectData::ToFixed(v.z));
}

engine::Vec3 ReadTriple(DataStream& reader) {
  // Separate locals fix the read order as x, y, z, matching WriteTriple().
  const float x = ZRBaseObjectData::FromFixed(reader.ReadSInt32());
  const float y = ZRBaseObjectData::FromFixed(reader.ReadSInt32());
  const float z = ZRBaseObjectData::FromFixed(reader.ReadSInt32());
  return {x, y, z};
}

}  // namespace

float ZRBaseObjectData::FromFixed(std::int32_t stored) {
  return static_cast<float>(stored) / static_cast<float>(floatRetainPlace);
}

std::int32_t ZRBaseObjectData::ToFixed(float value) {
  const float scaled = value * static_cast<float>(floatRetainPlace);
  // Extra digits are cut, not rounded: with a factor of 100, 1.239 would be stored as 123.
  return TruncateToInt(scaled);
}

void ZRBaseObjectData::SetPosition(engine::Vec3 value) {
  position.InitByVector3(value);
  // World z becomes grid y, and fractions drop toward zero: x 2.9 and z -0.5 give cell (2, 0).
  gridPos = GridPos{TruncateToInt(value.x), TruncateToInt(value.z)};
}

void ZRBaseObjectData::Serialize(DataStream& writer) const {
  writer.WriteString16(name);
  writer.WriteSInt32(objID);
  writer.WriteSInt32(instanceID);
  WriteTriple(writer, position);
  WriteTriple(writer, rotation);
  WriteTriple(writer, scale);
}

void ZRBaseObjectData::Deserialize(DataStream& reader) {
  SetName(reader.ReadString16());
  objID = reader.ReadSInt32();
  instanceID = reader.ReadSInt32();
  SetPosition(ReadTriple(reader));
  SetRotation(ReadTriple(reader));
  SetScale(ReadTriple(reader));
}
