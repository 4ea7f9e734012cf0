// The plug-in loader over fixture directories: which files it opens, what it keeps, what the
// initialisation drops, and the application data's start-up step over a list of directories.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <string>
#include <thread>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_plugin_module.h"
#include "zor_common/object/i_plugin_modules_handler.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/plugins/plugin_test_support.h"

namespace {

using zor::IListOfObjects;
using zor::IPluginModule;
using zor::List;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_core_test::hasLogLine;
using zor_core_test::isLibraryLoaded;

// The names of the modules in the list, in list order.
std::vector<std::string> moduleNames(IListOfObjects* p_modules) {
  std::vector<std::string> names;
  if (p_modules == nullptr) {
    return names;
  }
  for (IListOfObjects::iterator it = p_modules->begin(); it != p_modules->end(); ++it) {
    String name;
    static_cast<IPluginModule*>(*it)->getName(name);
    names.push_back(name.getData());
  }
  return names;
}

List<String> directories(std::initializer_list<const char*> p_names) {
  List<String> list;
  for (const char* name : p_names) {
    list.pushBack(String(name));
  }
  return list;
}

class PluginModulesHandlerTest : public zor_core_test::PluginDirectoryTest {
 protected:
  void SetUp() override {
    PluginDirectoryTest::SetUp();
    // Relative plug-in directories are taken below this one.
    m_appData->m_pluginsDirectory = String((m_root + "/").c_str());
  }
};

TEST_F(PluginModulesHandlerTest, LoadsExactlyTheSoFilesAndKeepsThePlugInsThatAccept) {
  const std::string directory = makeDirectory("plugins");
  const std::string good = copyFixture("good", "plugins/good.so");
  const std::string nonamespace = copyFixture("nonamespace", "plugins/nonamespace.so");
  const std::string refuser = copyFixture("refuser", "plugins/refuser.so");
  const std::string minor = copyFixture("minor", "plugins/minor.so");
  // Never opened: a versioned name, an upper-case extension, a library in a sub-directory.
  copyFixture("good", "plugins/x.so.1");
  copyFixture("good", "plugins/X.SO");
  makeDirectory("plugins/sub");
  copyFixture("good", "plugins/sub/codec.so");
  // A directory named like a library is handed to the dynamic loader, which refuses it.
  makeDirectory("plugins/dir.so");

  zor::IPluginModulesHandler* handler = zor_createObject<zor::IPluginModulesHandler>();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->getPluginModules(FALSE), nullptr);
  zor::bool_t loaded = FALSE;
  std::string log = captureStdout([&] { loaded = handler->loadFromDirectory(String(directory.c_str())); });
  EXPECT_TRUE(loaded);

  std::set<std::string> opened;
  const std::string prefix = " - Loading plugin module: ";
  for (size_t at = log.find(prefix); at != std::string::npos; at = log.find(prefix, at + 1)) {
    opened.insert(log.substr(at + prefix.size(), log.find('\n', at) - at - prefix.size()));
  }
  EXPECT_EQ(opened, (std::set<std::string>{good, nonamespace, refuser, minor, directory + "/dir.so"})) << log;
  EXPECT_TRUE(hasLogLine(log, "WARN", "core", "Unable to load zor_plugin_getNamespace. Invalid plugin module")) << log;
  EXPECT_TRUE(hasLogLine(log, "WARN", "core",
                         "Unable to init plugin module from library. Skip plugin module: " + nonamespace))
      << log;
  EXPECT_TRUE(hasLogLine(log, "WARN", "core", "Unable to load library. Skip plugin module: " + directory + "/dir.so"))
      << log;
  // Nothing of the library that did not bind ran: it is closed again.
  EXPECT_FALSE(isLibraryLoaded(nonamespace));

  IListOfObjects* modules = handler->getPluginModules(FALSE);
  ASSERT_NE(modules, nullptr);
  const std::vector<std::string> bound = moduleNames(modules);
  EXPECT_EQ(std::set<std::string>(bound.begin(), bound.end()), (std::set<std::string>{"good", "refuser", "minor"}));

