// The plug-in wrappers: each operation reaches the same slot of the wrapped object with the same
// arguments and hands back its result.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/wrappers/w_plugin_module.h"
#include "zor_common/wrappers/w_plugin_modules_handler.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/wrapper_test_support.h"

namespace {

using zor::ApplicationData;
using zor::GUID_t;
using zor::IListOfObjects;
using zor::IObject;
using zor::IPluginModule;
using zor::IPluginModulesHandler;
using zor::List;
using zor::String;
using zor_core_test::allocateAs;
using zor_core_test::ExtendedWrapper;

struct Call {
  std::string name;
  const void* argument;
};
std::vector<Call> g_calls;

void note(const char* p_name, const void* p_argument) { g_calls.push_back({p_name, p_argument}); }

void* const HANDLE = reinterpret_cast<void*>(0x5000);

class RecordingPluginModule : public zor::ObjectT<IPluginModule> {
 public:
  zor::bool_t getName(String& p_out) const override { return record("getName", &p_out); }
  uint64_t getVersion() const override {
    note("getVersion", nullptr);
    return 0x0102030405060708u;
  }
  zor::bool_t getLongName(String& p_out) const override { return record("getLongName", &p_out); }
  zor::bool_t getPluginGUID(GUID_t& p_out) const override { return record("getPluginGUID", &p_out); }
  zor::bool_t getDescription(String& p_out) const override { return record("getDescription", &p_out); }
  zor::bool_t getNamespace(String& p_out) const override { return record("getNamespace", &p_out); }
  zor::bool_t getDependenciesComponentModules(List<String>& p_out) const override {
    return record("getDependenciesComponentModules", &p_out);
  }
  zor::bool_t getDependenciesPluginModules(List<GUID_t>& p_out) const override {
    return record("getDependenciesPluginModules", &p_out);
  }
  zor::bool_t initialize(ApplicationData* p_data) override { return record("initialize", p_data); }
  zor::bool_t deinitialize() override { return record("deinitialize", nullptr); }
  zor::bool_t isPluginExtensionSupported(const String& p_name, int* p_value) override {
    note("isPluginExtensionSupported", &p_name);
    return p_value != nullptr ? TRUE : FALSE;
  }
  void* getProcAddress(const String& p_name) override {
    note("getProcAddress", &p_name);
    return HANDLE;
  }
  uintptr_t enumPublicObjects(const GUID_t& p_guid) override {
    note("enumPublicObjects", &p_guid);
    return 99;
  }
  void* getLibraryHandle() const override {
    note("getLibraryHandle", nullptr);
    return HANDLE;
  }
  zor::bool_t initLibrary(void* p_handle) override { return record("initLibrary", p_handle); }
  zor::PluginModuleReserved* getPluginModuleReserved() const override {
    note("getPluginModuleReserved", nullptr);
    return getObjectReserved();
  }
  IObject* clone() const override { return new RecordingPluginModule(); }

 private:
  // A distinct answer per call, so a result that is not passed back shows.
  static zor::bool_t record(const char* p_name, const void* p_argument) {
    note(p_name, p_argument);
    return static_cast<zor::bool_t>(g_calls.size() + 1);
  }
};

class RecordingPluginModulesHandler : public zor::ObjectT<IPluginModulesHandler> {
 public:
  zor::bool_t loadFromDirectory(const String& p_directory) override {
    note("loadFromDirectory", &p_directory);
    return 5;
  }
  void initializePluginModules(ApplicationData* p_data) override { note("initializePluginModules", p_data); }
  IListOfObjects* getPluginModules(zor::bool_t p_retain) const override {
    note("getPluginModules", nullptr);
    return p_retain ? reinterpret_cast<IListOfObjects*>(0x6000) : nullptr;
  }
  zor::PluginModulesHandlerReserved* getPluginModulesHandlerReserved() const override {
    note("getPluginModulesHandlerReserved", nullptr);
    return getObjectReserved();
  }
  IObject* clone() const override { return new RecordingPluginModulesHandler(); }
};

std::vector<std::string> callNames() {
  std::vector<std::string> names;
  for (const Call& call : g_calls) {
    names.push_back(call.name);
  }
  return names;
}

class PluginWrappersTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    g_calls.clear();
  }
};

#if defined(__x86_64__) || defined(__aarch64__)
TEST(PluginWrappersLayoutTest, TheOwnOperationsFollowIObjectsInTheirOrder) {
  using zor_core_test::slotOf;
  EXPECT_EQ(slotOf(&IPluginModule::getName), 43u);
  EXPECT_EQ(slotOf(&IPluginModule::initialize), 51u);
  EXPECT_EQ(slotOf(&IPluginModule::enumPublicObjects), 55u);
  EXPECT_EQ(slotOf(&IPluginModule::getPluginModuleReserved), 58u);
  EXPECT_EQ(slotOf(&zor::WPluginModule::initLibrary), 57u);
  EXPECT_EQ(slotOf(&IPluginModulesHandler::loadFromDirectory), 43u);
  EXPECT_EQ(slotOf(&IPluginModulesHandler::getPluginModulesHandlerReserved), 46u);
  EXPECT_EQ(slotOf(&zor::WPluginModulesHandler::getPluginModules), 45u);
}
#endif

