// The language module's start-up: the version rule, the application data's once-only entry, and
// every class filed under its name and under (class GUID, "").
#include <gtest/gtest.h>

#include <string>

#include "zor_common/application/version.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_language/language_module.h"
#include "zor_language/language_test_support.h"

namespace zor_language_module_test {

using zor::String;
using zor_language_test::LanguageRow;

// The fixture adds no set-up of its own, so each test chooses its way in: calling
// zor::languageInitialize directly, or storing it in the application data and calling that entry.
class LanguageModuleTest : public zor_core_test::InstalledApplicationData {
 protected:
  // Compares function addresses, so entries for other functions in the list are passed over, and a
  // second registration of the same function would count as 2.
  size_t countDeinitializers() const {
    size_t count = 0;
    for (auto it = m_appData->m_deinitializeFunctions.beginConst(); it != m_appData->m_deinitializeFunctions.endConst();
         ++it) {
      count += *it == &zor::languageDeinitialize ? 1 : 0;
    }
    return count;
  }
};

TEST_F(LanguageModuleTest, AcceptsAnotherPatchAndRefusesAnotherMinorVersion) {
  // The module was built for 1.5.0, so 1.5.9 differs in the patch number alone and is accepted,
  // while 1.6.0 below differs in the minor number and is refused.
  m_appData->m_frameworkVersion = zor_encodeVersion64(1, 5, 9);
  EXPECT_TRUE(zor::languageInitialize(m_appData));

  m_appData->m_frameworkVersion = zor_encodeVersion64(1, 6, 0);
  const std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(zor::languageInitialize(m_appData)); });
  EXPECT_NE(log.find("Application framework version:1.6.0 is incompatible with module framework version:1.5.0. "
                     "Cannot initialize component module: language"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("language"), std::string::npos) << log;
}

TEST_F(LanguageModuleTest, RefusesMissingApplicationData) {
  const std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(zor::languageInitialize(nullptr)); });
  EXPECT_NE(log.find("Application data is NULL, cannot initialize component module: language"), std::string::npos)
      << log;
}

TEST_F(LanguageModuleTest, TheApplicationDataRunsTheStoredFunctionOnce) {
  // No function is stored yet, so the entry has nothing to run and answers FALSE with a message.
  std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_appData->languageInitialize()); });
  EXPECT_NE(log.find("Cannot initialize module:language before prepare call"), std::string::npos) << log;

  m_appData->m_languageInitializeFunction = &zor::languageInitialize;
  ASSERT_TRUE(m_appData->languageInitialize());
  // The allocator count after the first call is the baseline: the second call must also succeed,
  // yet leave the count as it is and the deinitializer filed once.
  const uint64_t registered = m_appData->m_objectAllocatorsByGUID.getSize();
  ASSERT_TRUE(m_appData->languageInitialize());
  EXPECT_EQ(m_appData->m_objectAllocatorsByGUID.getSize(), registered);
  EXPECT_EQ(countDeinitializers(), 1u);
  EXPECT_EQ(*m_appData->m_deinitializeFunctions.beginConst(), &zor::languageDeinitialize);
}

TEST_F(LanguageModuleTest, EveryClassIsMadeByItsNameAndByItsGUID) {
  ASSERT_TRUE(zor::languageInitialize(m_appData));
  const std::vector<LanguageRow> rows = zor_language_test::languageRows();
  // Without a fixed count an empty or shortened row table would let the loop below pass while
  // testing little or nothing.
  ASSERT_EQ(rows.size(), 21u);
  for (const LanguageRow& row : rows) {
    SCOPED_TRACE(row.m_class);
    zor::IObject* byName = zor_createObjectFromName(String(row.m_class));
    zor::IObject* byGUID = zor_createObjectFromGUIDAndTypeName(row.m_guid, String());
    ASSERT_NE(byName, nullptr);
    ASSERT_NE(byGUID, nullptr);
    EXPECT_EQ(std::string(byName->getClassName().getData()), row.m_class);
    EXPECT_EQ(std::string(byGUID->getClassName().getData()), row.m_class);
    EXPECT_TRUE(byName->getClassGUID() == row.m_guid);
    EXPECT_TRUE(byGUID->findClassGUID(row.m_guid));
    // Both creations hand the caller a reference, so each object is released on its own.
    byName->release();
    byGUID->release();
  }
}

}  // namespace zor_language_module_test
