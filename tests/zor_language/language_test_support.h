// Shared by the language module's tests: an installed application data with the language module
// initialised through its entry, and the rows of the language classes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/language/ast_node.h"
#include "zor_common/reflection/class_guids_language.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_json_writer.h"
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
  if (std::string(#p_kind) == "BY_GUID") {                        \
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

// The node's JSON with the writer's line breaks and indentation dropped.
inline std::string compactJson(const zor::ASTNode* p_node) {
  zor::IJsonWriter* writer = zor_createObject<zor::IJsonWriter>();
  zor::Array<unsigned char>* out = new zor::Array<unsigned char>();
  writer->setOutputData(out);
  zor::ASTNode* node = const_cast<zor::ASTNode*>(p_node);
  node->beginJson(writer);
  node->printJson(writer);
  node->endJson(writer);
  std::string compact;
  bool lineStart = false;
  for (size_t i = 0; i < out->getSize(); ++i) {
    const char c = static_cast<char>(out->getData()[i]);
    if (c == '\n') {
      lineStart = true;
    } else if (!(lineStart && c == ' ')) {
      lineStart = false;
      compact += c;
    }
  }
  writer->release();
  out->release();
  return compact;
}

}  // namespace zor_language_test
