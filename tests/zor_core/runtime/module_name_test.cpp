#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"

namespace {

using zor_core_test::captureStdout;
using zor_core_test::contains;

// Local to this file, so that the list's members below are instantiated here and nowhere else.
struct LocalItem {
  int m_value;
};

void logFromCore() { ZOR_LOG_WARN("from the core target"); }

using ModuleName = zor_core_test::InstalledApplicationData;

// The module field names the target that compiled the line: a template of the common module
// instantiated in a core target logs "core".
TEST_F(ModuleName, ComesFromTheTargetThatCompiledTheLine) {
  const std::string direct = captureStdout([]() { logFromCore(); });
  EXPECT_TRUE(contains(direct, " WARN  core void {anonymous}::logFromCore() - from the core target\n")) << direct;

  zor::List<LocalItem> list;
  const std::string fromTemplate = captureStdout([&list]() { list.popFront(); });
  EXPECT_TRUE(contains(fromTemplate, " WARN  core ")) << fromTemplate;
  EXPECT_TRUE(contains(fromTemplate, " - Cannot pop further, the list is empty\n")) << fromTemplate;
}

using ModuleNameDeathTest = zor_core_test::InstalledApplicationData;

// A header of the common module that fails an assertion names the module it was compiled into.
TEST_F(ModuleNameDeathTest, AssertionOfACommonTemplateNamesTheCoreTarget) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        m_appData->m_core = nullptr;
        zor_createObject<zor::IObject>();
      },
      testing::KilledBySignal(SIGABRT),
      R"( ERROR core T\* zor_createObject\(\) \[with T = zor::IObject\] - assert\(appData->m_core != NULL\))");
}

}  // namespace
