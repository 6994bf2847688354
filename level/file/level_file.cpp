#include "level/file/level_file.hpp"

#include <cassert>

#include "framework/io/data_stream.hpp"

ZRBaseObject* RecordObject::get() const {
  if (!made_) {
    // The reader took the record only after checking every field of it against the class's
    // layout, so the class's own Deserialize reads it whole.
    made_ = CreateRecordObject(objectClass_);
    DataStream reader(stored_, true);
    made_->itemtype = reader.ReadSInt32();
    made_->itemid = reader.ReadString16();
    made_->Deserialize(reader);
    assert(reader.ok() && reader.Position() == reader.Length());
  }
  return made_.get();
}
