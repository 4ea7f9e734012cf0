/*
 * Checks what initialising the common module leaves behind in the application data and in the
 * process. The fixture builds a new ApplicationData per test, and the test itself calls
 * commonInitialize before looking at the variable allocators, the recorded main thread or the
 * SIGPIPE handling. Teardown deinitialises the data and then clears the global pointer, so the
 * next test starts without one.
 */
#include "zor_common/runtime/common_module.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "zor_common/application/application_data.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/shape2d/path2d_command.h"
#include "zor_common/zor_threading/thread_id.h"

namespace {

using zor::ApplicationData;

class CommonModuleInitialize : public testing::Test {
 protected:
  void SetUp() override {
    m_appData = new ApplicationData(TRUE, FALSE);
    m_appData->m_logStream = stdout;
    m_appData->m_logFileOpened = TRUE;
  }
  void TearDown() override {
    m_appData->deinitialize();
    zor_setApplicationData(nullptr);
  }
  ApplicationData* m_appData = nullptr;
};

TEST_F(CommonModuleInitialize, RegistersThePathCommandsAsVariableTypes) {
  ASSERT_EQ(m_appData->commonInitialize(), TRUE);
  const std::vector<std::string> commands = {"Path2DCommand",        "MoveToPath2DCommand",     "LineToPath2DCommand",
                                             "CurveToPath2DCommand", "SmoothPath2DCommand",     "QuadCurveToPath2DCommand",
                                             "QuadSmoothPath2DCommand", "ArcPath2DCommand",     "ClosePath2DCommand"};
  // Nine commands in a float and a double form make 18. The count is exact, so registering a
  // further variable type in the module breaks this line.
  EXPECT_EQ(m_appData->m_variableAllocators.getSize(), 2 * commands.size());
  for (const std::string& command : commands) {
    for (const char* parameter : {"{float}", "{double}"}) {
      const std::string name = command + parameter;
      void* value = zor_createUnknownVariableFromName(zor::String(name.c_str()));
      ASSERT_NE(value, nullptr) << name;
      // The factory returns void*, so the cast must name the base class through which the object
      // can be deleted.
      delete static_cast<zor::RefCountedData*>(value);
    }
  }
  EXPECT_EQ(zor_createUnknownVariableFromName("Path2DCommand{int32}"), nullptr);
}

TEST_F(CommonModuleInitialize, RecordsTheMainThreadAndIgnoresBrokenPipes) {
  ASSERT_EQ(m_appData->commonInitialize(), TRUE);
  EXPECT_EQ(zor_getMainThreadId(), zor_getCurrentThreadId());
  EXPECT_EQ(zor_getApplicationData(), m_appData);
  struct sigaction action;
  // With a null new action, sigaction only reads the current handling and changes nothing.
  ASSERT_EQ(sigaction(SIGPIPE, nullptr, &action), 0);
  EXPECT_EQ(action.sa_handler, SIG_IGN);
}

}  // namespace
