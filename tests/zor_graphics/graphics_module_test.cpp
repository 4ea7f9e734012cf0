/*
 * Tests how the graphics module starts and stops on an installed application data. A successful
 * graphicsInitialize has run the core, picture, project and system initialisers in that order and
 * filled the slot table and the registries by name and by GUID. The tests make objects through
 * those three routes, then drive the refusals: a wrong version, a failing dependency, a missing
 * table and missing application data. The fixture does not start the module, so a test can alter
 * m_appData before it calls graphicsInitialize itself.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/version.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/runtime/core_module.h"
#include "zor_graphics/graphics_test_support.h"
#include "zor_picture/picture_module.h"
#include "zor_project/project_module.h"
#include "zor_system/system_module.h"

namespace zor_graphics_module_test {

using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

class GraphicsModuleTest : public zor_core_test::InstalledApplicationData {};

struct Row {
  const char* m_kind;
  const char* m_class;
  zor::GUID_t m_guid;
  uint32_t m_slot;
};

// Pastes the kind onto the macro name, so each row of the shared list picks its own expansion;
// p_text is dropped. The trailing comma belongs to the expansions that make a Row, which lets
// FUNCTION and GUID_ONLY rows vanish without leaving a stray comma in the array.
#define GRAPHICS_TEST_ROW(p_kind, p_class, p_constant, p_text) GRAPHICS_TEST_ROW_##p_kind(p_class, p_constant)
#define GRAPHICS_TEST_ROW_CLASS(p_class, p_constant) \
  Row{"CLASS", #p_class, ZOR_##p_constant##_CLASS_GUID, static_cast<uint32_t>(zor::GraphicsModuleSlotEnum::p_constant)},
// No GUID is taken for this kind, so a default one fills the field; the test below compares GUIDs
// for CLASS rows only.
#define GRAPHICS_TEST_ROW_INTERFACE_ONLY(p_class, p_constant) \
  Row{"INTERFACE_ONLY", #p_class, zor::GUID_t(), static_cast<uint32_t>(zor::GraphicsModuleSlotEnum::p_constant)},
#define GRAPHICS_TEST_ROW_FUNCTION(p_class, p_constant)
#define GRAPHICS_TEST_ROW_GUID_ONLY(p_class, p_constant)
const Row GRAPHICS_ROWS[] = {ZOR_CLASS_GUID_ROWS_GRAPHICS(GRAPHICS_TEST_ROW)};

// The classes later work builds; their slots answer the empty-slot line and null until then.
extern const std::vector<std::string> NOT_BUILT_YET;
// A const at namespace scope has internal linkage unless declared extern first, and the module
// walks link to this same list. Names must stand in row order, since the registration test
// compares the whole vector; while it is empty, every row above needs a filled slot.
const std::vector<std::string> NOT_BUILT_YET = {};

// Calls the slot's creator directly, so a slot is checked apart from the lookups by name and by
// GUID.
zor::IObject* createFromSlot(zor::ApplicationData* p_appData, uint32_t p_slot) {
  auto creator = zor_getModuleFunction<zor::IObject* (*)()>(p_appData->m_graphics, p_slot);
  return creator == nullptr ? nullptr : creator();
}

TEST_F(GraphicsModuleTest, EveryClassRowIsMadeThroughItsSlotByNameAndByGUIDOrWaitsWithAnEmptySlot) {
  ASSERT_TRUE(zor::graphicsInitialize(m_appData));
  std::vector<std::string> empty;
  for (const Row& row : GRAPHICS_ROWS) {
    const std::string kind = row.m_kind;
    zor::IObject* made = createFromSlot(m_appData, row.m_slot);
    zor::IObject* byName = zor_createObjectFromName(String(row.m_class));
    // An empty slot must go with a failed lookup by name. The class is noted here and held against
    // the waiting list after the loop.
    if (made == nullptr) {
      empty.push_back(row.m_class);
      EXPECT_EQ(byName, nullptr) << row.m_class;
      continue;
    }
    // An INTERFACE_ONLY row only has to make an object: its class name is not compared, and its
    // lookup by name may answer null.
    if (kind == "CLASS") {
      EXPECT_EQ(std::string(made->getClassName().getData()), row.m_class);
      EXPECT_EQ(made->getClassGUID(), row.m_guid) << row.m_class;
      ASSERT_NE(byName, nullptr) << row.m_class;
      EXPECT_EQ(std::string(byName->getClassName().getData()), row.m_class);
      zor::IObject* byGUID = zor_createObjectFromGUIDAndTypeName(row.m_guid, String());
      ASSERT_NE(byGUID, nullptr) << row.m_class;
      EXPECT_EQ(std::string(byGUID->getClassName().getData()), row.m_class);
      byGUID->release();
    }
    if (byName != nullptr) {
      byName->release();
    }
    made->release();
  }
  EXPECT_EQ(empty, NOT_BUILT_YET);
  // The two chooser slots and the two path slots are filled.
  for (auto slot : {zor::GraphicsModuleSlotEnum::CREATE_GPU_GRAPHICS_DEVICE,
                    zor::GraphicsModuleSlotEnum::CREATE_SOFTWARE_GRAPHICS_DEVICE,
                    zor::GraphicsModuleSlotEnum::BUILD_GPU_PATH_SHADER_DATA,
                    zor::GraphicsModuleSlotEnum::BUILD_GPU_PATH_DATA_FROM_SHAPE_2D}) {
    EXPECT_NE(m_appData->m_graphics->m_slots[static_cast<uint32_t>(slot)], nullptr);
  }
  EXPECT_EQ(*m_appData->m_deinitializeFunctions.beginConst(), &zor::graphicsDeinitialize);
}

TEST_F(GraphicsModuleTest, SlotThirtyNineMakesTheDefaultDeviceAndAnEmptySlotWarnsAndAnswersNull) {
  ASSERT_TRUE(zor::graphicsInitialize(m_appData));
  zor::IGraphicsDevice* device = zor_createObject<zor::IGraphicsDevice>();
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->getGraphicsDeviceType(), zor::GraphicsDeviceTypeEnum::NONE);
  device->release();
  // A slot left empty, as a row whose class is not built leaves it.
  m_appData->m_graphics->m_slots[static_cast<uint32_t>(zor::GraphicsModuleSlotEnum::GRAPHICS_ENGINE_3D)] = nullptr;
  zor::IGraphicsEngine3D* engine = nullptr;
  const std::string log = captureStdout([&] { engine = zor_createObject<zor::IGraphicsEngine3D>(); });
  EXPECT_EQ(engine, nullptr);
  EXPECT_TRUE(contains(log, "WARN")) << log;
  EXPECT_TRUE(contains(log, "NULL")) << log;
}

TEST_F(GraphicsModuleTest, AcceptsAnotherPatchAndRefusesAnotherMinorVersionRegisteringNothing) {
  const uint64_t own = zor_getFrameworkVersion();
  m_appData->m_frameworkVersion = own + 1;  // the patch part is the lowest
  EXPECT_TRUE(zor::graphicsInitialize(m_appData));

  // The accepted start above has used this application data, so the emptiness checks below need a
  // fresh one. The framework's own TearDown later closes this second SetUp.
  TearDown();
  SetUp();
  // The minor part starts at bit 16, above the patch, so a version 1.2.3 would become 1.3.3.
  m_appData->m_frameworkVersion = own + (uint64_t{1} << 16);
  const std::string log = captureStdout([&] { EXPECT_FALSE(zor::graphicsInitialize(m_appData)); });
  const auto text = [](uint64_t p_version) {
    return std::to_string(zor_getMajorVersion64(p_version)) + "." + std::to_string(zor_getMinorVersion64(p_version)) +
           "." + std::to_string(zor_getPatchVersion64(p_version));
  };
  const std::string expected = "Application framework version:" + text(m_appData->m_frameworkVersion) +
                               " is incompatible with module framework version:" + text(own) +
                               ". Cannot initialize component module: graphics";
  EXPECT_TRUE(contains(log, expected)) << log;
  // Returning false is not enough: both registries and every slot must still be empty after the
  // refusal.
  EXPECT_EQ(m_appData->m_objectAllocatorsByName.getSize(), 0u);
  EXPECT_EQ(m_appData->m_objectAllocatorsByGUID.getSize(), 0u);
  for (uint32_t slot = 0; slot < zor::GraphicsModuleFunctionTable::SLOT_COUNT; ++slot) {
    EXPECT_EQ(m_appData->m_graphics->m_slots[slot], nullptr) << slot;
  }

  const std::string missing = captureStdout([] { EXPECT_FALSE(zor::graphicsInitialize(nullptr)); });
  EXPECT_TRUE(contains(missing, "Application data is NULL, cannot initialize component module: graphics"));
}

// Initialise functions a test installs, each noting its module's name when it runs; the one named
// in failing() fails.
std::vector<std::string>& calls() {
  // Static because the initialisers are installed as plain function pointers, which cannot carry
  // captured state. The list outlives a case, so each case clears it first.
  static std::vector<std::string> s_calls;
  return s_calls;
}
std::string& failing() {
  static std::string s_failing;
  return s_failing;
}
// OWN is the real initialiser, run only when this module is not the one set to fail. The name is
// noted before that check, so a failing module is the last entry in calls(): with "project"
// failing the list is core, picture, project, and system never runs.
template <zor::bool_t (*OWN)(zor::ApplicationData*)>
zor::bool_t noting(const char* p_name, zor::ApplicationData* p_appData) {
  calls().push_back(p_name);
  if (failing() == p_name) {
    return FALSE;
  }
  return OWN == nullptr ? TRUE : OWN(p_appData);
}
zor::bool_t notingCore(zor::ApplicationData* p) { return noting<&zor::coreInitialize>("core", p); }
zor::bool_t notingPicture(zor::ApplicationData* p) { return noting<&zor::pictureInitialize>("picture", p); }
zor::bool_t notingProject(zor::ApplicationData* p) { return noting<&zor::projectInitialize>("project", p); }
zor::bool_t notingSystem(zor::ApplicationData* p) { return noting<&zor::systemInitialize>("system", p); }

TEST_F(GraphicsModuleTest, RunsTheApplicationsInitialisersInOrderAndNamesTheOneThatFails) {
  struct Case {
    const char* m_failing;
    std::vector<std::string> m_calls;
  };
  const Case cases[] = {
      {"", {"core", "picture", "project", "system"}},
      {"core", {"core"}},
      {"picture", {"core", "picture"}},
      {"project", {"core", "picture", "project"}},
      {"system", {"core", "picture", "project", "system"}},
  };
  for (const Case& c : cases) {
    // SetUp has already run once for the test, so tearing down first keeps the pairs balanced and
    // gives each case unused application data.
    TearDown();
    SetUp();
    calls().clear();
    failing() = c.m_failing;
    m_appData->m_coreInitializeFunction = &notingCore;
    m_appData->m_pictureInitializeFunction = &notingPicture;
    m_appData->m_projectInitializeFunction = &notingProject;
    m_appData->m_systemInitializeFunction = &notingSystem;
    zor::bool_t result = FALSE;
    const std::string log = captureStdout([&] { result = zor::graphicsInitialize(m_appData); });
    EXPECT_EQ(calls(), c.m_calls) << c.m_failing;
    if (std::string(c.m_failing).empty()) {
      EXPECT_TRUE(result);
      // An initialiser the application supplied is kept, not replaced by the module's own.
      EXPECT_EQ(m_appData->m_projectInitializeFunction, &notingProject);
      continue;
    }
    EXPECT_FALSE(result) << c.m_failing;
    EXPECT_TRUE(contains(log, std::string("Unable to initialize component module dependency: ") + c.m_failing))
        << log;
    // A failed dependency must also leave the graphics classes unregistered, so the lookup by name
    // finds nothing.
    EXPECT_EQ(zor_createObjectFromName(String("GraphicsDevice")), nullptr) << c.m_failing;
  }
}

TEST_F(GraphicsModuleTest, StoresItsOwnInitialisersWhereTheApplicationLeftNone) {
  m_appData->m_coreInitializeFunction = nullptr;
  ASSERT_TRUE(zor::graphicsInitialize(m_appData));
  EXPECT_EQ(m_appData->m_coreInitializeFunction, &zor::coreInitialize);
  EXPECT_EQ(m_appData->m_pictureInitializeFunction, &zor::pictureInitialize);
  EXPECT_EQ(m_appData->m_systemInitializeFunction, &zor::systemInitialize);
  // Unlike the other three, this one is not compared with a known address; it only has to be
  // present and succeed when called.
  EXPECT_NE(m_appData->m_projectInitializeFunction, nullptr);
  EXPECT_TRUE(m_appData->projectInitialize());
}

TEST_F(GraphicsModuleTest, AMissingTableEndsTheProcessAfterTheAssertion) {
  // The statement runs in a child process, so deleting the table there leaves the parent's copy
  // whole for TearDown. Death tests match the pattern against standard error, so standard output
  // is first redirected to it to bring the module's log line into view.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        delete m_appData->m_graphics;
        m_appData->m_graphics = nullptr;
        (void)zor::graphicsInitialize(m_appData);
      },
      testing::KilledBySignal(SIGABRT), "ERROR graphics .* - assert\\(p_appData->m_graphics != NULL\\)");
}

TEST_F(GraphicsModuleTest, DeinitialisingWithoutApplicationDataSaysSo) {
  // graphicsDeinitialize takes no argument, so the installed application data has to be cleared to
  // reach the null case.
  zor_setApplicationData(nullptr);
  const std::string log = captureStdout([] { zor::graphicsDeinitialize(); });
  EXPECT_TRUE(contains(log, "Application data is NULL, cannot deinitialize module: graphics")) << log;
}

}  // namespace zor_graphics_module_test
