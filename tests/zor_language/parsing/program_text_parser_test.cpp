// The table-driven text parser over tokens of the core module's lexer, with the tables a C parser
// installs (";" ends a line, "," separates at precedence 0, "(" ")" and "[" "]" group, "{" "}" is
// an array or a block, "(" also carries a cast) and test rules that make one node of each
// identifier, literal and type word.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/language/ast_nodes.h"
#include "zor_common/parsing/i_lexer.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_json_writer.h"
#include "zor_core/core_test_support.h"
#include "zor_core/parsing/lexer_test_support.h"
#include "zor_language/language_test_support.h"
#include "zor_language/parsing/program_text_parser.h"

namespace zor_program_text_parser_test {

using namespace zor;
using zor_language_test::LanguageTest;

// An identifier, a literal or the type word "int" becomes one node; every other token is left to
// the parser.
class OneNodeRule : public SyntaxRule {
 public:
  // The rule has no state, so a new instance is a complete copy.
  SyntaxRule* clone() const override { return new OneNodeRule(); }
  SyntaxRuleStateEnum evaluate(IProgramTextParser*, QueueReservedASTNode*, uint32_t, ASTNode*, const String*,
                               const Token& p_token, ASTNode*& p_node, String*&) override {
    const String text(p_token.m_text);
    switch (p_token.m_type) {
      case TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER: {
        IdentifierExpressionASTNode* identifier = new IdentifierExpressionASTNode();
        identifier->name = text;
        p_node = identifier;
        return ZOR_SYNTAX_RULE_STATE_MATCHED;
      }
      case TokenTypeEnum::ZOR_TOKEN_TYPE_INTEGER_LITERAL: {
        LiteralExpressionASTNode* literal = new LiteralExpressionASTNode();
        // Only the kind, value and raw are filled in. The other literal fields are expected to
        // print as 0, as in the tree for "{1, 2};".
        literal->literalKind = 1;
        literal->value = text;
        literal->raw = text;
        p_node = literal;
        return ZOR_SYNTAX_RULE_STATE_MATCHED;
      }
      case TokenTypeEnum::ZOR_TOKEN_TYPE_KEYWORD:
        // Any other keyword is left unmatched, with p_node untouched.
        if (text == "int") {
          TypeNameASTNode* type = new TypeNameASTNode();
          type->typeSpecifier = text;
          p_node = type;
          return ZOR_SYNTAX_RULE_STATE_MATCHED;
        }
        return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
      // Punctuation such as "(" or "," ends up here, which leaves grouping and separating to the
      // parser's own tables.
      default:
        return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
    }
  }
};

// "return" is refused with a text, so the line ends as after a rule error.
class RefuseReturnRule : public SyntaxRule {
 public:
  SyntaxRule* clone() const override { return new RefuseReturnRule(); }
  SyntaxRuleStateEnum evaluate(IProgramTextParser*, QueueReservedASTNode*, uint32_t, ASTNode*, const String*,
                               const Token& p_token, ASTNode*&, String*& p_errorText) override {
    if (String(p_token.m_text) == "return") {
      // The text is allocated here and handed out through the reference; the rule keeps no pointer
      // to it.
      p_errorText = new String("no return here");
      return ZOR_SYNTAX_RULE_STATE_ERROR;
    }
    return ZOR_SYNTAX_RULE_STATE_NOT_MATCHED;
  }
};

// Keeps the current parser so that TearDown can release it even when an assertion ends a test
// early. Tests that build several parsers release each one themselves before making the next.
class ProgramTextParserTest : public LanguageTest {
 protected:
  void TearDown() override {
    if (m_parser != nullptr) {
      m_parser->release();
    }
    LanguageTest::TearDown();
  }

