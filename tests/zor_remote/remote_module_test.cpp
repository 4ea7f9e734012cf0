// The remote module's start-up: the version rule, the order of its dependencies and what their
// failures do, the application's own initialise functions kept, and every class filed under
// (class GUID, "") and under its type name, twelve of them compact.
#include <gtest/gtest.h>

#include <cxxabi.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstdint>
#include <iterator>
#include <string>
#include <typeinfo>
#include <vector>

#include "zor_common/application/version.h"
#include "zor_common/object/i_object.h"
#include "zor_common/remote/i_main_remote_messages.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_picture/picture_module.h"
#include "zor_remote/remote_module.h"
#include "zor_system/system_module.h"
#include "zor_remote/remote_test_support.h"

namespace zor_remote_module_test {

using zor::String;
using zor_remote_test::RemoteApplicationData;
using zor_remote_test::RemoteModuleReady;

struct ClassRow {
  const char* m_class;
  zor::GUID_t m_guid;
};

#define ZOR_REMOTE_CLASS_ROW(p_kind, p_class, p_constant, p_text) {#p_class, ZOR_##p_constant##_CLASS_GUID},
const ClassRow REMOTE_ROWS[] = {ZOR_CLASS_GUID_ROWS_REMOTE(ZOR_REMOTE_CLASS_ROW)};
#undef ZOR_REMOTE_CLASS_ROW

// The twelve classes filed under a compact name instead of their own.
struct CompactName {
  const char* m_class;
  const char* m_typeName;
};
const CompactName COMPACT_NAMES[] = {
    {"TrackUpdateAudioRemoteMessage", "@1"},      {"TrackAckAudioRemoteMessage", "@2"},
    {"MouseEventInputRemoteMessage", "@100"},     {"KeyboardEventInputRemoteMessage", "@101"},
    {"PingMainRemoteMessage", "@200"},            {"PongMainRemoteMessage", "@201"},
    {"FrameUpdateDisplayRemoteMessage", "@301"},  {"FrameAckDisplayRemoteMessage", "@302"},
    {"CursorUpdateDisplayRemoteMessage", "@303"}, {"CursorAckDisplayRemoteMessage", "@304"},
    {"PointerPositionDisplayRemoteMessage", "@305"}, {"PointerPositionAckDisplayRemoteMessage", "@306"},
};

std::string typeNameOf(const char* p_class) {
  for (const CompactName& c : COMPACT_NAMES) {
    if (std::string(c.m_class) == p_class) {
      return c.m_typeName;
    }
  }
  return p_class;
}

TEST_F(RemoteModuleReady, FilesEveryRowUnderItsGUIDAndItsTypeNameOnly) {
  ASSERT_EQ(std::size(REMOTE_ROWS), 108u);
  for (const ClassRow& row : REMOTE_ROWS) {
    SCOPED_TRACE(row.m_class);
    const std::string typeName = typeNameOf(row.m_class);
    zor::IObject* byGUID = zor_createObjectFromGUIDAndTypeName(row.m_guid, String());
    zor::IObject* byName = zor_createObjectFromName(String(typeName.c_str()));
    ASSERT_NE(byGUID, nullptr);
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(std::string(byGUID->getClassName().getData()), typeName);
    EXPECT_TRUE(byName->getClassGUID() == row.m_guid);
    EXPECT_EQ(std::string(byGUID->getClassTemplateTypeName().getData()), "");
    byGUID->release();
    byName->release();
    if (typeName != row.m_class) {
      EXPECT_EQ(zor_createObjectFromName(String(row.m_class)), nullptr) << "filed under its own name too";
    }
  }
}

TEST_F(RemoteModuleReady, ThePingIsMadeFromItsGUIDAndItsCompactName) {
  zor::IObject* ping = zor_createObjectFromGUIDAndTypeName(zor_makeGUID("781af443-5f9d-418b-a5d7-26710655b962"),
                                                           String());
  ASSERT_NE(ping, nullptr);
  EXPECT_NE(dynamic_cast<zor::IPingMainRemoteMessage*>(ping), nullptr);
  ping->release();
  zor::IObject* byName = zor_createObjectFromName(String("@200"));
  ASSERT_NE(byName, nullptr);
  EXPECT_NE(dynamic_cast<zor::IPingMainRemoteMessage*>(byName), nullptr);
  byName->release();
  EXPECT_EQ(zor_createObjectFromName(String("PingMainRemoteMessage")), nullptr);
  zor::IObject* settings = zor_createObjectFromName(String("StreamingSettingsMainRequestRemoteMessage"));
  ASSERT_NE(settings, nullptr);
  EXPECT_NE(dynamic_cast<zor::IStreamingSettingsMainRequestRemoteMessage*>(settings), nullptr);
  settings->release();
}

// The class a row's GUID makes, as the compiler names it.
std::string dynamicClassName(const zor::IObject* p_object) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(*p_object).name(), nullptr, nullptr, &status);
  const std::string result = status == 0 && name != nullptr ? name : typeid(*p_object).name();
  free(name);
  return result;
}

// Each row's GUID makes the class the row names, never a placeholder or another class filed in
// its place.
TEST_F(RemoteModuleReady, EveryRowMakesTheClassItNames) {
  std::vector<std::string> others;
  for (const ClassRow& row : REMOTE_ROWS) {
    zor::IObject* object = zor_createObjectFromGUIDAndTypeName(row.m_guid, String());
    ASSERT_NE(object, nullptr) << row.m_class;
    // A family's base is made as its template over its own interface.
    const std::string made = dynamicClassName(object);
    const std::string named = std::string("zor::") + row.m_class;
    if (made != named && made != named + "T<zor::I" + row.m_class + ">") {
      others.push_back(std::string(row.m_class) + " makes " + made);
    }
    object->release();
  }
  EXPECT_EQ(others, std::vector<std::string>{});
}

