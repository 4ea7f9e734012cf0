// The physics module's initialisation: the version rule, its dependencies in their order, the
// initialisers it stores, and the lines it logs when it cannot start or stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/version.h"
#include "zor_core/core_test_support.h"
#include "zor_core/runtime/core_module.h"
#include "zor_physics/physics_module.h"
#include "zor_geometry/geometry_module.h"
#include "zor_project/project_module.h"

namespace zor_physics_module_test {

using zor_core_test::captureStdout;
using zor_core_test::contains;

class PhysicsModuleTest : public zor_core_test::InstalledApplicationData {};

TEST_F(PhysicsModuleTest, AcceptsAnotherPatchAndRefusesAnotherMinorVersionRegisteringNothing) {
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
    const std::string log = captureStdout([&] { result = zor::physicsInitialize(m_appData); });
    EXPECT_EQ(result != FALSE, c.m_accepted);
    EXPECT_EQ(contains(log, "Application framework version:1.4.0 is incompatible with module framework "
                            "version:1.5.0. Cannot initialize component module: physics"),
              !c.m_accepted)
        << log;
    if (c.m_accepted) {
      EXPECT_EQ(*m_appData->m_deinitializeFunctions.beginConst(), &zor::physicsDeinitialize);
      EXPECT_EQ(m_appData->m_geometryState, zor::ZOR_MODULE_STATE_INITIALIZED);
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
zor::bool_t notingGeometry(zor::ApplicationData* p) { return noting<&zor::geometryInitialize>("geometry", p); }

TEST_F(PhysicsModuleTest, RunsItsDependenciesInOrderAndNamesTheOneThatFails) {
  struct Case {
    const char* m_failing;
    std::vector<std::string> m_calls;
    const char* m_named;
  };
  // The project module brings geometry up beneath it, so a failing geometry fails the project step.
  const Case cases[] = {
      {"", {"common", "core", "project", "geometry"}, ""},
      {"common", {}, "common"},
      {"core", {"common", "core"}, "core"},
      {"project", {"common", "core", "project"}, "project"},
      {"geometry", {"common", "core", "project", "geometry"}, "project"},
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
    m_appData->m_geometryInitializeFunction = &notingGeometry;
    zor::bool_t result = FALSE;
    const std::string log = captureStdout([&] { result = zor::physicsInitialize(m_appData); });
    EXPECT_EQ(calls(), c.m_calls);
    if (failing().empty()) {
      EXPECT_TRUE(result);
      EXPECT_EQ(m_appData->m_geometryInitializeFunction, &notingGeometry);
      continue;
    }
    EXPECT_FALSE(result);
    EXPECT_TRUE(contains(log, std::string("Unable to initialize component module dependency: ") + c.m_named))
        << log;
    // The dependencies that came up before the failure keep theirs; the module put none.
    EXPECT_TRUE(m_appData->m_deinitializeFunctions.isEmpty() ||
                m_appData->m_deinitializeFunctions.frontConst() != &zor::physicsDeinitialize);
  }
}

TEST_F(PhysicsModuleTest, StoresTheInitialisersOfItsDependenciesWhereTheApplicationHasNone) {
  m_appData->m_coreInitializeFunction = nullptr;
  ASSERT_TRUE(zor::physicsInitialize(m_appData));
  EXPECT_EQ(m_appData->m_coreInitializeFunction, &zor::coreInitialize);
  EXPECT_EQ(m_appData->m_projectInitializeFunction, &zor::projectInitialize);
  EXPECT_EQ(m_appData->m_geometryInitializeFunction, &zor::geometryInitialize);
}

TEST_F(PhysicsModuleTest, NamesAMissingApplicationData) {
  const std::string missing = captureStdout([] { EXPECT_FALSE(zor::physicsInitialize(nullptr)); });
  EXPECT_TRUE(contains(missing, "Application data is NULL, cannot initialize component module: physics")) << missing;
  zor_setApplicationData(nullptr);
  m_appData = nullptr;
  const std::string deinitialize = captureStdout([] { zor::physicsDeinitialize(); });
  EXPECT_TRUE(contains(deinitialize, "Application data is NULL, cannot deinitialize module: physics")) << deinitialize;
}

}  // namespace zor_physics_module_test
