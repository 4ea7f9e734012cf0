#include "zor_remote/messages/clipboard_remote_messages.h"

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/layout/enum_text_converter.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"

namespace {

using zor::EnumTextConverter;

// The names of the values 0, 1, 2, ... in order.
const char* const CLIPBOARD_DATA_TYPE_NAMES[] = {"NONE", "STRING", "IMAGE", "CUSTOM", "FILE_LIST"};
const char* const SEND_FILE_RESPONSE_STATUS_NAMES[] = {"SUCCESS",      "ACCESS_DENIED",   "DIRECTORY_NOT_FOUND",
                                                       "CANNOT_WRITE", "OUT_OF_SPACE",    "CANNOT_FINALIZE",
                                                       "CANNOT_RENAME", "OTHER"};

template <unsigned int N>
constexpr unsigned int countOf(const char* const (&)[N]) {
  return N;
}

}  // namespace

// Each converter's table is made by its first call and never destroyed: the serializers may use it
// until the very end of the process, after static destructors have begun.
zor::bool_t zor_convertClipboardDataTypeEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(CLIPBOARD_DATA_TYPE_NAMES, countOf(CLIPBOARD_DATA_TYPE_NAMES), nullptr);
  return s_converter->convert(p_name, p_value, p_toValue);
}

zor::bool_t zor_convertSendFileResponseStatusEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(SEND_FILE_RESPONSE_STATUS_NAMES, countOf(SEND_FILE_RESPONSE_STATUS_NAMES), nullptr);
  return s_converter->convert(p_name, p_value, p_toValue);
}

namespace zor {

namespace {

// The type name in lower case.
const String& fileListEntryName() {
  static const String* const s_name = [] {
    String* name = new String(zor_getNameAssociatedToType<ClipboardFileDescriptor>());
    name->convertToLowerCase();
    return name;
  }();
  return *s_name;
}

}  // namespace

bool_t zor_serializeClipboardFileList(const List<ClipboardFileDescriptor>& p_files, Array<unsigned char>& p_bytes) {
  const RefPtr<ISerializer> serializer =
      RefPtr<ISerializer>::adopt(zor_createObjectAs<ISerializer>(String("ZbfSerializer")));
  ZOR_ASSERT(serializer != NULL);
  if (!serializer->begin()) {
    return FALSE;
  }
  Array<ClipboardFileDescriptor> entries;
  for (auto it = p_files.beginConst(); it != p_files.endConst(); ++it) {
    entries.pushBack(*it);
  }
  const uint32_t count = static_cast<uint32_t>(entries.getSize());
  const ClipboardFileDescriptor* data = count != 0 ? entries.getData() : nullptr;
  bool_t written = TRUE;
  if (serializer->isHeaderRequired()) {
    written = serializer->beginWriteHeader();
    if (written) {
      bool_t flag = FALSE;
      // Only the first item declares the structure: the serializer answers the later ones no.
      written = serializer->writeHeaderMultipleStructureTypeVariables(fileListEntryName(), count, data, flag);
      serializer->endWriteHeader();
    }
  }
  if (written) {
    written = serializer->writeMultipleStructureTypeVariables(fileListEntryName(), count, data, 0, nullptr);
  }
  if (written) {
    p_bytes.clear();
    p_bytes.pushBackRange(serializer->getOutputData(), serializer->getOutputDataSize());
  }
  serializer->end();
  return written;
}

bool_t zor_deserializeClipboardFileList(const void* p_data, size_t p_size, List<ClipboardFileDescriptor>& p_files) {
  const RefPtr<IDeserializer> deserializer =
      RefPtr<IDeserializer>::adopt(zor_createObjectAs<IDeserializer>(String("ZbfDeserializer")));
  ZOR_ASSERT(deserializer != NULL);
  // A file list holds no object: nothing may be created from it.
  const AllowedClasses none = {nullptr, 0};
  if (p_data == nullptr || p_size == 0 || !zor_setDeserializerTrusted(deserializer.get(), FALSE) ||
      !zor_setDeserializerAllowedClasses(deserializer.get(), &none) ||
      !deserializer->begin(static_cast<const uint8_t*>(p_data), p_size)) {
    return FALSE;
  }
  Array<ClipboardFileDescriptor> entries;
  bool_t found = FALSE;
  // The array grows item by item as items are read, so a forged count allocates nothing.
  const bool_t read = deserializer->readMultipleStructureTypeVariables(fileListEntryName(), found, entries, nullptr);
  deserializer->end();
  // zbf keeps an entry without items as it keeps an absent one, so a well-formed document without
  // items is the empty list.
  if (!read) {
    return FALSE;
  }
  p_files.clear();
  for (uint64_t i = 0; i < entries.getSize(); ++i) {
    p_files.pushBack(entries[i]);
  }
  return TRUE;
}

String zor_buildClipboardFileListSignature(const List<ClipboardFileDescriptor>& p_files) {
  String signature;
  for (auto it = p_files.beginConst(); it != p_files.endConst(); ++it) {
    signature += it->m_relativePath;
    signature += it->m_directory ? "|D|" : "|F|";
    signature += String::newFormatted("%llu\n", static_cast<unsigned long long>(it->m_size));
  }
  return signature;
}

}  // namespace zor
