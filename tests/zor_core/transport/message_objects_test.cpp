// Framework objects as message bodies over real loopback TCP: an object and its payload make the
// round trip; bodies that are no zbf, or that carry a placeholder an untrusted reader must not
// follow, are errors that leave the connection usable; bodies without a usable "message" object
// are handed over with a null object.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zor_common/object/i_lz4_compression_info.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_core/serialization/support/all_fields_object.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/transport.h"

namespace zor_message_objects_test {

using zor::bool_t;
using zor::DataMessage;
using zor::IObject;
using zor::String;
using zor::Transport;
using zor_core_test::AllFieldsObject;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_socket_test::TcpPair;
using Bytes = std::vector<unsigned char>;

constexpr zor::GUID_t UNREGISTERED_GUID = zor_makeGUID("0d7f3b52-6c1e-4a8d-9e20-5b4c3a291f60");

// A class the receiving side has no allocator for.
struct UnregisteredLevel {
  ZOR_CLASS_IDENTITY("UnregisteredMessage", UNREGISTERED_GUID)
  void init_This() {}
  void release_This() {}
  void copy_This(const UnregisteredLevel&) {}
  bool_t readSerialized_This(zor::IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(zor::ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }
};

class UnregisteredMessage
    : public zor::ObjectLevelT<UnregisteredMessage, zor::ObjectT<IObject>, UnregisteredLevel> {
 public:
  IObject* clone() const override { return new UnregisteredMessage(); }
};

constexpr zor::GUID_t COUNTED_GUID = zor_makeGUID("5e2a7c91-3f04-4b6d-8a1e-9c7d0b2f4e63");
constexpr zor::GUID_t HOLDER_GUID = zor_makeGUID("a41c6e08-92d7-4f3b-b5e0-1d8c7a6f2b94");

// Every CountedMessage made since the counter was last cleared: a refused class is never made.
int g_countedMade = 0;

struct CountedLevel {
  ZOR_CLASS_IDENTITY("CountedMessage", COUNTED_GUID)
  CountedLevel() { ++g_countedMade; }
  void init_This() {}
  void release_This() {}
  void copy_This(const CountedLevel&) {}
  bool_t readSerialized_This(zor::IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(zor::ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }
};

class CountedMessage : public zor::ObjectLevelT<CountedMessage, zor::ObjectT<IObject>, CountedLevel> {
 public:
  IObject* clone() const override { return new CountedMessage(); }
};

// Whether a HolderMessage's reader names CountedMessage for the object it holds, or nothing.
bool_t g_holderNamesHeld = TRUE;

// A message holding any object under "held"; its reader allows only a CountedMessage there.
struct HolderLevel {
  ZOR_CLASS_IDENTITY("HolderMessage", HOLDER_GUID)
  void init_This() { m_held = nullptr; }
  void release_This() {
    if (m_held != nullptr) m_held->release();
    m_held = nullptr;
  }
  void copy_This(const HolderLevel&) {}
  bool_t readSerialized_This(zor::IDeserializer* p_deserializer) {
    static const zor::AllowedClasses s_held = {&COUNTED_GUID, 1};
    zor_setDeserializerHeldClasses(p_deserializer, g_holderNamesHeld ? &s_held : nullptr);
    bool_t found = FALSE;
    IObject* held = nullptr;
    const bool_t read = p_deserializer->readSingleObject<IObject>(heldName(), found, &held, String());
    release_This();
    m_held = held;
    return read;
  }
  bool_t writeSerialized_This(zor::ISerializer* p_serializer, bool_t, bool_t p_header, bool_t& p_flag) {
    if (p_header) {
      p_flag = TRUE;
      return p_serializer->writeHeaderSingleObject<IObject>(heldName(), m_held, p_flag);
    }
    return p_serializer->writeSingleObject<IObject>(heldName(), m_held);
  }
  static const String& heldName() {
    static const String s_name("held");
    return s_name;
  }

