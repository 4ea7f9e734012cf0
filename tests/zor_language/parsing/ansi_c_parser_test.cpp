// The C parser through its wrapper over the core module's lexer: the words and literal kinds it
// gives the lexer, its tables, its refusals, the block loop with its scopes, and the reading of
// array dimensions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/language/ast_nodes.h"
#include "zor_common/parsing/i_lexer.h"
#include "zor_language/parsing/ansi_c_parser.h"
#include "zor_language/parsing/ansi_c_test_support.h"

namespace zor_ansi_c_parser_test {

using namespace zor;
using zor_ansi_c_test::AnsiCParserTest;
using zor_ansi_c_test::compactJson;

// Reaches the parser object behind the wrapper, for state such as the scopes that the tests read
// directly. A null result fails the test without stopping it and is still returned. The tests
// release the wrapper, not this pointer.
AnsiCParser* implementationOf(WAnsiCParser* p_parser) {
  AnsiCParser* parser = zor_findAnsiCParser(p_parser);
  EXPECT_NE(parser, nullptr);
  return parser;
}

// Renders each token as a kind letter, a colon and its text, the form the tables below are written
// in: 'K:int' for a keyword, 'I:x' for an identifier, 'P:;' for a punctuator.
std::vector<std::string> tokensOf(WAnsiCParser* p_parser) {
  std::vector<std::string> texts;
  const Array<Token*>& tokens = p_parser->getTokens();
  for (size_t i = 0; i < tokens.getSize(); ++i) {
    texts.push_back(zor_lexer_test::describe(*tokens[i]));
  }
  return texts;
}

TEST_F(AnsiCParserTest, TabsAndTheAddedPunctuatorsLex) {
  // At each position the longest punctuator wins. 'a->>>' gives '->' and then '>>', 'a->*=' gives
  // '->*' and '=', and 'a&&=' splits after '&&' because C has no '&&='. White space, tab, form
  // feed and vertical tab included, yields no token, whereas comments are kept as '#:' tokens; a
  // '//' comment ends before the line feed, so the b behind it is an identifier.
  const zor_lexer_test::TokensCaseList cases = {
      {"\tint x;\f\v", {"K:int", "I:x", "P:;"}},
      {"~a", {"P:~", "I:a"}},
      {"a <<= 2 >>= b", {"I:a", "P:<<=", "N:2", "P:>>=", "I:b"}},
      {"a &= b & c && d", {"I:a", "P:&=", "I:b", "P:&", "I:c", "P:&&", "I:d"}},
      {"x->y ++ -- sizeof", {"I:x", "P:->", "I:y", "P:++", "P:--", "K:sizeof"}},
      {"/* c */ a // d\nb", {"#:/* c */", "I:a", "#:// d", "I:b"}},
      // A run of operator characters ends in whole tokens, at the end of the text as before a word.
      {"a->>", {"I:a", "P:->", "P:>"}},
      {"a->>b", {"I:a", "P:->", "P:>", "I:b"}},
      {"a->>>", {"I:a", "P:->", "P:>>"}},
      {"a<<=>", {"I:a", "P:<<=", "P:>"}},
      {"a&&=", {"I:a", "P:&&", "P:="}},
      {"a->*=", {"I:a", "P:->*", "P:="}},
  };
  for (const auto& c : cases) {
    makeParser(c.first);
    ASSERT_TRUE(m_parser->initialize()) << c.first;
    EXPECT_EQ(tokensOf(m_parser), c.second) << c.first;
    m_parser->release();
    m_parser = nullptr;
  }
}

struct LiteralCase {
  const char* m_text;
  const char* m_token;
  uint32_t m_integerType;
  uint32_t m_floatingType;
  uint32_t m_radix;
  uint8_t m_longCount;
};

TEST_F(AnsiCParserTest, TheTenLiteralKindsGiveTheirTypes) {
  // The radix numbers are codes and not bases: the rows have 1 for decimal, 2 for '0x', 3 for a
  // leading 0 and 4 for '0B'. An L suffix raises the long count to 1 and changes the type as well:
  // '7' has integer type 1 and '10L' has 3, '3.0' has floating type 2 and '1.5L' has 3.
  const LiteralCase cases[] = {
      {"0x1F", "N:0x1F", 1, 0, 2, 0}, {"0B101", "N:0B101", 1, 0, 4, 0}, {"017", "N:017", 1, 0, 3, 0},
      {"'c'", "C:c", 0, 0, 0, 0},   {"1.5L", "F:1.5L", 0, 3, 1, 1},   {"2.0f", "F:2.0f", 0, 1, 1, 0},
      {"3.0", "F:3.0", 0, 2, 1, 0},   {"10L", "N:10L", 3, 0, 1, 1},     {"7", "N:7", 1, 0, 1, 0},
  };
  for (const LiteralCase& c : cases) {
    makeParser(c.m_text);
    ASSERT_TRUE(m_parser->initialize()) << c.m_text;
    const Array<Token*>& tokens = m_parser->getTokens();
    ASSERT_EQ(tokens.getSize(), 1u) << c.m_text;
    const Token& token = *tokens[0];
    EXPECT_EQ(zor_lexer_test::describe(token), c.m_token);
    EXPECT_EQ(token.m_integerType, c.m_integerType) << c.m_text;
    EXPECT_EQ(token.m_floatingType, c.m_floatingType) << c.m_text;
    EXPECT_EQ(token.m_radix, c.m_radix) << c.m_text;
    EXPECT_EQ(token.m_longCount, c.m_longCount) << c.m_text;
    m_parser->release();
    m_parser = nullptr;
  }
}

TEST_F(AnsiCParserTest, TablesHoldTheCRows) {
  // The text has no part in the checks; initialize() refuses a parser without input, so some must
  // be given before the tables are filled.
  makeParser("x");
  ASSERT_TRUE(m_parser->initialize());
  EXPECT_EQ(m_parser->getOperators().getSize(), 48u);
  struct Reverse {
    const char* m_token;
    std::vector<std::string> m_patterns;
  };
  // A token can stand for more than one operator, and the vector comparison checks the order of
  // its rows too. The checks below index into these lists, so index 1 of 'sizeof' has to be the
  // 'sizeof(t)' form.
  const Reverse reverses[] = {
      {"*", {"a*b", "*a"}},           {"&", {"a&b", "&a"}},           {"++", {"++a", "a++"}},
      {"(", {"(t)a", "a(b)"}},        {"sizeof", {"sizeof a", "sizeof(t)"}}, {"~", {"~a"}},
      {"<<=", {"a<<=b"}},             {"?", {"a?b:c"}},
  };
  for (const Reverse& r : reverses) {
    const Array<OperatorDescriptor>* rows = m_parser->findOperatorsReverse(String(r.m_token));
    ASSERT_NE(rows, nullptr) << r.m_token;
    std::vector<std::string> patterns;
    for (size_t i = 0; i < rows->getSize(); ++i) {
      patterns.push_back((*rows)[i].m_pattern.getData());
    }
    EXPECT_EQ(patterns, r.m_patterns) << r.m_token;
  }
  const OperatorDescriptor& conditional = (*m_parser->findOperatorsReverse(String("?")))[0];
  EXPECT_EQ(std::string(conditional.m_secondToken.getData()), ":");
  EXPECT_EQ(conditional.m_type, 2);
  EXPECT_EQ(conditional.m_precedence, 2u);
  const OperatorDescriptor& sizeofType = (*m_parser->findOperatorsReverse(String("sizeof")))[1];
  EXPECT_EQ(std::string(sizeofType.m_thirdToken.getData()), ")");
  const OperatorDescriptor& comma = (*m_parser->findOperatorsReverse(String(",")))[0];
  EXPECT_EQ(comma.m_id, 0);
  EXPECT_EQ(comma.m_precedence, 0u);

  const HashMap<String, GrouperDescriptor>& groupers = m_parser->getGroupers();
  EXPECT_EQ(groupers.getSize(), 3u);
  // A brace is filed as a block as well as an array expression, since in C it can open an
  // initializer list or a block of statements; the parenthesis is not a block.
  HashMap<String, GrouperDescriptor>::const_iterator brace = groupers.findConst(String("{"));
  ASSERT_NE(brace, groupers.endConst());
  EXPECT_EQ((*brace).m_second.m_nodeKind, ZOR_AST_NODE_KIND_ARRAY_EXPRESSION);
  EXPECT_EQ((*brace).m_second.m_isBlock, 1);
  EXPECT_EQ((*groupers.findConst(String("("))).m_second.m_isBlock, 0);

  const HashMap<String, BuiltinTypeSpecifier>& types = m_parser->getBuiltinTypeSpecifiers();
  EXPECT_EQ(types.getSize(), 7u);
  const BuiltinTypeSpecifier& integer = (*types.findConst(String("int"))).m_second;
  EXPECT_EQ(integer.m_shortAllowed, 1);
  EXPECT_EQ(integer.m_longAllowed, 1);
  const BuiltinTypeSpecifier& floating = (*types.findConst(String("double"))).m_second;
  EXPECT_EQ(floating.m_unsignedAllowed, 0);
  EXPECT_EQ(floating.m_longAllowed, 1);
  const BuiltinTypeSpecifier& nothing = (*types.findConst(String("void"))).m_second;
  EXPECT_EQ(nothing.m_fifthFlag, 0);
  EXPECT_TRUE(m_parser->isLineTerminator(String(";"), nullptr));
}

TEST_F(AnsiCParserTest, InitializeRefusesMissingInputAndASecondCall) {
  m_parser = new WAnsiCParser();
  m_parser->initObjectInterface();
  std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_parser->initialize()); });
  EXPECT_NE(log.find("No input data. Unable to initialize AnsiC parser"), std::string::npos) << log;
  EXPECT_TRUE(m_parser->getSyntaxRules().isEmpty());
  EXPECT_EQ(m_parser->getLexer(FALSE), nullptr);
  m_parser->release();

  makeParser("a;");
  ASSERT_TRUE(m_parser->initialize());
  // The rule count is taken before the second call, so that rules appended twice would be noticed;
  // the two rows of '*' check the same for the operator table.
  const uint64_t rules = m_parser->getSyntaxRules().getSize();
  log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_parser->initialize()); });
  EXPECT_NE(log.find("AnsiC parser is already initialized"), std::string::npos) << log;
  EXPECT_EQ(m_parser->getSyntaxRules().getSize(), rules);
  EXPECT_EQ(m_parser->findOperatorsReverse(String("*"))->getSize(), 2u);
}

