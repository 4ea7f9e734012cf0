// The settings handler's forwarding wrapper: each operation reaches the same slot of the wrapped
// handler with the same arguments and hands back its result, and the wrapper over the core's own
// handler fills the program's variables.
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
struct SettingsCall {
  std::string name;
  const void* first;
  const void* last;
};
std::vector<SettingsCall> g_settingsCalls;

class RecordingSettingsHandler : public zor::ObjectT<ISettingsHandler> {
 public:
  void insertBool(bool_t* p_variable, bool_t, const String&, const String&, const String&, const String&, const String&,
                  const String&, const String&, const String&, const String&, const String&,
                  const String& p_cmdDescDisable) override {
    note("insertBool", p_variable, &p_cmdDescDisable);
  }
  void insertInt8(int8_t* p_variable, int8_t, int8_t, int8_t, const String&, const String&, const String&,
                  const String&, const String&, const String&, const String&, const String& p_cmdDesc) override {
    note("insertInt8", p_variable, &p_cmdDesc);
  }
  void insertUInt8(uint8_t* p_variable, uint8_t, uint8_t, uint8_t, const String&, const String&, const String&,
                   const String&, const String&, const String&, const String&, const String& p_cmdDesc) override {
    note("insertUInt8", p_variable, &p_cmdDesc);
  }
  void insertInt16(int16_t* p_variable, int16_t, int16_t, int16_t, const String&, const String&, const String&,
                   const String&, const String&, const String&, const String&, const String& p_cmdDesc) override {
    note("insertInt16", p_variable, &p_cmdDesc);
  }
  void insertUInt16(uint16_t* p_variable, uint16_t, uint16_t, uint16_t, const String&, const String&, const String&,
                    const String&, const String&, const String&, const String&, const String& p_cmdDesc) override {
    note("insertUInt16", p_variable, &p_cmdDesc);
  }
  void insertInt32(int32_t* p_variable, int32_t, int32_t, int32_t, const String&, const String&, const String&,
                   const String&, const String&, const String&, const String&, const String& p_cmdDesc) override {
    note("insertInt32", p_variable, &p_cmdDesc);
  }
  void insertUInt32(uint32_t* p_variable, uint32_t, uint32_t, uint32_t, const String&, const String&, const String&,
                    const String&, const String&, const String&, const String&, const String& p_cmdDesc) override {
    note("insertUInt32", p_variable, &p_cmdDesc);
  }
  void insertInt64(int64_t* p_variable, int64_t, int64_t, int64_t, const String&, const String&, const String&,
                   const String&, const String&, const String&, const String&, const String& p_cmdDesc) override {
    note("insertInt64", p_variable, &p_cmdDesc);
  }
  void insertUInt64(uint64_t* p_variable, uint64_t, uint64_t, uint64_t, const String&, const String&, const String&,
                    const String&, const String&, const String&, const String&, const String& p_cmdDesc) override {
    note("insertUInt64", p_variable, &p_cmdDesc);
  }
  void insertFloat(float* p_variable, float, float, float, const String&, const String&, const String&, const String&,
                   const String&, const String&, const String&, const String& p_cmdDesc) override {
    note("insertFloat", p_variable, &p_cmdDesc);
  }
  void insertDouble(double* p_variable, double, double, double, const String&, const String&, const String&,
                    const String&, const String&, const String&, const String&, const String& p_cmdDesc) override {
    note("insertDouble", p_variable, &p_cmdDesc);
  }
  void insertString(String* p_variable, const String&, const String&, const String&, const String&, const String&,
                    const String&, const String&, const String&, const String& p_cmdDesc) override {
    note("insertString", p_variable, &p_cmdDesc);
  }
  void insertEnum(int32_t* p_variable, const String&, const String&, const String&, const String&, const String&,
                  const String&, const String&, const String&, const String&,
                  zor::SettingEnumConverter p_converter) override {
    note("insertEnum", p_variable, reinterpret_cast<const void*>(p_converter));
  }
  bool_t transfer(bool_t, const String& p_systemConfPath, bool_t, const String& p_localConfPath) const override {
    note("transfer", &p_systemConfPath, &p_localConfPath);
    return TRUE;
  }
  bool_t printCommandLineArguments(uint32_t p_minimumWidth) const override {
    note("printCommandLineArguments", reinterpret_cast<const void*>(uintptr_t(p_minimumWidth)), nullptr);
    return TRUE;
  }
  bool_t selectCommandLineArgument(const String& p_argument, size_t& p_position,
                                   const Array<String>& p_arguments) const override {
    note("selectCommandLineArgument", &p_argument, &p_arguments);
    ++p_position;
    return TRUE;
  }
  zor::SettingsHandlerReserved* getSettingsHandlerReserved() const override {
    note("getSettingsHandlerReserved", nullptr, nullptr);
    return getObjectReserved();
  }
  IObject* clone() const override { return new RecordingSettingsHandler(); }

