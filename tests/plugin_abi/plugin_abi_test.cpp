// The program side of the plug-in boundary: the probe library carries its own copy of the common
// module and reaches this program's application data, registries and module tables only through
// the object its entry point is given, so every field, operation and slot it touches must sit
// where this program put it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "abi_layout.h"
#include "zor_common/application/application_data.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/factory_test_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/version.h"
#include "zor_core/object/object.h"
#include "zor_core/runtime/core_module.h"

namespace {

using zor::ApplicationData;

typedef zor::bool_t (*PluginInitialize_FUNC)(ApplicationData*);
typedef void (*PluginReportLayout_FUNC)(const ApplicationData*, zor_abi_test::LayoutReport*);

const zor::GUID_t PROBE_GUID = zor_test::makeTestGUID("3e0f6a92-7b1d-4c58-a2e4-91d0c6b7f3a5");
const zor::GUID_t WRAPPED_GUID = zor_test::makeTestGUID("3e0f6a92-7b1d-4c58-a2e4-91d0c6b7f3a6");

int g_coreInitializations = 0;

// The program's core module, counted.
// The classes the program's core module registered, counted when it has run.
uint64_t g_coreClassCount = 0;

zor::bool_t hostCoreInitialize(ApplicationData* p_applicationData) {
  ++g_coreInitializations;
  const zor::bool_t initialized = zor::coreInitialize(p_applicationData);
  g_coreClassCount = p_applicationData->m_objectAllocatorsByName.getSize();
  return initialized;
}

// The probe is loaded once and stays loaded, as plug-ins stay until the program ends: its copy of
// the framework keeps the application data it adopted, so it is only ever given one (a refused
// initialisation installs nothing). Everything the probe made is dropped by deinitialize.
class PluginBoundary : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_library = dlopen(ZOR_PLUGIN_ABI_PROBE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (s_library != nullptr) {
      s_initialize = reinterpret_cast<PluginInitialize_FUNC>(dlsym(s_library, "zor_plugin_initialize"));
      s_reportLayout = reinterpret_cast<PluginReportLayout_FUNC>(dlsym(s_library, "zor_plugin_reportLayout"));
    }
    if (s_appData == nullptr) {
      s_appData = new ApplicationData(TRUE, FALSE);
      s_appData->m_logFileOpened = TRUE;
      zor_setApplicationData(s_appData);
    }
  }
  // The object stays installed for the probe's sake until the process ends.
  static void TearDownTestSuite() { s_appData->deinitialize(); }
  void SetUp() override {
    ASSERT_NE(s_library, nullptr) << dlerror();
    ASSERT_NE(s_initialize, nullptr);
    g_coreInitializations = 0;
    // Log lines in full form on standard output, none folded into an earlier test's.
    s_appData->m_logStream = stdout;
    s_appData->m_logLastLine = "";
  }

  static void* s_library;
  static PluginInitialize_FUNC s_initialize;
  static PluginReportLayout_FUNC s_reportLayout;
  static ApplicationData* s_appData;
};

void* PluginBoundary::s_library = nullptr;
PluginInitialize_FUNC PluginBoundary::s_initialize = nullptr;
PluginReportLayout_FUNC PluginBoundary::s_reportLayout = nullptr;
ApplicationData* PluginBoundary::s_appData = nullptr;

TEST_F(PluginBoundary, OnlyTheEntryPointIsExported) {
  EXPECT_EQ(dlsym(s_library, "zor_getApplicationData"), nullptr);
  EXPECT_EQ(dlsym(s_library, "zor_setApplicationData"), nullptr);
  EXPECT_EQ(dlsym(s_library, "zor_createObjectFromName"), nullptr);
}

TEST_F(PluginBoundary, TheProbeAdoptsTheProgramsApplicationDataAndRegistersItsClassThere) {
  ApplicationData* appData = s_appData;
  ASSERT_EQ(appData->commonInitialize(), TRUE);
  appData->m_coreInitializeFunction = hostCoreInitialize;

  testing::internal::CaptureStdout();
  ASSERT_EQ(s_initialize(appData), TRUE);
  const std::string log = testing::internal::GetCapturedStdout();

  // The probe ran this program's module operation on this object and read its core table.
  EXPECT_EQ(g_coreInitializations, 1);
  EXPECT_EQ(appData->m_coreState, 1u);
  // Its own logger wrote through this object's log operations.
  EXPECT_NE(log.find(" INFO  abiprobe bool_t zor_plugin_initialize(zor::ApplicationData*) - Host root object: "
                     "Object\n"),
            std::string::npos)
      << log;

  // The program's own classes, registered by its core module, and the probe's two classes.
  ASSERT_EQ(appData->m_objectAllocatorsByName.getSize(), g_coreClassCount + 2);
  zor::IObject* byName = zor_createObjectFromName("PluginProbe");
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(std::string(byName->getClassName().getData()), "PluginProbe");
  EXPECT_EQ(byName->findClassGUID(PROBE_GUID), TRUE);
  EXPECT_EQ(byName->findClassGUID(ZOR_OBJECT_CLASS_GUID), FALSE);
  EXPECT_EQ(byName->addRef(), byName);
  EXPECT_EQ(byName->getRefCount(), 1u);
  byName->release();
  byName->release();

  zor::IObject* byGUID = zor_createObjectFromGUIDAndTypeName(PROBE_GUID, "");
  ASSERT_NE(byGUID, nullptr);
  EXPECT_TRUE(byGUID->getClassGUID() == PROBE_GUID);
  zor_releaseObject(byGUID);
}

