/*
 * Stores a story point as the base record followed by its story key.
 */
#include "level/objects/story_point.hpp"

#include "framework/io/data_stream.hpp"

void StoryPoint::Serialize(DataStream& writer) const {
  ZRBaseObject::Serialize(writer);
  WriteTail(writer);
}

void StoryPoint::Deserialize(DataStream& reader) {
  ZRBaseObject::Deserialize(reader);
  ReadTail(reader);
}
