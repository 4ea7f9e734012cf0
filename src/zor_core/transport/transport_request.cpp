#include "zor_core/transport/transport_request.h"

#include "zor_common/records/negotiation_enum_names.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_core/transport/transport_features.h"
#include "zor_core/transport/transport_negotiation_fields.h"

namespace zor {

namespace {

constexpr uint8_t REQUEST_LEVEL_COUNT = static_cast<uint8_t>(RequestTypeEnum::MANDATORY_16) + 1;

struct Keys {
  String m_version{"version"};
  String m_fecRaid5{"fecRaid5"};
  String m_fecReedSolomon{"fecReedSolomon"};
  String m_fec{"fec"};
  String m_sendDatagramSize{"sendDatagramSize"};
  String m_recvDatagramSize{"recvDatagramSize"};
  String m_sendMinDatagramSize{"sendMinDatagramSize"};
  String m_sendMaxDatagramSize{"sendMaxDatagramSize"};
  String m_recvMinDatagramSize{"recvMinDatagramSize"};
  String m_recvMaxDatagramSize{"recvMaxDatagramSize"};
};

const Keys& getKeys() {
  static const Keys s_keys;
  return s_keys;
}

bool_t readLevel(IDeserializer* p_deserializer, const String& p_key, RequestTypeEnum& p_level) {
  uint8_t value = static_cast<uint8_t>(p_level);
  if (!TransportNegotiationFields::readLevel(p_deserializer, "transport request", p_key, value,
                                             &zor_convertRequestTypeEnumName, REQUEST_LEVEL_COUNT)) {
    return FALSE;
  }
  p_level = static_cast<RequestTypeEnum>(value);
  return TRUE;
}

bool_t readSize(IDeserializer* p_deserializer, const String& p_key, uint32_t& p_size) {
  return RecordFields::readUInt32(p_deserializer, p_key, p_size, nullptr);
}

}  // namespace

TransportRequest::TransportRequest()
    : m_version(0),
      m_fecRaid5(RequestTypeEnum::NONE),
      m_fecReedSolomon(RequestTypeEnum::NONE),
      m_fec(FALSE),
      m_sendDatagramSize(0),
      m_recvDatagramSize(0),
      m_sendMinDatagramSize(0),
      m_sendMaxDatagramSize(0),
      m_recvMinDatagramSize(0),
      m_recvMaxDatagramSize(0) {}

TransportRequest::~TransportRequest() {}

String TransportRequest::getClassName() const { return zor_getNameAssociatedToType<TransportRequest>(); }

bool_t TransportRequest::readSerialized(IDeserializer* p_deserializer) {
  const Keys& keys = getKeys();
  return RecordFields::readUInt32(p_deserializer, keys.m_version, m_version, nullptr) &&
         readLevel(p_deserializer, keys.m_fecRaid5, m_fecRaid5) &&
         readLevel(p_deserializer, keys.m_fecReedSolomon, m_fecReedSolomon) &&
         RecordFields::readBoolean(p_deserializer, keys.m_fec, m_fec) &&
         readSize(p_deserializer, keys.m_sendDatagramSize, m_sendDatagramSize) &&
         readSize(p_deserializer, keys.m_recvDatagramSize, m_recvDatagramSize) &&
         readSize(p_deserializer, keys.m_sendMinDatagramSize, m_sendMinDatagramSize) &&
         readSize(p_deserializer, keys.m_sendMaxDatagramSize, m_sendMaxDatagramSize) &&
         readSize(p_deserializer, keys.m_recvMinDatagramSize, m_recvMinDatagramSize) &&
         readSize(p_deserializer, keys.m_recvMaxDatagramSize, m_recvMaxDatagramSize);
}

bool_t TransportRequest::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  const Keys& keys = getKeys();
  const uint8_t fecRaid5 = static_cast<uint8_t>(m_fecRaid5);
  const uint8_t fecReedSolomon = static_cast<uint8_t>(m_fecReedSolomon);
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    typedef TransportNegotiationFields Fields;
    return Fields::writeVersion(p_serializer, keys.m_version, m_version, p_attributePass, p_structurePass, p_flag) &&
           Fields::writeLevel(p_serializer, keys.m_fecRaid5, fecRaid5, &zor_convertRequestTypeEnumName,
                              p_attributePass, p_structurePass, p_flag) &&
           Fields::writeLevel(p_serializer, keys.m_fecReedSolomon, fecReedSolomon, &zor_convertRequestTypeEnumName,
                              p_attributePass, p_structurePass, p_flag) &&
           Fields::writeFlag(p_serializer, keys.m_fec, m_fec, p_attributePass, p_structurePass, p_flag) &&
           Fields::writeSize(p_serializer, keys.m_sendDatagramSize, m_sendDatagramSize, p_attributePass,
                             p_structurePass, p_flag) &&
           Fields::writeSize(p_serializer, keys.m_recvDatagramSize, m_recvDatagramSize, p_attributePass,
                             p_structurePass, p_flag) &&
           Fields::writeSize(p_serializer, keys.m_sendMinDatagramSize, m_sendMinDatagramSize, p_attributePass,
                             p_structurePass, p_flag) &&
           Fields::writeSize(p_serializer, keys.m_sendMaxDatagramSize, m_sendMaxDatagramSize, p_attributePass,
                             p_structurePass, p_flag) &&
           Fields::writeSize(p_serializer, keys.m_recvMinDatagramSize, m_recvMinDatagramSize, p_attributePass,
                             p_structurePass, p_flag) &&
           Fields::writeSize(p_serializer, keys.m_recvMaxDatagramSize, m_recvMaxDatagramSize, p_attributePass,
                             p_structurePass, p_flag);
  });
}

bool_t TransportRequest::filterWithFeatures(const TransportFeatures& p_features, TransportRequest& p_filtered) const {
  const bool_t raid5 = p_features.m_fecTypes.check(FecTypeEnum::RAID5);
  const bool_t reedSolomon = p_features.m_fecTypes.check(FecTypeEnum::REED_SOLOMON);
  p_filtered.m_version = m_version;
  p_filtered.m_fecRaid5 = raid5 ? m_fecRaid5 : RequestTypeEnum::NONE;
  p_filtered.m_fecReedSolomon = reedSolomon ? m_fecReedSolomon : RequestTypeEnum::NONE;
  if (m_fec && !raid5 && !reedSolomon) {
    return FALSE;
  }
  p_filtered.m_fec = m_fec;
  p_filtered.m_sendDatagramSize = m_sendDatagramSize;
  p_filtered.m_recvDatagramSize = m_recvDatagramSize;
  p_filtered.m_sendMinDatagramSize = m_sendMinDatagramSize;
  p_filtered.m_sendMaxDatagramSize = m_sendMaxDatagramSize;
  p_filtered.m_recvMinDatagramSize = m_recvMinDatagramSize;
  p_filtered.m_recvMaxDatagramSize = m_recvMaxDatagramSize;
  return TRUE;
}

}  // namespace zor
