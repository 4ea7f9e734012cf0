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
#include "fuzz_core_module.h"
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

using zor::bool_t;
using zor::IObject;
using zor::String;

void installRemoteModule() {
  zor_installFuzzCoreModule();
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData->m_remoteInitializeFunction == nullptr) {
    appData->m_remoteInitializeFunction = &zor::remoteInitialize;
  }
  ZOR_FUZZ_CHECK(appData->remoteInitialize());
}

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

const String& messageName() {
  static const String s_name("message");
  return s_name;
}

std::string writeBody(IObject* p_object) {
  zor::ISerializer* serializer = zor_createObjectAs<zor::ISerializer>(String("ZbfSerializer"));
  ZOR_FUZZ_CHECK(serializer != nullptr && serializer->begin());
  serializer->setSaveDeferredFiles(FALSE);
  bool_t flag = TRUE;
  bool_t written = serializer->beginWriteHeader() && serializer->writeHeaderSingleObject(messageName(), p_object, flag);
  serializer->endWriteHeader();
  written = written && serializer->writeSingleObject(messageName(), p_object);
  std::string body;
  if (written) {
    body.assign(reinterpret_cast<const char*>(serializer->getOutputData()), serializer->getOutputDataSize());
  }
  serializer->end();
  serializer->release();
  return body;
}

IObject* readBody(const uint8_t* p_body, size_t p_size) {
  zor::IDeserializer* deserializer = zor_createObjectAs<zor::IDeserializer>(String("ZbfDeserializer"));
  ZOR_FUZZ_CHECK(deserializer != nullptr);
  ZOR_FUZZ_CHECK(zor_setDeserializerTrusted(deserializer, FALSE));
  ZOR_FUZZ_CHECK(zor_setDeserializerAllowedClasses(deserializer, &clipboardFileClasses()));
  IObject* object = nullptr;
  if (deserializer->begin(p_body, p_size)) {
    bool_t found = FALSE;
    if (!deserializer->readSingleObject<IObject>(messageName(), found, &object, String()) && object != nullptr) {
      object->release();
      object = nullptr;
    }
  }
  deserializer->end();
  deserializer->release();
  return object;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  static const bool s_ready = (installRemoteModule(), true);
  (void)s_ready;
  if (p_size < 2) {
    return 0;
  }
  const size_t bodySize = std::min<size_t>(p_data[0] | (size_t{p_data[1]} << 8), p_size - 2);
  IObject* object = readBody(p_data + 2, bodySize);
  if (object == nullptr) {
    return 0;
  }
  const std::string body = writeBody(object);
  ZOR_FUZZ_CHECK(!body.empty());
  IObject* again = readBody(reinterpret_cast<const uint8_t*>(body.data()), body.size());
  ZOR_FUZZ_CHECK(again != nullptr && again->getClassGUID() == object->getClassGUID());
  ZOR_FUZZ_CHECK(writeBody(again) == body);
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
