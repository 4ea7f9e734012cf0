// The core forms of the connection ends and their neighbours: the server and client transports
// made by class name are plain datagram transports once their secure set-up binds a loopback
// socket, the core certificates handler makes nothing, and the agent description keeps its four
// fields through copies and every object format, the zero token as an empty text.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "zor_common/containers/array.h"
#include "zor_common/object/i_agent_description.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/transport/i_certificates_handler.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_core/core_test_support.h"
#include "zor_core/transport/data_message.h"

namespace zor_connection_ends_test {

using zor::bool_t;
using zor::IAgentDescription;
using zor::IObject;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// The JSON tests look for this token by its literal lower-case text, so a change here must be
// repeated in their search and replacement strings.
constexpr GUID_t TOKEN = zor_makeGUID("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");

class ConnectionEndsTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    // A fatal failure in the set-up keeps the test body from running, so no test goes on to create
    // objects after a failed initialization.
    ASSERT_TRUE(m_appData->coreInitialize());
  }

  template <typename I>
  static I* create(const char* p_className) {
    // The cast gives null both when no object was made and when the object does not implement I,
    // so one null check covers both. The caller releases the result.
    return dynamic_cast<I*>(zor_createObjectFromName(String(p_className)));
  }

  // Every field gets a value other than zero or false, so a field lost on the way shows up as a
  // difference. The pid lies above 2147483647: forced through a signed 32-bit number it would
  // become -294967295.
  static IAgentDescription* makeDescription() {
    IAgentDescription* description = create<IAgentDescription>("AgentDescription");
    description->setTokenGUID(TOKEN);
    description->setPid(4000000001u);
    description->setSid(7);
    description->setSystem(TRUE);
    return description;
  }

  // The checks are not fatal, so one run reports every field that differs.
  static void expectSame(const IAgentDescription& p_a, const IAgentDescription& p_b) {
    EXPECT_TRUE(p_a.getTokenGUID() == p_b.getTokenGUID());
    EXPECT_EQ(p_a.getPid(), p_b.getPid());
    EXPECT_EQ(p_a.getSid(), p_b.getSid());
    EXPECT_EQ(p_a.isSystem(), p_b.isSystem());
  }
};

// A description goes from client to server as a message object and back, and a second set-up is
// refused on either end.
TEST_F(ConnectionEndsTest, ServerAndClientTransportsAreDatagramTransportsOverAPlainSocket) {
  zor_socket_test::TcpPair pair = zor_socket_test::TcpPair::open();
  zor::IServerTransport* server = create<zor::IServerTransport>("ServerTransport");
  zor::IClientTransport* client = create<zor::IClientTransport>("ClientTransport");
  ASSERT_NE(server, nullptr);
  ASSERT_NE(client, nullptr);
  EXPECT_TRUE(server->findClassGUID(ZOR_TRANSPORT_CLASS_GUID));
  EXPECT_TRUE(client->findClassGUID(ZOR_TRANSPORT_CLASS_GUID));
  server->setWebSocketPath(String("/transport"));
  server->setHttpsResponse(String("ok"), String("text/plain"));
  server->setHttpsDocumentRoot(String("/nonexistent"), String("index.html"));
  // The document root above and the two certificate files are names the test never creates, so
  // set-up has to succeed without them.
  ASSERT_TRUE(server->initializeSecure(pair.accepted.get(), String("server.crt"), String("server.key")));
  ASSERT_TRUE(client->initializeSecure(pair.client.get(), nullptr, nullptr, TRUE, nullptr, nullptr));
  // Either end could have written the captured text, so each refusal is also checked by its own
  // return value. The messages below then show that a refused call leaves the first set-up
  // working.
  std::string log = captureStdout([&] {
    EXPECT_FALSE(server->initializeSecure(pair.accepted.get(), String(), String()));
    EXPECT_FALSE(client->initializeSecure(pair.client.get(), nullptr, nullptr, FALSE, nullptr, nullptr));
  });
  EXPECT_TRUE(contains(log, "Already initialized with a socket")) << log;

  IAgentDescription* sent = makeDescription();
  // A pointer and a count: a list of one class, the only one the receiving end is told to accept.
  const zor::AllowedClasses descriptions = {&ZOR_AGENT_DESCRIPTION_CLASS_GUID, 1};
  struct Direction {
    zor::ITransport* m_from;
    zor::ITransport* m_to;
  };
  // One thread plays both ends, so each send must return before anyone reads. That works because
  // the message is small enough to wait in the socket's buffers.
  for (const Direction& d : {Direction{client, server}, Direction{server, client}}) {
    ASSERT_TRUE(d.m_from->sendMessageObject(1, sent, 2, "ok", TRUE));
    zor::DataMessage* message = nullptr;
    // Starts as TRUE so that the check below passes only if the receive clears it.
    bool_t error = TRUE;
    IObject* object = d.m_to->receiveMessageObject(message, error, descriptions);
    EXPECT_FALSE(error);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(message->getPayload()), message->getPayloadSize()), "ok");
    // The message goes before the object is compared, so the received description must not depend
    // on the message's memory.
    message->release();
    IAgentDescription* received = dynamic_cast<IAgentDescription*>(object);
    ASSERT_NE(received, nullptr);
    expectSame(*received, *sent);
    // The two pointers are views of one object, so it is released once.
    object->release();
  }
  sent->release();
  client->release();
  server->release();
}

