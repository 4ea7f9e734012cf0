// The pages, the certificate question and the credentials against the real loopback server in a
// child process on an Xvfb of its own: the server, this process's modules, a viewer with its saved
// state, the generated pages and forms, and a 1600 x 900 window to place the forms in.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "apps/vyxviewer/connection/connection_start.h"
#include "apps/vyxviewer/connection/connection_status.h"
#include "apps/vyxviewer/pages/gui_files.h"
#include "apps/vyxviewer/process/viewer.h"
#include "apps/vyxviewer/state/viewer_state.h"
#include "e2e/road_support.h"
#include "vyxviewer/connection/status_test_support.h"
#include "zor_engine/engine_module.h"
#include "zor_gui/gui_module.h"

namespace vyx_status_test {

// Runs a real viewer inside the test process against a server in a child process and gives the
// cases the steps to drive it. SetUp() brings up the display, and a case then calls start(), which
// launches the server, starts the modules and builds the viewer around the server's port.
// connectTo() sets the connection going. After that the cases wait through turnUntil(), which also
// runs the viewer's queued tasks, so a plain sleep on the main thread would hold those tasks up.
// TearDown() ends the viewer before the server and the scene.
inline std::string readAll(const std::string& p_path) {
  std::ifstream in(p_path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LoopbackPagesTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(m_scene.startDisplay("/tmp/vyx_pages_XXXXXX", m_options), ""); }
  // Also runs when start() stopped early, so m_viewer may still be null while the server and the
  // scene need ending.
  void TearDown() override {
    if (m_viewer != nullptr) {
      // A queued message may still hold the connection, so its threads are ended here.
      m_viewer->m_quitFlag.exchange(1);
      // Signalled after the quit flag is set, so a thread woken here finds the flag already
      // raised.
      m_viewer->m_credentialsEvent.signal();
      zor::RefPtr<zor::IClientToServerRemoteConnection> connection = m_viewer->connection();
      if (connection.get() != nullptr) {
        (void)connection->disconnect();
      }
      // Drops this function's own reference, so that it does not keep the connection alive through
      // releaseAll().
      connection.reset();
      m_viewer->releaseAll();
      // Cleared before the viewer is destroyed, so the current viewer is never a dangling pointer.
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
      // The file name is the PAM service and matches the third field of a password line, as in
      // "ann:secret:login". Both streams are temporaries, closed at the end of their statements,
      // so the files are complete before the server starts.
      std::ofstream(services + "login") << "auth required " << matrix << " passdb=" << passdb << "\n"
                                        << "account required " << matrix << " passdb=" << passdb << "\n";
      m_options.authenticationServices = services;
    }
    ASSERT_TRUE(m_server.start(m_options)) << m_scene.serverLog();
    ASSERT_EQ(m_scene.startModules(), "");
    ASSERT_TRUE(zor::guiInitialize(m_scene.appData));
    ASSERT_TRUE(zor::engineInitialize(m_scene.appData));
    // Set before the state is loaded, which keeps each case's state.xml in its own scene
    // directory.
    m_scene.appData->m_userDataDirectory = zor::String((m_scene.directory + "/").c_str());
    vyx::registerViewerStateClass();
    m_viewer = std::make_unique<vyx::Viewer>();
    vyx::Viewer::setCurrent(m_viewer.get());
    vyx::loadApplicationState(m_viewer->m_stateMutex, m_viewer->m_vyxViewerState);
    ASSERT_NE(m_viewer->m_vyxViewerState, nullptr);
    // A fatal assertion leaves only the function it is in, so this wrapper is what makes start()
    // stop too. Cases wrap start() for the same reason.
    ASSERT_NO_FATAL_FAILURE(loadPages());
    m_viewer->m_window = new SizedWindow(1600, 900);
    m_viewer->m_useWss = p_wss ? TRUE : FALSE;
    m_viewer->m_wssPort = m_server.port();
    m_viewer->m_tcpPort = m_server.port();
    if (p_certificateList) {
      m_viewer->m_selfSignedCertificatesList = new zor::List<zor::String>();
      // The entry is the path of the certificate file, not its fingerprint.
      m_viewer->m_selfSignedCertificatesList->pushBack(zor::String(certificatePath().c_str()));
    }
  }
  void loadPages() {
    std::string directory = VYXVIEWER_DATA_DIR;
    // Cuts the final "data", because the names below bring it themselves: "/x/data" becomes "/x/".
    // The configured path must therefore end in "data" without a slash.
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
      zor::IObject* document =
          vyx::loadViewerGuiFile(zor::String(file.m_name), file.m_kind, zor::String(directory.c_str()));
      ASSERT_NE(document, nullptr) << file.m_name;
      // Page -1 marks the trust form, which has its own member; the others index m_guiPages with
      // the numbers currentPage() returns.
      if (file.m_page < 0) {
        m_viewer->m_trustCertFormWindow = dynamic_cast<zor::IFormWindowWidget<float>*>(document);
      } else {
        m_viewer->m_guiPages[file.m_page] = dynamic_cast<zor::IGuiPage<float>*>(document);
      }
    }
  }
  void connectTo(const std::string& p_host) {
    vyx::selectGuiPage(*m_viewer, vyx::kHostPage);
    zor::ITextBoxWidget<float>* host = widgetOn<zor::ITextBoxWidget<float>>(*m_viewer, 0, "TextBox");
    host->setText(zor::String(p_host.c_str()));
    // Raises the event that Return in the box gives. The outcome is not awaited here.
    vyx::widgetEventChangeValue(host);
  }
  // Waits (30 s at most) for p_condition, running the main thread's tasks meanwhile.
  bool turnUntil(const std::function<bool()>& p_condition, double p_seconds = 30.0) {
    // Tasks are flushed before each check, so the condition sees their effects. It is checked at
    // least once, even with a zero limit.
    return waitFor(
        [&] {
          (void)m_viewer->m_taskQueue.flushAll(0);
          return p_condition();
        },
        p_seconds);
  }
  zor::RefPtr<zor::IFormWindowWidget<float>> waitForCertForm() {
    zor::RefPtr<zor::IFormWindowWidget<float>> form;
    EXPECT_TRUE(turnUntil([&] {
      // takeCertForm() has already added a reference, so it is adopted rather than counted again.
      // After a timeout the result is null and callers must check it.
      form = zor::RefPtr<zor::IFormWindowWidget<float>>::adopt(takeCertForm(*m_viewer, 2));
      return form.get() != nullptr;
    })) << viewerLog();
    return form;
  }
  std::string hostError() {
    zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_guiMutex);
    zor::ITextBoxWidget<float>* label = widgetOn<zor::ITextBoxWidget<float>>(*m_viewer, 0, "ConnectionErrorLabel");
    // "(hidden)" tells a hidden label from a visible one with empty text.
    return label->isHidden(TRUE) ? "(hidden)" : textOf(label);
  }
  uint32_t questionsAsked() {
    zor::LockGuard<zor::Mutex> lock(m_viewer->m_certificateQuestionMutex);
    // The last question's number serves as the count: it stays 1 when a second connection is not
    // asked.
    return m_viewer->m_lastCertificateQuestionNumber;
  }
  // Whether the saved state trusts the certificate for good.
  bool trustedForGood(const std::string& p_fingerprint) {
    zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_stateMutex);
    return m_viewer->m_vyxViewerState->getLevel().m_trustedCertificates.check(zor::String(p_fingerprint.c_str())) !=
           FALSE;
  }
  std::string viewerLog() {
    // Writes out buffered lines first, so the tail read below includes the latest ones.
    fflush(m_scene.log);
    return "\nviewer:\n" + zor_road::tailOf(m_scene.directory + "/viewer.log", 30) + "\nserver:\n" +
           m_scene.serverLog(30);
  }
  std::string certificatePath() const { return m_scene.directory + "/server.crt"; }

  zor_road::RoadScene m_scene;
  zor_road::RoadServerOptions m_options;
  zor_road::RoadServerProcess m_server;
  // Null until start() creates it. Declared last, so it is destroyed before the server and the
  // scene.
  std::unique_ptr<vyx::Viewer> m_viewer;
};

}  // namespace vyx_status_test
