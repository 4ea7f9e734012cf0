// What the monitor, layout and clipboard file records share: reference-counted values held by
// value in the framework's containers, whose virtual operations after RefCountedData's are clear,
// readSerialized and writeSerialized. Record declares its fields as rows with
// ZOR_VALUE_RECORD_LEVEL and says what its clear empties; reading calls readSerialized_This, and
// writing gives a binary format one pass and a text format the attribute pass, then, when that
// succeeded, the element pass.
#pragma once

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/serialization/value_record.h"

namespace zor {

template <typename Record>
class SystemRecordT : public RefCountedData {
 public:
  // A copy with a count of its own.
  RefCountedData* clone() const override { return new Record(record()); }
  virtual void clear() = 0;
  virtual bool_t readSerialized(IDeserializer* p_deserializer) {
    return static_cast<Record&>(*this).readSerialized_This(p_deserializer);
  }
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
    return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) -> bool_t {
      return record().writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
    });
  }

  // Every field from p_other, in the rows' order; copies and assignments do the same.
  void copy_Backwards(const Record& p_other) { RecordFieldTable::copy(static_cast<Record&>(*this), p_other); }

 private:
  const Record& record() const { return static_cast<const Record&>(*this); }
};

}  // namespace zor