TEST_F(ConnectionEndsTest, TheCoreCertificatesHandlerMakesNothing) {
  // mkdtemp writes the final name over the X characters, so this must be a writable array and not
  // a pointer to a literal.
  char name[] = "/tmp/zor_certificates_XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  zor::ICertificatesHandler* handler = create<zor::ICertificatesHandler>("CertificatesHandler");
  ASSERT_NE(handler, nullptr);
  bool_t made = TRUE;
  const std::string log = captureStdout([&] {
    made = handler->generateSelfSignedToFile(String(name), String("server"), String("DE"), String("Org"),
                                             String("localhost"), 3600);
  });
  EXPECT_FALSE(made);
  EXPECT_TRUE(contains(log, "WARN")) << log;
  // A refusal alone is not enough: no partly written file may stay behind either.
  EXPECT_TRUE(std::filesystem::is_empty(name));
  handler->release();
  std::filesystem::remove_all(name);
}

TEST_F(ConnectionEndsTest, AnAgentDescriptionStartsEmptyAndCopiesAllItsFields) {
  IAgentDescription* original = makeDescription();
  IAgentDescription* copy = dynamic_cast<IAgentDescription*>(original->clone());
  ASSERT_NE(copy, nullptr);
  expectSame(*copy, *original);
  // Clearing makes the copy differ from the original again, so a copyUnsafe that did nothing would
  // fail the last comparison.
  copy->clear();
  EXPECT_TRUE(copy->getTokenGUID().isNull());
  EXPECT_EQ(copy->getPid(), 0u);
  EXPECT_EQ(copy->getSid(), 0u);
  EXPECT_FALSE(copy->isSystem());
  copy->copyUnsafe(original);
  expectSame(*copy, *original);
  copy->release();
  original->release();
}

// Every format keeps the four fields; the zero token is written as the empty text and read back
// as the zero token.
TEST_F(ConnectionEndsTest, AnAgentDescriptionTravelsThroughEveryFormat) {
  const char* const formats[] = {"raw", "zbf", "xml", "json"};
  IAgentDescription* filled = makeDescription();
  // Left as created, with no setter called: this is the zero token case.
  IAgentDescription* empty = create<IAgentDescription>("AgentDescription");
  for (const char* format : formats) {
    for (IAgentDescription* original : {filled, empty}) {
      SCOPED_TRACE(std::string(format) + (original == empty ? " zero token" : " token"));
      zor::Array<unsigned char> data;
      ASSERT_TRUE(zor_saveToData(original, data, String(format), FALSE, String()));
      IObject* loaded = zor_loadFromData(data, String(format), String());
      // A failed load gives null here too, so the check below covers both a failed read and an
      // object of another class.
      IAgentDescription* read = dynamic_cast<IAgentDescription*>(loaded);
      ASSERT_NE(read, nullptr);
      expectSame(*read, *original);
      loaded->release();
    }
  }
  zor::Array<unsigned char> json;
  ASSERT_TRUE(zor_saveToData(empty, json, String("json"), FALSE, String()));
  const std::string text(reinterpret_cast<const char*>(json.getData()), json.getSize());
  // Both spellings are accepted so that the writer's spacing after the colon does not matter; the
  // adjacent quotes prove that the value is empty.
  EXPECT_TRUE(contains(text, "\"tokenGUID\": \"\"") || contains(text, "\"tokenGUID\":\"\"")) << text;
  zor::Array<unsigned char> filledJson;
  ASSERT_TRUE(zor_saveToData(filled, filledJson, String("json"), FALSE, String()));
  const std::string filledText(reinterpret_cast<const char*>(filledJson.getData()), filledJson.getSize());
  EXPECT_TRUE(contains(filledText, "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9")) << filledText;
  empty->release();
  filled->release();
}

// A token that is not a whole GUID text fails the read rather than leave a partly parsed token.
TEST_F(ConnectionEndsTest, AnAgentDescriptionWithABrokenTokenIsNotRead) {
  IAgentDescription* filled = makeDescription();
  zor::Array<unsigned char> json;
  ASSERT_TRUE(zor_saveToData(filled, json, String("json"), FALSE, String()));
  std::string text(reinterpret_cast<const char*>(json.getData()), json.getSize());
  const size_t at = text.find("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
  // Without this stop, replacing at npos would throw.
  ASSERT_NE(at, std::string::npos) << text;
  // Only the digits 60 of the third group become zz, and 36 characters replace 36, so the rest of
  // the document stays as it was written. Twelve valid digits come first, which a parser stopping
  // at the first bad character would already have stored.
  text.replace(at, 36, "0a1b2c3d-4e5f-zz71-8293-a4b5c6d7e8f9");
  zor::Array<unsigned char> broken;
  broken.pushBackRange(reinterpret_cast<const unsigned char*>(text.data()), text.size());
  IObject* loaded = nullptr;
  captureStdout([&] { loaded = zor_loadFromData(broken, String("json"), String()); });
  EXPECT_EQ(loaded, nullptr);
  // Reached with an object only when the check above has failed, since that check does not end the
  // test.
  if (loaded != nullptr) loaded->release();
  filled->release();
}

}  // namespace zor_connection_ends_test
