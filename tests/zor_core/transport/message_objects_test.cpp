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
    received.m_log = captureStdout([&] { object = m_receiver->receiveMessageObject(message, received.m_error); });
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

// Zbf bodies with no object to give: the message is handed over, the object is null, no error.
TEST_F(MessageObjectsTest, BodiesWithoutAMessageObjectGiveTheNullObject) {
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

TEST_F(MessageObjectsTest, AConnectionThatEndsIsAnError) {
  m_pair.client->shutdown();
  Received received = receive();
  EXPECT_TRUE(received.m_error);
  EXPECT_EQ(received.m_object, nullptr);
  EXPECT_EQ(received.m_message, nullptr);
  EXPECT_TRUE(contains(received.m_log, "Unable to receive message from client")) << received.m_log;
}

}  // namespace zor_message_objects_test