TEST_F(AnsiCParserTest, ALexerAlreadySetIsKept) {
  m_parser = new WAnsiCParser();
  m_parser->initObjectInterface();
  ILexer* lexer = zor_createObject<ILexer>();
  lexer->pushBackFiller(String(" "));
  // The lexer is given far less than C needs, a single punctuator, so the checks can tell whether
  // initialize() added its own. It must leave the lexer's punctuators alone but still add the
  // syntax rules.
  lexer->pushBackPunctuators(String(";"));
  lexer->pushBackKeywords(String());
  Array<uint8_t>* input = zor_lexer_test::makeInput("a ; b");
  lexer->setInputData(input);
  input->release();
  m_parser->setLexer(lexer);
  ASSERT_TRUE(m_parser->initialize());
  EXPECT_EQ(m_parser->getLexer(FALSE), lexer);
  EXPECT_EQ(lexer->getPunctuators().getSize(), 1u);
  EXPECT_EQ(tokensOf(m_parser), (std::vector<std::string>{"I:a", "P:;", "I:b"}));
  EXPECT_FALSE(m_parser->getSyntaxRules().isEmpty());
  lexer->release();
}

// Builds the JSON of one literal from its fields. The parameters are pasted as text, p_text serves
// as both value and raw, and the unsigned flag is fixed at 0, so it fits literals whose value and
// raw text are the same and that have no U suffix.
#define LIT(p_kind, p_int, p_float, p_char, p_string, p_base, p_long, p_text)                                  \
  "{\"kind\":\"LiteralExpression\", \"literalKind\":" #p_kind ", \"integerLiteralType\":" #p_int               \
  ", \"floatLiteralType\":" #p_float ", \"characterLiteralType\":" #p_char ", \"stringLiteralType\":" #p_string \
  ", \"numericLiteralBase\":" #p_base ", \"numericLiteralUnsigned\":0, \"numericLiteralLongCount\":" #p_long   \
  ", \"value\":\"" p_text "\", \"raw\":\"" p_text "\"}"