TEST_F(PluginWrappersTest, ThePlugInModuleWrapperForwardsEveryOperation) {
  zor_setInterfaceAllocator<IPluginModule>(m_appData, &allocateAs<IPluginModule, RecordingPluginModule>);
  ExtendedWrapper<zor::WPluginModule>* wrapper = new ExtendedWrapper<zor::WPluginModule>();
  IPluginModule* pluginModule = wrapper;
  ASSERT_NE(dynamic_cast<RecordingPluginModule*>(wrapper->inner()), nullptr);
  g_calls.clear();

  String text;
  GUID_t guid{};
  List<String> names;
  List<GUID_t> guids;
  int value = 0;
  EXPECT_EQ(pluginModule->getName(text), 2);
  EXPECT_EQ(pluginModule->getVersion(), 0x0102030405060708u);
  EXPECT_EQ(pluginModule->getLongName(text), 4);
  EXPECT_EQ(pluginModule->getPluginGUID(guid), 5);
  EXPECT_EQ(pluginModule->getDescription(text), 6);
  EXPECT_EQ(pluginModule->getNamespace(text), 7);
  EXPECT_EQ(pluginModule->getDependenciesComponentModules(names), 8);
  EXPECT_EQ(pluginModule->getDependenciesPluginModules(guids), 9);
  EXPECT_EQ(pluginModule->initialize(m_appData), 10);
  EXPECT_EQ(pluginModule->deinitialize(), 11);
  EXPECT_TRUE(pluginModule->isPluginExtensionSupported(text, &value));
  EXPECT_EQ(pluginModule->getProcAddress(text), HANDLE);
  EXPECT_EQ(pluginModule->enumPublicObjects(guid), 99u);
  EXPECT_EQ(pluginModule->getLibraryHandle(), HANDLE);
  EXPECT_EQ(pluginModule->initLibrary(HANDLE), 16);
  EXPECT_EQ(pluginModule->getPluginModuleReserved(), wrapper->inner()->getObjectReserved());

  EXPECT_EQ(callNames(), (std::vector<std::string>{
                             "getName", "getVersion", "getLongName", "getPluginGUID", "getDescription", "getNamespace",
                             "getDependenciesComponentModules", "getDependenciesPluginModules", "initialize",
                             "deinitialize", "isPluginExtensionSupported", "getProcAddress", "enumPublicObjects",
                             "getLibraryHandle", "initLibrary", "getPluginModuleReserved"}));
  const std::vector<const void*> arguments = {&text,  nullptr, &text,    &guid,   &text,   &text,
                                              &names, &guids,  m_appData, nullptr, &text,   &text,
                                              &guid,  nullptr, HANDLE,   nullptr};
  for (size_t i = 0; i < arguments.size(); ++i) {
    EXPECT_EQ(g_calls[i].argument, arguments[i]) << g_calls[i].name;
  }
  wrapper->release();
}

TEST_F(PluginWrappersTest, TheHandlerWrapperForwardsEveryOperation) {
  zor_setInterfaceAllocator<IPluginModulesHandler>(
      m_appData, &allocateAs<IPluginModulesHandler, RecordingPluginModulesHandler>);
  ExtendedWrapper<zor::WPluginModulesHandler>* wrapper = new ExtendedWrapper<zor::WPluginModulesHandler>();
  IPluginModulesHandler* handler = wrapper;
  g_calls.clear();

  const String directory("plugins/");
  EXPECT_EQ(handler->loadFromDirectory(directory), 5);
  handler->initializePluginModules(m_appData);
  EXPECT_EQ(handler->getPluginModules(TRUE), reinterpret_cast<IListOfObjects*>(0x6000));
  EXPECT_EQ(handler->getPluginModules(FALSE), nullptr);
  EXPECT_EQ(handler->getPluginModulesHandlerReserved(), wrapper->inner()->getObjectReserved());
  EXPECT_EQ(callNames(), (std::vector<std::string>{"loadFromDirectory", "initializePluginModules", "getPluginModules",
                                                   "getPluginModules", "getPluginModulesHandlerReserved"}));
  EXPECT_EQ(g_calls[0].argument, &directory);
  EXPECT_EQ(g_calls[1].argument, m_appData);
  wrapper->release();
}

// Over the core's own classes, the wrappers answer as the classes do.
TEST_F(PluginWrappersTest, TheWrappersOverTheCoresClassesAnswerWithTheirIdentity) {
  ExtendedWrapper<zor::WPluginModule>* pluginModule = new ExtendedWrapper<zor::WPluginModule>();
  EXPECT_EQ(std::string(pluginModule->inner()->getClassName().getData()), "PluginModule");
  EXPECT_EQ(pluginModule->getVersion(), 0u);
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<IPluginModule>().getData()), "PluginModule");
  pluginModule->release();
  ExtendedWrapper<zor::WPluginModulesHandler>* handler = new ExtendedWrapper<zor::WPluginModulesHandler>();
  EXPECT_EQ(std::string(handler->inner()->getClassName().getData()), "PluginModulesHandler");
  EXPECT_EQ(handler->getPluginModules(TRUE), nullptr);
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<IPluginModulesHandler>().getData()), "PluginModulesHandler");
  handler->release();
}

}  // namespace