  // A parser over p_text with the C tables and the test rules; initialised unless told otherwise.
  ProgramTextParser* makeParser(const std::string& p_text, bool p_initialize = true, bool p_withLexer = true,
                                bool p_withRules = true) {
    m_parser = new ProgramTextParser();
    if (p_withLexer) {
      // The lexer is configured and given its text before the parser receives it; the local
      // references to the input and to the lexer are dropped as soon as each has been passed on.
      ILexer* lexer = zor_createObject<ILexer>();
      zor_lexer_test::configureForC(lexer);
      Array<uint8_t>* input = zor_lexer_test::makeInput(p_text);
      lexer->setInputData(input);
      input->release();
      m_parser->setLexer(lexer);
      lexer->release();
    }
    m_parser->pushBackLineTerminator(String(";"));
    m_parser->pushBackOperator(OperatorDescriptor(String("a,b"), String(","), 1, 0, 0, 0));
    // 41 is the m_id that the table test reads back for the opening "(". The same "(" is also
    // registered as a grouper below, so the parser has to tell a cast from a plain group.
    m_parser->pushBackOperator(OperatorDescriptor(String("(t)a"), String("("), String(")"), 1, 41, 5, 13));
    m_parser->pushBackGrouper(GrouperDescriptor(String("("), String(")"), 0, 0));
    m_parser->pushBackGrouper(GrouperDescriptor(String("["), String("]"), 0, 0));
    // Unlike the other two groupers, braces name a node kind. That is why "{1, 2}" is expected as
    // an ArrayExpression, while "(a, b)" becomes a SequenceExpression.
    m_parser->pushBackGrouper(GrouperDescriptor(String("{"), String("}"), ZOR_AST_NODE_KIND_ARRAY_EXPRESSION, 1));
    // Without rules initialize() is expected to fail, so a caller that passes false here must pass
    // false for p_initialize too.
    if (p_withRules) {
      m_parser->pushBackSyntaxRule(new RefuseReturnRule());
      m_parser->pushBackSyntaxRule(new OneNodeRule());
    }
    if (p_initialize) {
      // An EXPECT, because the ASSERT macros return without a value and cannot stand in a function
      // that returns a pointer.
      EXPECT_TRUE(m_parser->initialize());
    }
    return m_parser;
  }

  static std::string compactJson(const ASTNode* p_node) { return zor_language_test::compactJson(p_node); }

