// The certificate question and the credentials pages against the real loopback server in a child
// process on an Xvfb of its own: a certificate nobody vouches for is put to the person, trusted for
// good (the fingerprint openssl prints, in the saved state) or refused; the server's password
// check through PAM (pam_matrix) asks on the credentials page until the right password is given.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "vyxviewer/connection/loopback_pages_fixture.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/class_guids_physics.h"

namespace vyx_connection_trust_test {

using namespace vyx_status_test;
using zor::IButtonWidget;
using zor::IFormWindowWidget;
using zor::ITextBoxWidget;
using zor::RefPtr;
using zor::String;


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
  EXPECT_TRUE(trustedForGood(fingerprint));
  EXPECT_NE(readAll(m_scene.directory + "/state.xml").find(fingerprint), std::string::npos);
  EXPECT_EQ(questionsAsked(), 1u);

  // The server serves the next viewer once this one has gone: the viewer leaves it, as a person
  // does before connecting again from the host page. An attempt started while the first
  // connection still ran would leave its thread answering the server as the case ends.
  {
    RefPtr<zor::IClientToServerRemoteConnection> first = m_viewer->connection();
    ASSERT_NE(first.get(), nullptr);
    (void)first->disconnect();
  }
  EXPECT_TRUE(turnUntil([&] { return currentPage(*m_viewer) == 0; })) << viewerLog();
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
