#pragma once
// Reads level files: a gzip stream of big-endian values, the header, the object count and the
// object records.
//
//   record: itemtype SInt32, itemid String16, name String16, objID SInt32, instanceID SInt32,
//           position x,y,z 3 x SInt32, rotation 3 x SInt32, scale 3 x SInt32 (each x1000),
//           parent SInt32, then the tail of the template's class
//
// The file carries no record lengths: each record's tail is chosen by the map-object class
// that the manifest gives the record's template, and checked against that class's tail layout
// (the class's Deserialize reads it when the record's component is first used).
// A file is taken whole or not at all. It is refused, with the reason, when a count claims
// more entries than the bytes left could hold, a value or a string runs past the end, a kind
// is unknown, a template id is not in the manifest or its class cannot be placed as the
// record's kind, an instance id repeats, a placeholder's chest and drop lists are empty or
// differ in length or name templates of the wrong class, bytes follow the last record, or a
// text read with its ill-formed UTF-8 replaced (by U+FFFD) outgrows what a file can hold, so
// every file taken writes back and reads again.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/platform/result.hpp"
#include "level/file/level_file.hpp"

class TemplateManifest;

// The smallest object record: kind, two empty strings, two ids, nine values and the parent.
inline constexpr std::int64_t kMinObjectRecordBytes = 4 + 2 + 2 + 4 + 4 + 9 * 4 + 4;
// Inflation stops here: no level comes near it, and a hostile stream cannot exhaust memory.
inline constexpr std::size_t kMaxLevelFileBytes = std::size_t{16} << 20;

// An uncompressed level file (the level keeps a copy of the bytes, or takes them when moved in).
engine::Result<LevelFile> ReadLevelFile(std::span<const std::uint8_t> bytes, const TemplateManifest& manifest);
engine::Result<LevelFile> ReadLevelFile(engine::Bytes&& bytes, const TemplateManifest& manifest);
// A level file as stored: gzip, inflated up to kMaxLevelFileBytes.
engine::Result<LevelFile> ReadCompressedLevelFile(std::span<const std::uint8_t> bytes, const TemplateManifest& manifest);

// The uncompressed bytes of a level through each record's Serialize.
engine::Bytes WriteLevelFile(const LevelFile& level);
