// Any bytes as one received clipboard or file message: the first two bytes (little-endian) the
// body's length, then the body, read the way a connection reads one but restricted to the
// clipboard and file classes, then the payload. A message that reads writes a body that reads back
// into a message writing the very same bytes. A clipboard data update's data comes out no larger
// than a message may carry and, packed, no larger than its stated size; unpacked it is the payload
// itself; a FILE_LIST document in it is read as the channels read it.
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_remote_message_body.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/transport_limits.h"
#include "zor_remote/channels/clipboard_remote_channels.h"
#include "zor_remote/messages/clipboard_remote_messages.h"
#include "zor_remote/remote_module.h"

namespace {

using zor::IObject;

const zor::AllowedClasses& clipboardFileClasses() {
  static const GUID_t s_guids[] = {
      ZOR_ITEM_BEGIN_CLIPBOARD_REMOTE_MESSAGE_CLASS_GUID,      ZOR_DATA_UPDATE_CLIPBOARD_REMOTE_MESSAGE_CLASS_GUID,
      ZOR_ITEM_END_CLIPBOARD_REMOTE_MESSAGE_CLASS_GUID,        ZOR_FETCH_CLIPBOARD_FILE_REQUEST_REMOTE_MESSAGE_CLASS_GUID,
      ZOR_FETCH_CLIPBOARD_FILE_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, ZOR_ITEM_BEGIN_FILE_REQUEST_REMOTE_MESSAGE_CLASS_GUID,
      ZOR_ITEM_BEGIN_FILE_RESPONSE_REMOTE_MESSAGE_CLASS_GUID,  ZOR_DATA_UPDATE_FILE_REQUEST_REMOTE_MESSAGE_CLASS_GUID,
      ZOR_DATA_UPDATE_FILE_RESPONSE_REMOTE_MESSAGE_CLASS_GUID, ZOR_ITEM_END_FILE_REQUEST_REMOTE_MESSAGE_CLASS_GUID,
      ZOR_ITEM_END_FILE_RESPONSE_REMOTE_MESSAGE_CLASS_GUID};
  static const zor::AllowedClasses s_allowed = {s_guids, sizeof(s_guids) / sizeof(s_guids[0])};
  return s_allowed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  static const bool s_ready = (zor_fuzzInstallRemoteModule(), true);
  (void)s_ready;
  if (p_size < 2) {
    return 0;
  }
  const size_t bodySize = std::min<size_t>(p_data[0] | (size_t{p_data[1]} << 8), p_size - 2);
  IObject* object = zor_fuzzReadMessageBody(p_data + 2, bodySize, clipboardFileClasses());
  if (object == nullptr) {
    return 0;
  }
  const std::string body = zor_fuzzWriteMessageBody(object);
  ZOR_FUZZ_CHECK(!body.empty());
  IObject* again =
      zor_fuzzReadMessageBody(reinterpret_cast<const uint8_t*>(body.data()), body.size(), clipboardFileClasses());
  ZOR_FUZZ_CHECK(again != nullptr && again->getClassGUID() == object->getClassGUID());
  ZOR_FUZZ_CHECK(zor_fuzzWriteMessageBody(again) == body);
  again->release();

  if (auto* update = dynamic_cast<zor::IDataUpdateClipboardRemoteMessage*>(object)) {
    zor::DataMessage* message = new zor::DataMessage();
    const size_t payloadSize = p_size - 2 - bodySize;
    if (payloadSize != 0) {
      message->setPayload(payloadSize, p_data + 2 + bodySize);
    }
    zor::Array<unsigned char> data;
    if (zor::zor_getClipboardUpdateData(update, message, data)) {
      ZOR_FUZZ_CHECK(data.getSize() <= zor::TransportLimits::DEFAULT_MAX_SECTION_SIZE);
      if (update->getCompressionFormat().getLength() == 0) {
        ZOR_FUZZ_CHECK(data.getSize() == payloadSize);
      } else {
        ZOR_FUZZ_CHECK(data.getSize() <= update->getUncompressedSize());
      }
      if (update->getDataType() == zor::ClipboardDataTypeEnum::FILE_LIST) {
        zor::List<zor::ClipboardFileDescriptor> files;
        (void)zor::zor_deserializeClipboardFileList(data.getData(), data.getSize(), files);
      }
    }
    message->release();
  }
  object->release();
  return 0;
}
