// The program text parser over the tokens the C front end's lexer reads from any bytes, with the
// C tables and rules that make one node of each identifier, literal and type word and parse the
// right operand of "=" through a nested line: a parse of an initialised parser always succeeds,
// leaves a translation unit whose every node prints, and nesting of any depth ends in a
// diagnostic rather than in the stack's end.
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/containers/array.h"
#include "zor_common/language/ast_nodes.h"
#include "zor_common/parsing/i_lexer.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_json_writer.h"
#include "zor_common/text/string.h"
#include "zor_language/parsing/program_text_parser.h"

namespace {

// Turns each token into at most one node, whatever the surrounding text, so that any token run
// gives the parser something to build. The rule has no state, which is why clone can return a new
// object. Only a punctuator can be left unmatched.
class OneNodeRule : public zor::SyntaxRule {
 public:
  zor::SyntaxRule* clone() const override { return new OneNodeRule(); }
  zor::SyntaxRuleStateEnum evaluate(zor::IProgramTextParser* p_parser, zor::QueueReservedASTNode* p_queue, uint32_t,
                                    zor::ASTNode* p_parent, const zor::String*, const zor::Token& p_token,
                                    zor::ASTNode*& p_node, zor::String*&) override {
    const zor::String text(p_token.m_text);
    switch (p_token.m_type) {
      case zor::TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER: {
        zor::IdentifierExpressionASTNode* identifier = new zor::IdentifierExpressionASTNode();
        identifier->name = text;
        p_node = identifier;
        return zor::ZOR_SYNTAX_RULE_STATE_MATCHED;
      }
      case zor::TokenTypeEnum::ZOR_TOKEN_TYPE_KEYWORD: {
        zor::TypeNameASTNode* type = new zor::TypeNameASTNode();
        type->typeSpecifier = text;
        p_node = type;
        return zor::ZOR_SYNTAX_RULE_STATE_MATCHED;
      }
      case zor::TokenTypeEnum::ZOR_TOKEN_TYPE_PUNCTUATOR: {
        // An "=" needs something queued before it to serve as a left operand: in "a=b" it matches,
        // at the start of a line it does not. Every other punctuator is left to the parser's own
        // terminators, operators and groupers.
        if (!(text == "=") || p_queue->list.isEmpty()) {
          return zor::ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
        }
        zor::Token* exitToken = nullptr;
        zor::ParserExitReasonEnum reason = zor::ZOR_PARSER_EXIT_REASON_END_OF_TOKENS;
        size_t position = 0;
        // This call makes the nesting follow the input: in "a=b=c" the line read for the first "="
        // meets the second one and calls evaluate again, one level deeper. A long chain of "="
        // therefore tests the parser's depth limit.
        zor::ASTNode* right = p_parser->parseLine(1, p_parent, nullptr, nullptr, exitToken, reason, position);
        // A node is required even when no operand follows, as in "a=;".
        ZOR_FUZZ_CHECK(right != nullptr);
        zor::AssignmentExpressionASTNode* assignment = new zor::AssignmentExpressionASTNode();
        assignment->operatorText = text;
        assignment->right = right;
        // A terminator, a separator or a closing text is left for the enclosing line to read.
        if (reason == zor::ZOR_PARSER_EXIT_REASON_UNEXPECTED_TOKEN || reason == zor::ZOR_PARSER_EXIT_REASON_RULE_ERROR) {
          // After these two exits the parser moves on to the position that the nested line
          // reported, so that the enclosing line does not start again on tokens already handled.
          p_parser->setCurrentTokenPos(position);
        }
        p_node = assignment;
        return zor::ZOR_SYNTAX_RULE_STATE_MATCHED;
      }
      // Takes all remaining token types, so a type added to the lexer becomes a literal here too.
      default: {
        zor::LiteralExpressionASTNode* literal = new zor::LiteralExpressionASTNode();
        literal->value = text;
        p_node = literal;
        return zor::ZOR_SYNTAX_RULE_STATE_MATCHED;
      }
    }
  }
};

// Sets the C tables of the lexer. The punctuators include "=", which OneNodeRule looks for, and
// every terminator, separator and bracket given to the parser in the entry point; a text added
// there belongs in this list as well.
void configureForC(zor::ILexer* p_lexer) {
  for (const char* filler : {" ", "\t", "\n", "\r"}) p_lexer->pushBackFiller(zor::String(filler));
  p_lexer->pushBackKeywords(zor::String("int char void const static struct return"));
  p_lexer->pushBackPunctuators(zor::String("( ) [ ] { } ; , = + - * / < > ! & |"));
  p_lexer->setInlineCommentWord(zor::String("//"));
  p_lexer->setBeginCommentWord(zor::String("/*"));
  p_lexer->setEndCommentWord(zor::String("*/"));
}

}  // namespace

// The order matters: the lexer gets its tables and input before the parser takes it, and the
// parser gets all its tables and the rule before initialize, which comes before parse.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  zor::ILexer* lexer = zor_createObject<zor::ILexer>();
  ZOR_FUZZ_CHECK(lexer != nullptr);
  configureForC(lexer);
  zor::Array<uint8_t>* input = new zor::Array<uint8_t>();
  input->pushBackRange(p_data, p_size);
  lexer->setInputData(input);
  // Only this function's reference is given up; input is not touched again.
  input->release();

  zor::ProgramTextParser* parser = new zor::ProgramTextParser();
  parser->setLexer(lexer);
  lexer->release();
  parser->pushBackLineTerminator(zor::String(";"));
  parser->pushBackOperator(zor::OperatorDescriptor(zor::String("a,b"), zor::String(","), 1, 0, 0, 0));
  // Opens with the same "(" as the first grouper below, so the parser has to tell a cast from a
  // parenthesised expression on arbitrary tokens.
  parser->pushBackOperator(zor::OperatorDescriptor(zor::String("(t)a"), zor::String("("), zor::String(")"), 1, 41, 5, 13));
  parser->pushBackGrouper(zor::GrouperDescriptor(zor::String("("), zor::String(")"), 0, 0));
  parser->pushBackGrouper(zor::GrouperDescriptor(zor::String("["), zor::String("]"), 0, 0));
  parser->pushBackGrouper(zor::GrouperDescriptor(zor::String("{"), zor::String("}"), zor::ZOR_AST_NODE_KIND_ARRAY_EXPRESSION, 1));
  parser->pushBackSyntaxRule(new OneNodeRule());
  ZOR_FUZZ_CHECK(parser->initialize());
  ZOR_FUZZ_CHECK(parser->parse());
  // The unit is not released here, so it is used only while the parser is still held.
  zor::TranslationUnitASTNode* unit = parser->getTranslationUnit();
  ZOR_FUZZ_CHECK(unit != nullptr);
  // Malformed text must not stop the parse early: for the four tokens of "a=b;" the position has
  // to end at 4.
  ZOR_FUZZ_CHECK(parser->getCurrentTokenPos() == parser->getTokens().getSize());

  zor::IJsonWriter* writer = zor_createObject<zor::IJsonWriter>();
  ZOR_FUZZ_CHECK(writer != nullptr);
  zor::Array<unsigned char>* out = new zor::Array<unsigned char>();
  writer->setOutputData(out);
  // Printing visits the tree, so a broken node shows up here even though the parse reported
  // success.
  unit->beginJson(writer);
  unit->printJson(writer);
  unit->endJson(writer);
  // Holds for empty input too: a unit without statements must still print something.
  ZOR_FUZZ_CHECK(out->getSize() != 0);
  writer->release();
  out->release();
  parser->release();
  return 0;
}
