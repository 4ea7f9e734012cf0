// Shared by the C parser's tests: a parser made through its wrapper over a C text, and a node's
// JSON on one line.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/language/ast_node.h"
#include "zor_common/language/ast_nodes.h"
#include "zor_common/serialization/i_json_writer.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_program_parser.h"
#include "zor_core/parsing/lexer_test_support.h"
#include "zor_language/language_test_support.h"

namespace zor_ansi_c_test {

using zor_language_test::compactJson;

using namespace zor;

// Nodes as the C rules build them.
inline TypeNameASTNode* typeName(const char* p_specifier, uint8_t p_isConst = 0) {
  TypeNameASTNode* node = new TypeNameASTNode();
  node->typeSpecifier = p_specifier;
  node->isConst = p_isConst;
  return node;
}

// struct or union p_tag { int <p_members>; }
inline TypeNameASTNode* composite(bool p_union, const char* p_tag, const std::vector<const char*>& p_members);

inline IdentifierExpressionASTNode* identifier(const char* p_name) {
  IdentifierExpressionASTNode* node = new IdentifierExpressionASTNode();
  node->name = p_name;
  return node;
}

// A declarator with p_stars pointer levels and the array dimensions given (none: no array).
inline VariableDeclaratorASTNode* declarator(const char* p_name, uint32_t p_stars = 0,
                                      const std::vector<uint64_t>& p_dimensions = {}, ASTNode* p_init = nullptr) {
  VariableDeclaratorASTNode* node = new VariableDeclaratorASTNode();
  node->name = identifier(p_name);
  // With no stars the pointers member is left as the constructor set it, so a plain declarator
  // carries no pointer node at all.
  if (p_stars != 0) {
    PointersASTNode* pointers = new PointersASTNode();
    // Each level adds one const flag of 0 and one star, keeping the two in step: p_stars 2 gives
    // constFlags {0, 0} and raw "**".
    for (uint32_t i = 0; i < p_stars; ++i) {
      pointers->constFlags.pushBack(0);
      pointers->raw += "*";
    }
    node->pointers = pointers;
  }
  if (!p_dimensions.empty()) {
    StaticArrayASTNode* array = new StaticArrayASTNode();
    for (uint64_t d : p_dimensions) {
      array->dimensions.pushBack(d);
      // A dimension of 0 stands for empty brackets: {2, 3} gives raw "[2][3]", and {0, 3} gives
      // "[][3]".
      array->raw += d == 0 ? String("[]") : String::newFormatted("[%llu]", static_cast<unsigned long long>(d));
    }
    // A lone unsized dimension keeps its raw "[]" but leaves the dimensions empty. In {0, 3} the 0
    // stays in the list, since the test asks for exactly one dimension.
    if (p_dimensions.size() == 1 && p_dimensions[0] == 0) {
      array->dimensions.clear();
    }
    node->staticArray = array;
  }
  node->init = p_init;
  return node;
}

// Defined after declarator(), which it calls for each member. The flags and the raw text both
// follow p_union, so composite(true, "U", {}) has isUnion 1, isStruct 0 and raw "union U".
inline TypeNameASTNode* composite(bool p_union, const char* p_tag, const std::vector<const char*>& p_members) {
  TypeNameASTNode* node = typeName(p_union ? "union" : "struct");
  node->isStruct = p_union ? 0 : 1;
  node->isUnion = p_union ? 1 : 0;
  node->structTagName = p_tag;
  node->raw = String(p_union ? "union " : "struct ") + String(p_tag);
  for (const char* member : p_members) {
    // Every member gets its own declaration and its own type node: {"a", "b"} becomes two
    // declarations with one declarator each, not one declaration with two.
    VariableAndOrFunctionDeclarationASTNode* declaration = new VariableAndOrFunctionDeclarationASTNode();
    declaration->typeName = typeName("int");
    declaration->declarators.pushBack(declarator(member));
    node->structFields.pushBack(declaration);
  }
  return node;
}

// p_floatType 0 makes an integer: integerLiteralType 1 and floatLiteralType 0. Any other value is
// stored as the float type and leaves the integer type 0. literalKind is 1 either way.
inline LiteralExpressionASTNode* number(const char* p_text, uint32_t p_floatType = 0) {
  LiteralExpressionASTNode* node = new LiteralExpressionASTNode();
  node->literalKind = 1;
  node->integerLiteralType = p_floatType == 0 ? 1 : 0;
  node->floatLiteralType = p_floatType;
  node->value = p_text;
  node->raw = p_text;
  return node;
}

// Value and raw receive the same characters, so whatever quotes p_text has, or lacks, appear in
// both.
inline LiteralExpressionASTNode* text(const char* p_text) {
  LiteralExpressionASTNode* node = new LiteralExpressionASTNode();
  node->literalKind = 2;
  node->stringLiteralType = 1;
  node->value = p_text;
  node->raw = p_text;
  return node;
}

inline ArrayExpressionASTNode* list(const std::vector<ASTNode*>& p_elements) {
  ArrayExpressionASTNode* node = new ArrayExpressionASTNode();
  for (ASTNode* element : p_elements) {
    node->elements.pushBack(element);
  }
  return node;
}

inline UnaryExpressionASTNode* addressOf(const char* p_name) {
  UnaryExpressionASTNode* node = new UnaryExpressionASTNode();
  node->operatorText = "&";
  node->argument = identifier(p_name);
  return node;
}

class AnsiCParserTest : public zor_language_test::LanguageTest {
 protected:
  void TearDown() override {
    // A test that never called makeParser() has nothing to release. The parser goes before the
    // base class tears down what the tests share.
    if (m_parser != nullptr) {
      m_parser->release();
    }
    LanguageTest::TearDown();
  }

  // A parser through its wrapper with p_text as input, not yet initialised.
  zor::WAnsiCParser* makeParser(const std::string& p_text) {
    // The fixture tracks one parser at a time. A test that wants a second one has to release the
    // first before calling this again, because the pointer is overwritten.
    m_parser = new zor::WAnsiCParser();
    m_parser->initObjectInterface();
    zor::Array<uint8_t>* input = zor_lexer_test::makeInput(p_text);
    m_parser->setInputData(input);
    // Gives up the reference makeInput() returned, so the hand-over to the parser has to come
    // first.
    input->release();
    return m_parser;
  }

  // The messages' texts, one a line.
  std::string messages() const {
    std::string all;
    // Needs makeParser() to have run, as m_parser is used without a null check. No messages give
    // an empty string, and each message ends in a newline, the last one too.
    const zor::List<zor::ParserLogMessage*>& list = m_parser->getLogMessages();
    for (zor::List<zor::ParserLogMessage*>::const_iterator it = list.beginConst(); it != list.endConst(); ++it) {
      all += std::string((*it)->m_message.getData()) + "\n";
    }
    return all;
  }

  zor::WAnsiCParser* m_parser = nullptr;
};

}  // namespace zor_ansi_c_test
