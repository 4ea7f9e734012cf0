// The clipboard family's messages (stream 5): one clipboard item is an ItemBegin, its data
// updates (a text, an image, custom formats, a file list) and an ItemEnd; a fetch request asks the
// other side for one file of the file list it offered, and its response carries the outcome. The
// data of an update travel as the message's payload. Also the file-list document that a FILE_LIST
// update carries, and the signature that tells two file lists apart.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/remote/streaming_remote_settings.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/messages/remote_class_level.h"
#include "zor_remote/messages/remote_message_families.h"
#include "zor_remote/messages/remote_message_fields.h"

// With p_toValue the name in p_name gives p_value, otherwise p_value gives its name; a name or
// value outside the enumeration answers FALSE and leaves the other argument as it was.
zor::bool_t zor_convertClipboardDataTypeEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertSendFileResponseStatusEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);

namespace zor {

// A transfer status as one byte. A document without the key reads OTHER, never SUCCESS: a peer
// that leaves the status out has not reported success.
struct FieldSendFileStatus {
  typedef SendFileResponseStatusEnum Type;
  typedef SerializationConverter_FUNC<uint8_t> Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter p_converter,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
    const uint8_t value = static_cast<uint8_t>(p_value);
    return RecordFields::writeUInt8(p_serializer, p_key, value, p_converter, p_role, p_attributePass,
                                    p_structurePass, p_flag);
  }
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Type& p_value, Converter p_converter) {
    uint8_t value = static_cast<uint8_t>(SendFileResponseStatusEnum::OTHER);
    if (!RecordFields::readUInt8(p_deserializer, p_key, value, p_converter)) {
      return FALSE;
    }
    p_value = static_cast<SendFileResponseStatusEnum>(value);
    return TRUE;
  }
};

struct ItemBeginClipboardRemoteMessageLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IItemBeginClipboardRemoteMessage)
};

class ItemBeginClipboardRemoteMessage
    : public ObjectLevelT<ItemBeginClipboardRemoteMessage,
                          ClipboardRemoteMessageT<IItemBeginClipboardRemoteMessage>,
                          ItemBeginClipboardRemoteMessageLevel> {
 public:
  ItemBeginClipboardRemoteMessageReserved* getItemBeginClipboardRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

// "uncompressedSize" is the payload's size before packing; "compressionFormat" empty means the
// payload is not packed.
struct DataUpdateClipboardRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IDataUpdateClipboardRemoteMessage)
#define ZOR_DATA_UPDATE_CLIPBOARD_FIELDS(p_row)                                                            \
  p_row(EnumByte<ClipboardDataTypeEnum>, m_dataType, "dataType", ATTRIBUTE, ClipboardDataTypeEnum::NONE,   \
        GET_SET(getDataType, setDataType),                                                                                 \
        &zor_convertClipboardDataTypeEnum)                                                                 \
  p_row(String, m_customDataFormat, "customDataFormat", ATTRIBUTE, String(), GET_SET(getCustomDataFormat, setCustomDataFormat))    \
  p_row(String, m_compressionFormat, "compressionFormat", ATTRIBUTE, String(), GET_SET(getCompressionFormat, setCompressionFormat)) \
  p_row(UInt32, m_uncompressedSize, "uncompressedSize", ATTRIBUTE, 0, GET_SET(getUncompressedSize, setUncompressedSize))
  ZOR_RECORD_FIELDS(DataUpdateClipboardRemoteMessageLevel, ZOR_DATA_UPDATE_CLIPBOARD_FIELDS)
#undef ZOR_DATA_UPDATE_CLIPBOARD_FIELDS
};

class DataUpdateClipboardRemoteMessage
    : public ObjectLevelT<DataUpdateClipboardRemoteMessage,
                          ClipboardRemoteMessageT<IDataUpdateClipboardRemoteMessage>,
                          DataUpdateClipboardRemoteMessageLevel> {
 public:
  DataUpdateClipboardRemoteMessageReserved* getDataUpdateClipboardRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

struct ItemEndClipboardRemoteMessageLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IItemEndClipboardRemoteMessage)
};