  ProgramTextParser* m_parser = nullptr;
};

// The pieces are joined as adjacent string literals, so p_items has to be a literal or a macro
// that yields one. Q("", PLAIN) is a queue with an empty list.
#define Q(p_items, p_grouper) \
  "{\"kind\":\"QueueReserved\", \"list\":[" p_items "], " p_grouper "}"
// PLAIN is for the queue of the line itself, PARENS for a queue that still remembers its
// parentheses. Only the cast case needs PARENS: "(a);" is expected to lose its group and leave
// just the identifier.
#define PLAIN "\"isGrouper\":\"false\", \"grouperOpen\":\"\", \"grouperClosed\":\"\""
#define PARENS "\"isGrouper\":\"true\", \"grouperOpen\":\"(\", \"grouperClosed\":\")\""
#define ID(p_name) "{\"kind\":\"IdentifierExpression\", \"name\":\"" p_name "\"}"

// m_position counts the tokens passed, the terminator included: "(a);" has four tokens and ends at
// 4.
struct LineCase {
  const char* m_text;
  ParserExitReasonEnum m_reason;
  size_t m_position;
  const char* m_tree;
};

TEST_F(ProgramTextParserTest, OneLineFromTheFirstToken) {
  // Malformed lines still return a tree and a position to go on from. "a ) b; c;" keeps a, skips
  // to just after the first ";" and stops at 4, leaving "c;" for the next line. In "(a; b;" the
  // first ";" stands inside an open group and does not end the line, so both identifiers are kept
  // and the position is 5.
  const LineCase cases[] = {
      {"(a, b);", ZOR_PARSER_EXIT_REASON_LINE_TERMINATOR, 6,
       Q("{\"kind\":\"SequenceExpression\", \"expressions\":[" ID("a") ", " ID("b") "]}", PLAIN)},
      {"(a);", ZOR_PARSER_EXIT_REASON_LINE_TERMINATOR, 4, Q(ID("a"), PLAIN)},
      {"(int)x;", ZOR_PARSER_EXIT_REASON_LINE_TERMINATOR, 5,
       Q("{\"kind\":\"QueueReserved\", \"list\":[{\"kind\":\"TypeName\", \"isTypedef\":\"false\", "
         "\"isStruct\":\"false\", \"isUnion\":\"false\", \"isEnum\":\"false\", \"isStatic\":\"false\", "
         "\"isConst\":\"false\", \"isShort\":\"false\", \"isLong\":\"false\", \"isSigned\":\"false\", "
         "\"isUnsigned\":\"false\", \"typeSpecifier\":\"int\", \"structTagName\":\"\", \"structFields\":[], "
         "\"raw\":\"\"}], " PARENS "}, " ID("x"),
         PLAIN)},
      {"(a", ZOR_PARSER_EXIT_REASON_END_OF_TOKENS, 2, Q(ID("a"), PLAIN)},
      {"(a; b;", ZOR_PARSER_EXIT_REASON_LINE_TERMINATOR, 5, Q(ID("a") ", " ID("b"), PLAIN)},
      {"a ) b; c;", ZOR_PARSER_EXIT_REASON_UNEXPECTED_TOKEN, 4, Q(ID("a"), PLAIN)},
      {"a ) b", ZOR_PARSER_EXIT_REASON_UNEXPECTED_TOKEN, 3, Q(ID("a"), PLAIN)},
      {"return a; b;", ZOR_PARSER_EXIT_REASON_RULE_ERROR, 3, Q("", PLAIN)},
      // A separator right after an opening grouper is offered to the rules, which refuse it.
      {"(, a);", ZOR_PARSER_EXIT_REASON_END_OF_TOKENS, 5, Q("", PLAIN)},
      {"{1, 2};", ZOR_PARSER_EXIT_REASON_LINE_TERMINATOR, 6,
       Q("{\"kind\":\"ArrayExpression\", \"elements\":[{\"kind\":\"LiteralExpression\", \"literalKind\":1, "
         "\"integerLiteralType\":0, \"floatLiteralType\":0, \"characterLiteralType\":0, \"stringLiteralType\":0, "
         "\"numericLiteralBase\":0, \"numericLiteralUnsigned\":0, \"numericLiteralLongCount\":0, \"value\":\"1\", "
         "\"raw\":\"1\"}, {\"kind\":\"LiteralExpression\", \"literalKind\":1, \"integerLiteralType\":0, "
         "\"floatLiteralType\":0, \"characterLiteralType\":0, \"stringLiteralType\":0, \"numericLiteralBase\":0, "
         "\"numericLiteralUnsigned\":0, \"numericLiteralLongCount\":0, \"value\":\"2\", \"raw\":\"2\"}]}",
         PLAIN)},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.m_text);
    makeParser(c.m_text);
    Token* exitToken = nullptr;
    // Preset to a reason that no case expects, and the position to 0, which no case expects
    // either, so a parseLine() that left one of them unwritten would fail the comparison.
    ParserExitReasonEnum reason = ZOR_PARSER_EXIT_REASON_LINE_COMPLETED;
    size_t position = 0;
    ASTNode* line = m_parser->parseLine(0, nullptr, nullptr, nullptr, exitToken, reason, position);
    // Stops the test here, because the lines below use the node.
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(reason, c.m_reason);
    EXPECT_EQ(position, c.m_position);
    EXPECT_EQ(compactJson(line), c.m_tree);
    // The returned line belongs to the caller and is released apart from the parser.
    line->release();
    m_parser->release();
    // Cleared so that TearDown does not release the last case's parser a second time.
    m_parser = nullptr;
  }
}

// errorState is fixed at "false", so even the cases with a stray ")" or a missing "}" must leave
// the unit free of the error state.
#define UNIT(p_body) \
  "{\"kind\":\"TranslationUnit\", \"body\":[" p_body "], \"sourceType\":\"ANSI C\", \"errorState\":\"false\"}"
#define STATEMENT(p_expression) "{\"kind\":\"ExpressionStatement\", \"expression\":" p_expression "}"

struct BlockCase {
  const char* m_text;
  const char* m_tree;
};

