// Shared by the language module's tests: an installed application data with the language module
// initialised through its entry, and the rows of the language classes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/reflection/class_guids_language.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_language/language_module.h"

namespace zor_language_test {

struct LanguageRow {
  const char* m_class;
  zor::GUID_t m_guid;
};

// The language classes the module registers, in the order of their rows.
inline std::vector<LanguageRow> languageRows() {
  std::vector<LanguageRow> rows;
#define ZOR_LANGUAGE_TEST_ROW(p_kind, p_class, p_constant, p_text) \
  if (std::string(#p_kind) == "BY_NAME") {                        \
    rows.push_back({#p_class, ZOR_##p_constant##_CLASS_GUID});    \
  }
  ZOR_CLASS_GUID_ROWS_LANGUAGE(ZOR_LANGUAGE_TEST_ROW)
#undef ZOR_LANGUAGE_TEST_ROW
  return rows;
}

class LanguageTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_appData->m_languageInitializeFunction = &zor::languageInitialize;
    ASSERT_TRUE(m_appData->languageInitialize());
  }
};

}  // namespace zor_language_test
