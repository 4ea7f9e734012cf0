// A person's pace against the real loopback server in a child process: the certificate question
// and the credentials page answered a minute after they came, which is longer than the server
// waits for a handshake or for a byte, still connect; the server ending the connection while the
// credentials page is up is shown at once; a peer that sends nothing is still cut by the server's
// own bounds. The minute is waited by the wall clock, as a person takes it.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "apps/vyxviewer/connection/connection_start.h"
#include "apps/vyxviewer/connection/connection_status.h"
#include "apps/vyxviewer/pages/gui_files.h"
#include "apps/vyxviewer/process/viewer.h"
#include "apps/vyxviewer/state/viewer_state.h"
#include "e2e/road_support.h"
#include "vyxviewer/connection/status_test_support.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_control_remote_messages.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/tcp_client_socket.h"
#include "zor_engine/engine_module.h"
#include "zor_gui/gui_module.h"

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

std::string readAll(const std::string& p_path) {
  std::ifstream in(p_path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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

// The server child, then this process's modules and a viewer with its saved state, the generated
// pages and forms, and a window to place the forms in.
class PaceTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(m_scene.startDisplay("/tmp/vyx_pace_XXXXXX", m_options), ""); }
  void TearDown() override {
    if (m_viewer != nullptr) {
      // A queued message may still hold the connection, so its threads are ended here.
      m_viewer->m_quitFlag.exchange(1);
      m_viewer->m_credentialsEvent.signal();
      RefPtr<zor::IClientToServerRemoteConnection> connection = m_viewer->connection();
      if (connection.get() != nullptr) {
        (void)connection->disconnect();
      }
      connection.reset();
      m_viewer->releaseAll();
      vyx::Viewer::setCurrent(nullptr);
      m_viewer.reset();
    }
    (void)m_server.stop();
    m_scene.end();
  }

  // With p_certificateList the viewer vouches for the server's certificate itself; with
  // p_passwords ("user:password:login" lines) the server checks the credentials through PAM;
  // p_wss chooses the secure WebSocket transport, else TLS alone.
  void start(bool p_certificateList, const std::string& p_passwords = "", bool p_wss = true) {
    m_options.connections = 0;
    m_options.transport = p_wss ? "OpenSSLWSServerTransport" : "OpenSSLServerTransport";
    if (!p_passwords.empty()) {
      const std::string services = m_scene.directory + "/pam/";
      ASSERT_EQ(mkdir(services.c_str(), 0700), 0);
      const std::string matrix = std::string(ZOR_PAM_WRAPPER_MODULES) + "/pam_matrix.so";
      const std::string passdb = services + "login.passdb";
      std::ofstream(passdb) << p_passwords;
      std::ofstream(services + "login") << "auth required " << matrix << " passdb=" << passdb << "\n"
                                        << "account required " << matrix << " passdb=" << passdb << "\n";
      m_options.authenticationServices = services;
    }
    ASSERT_TRUE(m_server.start(m_options)) << m_scene.serverLog();
    ASSERT_EQ(m_scene.startModules(), "");
    ASSERT_TRUE(zor::guiInitialize(m_scene.appData));
    ASSERT_TRUE(zor::engineInitialize(m_scene.appData));
    m_scene.appData->m_userDataDirectory = String((m_scene.directory + "/").c_str());
    vyx::registerViewerStateClass();
    m_viewer = std::make_unique<vyx::Viewer>();
    vyx::Viewer::setCurrent(m_viewer.get());
    vyx::loadApplicationState(m_viewer->m_stateMutex, m_viewer->m_vyxViewerState);
    ASSERT_NE(m_viewer->m_vyxViewerState, nullptr);
    ASSERT_NO_FATAL_FAILURE(loadPages());
    m_viewer->m_window = new SizedWindow(1600, 900);
    m_viewer->m_useWss = p_wss ? TRUE : FALSE;
    m_viewer->m_wssPort = m_server.port();
    m_viewer->m_tcpPort = m_server.port();
    if (p_certificateList) {
      m_viewer->m_selfSignedCertificatesList = new zor::List<String>();
      m_viewer->m_selfSignedCertificatesList->pushBack(String(certificatePath().c_str()));
    }
  }
  void loadPages() {
    std::string directory = VYXVIEWER_DATA_DIR;
    directory = directory.substr(0, directory.size() - 4);
    const struct {
      const char* m_name;
      vyx::ViewerGuiFileKindEnum m_kind;
      int m_page;
    } files[] = {{"data\\connect_host.zgp", vyx::ViewerGuiFileKindEnum::GUI_PAGE, 0},
                 {"data\\connect_usr_pwd.zgp", vyx::ViewerGuiFileKindEnum::GUI_PAGE, 1},
                 {"data\\connect_wait.zgp", vyx::ViewerGuiFileKindEnum::GUI_PAGE, 2},
                 {"data\\trust_cert.zwg", vyx::ViewerGuiFileKindEnum::FORM_WINDOW, -1},
                 {"data\\running_screen.zgp", vyx::ViewerGuiFileKindEnum::GUI_PAGE, 3}};
    for (const auto& file : files) {
      zor::IObject* document = vyx::loadViewerGuiFile(String(file.m_name), file.m_kind, String(directory.c_str()));
      ASSERT_NE(document, nullptr) << file.m_name;
      if (file.m_page < 0) {
        m_viewer->m_trustCertFormWindow = dynamic_cast<IFormWindowWidget<float>*>(document);
      } else {
        m_viewer->m_guiPages[file.m_page] = dynamic_cast<zor::IGuiPage<float>*>(document);
      }
    }
  }
  void connectTo(const std::string& p_host) {
    vyx::selectGuiPage(*m_viewer, vyx::kHostPage);
    ITextBoxWidget<float>* host = widgetOn<ITextBoxWidget<float>>(*m_viewer, 0, "TextBox");
    host->setText(String(p_host.c_str()));
    vyx::widgetEventChangeValue(host);
  }
  // Waits (30 s at most) for p_condition, running the main thread's tasks meanwhile.
  bool turnUntil(const std::function<bool()>& p_condition, double p_seconds = 30.0) {
    return waitFor(
        [&] {
          (void)m_viewer->m_taskQueue.flushAll(0);
          return p_condition();
        },
        p_seconds);
  }
  // The person reads or looks something up: the main thread turns meanwhile, as it does.
  void takeAPersonsTime() {
    const auto until = std::chrono::steady_clock::now() + kPersonsPace;
    (void)turnUntil([&] { return std::chrono::steady_clock::now() >= until; },
                    std::chrono::duration<double>(kPersonsPace).count() + 5.0);
  }
  RefPtr<IFormWindowWidget<float>> waitForCertForm() {
    RefPtr<IFormWindowWidget<float>> form;
    EXPECT_TRUE(turnUntil([&] {
      form = RefPtr<IFormWindowWidget<float>>::adopt(takeCertForm(*m_viewer, 2));
      return form.get() != nullptr;
    })) << viewerLog();
    return form;
  }
  std::string hostError() {
    zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_guiMutex);
    ITextBoxWidget<float>* label = widgetOn<ITextBoxWidget<float>>(*m_viewer, 0, "ConnectionErrorLabel");
    return label->isHidden(TRUE) ? "(hidden)" : textOf(label);
  }
  uint32_t questionsAsked() {
    zor::LockGuard<zor::Mutex> lock(m_viewer->m_certificateQuestionMutex);
    return m_viewer->m_lastCertificateQuestionNumber;
  }
  bool trustedForGood(const std::string& p_fingerprint) {
    zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_stateMutex);
    return m_viewer->m_vyxViewerState->getLevel().m_trustedCertificates.check(String(p_fingerprint.c_str())) ? true
                                                                                                             : false;
  }
  std::string viewerLog() {
    fflush(m_scene.log);
    return "\nviewer:\n" + zor_road::tailOf(m_scene.directory + "/viewer.log", 30) + "\nserver:\n" +
           m_scene.serverLog(30);
  }
  std::string certificatePath() const { return m_scene.directory + "/server.crt"; }

  zor_road::RoadScene m_scene;
  zor_road::RoadServerOptions m_options;
  zor_road::RoadServerProcess m_server;
  std::unique_ptr<vyx::Viewer> m_viewer;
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
  ASSERT_NO_FATAL_FAILURE(start(true));
  zor::TCPClientSocket* socket = new zor::TCPClientSocket(String("127.0.0.1"), m_server.port());
  ASSERT_TRUE(socket->connect());
  auto* transport =
      dynamic_cast<zor::IClientTransport*>(zor_createObjectFromName(String("OpenSSLWSClientTransport")));
  ASSERT_NE(transport, nullptr);
  zor::List<String> selfSigned;
  selfSigned.pushBack(String(certificatePath().c_str()));
  ASSERT_TRUE(transport->initializeSecure(socket, &selfSigned, nullptr, FALSE, nullptr, nullptr)) << viewerLog();
  EXPECT_TRUE(seesTheEnd(socket->getSocket(), 90.0)) << viewerLog();
  EXPECT_TRUE(waitFor([&] { return readAll(m_scene.directory + "/server.log").find(
                                       "No byte was received for 30000 ms") != std::string::npos; }))
      << viewerLog();
  transport->release();
  socket->release();
}

