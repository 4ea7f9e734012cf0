// How the transport request and proposal hand their fields to a serializer: the version as an
// attribute, the levels, the FEC flag and the datagram sizes as elements in decimal, and the levels
// read back only when they are members of their enumeration.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"

namespace zor {

struct TransportNegotiationFields {
  // In a structure pass the field is declared; in a value pass it is written when its role belongs
  // to the pass, and otherwise skipped with TRUE.
  static bool_t writeVersion(ISerializer* p_serializer, const String& p_key, const uint32_t& p_value,
                             bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  static bool_t writeSize(ISerializer* p_serializer, const String& p_key, const uint32_t& p_value,
                          bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  static bool_t writeLevel(ISerializer* p_serializer, const String& p_key, const uint8_t& p_value,
                           SerializationConverter_FUNC<uint8_t> p_converter, bool_t p_attributePass,
                           bool_t p_structurePass, bool_t& p_flag);
  static bool_t writeFlag(ISerializer* p_serializer, const String& p_key, const bool_t& p_value,
                          bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);

  // An absent field keeps its value. A stored level of p_levelCount or more is refused with a WARN
  // naming p_record and the key, the value left as it was.
  static bool_t readLevel(IDeserializer* p_deserializer, const char* p_record, const String& p_key,
                          uint8_t& p_value, SerializationConverter_FUNC<uint8_t> p_converter, uint8_t p_levelCount);
};

}  // namespace zor
