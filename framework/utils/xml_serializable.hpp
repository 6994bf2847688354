#pragma once
// What a record must offer to be saved with KestoUtils::SaveToXml and read back with
// LoadFromXml: its own XML text both ways. Nothing in the game saves records this way.
#include <string>
#include <string_view>

class IXmlSerializable {
 public:
  virtual ~IXmlSerializable() = default;
  virtual std::string ToXml() const = 0;
  // False when the text is not this record's XML.
  virtual bool FromXml(std::string_view xml) = 0;
};