#define STATEMENT(p_expression) "{\"kind\":\"ExpressionStatement\", \"expression\":" p_expression "}"

TEST_F(AnsiCParserTest, BlocksNestAndEachOpensAScopeThatCloses) {
  // The outer block holds an inner block with 'c' and then an empty statement for the lone
  // semicolon. Depth 0 and empty scope stacks afterwards show that no block left its scope open.
  makeParser("0x10;\n{ { 'c'; } ; }\n\"s\";");
  ASSERT_TRUE(m_parser->initialize());
  AnsiCParser* parser = implementationOf(m_parser);
  ASSERT_TRUE(m_parser->parse());
  EXPECT_EQ(parser->getScopes().getDepth(), 0u);
  EXPECT_TRUE(parser->getScopes().m_identifiers.isEmpty());
  EXPECT_TRUE(parser->getScopes().m_enumTagsDefined.isEmpty());
  EXPECT_EQ(compactJson(m_parser->getTranslationUnit()),
            "{\"kind\":\"TranslationUnit\", \"body\":[" STATEMENT(LIT(1, 1, 0, 0, 0, 2, 0, "0x10")) ", "
            "{\"kind\":\"BlockStatement\", \"body\":[{\"kind\":\"BlockStatement\", \"body\":["
            STATEMENT(LIT(1, 0, 0, 1, 0, 0, 0, "c")) "]}, {\"kind\":\"EmptyStatement\"}]}, "
            STATEMENT(LIT(2, 0, 0, 0, 1, 0, 0, "s")) "], \"sourceType\":\"ANSI C\", \"errorState\":\"false\"}");
  EXPECT_EQ(messages(), "");
}

