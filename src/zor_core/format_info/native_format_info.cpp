#include "zor_core/format_info/native_format_info.h"

#include <cmath>

#include "zor_core/format_info/file_path_fields.h"

namespace zor {

namespace {

const String& getAccessTypeKey() {
  static const String s_key("accessType");
  return s_key;
}

const String& getOriginalFileKey() {
  static const String s_key("originalFile");
  return s_key;
}

// Three names: searched directly, so the table is a constant that needs neither building nor a
// lock.
const char* const ACCESS_TYPE_NAMES[] = {"DATA", "ORIGINAL_FILE", "FILE_PATH"};
constexpr uint8_t ACCESS_TYPE_COUNT = 3;

}  // namespace

bool_t zor_convertNativeFormatAccessTypeEnum(String& p_name, uint8_t& p_value, bool_t p_toValue) {
  if (p_toValue) {
    for (uint8_t i = 0; i < ACCESS_TYPE_COUNT; ++i) {
      if (p_name == ACCESS_TYPE_NAMES[i]) {
        p_value = i;
        return TRUE;
      }
    }
    return FALSE;
  }
  if (p_value >= ACCESS_TYPE_COUNT) {
    return FALSE;
  }
  p_name = ACCESS_TYPE_NAMES[p_value];
  return TRUE;
}

uint32_t zor_getBytesPerTextLine(size_t p_count) {
  uint32_t root = static_cast<uint32_t>(std::sqrt(static_cast<double>(p_count)));
  // The floating root of a large count may land one off either way.
  while (static_cast<uint64_t>(root) * root > p_count) {
    --root;
  }
  while (static_cast<uint64_t>(root + 1) * (root + 1) <= p_count) {
    ++root;
  }
  return root;
}

void NativeFormatInfoLevel::init_This() {
  m_accessType = NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_DATA;
  m_filePath = String();
  m_readOnly = FALSE;
}

void NativeFormatInfoLevel::release_This() {
  m_filePath = String();
  m_originalFile.clear();
}

void NativeFormatInfoLevel::copy_This(const NativeFormatInfoLevel& p_src) {
  m_accessType = p_src.m_accessType;
  m_filePath = p_src.m_filePath;
  m_readOnly = p_src.m_readOnly;
  m_originalFile.copy(&p_src.m_originalFile);
}

bool_t NativeFormatInfoLevel::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  // A missing "accessType" reads as DATA.
  uint8_t accessType = 0;
  if (!p_deserializer->readSingleUInt8Variable(getAccessTypeKey(), found, accessType,
                                               &zor_convertNativeFormatAccessTypeEnum)) {
    return FALSE;
  }
  m_accessType = static_cast<NativeFormatAccessTypeEnum>(accessType);
  return zor_readFilePathFields(p_deserializer, m_filePath, m_readOnly) &&
         p_deserializer->readMultipleUInt8Variables(getOriginalFileKey(), found, m_originalFile, nullptr);
}

bool_t NativeFormatInfoLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                   bool_t p_structurePass, bool_t& p_flag) {
  const uint8_t accessType = static_cast<uint8_t>(m_accessType);
  const uint32_t count = static_cast<uint32_t>(m_originalFile.getSize());
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleUInt8Variable(getAccessTypeKey(), accessType, p_flag) &&
           zor_writeFilePathHeaders(p_serializer, m_filePath, m_readOnly, p_flag) &&
           p_serializer->writeHeaderMultipleUInt8Variables(getOriginalFileKey(), count, m_originalFile.getData(),
                                                           p_flag);
  }
  if (p_attributePass || p_serializer->isBinary()) {
    if (!p_serializer->writeSingleUInt8Variable(getAccessTypeKey(), accessType, FALSE, TRUE,
                                                &zor_convertNativeFormatAccessTypeEnum) ||
        !zor_writeFilePathFields(p_serializer, m_filePath, m_readOnly)) {
      return FALSE;
    }
  }
  if (p_attributePass) {
    return TRUE;
  }
  return p_serializer->writeMultipleUInt8Variables(getOriginalFileKey(), count, m_originalFile.getData(),
                                                   zor_getBytesPerTextLine(count), FALSE, nullptr);
}

}  // namespace zor
