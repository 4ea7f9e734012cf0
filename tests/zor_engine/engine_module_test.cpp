// The engine module's initialisation: the version rule, its dependencies in their order, the
// initialisers it stores, and the lines it logs when it cannot start or stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/version.h"
#include "zor_core/core_test_support.h"
#include "zor_core/runtime/core_module.h"
#include "zor_engine/engine_module.h"
#include "zor_graphics/graphics_module.h"
#include "zor_project/project_module.h"

namespace zor_engine_module_test {

using zor_core_test::captureStdout;
using zor_core_test::contains;

class EngineModuleTest : public zor_core_test::InstalledApplicationData {};

TEST_F(EngineModuleTest, AcceptsAnotherPatchAndRefusesAnotherMinorVersionRegisteringNothing) {
  struct Case {
    unsigned int m_minor;
    unsigned int m_patch;
    bool m_accepted;
  };
  const Case cases[] = {{5, 9, true}, {4, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_minor);
    TearDown();
    SetUp();
    m_appData->m_frameworkVersion = zor_encodeVersion64(1, c.m_minor, c.m_patch);
    zor::bool_t result = FALSE;
    const std::string log = captureStdout([&] { result = zor::engineInitialize(m_appData); });
    EXPECT_EQ(result != FALSE, c.m_accepted);
    EXPECT_EQ(contains(log, "Application framework version:1.4.0 is incompatible with module framework "
                            "version:1.5.0. Cannot initialize component module: engine"),
              !c.m_accepted)
        << log;
    if (c.m_accepted) {
      EXPECT_EQ(*m_appData->m_deinitializeFunctions.beginConst(), &zor::engineDeinitialize);
      EXPECT_EQ(m_appData->m_graphicsState, zor::ZOR_MODULE_STATE_INITIALIZED);
      continue;
    }
    EXPECT_EQ(m_appData->m_commonState, zor::ZOR_MODULE_STATE_NOT_INITIALIZED);
    EXPECT_EQ(m_appData->m_coreState, zor::ZOR_MODULE_STATE_NOT_INITIALIZED);
    EXPECT_EQ(m_appData->m_objectAllocatorsByName.getSize(), 0u);
    EXPECT_EQ(m_appData->m_objectAllocatorsByGUID.getSize(), 0u);
    EXPECT_TRUE(m_appData->m_deinitializeFunctions.isEmpty());
  }
}

// Initialise functions a test installs, each noting its module's name when it runs (the first
// one noting common before itself when common is up by then); the one named in failing() fails.
std::vector<std::string>& calls() {
  static std::vector<std::string> s_calls;
  return s_calls;
}
std::string& failing() {
  static std::string s_failing;
  return s_failing;
}
template <zor::bool_t (*OWN)(zor::ApplicationData*)>
zor::bool_t noting(const char* p_name, zor::ApplicationData* p_appData) {
  if (calls().empty() && p_appData->m_commonState == zor::ZOR_MODULE_STATE_INITIALIZED) {
    calls().push_back("common");
  }
  calls().push_back(p_name);
  if (failing() == p_name) {
    return FALSE;
  }
  return OWN(p_appData);
}
zor::bool_t notingCore(zor::ApplicationData* p) { return noting<&zor::coreInitialize>("core", p); }
zor::bool_t notingProject(zor::ApplicationData* p) { return noting<&zor::projectInitialize>("project", p); }
zor::bool_t notingGraphics(zor::ApplicationData* p) { return noting<&zor::graphicsInitialize>("graphics", p); }

TEST_F(EngineModuleTest, RunsItsDependenciesInOrderAndNamesTheOneThatFails) {
  struct Case {
    const char* m_failing;
    std::vector<std::string> m_calls;
  };
  const Case cases[] = {
      {"", {"common", "core", "project", "graphics"}},
      {"common", {}},
      {"core", {"common", "core"}},
      {"project", {"common", "core", "project"}},
      {"graphics", {"common", "core", "project", "graphics"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_failing);
    TearDown();
    SetUp();
    calls().clear();
    failing() = c.m_failing;
    if (failing() == "common") {
      m_appData->m_commonState = zor::ZOR_MODULE_STATE_FAILED;
    }
    m_appData->m_coreInitializeFunction = &notingCore;
    m_appData->m_projectInitializeFunction = &notingProject;
    m_appData->m_graphicsInitializeFunction = &notingGraphics;
    zor::bool_t result = FALSE;
    const std::string log = captureStdout([&] { result = zor::engineInitialize(m_appData); });
    EXPECT_EQ(calls(), c.m_calls);
    if (failing().empty()) {
      EXPECT_TRUE(result);
      EXPECT_EQ(m_appData->m_graphicsInitializeFunction, &notingGraphics);
      continue;
    }
    EXPECT_FALSE(result);
    EXPECT_TRUE(contains(log, std::string("Unable to initialize component module dependency: ") + c.m_failing))
        << log;
    // The dependencies that came up before the failure keep theirs; the module put none.
    EXPECT_TRUE(m_appData->m_deinitializeFunctions.isEmpty() ||
                m_appData->m_deinitializeFunctions.frontConst() != &zor::engineDeinitialize);
  }
}

TEST_F(EngineModuleTest, StoresTheInitialisersOfItsDependenciesWhereTheApplicationHasNone) {
  m_appData->m_coreInitializeFunction = nullptr;
  ASSERT_TRUE(zor::engineInitialize(m_appData));
  EXPECT_EQ(m_appData->m_coreInitializeFunction, &zor::coreInitialize);
  EXPECT_EQ(m_appData->m_projectInitializeFunction, &zor::projectInitialize);
  EXPECT_EQ(m_appData->m_graphicsInitializeFunction, &zor::graphicsInitialize);
}

TEST_F(EngineModuleTest, NamesAMissingApplicationData) {
  const std::string missing = captureStdout([] { EXPECT_FALSE(zor::engineInitialize(nullptr)); });
  EXPECT_TRUE(contains(missing, "Application data is NULL, cannot initialize component module: engine")) << missing;
  zor_setApplicationData(nullptr);
  m_appData = nullptr;
  const std::string deinitialize = captureStdout([] { zor::engineDeinitialize(); });
  EXPECT_TRUE(contains(deinitialize, "Application data is NULL, cannot deinitialize module: engine")) << deinitialize;
}

}  // namespace zor_engine_module_test