// Where the server asks nobody for credentials, a peer that stops after its connection request is
// not waited for at a person's pace: the socket's wait for a byte still cuts it.
TEST_F(PaceTest, APeerSilentAfterItsConnectionRequestWhereNobodyIsAskedIsCutByTheSocketsWait) {
  ASSERT_NO_FATAL_FAILURE(start(true));
  zor::TCPClientSocket* socket = new zor::TCPClientSocket(String("127.0.0.1"), m_server.port());
  ASSERT_TRUE(socket->connect());
  auto* transport =
      dynamic_cast<zor::IClientTransport*>(zor_createObjectFromName(String("OpenSSLWSClientTransport")));
  ASSERT_NE(transport, nullptr);
  zor::List<String> selfSigned;
  selfSigned.pushBack(String(certificatePath().c_str()));
  ASSERT_TRUE(transport->initializeSecure(socket, &selfSigned, nullptr, FALSE, nullptr, nullptr)) << viewerLog();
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

  EXPECT_TRUE(seesTheEnd(socket->getSocket(), 90.0)) << viewerLog();
  EXPECT_TRUE(waitFor([&] { return readAll(m_scene.directory + "/server.log").find(
                                       "No byte was received for 30000 ms") != std::string::npos; }))
      << viewerLog();
  transport->release();
  socket->release();
}

}  // namespace vyx_connection_pace_test