  log = captureStdout([&] { handler->initializePluginModules(m_appData); });
  EXPECT_TRUE(hasLogLine(log, "WARN", "core", "Unable to initialize plugin module:refuser. Remove from the list"))
      << log;
  // The plug-in built for another minor version refuses the host itself, before it adopts the
  // host's application data: its own copy of the logger writes the line in short form.
  EXPECT_TRUE(contains(log, "WARN : Application framework version:1.5.0 is incompatible with module framework "
                            "version:1.6.0. Cannot initialize plugin module: minor\n"))
      << log;
  EXPECT_TRUE(hasLogLine(log, "WARN", "core", "Unable to initialize plugin module:minor. Remove from the list")) << log;
  EXPECT_EQ(moduleNames(handler->getPluginModules(FALSE)), (std::vector<std::string>{"good"}));
  // The refusers are out of the list but stay loaded; the one that accepted registered its class
  // in this application data.
  EXPECT_TRUE(isLibraryLoaded(refuser));
  EXPECT_TRUE(isLibraryLoaded(minor));
  zor::IObject* object = zor_createObjectFromName("Fixture_good");
  ASSERT_NE(object, nullptr);
  object->release();
  handler->release();
}

// A plug-in that calls a function no library defines is refused by the loader with the loader's
// reason, before any of its code runs; the host goes on with the others.
TEST_F(PluginModulesHandlerTest, APlugInWithAnUnresolvedSymbolIsRefusedAtLoadAndTheOthersGoOn) {
  makeDirectory("plugins");
  const std::string unresolved = copyFixture("unresolved", "plugins/unresolved.so");
  copyFixture("good", "plugins/good.so");

  zor::bool_t initialized = FALSE;
  const std::string log =
      captureStdout([&] { initialized = m_appData->pluginModulesInitialize(directories({"plugins/"})); });
  EXPECT_TRUE(initialized);
  EXPECT_TRUE(hasLogLine(log, "WARN", "common",
                         "Unable to load library:unresolved.so with error:" + unresolved +
                             ": undefined symbol: zor_fixture_undefinedFunction"))
      << log;
  EXPECT_TRUE(hasLogLine(log, "WARN", "core", "Unable to load library. Skip plugin module: " + unresolved)) << log;
  EXPECT_FALSE(isLibraryLoaded(unresolved));
  EXPECT_EQ(moduleNames(m_appData->getPluginModules(FALSE)), (std::vector<std::string>{"good"}));
  EXPECT_TRUE(contains(log, "Registered Fixture_good")) << log;
}

TEST_F(PluginModulesHandlerTest, StartUpLoadsTheDirectoriesInOrderAndInitialisesOnce) {
  makeDirectory("first");
  makeDirectory("second");
  const std::string good = copyFixture("good", "first/good.so");
  const std::string refuser = copyFixture("refuser", "second/refuser.so");

  zor::bool_t initialized = FALSE;
  const std::string log =
      captureStdout([&] { initialized = m_appData->pluginModulesInitialize(directories({"first/", "second\\"})); });
  EXPECT_TRUE(initialized);
  // Below the plug-ins directory, backslashes made slashes, in list order.
  const size_t first = log.find("Loading plugin module: " + good);
  const size_t second = log.find("Loading plugin module: " + refuser);
  ASSERT_NE(first, std::string::npos) << log;
  ASSERT_NE(second, std::string::npos) << log;
  EXPECT_LT(first, second);
  EXPECT_TRUE(contains(log, "Registered Fixture_good")) << log;
  EXPECT_TRUE(hasLogLine(log, "WARN", "core", "Unable to initialize plugin module:refuser. Remove from the list"))
      << log;

  // The application data hands out the handler's list, with a reference when asked.
  IListOfObjects* modules = m_appData->getPluginModules(FALSE);
  ASSERT_NE(modules, nullptr);
  EXPECT_EQ(moduleNames(modules), (std::vector<std::string>{"good"}));
  const uint64_t count = modules->getRefCount();
  EXPECT_EQ(m_appData->getPluginModules(TRUE), modules);
  EXPECT_EQ(modules->getRefCount(), count + 1);
  modules->release();
}

