// Message objects as a peer sends them, naming every class the registry holds: the first byte picks
// the class, whose default object is written as the zbf body the sender makes; the second picks
// what the receiver allows (nothing, that class, or the next one); the third says where the rest
// of the input overwrites the body, or that the body goes unchanged. The body travels through a
// real transport pair over memory. Whatever the bytes, an object handed over is of an allowed
// class, and no object of a class that its level does not allow is ever built, the placeholders
// included (fuzz_construction_watch.h); an unchanged body of a class that is not allowed gives the
// message without an object, and one of an allowed class gives its object.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_construction_watch.h"
#include "fuzz_core_module.h"
#include "fuzz_memory_socket.h"
#include "zor_common/base/pair.h"
#include "zor_common/object/i_object.h"
#include "zor_common/application/application_data.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/transport.h"

namespace {

using zor::bool_t;
using zor::GUID_t;
using zor::IObject;
using zor::String;

typedef zor::Pair<GUID_t, String> ClassKey;

// Every (class GUID, template type name) registered once the core module is in.
const std::vector<ClassKey>& registeredClasses() {
  static const std::vector<ClassKey> s_classes = [] {
    std::vector<ClassKey> classes;
    const zor::ApplicationData* appData = zor_getApplicationData();
    for (auto it = appData->m_objectAllocatorsByGUID.beginConst(); it != appData->m_objectAllocatorsByGUID.endConst();
         ++it) {
      classes.push_back(it->m_first);
    }
    return classes;
  }();
  return s_classes;
}

// The body sendMessageObject writes for p_object; empty when the object cannot be written.
std::string writeBody(IObject* p_object) {
  zor::ISerializer* serializer = dynamic_cast<zor::ISerializer*>(zor_createObjectFromName(String("ZbfSerializer")));
  ZOR_FUZZ_CHECK(serializer != nullptr && serializer->begin());
  serializer->setSaveDeferredFiles(FALSE);
  const String name("message");
  bool_t flag = TRUE;
  bool_t written = serializer->beginWriteHeader() && serializer->writeHeaderSingleObject(name, p_object, flag);
  serializer->endWriteHeader();
  written = written && serializer->writeSingleObject(name, p_object);
  std::string body;
  if (written) {
    body.assign(reinterpret_cast<const char*>(serializer->getOutputData()), serializer->getOutputDataSize());
  }
  serializer->end();
  serializer->release();
  return body;
}

// The datagrams a transport sends for p_body on stream 1.
std::string datagramsOf(const std::string& p_body) {
  zor_fuzz::MemorySocket* socket = new zor_fuzz::MemorySocket(std::string(), 1);
  zor::Transport* sender = new zor::Transport();
  ZOR_FUZZ_CHECK(sender->initialize(socket));
  ZOR_FUZZ_CHECK(sender->sendMessage(1, static_cast<uint32_t>(p_body.size()), p_body.data(), 0, nullptr, TRUE));
  const std::string sent = socket->sent();
  sender->release();
  socket->release();
  return sent;
}

bool_t isPlaceholder(const GUID_t& p_classGUID) {
  return p_classGUID == ZOR_DEFERRED_FILE_OBJECT_CLASS_GUID || p_classGUID == ZOR_COMPRESSED_OBJECT_CLASS_GUID;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  zor_fuzz::watchRegisteredAllocators();
  const std::vector<ClassKey>& classes = registeredClasses();
  if (p_size < 3 || classes.empty()) {
    return 0;
  }
  const size_t index = p_data[0] % classes.size();
  const ClassKey& named = classes[index];
  IObject* sample = zor_createObjectFromGUIDAndTypeName(named.m_first, named.m_second);
  ZOR_FUZZ_CHECK(sample != nullptr);
  std::string body = writeBody(sample);
  sample->release();
  if (body.empty()) {
    return 0;
  }
  const uint8_t allowMode = p_data[1] % 3;
  const GUID_t allowedGUID = allowMode == 1 ? named.m_first : classes[(index + 1) % classes.size()].m_first;
  const zor::AllowedClasses allowed = {&allowedGUID, allowMode == 0 ? 0u : 1u};
  const bool_t unchanged = p_data[2] == 0xFF;
  if (!unchanged) {
    const size_t offset = p_data[2] % (body.size() + 1);
    const std::string rest(reinterpret_cast<const char*>(p_data + 3), p_size - 3);
    body.replace(offset, rest.size() < body.size() - offset ? rest.size() : body.size() - offset, rest);
  }

  zor_fuzz::MemorySocket* socket = new zor_fuzz::MemorySocket(datagramsOf(body), 4096);
  zor::Transport* receiver = new zor::Transport();
  ZOR_FUZZ_CHECK(receiver->initialize(socket));
  zor::DataMessage* message = nullptr;
  bool_t error = FALSE;
  IObject* object = nullptr;
  {
    const zor_fuzz::ScopedConstructionWatch watch(receiver->getLevel().getMessageDeserializer());
    object = receiver->receiveMessageObject(message, error, allowed);
  }
  zor_fuzz::checkNoRefusedClassWasBuilt();
  if (object != nullptr) {
    ZOR_FUZZ_CHECK(allowed.contains(object->getClassGUID()));
  }
  if (unchanged && !isPlaceholder(named.m_first)) {
    ZOR_FUZZ_CHECK(!error && message != nullptr);
    ZOR_FUZZ_CHECK((object != nullptr) == (allowed.contains(named.m_first) != 0));
  }
  if (object != nullptr) {
    object->release();
  }
  if (message != nullptr) {
    message->release();
  }
  receiver->release();
  socket->release();
  return 0;
}
