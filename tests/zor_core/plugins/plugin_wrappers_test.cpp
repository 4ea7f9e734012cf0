// The plug-in wrappers: their own operations keep their slots after IObject's, and over the core's
// classes they answer as those classes do. That every operation is forwarded is checked for every
// wrapper at once, from the operation lists.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/wrappers/w_plugin_module.h"
#include "zor_common/wrappers/w_plugin_modules_handler.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/wrapper_test_support.h"

namespace {

using zor::IPluginModule;
using zor::IPluginModulesHandler;
using zor_core_test::ExtendedWrapper;

class PluginWrappersTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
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
