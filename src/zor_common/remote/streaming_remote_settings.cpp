#include "zor_common/remote/streaming_remote_settings.h"

#include "zor_common/base/log.h"
#include "zor_common/serialization/record_fields.h"

namespace zor {

namespace {

constexpr uint8_t MAX_DYNAMIC_QUALITY = 100;

const String& audioKey() {
  static const String s_key("audio");
  return s_key;
}
const String& displayKey() {
  static const String s_key("display");
  return s_key;
}
const String& inputKey() {
  static const String s_key("input");
  return s_key;
}
const String& clipboardKey() {
  static const String s_key("clipboard");
  return s_key;
}
const String& fileKey() {
  static const String s_key("file");
  return s_key;
}
const String& streamingModeKey() {
  static const String s_key("streamingMode");
  return s_key;
}

template <typename T>
bool_t readSubRecord(IDeserializer* p_deserializer, const String& p_key, T& p_record) {
  bool_t found = FALSE;
  return p_deserializer->readSingleStructureTypeVariable(p_key, found, p_record, nullptr);
}

// Declared in the structure pass of any run; written in the value run (the only run of a binary
// serializer, the second of a text one).
template <typename T>
bool_t writeSubRecord(ISerializer* p_serializer, const String& p_key, const T& p_record, bool_t p_structurePass,
                      bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleStructureTypeVariable(p_key, &p_record, p_flag);
  }
  return p_serializer->writeSingleStructureTypeVariable(p_key, p_record);
}

}  // namespace

bool_t DisplayStreamingRemoteSettings::readSerialized(IDeserializer* p_deserializer) {
  if (!RecordFieldTable::read(*this, p_deserializer)) {
    return FALSE;
  }
  const uint8_t readMin = m_dynamicQualityMin;
  const uint8_t readMax = m_dynamicQualityMax;
  m_dynamicQualityMax = readMax > MAX_DYNAMIC_QUALITY ? MAX_DYNAMIC_QUALITY : readMax;
  m_dynamicQualityMin = readMin > MAX_DYNAMIC_QUALITY ? MAX_DYNAMIC_QUALITY : readMin;
  if (m_dynamicQualityMin > m_dynamicQualityMax) {
    m_dynamicQualityMin = m_dynamicQualityMax;
  }
  if (m_dynamicQualityMin != readMin || m_dynamicQualityMax != readMax) {
    ZOR_LOG_WARN("Dynamic quality bounds min:%u max:%u out of range, bounded to min:%u max:%u",
                 static_cast<unsigned int>(readMin), static_cast<unsigned int>(readMax),
                 static_cast<unsigned int>(m_dynamicQualityMin), static_cast<unsigned int>(m_dynamicQualityMax));
  }
  return TRUE;
}

bool_t DisplayStreamingRemoteSettings::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass,
                                                       bool_t& p_flag) const {
  // The table's write steps take the record as they take a level, and only read it.
  DisplayStreamingRemoteSettings& record = const_cast<DisplayStreamingRemoteSettings&>(*this);
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) -> bool_t {
    return RecordFieldTable::write(record, p_serializer, p_attributePass, p_structurePass, p_flag);
  });
}

bool DisplayStreamingRemoteSettings::operator==(const DisplayStreamingRemoteSettings& p_other) const {
  return m_dynamicQualityMin == p_other.m_dynamicQualityMin && m_dynamicQualityMax == p_other.m_dynamicQualityMax &&
         m_qualityUpdateLevel == p_other.m_qualityUpdateLevel &&
         m_disableSmallDynamicArea == p_other.m_disableSmallDynamicArea;
}

bool_t StreamingRemoteSettings::readSerialized(IDeserializer* p_deserializer) {
  if (!readSubRecord(p_deserializer, audioKey(), m_audio) || !readSubRecord(p_deserializer, displayKey(), m_display) ||
      !readSubRecord(p_deserializer, inputKey(), m_input) ||
      !readSubRecord(p_deserializer, clipboardKey(), m_clipboard) || !readSubRecord(p_deserializer, fileKey(), m_file)) {
    return FALSE;
  }
  uint8_t mode = 0;
  bool_t found = FALSE;
  if (!p_deserializer->readSingleUInt8Variable(streamingModeKey(), found, mode, &zor_convertStreamingModeEnum)) {
    return FALSE;
  }
  m_streamingMode = static_cast<StreamingModeEnum>(mode);
  return TRUE;
}

bool_t StreamingRemoteSettings::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass,
                                                bool_t& p_flag) const {
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) -> bool_t {
    // A text serializer's first run writes nothing: every field is an element.
    if (!p_structurePass && !RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
      return TRUE;
    }
    const uint8_t mode = static_cast<uint8_t>(m_streamingMode);
    return writeSubRecord(p_serializer, audioKey(), m_audio, p_structurePass, p_flag) &&
           writeSubRecord(p_serializer, displayKey(), m_display, p_structurePass, p_flag) &&
           writeSubRecord(p_serializer, inputKey(), m_input, p_structurePass, p_flag) &&
           writeSubRecord(p_serializer, clipboardKey(), m_clipboard, p_structurePass, p_flag) &&
           writeSubRecord(p_serializer, fileKey(), m_file, p_structurePass, p_flag) &&
           RecordFields::writeUInt8(p_serializer, streamingModeKey(), mode, &zor_convertStreamingModeEnum,
                                    RecordFieldRoleEnum::ELEMENT, p_attributePass, p_structurePass, p_flag);
  });
}

bool StreamingRemoteSettings::operator==(const StreamingRemoteSettings& p_other) const {
  return m_display == p_other.m_display && m_streamingMode == p_other.m_streamingMode;
}

}  // namespace zor