TEST_F(AnsiCParserTest, BlockChecksComeBeforeAnyScope) {
  makeParser("a;");
  // The block is of a valid kind, so the refusal here comes from the missing initialize() call.
  // After initialization come a node of the wrong kind and NULL. Depth 0 at the end shows that a
  // refused call leaves no scope open.
  AnsiCParser* parser = implementationOf(m_parser);
  BlockStatementASTNode* block = new BlockStatementASTNode();
  std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_parser->parseBlock(block, nullptr)); });
  EXPECT_NE(log.find("Parser is not initialized"), std::string::npos) << log;
  ASSERT_TRUE(m_parser->initialize());
  IdentifierExpressionASTNode* notABlock = new IdentifierExpressionASTNode();
  log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_parser->parseBlock(notABlock, nullptr)); });
  EXPECT_NE(log.find("doesn't have a valid body"), std::string::npos) << log;
  log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_parser->parseBlock(nullptr, nullptr)); });
  EXPECT_NE(log.find("AST node for this block is NULL"), std::string::npos) << log;
  EXPECT_EQ(parser->getScopes().getDepth(), 0u);
  notABlock->release();
  block->release();
}

TEST_F(AnsiCParserTest, PendingParametersBecomeTheNextScopesNames) {
  makeParser("x");
  AnsiCScopes& scopes = implementationOf(m_parser)->getScopes();
  // An outer scope is opened before the pending sets exist, so it cannot take them. The next
  // pushScope does: it moves the names and types into the new innermost scope and resets both
  // pointers, which lets a function's parameters become names of its body. back() is then the
  // inner scope and front() the outer one.
  scopes.pushScope();
  scopes.m_pendingParameterNames = new AnsiCNameSet();
  scopes.m_pendingParameterNames->pushBack(String("a"), nullptr);
  scopes.m_pendingParameterTypes = new AnsiCTypeMap();
  AnsiCSemanticType integer;
  integer.kind = ZOR_ANSI_C_TYPE_KIND_INTEGER;
  (void)scopes.m_pendingParameterTypes->pushBack(String("a"), integer, nullptr);
  scopes.pushScope();
  EXPECT_EQ(scopes.getDepth(), 2u);
  EXPECT_EQ(scopes.m_pendingParameterNames, nullptr);
  EXPECT_EQ(scopes.m_pendingParameterTypes, nullptr);
  EXPECT_TRUE(scopes.m_identifiers.back()->check(String("a")));
  EXPECT_FALSE(scopes.m_identifiers.front()->check(String("a")));
  EXPECT_EQ(scopes.m_variableTypes.back()->getSize(), 1u);
  // The parser's clear drops what is open, pending parameters included.
  scopes.m_pendingParameterNames = new AnsiCNameSet();
  m_parser->clear();
  EXPECT_EQ(scopes.getDepth(), 0u);
  EXPECT_EQ(scopes.m_pendingParameterNames, nullptr);
  scopes.popScope();
  EXPECT_EQ(scopes.getDepth(), 0u);
}