// The field names in declaration order, for the messages.
const char* const FIELD_NAMES[] = {
#define ZOR_ABI_NAME(p_name) #p_name,
    ZOR_ABI_APPLICATION_DATA_FIELDS(ZOR_ABI_NAME)
#undef ZOR_ABI_NAME
};

TEST_F(PluginBoundary, TheProbeSeesTheApplicationDataLaidOutAsTheProgramDoes) {
  ASSERT_NE(s_reportLayout, nullptr);
  zor_abi_test::LayoutReport program;
  zor_abi_test::LayoutReport probe;
  memset(&program, 0xff, sizeof(program));
  memset(&probe, 0xff, sizeof(probe));
  zor_abi_test::fillLayoutReport(s_appData, program);
  s_reportLayout(s_appData, &probe);
  EXPECT_EQ(probe.m_objectSize, program.m_objectSize);
  for (size_t i = 0; i < zor_abi_test::FIELD_COUNT; ++i) {
    EXPECT_EQ(probe.m_fieldOffsets[i], program.m_fieldOffsets[i]) << FIELD_NAMES[i];
  }
  // The operations sit in the frozen slots after the two destructors, on both sides.
  for (size_t i = 0; i < zor_abi_test::OPERATION_COUNT; ++i) {
    EXPECT_EQ(program.m_operationSlots[i], i + 2) << "operation " << i;
    EXPECT_EQ(probe.m_operationSlots[i], i + 2) << "operation " << i;
  }
}

TEST_F(PluginBoundary, TheProgramCreatesCopiesAndReleasesThePlugInsWrapperOfItsRootObject) {
  s_appData->m_coreInitializeFunction = hostCoreInitialize;
  testing::internal::CaptureStdout();
  ASSERT_EQ(s_initialize(s_appData), TRUE);
  testing::internal::GetCapturedStdout();

  zor::IObject* first = zor_createObjectFromName("PluginWrapped");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(std::string(first->getClassName().getData()), "PluginWrapped");
  EXPECT_EQ(first->findClassGUID(WRAPPED_GUID), TRUE);
  EXPECT_EQ(first->findClassGUID(ZOR_OBJECT_CLASS_GUID), TRUE);
  // Inside is this program's core object: its companion is this program's root companion, and
  // the wrapper is its TLI object.
  EXPECT_NE(dynamic_cast<zor::ObjectRootReserved*>(first->getObjectReserved()), nullptr);
  EXPECT_EQ(first->getTLIObject(), first);

  first->setDeferredFile(zor::String("plugin/part.bin"));
  const zor::GUID_t guid = first->getGUID();
  zor::IObject* second = zor_createObjectFromGUIDAndTypeName(WRAPPED_GUID, "");
  ASSERT_NE(second, nullptr);
  second->copy(first);
  EXPECT_TRUE(second->getGUID() == guid);
  ASSERT_NE(second->getDeferredFile(), nullptr);
  EXPECT_EQ(std::string(second->getDeferredFile()->getData()), "plugin/part.bin");

  EXPECT_EQ(first->addRef(), first);
  EXPECT_EQ(first->getRefCount(), 1u);
  first->release();
  first->release();
  second->release();
}

TEST_F(PluginBoundary, AProbeOfAnotherMinorVersionIsRefusedBeforeItTouchesAnything) {
  ApplicationData newer(TRUE, FALSE);
  newer.m_frameworkVersion = zor_encodeVersion64(1, 6, 0);
  newer.m_coreInitializeFunction = hostCoreInitialize;
  testing::internal::CaptureStdout();
  EXPECT_EQ(s_initialize(&newer), FALSE);
  // The line goes to standard output in short form, or through the object the probe adopted in
  // an earlier test.
  EXPECT_NE(testing::internal::GetCapturedStdout().find(
                "Application framework version:1.6.0 is incompatible with module framework version:1.5.0. Cannot "
                "initialize plugin module: abiprobe\n"),
            std::string::npos);
  EXPECT_EQ(g_coreInitializations, 0);
  EXPECT_EQ(newer.m_coreState, 0u);
  EXPECT_TRUE(newer.m_objectAllocatorsByName.isEmpty());
}

}  // namespace
