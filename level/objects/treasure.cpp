#include "level/objects/treasure.hpp"

#include "framework/io/data_stream.hpp"

void Treasure::Serialize(DataStream& writer) const {
  ZRBaseObject::Serialize(writer);
  WriteTail(writer);
}

void Treasure::Deserialize(DataStream& reader) {
  ZRBaseObject::Deserialize(reader);
  ReadTail(reader);
}