class ItemEndClipboardRemoteMessage
    : public ObjectLevelT<ItemEndClipboardRemoteMessage, ClipboardRemoteMessageT<IItemEndClipboardRemoteMessage>,
                          ItemEndClipboardRemoteMessageLevel> {
 public:
  ItemEndClipboardRemoteMessageReserved* getItemEndClipboardRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

// "relativePath" is the entry as the other side's file list named it; "directoryPath" and
// "fileName" are where the requesting side wants the file, on its own machine.
struct FetchClipboardFileRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IFetchClipboardFileRequestRemoteMessage)
#define ZOR_FETCH_CLIPBOARD_FILE_REQUEST_FIELDS(p_row)                                         \
  p_row(String, m_relativePath, "relativePath", ATTRIBUTE, String(), GET_SET(getRelativePath, setRelativePath))    \
  p_row(String, m_directoryPath, "directoryPath", ATTRIBUTE, String(), GET_SET(getDirectoryPath, setDirectoryPath)) \
  p_row(String, m_fileName, "fileName", ATTRIBUTE, String(), GET_SET(getFileName, setFileName))
  ZOR_RECORD_FIELDS(FetchClipboardFileRequestRemoteMessageLevel, ZOR_FETCH_CLIPBOARD_FILE_REQUEST_FIELDS)
#undef ZOR_FETCH_CLIPBOARD_FILE_REQUEST_FIELDS
};

class FetchClipboardFileRequestRemoteMessage
    : public ObjectLevelT<FetchClipboardFileRequestRemoteMessage,
                          ClipboardRequestRemoteMessageT<IFetchClipboardFileRequestRemoteMessage>,
                          FetchClipboardFileRequestRemoteMessageLevel> {
 public:
  FetchClipboardFileRequestRemoteMessageReserved* getFetchClipboardFileRequestRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

struct FetchClipboardFileResponseRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IFetchClipboardFileResponseRemoteMessage)
#define ZOR_FETCH_CLIPBOARD_FILE_RESPONSE_FIELDS(p_row)                                                    \
  p_row(SendFileStatus, m_status, "status", ATTRIBUTE, SendFileResponseStatusEnum::OTHER, GET_SET(getStatus, setStatus), \
        &zor_convertSendFileResponseStatusEnum)
  ZOR_RECORD_FIELDS(FetchClipboardFileResponseRemoteMessageLevel, ZOR_FETCH_CLIPBOARD_FILE_RESPONSE_FIELDS)
#undef ZOR_FETCH_CLIPBOARD_FILE_RESPONSE_FIELDS
};

class FetchClipboardFileResponseRemoteMessage
    : public ObjectLevelT<FetchClipboardFileResponseRemoteMessage,
                          ClipboardResponseRemoteMessageT<IFetchClipboardFileResponseRemoteMessage>,
                          FetchClipboardFileResponseRemoteMessageLevel> {
 public:
  FetchClipboardFileResponseRemoteMessageReserved* getFetchClipboardFileResponseRemoteMessageReserved()
      const override {
    return getLevelReserved();
  }
};

// The file-list document: the zbf output holding one multiple-variables entry named
// "clipboardfiledescriptor" whose items are ClipboardFileDescriptor structures, in list order.
// The local source paths are never written.
bool_t zor_serializeClipboardFileList(const List<ClipboardFileDescriptor>& p_files, Array<unsigned char>& p_bytes);
// Reads a file-list document; on any failure p_files is left as it was and the result is FALSE.
// zbf writes an entry without items as it writes none, so a well-formed document without the
// entry reads as the empty list; one that does not parse is no file list.
bool_t zor_deserializeClipboardFileList(const void* p_data, size_t p_size, List<ClipboardFileDescriptor>& p_files);
// "relativePath|D|size\n" (D for a directory, F for a file) per entry, in order; empty for an
// empty list.
String zor_buildClipboardFileListSignature(const List<ClipboardFileDescriptor>& p_files);

}  // namespace zor