TEST_F(AnsiCParserTest, IntegerLiteralsAreReadByTheirBase) {
  struct Case {
    const char* m_text;
    bool m_read;
    int64_t m_value;
  };
  // '0XfF' is 15 * 16 + 15 = 255, '010' is octal 8 and '0b101' is 4 + 1 = 5; U and L suffixes are
  // dropped. Refused are '09', as 9 is no octal digit, 'UL' and '0x', which have no digits to
  // read, and the last row, which is beyond the largest int64_t, 9223372036854775807.
  const Case cases[] = {
      {"16", true, 16},   {"0x10", true, 16},  {"0XfF", true, 255}, {"010", true, 8},    {"0b101", true, 5},
      {"0", true, 0},     {"16UL", true, 16},  {"0x10u", true, 16}, {"09", false, 0},    {"1.5", false, 0},
      {"'c'", false, 0},  {"UL", false, 0},    {"0x", false, 0},    {"99999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    int64_t value = 0;
    EXPECT_EQ(zor_readAnsiCIntegerLiteral(String(c.m_text), value) != 0, c.m_read) << c.m_text;
    if (c.m_read) {
      EXPECT_EQ(value, c.m_value) << c.m_text;
    }
  }
}

// a[p_outer][p_inner] as the parser reads it: the outer subscript is the object's.
MemberExpressionASTNode* subscript(ASTNode* p_object, ASTNode* p_property) {
  // No reference is added for the two children: the new node takes them over, and the test later
  // releases just the outermost node of a chain.
  MemberExpressionASTNode* member = new MemberExpressionASTNode();
  member->computed = 1;
  member->object = p_object;
  member->property = p_property;
  return member;
}

LiteralExpressionASTNode* literal(const char* p_text) {
  LiteralExpressionASTNode* node = new LiteralExpressionASTNode();
  node->value = p_text;
  return node;
}

IdentifierExpressionASTNode* identifier(const char* p_name) {
  IdentifierExpressionASTNode* node = new IdentifierExpressionASTNode();
  node->name = p_name;
  return node;
}

TEST_F(AnsiCParserTest, SubscriptsGiveArrayDimensionsOuterFirst) {
  struct Case {
    const char* m_name;
    MemberExpressionASTNode* m_chain;
    std::vector<uint64_t> m_dimensions;
    const char* m_raw;
  };
  // The outermost node of a[3][4] holds the 4 and its object holds the 3, so the result has to be
  // put in order from the inside out to give {3, 4}. A literal that is no integer, such as 1.5,
  // still takes a place with 0, whereas a name adds no dimension at all: a[n][2] gives {2}. The
  // raw text is rebuilt from the numbers, so 0x10 becomes '[16]'.
  const Case cases[] = {
      {"a[3][4]", subscript(subscript(identifier("a"), literal("3")), literal("4")), {3, 4}, "[3][4]"},
      {"a[0x10]", subscript(identifier("a"), literal("0x10")), {16}, "[16]"},
      {"a[010]", subscript(identifier("a"), literal("010")), {8}, "[8]"},
      {"a[1.5]", subscript(identifier("a"), literal("1.5")), {0}, "[0]"},
      {"a[n]", subscript(identifier("a"), identifier("n")), {}, ""},
      {"a[n][2]", subscript(subscript(identifier("a"), identifier("n")), literal("2")), {2}, "[2]"},
  };
  for (const Case& c : cases) {
    StaticArrayASTNode* array = new StaticArrayASTNode();
    zor_fromMemberAccess(array, c.m_chain);
    std::vector<uint64_t> dimensions;
    for (List<uint64_t>::const_iterator it = array->dimensions.beginConst(); it != array->dimensions.endConst(); ++it) {
      dimensions.push_back(*it);
    }
    EXPECT_EQ(dimensions, c.m_dimensions) << c.m_name;
    EXPECT_EQ(std::string(array->raw.getData()), c.m_raw) << c.m_name;
    array->release();
    c.m_chain->release();
  }
}

}  // namespace zor_ansi_c_parser_test

