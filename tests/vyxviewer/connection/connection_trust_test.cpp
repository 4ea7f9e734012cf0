// The certificate question and the credentials pages against the real loopback server in a child
// process on an Xvfb of its own: a certificate nobody vouches for is put to the person, trusted for
// good (the fingerprint openssl prints, in the saved state) or refused; the server's password
// check through PAM (pam_matrix) asks on the credentials page until the right password is given.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "apps/vyxviewer/connection/connection_start.h"
#include "apps/vyxviewer/connection/connection_status.h"
#include "apps/vyxviewer/pages/gui_files.h"
#include "apps/vyxviewer/process/viewer.h"
#include "apps/vyxviewer/state/viewer_state.h"
#include "e2e/road_support.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "vyxviewer/connection/status_test_support.h"
#include "zor_engine/engine_module.h"
#include "zor_gui/gui_module.h"

namespace vyx_connection_trust_test {

using namespace vyx_status_test;
using zor::IButtonWidget;
using zor::IFormWindowWidget;
using zor::ITextBoxWidget;
using zor::RefPtr;
using zor::String;

std::string readAll(const std::string& p_path) {
  std::ifstream in(p_path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The server child, then this process's modules and a viewer with its saved state, the generated
// pages and forms, and a 1600 × 900 window to place the forms in.
class LoopbackPagesTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(m_scene.startDisplay("/tmp/vyx_trust_XXXXXX", m_options), ""); }
  void TearDown() override {
    if (m_viewer != nullptr) {
      // As the viewer's shutdown does: a queued message may still hold the connection, so its
      // threads are ended here rather than by its last release.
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
  // p_passwords ("user:password:login" lines) the server checks the credentials through PAM.
  void start(bool p_certificateList, const std::string& p_passwords = "") {
    m_options.connections = 0;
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
    m_viewer->m_wssPort = m_server.port();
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
  // The host page's connect, as the person commits the host text.
  void connectTo(const std::string& p_host) {
    vyx::selectGuiPage(*m_viewer, vyx::kHostPage);
    ITextBoxWidget<float>* host = widgetOn<ITextBoxWidget<float>>(*m_viewer, 0, "TextBox");
    host->setText(String(p_host.c_str()));
    vyx::widgetEventChangeValue(host);
  }
  // Waits (20 s at most) for p_condition, running the main thread's tasks meanwhile.
  bool turnUntil(const std::function<bool()>& p_condition) {
    return waitFor(
        [&] {
          (void)m_viewer->m_taskQueue.flushAll(0);
          return p_condition();
        },
        20.0);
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
  std::string viewerLog() {
    fflush(m_scene.log);
    return readAll(m_scene.directory + "/viewer.log");
  }
  std::string certificatePath() const { return m_scene.directory + "/server.crt"; }

  zor_road::RoadScene m_scene;
  zor_road::RoadServerOptions m_options;
  zor_road::RoadServerProcess m_server;
  std::unique_ptr<vyx::Viewer> m_viewer;
};

// Trusted for good: the running page, the fingerprint openssl prints in the saved state, and the
// next connection is not asked.
TEST_F(LoopbackPagesTest, AnUnknownCertificateTrustedAlwaysIsKeptAndNotAskedAgain) {
  ASSERT_NO_FATAL_FAILURE(start(false));
  connectTo("127.0.0.1");
  RefPtr<IFormWindowWidget<float>> form = waitForCertForm();
  ASSERT_NE(form.get(), nullptr);
  EXPECT_NE(textOf(widgetIn<ITextBoxWidget<float>>(form.get(), "CertTextBox")), "");
  widgetIn<IButtonWidget<float>>(form.get(), "AlwaysCheckBox")->setStatus(zor::ButtonWidgetStatusEnum::CHECK);
  vyx::widgetEventClick(widgetIn<IButtonWidget<float>>(form.get(), "OkButton"), 0);
  EXPECT_TRUE(turnUntil([&] { return currentPage(*m_viewer) == 3; })) << viewerLog();

  const std::string fingerprint = opensslFingerprint(certificatePath());
  ASSERT_NE(fingerprint, "");
  {
    zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_stateMutex);
    EXPECT_TRUE(m_viewer->m_vyxViewerState->getLevel().m_trustedCertificates.check(String(fingerprint.c_str())));
  }
  EXPECT_NE(readAll(m_scene.directory + "/state.xml").find(fingerprint), std::string::npos);
  EXPECT_EQ(questionsAsked(), 1u);

  // The server serves the next viewer once this one has gone.
  connectTo("127.0.0.1");
  EXPECT_TRUE(turnUntil([&] { return currentPage(*m_viewer) == 3; })) << viewerLog();
  EXPECT_EQ(questionsAsked(), 1u);
}

// Refused by the form's cancel or exit button: the host page with "Internal error".
TEST_F(LoopbackPagesTest, ARefusedCertificateGivesTheHostPageWithInternalError) {
  ASSERT_NO_FATAL_FAILURE(start(false));
  for (const bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancel" : "exit");
    connectTo("127.0.0.1");
    RefPtr<IFormWindowWidget<float>> form = waitForCertForm();
    ASSERT_NE(form.get(), nullptr);
    EXPECT_TRUE(turnUntil([&] { return form->getBoundary().y == 150.0f; }));
    if (cancel) {
      vyx::widgetEventClick(widgetIn<IButtonWidget<float>>(form.get(), "CancelButton"), 0);
    } else {
      vyx::widgetEventExit(form.get());
    }
    EXPECT_TRUE(turnUntil([&] { return currentPage(*m_viewer) == 0 && hostError() == "Internal error"; }))
        << hostError() << viewerLog();
    EXPECT_EQ(RefPtr<IFormWindowWidget<float>>::adopt(takeCertForm(*m_viewer, 2)).get(), nullptr);
  }
}

// The viewer ending while the form is up: the start thread answers FALSE and is joined.
TEST_F(LoopbackPagesTest, TheViewerEndsPromptlyWhileTheFormIsUp) {
  ASSERT_NO_FATAL_FAILURE(start(false));
  connectTo("127.0.0.1");
  ASSERT_NE(waitForCertForm().get(), nullptr);
  std::atomic<bool> ended{false};
  std::thread closer([&] {
    m_viewer->releaseAll();
    ended = true;
  });
  if (!waitFor([&] { return ended.load(); }, 10.0)) {
    fprintf(stderr, "the viewer did not end within 10 s with the trust form up\n");
    std::abort();
  }
  closer.join();
}

// The server's password check: the credentials page, a wrong password brings it back with the
// user name kept and no password, the right one gives the running page.
TEST_F(LoopbackPagesTest, TheCredentialsPageAsksUntilThePasswordIsRight) {
  ASSERT_NO_FATAL_FAILURE(start(true, "ann:Pw-51a0-right:login\n"));
  connectTo("127.0.0.1");
  ASSERT_TRUE(turnUntil([&] { return currentPage(*m_viewer) == 1; })) << viewerLog();
  ITextBoxWidget<float>* user = widgetOn<ITextBoxWidget<float>>(*m_viewer, 1, "TextBox", 0);
  ITextBoxWidget<float>* password = widgetOn<ITextBoxWidget<float>>(*m_viewer, 1, "TextBox", 1);
  {
    zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_guiMutex);
    EXPECT_EQ(textOf(user), "");
    user->setText(String("ann"));
    password->setText(String("Pw-9e2f-wrong"));
  }
  // Return in the password box.
  vyx::widgetEventChangeValue(password);
  EXPECT_TRUE(turnUntil([&] {
    zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_guiMutex);
    return m_viewer->m_credentialsCommitted.get() == 0 && currentPage(*m_viewer) == 1;
  })) << viewerLog();
  {
    zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_guiMutex);
    EXPECT_EQ(textOf(user), "ann");
    EXPECT_EQ(textOf(password), "");
    password->setText(String("Pw-51a0-right"));
  }
  // Return in the user name box.
  vyx::widgetEventChangeValue(user);
  EXPECT_TRUE(turnUntil([&] { return currentPage(*m_viewer) == 3; })) << viewerLog();
}

}  // namespace vyx_connection_trust_test
