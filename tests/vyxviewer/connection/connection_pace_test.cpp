// A person's pace against the real loopback server in a child process: the certificate question
// and the credentials page answered a minute after they came, which is longer than the server
// waits for a handshake or for a byte, still connect; the server ending the connection while the
// credentials page is up is shown at once; a peer that sends nothing is still cut by the server's
// own bounds. The minute is waited by the wall clock, as a person takes it.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <string>

#include "vyxviewer/connection/loopback_pages_fixture.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_control_remote_messages.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/tcp_client_socket.h"

namespace vyx_connection_pace_test {

using namespace vyx_status_test;
using zor::IButtonWidget;
using zor::IFormWindowWidget;
using zor::ITextBoxWidget;
using zor::RefPtr;
using zor::String;

// What a person takes: longer than the server's bound of a handshake (10 s) and its socket's wait
// for a byte (30 s), and than the bound the server kept for the credentials before (60 s).
constexpr auto kPersonsPace = std::chrono::seconds(61);

// True once the server has ended the TCP connection of p_descriptor (its end read, or the line
// reset), within p_seconds; nothing of what it sent before is taken.
bool seesTheEnd(int p_descriptor, double p_seconds) {
  return waitFor(
      [&] {
        pollfd watched = {};
        watched.fd = p_descriptor;
        watched.events = POLLRDHUP;
        return poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
      },
      p_seconds);
}

// The next message of p_transport within p_seconds, or null.
zor::DataMessage* receiveWithin(zor::ITransport* p_transport, double p_seconds) {
  zor::DataMessage* message = nullptr;
  (void)waitFor([&] { return !p_transport->receiveMessage(message) || message != nullptr; }, p_seconds);
  return message;
}

// The loopback pages, and a person's time taken while the main thread turns.
class PaceTest : public LoopbackPagesTest {
 protected:
  // The person reads or looks something up: the main thread turns meanwhile, as it does.
  void takeAPersonsTime() {
    const auto until = std::chrono::steady_clock::now() + kPersonsPace;
    (void)turnUntil([&] { return std::chrono::steady_clock::now() >= until; },
                    std::chrono::duration<double>(kPersonsPace).count() + 5.0);
  }
  void TearDown() override {
    if (m_peerTransport != nullptr) {
      m_peerTransport->release();
    }
    if (m_peerSocket != nullptr) {
      m_peerSocket->release();
    }
    LoopbackPagesTest::TearDown();
  }
  // A peer of this test's own, not the viewer: the server and the secure WebSocket opened to it.
  void openSecureWebSocket() {
    ASSERT_NO_FATAL_FAILURE(start(true));
    m_peerSocket = new zor::TCPClientSocket(String("127.0.0.1"), m_server.port());
    ASSERT_TRUE(m_peerSocket->connect());
    m_peerTransport =
        dynamic_cast<zor::IClientTransport*>(zor_createObjectFromName(String("OpenSSLWSClientTransport")));
    ASSERT_NE(m_peerTransport, nullptr);
    zor::List<String> selfSigned;
    selfSigned.pushBack(String(certificatePath().c_str()));
    ASSERT_TRUE(m_peerTransport->initializeSecure(m_peerSocket, &selfSigned, nullptr, FALSE, nullptr, nullptr))
        << viewerLog();
  }
  // The server ends the peer's connection once its socket waited its bound for a byte.
  void expectCutByTheSocketsWait() {
    EXPECT_TRUE(seesTheEnd(m_peerSocket->getSocket(), 90.0)) << viewerLog();
    EXPECT_TRUE(waitFor([&] {
      return readAll(m_scene.directory + "/server.log").find("No byte was received for 30000 ms") != std::string::npos;
    })) << viewerLog();
  }

  zor::TCPClientSocket* m_peerSocket = nullptr;
  zor::IClientTransport* m_peerTransport = nullptr;
};

// Trust a minute after the question came, long after the server gave the handshake up: the running
// page, no second question, and the certificate kept for good only when "Always trust" was ticked.
class TrustAtAPersonsPaceTest : public PaceTest, public testing::WithParamInterface<bool> {};

TEST_P(TrustAtAPersonsPaceTest, ConnectsWithoutASecondQuestion) {
  const bool always = GetParam();
  ASSERT_NO_FATAL_FAILURE(start(false));
  connectTo("127.0.0.1");
  RefPtr<IFormWindowWidget<float>> form = waitForCertForm();
  ASSERT_NE(form.get(), nullptr);
  takeAPersonsTime();
  if (always) {
    widgetIn<IButtonWidget<float>>(form.get(), "AlwaysCheckBox")->setStatus(zor::ButtonWidgetStatusEnum::CHECK);
  }
  vyx::widgetEventClick(widgetIn<IButtonWidget<float>>(form.get(), "OkButton"), 0);
  EXPECT_TRUE(turnUntil([&] { return currentPage(*m_viewer) == 3; })) << hostError() << viewerLog();
  EXPECT_EQ(questionsAsked(), 1u);
  EXPECT_EQ(RefPtr<IFormWindowWidget<float>>::adopt(takeCertForm(*m_viewer, 2)).get(), nullptr);

  const std::string fingerprint = opensslFingerprint(certificatePath());
  ASSERT_NE(fingerprint, "");
  EXPECT_EQ(trustedForGood(fingerprint), always);
  EXPECT_EQ(readAll(m_scene.directory + "/state.xml").find(fingerprint) != std::string::npos, always);
}

INSTANTIATE_TEST_SUITE_P(AlwaysTrust, TrustAtAPersonsPaceTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& p_info) {
                           return std::string(p_info.param ? "Always" : "ThisConnection");
                         });