namespace zor_ansi_c_parser_line_test {

using namespace zor;
using zor_ansi_c_test::AnsiCParserTest;
using zor_ansi_c_test::compactJson;

TEST_F(AnsiCParserTest, OneLineBecomesOneNodeAndAStatementWhenAsked) {
  struct Case {
    const char* m_text;
    const char* m_statement;
    const char* m_plain;
  };
  // With the flag set an expression is wrapped in a statement node; without it the bare expression
  // comes back, and a lone ';' gives no node at all. A while loop is a statement by itself and
  // gets no wrapper either way.
  const Case cases[] = {
      {";", "EmptyStatement", "(none)"},
      {"a = 1;", "ExpressionStatement", "AssignmentExpression"},
      {"a, b;", "ExpressionStatement", "SequenceExpression"},
      {"while (a) ;", "WhileStatement", "WhileStatement"},
  };
  for (const Case& c : cases) {
    for (bool statement : {true, false}) {
      makeParser(c.m_text);
      ASSERT_TRUE(m_parser->initialize());
      AnsiCParser* parser = zor_findAnsiCParser(m_parser);
      Token* exitToken = nullptr;
      ParserExitReasonEnum exitReason = ZOR_PARSER_EXIT_REASON_END_OF_TOKENS;
      size_t exitPosition = 0;
      ASTNode* node = parser->parseAndUnfoldLine(statement ? TRUE : FALSE, 0, nullptr, nullptr, nullptr, exitToken,
                                                 exitReason, exitPosition);
      EXPECT_EQ(node == nullptr ? std::string("(none)") : std::string(node->getTypeName().getData()).substr(0),
                std::string(statement ? c.m_statement : c.m_plain) + (node == nullptr ? "" : "ASTNode"))
          << c.m_text;
      // The exit position lies one past the terminator, not on it: 'a = 1;' has four tokens and
      // ends at 4.
      EXPECT_EQ(exitPosition, m_parser->getTokens().getSize()) << c.m_text;
      if (node != nullptr) {
        if (std::string(c.m_text) == "a, b;" && statement) {
          EXPECT_EQ(compactJson(node),
                    "{\"kind\":\"ExpressionStatement\", \"expression\":{\"kind\":\"SequenceExpression\", "
                    "\"expressions\":[{\"kind\":\"IdentifierExpression\", \"name\":\"a\"}, "
                    "{\"kind\":\"IdentifierExpression\", \"name\":\"b\"}]}}");
        }
        node->release();
      }
      m_parser->release();
      m_parser = nullptr;
    }
  }
}

TEST_F(AnsiCParserTest, ATypedefNameStartsADeclarationByTheTokenAfterIt) {
  struct Case {
    const char* m_text;
    bool m_start;
  };
  // The token after the name decides: a name, a star or a parenthesis that can open a declarator
  // starts a declaration, whereas 't (1)' does not, since a number cannot be declared, and ';' or
  // the end of the text leaves nothing to declare. u is not registered as a typedef name, so it
  // fails although a name follows.
  const Case cases[] = {{"t x", true},  {"t *p", true}, {"t (*p)", true}, {"t (q)", true}, {"t (1)", false},
                        {"t ;", false}, {"t", false},   {"u x", false}};
  for (const Case& c : cases) {
    makeParser(c.m_text);
    ASSERT_TRUE(m_parser->initialize());
    AnsiCParser* parser = zor_findAnsiCParser(m_parser);
    // Outside any scope no name is a typedef name.
    m_parser->setCurrentTokenPos(1);
    EXPECT_FALSE(zor_isTypedefNameDeclarationStart(m_parser, *m_parser->getTokens()[0])) << c.m_text;
    parser->getScopes().pushScope();
    (void)parser->getScopes().m_typedefNames.back()->pushBack(String("t"), nullptr);
    EXPECT_EQ(zor_isTypedefNameDeclarationStart(m_parser, *m_parser->getTokens()[0]) != 0, c.m_start) << c.m_text;
    // This check goes by the name alone: 't ;' and 't (1)' count as declaration starts here
    // although the check above refuses them.
    EXPECT_EQ(zor_isDeclarationStart(m_parser, m_parser->getTokens()[0]) != 0, c.m_text[0] == 't') << c.m_text;
    parser->getScopes().popScope();
    m_parser->release();
    m_parser = nullptr;
  }
}

TEST_F(AnsiCParserTest, ScopesAreEmptyAfterEveryParse) {
  // Beside well-formed functions, some texts stop with blocks still open, and the last has six
  // closing braces for three opening ones. parse() returns TRUE for each of them, so leftover
  // scopes must be closed at the end and surplus braces must not upset the depth.
  const char* const texts[] = {
      "int f(int a) { { int b; } return a; }",
      "struct s { int x; } v; int g(a) int a; { return a; }",
      "int f(a) int c; { { int x; ",
      "switch (x) { case 1: { int y; ",
      "{ { { int z; } } } } } }",
  };
  for (const char* text : texts) {
    makeParser(text);
    ASSERT_TRUE(m_parser->initialize());
    AnsiCParser* parser = zor_findAnsiCParser(m_parser);
    EXPECT_TRUE(m_parser->parse()) << text;
    EXPECT_EQ(parser->getScopes().getDepth(), 0u) << text;
    EXPECT_TRUE(parser->getScopes().m_typedefNames.isEmpty()) << text;
    EXPECT_EQ(parser->getScopes().m_pendingParameterNames, nullptr) << text;
    EXPECT_EQ(parser->getLabelsRefused(), 0u) << text;
    m_parser->release();
    m_parser = nullptr;
  }
}

}  // namespace zor_ansi_c_parser_line_test