// Every expression kind, identifiers and literals included, stands in a block as an expression
// statement.
TEST_F(ProgramTextParserTest, BlocksOfStatements) {
  // "{ a;" must give the same block as a closed one. In "a ) b; c;" the stray ")" and the b after
  // it are dropped, and c still becomes a statement of its own.
  const BlockCase cases[] = {
      {"a, b;", UNIT(STATEMENT("{\"kind\":\"SequenceExpression\", \"expressions\":[" ID("a") ", " ID("b") "]}"))},
      {";", UNIT("{\"kind\":\"EmptyStatement\"}")},
      {"x;", UNIT(STATEMENT(ID("x")))},
      {"{ a; } b;", UNIT("{\"kind\":\"BlockStatement\", \"body\":[" STATEMENT(ID("a")) "]}, " STATEMENT(ID("b")))},
      {"{ a;", UNIT("{\"kind\":\"BlockStatement\", \"body\":[" STATEMENT(ID("a")) "]}")},
      {"a ) b; c;", UNIT(STATEMENT(ID("a")) ", " STATEMENT(ID("c")))},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.m_text);
    makeParser(c.m_text);
    // True is expected for the malformed texts as well: the result tells that parsing ran, not
    // that the text was well formed.
    ASSERT_TRUE(m_parser->parse());
    ASSERT_NE(m_parser->getTranslationUnit(), nullptr);
    // The unit is read while the parser is alive and is not released here, unlike the line that
    // parseLine() returns.
    EXPECT_EQ(compactJson(m_parser->getTranslationUnit()), c.m_tree);
    m_parser->release();
    m_parser = nullptr;
  }
}

TEST_F(ProgramTextParserTest, DeepNestingStopsWithADiagnostic) {
  // 300 levels only have to exceed the parser's limit; the test does not pin the limit itself. The
  // "b;" behind them shows whether parsing recovers.
  const std::string text = std::string(300, '(') + "a" + std::string(300, ')') + "; b;";
  makeParser(text);
  ASSERT_TRUE(m_parser->parse());
  const List<ParserLogMessage*>& messages = m_parser->getLogMessages();
  // One message for the whole line, not one for each level beyond the limit. It also makes sure
  // the list has a front element to read.
  ASSERT_EQ(messages.getSize(), 1u);
  const ParserLogMessage* message = messages.frontConst();
  EXPECT_EQ(message->m_level, 2);
  EXPECT_EQ(message->m_code, 7u);
  EXPECT_EQ(std::string(message->m_message.getData()), "error 0007: nesting too deep");
  // The excerpt starts with the line number, padded on the left, and a bar. Ten characters reach
  // just past the first two parentheses, so the length of the excerpt stays open.
  EXPECT_EQ(std::string(message->m_excerpt.getData()).substr(0, 10), "    1 | ((");
  // The line ends after its terminator and the next one parses.
  const std::string tree = compactJson(m_parser->getTranslationUnit());
  // Searches instead of comparing the whole tree, which leaves open what remains of the line that
  // was too deep.
  EXPECT_NE(tree.find(STATEMENT(ID("b"))), std::string::npos) << tree;

  m_parser->release();
  // The same limit has to hold for braces, which can open blocks as well as arrays. Nothing closes
  // them here, and still only one message may appear.
  makeParser(std::string(300, '{'));
  ASSERT_TRUE(m_parser->parse());
  EXPECT_EQ(m_parser->getLogMessages().getSize(), 1u);
}

