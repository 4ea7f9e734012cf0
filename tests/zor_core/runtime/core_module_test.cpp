/*
 * Drives the core module's initialise and deinitialise functions against an application data
 * object and checks what they leave behind. Most tests start from the fixture's installed
 * m_appData, run the module through the member coreInitialize or the free function of the same
 * name, and then read the shared state: module states, table slot 0, the allocator maps, the file
 * format map and the list of deinitialise functions. Lookups by name take no application data
 * argument, so they answer for whichever object is installed at that moment. The remaining tests
 * cover the refusals: a null argument, another version, a failed common module and a null core
 * table.
 */
#include "zor_core/runtime/core_module.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "zor_common/object/i_object.h"
#include "zor_common/application/application_data.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_core/class_rows.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/application/version.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"

namespace {

using zor::ApplicationData;
using zor::IObject;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

class CoreModuleTest : public zor_core_test::InstalledApplicationData {};

// Probes by making an Object through the name lookup and releasing it at once, so the probe holds
// no reference afterwards. A null result is taken as "not registered".
bool isObjectRegistered() {
  IObject* object = zor_createObjectFromName(String("Object"));
  if (object == nullptr) {
    return false;
  }
  object->release();
  return true;
}

// A plain TEST without the fixture, so no application data is installed. coreDeinitialize takes no
// argument, so the null it reports is that of the installed object. Both texts are compared whole,
// which also rules out further output.
TEST(CoreModuleWithoutApplicationData, RefusesANullApplicationData) {
  const std::string log = captureStdout([] { EXPECT_EQ(zor::coreInitialize(nullptr), FALSE); });
  EXPECT_EQ(log, "WARN : Application data is NULL, cannot initialize component module: core\n");
  EXPECT_EQ(captureStdout([] { zor::coreDeinitialize(); }),
            "WARN : Application data is NULL, cannot deinitialize module: core\n");
}

TEST_F(CoreModuleTest, InitialisesCommonRegistersObjectAndFillsItsTableSlot) {
  // Read before the run, so that the non-null check further down shows that this run filled the
  // slot.
  EXPECT_EQ(m_appData->m_core->m_slots[0], nullptr);
  EXPECT_FALSE(isObjectRegistered());

  std::string log = captureStdout([this] { EXPECT_EQ(m_appData->coreInitialize(), TRUE); });
  EXPECT_EQ(log, "");
  EXPECT_EQ(m_appData->m_coreState, zor::ZOR_MODULE_STATE_INITIALIZED);
  // The test asked for core alone; common reaching this state shows that core brings up its
  // dependency itself.
  EXPECT_EQ(m_appData->m_commonState, zor::ZOR_MODULE_STATE_INITIALIZED);
  EXPECT_NE(m_appData->m_core->m_slots[0], nullptr);
  EXPECT_TRUE(isObjectRegistered());

  // Deinitialised in the reverse order: core first, then common.
  ASSERT_EQ(m_appData->m_deinitializeFunctions.getSize(), 2u);
  // The size was asserted just before because the iterator is dereferenced twice without being
  // compared with the end.
  auto position = m_appData->m_deinitializeFunctions.beginConst();
  EXPECT_EQ(*position, &zor::coreDeinitialize);
  ++position;
  EXPECT_EQ(*position, &zor::commonDeinitialize);

  // With the application data installed the deinitialise function leaves everything in place.
  log = captureStdout([] { zor::coreDeinitialize(); });
  EXPECT_EQ(log, "");
  EXPECT_TRUE(isObjectRegistered());
  // The typed factory is tried besides the name lookup, so both ways of making an Object are shown
  // to outlast the call.
  IObject* object = zor_createObject<IObject>();
  ASSERT_NE(object, nullptr);
  object->release();
}

// Whether some allocator is registered under p_classGUID, with any template type name.
bool isRegisteredUnderGUID(const ApplicationData* p_appData, const zor::GUID_t& p_classGUID) {
  // A linear scan, because the map's key is a pair of GUID and type name and a direct find would
  // need both halves. A class family registered once per key type matches on whichever of its
  // entries comes first.
  for (auto it = p_appData->m_objectAllocatorsByGUID.beginConst(); it != p_appData->m_objectAllocatorsByGUID.endConst();
       ++it) {
    if (it->m_first.m_first == p_classGUID) {
      return true;
    }
  }
  return false;
}

// Every core row with a GUID, and whether its kind registers the class.
const zor_core_test::ClassRow CORE_CLASSES[] = {ZOR_CLASS_ROWS_WITH_GUID(ZOR_CLASS_GUID_ROWS_CORE)};

TEST_F(CoreModuleTest, RegistersEveryClassOfItsRowsButTheTwoFormatBases) {
  ASSERT_EQ(m_appData->coreInitialize(), TRUE);
  // The bases of the object formats are never made themselves: a document names its format's
  // own serializer or deserializer. They are the module's only rows that name a GUID alone.
  std::vector<std::string> guidOnly;
  // Each row is checked in both directions: a registered kind must be found and a GUID-only kind
  // must not be. The names of the latter are collected in row order, so the final comparison fixes
  // their order as well as their number.
  for (const zor_core_test::ClassRow& row : CORE_CLASSES) {
    SCOPED_TRACE(row.m_className);
    if (!row.m_registered) {
      guidOnly.push_back(row.m_className);
    }
    EXPECT_EQ(isRegisteredUnderGUID(m_appData, *row.m_guid), row.m_registered)
        << (row.m_registered ? "a row of the core module but not registered" : "a GUID-only row registered");
  }
  EXPECT_EQ(guidOnly, (std::vector<std::string>{"Serializer", "Deserializer"}));
}

TEST_F(CoreModuleTest, ASecondRunChangesNothing) {
  EXPECT_EQ(zor::coreInitialize(m_appData), TRUE);
  const size_t byName = m_appData->m_objectAllocatorsByName.getSize();
  const size_t byGUID = m_appData->m_objectAllocatorsByGUID.getSize();
  const size_t formats = m_appData->m_serializerFileFormats.getSize();
  // Without this lower bound, two runs that registered nothing at all would pass the name
  // comparison below.
  EXPECT_GE(byName, 1u);
  EXPECT_EQ(zor::coreInitialize(m_appData), TRUE);
  EXPECT_EQ(m_appData->m_objectAllocatorsByName.getSize(), byName);
  EXPECT_EQ(m_appData->m_objectAllocatorsByGUID.getSize(), byGUID);
  EXPECT_EQ(m_appData->m_serializerFileFormats.getSize(), formats);
  // Core and common, each once.
  ASSERT_EQ(m_appData->m_deinitializeFunctions.getSize(), 2u);
  EXPECT_EQ(m_appData->m_deinitializeFunctions.frontConst(), &zor::coreDeinitialize);
}

TEST_F(CoreModuleTest, TheModuleRunsAgainOnceTheApplicationDataHasDeinitialisedIt) {
  ASSERT_EQ(m_appData->coreInitialize(), TRUE);
  m_appData->deinitialize();
  // Shows that the application data's own deinitialize removes the registration, unlike a direct
  // call of zor::coreDeinitialize.
  EXPECT_FALSE(isObjectRegistered());
  // Set by hand between the runs, so the second run does not depend on what deinitialize left in
  // this pointer.
  m_appData->m_coreInitializeFunction = &zor::coreInitialize;
  ASSERT_EQ(m_appData->coreInitialize(), TRUE);
  EXPECT_TRUE(isObjectRegistered());
  // Two again rather than four: the entries of the first run did not survive deinitialize.
  EXPECT_EQ(m_appData->m_deinitializeFunctions.getSize(), 2u);
}

TEST_F(CoreModuleTest, TheFourFileFormatsFindTheirSerializerAndDeserializer) {
  struct FormatCase {
    const char* m_format;
    const char* m_serializer;
    const char* m_deserializer;
  };
  const FormatCase cases[] = {
      {"raw", "RawSerializer", "RawDeserializer"},
      {"zbf", "ZbfSerializer", "ZbfDeserializer"},
      {"xml", "XmlSerializer", "XmlDeserializer"},
      {"json", "JsonSerializer", "JsonDeserializer"},
  };
  // Common runs alone first, so the null lookups below show that the formats come from core and
  // not from common.
  ASSERT_EQ(m_appData->commonInitialize(), TRUE);
  // The captured text is dropped; only the null results count here.
  captureStdout([&] {
    for (const FormatCase& c : cases) {
      EXPECT_EQ(zor_getSerializerFromFileFormat(String(c.m_format)), nullptr) << c.m_format;
      EXPECT_EQ(zor_getDeserializerFromFileFormat(String(c.m_format)), nullptr) << c.m_format;
    }
  });

  ASSERT_EQ(m_appData->coreInitialize(), TRUE);
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.m_format);
    auto found = m_appData->m_serializerFileFormats.find(c.m_format);
    ASSERT_NE(found, m_appData->m_serializerFileFormats.end());
    // The map's value repeats its key, for example "raw" leads to "raw".
    EXPECT_EQ(std::string(found->m_second.getData()), c.m_format);
    zor::ISerializer* serializer = zor_getSerializerFromFileFormat(String(c.m_format));
    ASSERT_NE(serializer, nullptr);
    // The static type is just the interface, so the class name is what tells that the right
    // concrete serializer was made.
    EXPECT_EQ(std::string(zor_getClassName(serializer).getData()), c.m_serializer);
    serializer->release();
    zor::IDeserializer* deserializer = zor_getDeserializerFromFileFormat(String(c.m_format));
    ASSERT_NE(deserializer, nullptr);
    EXPECT_EQ(std::string(zor_getClassName(deserializer).getData()), c.m_deserializer);
    deserializer->release();
  }
  EXPECT_EQ(m_appData->m_serializerFileFormats.getSize(), 4u);
}

