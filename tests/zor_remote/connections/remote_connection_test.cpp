// The connection base over a transport pair on loopback: the stream of every family, the numbering
// of requests and their pending entries, the response that reaches its callback once, and what
// receiving says about what arrives (nothing about an empty poll).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_control_remote_messages.h"
#include "zor_common/remote/i_main_remote_messages.h"
#include "zor_common/remote/i_remote_message.h"
#include "zor_common/os/time.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_core/transport/transport.h"
#include "zor_remote/connections/connection_test_support.h"
#include "zor_remote/connections/remote_connection.h"
#include "zor_remote/remote_test_support.h"

namespace zor_remote_connection_test {

using zor::IObject;
using zor::IRemoteMessage;
using zor::String;
using zor_connection_test::Received;
using zor_connection_test::ScriptedServer;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_remote_test::make;

class RemoteConnectionTest : public zor_remote_test::RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    m_pair = zor_socket_test::TcpPair::open();
    m_viewerTransport = new zor::Transport();
    m_serverTransport = new zor::Transport();
    ASSERT_TRUE(m_viewerTransport->initialize(m_pair.client.get()));
    ASSERT_TRUE(m_serverTransport->initialize(m_pair.accepted.get()));
    m_connection = new zor::RemoteConnection();
    level().attach(m_viewerTransport, FALSE, nullptr);
    m_server = new ScriptedServer(m_serverTransport);
  }
  void TearDown() override {
    delete m_server;
    m_connection->release();
    m_viewerTransport->release();
    m_serverTransport->release();
    m_pair = zor_socket_test::TcpPair();
    RemoteModuleReady::TearDown();
  }
  zor::RemoteConnectionLevel& level() { return m_connection->getConnectionLevel(); }

  zor_socket_test::TcpPair m_pair;
  zor::Transport* m_viewerTransport = nullptr;
  zor::Transport* m_serverTransport = nullptr;
  zor::RemoteConnection* m_connection = nullptr;
  ScriptedServer* m_server = nullptr;
};

TEST_F(RemoteConnectionTest, EveryFamilyTravelsOnItsOwnStream) {
  struct Case {
    const char* m_class;
    uint32_t m_stream;
  };
  for (const Case& c : {Case{"MainChannelActionControlRemoteMessage", 0}, Case{"ConnectionControlRequestRemoteMessage", 0},
                        Case{"@200", 1}, Case{"ChannelMainResponseRemoteMessage", 1},
                        Case{"LayoutGetAudioRequestRemoteMessage", 2}, Case{"@301", 3},
                        Case{"ScreenEndDisplayResponseRemoteMessage", 3}, Case{"@100", 4},
                        Case{"ItemBeginClipboardRemoteMessage", 5}, Case{"ItemEndFileResponseRemoteMessage", 6}}) {
    SCOPED_TRACE(c.m_class);
    IRemoteMessage* message = make<IRemoteMessage>(c.m_class);
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(m_connection->sendMessage(message, nullptr));
    Received received = m_server->receive();
    ASSERT_NE(received.m_message, nullptr);
    EXPECT_EQ(received.m_stream, c.m_stream);
    EXPECT_EQ(std::string(received.m_message->getClassName().getData()), std::string(message->getClassName().getData()));
    message->release();
  }
}

TEST_F(RemoteConnectionTest, RequestsAreNumberedFromOneAndWaitForTheirResponses) {
  auto* first = make<zor::IRequestRemoteMessage>("ChannelMainRequestRemoteMessage");
  auto* second = make<zor::IRequestRemoteMessage>("ChannelMainRequestRemoteMessage");
  EXPECT_TRUE(m_connection->sendMessage(first, nullptr));
  EXPECT_TRUE(m_connection->sendMessage(second, nullptr));
  EXPECT_EQ(first->getRequestID(), 1u);
  EXPECT_EQ(second->getRequestID(), 2u);
  EXPECT_EQ(m_server->receive().as<zor::IRequestRemoteMessage>()->getRequestID(), 1u);
  EXPECT_EQ(m_server->receive().as<zor::IRequestRemoteMessage>()->getRequestID(), 2u);
  EXPECT_EQ(level().getPendingRequestCount(), 2u);
  EXPECT_EQ(first->getRefCount(), 1u) << "the pending entry holds a reference";

  // A request of no family draws its number and leaves no entry behind.
  auto* orphan = make<zor::IRequestRemoteMessage>("RequestRemoteMessage");
  ASSERT_NE(orphan, nullptr);
  const std::string log = captureStdout([&] { EXPECT_FALSE(m_connection->sendMessage(orphan, nullptr)); });
  EXPECT_TRUE(contains(log, "WARN") && contains(log, "Unrecognized message type")) << log;
  EXPECT_EQ(orphan->getRequestID(), 3u);
  EXPECT_EQ(orphan->getRefCount(), 0u);
  EXPECT_EQ(level().getPendingRequestCount(), 2u);
  orphan->release();

  // A stopped and restarted connection goes on counting, and its pending requests are released.
  // (Stopping shut the transport down, so these sends fail after the numbering.)
  m_connection->clear();
  EXPECT_EQ(level().getPendingRequestCount(), 0u);
  EXPECT_EQ(first->getRefCount(), 0u);
  m_viewerTransport->addRef();
  level().m_transport = m_viewerTransport;
  m_connection->sendMessage(first, nullptr);
  EXPECT_EQ(first->getRequestID(), 4u);

  // Passthrough sends a request as it is and keeps nothing.
  level().m_passthrough = TRUE;
  m_connection->sendMessage(second, nullptr);
  EXPECT_EQ(second->getRequestID(), 2u);
  EXPECT_EQ(level().getPendingRequestCount(), 1u);
  first->release();
  second->release();
}