TEST_F(ProgramTextParserTest, RefusesToRunUnprepared) {
  // Lexer and rules are in place and only initialize() is left out, so the refusal can come from
  // nothing else.
  makeParser("a;", false);
  std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_parser->parse()); });
  EXPECT_NE(log.find("Parser is not initialized"), std::string::npos) << log;
  EXPECT_EQ(m_parser->getTranslationUnit(), nullptr);
  m_parser->release();

  // Leaves out the lexer but keeps the rules; the next parser does the reverse. With one thing
  // lacking at a time, each message can be tied to its cause.
  makeParser("a;", false, false);
  log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_parser->initialize()); });
  EXPECT_NE(log.find("No lexer associated to parser"), std::string::npos) << log;
  m_parser->release();

  makeParser("a;", false, true, false);
  log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_parser->initialize()); });
  EXPECT_NE(log.find("No rules associated to parser"), std::string::npos) << log;
  m_parser->release();

  // This parser is fully initialised, so the two failures below come from the node passed in. It
  // is not released here but in TearDown.
  makeParser("a;");
  log = zor_core_test::captureStdout([&] {
    EXPECT_FALSE(m_parser->parseBlock(nullptr, nullptr));
    // Not null, but a kind of node without a body, which gets past the null check and reaches the
    // second message. The test still owns the node after the refused call and releases it.
    IdentifierExpressionASTNode* notABlock = new IdentifierExpressionASTNode();
    EXPECT_FALSE(m_parser->parseBlock(notABlock, nullptr));
    notABlock->release();
  });
  EXPECT_NE(log.find("Unable to parse, AST node for this block is NULL"), std::string::npos) << log;
  EXPECT_NE(log.find("Unable to parse, AST node for this block doesn't have a valid body"), std::string::npos) << log;
}

TEST_F(ProgramTextParserTest, TablesAreFoundBothWaysAndCopiedWithTheRules) {
  makeParser("a;");
  // The lookup goes by the operator's opening text. "a,b" is filed under ",", so the cast is the
  // only entry for "(".
  const Array<OperatorDescriptor>* open = m_parser->findOperatorsReverse(String("("));
  ASSERT_NE(open, nullptr);
  ASSERT_EQ(open->getSize(), 1u);
  EXPECT_EQ((*open)[0].m_id, 41);
  // A second operator with the same opening text joins the first instead of replacing it, in the
  // order added: 41 at index 0, then 30 at index 1.
  m_parser->pushBackOperator(OperatorDescriptor(String("a(b)"), String("("), String(")"), 1, 30, 6, 14));
  // Looked up afresh and not through open, since adding an entry may have moved the array.
  ASSERT_EQ(m_parser->findOperatorsReverse(String("("))->getSize(), 2u);
  EXPECT_EQ((*m_parser->findOperatorsReverse(String("(")))[1].m_id, 30);
  // A text without operators gives null, not an empty array, so callers have to check before using
  // the result.
  EXPECT_EQ(m_parser->findOperatorsReverse(String("+")), nullptr);
  // Groupers can be found by their closing text as well, here "}".
  EXPECT_TRUE(m_parser->getGroupersReverse().findConst(String("}")) != m_parser->getGroupersReverse().endConst());
  m_parser->pushBackBuiltinTypeSpecifier(BuiltinTypeSpecifier(String("double"), 0, 0, 0, 1, 1));
  // Gives the original a translation unit, without which the copy's null unit below would prove
  // nothing.
  ASSERT_TRUE(m_parser->parse());

  IObject* copy = m_parser->clone();
  // The cast yields a second pointer to the same object, so the single release through copy is
  // enough.
  ProgramTextParser* parser = dynamic_cast<ProgramTextParser*>(copy);
  ASSERT_NE(parser, nullptr);
  EXPECT_EQ(parser->getSyntaxRules().getSize(), 2u);
  // The rules have to be cloned, not shared: the counts agree but the pointers differ.
  EXPECT_NE(parser->getSyntaxRules().frontConst(), m_parser->getSyntaxRules().frontConst());
  EXPECT_EQ(parser->findOperatorsReverse(String("("))->getSize(), 2u);
  EXPECT_EQ(parser->getBuiltinTypeSpecifiers().getSize(), 1u);
  // A copy takes over the tables and the rules but not the result of a parse.
  EXPECT_EQ(parser->getTranslationUnit(), nullptr);
  copy->release();

  // Clearing removes the rules, the tables and the parsed unit, but the parser object lives on
  // until TearDown releases it.
  m_parser->clear();
  EXPECT_TRUE(m_parser->getSyntaxRules().isEmpty());
  EXPECT_EQ(m_parser->findOperatorsReverse(String("(")), nullptr);
  EXPECT_EQ(m_parser->getTranslationUnit(), nullptr);
}

}  // namespace zor_program_text_parser_test