struct VersionCase {
  unsigned int m_major;
  unsigned int m_minor;
  unsigned int m_patch;
  bool m_accepted;
};

// The module is 1.5.0: only the patch part may differ.
const VersionCase VERSION_CASES[] = {
    {1, 5, 0, true}, {1, 5, 7, true}, {1, 6, 0, false}, {1, 4, 9, false}, {2, 5, 0, false}, {0, 5, 0, false},
};

TEST_F(CoreModuleTest, ModulesOfAnotherMajorOrMinorVersionAreRefused) {
  for (const VersionCase& c : VERSION_CASES) {
    // The same text labels the trace and forms part of the expected warning, for example 1, 4 and
    // 9 give "1.4.9".
    const std::string version =
        std::to_string(c.m_major) + "." + std::to_string(c.m_minor) + "." + std::to_string(c.m_patch);
    SCOPED_TRACE(version);
    // Another application data than the installed one: a refusal must not install it.
    ApplicationData* other = new ApplicationData(TRUE, FALSE);
    other->m_frameworkVersion = zor_encodeVersion64(c.m_major, c.m_minor, c.m_patch);
    // Both objects carry the version under test, so the outcome does not hinge on which of the two
    // is read.
    m_appData->m_frameworkVersion = other->m_frameworkVersion;
    zor::bool_t result = FALSE;
    const std::string log = captureStdout([&] { result = zor::coreInitialize(other); });
    if (c.m_accepted) {
      EXPECT_EQ(result, TRUE);
      // An accepted run installs the object it was given, so the registration probe on the next
      // line asks other and no longer m_appData.
      EXPECT_EQ(zor_getApplicationData(), other);
      EXPECT_TRUE(isObjectRegistered());
      // Back to a fresh installed object for the next case.
      SetUp();
      continue;
    }
    EXPECT_EQ(result, FALSE);
    EXPECT_EQ(zor_getApplicationData(), m_appData);
    EXPECT_TRUE(contains(
        log,
        " WARN  core bool_t zor::coreInitialize(ApplicationData*) - Application framework version:" + version +
            " is incompatible with module framework version:1.5.0. Cannot initialize component "
            "module: core\n"))
        << log;
    // A successful run adds both common and core to the deinitialise list, so an empty list shows
    // that a refused run left no trace of common either.
    EXPECT_TRUE(other->m_objectAllocatorsByName.isEmpty());
    EXPECT_TRUE(other->m_deinitializeFunctions.isEmpty());
    EXPECT_EQ(other->m_core->m_slots[0], nullptr);
    // A refused object was never installed, so the test still owns it.
    delete other;
  }
}