  IObject* m_held = nullptr;
};

class HolderMessage : public zor::ObjectLevelT<HolderMessage, zor::ObjectT<IObject>, HolderLevel> {
 public:
  IObject* clone() const override { return new HolderMessage(); }
  // Takes over p_held.
  static HolderMessage* holding(IObject* p_held) {
    HolderMessage* holder = new HolderMessage();
    holder->getLevel().m_held = p_held;
    return holder;
  }
  IObject* held() { return getLevel().m_held; }
};

// Every placeholder the registry made since the counter was last cleared, under either of the
// two keys each placeholder class is registered with.
int g_placeholdersMade = 0;
zor::ObjectAllocator_FUNC g_placeholderAllocators[2] = {nullptr, nullptr};

template <int N>
IObject* countedPlaceholder() {
  ++g_placeholdersMade;
  return g_placeholderAllocators[N]();
}

// Puts the registry's placeholder allocators behind counting ones; a name and its GUID keep
// naming one allocator, as the registry expects of a class.
void countPlaceholders(zor::ApplicationData* p_appData) {
  const zor::GUID_t placeholders[2] = {ZOR_COMPRESSED_OBJECT_CLASS_GUID, ZOR_DEFERRED_FILE_OBJECT_CLASS_GUID};
  const zor::ObjectAllocator_FUNC counting[2] = {&countedPlaceholder<0>, &countedPlaceholder<1>};
  for (int i = 0; i < 2; ++i) {
    auto byGUID = p_appData->m_objectAllocatorsByGUID.find(zor::Pair<zor::GUID_t, String>(placeholders[i], String()));
    ASSERT_NE(byGUID, p_appData->m_objectAllocatorsByGUID.end());
    g_placeholderAllocators[i] = byGUID->m_second;
    byGUID->m_second = counting[i];
    for (auto it = p_appData->m_objectAllocatorsByName.begin(); it != p_appData->m_objectAllocatorsByName.end();
         ++it) {
      if (it->m_second == g_placeholderAllocators[i]) {
        it->m_second = counting[i];
      }
    }
  }
}

struct ReleaseMessageObject {
  template <typename T>
  void operator()(T* p_object) const {
    if (p_object != nullptr) p_object->release();
  }
};
template <typename T>
using OwnedObject = std::unique_ptr<T, ReleaseMessageObject>;

// What one receiveMessageObject call gave and logged.
struct Received {
  OwnedObject<IObject> m_object;
  OwnedObject<DataMessage> m_message;
  bool_t m_error = FALSE;
  std::string m_log;
};

class MessageObjectsTest : public zor_core_test::AllFieldsApplicationData {
 public:
  void SetUp() override {
    AllFieldsApplicationData::SetUp();
    zor_addObjectAllocator<CountedMessage>();
    zor_addObjectAllocator<HolderMessage>();
    m_pair = TcpPair::open();
    m_sender.reset(new Transport());
    m_receiver.reset(new Transport());
    ASSERT_TRUE(m_sender->initialize(m_pair.client.get()));
    ASSERT_TRUE(m_receiver->initialize(m_pair.accepted.get()));
  }
  void TearDown() override {
    m_sender.reset();
    m_receiver.reset();
    m_pair = TcpPair();
    AllFieldsApplicationData::TearDown();
  }

  Received receive() {
    Received received;
    DataMessage* message = nullptr;
    IObject* object = nullptr;
    m_appData->m_logLastLine = "";
    m_appData->m_logRepeatCount = 0;
    received.m_log = captureStdout(
        [&] { object = m_receiver->receiveMessageObject(message, received.m_error, *m_allowedClasses); });
    received.m_object.reset(object);
    received.m_message.reset(message);
    return received;
  }

  // The zbf document the sender would write, with the object under p_name.
  static Bytes zbfDocument(const char* p_name, IObject* p_object) {
    zor::ISerializer* serializer = dynamic_cast<zor::ISerializer*>(zor_createObjectFromName(String("ZbfSerializer")));
    EXPECT_NE(serializer, nullptr);
    EXPECT_TRUE(serializer->begin());
    bool_t flag = TRUE;
    EXPECT_TRUE(serializer->beginWriteHeader());
    EXPECT_TRUE(serializer->writeHeaderSingleObject(String(p_name), p_object, flag));
    serializer->endWriteHeader();
    EXPECT_TRUE(serializer->writeSingleObject(String(p_name), p_object));
    Bytes bytes(serializer->getOutputData(), serializer->getOutputData() + serializer->getOutputDataSize());
    serializer->end();
    serializer->release();
    return bytes;
  }

