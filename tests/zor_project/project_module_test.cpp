// The project module's initialisation: the classes it registers and the slots it fills, the
// version rule, its dependencies, the file extensions, and the state machine that runs it once.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/application/version.h"
#include "zor_common/project/i_animation.h"
#include "zor_common/project/i_audio_attribute.h"
#include "zor_common/project/i_element.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/project/i_physics_attribute.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_geometry/geometry_module.h"
#include "zor_language/language_module.h"
#include "zor_project/project_test_support.h"

namespace zor_project_module_test {

using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// Adds nothing to its base and leaves projectInitialize to the test bodies: several of them first
// change the application data, such as its version or a dependency's initialiser, and then check
// the result of that one call.
class ProjectModule : public zor_core_test::InstalledApplicationData {};

// Creates by interface type, where createsByName goes by a string. A failed creation gives the
// empty string, so a comparison with a class name fails cleanly instead of reading through null.
template <typename I>
std::string classNameCreatedBy() {
  I* created = zor_createObject<I>();
  if (created == nullptr) {
    return "";
  }
  // Copied into a std::string before the release, because getData may point into the object that
  // release gives up.
  const std::string name = created->getClassName().getData();
  created->release();
  return name;
}

// Whether the registry makes an object of that class name; the object is released again.
bool createsByName(const char* p_className) {
  zor::IObject* created = zor_createObjectFromName(String(p_className));
  if (created != nullptr) {
    created->release();
  }
  // After the release the pointer is only compared with null, not followed.
  return created != nullptr;
}

// The slots the built classes fill; every other slot is kept for a class not built yet.
const uint32_t kFilledSlots[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53,
                                 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75,
                                 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97,
                                 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115};

TEST_F(ProjectModule, FillsTheSlotsOfItsBuiltClassesAndKeepsTheOthersEmpty) {
  ASSERT_TRUE(zor::projectInitialize(m_appData));
  EXPECT_EQ(classNameCreatedBy<zor::IGraphicsAttribute>(), "GraphicsAttribute");
  EXPECT_EQ(classNameCreatedBy<zor::IAudioAttribute>(), "AudioAttribute");
  EXPECT_EQ(classNameCreatedBy<zor::IPhysicsAttribute>(), "PhysicsAttribute");
  EXPECT_EQ(classNameCreatedBy<zor::IElement>(), "Element");
  uint32_t filled = 0;
  for (uint32_t slot = 0; slot < zor::ProjectModuleFunctionTable::SLOT_COUNT; ++slot) {
    // The count of matches is also the index of the next expected slot, so kFilledSlots must stay
    // in ascending order. At slot 0 the first entry matches and filled becomes 1; at slot 115 it
    // reaches 116, the length of the list, and from then on the size check keeps the index inside
    // the array.
    const bool expected = filled < std::size(kFilledSlots) && kFilledSlots[filled] == slot;
    filled += expected ? 1 : 0;
    EXPECT_EQ(m_appData->m_project->m_slots[slot] != nullptr, expected) << slot;
  }
  // The two instances of a class template take neighbouring slots, float before double.
  EXPECT_EQ(zor::InterfaceSlot<zor::ITemplate2D<float>>::SLOT, 7u);
  EXPECT_EQ(zor::InterfaceSlot<zor::ITemplate2D<double>>::SLOT, 8u);
  EXPECT_EQ(zor::InterfaceSlot<zor::IGraphicsAttribute>::SLOT, 11u);
  EXPECT_EQ(zor::InterfaceSlot<zor::IElement>::SLOT, 22u);
  // Every class is also registered by name and by class GUID.
  zor::IObject* byGUID = zor_createObjectFromGUIDAndTypeName(ZOR_PHYSICS_ATTRIBUTE_CLASS_GUID, String());
  ASSERT_NE(byGUID, nullptr);
  EXPECT_EQ(std::string(byGUID->getClassName().getData()), "PhysicsAttribute");
  byGUID->release();
}

TEST_F(ProjectModule, MapsItsSixteenExtensionsInOrder) {
  ASSERT_TRUE(zor::projectInitialize(m_appData));
  const std::vector<std::string> expected = {
      "r2d raw",   "z2d zbf",   "x2d xml",   "j2d json",   "r3d raw",   "z3d zbf",   "x3d xml",   "j3d json",
      "rsc2d raw", "zsc2d zbf", "xsc2d xml", "jsc2d json", "rsc3d raw", "zsc3d zbf", "xsc3d xml", "jsc3d json"};
  // Follows the iteration order of the map and takes only the pairs that are in expected, so other
  // formats may lie between them. The final comparison fails on a missing pair as well as on a
  // changed order.
  std::vector<std::string> found;
  for (auto it = m_appData->m_serializerFileFormats.beginConst(); it != m_appData->m_serializerFileFormats.endConst();
       ++it) {
    const std::string entry = std::string(it->m_first.getData()) + " " + it->m_second.getData();
    for (const std::string& project : expected) {
      if (project == entry) {
        found.push_back(entry);
      }
    }
  }
  EXPECT_EQ(found, expected);
}

// The steps are added to the framework's own major and minor numbers, while m_patch is used as it
// stands.
struct VersionCase {
  const char* m_name;
  int m_majorStep;
  int m_minorStep;
  unsigned int m_patch;
  bool m_accepted;
};

TEST_F(ProjectModule, AcceptsAnotherPatchAndRefusesAnotherMinorOrMajorVersionWithNothingRegistered) {
  const uint64_t own = zor_getFrameworkVersion();
  const VersionCase cases[] = {
      {"patch", 0, 0, 7, true},
      {"minor", 0, 1, 0, false},
      {"major", 1, 0, 5, false},
  };
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    // Each case needs a fresh application data, and gtest has already called SetUp for the first
    // one, hence TearDown before SetUp. Without this, the classes registered by the accepted patch
    // case would still be found in the two refused cases.
    zor_core_test::InstalledApplicationData::TearDown();
    zor_core_test::InstalledApplicationData::SetUp();
    const unsigned int major = zor_getMajorVersion64(own) + c.m_majorStep;
    const unsigned int minor = zor_getMinorVersion64(own) + c.m_minorStep;
    // If the own version were 3.4.x, the minor case would encode 3.5.0 and the major case 4.4.5.
    m_appData->m_frameworkVersion = zor_encodeVersion64(major, minor, c.m_patch);
    bool_t result = FALSE;
    const std::string log = captureStdout([&] { result = zor::projectInitialize(m_appData); });
    EXPECT_EQ(result != FALSE, c.m_accepted);
    char message[256];
    std::snprintf(message, sizeof(message),
                  "Application framework version:%u.%u.%u is incompatible with module framework version:%s. Cannot "
                  "initialize component module: project",
                  major, minor, c.m_patch, zor_getFrameworkVersionString());
    EXPECT_EQ(contains(log, message), !c.m_accepted) << log;
    const std::string quiet = captureStdout([&] {
      EXPECT_EQ(createsByName("GraphicsAttribute"), c.m_accepted);
    });
    // The core state stays 0 after a refusal, so the version check has to come before core is
    // started.
    EXPECT_EQ(m_appData->m_coreState != 0, c.m_accepted);
  }
}