 private:
  static void note(const char* p_name, const void* p_first, const void* p_last) {
    g_settingsCalls.push_back({p_name, p_first, p_last});
  }
};

ISettingsHandler* allocateRecordingSettingsHandler() { return new RecordingSettingsHandler(); }
ISettingsHandler* allocateNoSettingsHandler() { return nullptr; }

bool_t convertNothing(String&, int32_t&, bool_t) { return FALSE; }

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

class SettingsWrapperTest : public zor_settings_test::SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    g_settingsCalls.clear();
  }
};

TEST_F(SettingsWrapperTest, EveryOperationForwardsToTheSameOperationWithItsArguments) {
  zor_setInterfaceAllocator<ISettingsHandler>(m_appData, &allocateRecordingSettingsHandler);
  ExtendedSettingsHandler* wrapper = new ExtendedSettingsHandler();
  RecordingSettingsHandler* inner = dynamic_cast<RecordingSettingsHandler*>(wrapper->inner());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->getTLIObject(), static_cast<IObject*>(wrapper));
  ISettingsHandler* handler = wrapper;

  const String a("a");
  const String last("last");
  bool_t vBool = FALSE;
  handler->insertBool(&vBool, TRUE, a, a, a, a, a, a, a, a, a, a, last);
  int8_t vInt8 = 0;
  handler->insertInt8(&vInt8, 1, 0, 2, a, a, a, a, a, a, a, last);
  uint8_t vUInt8 = 0;
  handler->insertUInt8(&vUInt8, 1, 0, 2, a, a, a, a, a, a, a, last);
  int16_t vInt16 = 0;
  handler->insertInt16(&vInt16, 1, 0, 2, a, a, a, a, a, a, a, last);
  uint16_t vUInt16 = 0;
  handler->insertUInt16(&vUInt16, 1, 0, 2, a, a, a, a, a, a, a, last);
  int32_t vInt32 = 0;
  handler->insertInt32(&vInt32, 1, 0, 2, a, a, a, a, a, a, a, last);
  uint32_t vUInt32 = 0;
  handler->insertUInt32(&vUInt32, 1, 0, 2, a, a, a, a, a, a, a, last);
  int64_t vInt64 = 0;
  handler->insertInt64(&vInt64, 1, 0, 2, a, a, a, a, a, a, a, last);
  uint64_t vUInt64 = 0;
  handler->insertUInt64(&vUInt64, 1, 0, 2, a, a, a, a, a, a, a, last);
  float vFloat = 0;
  handler->insertFloat(&vFloat, 1, 0, 2, a, a, a, a, a, a, a, last);
  double vDouble = 0;
  handler->insertDouble(&vDouble, 1, 0, 2, a, a, a, a, a, a, a, last);
  String vString;
  handler->insertString(&vString, a, a, a, a, a, a, a, a, last);
  int32_t vEnum = 0;
  handler->insertEnum(&vEnum, a, a, a, a, a, a, a, a, last, &convertNothing);
  EXPECT_EQ(handler->transfer(FALSE, a, TRUE, last), TRUE);
  EXPECT_EQ(handler->printCommandLineArguments(20), TRUE);
  const Array<String> arguments;
  size_t position = 3;
  EXPECT_EQ(handler->selectCommandLineArgument(a, position, arguments), TRUE);
  EXPECT_EQ(position, 4u);
  EXPECT_EQ(handler->getSettingsHandlerReserved(), inner->getObjectReserved());

  const std::vector<SettingsCall> expected = {
      {"insertBool", &vBool, &last},
      {"insertInt8", &vInt8, &last},
      {"insertUInt8", &vUInt8, &last},
      {"insertInt16", &vInt16, &last},
      {"insertUInt16", &vUInt16, &last},
      {"insertInt32", &vInt32, &last},
      {"insertUInt32", &vUInt32, &last},
      {"insertInt64", &vInt64, &last},
      {"insertUInt64", &vUInt64, &last},
      {"insertFloat", &vFloat, &last},
      {"insertDouble", &vDouble, &last},
      {"insertString", &vString, &last},
      {"insertEnum", &vEnum, reinterpret_cast<const void*>(&convertNothing)},
      {"transfer", &a, &last},
      {"printCommandLineArguments", reinterpret_cast<const void*>(uintptr_t(20)), nullptr},
      {"selectCommandLineArgument", &a, &arguments},
      {"getSettingsHandlerReserved", nullptr, nullptr},
  };
  ASSERT_EQ(g_settingsCalls.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g_settingsCalls[i].name, expected[i].name);
    EXPECT_EQ(g_settingsCalls[i].first, expected[i].first);
    EXPECT_EQ(g_settingsCalls[i].last, expected[i].last);
  }
  wrapper->release();
}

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
