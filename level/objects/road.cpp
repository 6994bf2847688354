#include "level/objects/road.hpp"

#include "framework/io/data_stream.hpp"

void Road::Serialize(DataStream& writer) const {
  ZRBaseObject::Serialize(writer);
  WriteTail(writer);
}

void Road::Deserialize(DataStream& reader) {
  ZRBaseObject::Deserialize(reader);
  ReadTail(reader);
}
