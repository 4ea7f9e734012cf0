// Shared by the syntax tree's tests: the core module's JSON writer over a fresh output, and a node
// printed as a whole document.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "zor_common/containers/array.h"
#include "zor_common/language/ast_nodes.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_json_writer.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_core/core_test_support.h"

namespace zor_ast_test {

class ASTTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }

  // beginJson, printJson and endJson on p_node with one writer, into an empty output.
  static std::string printDocument(zor::ASTNode* p_node) {
    zor::IJsonWriter* writer = zor_createObject<zor::IJsonWriter>();
    EXPECT_NE(writer, nullptr);
    zor::Array<unsigned char>* out = new zor::Array<unsigned char>();
    writer->setOutputData(out);
    p_node->beginJson(writer);
    p_node->printJson(writer);
    p_node->endJson(writer);
    const std::string text(reinterpret_cast<const char*>(out->getData()), out->getSize());
    writer->release();
    out->release();
    return text;
  }
};

inline zor::IdentifierExpressionASTNode* identifier(const char* p_name) {
  zor::IdentifierExpressionASTNode* node = new zor::IdentifierExpressionASTNode();
  node->name = p_name;
  return node;
}

}  // namespace zor_ast_test