namespace zor_ansi_c_parser_chain_test {

using zor_ansi_c_test::AnsiCParserTest;

std::string repeated(const std::string& p_part, size_t p_count) {
  std::string text;
  for (size_t i = 0; i < p_count; ++i) {
    text += p_part;
  }
  return text;
}

// Operators that take the node before them grow a tree within one line; past the nesting limit
// the line ends with the nesting message instead of a tree too deep to check, print or release.
TEST_F(AnsiCParserTest, ChainsWithinALineAreBoundedAsNestingIs) {
  struct Case {
    std::string m_text;
    bool m_tooDeep;
  };
  // 6000 links in one expression exceed the limit and 200 do not. The rows differ in the operator
  // because binary operators, subscripts, increments, member accesses and calls each wrap the node
  // before them in a new one.
  const Case cases[] = {
      {"int a; int y = a" + repeated(" + a", 6000) + "; int n;", true},
      {"x = a" + repeated("[0]", 6000) + "; int n;", true},
      {"x = a" + repeated("++", 6000) + "; int n;", true},
      {"x = a" + repeated(".b", 6000) + "; int n;", true},
      {"x = f" + repeated("(1)", 6000) + "; int n;", true},
      {"x = a" + repeated(" - a", 200) + "; int n;", false},
  };
  for (const Case& c : cases) {
    makeParser(c.m_text);
    ASSERT_TRUE(m_parser->initialize());
    ASSERT_TRUE(m_parser->parse());
    // Exactly one message is expected, so the rest of the abandoned line must not be reported
    // piece by piece.
    EXPECT_EQ(messages(), c.m_tooDeep ? "error 0007: nesting too deep\n" : "") << c.m_text.substr(0, 20);
    // The line after the long one is read as usual.
    const zor::List<zor::ASTNode*>& body = m_parser->getTranslationUnit()->body;
    EXPECT_EQ(body.backConst()->getKind(), zor::ZOR_AST_NODE_KIND_VARIABLE_AND_OR_FUNCTION_DECLARATION);
    m_parser->release();
    m_parser = nullptr;
  }
}

}  // namespace zor_ansi_c_parser_chain_test
