// Any bytes read as the body of a remote message, the way a connection's transport reads one: an
// untrusted zbf reader that may make only the remote message classes, the object under "message".
// No object of a class its level does not allow is ever built, not even to be refused again
// (fuzz_construction_watch.h); an object handed over is of a remote message class; a message that
// reads back writes a body that reads into a message writing the very same bytes again. The seeds
// are the bodies of every class the remote module registers, messages and others alike (the tests
// write them).
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_construction_watch.h"
#include "fuzz_remote_message_body.h"
#include "zor_common/application/application_data.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_remote/remote_module.h"

using zor::IObject;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_fuzzInstallRemoteModule();
  zor_fuzz::watchRegisteredAllocators();
  IObject* object = zor_fuzzReadMessageBody(p_data, p_size, zor::getRemoteMessageClasses(), true);
  zor_fuzz::checkNoRefusedClassWasBuilt();
  if (object == nullptr) {
    return 0;
  }
  ZOR_FUZZ_CHECK(zor::getRemoteMessageClasses().contains(object->getClassGUID()));
  const std::string first = zor_fuzzWriteMessageBody(object);
  object->release();
  ZOR_FUZZ_CHECK(!first.empty());
  IObject* again = zor_fuzzReadMessageBody(reinterpret_cast<const uint8_t*>(first.data()), first.size(),
                                           zor::getRemoteMessageClasses());
  ZOR_FUZZ_CHECK(again != nullptr);
  ZOR_FUZZ_CHECK(zor_fuzzWriteMessageBody(again) == first);
  again->release();
  return 0;
}