  void sendBody(const Bytes& p_body) {
    ASSERT_TRUE(m_sender->sendMessage(5, static_cast<uint32_t>(p_body.size()), p_body.data(), 0, nullptr, TRUE));
  }

  // A filled object on stream 2, received whole: the connection still carries objects.
  void expectObjectsStillTravel() {
    OwnedObject<AllFieldsObject> original(AllFieldsObject::makeFilled());
    ASSERT_TRUE(m_sender->sendMessageObject(2, original.get(), 0, nullptr, TRUE));
    Received next = receive();
    ASSERT_FALSE(next.m_error) << next.m_log;
    AllFieldsObject* object = dynamic_cast<AllFieldsObject*>(next.m_object.get());
    ASSERT_NE(object, nullptr) << next.m_log;
    EXPECT_EQ(object->findDifferences(*original), std::vector<std::string>());
  }

  static const zor::AllowedClasses& allFieldsObjects() {
    static const zor::AllowedClasses s_allowed = {&zor_core_test::ALL_FIELDS_OBJECT_GUID, 1};
    return s_allowed;
  }

  const zor::AllowedClasses* m_allowedClasses = &allFieldsObjects();
  // The receiving side's line on a refused class; the accepted socket knows no host, so the
  // connection is named by its socket.
  std::string refusalOf(const zor::GUID_t& p_classGUID) const {
    char socket[32];
    snprintf(socket, sizeof(socket), "%p", static_cast<const void*>(m_pair.accepted.get()));
    return std::string("Refused an object of class GUID ") + String::newFromGUID(p_classGUID).getData() +
           " from connection " + socket + ": the class is not allowed there";
  }

