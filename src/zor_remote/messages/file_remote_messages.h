// The file family's messages (stream 6): one file or directory travels as an item, an item-begin
// request, for a file its bytes in data-update requests (the piece is the payload), and an
// item-end request; the receiving side answers each request with the response of the same kind,
// which carries its status. Either end may send or receive.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/messages/clipboard_remote_messages.h"
#include "zor_remote/messages/remote_class_level.h"
#include "zor_remote/messages/remote_message_families.h"

namespace zor {

// "fileName" may hold a relative sub-path; "directoryPath" is where the sending side wants the
// item, which the receiving side checks before it uses it.
struct ItemBeginFileRequestRemoteMessageLevel {
  // The list below is a macro that takes another macro: p_row is applied to rows of type, member,
  // written key, role, starting value and accessor pair. ZOR_RECORD_FIELDS receives the list by
  // name, so the #undef has to come after it.
  ZOR_REMOTE_CLASS_IDENTITY(IItemBeginFileRequestRemoteMessage)
#define ZOR_ITEM_BEGIN_FILE_REQUEST_FIELDS(p_row)                                              \
  p_row(String, m_fileName, "fileName", ATTRIBUTE, String(), GET_SET(getFileName, setFileName))                \
  p_row(String, m_directoryPath, "directoryPath", ATTRIBUTE, String(), GET_SET(getDirectoryPath, setDirectoryPath)) \
  p_row(Boolean, m_directory, "directory", ATTRIBUTE, FALSE, GET_SET(isDirectory, setDirectory))                \
  p_row(UInt64, m_fileSize, "fileSize", ATTRIBUTE, 0, GET_SET(getFileSize, setFileSize))
  ZOR_RECORD_FIELDS(ItemBeginFileRequestRemoteMessageLevel, ZOR_ITEM_BEGIN_FILE_REQUEST_FIELDS)
#undef ZOR_ITEM_BEGIN_FILE_REQUEST_FIELDS
};

// The state lives in the level struct, and the part common to file requests comes from
// FileRequestRemoteMessageT. The interface given to that template is the one the level names in
// its identity line, and the two must stay the same. The accessors are named in the level's rows,
// so none is written here.
class ItemBeginFileRequestRemoteMessage
    : public ObjectLevelT<ItemBeginFileRequestRemoteMessage,
                          FileRequestRemoteMessageT<IItemBeginFileRequestRemoteMessage>,
                          ItemBeginFileRequestRemoteMessageLevel> {
 public:
  // The method's name differs per interface, and a template cannot build a name from its argument,
  // so the class forwards by hand to the common getLevelReserved.
  ItemBeginFileRequestRemoteMessageReserved* getItemBeginFileRequestRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

// These fields describe the piece in the payload, not the whole file. uncompressedSize has 32
// bits, so one request can state at most 4294967295 bytes, while fileSize in the item-begin
// request has 64. A file of 5000000000 bytes therefore needs more than one request.
struct DataUpdateFileRequestRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IDataUpdateFileRequestRemoteMessage)
#define ZOR_DATA_UPDATE_FILE_REQUEST_FIELDS(p_row)                                                         \
  p_row(String, m_compressionFormat, "compressionFormat", ATTRIBUTE, String(), GET_SET(getCompressionFormat, setCompressionFormat)) \
  p_row(UInt32, m_uncompressedSize, "uncompressedSize", ATTRIBUTE, 0, GET_SET(getUncompressedSize, setUncompressedSize))
  ZOR_RECORD_FIELDS(DataUpdateFileRequestRemoteMessageLevel, ZOR_DATA_UPDATE_FILE_REQUEST_FIELDS)
#undef ZOR_DATA_UPDATE_FILE_REQUEST_FIELDS
};

// The level adds no offset or piece number, so the place of a piece in the file cannot be read
// from its two fields.
class DataUpdateFileRequestRemoteMessage
    : public ObjectLevelT<DataUpdateFileRequestRemoteMessage,
                          FileRequestRemoteMessageT<IDataUpdateFileRequestRemoteMessage>,
                          DataUpdateFileRequestRemoteMessageLevel> {
 public:
  DataUpdateFileRequestRemoteMessageReserved* getDataUpdateFileRequestRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

// With no fields there is no field list, and StatelessLevelSteps is the base instead. A field
// added here needs a field table like those of the other two requests in place of that base.
struct ItemEndFileRequestRemoteMessageLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IItemEndFileRequestRemoteMessage)
};