TEST_F(ProjectModule, AFailingGeometryStopsTheStartBeforeLanguageAndRegistersNothing) {
  // An initialiser already stored in the application data is the one that runs, so this lambda
  // takes the place of the real geometry start.
  m_appData->m_geometryInitializeFunction = [](zor::ApplicationData*) -> zor::bool_t { return FALSE; };
  const std::string log = captureStdout([&] { EXPECT_FALSE(zor::projectInitialize(m_appData)); });
  EXPECT_TRUE(contains(log, "Unable to initialize component module dependency: geometry")) << log;
  // A successful start fills the language function pointer, so finding it null and the state still
  // 0 shows that the start ended before it reached language.
  EXPECT_EQ(m_appData->m_languageState, 0u);
  EXPECT_EQ(m_appData->m_languageInitializeFunction, nullptr);
  const std::string quiet =
      captureStdout([] { EXPECT_FALSE(createsByName("GraphicsAttribute")); });
  // Slot 11 is the one of IGraphicsAttribute, the class just looked up by name.
  EXPECT_EQ(m_appData->m_project->m_slots[11], nullptr);
}

TEST_F(ProjectModule, StoresTheInitialisersOfItsDependenciesWhereTheApplicationHasNone) {
  ASSERT_TRUE(zor::projectInitialize(m_appData));
  EXPECT_EQ(m_appData->m_geometryInitializeFunction, &zor::geometryInitialize);
  EXPECT_EQ(m_appData->m_languageInitializeFunction, &zor::languageInitialize);
  EXPECT_EQ(*m_appData->m_deinitializeFunctions.beginConst(), &zor::projectDeinitialize);
}

// Counts the runs of the project initialiser that the application data calls.
int g_projectRuns = 0;
// Counts in a global because the application data holds a plain function pointer, which cannot
// carry captured state.
zor::bool_t countedProjectInitialize(zor::ApplicationData* p_appData) {
  ++g_projectRuns;
  return zor::projectInitialize(p_appData);
}

TEST_F(ProjectModule, TheApplicationDataRunsItOnceAndAFailureStays) {
  g_projectRuns = 0;
  m_appData->m_projectInitializeFunction = &countedProjectInitialize;
  m_appData->m_languageInitializeFunction = [](zor::ApplicationData*) -> zor::bool_t { return FALSE; };
  const std::string log = captureStdout([&] {
    EXPECT_FALSE(m_appData->projectInitialize());
    EXPECT_FALSE(m_appData->projectInitialize());
  });
  // The first call ran the initialiser, which failed through the language lambda and left state 2.
  // The second call answered false without running it again.
  EXPECT_EQ(g_projectRuns, 1);
  EXPECT_EQ(m_appData->m_projectState, 2u);
}

TEST_F(ProjectModule, NamesAMissingApplicationData) {
  // The fixture's application data is still installed here, so the message shows that the
  // initialiser checks its argument and does not fall back on the installed one.
  const std::string missing = captureStdout([] { EXPECT_FALSE(zor::projectInitialize(nullptr)); });
  EXPECT_TRUE(contains(missing, "Application data is NULL, cannot initialize component module: project")) << missing;
  // The two calls below take no application data and must find it missing by themselves. The
  // fixture's pointer is cleared too, so that it does not go on naming data that is no longer
  // installed.
  zor_setApplicationData(nullptr);
  m_appData = nullptr;
  const std::string deinitialize = captureStdout([] { zor::projectDeinitialize(); });
  EXPECT_TRUE(contains(deinitialize, "Application data is NULL, cannot deinitialize module: project")) << deinitialize;
  const std::string creation = captureStdout([] { EXPECT_EQ(zor_createObject<zor::IElement>(), nullptr); });
  EXPECT_TRUE(contains(creation, "Application data is NULL, cannot create object from name Element. Return NULL"))
      << creation;
}

}  // namespace zor_project_module_test
