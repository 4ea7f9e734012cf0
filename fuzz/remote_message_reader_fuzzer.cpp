// Any bytes read as the body of a remote message, the way a connection's transport reads one: an
// untrusted zbf reader that may make only the remote message classes, the object under "message".
// An object handed over is of a remote message class; a message that reads back writes a body
// that reads into a message writing the very same bytes again. The seeds are the bodies of every
// class the remote module registers, messages and others alike (the tests write them).
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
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

const String& messageName() {
  static const String s_name("message");
  return s_name;
}

// The body a connection sends for p_object; empty when it cannot be written.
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

// The message object of p_body, as receiveMessageObject makes it, or null.
IObject* readBody(const uint8_t* p_body, size_t p_size) {
  zor::IDeserializer* deserializer = zor_createObjectAs<zor::IDeserializer>(String("ZbfDeserializer"));
  ZOR_FUZZ_CHECK(deserializer != nullptr);
  ZOR_FUZZ_CHECK(zor_setDeserializerTrusted(deserializer, FALSE));
  ZOR_FUZZ_CHECK(zor_setDeserializerAllowedClasses(deserializer, &zor::getRemoteMessageClasses()));
  IObject* object = nullptr;
  if (deserializer->begin(p_body, p_size)) {
    bool_t found = FALSE;
    const bool_t read = deserializer->readSingleObject<IObject>(messageName(), found, &object, String());
    if (!read && object != nullptr) {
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
  installRemoteModule();
  IObject* object = readBody(p_data, p_size);
  if (object == nullptr) {
    return 0;
  }
  ZOR_FUZZ_CHECK(zor::getRemoteMessageClasses().contains(object->getClassGUID()));
  const std::string first = writeBody(object);
  object->release();
  ZOR_FUZZ_CHECK(!first.empty());
  IObject* again = readBody(reinterpret_cast<const uint8_t*>(first.data()), first.size());
  ZOR_FUZZ_CHECK(again != nullptr);
  ZOR_FUZZ_CHECK(writeBody(again) == first);
  again->release();
  return 0;
}
