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
#include "zor_project/module_initialisation_test_support.h"
#include "zor_project/project_module.h"

namespace zor_physics_module_test {

using zor_core_test::captureStdout;
using zor_core_test::contains;

// Checks how the physics module starts and stops, by handing a description of it to checks that
// the fixture inherits and by calling its functions directly. The geometry initialiser is wrapped
// so that its run is noted under "geometry", which lets the dependency check compare the order of
// runs with the expected one. The last test takes the application data away and reads the logged
// lines.
zor::bool_t notingGeometry(zor::ApplicationData* p) {
  return zor_project_test::notingInitialize<&zor::geometryInitialize>("geometry", p);
}

const zor_project_test::ModuleUnderTest kPhysics = {
    "physics", &zor::physicsInitialize, &zor::physicsDeinitialize, &zor::ApplicationData::m_geometryState,
    &zor::ApplicationData::m_geometryInitializeFunction, &notingGeometry};

class PhysicsModuleTest : public zor_project_test::ModuleInitialisationTest {};

TEST_F(PhysicsModuleTest, AcceptsAnotherPatchAndRefusesAnotherMinorVersionRegisteringNothing) {
  expectTheVersionRule(kPhysics);
}

// Each row gives the module made to fail, the modules noted as run up to then and the module that
// the refusal names; in the first row nothing fails and all four run.
TEST_F(PhysicsModuleTest, RunsItsDependenciesInOrderAndNamesTheOneThatFails) {
  // The project module brings geometry up beneath it, so a failing geometry fails the project step.
  expectTheDependencies(kPhysics, {
      {"", {"common", "core", "project", "geometry"}, ""},
      {"common", {}, "common"},
      {"core", {"common", "core"}, "core"},
      {"project", {"common", "core", "project"}, "project"},
      {"geometry", {"common", "core", "project", "geometry"}, "project"},
  });
}

TEST_F(PhysicsModuleTest, StoresTheInitialisersOfItsDependenciesWhereTheApplicationHasNone) {
  // With this field emptied, the start has to fill in the core initialiser itself.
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
  // The fixture's own pointer is cleared along with the installed one, so both agree that there is
  // no application data.
  m_appData = nullptr;
  const std::string deinitialize = captureStdout([] { zor::physicsDeinitialize(); });
  EXPECT_TRUE(contains(deinitialize, "Application data is NULL, cannot deinitialize module: physics")) << deinitialize;
}

}  // namespace zor_physics_module_test