TEST_F(CoreModuleTest, AFailedCommonModuleFailsTheCoreModuleWithoutASecondAttempt) {
  // The failure is preset rather than provoked. Since common initialises normally in the other
  // tests, the state still being FAILED at the end shows that core did not run it again.
  m_appData->m_commonState = zor::ZOR_MODULE_STATE_FAILED;
  const std::string log = captureStdout([this] { EXPECT_EQ(m_appData->coreInitialize(), FALSE); });
  EXPECT_TRUE(contains(log,
                       " WARN  core bool_t zor::coreInitialize(ApplicationData*) - Unable to initialize "
                       "component module dependency: common\n"))
      << log;
  EXPECT_EQ(m_appData->m_coreState, zor::ZOR_MODULE_STATE_FAILED);
  EXPECT_EQ(m_appData->m_commonState, zor::ZOR_MODULE_STATE_FAILED);
  EXPECT_FALSE(isObjectRegistered());
  EXPECT_TRUE(m_appData->m_deinitializeFunctions.isEmpty());
  EXPECT_EQ(m_appData->m_core->m_slots[0], nullptr);
}

// EXPECT_EXIT runs its block in a child process, so clearing m_core there leaves this process's
// m_appData intact. Both children must die of SIGABRT. The matcher reads the child's standard
// error, so the second block points standard output at it with dup2 to let the assertion text be
// matched; the first accepts whatever text arrives.
TEST_F(CoreModuleTest, AMissingCoreTableEndsTheProcessWithAFailureStatus) {
  EXPECT_EXIT(
      {
        m_appData->m_core = nullptr;
        zor::coreInitialize(m_appData);
      },
      testing::KilledBySignal(SIGABRT), "");
  // The assertion line itself, read back from standard output of a second child.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        m_appData->m_core = nullptr;
        zor::coreInitialize(m_appData);
      },
      testing::KilledBySignal(SIGABRT), "assert\\(p_appData->m_core != NULL\\)");
}

}  // namespace
