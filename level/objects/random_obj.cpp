/*
 * Stores a placeholder as the base record followed by its own tail, read back in that order.
 */
#include "level/objects/random_obj.hpp"

#include "framework/io/data_stream.hpp"

void RandomObj::Serialize(DataStream& writer) const {
  ZRBaseObject::Serialize(writer);
  WriteTail(writer);
}

void RandomObj::Deserialize(DataStream& reader) {
  ZRBaseObject::Deserialize(reader);
  ReadTail(reader);
}