// Reject a minute after the question came: the host page as for a prompt refusal, and no second
// question.
TEST_F(PaceTest, ARejectionAtAPersonsPaceGivesTheHostPageWithInternalError) {
  ASSERT_NO_FATAL_FAILURE(start(false));
  connectTo("127.0.0.1");
  RefPtr<IFormWindowWidget<float>> form = waitForCertForm();
  ASSERT_NE(form.get(), nullptr);
  takeAPersonsTime();
  vyx::widgetEventClick(widgetIn<IButtonWidget<float>>(form.get(), "CancelButton"), 0);
  EXPECT_TRUE(turnUntil([&] { return currentPage(*m_viewer) == 0 && hostError() == "Internal error"; }))
      << hostError() << viewerLog();
  EXPECT_EQ(questionsAsked(), 1u);
}

// The credentials typed a minute after their page came, over either transport: the running page.
class CredentialsAtAPersonsPaceTest : public PaceTest, public testing::WithParamInterface<bool> {};

TEST_P(CredentialsAtAPersonsPaceTest, Connect) {
  ASSERT_NO_FATAL_FAILURE(start(true, "ann:Pw-7c3d-right:login\n", GetParam()));
  connectTo("127.0.0.1");
  ASSERT_TRUE(turnUntil([&] { return currentPage(*m_viewer) == 1; })) << viewerLog();
  takeAPersonsTime();
  ASSERT_EQ(currentPage(*m_viewer), 1) << hostError() << viewerLog();
  ITextBoxWidget<float>* user = widgetOn<ITextBoxWidget<float>>(*m_viewer, 1, "TextBox", 0);
  ITextBoxWidget<float>* password = widgetOn<ITextBoxWidget<float>>(*m_viewer, 1, "TextBox", 1);
  {
    zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_guiMutex);
    user->setText(String("ann"));
    password->setText(String("Pw-7c3d-right"));
  }
  // Return in the password box.
  vyx::widgetEventChangeValue(password);
  EXPECT_TRUE(turnUntil([&] { return currentPage(*m_viewer) == 3; })) << hostError() << viewerLog();
}

INSTANTIATE_TEST_SUITE_P(Transport, CredentialsAtAPersonsPaceTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& p_info) {
                           return std::string(p_info.param ? "SecureWebSocket" : "Tls");
                         });

// The server going while the credentials page is up: the host page with the reason, with nothing
// typed.
TEST_F(PaceTest, TheServerEndingWhileTheCredentialsAreAskedShowsTheHostPageAtOnce) {
  ASSERT_NO_FATAL_FAILURE(start(true, "ann:Pw-7c3d-right:login\n"));
  connectTo("127.0.0.1");
  ASSERT_TRUE(turnUntil([&] { return currentPage(*m_viewer) == 1; })) << viewerLog();
  (void)m_server.stop();
  EXPECT_TRUE(turnUntil([&] {
    return currentPage(*m_viewer) == 0 &&
           hostError() == "The server closed the connection before the credentials were given";
  })) << currentPage(*m_viewer) << " " << hostError() << viewerLog();
}

// A peer that connects and sends nothing is cut by the server's bound of the TLS handshake.
TEST_F(PaceTest, APeerSilentFromItsConnectIsCutByTheHandshakeBound) {
  ASSERT_NO_FATAL_FAILURE(start(true));
  zor::TCPClientSocket* socket = new zor::TCPClientSocket(String("127.0.0.1"), m_server.port());
  ASSERT_TRUE(socket->connect());
  EXPECT_TRUE(seesTheEnd(socket->getSocket(), 60.0)) << viewerLog();
  EXPECT_TRUE(waitFor([&] { return readAll(m_scene.directory + "/server.log").find(
                                       "The TLS handshake did not end within 10000 ms") != std::string::npos; }))
      << viewerLog();
  socket->release();
}

// A peer that opens the secure WebSocket and then sends nothing, where no person is asked
// anything, is cut by the socket's wait for a byte.
TEST_F(PaceTest, APeerSilentAfterTheUpgradeIsCutByTheSocketsWait) {
  ASSERT_NO_FATAL_FAILURE(openSecureWebSocket());
  expectCutByTheSocketsWait();
}

// Where the server asks nobody for credentials, a peer that stops after its connection request is
// not waited for at a person's pace: the socket's wait for a byte still cuts it.
TEST_F(PaceTest, APeerSilentAfterItsConnectionRequestWhereNobodyIsAskedIsCutByTheSocketsWait) {
  ASSERT_NO_FATAL_FAILURE(openSecureWebSocket());
  zor::IClientTransport* transport = m_peerTransport;
  ASSERT_TRUE(zor_road::negotiateAsViewer(transport)) << viewerLog();
  zor::DataMessage* greeting = receiveWithin(transport, 20.0);
  ASSERT_NE(greeting, nullptr) << viewerLog();
  greeting->release();
  auto* request = zor_createObjectAs<zor::IConnectionControlRequestRemoteMessage>(
      ZOR_CONNECTION_CONTROL_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
  ASSERT_NE(request, nullptr);
  request->setMachineUserID(String("00000000-0000-0000-0000-000000000000/userName"));
  ASSERT_TRUE(transport->sendMessageObject(0, request, 0, nullptr, TRUE));
  request->release();
  zor::DataMessage* response = receiveWithin(transport, 20.0);
  ASSERT_NE(response, nullptr) << viewerLog();
  response->release();

  expectCutByTheSocketsWait();
}

}  // namespace vyx_connection_pace_test
