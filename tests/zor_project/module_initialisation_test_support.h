// What every module's initialisation test checks the same way: the version rule, and the
// dependencies run in their order with the one that fails named. A module's test gives its name,
// its two functions and its last dependency.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/application_data.h"
#include "zor_common/application/version.h"
#include "zor_core/core_test_support.h"
#include "zor_core/runtime/core_module.h"
#include "zor_project/project_module.h"

namespace zor_project_test {

struct ModuleUnderTest {
  const char* m_name;
  zor::ModuleInitialize_FUNC m_initialize;
  zor::ModuleDeinitialize_FUNC m_deinitialize;
  // The last dependency the module brings up (above core and project): its state, its
  // initialiser's slot and a stand-in that notes its call.
  uint32_t zor::ApplicationData::*m_lastState;
  zor::ModuleInitialize_FUNC zor::ApplicationData::*m_lastInitializer;
  zor::ModuleInitialize_FUNC m_lastNoting;
};

// Initialise functions a test installs, each noting its module's name when it runs (the first
// one noting common before itself when common is up by then); the one named in failingModule()
// fails.
inline std::vector<std::string>& notedCalls() {
  static std::vector<std::string> s_calls;
  return s_calls;
}
inline std::string& failingModule() {
  static std::string s_failing;
  return s_failing;
}
template <zor::ModuleInitialize_FUNC OWN>
zor::bool_t notingInitialize(const char* p_name, zor::ApplicationData* p_appData) {
  if (notedCalls().empty() && p_appData->m_commonState == zor::ZOR_MODULE_STATE_INITIALIZED) {
    notedCalls().push_back("common");
  }
  notedCalls().push_back(p_name);
  if (failingModule() == p_name) {
    return FALSE;
  }
  return OWN(p_appData);
}
inline zor::bool_t notingCore(zor::ApplicationData* p) { return notingInitialize<&zor::coreInitialize>("core", p); }
inline zor::bool_t notingProject(zor::ApplicationData* p) {
  return notingInitialize<&zor::projectInitialize>("project", p);
}

// One failing dependency (none: ""), the calls noted up to it, and the name the module logs.
struct DependencyCase {
  const char* m_failing;
  std::vector<std::string> m_calls;
  const char* m_named;
};

class ModuleInitialisationTest : public zor_core_test::InstalledApplicationData {
 protected:
  // Another patch is accepted, with the last dependency up and the module's deinitialiser first;
  // another minor version logs the incompatibility and registers nothing.
  void expectTheVersionRule(const ModuleUnderTest& p_module) {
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
      const std::string log = zor_core_test::captureStdout([&] { result = p_module.m_initialize(m_appData); });
      EXPECT_EQ(result != FALSE, c.m_accepted);
      const std::string refusal =
          std::string("Application framework version:1.4.0 is incompatible with module framework version:1.5.0. "
                      "Cannot initialize component module: ") +
          p_module.m_name;
      EXPECT_EQ(zor_core_test::contains(log, refusal), !c.m_accepted) << log;
      if (c.m_accepted) {
        EXPECT_EQ(*m_appData->m_deinitializeFunctions.beginConst(), p_module.m_deinitialize);
        EXPECT_EQ(m_appData->*p_module.m_lastState, zor::ZOR_MODULE_STATE_INITIALIZED);
        continue;
      }
      EXPECT_EQ(m_appData->m_commonState, zor::ZOR_MODULE_STATE_NOT_INITIALIZED);
      EXPECT_EQ(m_appData->m_coreState, zor::ZOR_MODULE_STATE_NOT_INITIALIZED);
      EXPECT_EQ(m_appData->m_objectAllocatorsByName.getSize(), 0u);
      EXPECT_EQ(m_appData->m_objectAllocatorsByGUID.getSize(), 0u);
      EXPECT_TRUE(m_appData->m_deinitializeFunctions.isEmpty());
    }
  }

  // The module over noting stand-ins of its dependencies, one case failing each in turn.
  void expectTheDependencies(const ModuleUnderTest& p_module, const std::vector<DependencyCase>& p_cases) {
    for (const DependencyCase& c : p_cases) {
      SCOPED_TRACE(c.m_failing);
      TearDown();
      SetUp();
      notedCalls().clear();
      failingModule() = c.m_failing;
      if (failingModule() == "common") {
        m_appData->m_commonState = zor::ZOR_MODULE_STATE_FAILED;
      }
      m_appData->m_coreInitializeFunction = &notingCore;
      m_appData->m_projectInitializeFunction = &notingProject;
      m_appData->*p_module.m_lastInitializer = p_module.m_lastNoting;
      zor::bool_t result = FALSE;
      const std::string log = zor_core_test::captureStdout([&] { result = p_module.m_initialize(m_appData); });
      EXPECT_EQ(notedCalls(), c.m_calls);
      if (failingModule().empty()) {
        EXPECT_TRUE(result);
        EXPECT_EQ(m_appData->*p_module.m_lastInitializer, p_module.m_lastNoting);
        continue;
      }
      EXPECT_FALSE(result);
      EXPECT_TRUE(
          zor_core_test::contains(log, std::string("Unable to initialize component module dependency: ") + c.m_named))
          << log;
      // The dependencies that came up before the failure keep theirs; the module put none.
      EXPECT_TRUE(m_appData->m_deinitializeFunctions.isEmpty() ||
                  m_appData->m_deinitializeFunctions.frontConst() != p_module.m_deinitialize);
    }
  }
};

}  // namespace zor_project_test
