// The geometry module's initialisation: the version rule, its dependencies, the four classes it
// registers and takes back, and the wrappers' end of the process when it is not up.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "zor_common/application/version.h"
#include "zor_common/wrappers/w_collision_detector.h"
#include "zor_common/wrappers/w_shape_generator.h"
#include "zor_core/wrapper_test_support.h"
#include "zor_geometry/geometry_test_support.h"

namespace zor_geometry_module_test {

using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// Calls geometryInitialize and geometryDeinitialize directly on the fixture's application data and
// judges them by their log lines and by what the object factory can then make. createsByName and
// createsByGUID are the probes, run over CLASSES after a success, a refusal and a deinitialise.
// Tests that need a special condition change a field of m_appData first, since initialisation
// reads it. The death tests use no fixture, because they need the module to be down.
class GeometryModule : public zor_core_test::InstalledApplicationData {};

struct RegisteredClass {
  const char* m_name;
  const zor::GUID_t* m_guid;
  const char* m_typeName;
};

// A class GUID is shared by the float and double instances, so only the type name separates them.
const RegisteredClass CLASSES[] = {
    {"CollisionDetector{float}", &ZOR_COLLISION_DETECTOR_CLASS_GUID, "float"},
    {"CollisionDetector{double}", &ZOR_COLLISION_DETECTOR_CLASS_GUID, "double"},
    {"ShapeGenerator{float}", &ZOR_SHAPE_GENERATOR_CLASS_GUID, "float"},
    {"ShapeGenerator{double}", &ZOR_SHAPE_GENERATOR_CLASS_GUID, "double"},
};

// Whether the registry can make p_class by name, and by class GUID and template type name.
bool createsByName(const RegisteredClass& p_class) {
  zor::IObject* byName = zor_createObjectFromName(String(p_class.m_name));
  if (byName == nullptr) {
    return false;
  }
  // The name is read before the release, which may destroy the object.
  const bool named = byName->getClassName() == String(p_class.m_name);
  byName->release();
  return named;
}
bool createsByGUID(const RegisteredClass& p_class) {
  zor::IObject* byGUID = zor_createObjectFromGUIDAndTypeName(*p_class.m_guid, String(p_class.m_typeName));
  if (byGUID == nullptr) {
    return false;
  }
  // Catches a factory that finds the GUID but hands back the instance of the other type.
  const bool named = byGUID->getClassName() == String(p_class.m_name);
  byGUID->release();
  return named;
}

TEST_F(GeometryModule, RegistersBothInstancesOfItsTwoClassesAndTakesThemBackOnDeinitialise) {
  ASSERT_TRUE(zor::geometryInitialize(m_appData));
  for (const RegisteredClass& registered : CLASSES) {
    EXPECT_TRUE(createsByName(registered)) << registered.m_name;
    EXPECT_TRUE(createsByGUID(registered)) << registered.m_name;
  }
  // Only the front entry is read, so geometry's function must stand first in the list even though
  // its core dependency is up as well.
  EXPECT_EQ(*m_appData->m_deinitializeFunctions.beginConst(), &zor::geometryDeinitialize);
  EXPECT_TRUE(m_appData->coreInitialize());

  zor::geometryDeinitialize();
  for (const RegisteredClass& registered : CLASSES) {
    const std::string log = captureStdout([&] {
      EXPECT_FALSE(createsByName(registered)) << registered.m_name;
      EXPECT_FALSE(createsByGUID(registered)) << registered.m_name;
    });
  }
}

TEST_F(GeometryModule, AcceptsAnotherPatchAndRefusesAnotherMinorVersionWithNothingRegistered) {
  const uint64_t own = zor_getFrameworkVersion();
  // Adding 1 to the encoded version moves only the patch, its lowest part, as long as that part is
  // not full.
  m_appData->m_frameworkVersion = own + 1;
  EXPECT_TRUE(zor::geometryInitialize(m_appData));

  // The module is up on the first application data, so a refusal could not be told from leftover
  // registrations. A new one is installed by hand, and gtest's own TearDown later takes down this
  // second one.
  zor_core_test::InstalledApplicationData::TearDown();
  zor_core_test::InstalledApplicationData::SetUp();
  const uint64_t other = zor_encodeVersion64(zor_getMajorVersion64(own), zor_getMinorVersion64(own) + 1, 0);
  m_appData->m_frameworkVersion = other;
  const std::string log = captureStdout([&] { EXPECT_FALSE(zor::geometryInitialize(m_appData)); });
  char expected[256];
  std::snprintf(expected, sizeof(expected),
                "Application framework version:%u.%u.0 is incompatible with module framework version:%s. Cannot "
                "initialize component module: geometry",
                zor_getMajorVersion64(other), zor_getMinorVersion64(other), zor_getFrameworkVersionString());
  EXPECT_TRUE(contains(log, expected)) << log;
  // The core module was not brought up, and nothing is registered.
  EXPECT_EQ(m_appData->m_coreState, 0u);
  const std::string quiet = captureStdout([&] {
    for (const RegisteredClass& registered : CLASSES) {
      EXPECT_FALSE(createsByName(registered)) << registered.m_name;
    }
  });
}

TEST_F(GeometryModule, NamesAMissingApplicationDataAndAFailingCore) {
  const std::string missing = captureStdout([&] { EXPECT_FALSE(zor::geometryInitialize(nullptr)); });
  EXPECT_TRUE(contains(missing, "Application data is NULL, cannot initialize component module: geometry")) << missing;

  // Stands in for a core that fails to start. Geometry must stop there with nothing registered;
  // CLASSES[2], the float shape generator, is the one class probed for it.
  m_appData->m_coreInitializeFunction = [](zor::ApplicationData*) -> zor::bool_t { return FALSE; };
  const std::string log = captureStdout([&] { EXPECT_FALSE(zor::geometryInitialize(m_appData)); });
  EXPECT_TRUE(contains(log, "Unable to initialize component module dependency: core")) << log;
  const std::string quiet = captureStdout([&] { EXPECT_FALSE(createsByName(CLASSES[2])); });
}

TEST_F(GeometryModule, StoresTheCoreInitialiseWhenTheApplicationHasNone) {
  // With no function set, the module must fall back on the core's own initialise and store it in
  // the application data.
  m_appData->m_coreInitializeFunction = nullptr;
  ASSERT_TRUE(zor::geometryInitialize(m_appData));
  EXPECT_EQ(m_appData->m_coreInitializeFunction, &zor::coreInitialize);
}

TEST_F(GeometryModule, DeinitialiseWithoutApplicationDataSaysSo) {
  // Installing none destroys the fixture's.
  zor_setApplicationData(nullptr);
  // The pointer would otherwise still name the destroyed object when the fixture's TearDown runs.
  m_appData = nullptr;
  const std::string log = captureStdout([] { zor::geometryDeinitialize(); });
  EXPECT_TRUE(contains(log, "Application data is NULL, cannot deinitialize module: geometry")) << log;
}

using zor_core_test::createWithoutTheModule;

// EXPECT_DEATH runs each statement in a child process and matches its error output against a
// regular expression, hence the escaped brackets. One wrapper is tried with float and the other
// with double; the pattern asks for the interface in the function's signature and for the null
// check on that wrapper's own pointer.
TEST(GeometryWrappersDeathTest, AWrapperBeforeTheModuleIsUpEndsTheProcessNamingItsInterface) {
  EXPECT_DEATH(createWithoutTheModule<zor::WCollisionDetector<float>>(),
               "initObjectInterface\\(\\) \\[with I = zor::ICollisionDetector<float>; "
               "B = zor::ICollisionDetector<float>\\].*interfaceCollisionDetector != NULL");
  EXPECT_DEATH(createWithoutTheModule<zor::WShapeGenerator<double>>(),
               "initObjectInterface\\(\\) \\[with I = zor::IShapeGenerator<double>; "
               "B = zor::IShapeGenerator<double>\\].*interfaceShapeGenerator != NULL");
}

}  // namespace zor_geometry_module_test