int g_callbackCount = 0;
uint32_t g_answeredID = 0;

zor::bool_t countResponse(zor::IRemoteConnection*, zor::IRequestRemoteMessage* p_request,
                          zor::IResponseRemoteMessage* p_response) {
  ++g_callbackCount;
  g_answeredID = p_request->getRequestID();
  EXPECT_EQ(p_request->getRequestID(), p_response->getRequestID());
  return TRUE;
}

TEST_F(RemoteConnectionTest, AKnownResponseReachesItsCallbackOnceAndAnUnknownOneNone) {
  g_callbackCount = 0;
  auto* request = make<zor::IRequestRemoteMessage>("ChannelMainRequestRemoteMessage");
  request->setResponseCallback(&countResponse, nullptr);
  ASSERT_TRUE(m_connection->sendMessage(request, nullptr));
  auto* response = make<zor::IResponseRemoteMessage>("ChannelMainResponseRemoteMessage");
  response->setRequestID(request->getRequestID() + 1);
  EXPECT_FALSE(level().dispatchResponse(m_connection, response));
  EXPECT_EQ(g_callbackCount, 0);
  response->setRequestID(request->getRequestID());
  EXPECT_TRUE(level().dispatchResponse(m_connection, response));
  EXPECT_FALSE(level().dispatchResponse(m_connection, response));
  EXPECT_EQ(g_callbackCount, 1);
  EXPECT_EQ(g_answeredID, 1u);
  EXPECT_EQ(level().getPendingRequestCount(), 0u);
  EXPECT_EQ(request->getRefCount(), 0u);
  // A message that is no response is left alone.
  EXPECT_FALSE(level().dispatchResponse(m_connection, request));
  response->release();
  request->release();
}

TEST_F(RemoteConnectionTest, ReceivingSaysWhatArrivedAndNothingAboutAnEmptyPoll) {
  zor::DataMessage* dataMessage = nullptr;
  IRemoteMessage* message = nullptr;
  std::string log;
  auto* ping = make<IRemoteMessage>("@200");
  ASSERT_TRUE(m_server->send(1, ping));
  message = m_connection->receiveMessage(dataMessage);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(std::string(message->getClassName().getData()), "@200");
  ASSERT_NE(dataMessage, nullptr);
  EXPECT_EQ(dataMessage->getMessageStreamID(), 1u);
  message->release();
  dataMessage->release();
  ping->release();

  // A class the remote protocol does not allow is read as no object.
  IObject* diffmap = zor_createObjectFromGUIDAndTypeName(ZOR_DIFFMAP_CLASS_GUID, String());
  ASSERT_TRUE(m_server->send(3, diffmap));
  diffmap->release();
  log = captureStdout([&] { message = m_connection->receiveMessage(dataMessage); });
  EXPECT_EQ(message, nullptr);
  EXPECT_EQ(dataMessage, nullptr);
  EXPECT_TRUE(contains(log, "Unknown message object. Connection dropped")) << log;
  EXPECT_FALSE(contains(log, "Unknown message.")) << "an empty poll is no event: " << log;

  // A stopping connection does not wait, and a transport that fails ends the wait.
  level().m_stop.exchange(1);
  EXPECT_EQ(m_connection->receiveMessage(dataMessage), nullptr);
  level().m_stop.exchange(0);
  m_serverTransport->shutdownConnection();
  log = captureStdout([&] { message = m_connection->receiveMessage(dataMessage); });
  EXPECT_EQ(message, nullptr);
  EXPECT_TRUE(contains(log, "Unable to receive message from server. Connection dropped")) << log;
}

TEST_F(RemoteConnectionTest, QueuedMessagesLeaveInOrderOnTheConnectionThread) {
  auto* first = make<zor::IMainChannelActionControlRemoteMessage>("MainChannelActionControlRemoteMessage");
  first->setAction(zor::MainChannelActionEnum::STOP);
  auto* second = make<zor::IRequestRemoteMessage>("ChannelMainRequestRemoteMessage");
  zor::Array<unsigned char> payload;
  payload.pushBackRange(reinterpret_cast<const unsigned char*>("abc"), 3);
  ASSERT_TRUE(zor_queueRemoteMessage(m_connection, level(), first, &payload));
  ASSERT_TRUE(zor_queueRemoteMessage(m_connection, level(), second, nullptr));
  EXPECT_EQ(second->getRequestID(), 1u) << "numbered when queued";
  first->release();
  second->release();
  level().startThread(
      [](void* p_level) -> uint32_t {
        auto* connection = static_cast<zor::RemoteConnectionLevel*>(p_level);
        // A wait far longer than the bound below, so that only a stop that wakes it keeps within it.
        while (!connection->isStopping()) {
          connection->m_taskQueue.flushAll(60000);
        }
        return 0;
      },
      &level());
  Received one = m_server->receive();
  Received two = m_server->receive();
  ASSERT_NE(one.as<zor::IMainChannelActionControlRemoteMessage>(), nullptr);
  EXPECT_EQ(one.m_stream, 0u);
  EXPECT_EQ(one.m_payloadSize, 3u);
  ASSERT_NE(two.as<zor::IRequestRemoteMessage>(), nullptr);
  EXPECT_EQ(two.m_stream, 1u);
  const int64_t before = zor_getCurrentTime();
  level().stopThread();
  EXPECT_LT(zor_getCurrentTime() - before, 30000000000LL) << "the stop wakes the queue's wait";
}

}  // namespace zor_remote_connection_test
