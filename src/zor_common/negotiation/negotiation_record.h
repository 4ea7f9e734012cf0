// NegotiationRecordT, what the records two sides exchange while they negotiate (the frame codec
// request, proposal and agreed info, the transport request and proposal) share: their fields are
// the rows of a field table in Record (see record_field_table.h), and the read and the write walk
// those rows. A read ends with FALSE at the first row that fails, the rows read before it keeping
// their new values; text formats get the attribute rows in a first pass and the others in a
// second.
#pragma once

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/serialization/record_fields.h"

namespace zor {

template <typename Record>
class NegotiationRecordT : public RefCountedData {
 public:
  virtual bool_t readSerialized(IDeserializer* p_deserializer) {
    return RecordFieldTable::read(static_cast<Record&>(*this), p_deserializer);
  }
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
    // The table takes the record as it takes it for a read; a write only reads the fields.
    Record& record = const_cast<Record&>(static_cast<const Record&>(*this));
    return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
      return RecordFieldTable::write(record, p_serializer, p_attributePass, p_structurePass, p_flag);
    });
  }
};

}  // namespace zor
