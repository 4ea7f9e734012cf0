// How the transport request and proposal hand their fields to a serializer: each record lists its
// fields once, in the rows of a field table, and this header gives the field kinds those rows use
// beside the plain ones (the version as an attribute, the FEC flag as an element): the datagram
// sizes as elements in decimal, and the levels read back only when they are members of their
// enumeration. Both records are negotiation records, which read and write their rows.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/negotiation/negotiation_record.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/records/proposal_type_enum.h"
#include "zor_common/records/request_type_enum.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"

namespace zor {

struct TransportNegotiationFields {
  // In a structure pass the field is declared; in a value pass it is written, in decimal, when
  // its role belongs to the pass, and otherwise skipped with TRUE.
  static bool_t writeSize(ISerializer* p_serializer, const String& p_key, const uint32_t& p_value,
                          RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  static bool_t readSize(IDeserializer* p_deserializer, const String& p_key, uint32_t& p_value);

  // An absent field keeps its value. A stored level of p_levelCount or more is refused with a WARN
  // naming p_record and the key, the value left as it was.
  static bool_t readLevel(IDeserializer* p_deserializer, const char* p_record, const String& p_key,
                          uint8_t& p_value, SerializationConverter_FUNC<uint8_t> p_converter, uint8_t p_levelCount);
};

// A datagram size.
typedef FieldPlainKind<uint32_t, &TransportNegotiationFields::writeSize, &TransportNegotiationFields::readSize>
    FieldDatagramSize;

// A level of the enumeration Levels::Type, named by the row's converter in text formats; Levels
// says which record it belongs to and how many levels there are.
template <typename Levels>
struct FieldNegotiationLevel {
  typedef typename Levels::Type Type;
  typedef SerializationConverter_FUNC<uint8_t> Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter p_converter,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    return FieldEnum8<Type>::write(p_serializer, p_key, p_value, p_converter, p_role, p_attributePass,
                                   p_structurePass, p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Type& p_value, Converter p_converter) {
    uint8_t value = static_cast<uint8_t>(p_value);
    if (!TransportNegotiationFields::readLevel(p_deserializer, Levels::RECORD, p_key, value, p_converter,
                                               Levels::COUNT)) {
      return FALSE;
    }
    p_value = static_cast<Type>(value);
    return TRUE;
  }
};

struct ProposalLevels {
  typedef ProposalTypeEnum Type;
  static constexpr const char* RECORD = "transport proposal";
  static constexpr uint8_t COUNT = static_cast<uint8_t>(ProposalTypeEnum::MANDATORY) + 1;
};
struct RequestLevels {
  typedef RequestTypeEnum Type;
  static constexpr const char* RECORD = "transport request";
  static constexpr uint8_t COUNT = static_cast<uint8_t>(RequestTypeEnum::MANDATORY_16) + 1;
};
typedef FieldNegotiationLevel<ProposalLevels> FieldProposalLevel;
typedef FieldNegotiationLevel<RequestLevels> FieldRequestLevel;

// What the request and the proposal add to a negotiation record: their class name.
template <typename Record>
class TransportNegotiationRecordT : public NegotiationRecordT<Record> {
 public:
  virtual String getClassName() const { return zor_getNameAssociatedToType<Record>(); }
};

}  // namespace zor