class ItemEndFileRequestRemoteMessage
    : public ObjectLevelT<ItemEndFileRequestRemoteMessage, FileRequestRemoteMessageT<IItemEndFileRequestRemoteMessage>,
                          ItemEndFileRequestRemoteMessageLevel> {
 public:
  ItemEndFileRequestRemoteMessageReserved* getItemEndFileRequestRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

// The three responses: a new one holds SUCCESS, one read without "status" OTHER.
#define ZOR_DEFINE_FILE_RESPONSE_REMOTE_MESSAGE(p_class)                                                      \
  struct p_class##Level {                                                                                    \
    ZOR_REMOTE_CLASS_IDENTITY(I##p_class)                                                                    \
    p_class##_FIELDS(ZOR_RECORD_FIELD_MEMBER) static const auto& getRecordFields() {                         \
      typedef p_class##Level ZorRecord;                                                                      \
      static const auto s_rows = std::tuple{p_class##_FIELDS(ZOR_RECORD_FIELD_ROW)};                         \
      return s_rows;                                                                                         \
    }                                                                                                        \
  };                                                                                                         \
  class p_class : public ObjectLevelT<p_class, FileResponseRemoteMessageT<I##p_class>, p_class##Level> {     \
   public:                                                                                                   \
    SendFileResponseStatusEnum getStatus() const override { return getLevel().m_status; }                   \
    void setStatus(SendFileResponseStatusEnum p_status) override { getLevel().m_status = p_status; }        \
    p_class##Reserved* get##p_class##Reserved() const override { return getLevelReserved(); }                \
  };

// The macro above expands this list twice, first to declare m_status and then to build the tuple
// in getRecordFields, so a change here reaches both. The accessors are NONE because that macro
// writes getStatus and setStatus itself.
#define ZOR_FILE_RESPONSE_STATUS_FIELDS(p_row)                                                    \
  p_row(SendFileStatus, m_status, "status", ATTRIBUTE, SendFileResponseStatusEnum::SUCCESS, NONE, \
        &zor_convertSendFileResponseStatusEnum)
// The class macro pastes _FIELDS onto the class name, so a response needs an alias of exactly that
// spelling: ItemEndFileResponseRemoteMessage_FIELDS(X) becomes ZOR_FILE_RESPONSE_STATUS_FIELDS(X).
// A response that gains a field of its own would point to its own list.
#define ItemBeginFileResponseRemoteMessage_FIELDS ZOR_FILE_RESPONSE_STATUS_FIELDS
#define DataUpdateFileResponseRemoteMessage_FIELDS ZOR_FILE_RESPONSE_STATUS_FIELDS
#define ItemEndFileResponseRemoteMessage_FIELDS ZOR_FILE_RESPONSE_STATUS_FIELDS
// One name yields the level struct, the class, the interface name with its leading I, and the
// get...Reserved override. The aliases are looked up at this expansion, so they must be defined
// before it and undefined only after the last use.
ZOR_DEFINE_FILE_RESPONSE_REMOTE_MESSAGE(ItemBeginFileResponseRemoteMessage)
ZOR_DEFINE_FILE_RESPONSE_REMOTE_MESSAGE(DataUpdateFileResponseRemoteMessage)
ZOR_DEFINE_FILE_RESPONSE_REMOTE_MESSAGE(ItemEndFileResponseRemoteMessage)
#undef ItemBeginFileResponseRemoteMessage_FIELDS
#undef DataUpdateFileResponseRemoteMessage_FIELDS
#undef ItemEndFileResponseRemoteMessage_FIELDS
#undef ZOR_FILE_RESPONSE_STATUS_FIELDS
#undef ZOR_DEFINE_FILE_RESPONSE_REMOTE_MESSAGE

}  // namespace zor
