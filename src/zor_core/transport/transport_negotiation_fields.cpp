/*
 * Writes and reads the datagram sizes of the transport request and proposal, and reads their
 * levels, for the rows of the field tables. Plain transfer is left to RecordFields and the
 * serializer; the range test on levels is done here.
 */
#include "zor_core/transport/transport_negotiation_fields.h"

#include "zor_common/base/log.h"

namespace zor {

bool_t TransportNegotiationFields::writeSize(ISerializer* p_serializer, const String& p_key, const uint32_t& p_value,
                                             RecordFieldRoleEnum p_role, bool_t p_attributePass,
                                             bool_t p_structurePass, bool_t& p_flag) {
  // Comes before the role test, so a structure pass declares the field whether it is an attribute
  // or an element.
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleUInt32Variable(p_key, p_value, p_flag);
  }
  if (!RecordFields::isWrittenInPass(p_serializer, p_role, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleUInt32Variable(p_key, p_value, FALSE,
                                                 p_role == RecordFieldRoleEnum::ATTRIBUTE ? TRUE : FALSE, nullptr);
}

bool_t TransportNegotiationFields::readSize(IDeserializer* p_deserializer, const String& p_key, uint32_t& p_value) {
  return RecordFields::readUInt32(p_deserializer, p_key, p_value, nullptr);
}

bool_t TransportNegotiationFields::readLevel(IDeserializer* p_deserializer, const char* p_record, const String& p_key,
                                             uint8_t& p_value, SerializationConverter_FUNC<uint8_t> p_converter,
                                             uint8_t p_levelCount) {
  // A local copy takes the read, so neither a failed read nor a refused level reaches p_value;
  // with p_levelCount 3, levels 0 to 2 pass and 3 is refused.
  uint8_t level = p_value;
  if (!RecordFields::readUInt8(p_deserializer, p_key, level, p_converter)) {
    return FALSE;
  }
  // The level comes from the peer; one the enumeration does not know would otherwise be matched as
  // an offer or a wish of no particular kind.
  if (level >= p_levelCount) {
    ZOR_LOG_WARN("Refused %s: %s holds level %u, which is no level", p_record, p_key.getData(),
                 static_cast<unsigned int>(level));
    return FALSE;
  }
  p_value = level;
  return TRUE;
}

}  // namespace zor
