// The settings handler's forwarding wrapper: its operations keep their slots after IObject's, and
// the wrapper over the core's own handler fills the program's variables. That every operation is
// forwarded is checked for every wrapper at once, from the operation lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/settings/i_settings_handler.h"
#include "zor_common/wrappers/w_settings_handler.h"
#include "zor_core/object/object.h"
#include "zor_core/settings/settings_test_support.h"

namespace {

using zor::Array;
using zor::IObject;
using zor::ISettingsHandler;
using zor::String;
using zor_settings_test::none;

// Each call that reached the fake: its name, the address of its first argument and of its last.
ISettingsHandler* allocateNoSettingsHandler() { return nullptr; }

class ExtendedSettingsHandler : public zor::WSettingsHandler {
 public:
  ExtendedSettingsHandler() { initObjectInterface(); }
  ISettingsHandler* inner() const { return m_interfaceObject; }
};

#if defined(__x86_64__) || defined(__aarch64__)
template <typename M>
size_t settingsSlotOf(M p_member) {
  uintptr_t words[2];
  memcpy(words, &p_member, sizeof(words));
  return (words[0] - 1) / sizeof(void*);
}

TEST(SettingsLayoutTest, TheHandlersOperationsFollowIObjectsInTheirOrder) {
  EXPECT_EQ(settingsSlotOf(&ISettingsHandler::insertBool), 43u);
  EXPECT_EQ(settingsSlotOf(&ISettingsHandler::insertEnum), 55u);
  EXPECT_EQ(settingsSlotOf(&ISettingsHandler::transfer), 56u);
  EXPECT_EQ(settingsSlotOf(&ISettingsHandler::getSettingsHandlerReserved), 59u);
  EXPECT_EQ(settingsSlotOf(&zor::WSettingsHandler::selectCommandLineArgument), 58u);
}
#endif

class SettingsWrapperTest : public zor_settings_test::SettingsFixture {};

TEST_F(SettingsWrapperTest, OverTheCoresHandlerItFillsTheProgramsVariables) {
  ExtendedSettingsHandler* wrapper = new ExtendedSettingsHandler();
  EXPECT_EQ(std::string(wrapper->getClassName().getData()), "SettingsHandler");
  uint16_t port = 0;
  wrapper->insertUInt16(&port, 4815, 1, 65535, none(), none(), none(), String("port"), String("net"), none(),
                        String("--port"), none());
  EXPECT_EQ(wrapper->transfer(FALSE, writeConf("w.conf", "[net]\nport = 80\n"), FALSE, none()), TRUE);
  EXPECT_EQ(port, 80);
  // The handler level's teardown, through the inner handler's companion, drops the settings.
  wrapper->release_This();
  wrapper->init_This();
  EXPECT_EQ(wrapper->transfer(FALSE, none(), FALSE, none()), TRUE);
  EXPECT_EQ(port, 80);
  wrapper->release();
}

TEST_F(SettingsWrapperTest, AWrapperWithoutAHandlerFromTheTableEndsTheProcess) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor_setInterfaceAllocator<ISettingsHandler>(m_appData, &allocateNoSettingsHandler);
        new ExtendedSettingsHandler();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(interfaceSettingsHandler != NULL\\)");
}

}  // namespace