TEST_F(PluginModulesHandlerTest, AMissingDirectoryEndsTheStartUpBeforeAnyInitialisation) {
  makeDirectory("first");
  copyFixture("good", "first/good.so");
  zor::bool_t initialized = TRUE;
  const std::string log = captureStdout(
      [&] { initialized = m_appData->pluginModulesInitialize(directories({"first/", "missing/", "first/"})); });
  EXPECT_FALSE(initialized);
  EXPECT_TRUE(hasLogLine(log, "WARN", "core", "Unable to get files in directory: " + m_root + "/missing/")) << log;
  // The module of the first directory waits in the list, not initialised; the third directory is
  // not read.
  EXPECT_EQ(moduleNames(m_appData->getPluginModules(FALSE)), (std::vector<std::string>{"good"}));
  EXPECT_FALSE(contains(log, "Registered Fixture_good")) << log;
  EXPECT_EQ(zor_createObjectFromName("Fixture_good"), nullptr);
}

TEST_F(PluginModulesHandlerTest, WithoutPlugInsTheStartUpSucceedsWithoutAList) {
  makeDirectory("empty");
  copyFixture("good", "empty/good.so.1");
  for (const char* directory : {"empty/", ""}) {
    SCOPED_TRACE(directory);
    // The second line would otherwise be folded into the first.
    m_appData->m_logLastLine = "";
    // An empty directory, or no directory at all.
    const List<String> list = directory[0] != '\0' ? directories({directory}) : List<String>();
    zor::bool_t initialized = FALSE;
    const std::string log = captureStdout([&] { initialized = m_appData->pluginModulesInitialize(list); });
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(hasLogLine(log, "INFO", "core", "No plugin modules to initialize")) << log;
    EXPECT_EQ(m_appData->getPluginModules(TRUE), nullptr);
  }
}

#ifndef NDEBUG
// Loading and initialising take no lock, so in a debug build a second thread doing either is a
// failed assertion.
TEST_F(PluginModulesHandlerTest, ASecondThreadLoadingOrInitialisingIsAFailedAssertion) {
  makeDirectory("empty");
  for (bool load : {true, false}) {
    SCOPED_TRACE(load ? "load" : "initialise");
    zor::IPluginModulesHandler* handler = zor_createObject<zor::IPluginModulesHandler>();
    ASSERT_NE(handler, nullptr);
    captureStdout([&] { EXPECT_TRUE(handler->loadFromDirectory(String("empty/"))); });
    EXPECT_EXIT(
        {
          dup2(STDERR_FILENO, STDOUT_FILENO);
          std::thread other([&] {
            if (load) {
              (void)handler->loadFromDirectory(String("empty/"));
            } else {
              handler->initializePluginModules(m_appData);
            }
          });
          other.join();
        },
        testing::KilledBySignal(SIGABRT), "assert\\(\\(m_loadSequence\\)\\.isCalledOnValidSequence\\(\\)\\)");
    handler->release();
  }
}
#endif

// The core module's initialise function is prepared but has not run.
class PluginStartUpWithoutCoreTest : public zor_core_test::InstalledApplicationData {};

TEST_F(PluginStartUpWithoutCoreTest, ThereIsNoHandlerAndNoList) {
  EXPECT_EQ(m_appData->getPluginModules(FALSE), nullptr);
  zor::bool_t initialized = TRUE;
  const std::string log = captureStdout([&] { initialized = m_appData->pluginModulesInitialize(List<String>()); });
  EXPECT_FALSE(initialized);
  EXPECT_TRUE(hasLogLine(log, "WARN", "common",
                         "Unable to create PluginModulesHandler. Maybe core module is not initialized yet"))
      << log;
  EXPECT_EQ(m_appData->m_pluginModulesHandler, nullptr);
  EXPECT_EQ(m_appData->getPluginModules(FALSE), nullptr);
}

}  // namespace