TEST_F(RemoteApplicationData, AcceptsAnotherPatchAndRefusesAnotherMinorVersionRegisteringNothing) {
  m_appData->m_frameworkVersion = zor_encodeVersion64(1, 5, 9);
  EXPECT_TRUE(zor::remoteInitialize(m_appData));
  zor::IObject* ping = zor_createObjectFromName(String("@200"));
  EXPECT_NE(ping, nullptr);
  if (ping != nullptr) {
    ping->release();
  }

  TearDown();
  SetUp();
  m_appData->m_frameworkVersion = zor_encodeVersion64(1, 6, 0);
  const std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(zor::remoteInitialize(m_appData)); });
  EXPECT_TRUE(zor_core_test::contains(log, "Application framework version:1.6.0 is incompatible with module "
                                            "framework version:1.5.0. Cannot initialize component module: remote"))
      << log;
  EXPECT_TRUE(zor_core_test::contains(log, " remote ")) << log;
  EXPECT_EQ(m_appData->m_objectAllocatorsByName.getSize(), 0u);
  EXPECT_EQ(m_appData->m_objectAllocatorsByGUID.getSize(), 0u);

  const std::string missing = zor_core_test::captureStdout([] { EXPECT_FALSE(zor::remoteInitialize(nullptr)); });
  EXPECT_TRUE(zor_core_test::contains(missing, "Application data is NULL, cannot initialize component module: remote"));
}

// Initialise functions a test installs, each noting its module's name when it runs.
std::vector<std::string>& calls() {
  static std::vector<std::string> s_calls;
  return s_calls;
}
zor::bool_t ownPicture(zor::ApplicationData* p_appData) {
  calls().push_back("picture");
  return zor::pictureInitialize(p_appData);
}
zor::bool_t failingSample(zor::ApplicationData*) {
  calls().push_back("sample");
  return FALSE;
}
zor::bool_t passingSample(zor::ApplicationData*) {
  calls().push_back("sample");
  return TRUE;
}
zor::bool_t failingSystem(zor::ApplicationData*) {
  calls().push_back("system");
  return FALSE;
}
// Registers the system classes, on which the remote screen capture's registration builds.
zor::bool_t passingSystem(zor::ApplicationData* p_appData) {
  calls().push_back("system");
  return zor::systemInitialize(p_appData);
}

TEST_F(RemoteApplicationData, KeepsTheApplicationsOwnInitializeFunctionsAndRunsThemInOrder) {
  calls().clear();
  m_appData->m_pictureInitializeFunction = &ownPicture;
  m_appData->m_sampleInitializeFunction = &passingSample;
  m_appData->m_systemInitializeFunction = &passingSystem;
  ASSERT_TRUE(m_appData->remoteInitialize());
  EXPECT_EQ(calls(), (std::vector<std::string>{"picture", "sample", "system"}));
  EXPECT_EQ(m_appData->m_pictureInitializeFunction, &ownPicture);
  EXPECT_EQ(m_appData->m_coreInitializeFunction, &zor::coreInitialize);
  EXPECT_EQ(m_appData->m_coreState, zor::ZOR_MODULE_STATE_INITIALIZED);
  EXPECT_EQ(*m_appData->m_deinitializeFunctions.beginConst(), &zor::remoteDeinitialize);

  // Once initialised, the module is not initialised again: nothing more is filed.
  const size_t byName = m_appData->m_objectAllocatorsByName.getSize();
  calls().clear();
  const std::string log = zor_core_test::captureStdout([&] { EXPECT_TRUE(m_appData->remoteInitialize()); });
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(m_appData->m_objectAllocatorsByName.getSize(), byName);
  EXPECT_FALSE(zor_core_test::contains(log, "WARN")) << log;
}

TEST_F(RemoteApplicationData, AFailingSampleModuleStopsBeforeTheSystemModuleWithNothingFiled) {
  calls().clear();
  m_appData->m_sampleInitializeFunction = &failingSample;
  m_appData->m_systemInitializeFunction = &passingSystem;
  const std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_appData->remoteInitialize()); });
  EXPECT_TRUE(zor_core_test::contains(log, "Unable to initialize component module dependency: sample")) << log;
  EXPECT_EQ(calls(), std::vector<std::string>{"sample"});
  EXPECT_EQ(zor_createObjectFromName(String("@200")), nullptr);
  EXPECT_EQ(m_appData->m_remoteState, zor::ZOR_MODULE_STATE_FAILED);
}

TEST_F(RemoteApplicationData, AFailingSystemModuleEndsTheProcessAfterItsErrorLine) {
  m_appData->m_systemInitializeFunction = &failingSystem;
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        static_cast<void>(m_appData->remoteInitialize());
      },
      testing::KilledBySignal(SIGABRT), "ERROR remote .*Unable to initialize component module dependency: system");
}

TEST_F(RemoteModuleReady, TheMessageClassesAreTheRegisteredMessagesOnly) {
  const zor::AllowedClasses& allowed = zor::getRemoteMessageClasses();
  size_t messages = 0;
  for (const ClassRow& row : REMOTE_ROWS) {
    zor::IObject* object = zor_createObjectFromGUIDAndTypeName(row.m_guid, String());
    const bool isMessage = object->findClassGUID(ZOR_REMOTE_MESSAGE_CLASS_GUID) != FALSE;
    EXPECT_EQ(allowed.contains(row.m_guid) != FALSE, isMessage) << row.m_class;
    messages += isMessage ? 1 : 0;
    object->release();
  }
  EXPECT_EQ(allowed.m_count, messages);
  EXPECT_EQ(messages, 81u);
}

}  // namespace zor_remote_module_test
