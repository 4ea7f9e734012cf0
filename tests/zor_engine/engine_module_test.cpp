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
#include "zor_project/module_initialisation_test_support.h"
#include "zor_project/project_module.h"

namespace zor_engine_module_test {

using zor_core_test::captureStdout;
using zor_core_test::contains;

// A plain function with an initialiser's signature, so that its address can be stored in the
// application data. It ties the name "graphics" used in the expected orders to the real
// graphicsInitialize.
zor::bool_t notingGraphics(zor::ApplicationData* p) {
  return zor_project_test::notingInitialize<&zor::graphicsInitialize>("graphics", p);
}

// The state and function members given here are those of graphics, the last dependency the engine
// starts. Both shared checks below read this one description.
const zor_project_test::ModuleUnderTest kEngine = {
    "engine", &zor::engineInitialize, &zor::engineDeinitialize, &zor::ApplicationData::m_graphicsState,
    &zor::ApplicationData::m_graphicsInitializeFunction, &notingGraphics};

class EngineModuleTest : public zor_project_test::ModuleInitialisationTest {};

TEST_F(EngineModuleTest, AcceptsAnotherPatchAndRefusesAnotherMinorVersionRegisteringNothing) {
  expectTheVersionRule(kEngine);
}

TEST_F(EngineModuleTest, RunsItsDependenciesInOrderAndNamesTheOneThatFails) {
  // Each row gives the dependency made to fail, those reached, and the one named in the log. A
  // failure stops the sequence: when project fails, graphics is not reached. A failing common
  // leaves the list empty, while the others appear in it themselves.
  expectTheDependencies(kEngine, {
      {"", {"common", "core", "project", "graphics"}, ""},
      {"common", {}, "common"},
      {"core", {"common", "core"}, "core"},
      {"project", {"common", "core", "project"}, "project"},
      {"graphics", {"common", "core", "project", "graphics"}, "graphics"},
  });
}

TEST_F(EngineModuleTest, StoresTheInitialisersOfItsDependenciesWhereTheApplicationHasNone) {
  // Cleared so that engineInitialize must fill it in.
  m_appData->m_coreInitializeFunction = nullptr;
  ASSERT_TRUE(zor::engineInitialize(m_appData));
  EXPECT_EQ(m_appData->m_coreInitializeFunction, &zor::coreInitialize);
  EXPECT_EQ(m_appData->m_projectInitializeFunction, &zor::projectInitialize);
  EXPECT_EQ(m_appData->m_graphicsInitializeFunction, &zor::graphicsInitialize);
}

TEST_F(EngineModuleTest, NamesAMissingApplicationData) {
  const std::string missing = captureStdout([] { EXPECT_FALSE(zor::engineInitialize(nullptr)); });
  EXPECT_TRUE(contains(missing, "Application data is NULL, cannot initialize component module: engine")) << missing;
  // engineDeinitialize takes no argument and finds the data through the global setting, so that is
  // cleared too; engineInitialize was tested through its parameter.
  zor_setApplicationData(nullptr);
  m_appData = nullptr;
  const std::string deinitialize = captureStdout([] { zor::engineDeinitialize(); });
  EXPECT_TRUE(contains(deinitialize, "Application data is NULL, cannot deinitialize module: engine")) << deinitialize;
}

}  // namespace zor_engine_module_test