  TcpPair m_pair;
  OwnedObject<Transport> m_sender;
  OwnedObject<Transport> m_receiver;
};

TEST_F(MessageObjectsTest, AnObjectAndItsPayloadMakeTheRoundTrip) {
  OwnedObject<AllFieldsObject> original(AllFieldsObject::makeFilled());
  Bytes payload(70000);
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<unsigned char>(i * 7 + (i >> 8));
  ASSERT_TRUE(m_sender->sendMessageObject(3, original.get(), payload.size(), payload.data(), TRUE));

  Received received = receive();
  ASSERT_FALSE(received.m_error) << received.m_log;
  ASSERT_NE(received.m_message, nullptr);
  EXPECT_EQ(received.m_message->getMessageStreamID(), 3u);
  ASSERT_EQ(received.m_message->getPayloadSize(), payload.size());
  EXPECT_TRUE(Bytes(received.m_message->getPayload(), received.m_message->getPayload() + payload.size()) == payload);
  // The body is the zbf document of the object under "message", byte for byte.
  EXPECT_TRUE(Bytes(received.m_message->getBody(), received.m_message->getBody() + received.m_message->getBodySize()) ==
              zbfDocument("message", original.get()));
  AllFieldsObject* object = dynamic_cast<AllFieldsObject*>(received.m_object.get());
  ASSERT_NE(object, nullptr);
  EXPECT_NE(object, original.get());
  EXPECT_EQ(object->findDifferences(*original), std::vector<std::string>());
}

// Each body is an error: nothing is handed over, and the next object still arrives.
TEST_F(MessageObjectsTest, BodiesThatAreNoZbfOrCarryPlaceholdersAreRefused) {
  const char* const NOT_INITIALIZED = "The deserializer cannot be initialized from message: bad data content";
  const char* const BAD_FORMAT = "The object cannot be deserialized from message: bad data format";
  const std::string deferredFile = "message_objects_deferred_probe.zbf";
  struct Case {
    const char* m_name;
    std::function<void(MessageObjectsTest&)> m_send;
    const char* m_log;
  };
  const Case cases[] = {
      {"text", [](MessageObjectsTest& p_t) { p_t.sendBody(Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'z', 'b', 'f'}); },
       NOT_INITIALIZED},
      {"payload alone",
       [](MessageObjectsTest& p_t) { ASSERT_TRUE(p_t.m_sender->sendMessage(5, 0, nullptr, 3, "abc", TRUE)); },
       NOT_INITIALIZED},
      {"cut document",
       [](MessageObjectsTest& p_t) {
         OwnedObject<AllFieldsObject> object(AllFieldsObject::makeFilled());
         Bytes body = zbfDocument("message", object.get());
         body.resize(body.size() / 2);
         p_t.sendBody(body);
       },
       nullptr},
      {"compressed object",
       [](MessageObjectsTest& p_t) {
         OwnedObject<AllFieldsObject> object(AllFieldsObject::makeFilled());
         zor::ILz4CompressionInfo* settings = zor_createObject<zor::ILz4CompressionInfo>();
         settings->setFormatName(String("lz4"));
         object->setCompressionInfo(settings);
         settings->release();
         ASSERT_TRUE(p_t.m_sender->sendMessageObject(5, object.get(), 0, nullptr, TRUE));
       },
       BAD_FORMAT},
      {"deferred nested object",
       [&](MessageObjectsTest& p_t) {
         OwnedObject<AllFieldsObject> object(AllFieldsObject::makeFilled());
         object->fields().m_nested->setDeferredFile(String(deferredFile.c_str()));
         ASSERT_TRUE(p_t.m_sender->sendMessageObject(5, object.get(), 0, nullptr, TRUE));
       },
       BAD_FORMAT},
      {"deferred object",
       [&](MessageObjectsTest& p_t) {
         OwnedObject<AllFieldsObject> object(AllFieldsObject::makeFilled());
         object->setDeferredFile(String(deferredFile.c_str()));
         ASSERT_TRUE(p_t.m_sender->sendMessageObject(5, object.get(), 0, nullptr, TRUE));
       },
       BAD_FORMAT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    c.m_send(*this);
    Received received = receive();
    EXPECT_TRUE(received.m_error);
    EXPECT_EQ(received.m_object, nullptr);
    EXPECT_EQ(received.m_message, nullptr);
    if (c.m_log != nullptr) {
      EXPECT_TRUE(contains(received.m_log, c.m_log)) << received.m_log;
    }
    expectObjectsStillTravel();
  }
  // Sending writes no deferred file either.
  EXPECT_FALSE(std::filesystem::exists(deferredFile));
}

// One reader serves every message of the connection, bound to each body in turn: what it refused
// or was allowed for one message does not reach the next.
TEST_F(MessageObjectsTest, OneReaderIsBoundToEveryMessageInTurn) {
  expectObjectsStillTravel();
  const zor::IDeserializer* reader = m_receiver->getLevel().m_messageDeserializer.get();
  ASSERT_NE(reader, nullptr);

  OwnedObject<IObject> counted(new CountedMessage());
  ASSERT_TRUE(m_sender->sendMessageObject(4, counted.get(), 0, nullptr, TRUE));
  Received refused = receive();
  EXPECT_FALSE(refused.m_error) << refused.m_log;
  EXPECT_EQ(refused.m_object, nullptr);
  EXPECT_TRUE(contains(refused.m_log, refusalOf(COUNTED_GUID))) << refused.m_log;

  const zor::AllowedClasses countedOnly = {&COUNTED_GUID, 1};
  m_allowedClasses = &countedOnly;
  ASSERT_TRUE(m_sender->sendMessageObject(4, counted.get(), 0, nullptr, TRUE));
  Received allowed = receive();
  ASSERT_NE(allowed.m_object, nullptr) << allowed.m_log;
  EXPECT_FALSE(contains(allowed.m_log, "Refused")) << allowed.m_log;
  m_allowedClasses = &allFieldsObjects();

  expectObjectsStillTravel();
  EXPECT_EQ(m_receiver->getLevel().m_messageDeserializer.get(), reader);
}

// Zbf bodies with no object to give: the message is handed over, the object is null, no error.
TEST_F(MessageObjectsTest, BodiesWithoutAMessageObjectGiveTheNullObject) {
  // The unregistered class is allowed, so that its GUID reaches the registry and finds nothing.
  const zor::GUID_t allowed[] = {zor_core_test::ALL_FIELDS_OBJECT_GUID, UNREGISTERED_GUID};
  const zor::AllowedClasses allowedClasses = {allowed, 2};
  m_allowedClasses = &allowedClasses;
  OwnedObject<AllFieldsObject> filled(AllFieldsObject::makeFilled());
  OwnedObject<UnregisteredMessage> unregistered(new UnregisteredMessage());
  struct Case {
    const char* m_name;
    Bytes m_body;
  };
  const Case cases[] = {
      {"another variable", zbfDocument("other", filled.get())},
      {"null object", zbfDocument("message", nullptr)},
      {"unregistered class", zbfDocument("message", unregistered.get())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    sendBody(c.m_body);
    Received received = receive();
    EXPECT_FALSE(received.m_error) << received.m_log;
    EXPECT_EQ(received.m_object, nullptr);
    ASSERT_NE(received.m_message, nullptr);
    EXPECT_EQ(received.m_message->getMessageStreamID(), 5u);
    EXPECT_TRUE(contains(received.m_log,
                         "The object cannot be deserialized from message with NULL output: unknown data format"))
        << received.m_log;
  }
  // A null object sent through the transport arrives the same way.
  ASSERT_TRUE(m_sender->sendMessageObject(6, nullptr, 3, "abc", TRUE));
  Received received = receive();
  EXPECT_FALSE(received.m_error);
  EXPECT_EQ(received.m_object, nullptr);
  ASSERT_NE(received.m_message, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(received.m_message->getPayload()), 3), "abc");
}

// The receiver names the classes of the message, each message class's reader those of the
// objects it holds; any other class is refused before it is made, with a WARN line naming its
// GUID and the connection, and the rest of the message is read as the readers make of it.
TEST_F(MessageObjectsTest, OnlyTheClassesTheReadersNameAreCreated) {
  const zor::GUID_t holdersAndAllFields[] = {HOLDER_GUID, zor_core_test::ALL_FIELDS_OBJECT_GUID};
  const zor::AllowedClasses allFieldsOnly = allFieldsObjects();
  const zor::AllowedClasses countedOnly = {&COUNTED_GUID, 1};
  const zor::AllowedClasses holders = {holdersAndAllFields, 1};
  const zor::AllowedClasses holdersOrAllFields = {holdersAndAllFields, 2};
  const zor::AllowedClasses nothing = {nullptr, 0};
  struct Case {
    const char* m_name;
    std::function<IObject*()> m_make;
    const zor::AllowedClasses* m_allowed;
    bool_t m_holderNamesHeld;
    const zor::GUID_t* m_arrives;      // the class of the object handed over, or null
    const zor::GUID_t* m_heldArrives;  // the class of the object a holder hands over, or null
    const zor::GUID_t* m_refused;      // the class the WARN line names, or null
  };
  const Case cases[] = {
      {"allowed message", [] { return new CountedMessage(); }, &countedOnly, TRUE, &COUNTED_GUID, nullptr, nullptr},
      {"message of another class", [] { return new CountedMessage(); }, &allFieldsOnly, TRUE, nullptr, nullptr,
       &COUNTED_GUID},
      {"nothing allowed", [] { return new CountedMessage(); }, &nothing, TRUE, nullptr, nullptr, &COUNTED_GUID},
      {"held class its reader names", [] { return HolderMessage::holding(new CountedMessage()); }, &holders, TRUE,
       &HOLDER_GUID, &COUNTED_GUID, nullptr},
      {"held class allowed only for messages",
       [] { return HolderMessage::holding(AllFieldsObject::makeFilled()); }, &holdersOrAllFields, TRUE, &HOLDER_GUID,
       nullptr, &zor_core_test::ALL_FIELDS_OBJECT_GUID},
      {"held object its reader names no class for", [] { return HolderMessage::holding(new CountedMessage()); },
       &holders, FALSE, &HOLDER_GUID, nullptr, &COUNTED_GUID},
      {"held message class", [] { return HolderMessage::holding(HolderMessage::holding(nullptr)); }, &holders, TRUE,
       &HOLDER_GUID, nullptr, &HOLDER_GUID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    OwnedObject<IObject> sent(c.m_make());
    ASSERT_TRUE(m_sender->sendMessageObject(4, sent.get(), 2, "ok", TRUE));
    m_allowedClasses = c.m_allowed;
    g_holderNamesHeld = c.m_holderNamesHeld;
    g_countedMade = 0;
    Received received = receive();
    g_holderNamesHeld = TRUE;
    EXPECT_FALSE(received.m_error) << received.m_log;
    ASSERT_NE(received.m_message, nullptr);
    EXPECT_EQ(received.m_message->getPayloadSize(), 2u);
    if (c.m_arrives == nullptr) {
      EXPECT_EQ(received.m_object, nullptr);
    } else {
      ASSERT_NE(received.m_object, nullptr);
      EXPECT_EQ(received.m_object->getClassGUID(), *c.m_arrives);
    }
    HolderMessage* holder = dynamic_cast<HolderMessage*>(received.m_object.get());
    if (holder != nullptr) {
      if (c.m_heldArrives == nullptr) {
        EXPECT_EQ(holder->held(), nullptr);
      } else {
        ASSERT_NE(holder->held(), nullptr);
        EXPECT_EQ(holder->held()->getClassGUID(), *c.m_heldArrives);
      }
    }
    const bool_t countedArrives = (c.m_arrives != nullptr && *c.m_arrives == COUNTED_GUID) ||
                                  (c.m_heldArrives != nullptr && *c.m_heldArrives == COUNTED_GUID);
    EXPECT_EQ(g_countedMade, countedArrives ? 1 : 0);
    if (c.m_refused == nullptr) {
      EXPECT_FALSE(contains(received.m_log, "Refused")) << received.m_log;
    } else {
      EXPECT_TRUE(contains(received.m_log, "WARN")) << received.m_log;
      EXPECT_TRUE(contains(received.m_log, refusalOf(*c.m_refused))) << received.m_log;
    }
  }
  m_allowedClasses = &allFieldsObjects();
  expectObjectsStillTravel();
}

// A placeholder is held to the sets like every class, and under a restriction never made where it
// is not allowed: where the level names a set, it fails the message as one the reader cannot
// follow; where the level names none, it is refused as any class is, and the rest of the message
// arrives. Only a set that names the placeholder class itself lets it be made, and it is then
// refused once read, as an untrusted reader follows none.
TEST_F(MessageObjectsTest, APlaceholderIsMadeOnlyWhereItsLevelAllowsItsClass) {
  countPlaceholders(m_appData);
  const zor::GUID_t compressedGUID = ZOR_COMPRESSED_OBJECT_CLASS_GUID;
  const zor::GUID_t deferredGUID = ZOR_DEFERRED_FILE_OBJECT_CLASS_GUID;
  const zor::AllowedClasses holders = {&HOLDER_GUID, 1};
  const zor::AllowedClasses compressedObjects = {&compressedGUID, 1};
  const auto compressed = [] {
    AllFieldsObject* object = AllFieldsObject::makeFilled();
    zor::ILz4CompressionInfo* settings = zor_createObject<zor::ILz4CompressionInfo>();
    settings->setFormatName(String("lz4"));
    object->setCompressionInfo(settings);
    settings->release();
    return object;
  };
  const auto deferred = [] {
    AllFieldsObject* object = AllFieldsObject::makeFilled();
    object->setDeferredFile(String("message_objects_placeholder_probe.zbf"));
    return object;
  };
  struct Case {
    const char* m_name;
    std::function<IObject*()> m_make;
    const zor::AllowedClasses* m_allowed;
    bool_t m_holderNamesHeld;
    bool_t m_error;
    const char* m_log;              // a line the receiving side writes
    const zor::GUID_t* m_refused;   // the class the refusal names, or null
    int m_made;
  };
  const Case cases[] = {
      {"compressed message, the set naming its class", compressed, &allFieldsObjects(), TRUE, TRUE,
       "CompressedObject is only accepted from trusted data", nullptr, 0},
      {"deferred message, the set naming its class", deferred, &allFieldsObjects(), TRUE, TRUE,
       "DeferredFileObject is only accepted from trusted data", nullptr, 0},
      {"compressed object held where the reader names a set",
       [&] { return HolderMessage::holding(compressed()); }, &holders, TRUE, TRUE,
       "CompressedObject is only accepted from trusted data", nullptr, 0},
      {"compressed object held where the reader names no set",
       [&] { return HolderMessage::holding(compressed()); }, &holders, FALSE, FALSE, nullptr, &compressedGUID, 0},
      {"deferred object held where the reader names no set", [&] { return HolderMessage::holding(deferred()); },
       &holders, FALSE, FALSE, nullptr, &deferredGUID, 0},
      {"the set naming the placeholder class", compressed, &compressedObjects, TRUE, TRUE,
       "CompressedObject is only accepted from trusted data", nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    OwnedObject<IObject> sent(c.m_make());
    ASSERT_TRUE(m_sender->sendMessageObject(4, sent.get(), 0, nullptr, TRUE));
    m_allowedClasses = c.m_allowed;
    g_holderNamesHeld = c.m_holderNamesHeld;
    g_placeholdersMade = 0;
    Received received = receive();
    g_holderNamesHeld = TRUE;
    EXPECT_EQ(g_placeholdersMade, c.m_made);
    EXPECT_EQ(received.m_error, c.m_error) << received.m_log;
    if (c.m_log != nullptr) {
      EXPECT_TRUE(contains(received.m_log, c.m_log)) << received.m_log;
    }
    if (c.m_refused != nullptr) {
      EXPECT_TRUE(contains(received.m_log, refusalOf(*c.m_refused))) << received.m_log;
    }
    if (!c.m_error) {
      HolderMessage* holder = dynamic_cast<HolderMessage*>(received.m_object.get());
      ASSERT_NE(holder, nullptr) << received.m_log;
      EXPECT_EQ(holder->held(), nullptr);
    }
  }
  m_allowedClasses = &allFieldsObjects();
  expectObjectsStillTravel();
}

// A template instance whose class name holds its key's written form ("uint8 *") rather than the
// label it is registered under ("uint8Ptr") is made from its name, once the name is known to
// stand for the allowed GUID.
TEST_F(MessageObjectsTest, AnAllowedTemplateInstanceIsMadeFromItsNameOfTheSameGUID) {
  OwnedObject<IObject> sent(zor_createObjectFromName(String("TreeNodeSortedMapOfObjects{uint8 *}")));
  ASSERT_NE(sent, nullptr);
  const zor::GUID_t guid = sent->getClassGUID();
  const zor::AllowedClasses maps = {&guid, 1};
  m_allowedClasses = &maps;
  ASSERT_TRUE(m_sender->sendMessageObject(4, sent.get(), 0, nullptr, TRUE));
  Received received = receive();
  EXPECT_FALSE(received.m_error) << received.m_log;
  ASSERT_NE(received.m_object, nullptr) << received.m_log;
  EXPECT_EQ(std::string(received.m_object->getClassName().getData()), "TreeNodeSortedMapOfObjects{uint8 *}");
  m_allowedClasses = &allFieldsObjects();
}

TEST_F(MessageObjectsTest, AConnectionThatEndsIsAnError) {
  m_pair.client->shutdown();
  Received received = receive();
  EXPECT_TRUE(received.m_error);
  EXPECT_EQ(received.m_object, nullptr);
  EXPECT_EQ(received.m_message, nullptr);
  EXPECT_TRUE(contains(received.m_log, "Unable to receive message from client")) << received.m_log;
}

}  // namespace zor_message_objects_test
