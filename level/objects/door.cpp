#include "level/objects/door.hpp"

#include "framework/io/data_stream.hpp"

void Door::Serialize(DataStream& writer) const {
  ZRBaseObject::Serialize(writer);
  WriteTail(writer);
}

void Door::Deserialize(DataStream& reader) {
  ZRBaseObject::Deserialize(reader);
  ReadTail(reader);
}
