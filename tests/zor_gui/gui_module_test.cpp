// The gui module's initialisation: the version rule, its six dependencies in their order, the
// classes it registers and those still waiting as class GUIDs, the page and widget file formats,
// and the template builders' table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/application/version.h"
#include "zor_common/gui/gui_functions.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/core_test_support.h"
#include "zor_core/runtime/core_module.h"
#include "zor_graphics/graphics_module.h"
#include "zor_gui/gui_module.h"
#include "zor_physics/physics_module.h"
#include "zor_project/module_initialisation_test_support.h"
#include "zor_project/project_module.h"
#include "zor_system/system_module.h"

namespace zor_gui_module_test {

using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// Each test runs guiInitialize on the application data installed by the fixture and inspects what
// it leaves there: module states, initialiser and deinitialiser functions, class allocators, file
// formats and the table of template builders. Refusals and failures are recognised by the text
// captured from standard output. Since an initialisation changes the application data, the tests
// that try several cases call TearDown and SetUp before each one to start from fresh data.
class GuiModuleTest : public zor_core_test::InstalledApplicationData {};

TEST_F(GuiModuleTest, AcceptsAnotherPatchAndRefusesAnotherMajorOrMinorVersionRegisteringNothing) {
  struct Case {
    unsigned int m_major;
    unsigned int m_minor;
    unsigned int m_patch;
    bool m_accepted;
  };
  // The module is built for 1.5.0: patch 9 passes because the patch is ignored, while a minor
  // version of 4 or a major version of 2 is refused.
  const Case cases[] = {{1, 5, 9, true}, {1, 4, 0, false}, {2, 5, 0, false}};
  for (const Case& c : cases) {
    const std::string version =
        std::to_string(c.m_major) + "." + std::to_string(c.m_minor) + "." + std::to_string(c.m_patch);
    SCOPED_TRACE(version);
    // The fixture has already set up once, so the old data is taken down first. Ending on SetUp
    // leaves one installation for the fixture's final TearDown.
    TearDown();
    SetUp();
    m_appData->m_frameworkVersion = zor_encodeVersion64(c.m_major, c.m_minor, c.m_patch);
    zor::bool_t result = FALSE;
    const std::string log = captureStdout([&] { result = zor::guiInitialize(m_appData); });
    EXPECT_EQ(result != FALSE, c.m_accepted);
    const std::string refusal = "Application framework version:" + version +
                                " is incompatible with module framework version:1.5.0. Cannot initialize component "
                                "module: gui";
    EXPECT_EQ(contains(log, refusal), !c.m_accepted) << log;
    if (c.m_accepted) {
      // Its deinitialiser runs before those of the modules beneath it.
      EXPECT_EQ(*m_appData->m_deinitializeFunctions.beginConst(), &zor::guiDeinitialize);
      // Physics is the last of the dependencies, so its state shows that the chain was run to its
      // end.
      EXPECT_EQ(m_appData->m_physicsState, zor::ZOR_MODULE_STATE_INITIALIZED);
      EXPECT_TRUE(m_appData->m_serializerFileFormats.find("zgp") != m_appData->m_serializerFileFormats.end());
      continue;
    }
    // The version is checked before any dependency is started: even common, the first of them, is
    // untouched after a refusal.
    EXPECT_EQ(m_appData->m_commonState, zor::ZOR_MODULE_STATE_NOT_INITIALIZED);
    EXPECT_EQ(m_appData->m_objectAllocatorsByName.getSize(), 0u);
    EXPECT_EQ(m_appData->m_objectAllocatorsByGUID.getSize(), 0u);
    EXPECT_TRUE(m_appData->m_serializerFileFormats.find("zgp") == m_appData->m_serializerFileFormats.end());
    EXPECT_TRUE(m_appData->m_deinitializeFunctions.isEmpty());
  }
}

// notingInitialize wants a module name beside the data; wrappers like this one fix the name and so
// have the one-argument form that the application data's initialiser pointers take.
zor::bool_t notingSystem(zor::ApplicationData* p) {
  return zor_project_test::notingInitialize<&zor::systemInitialize>("system", p);
}
zor::bool_t notingGraphics(zor::ApplicationData* p) {
  return zor_project_test::notingInitialize<&zor::graphicsInitialize>("graphics", p);
}
zor::bool_t notingPhysics(zor::ApplicationData* p) {
  return zor_project_test::notingInitialize<&zor::physicsInitialize>("physics", p);
}

TEST_F(GuiModuleTest, RunsItsDependenciesInOrderAndNamesTheOneThatFails) {
  const std::vector<std::string> all = {"common", "core", "system", "project", "graphics", "physics"};
  // The index runs one past the list on purpose: that last round has an empty name, makes no
  // module fail and checks the complete order.
  for (size_t failing = 0; failing <= all.size(); ++failing) {
    const std::string name = failing < all.size() ? all[failing] : "";
    SCOPED_TRACE(name);
    TearDown();
    SetUp();
    // The noted calls and the failing module's name live outside the application data, so a new
    // SetUp does not reset them.
    zor_project_test::notedCalls().clear();
    zor_project_test::failingModule() = name;
    if (name == "common") {
      m_appData->m_commonState = zor::ZOR_MODULE_STATE_FAILED;
    }
    // Set before guiInitialize, which uses the initialisers it finds and fills in only the missing
    // ones.
    m_appData->m_coreInitializeFunction = &zor_project_test::notingCore;
    m_appData->m_systemInitializeFunction = &notingSystem;
    m_appData->m_projectInitializeFunction = &zor_project_test::notingProject;
    m_appData->m_graphicsInitializeFunction = &notingGraphics;
    m_appData->m_physicsInitializeFunction = &notingPhysics;
    zor::bool_t result = FALSE;
    const std::string log = captureStdout([&] { result = zor::guiInitialize(m_appData); });
    // Common has no stand-in: the first stand-in notes it when it is up by then, so a failing
    // common notes nothing; any other failing module is the last one noted.
    const size_t noted = name.empty() ? all.size() : name == "common" ? 0 : failing + 1;
    // If graphics fails, its index is 4 and five names are expected, common to graphics; physics
    // must not have been started.
    const std::vector<std::string> expected(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(noted));
    EXPECT_EQ(zor_project_test::notedCalls(), expected);
    if (name.empty()) {
      EXPECT_TRUE(result);
      // The application's own initialisers stay in place.
      EXPECT_EQ(m_appData->m_coreInitializeFunction, &zor_project_test::notingCore);
      EXPECT_EQ(m_appData->m_physicsInitializeFunction, &notingPhysics);
      continue;
    }
    EXPECT_FALSE(result);
    EXPECT_TRUE(contains(log, "Unable to initialize component module dependency: " + name)) << log;
    // The dependencies that came up before the failure may have left their deinitialisers, so the
    // list need not be empty; only the gui module's own must not stand at its front.
    EXPECT_TRUE(m_appData->m_deinitializeFunctions.isEmpty() ||
                m_appData->m_deinitializeFunctions.frontConst() != &zor::guiDeinitialize);
    EXPECT_EQ(m_appData->m_serializerFileFormats.find("zgp"), m_appData->m_serializerFileFormats.end());
  }
}

TEST_F(GuiModuleTest, StoresTheInitialisersOfItsDependenciesWhereTheApplicationHasNone) {
  // Emptied so that guiInitialize has to fill in the core initialiser itself.
  m_appData->m_coreInitializeFunction = nullptr;
  ASSERT_TRUE(zor::guiInitialize(m_appData));
  EXPECT_EQ(m_appData->m_coreInitializeFunction, &zor::coreInitialize);
  EXPECT_EQ(m_appData->m_systemInitializeFunction, &zor::systemInitialize);
  EXPECT_EQ(m_appData->m_projectInitializeFunction, &zor::projectInitialize);
  EXPECT_EQ(m_appData->m_graphicsInitializeFunction, &zor::graphicsInitialize);
  EXPECT_EQ(m_appData->m_physicsInitializeFunction, &zor::physicsInitialize);
}

TEST_F(GuiModuleTest, NamesAMissingApplicationData) {
  const std::string missing = captureStdout([] { EXPECT_FALSE(zor::guiInitialize(nullptr)); });
  EXPECT_TRUE(contains(missing, "Application data is NULL, cannot initialize component module: gui")) << missing;
  // guiDeinitialize takes no argument and looks up the installed application data, so the null
  // case is reached by uninstalling it. The fixture's pointer is cleared as well, so that nothing
  // later goes through the old one.
  zor_setApplicationData(nullptr);
  m_appData = nullptr;
  const std::string deinitialize = captureStdout([] { zor::guiDeinitialize(); });
  EXPECT_TRUE(contains(deinitialize, "Application data is NULL, cannot deinitialize module: gui")) << deinitialize;
}

// Each row that registers, by the names its instances answer to and the type names filed under
// its GUID; a row still waiting for its class by its name alone.
struct Row {
  const char* m_class;
  zor::GUID_t m_guid;
  // Pairs of the full class name and the type name that selects the instance under the GUID. An
  // empty list marks a class that is still waiting.
  std::vector<std::pair<std::string, std::string>> m_instances;
};
// Pastes the row's kind onto the macro's name, so that each kind in the class list expands through
// its own macro below. The text of the GUID is not needed and is dropped.
#define GUI_TEST_ROW(p_kind, p_class, p_constant, p_text) GUI_TEST_ROW_##p_kind(p_class, p_constant)
// A plain class has one instance, filed under the empty type name. The comma belongs to the macro,
// so that a kind that yields no row leaves no stray comma in the array.
#define GUI_TEST_ROW_BY_GUID(p_class, p_constant) Row{#p_class, ZOR_##p_constant##_CLASS_GUID, {{#p_class, ""}}},
// A template has two instances sharing one GUID. The adjacent string literals join, so a class Foo
// gives the names Foo{float} and Foo{double}.
#define GUI_TEST_ROW_TEMPLATE_BY_NAME(p_class, p_constant)                                    \
  Row{#p_class,                                                                               \
      ZOR_##p_constant##_CLASS_GUID,                                                          \
      {{#p_class "{float}", "float"}, {#p_class "{double}", "double"}}},
#define GUI_TEST_ROW_GUID_ONLY(p_class, p_constant) Row{#p_class, ZOR_##p_constant##_CLASS_GUID, {}},
// Expands to nothing: a function row has no class that could be created.
#define GUI_TEST_ROW_FUNCTION(p_class, p_constant)
const Row GUI_ROWS[] = {ZOR_CLASS_GUID_ROWS_GUI(GUI_TEST_ROW)};

// The classes later work builds, each leaving this list as its row starts to register.
const std::vector<std::string> NOT_BUILT_YET = {
};

// Rows without instances are collected in the order of the table and compared with NOT_BUILT_YET
// as a whole. The test therefore fails both when a waiting class is missing from that list and
// when a listed class has started to register.
TEST_F(GuiModuleTest, EveryBuiltClassIsMadeByNameAndByGUIDAndTheOthersByNeither) {
  ASSERT_TRUE(zor::guiInitialize(m_appData));
  std::vector<std::string> waiting;
  for (const Row& row : GUI_ROWS) {
    SCOPED_TRACE(row.m_class);
    if (row.m_instances.empty()) {
      waiting.push_back(row.m_class);
      // All the type names used by the registering rows are tried, so a waiting class cannot be
      // half registered as a plain class or as one template instance.
      for (const char* typeName : {"", "float", "double"}) {
        EXPECT_EQ(zor_createObjectFromGUIDAndTypeName(row.m_guid, String(typeName)), nullptr) << typeName;
      }
      continue;
    }
    for (const auto& [name, typeName] : row.m_instances) {
      zor::IObject* byName = zor_createObjectFromName(String(name.c_str()));
      ASSERT_NE(byName, nullptr) << name;
      EXPECT_EQ(std::string(byName->getClassName().getData()), name);
      EXPECT_EQ(byName->getClassGUID(), row.m_guid) << name;
      byName->release();
      // The GUID alone cannot tell the float instance from the double one, so the type name goes
      // with it. The class name of the result must be the one that creation by name gave.
      zor::IObject* byGUID = zor_createObjectFromGUIDAndTypeName(row.m_guid, String(typeName.c_str()));
      ASSERT_NE(byGUID, nullptr) << typeName;
      EXPECT_EQ(std::string(byGUID->getClassName().getData()), name);
      byGUID->release();
    }
  }
  EXPECT_EQ(waiting, NOT_BUILT_YET);
}

TEST_F(GuiModuleTest, PageAndWidgetFilesFindTheSerializersOfTheirFormats) {
  struct Case {
    const char* m_extension;
    const char* m_serializer;
    const char* m_deserializer;
  };
  // The first letter selects the raw, ZBF, XML or JSON pair, and the same pair must answer for
  // both endings, wg and gp.
  const Case cases[] = {
      {"rwg", "RawSerializer", "RawDeserializer"},   {"zwg", "ZbfSerializer", "ZbfDeserializer"},
      {"xwg", "XmlSerializer", "XmlDeserializer"},   {"jwg", "JsonSerializer", "JsonDeserializer"},
      {"rgp", "RawSerializer", "RawDeserializer"},   {"zgp", "ZbfSerializer", "ZbfDeserializer"},
      {"xgp", "XmlSerializer", "XmlDeserializer"},   {"jgp", "JsonSerializer", "JsonDeserializer"},
  };
  ASSERT_TRUE(zor::guiInitialize(m_appData));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_extension);
    zor::ISerializer* serializer = zor_getSerializerFromFileFormat(String(c.m_extension));
    ASSERT_NE(serializer, nullptr);
    EXPECT_EQ(std::string(zor_getClassName(serializer).getData()), c.m_serializer);
    // The lookup hands out an object that the caller has to release, as does the one for the
    // deserializer below.
    serializer->release();
    zor::IDeserializer* deserializer = zor_getDeserializerFromFileFormat(String(c.m_extension));
    ASSERT_NE(deserializer, nullptr);
    EXPECT_EQ(std::string(zor_getClassName(deserializer).getData()), c.m_deserializer);
    deserializer->release();
  }
}

TEST_F(GuiModuleTest, EverySlotHoldsItsBuilderAndAnEmptiedOneAnswersNullWithItsBuildersName) {
  ASSERT_TRUE(zor::guiInitialize(m_appData));
  // The default looks' tests check which builder each slot holds.
  for (uint32_t slot = 0; slot < zor::GuiModuleFunctionTable::SLOT_COUNT; ++slot) {
    EXPECT_NE(m_appData->m_gui->m_slots[slot], nullptr) << slot;
  }
  struct Case {
    zor::GuiModuleSlotEnum m_slot;
    const char* m_builder;
  };
  const Case cases[] = {
      {zor::GuiModuleSlotEnum::CREATE_COMBO_BOX_ASPECT_TEMPLATE, "guiCreateComboBoxAspectTemplate"},
      {zor::GuiModuleSlotEnum::CREATE_MENU_BOX_WIDGET_TEMPLATE, "guiCreateMenuBoxWidgetTemplate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_builder);
    // The slot is emptied by hand after a successful initialisation, which has filled them all, to
    // reach the lookup's null branch.
    m_appData->m_gui->m_slots[static_cast<uint32_t>(c.m_slot)] = nullptr;
    zor::ModuleFunction_FUNC builder = nullptr;
    const std::string log = captureStdout([&] { builder = zor_gui_findTemplateBuilder(c.m_slot); });
    EXPECT_EQ(builder, nullptr);
    EXPECT_TRUE(contains(log, "WARN")) << log;
    // The pointer is null and cannot identify the builder, so the name in the message has to come
    // from the slot. A name table out of step with the slots would show up here.
    const std::string line = std::string("Function pointer ") + c.m_builder + " is NULL, unable to execute. Return NULL";
    EXPECT_TRUE(contains(log, line)) << log;
  }
}

// A builder that the table holds is handed out as it was stored.
zor::ModuleFunction_FUNC storedBuilder() { return nullptr; }

TEST_F(GuiModuleTest, AStoredBuilderIsHandedOutAsItsOwnType) {
  ASSERT_TRUE(zor::guiInitialize(m_appData));
  // The builder's real signature, which differs from the general function type the table stores;
  // the typed getter has to give it back unchanged.
  typedef zor::ModuleFunction_FUNC (*Builder_FUNC)();
  // Stored by the plain index 39 and read back through the enumerator, so the test also ties that
  // enumerator to its position: moving it within the enum makes the comparison fail.
  zor_setModuleFunction<Builder_FUNC>(m_appData->m_gui, 39, &storedBuilder);
  EXPECT_EQ(zor_gui_getTemplateBuilder<Builder_FUNC>(zor::GuiModuleSlotEnum::CREATE_REGULAR_BUTTON_WIDGET_TEMPLATE),
            &storedBuilder);
}

}  // namespace zor_gui_module_test
