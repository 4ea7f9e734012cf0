// A remote message body as a connection's transport writes and reads it: zbf, the object under
// "message", read untrusted and limited to the classes the caller allows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_construction_watch.h"
#include "fuzz_core_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_remote/remote_module.h"

// The core module, then the remote module on top of it; initialising again is harmless.
inline void zor_fuzzInstallRemoteModule() {
  zor_installFuzzCoreModule();
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData->m_remoteInitializeFunction == nullptr) {
    appData->m_remoteInitializeFunction = &zor::remoteInitialize;
  }
  ZOR_FUZZ_CHECK(appData->remoteInitialize());
}

inline const zor::String& zor_fuzzMessageName() {
  static const zor::String s_name("message");
  return s_name;
}

// The body a connection sends for p_object; empty when it cannot be written.
inline std::string zor_fuzzWriteMessageBody(zor::IObject* p_object) {
  zor::ISerializer* serializer = zor_createObjectAs<zor::ISerializer>(zor::String("ZbfSerializer"));
  ZOR_FUZZ_CHECK(serializer != nullptr && serializer->begin());
  serializer->setSaveDeferredFiles(FALSE);
  zor::bool_t flag = TRUE;
  zor::bool_t written = serializer->beginWriteHeader() &&
                        serializer->writeHeaderSingleObject(zor_fuzzMessageName(), p_object, flag);
  serializer->endWriteHeader();
  written = written && serializer->writeSingleObject(zor_fuzzMessageName(), p_object);
  std::string body;
  if (written) {
    body.assign(reinterpret_cast<const char*>(serializer->getOutputData()), serializer->getOutputDataSize());
  }
  serializer->end();
  serializer->release();
  return body;
}

// The message object of p_body, made only from p_allowed's classes, or null. With
// p_watchConstructions, what the registry builds during the read is counted
// (fuzz_construction_watch.h).
inline zor::IObject* zor_fuzzReadMessageBody(const uint8_t* p_body, size_t p_size,
                                             const zor::AllowedClasses& p_allowed,
                                             bool p_watchConstructions = false) {
  zor::IDeserializer* deserializer = zor_createObjectAs<zor::IDeserializer>(zor::String("ZbfDeserializer"));
  ZOR_FUZZ_CHECK(deserializer != nullptr);
  ZOR_FUZZ_CHECK(zor_setDeserializerTrusted(deserializer, FALSE));
  ZOR_FUZZ_CHECK(zor_setDeserializerAllowedClasses(deserializer, &p_allowed));
  const zor_fuzz::ScopedConstructionWatch watch(p_watchConstructions ? deserializer : nullptr);
  zor::IObject* object = nullptr;
  if (deserializer->begin(p_body, p_size)) {
    zor::bool_t found = FALSE;
    const zor::bool_t read =
        deserializer->readSingleObject<zor::IObject>(zor_fuzzMessageName(), found, &object, zor::String());
    if (!read && object != nullptr) {
      object->release();
      object = nullptr;
    }
  }
  deserializer->end();
  deserializer->release();
  return object;
}
