/*
 * Reads and writes a mission as two SInt32 values and a String16, in the same order both ways
 * because no field names are stored.
 */
#include "level/file/level_mession_data.hpp"

#include "framework/io/data_stream.hpp"

LevelMessionData LevelMessionData::deserialize(DataStream& reader) {
  LevelMessionData mission;
  mission.missionId = reader.ReadSInt32();
  mission.count = reader.ReadSInt32();
  mission.data = reader.ReadString16();
  return mission;
}

void LevelMessionData::serialize(DataStream& writer) const {
  writer.WriteSInt32(missionId);
  writer.WriteSInt32(count);
  writer.WriteString16(data);
}
