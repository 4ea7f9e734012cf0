// The wrappers of a session component and of a server component bound before the remote module
// registered its classes: each ends the process with its own assertion. That they forward every
// operation is the forwarding walk's (zor_core/module_walks.h).
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>

#include "zor_common/wrappers/w_remote_server_components.h"
#include "zor_common/wrappers/w_remote_sessions.h"
#include "zor_core/core_test_support.h"

namespace zor_remote_object_forwarding_test {

using namespace zor;

class RemoteObjectWrappersForward : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

// The session wrappers name their member in the assertion, where the others name the interface.
TEST_F(RemoteObjectWrappersForward, SessionAndComponentWrappersBoundBeforeRegistrationEndTheProcess) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        (new WRemoteSessionManager())->initObjectInterface();
      },
      testing::KilledBySignal(SIGABRT), "ERROR +common .*assert\\(m_interfaceObject != NULL\\)");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        (new WSlicer())->initObjectInterface();
      },
      testing::KilledBySignal(SIGABRT), "ERROR +common .*assert\\(interfaceSlicer != NULL\\)");
}

}  // namespace zor_remote_object_forwarding_test
