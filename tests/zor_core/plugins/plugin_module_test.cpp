// A plug-in module over real fixture libraries: what binds, what a missing entry point or a
// missing procedure of an announced extension leaves, what the entry points' answers become, and
// when releasing the module closes its library.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zor_core/plugins/plugin_test_support.h"
#include "zor_core/wrapper_test_support.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_plugin_module.h"
#include "zor_common/os/dynamic_library.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/version.h"
#include "zor_common/wrappers/w_plugin_module.h"

namespace {

using zor::GUID_t;
using zor::IPluginModule;
using zor::List;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::fixturePluginPath;
using zor_core_test::hasLogLine;
using zor_core_test::isLibraryLoaded;

std::vector<std::string> toVector(const List<String>& p_list) {
  std::vector<std::string> out;
  for (List<String>::const_iterator it = p_list.beginConst(); it != p_list.endConst(); ++it) {
    out.push_back((*it).getData());
  }
  return out;
}

GUID_t guidOf(const char* p_text) {
  GUID_t guid{};
  guid.fromString(p_text);
  return guid;
}

class PluginModuleTest : public zor_core_test::PluginDirectoryTest {
 protected:
  // A new module bound to the fixture's build file; the bind's log in m_log.
  IPluginModule* bind(const std::string& p_fixture, bool p_expectBound) {
    void* handle = zor_loadLibrary(String(fixturePluginPath(p_fixture).c_str()), TRUE, FALSE, FALSE, FALSE);
    EXPECT_NE(handle, nullptr);
    IPluginModule* pluginModule = zor_createObject<IPluginModule>();
    EXPECT_NE(pluginModule, nullptr);
    zor::bool_t bound = FALSE;
    m_log = captureStdout([&] { bound = pluginModule->initLibrary(handle); });
    EXPECT_EQ(bound != FALSE, p_expectBound) << m_log;
    if (!bound) {
      zor_freeLibrary(handle);
    }
    return pluginModule;
  }

  // Every operation answers its failure value and leaves its output as it was.
  static void expectUnbound(IPluginModule* p_module) {
    String text("kept");
    EXPECT_FALSE(p_module->getName(text));
    EXPECT_FALSE(p_module->getLongName(text));
    EXPECT_FALSE(p_module->getDescription(text));
    EXPECT_FALSE(p_module->getNamespace(text));
    EXPECT_EQ(std::string(text.getData()), "kept");
    EXPECT_EQ(p_module->getVersion(), 0u);
    GUID_t guid = guidOf("99999999-9999-9999-9999-999999999999");
    EXPECT_FALSE(p_module->getPluginGUID(guid));
    EXPECT_TRUE(guid == guidOf("99999999-9999-9999-9999-999999999999"));
    List<String> names;
    List<GUID_t> guids;
    EXPECT_FALSE(p_module->getDependenciesComponentModules(names));
    EXPECT_FALSE(p_module->getDependenciesPluginModules(guids));
    EXPECT_TRUE(names.isEmpty());
    EXPECT_TRUE(guids.isEmpty());
    EXPECT_FALSE(p_module->initialize(zor_getApplicationData()));
    EXPECT_FALSE(p_module->deinitialize());
    int value = 7;
    EXPECT_FALSE(p_module->isPluginExtensionSupported(String("enum_public_objects"), &value));
    EXPECT_EQ(p_module->getProcAddress(String("enumPublicObjects")), nullptr);
    EXPECT_EQ(p_module->enumPublicObjects(guid), 0u);
    EXPECT_EQ(p_module->getLibraryHandle(), nullptr);
  }

