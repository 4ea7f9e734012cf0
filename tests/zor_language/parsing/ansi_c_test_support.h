// Shared by the C parser's tests: a parser made through its wrapper over a C text, and a node's
// JSON on one line.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "zor_common/language/ast_node.h"
#include "zor_common/serialization/i_json_writer.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_program_parser.h"
#include "zor_core/parsing/lexer_test_support.h"
#include "zor_language/language_test_support.h"

namespace zor_ansi_c_test {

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

class AnsiCParserTest : public zor_language_test::LanguageTest {
 protected:
  void TearDown() override {
    if (m_parser != nullptr) {
      m_parser->release();
    }
    LanguageTest::TearDown();
  }

  // A parser through its wrapper with p_text as input, not yet initialised.
  zor::WAnsiCParser* makeParser(const std::string& p_text) {
    m_parser = new zor::WAnsiCParser();
    m_parser->initObjectInterface();
    zor::Array<uint8_t>* input = zor_lexer_test::makeInput(p_text);
    m_parser->setInputData(input);
    input->release();
    return m_parser;
  }

  // The messages' texts, one a line.
  std::string messages() const {
    std::string all;
    const zor::List<zor::ParserLogMessage*>& list = m_parser->getLogMessages();
    for (zor::List<zor::ParserLogMessage*>::const_iterator it = list.beginConst(); it != list.endConst(); ++it) {
      all += std::string((*it)->m_message.getData()) + "\n";
    }
    return all;
  }

  zor::WAnsiCParser* m_parser = nullptr;
};

}  // namespace zor_ansi_c_test
