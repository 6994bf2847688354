/*
 * Picks the stream call for a tail field by overload on its type, so the templates that walk a
 * Fields() list need no type switch.
 */
#include "level/objects/map_object_tails.hpp"

#include "framework/io/data_stream.hpp"

namespace tail_fields {

void Write(DataStream& writer, const std::string& value) { writer.WriteString16(value); }
void Write(DataStream& writer, std::uint16_t value) { writer.WriteUInt16(value); }
void Write(DataStream& writer, std::int16_t value) { writer.WriteSInt16(value); }
void Write(DataStream& writer, int value) { writer.WriteSInt32(value); }
// Each Read has to consume the form its Write counterpart puts out, or later fields are read
// shifted.
void Read(DataStream& reader, std::string& value) { value = reader.ReadString16(); }
void Read(DataStream& reader, std::uint16_t& value) { value = reader.ReadUInt16(); }
void Read(DataStream& reader, std::int16_t& value) { value = reader.ReadSInt16(); }
void Read(DataStream& reader, int& value) { value = reader.ReadSInt32(); }

}  // namespace tail_fields