  std::string m_log;
};

TEST_F(PluginModuleTest, ABoundModuleAnswersThroughTheLibrarysEntryPoints) {
  IPluginModule* pluginModule = bind("good", true);
  EXPECT_TRUE(m_log.empty()) << m_log;
  EXPECT_NE(pluginModule->getLibraryHandle(), nullptr);
  EXPECT_EQ(std::string(pluginModule->getClassName().getData()), "PluginModule");

  String text;
  ASSERT_TRUE(pluginModule->getName(text));
  EXPECT_EQ(std::string(text.getData()), "good");
  ASSERT_TRUE(pluginModule->getLongName(text));
  EXPECT_EQ(std::string(text.getData()), "Fixture plug-in good");
  ASSERT_TRUE(pluginModule->getDescription(text));
  EXPECT_EQ(std::string(text.getData()), "Loaded by the loader's tests");
  ASSERT_TRUE(pluginModule->getNamespace(text));
  EXPECT_EQ(std::string(text.getData()), "zor_fixture");
  // The word as the plug-in gave it: major 3, minor 2, patch 1.
  EXPECT_EQ(pluginModule->getVersion(), (uint64_t{3} << 40) | (uint64_t{2} << 16) | 1u);

  GUID_t guid{};
  ASSERT_TRUE(pluginModule->getPluginGUID(guid));
  const uint8_t expected[16] = {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f, 0x4a, 0x6b,
                                0x8c, 0x7d, 0x9e, 0x0f, 0x1a, 0x2b, 0x3c, 0x4d};
  EXPECT_EQ(memcmp(guid.m_bytes, expected, 16), 0);

  // Appended after what the list held.
  List<String> names;
  names.pushBack(String("earlier"));
  ASSERT_TRUE(pluginModule->getDependenciesComponentModules(names));
  EXPECT_EQ(toVector(names), (std::vector<std::string>{"earlier", "common", "core"}));
  // An empty text is one piece: one zero GUID, without a warning.
  List<GUID_t> guids;
  m_log = captureStdout([&] { ASSERT_TRUE(pluginModule->getDependenciesPluginModules(guids)); });
  ASSERT_EQ(guids.getSize(), 1u);
  EXPECT_TRUE(guids.front().isNull());
  EXPECT_TRUE(m_log.empty()) << m_log;

  int value = 7;
  EXPECT_FALSE(pluginModule->isPluginExtensionSupported(String("enum_public_objects"), &value));
  EXPECT_EQ(pluginModule->getProcAddress(String("enumPublicObjects")), nullptr);
  EXPECT_EQ(pluginModule->enumPublicObjects(guid), 0u);
  EXPECT_TRUE(pluginModule->deinitialize());
  pluginModule->release();
}

TEST_F(PluginModuleTest, AnUnboundModuleAnswersItsFailureValues) {
  IPluginModule* pluginModule = zor_createObject<IPluginModule>();
  ASSERT_NE(pluginModule, nullptr);
  expectUnbound(pluginModule);
  pluginModule->release();
}

TEST_F(PluginModuleTest, AMissingEntryPointStopsTheBindingAndLeavesTheModuleUnbound) {
  IPluginModule* pluginModule = bind("nonamespace", false);
  EXPECT_TRUE(hasLogLine(m_log, "WARN", "core", "Unable to load zor_plugin_getNamespace. Invalid plugin module"))
      << m_log;
  // The entry points bound before the missing one are dropped too.
  expectUnbound(pluginModule);
  pluginModule->release();
}

TEST_F(PluginModuleTest, TheAnnouncedExtensionBindsItsProcedureOrFailsTheBinding) {
  IPluginModule* enumerating = bind("enumerating", true);
  EXPECT_EQ(enumerating->enumPublicObjects(guidOf("41000000-0000-0000-0000-000000000000")), 0x42u);
  enumerating->release();

  IPluginModule* broken = bind("enumbroken", false);
  EXPECT_TRUE(hasLogLine(m_log, "WARN", "core",
                         "Unable to load enumPublicObjects with supported extension enum_public_objects. Invalid "
                         "plugin module"))
      << m_log;
  expectUnbound(broken);
  broken->release();
}

TEST_F(PluginModuleTest, GUIDTextsThatAreNoWholeGUIDGiveTheZeroGUIDWithAWarning) {
  IPluginModule* pluginModule = bind("refuser", true);
  GUID_t guid = guidOf("99999999-9999-9999-9999-999999999999");
  m_log = captureStdout([&] { EXPECT_TRUE(pluginModule->getPluginGUID(guid)); });
  EXPECT_TRUE(guid.isNull());
  EXPECT_TRUE(hasLogLine(m_log, "WARN", "core", "Invalid plugin module GUID:0a1b2c3d-4e5f. Using the zero GUID"))
      << m_log;

  List<GUID_t> guids;
  m_log = captureStdout([&] { EXPECT_TRUE(pluginModule->getDependenciesPluginModules(guids)); });
  ASSERT_EQ(guids.getSize(), 2u);
  EXPECT_TRUE(guids.front() == guidOf("11111111-2222-3333-4444-555555555555"));
  EXPECT_TRUE(guids.back().isNull());
  EXPECT_TRUE(hasLogLine(m_log, "WARN", "core", "Invalid plugin module GUID:bogus. Using the zero GUID")) << m_log;

  // An empty component text is one empty name.
  List<String> names;
  EXPECT_TRUE(pluginModule->getDependenciesComponentModules(names));
  EXPECT_EQ(toVector(names), (std::vector<std::string>{""}));
  pluginModule->release();
}

// A class that extends the module and announces the extension itself: the binding asks the
// outermost object, so the inner module looks for the procedure, which the library lacks.
class AnnouncingModule : public zor_core_test::ExtendedWrapper<zor::WPluginModule> {
 public:
  zor::bool_t isPluginExtensionSupported(const String&, int*) override { return TRUE; }
};

TEST_F(PluginModuleTest, TheBindingAsksTheOutermostObjectForTheExtension) {
  void* handle = zor_loadLibrary(String(fixturePluginPath("good").c_str()), TRUE, FALSE, FALSE, FALSE);
  ASSERT_NE(handle, nullptr);
  AnnouncingModule* wrapper = new AnnouncingModule();
  zor::bool_t bound = TRUE;
  m_log = captureStdout([&] { bound = wrapper->initLibrary(handle); });
  EXPECT_FALSE(bound);
  EXPECT_TRUE(hasLogLine(m_log, "WARN", "core",
                         "Unable to load enumPublicObjects with supported extension enum_public_objects. Invalid "
                         "plugin module"))
      << m_log;
  zor_freeLibrary(handle);
  wrapper->release();
}

// Releasing a bound module closes its library, unless the plug-in's initialisation ran: then the
// plug-in may have registered code in the host, and the library stays, whatever it answered.
TEST_F(PluginModuleTest, ReleasingClosesTheLibraryUnlessThePlugInWasInitialised) {
  struct Case {
    const char* fixture;
    bool initialize;
    bool accepted;
    bool staysLoaded;
  };
  const Case cases[] = {
      {"good", false, false, false},
      {"good", true, true, true},
      {"refuser", true, false, true},
      {"minor", true, false, true},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + (c.initialize ? " initialised" : " not initialised"));
    const std::string path = copyFixture(c.fixture, "case" + std::to_string(index++) + ".so");
    void* handle = zor_loadLibrary(String(path.c_str()), TRUE, FALSE, FALSE, FALSE);
    ASSERT_NE(handle, nullptr);
    IPluginModule* pluginModule = zor_createObject<IPluginModule>();
    ASSERT_TRUE(pluginModule->initLibrary(handle));
    if (c.initialize) {
      zor::bool_t accepted = FALSE;
      captureStdout([&] { accepted = pluginModule->initialize(m_appData); });
      EXPECT_EQ(accepted != FALSE, c.accepted);
    }
    pluginModule->release();
    EXPECT_EQ(isLibraryLoaded(path), c.staysLoaded);
  }
}

}  // namespace
