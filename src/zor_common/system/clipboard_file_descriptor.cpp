#include "zor_common/system/clipboard_file_descriptor.h"

#include "zor_common/serialization/record_fields.h"

namespace zor {

namespace {

struct DescriptorKeys {
  String m_relativePath{"relativePath"};
  String m_size{"size"};
  String m_directory{"directory"};
};

const DescriptorKeys& keys() {
  static const DescriptorKeys s_keys;
  return s_keys;
}

}  // namespace

ClipboardFileDescriptor::ClipboardFileDescriptor(const ClipboardFileDescriptor& p_other) : ClipboardFileDescriptor() {
  copy_Backwards(p_other);
}

ClipboardFileDescriptor& ClipboardFileDescriptor::operator=(const ClipboardFileDescriptor& p_other) {
  if (this != &p_other) {
    clear();
    copy_Backwards(p_other);
  }
  return *this;
}

void ClipboardFileDescriptor::clear() {
  m_relativePath.clear();
  m_sourcePath.clear();
  m_size = 0;
  m_directory = FALSE;
}

void ClipboardFileDescriptor::copy_Backwards(const ClipboardFileDescriptor& p_other) {
  m_relativePath = p_other.m_relativePath;
  m_sourcePath = p_other.m_sourcePath;
  m_size = p_other.m_size;
  m_directory = p_other.m_directory;
}

bool_t ClipboardFileDescriptor::operator==(const ClipboardFileDescriptor& p_other) const {
  const bool equal =
      m_relativePath == p_other.m_relativePath && m_size == p_other.m_size && m_directory == p_other.m_directory;
  return equal ? TRUE : FALSE;
}

bool_t ClipboardFileDescriptor::operator!=(const ClipboardFileDescriptor& p_other) const {
  return *this == p_other ? FALSE : TRUE;
}

bool_t ClipboardFileDescriptor::readSerialized(IDeserializer* p_deserializer) {
  return readSerialized_This(p_deserializer);
}

bool_t ClipboardFileDescriptor::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass,
                                                bool_t& p_flag) const {
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    return writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  });
}

bool_t ClipboardFileDescriptor::readSerialized_This(IDeserializer* p_deserializer) {
  const DescriptorKeys& k = keys();
  return RecordFields::readString(p_deserializer, k.m_relativePath, m_relativePath) &&
         RecordFields::readUInt64(p_deserializer, k.m_size, m_size) &&
         RecordFields::readBoolean(p_deserializer, k.m_directory, m_directory);
}

bool_t ClipboardFileDescriptor::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                     bool_t p_structurePass, bool_t& p_flag) const {
  const DescriptorKeys& k = keys();
  const RecordFieldRoleEnum role = RecordFieldRoleEnum::ATTRIBUTE;
  return RecordFields::writeString(p_serializer, k.m_relativePath, m_relativePath, role, p_attributePass,
                                   p_structurePass, p_flag) &&
         RecordFields::writeUInt64(p_serializer, k.m_size, m_size, role, p_attributePass, p_structurePass, p_flag) &&
         RecordFields::writeBoolean(p_serializer, k.m_directory, m_directory, role, p_attributePass, p_structurePass,
                                    p_flag);
}

bool_t isSafeClipboardRelativePath(const String& p_path) {
  const char* bytes = p_path.getData();
  const size_t length = p_path.getLength();
  if (bytes == nullptr || length == 0 || bytes[0] == '/') {
    return FALSE;
  }
  size_t partStart = 0;
  for (size_t i = 0; i <= length; ++i) {
    if (i < length && (bytes[i] == '\\' || bytes[i] == '\0')) {
      return FALSE;
    }
    if (i == length || bytes[i] == '/') {
      const size_t partLength = i - partStart;
      if (partLength == 0 || (partLength == 1 && bytes[partStart] == '.') ||
          (partLength == 2 && bytes[partStart] == '.' && bytes[partStart + 1] == '.')) {
        return FALSE;
      }
      partStart = i + 1;
    }
  }
  return TRUE;
}

}  // namespace zor
