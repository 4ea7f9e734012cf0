// Initializers checked against declared types, over trees built as the C rules build them and a
// scope holding the variables the initializers name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/language/ast_nodes.h"
#include "zor_common/language/parser_log_message.h"
#include "zor_language/parsing/ansi_c_parser.h"
#include "zor_language/parsing/ansi_c_semantic_type.h"
#include "zor_language/parsing/ansi_c_test_support.h"

namespace zor_ansi_c_semantic_type_test {

using namespace zor;
using zor_ansi_c_test::AnsiCParserTest;

using namespace zor_ansi_c_test;

// Checks which initializers the C parser accepts for a declared type, and the exact message for
// those it refuses. The fixture fills one scope with `int x`, `int *p`, `int arr[3]`, `void *v`
// and `struct s a`, so initializers can name variables of known type. Each table row holds a type
// name, a declarator with its initializer and the expected message; check() wraps them in a
// declaration, runs checkInitializer() and returns what was filed. A second test covers how a
// typedef name resolves and how an inner variable hides it.
struct InitializerCase {
  const char* m_name;
  ASTNode* m_typeName;
  VariableDeclaratorASTNode* m_declarator;
  // Empty: accepted.
  const char* m_message;
};

class AnsiCInitializerTest : public AnsiCParserTest {
 protected:
  void SetUp() override {
    AnsiCParserTest::SetUp();
    makeParser("x");
    m_c = zor_findAnsiCParser(m_parser);
    ASSERT_NE(m_c, nullptr);
    // The scope has to be open before the first declare(), which writes into the innermost
    // variable table.
    m_c->getScopes().pushScope();
    // Both composites have the int members `x` and `y`. The fixture keeps its own reference to
    // each for the whole test, because several rows share them.
    m_struct = composite(false, "s", {"x", "y"});
    m_union = composite(true, "u", {"x", "y"});
    declare(typeName("int"), declarator("x"));
    declare(typeName("int"), declarator("p", 1));
    declare(typeName("int"), declarator("arr", 0, {3}));
    declare(typeName("void"), declarator("v", 1));
    declare(m_struct, declarator("a"));
  }
  void TearDown() override {
    // Drops the fixture's own references. Rows that use a composite add a reference first, and
    // releasing their declaration gives that one back.
    m_struct->release();
    m_union->release();
    AnsiCParserTest::TearDown();
  }

  // Computes the variable's type and enters it straight into the innermost table, bypassing
  // registerDeclaration(), so no redeclaration check runs here.
  void declare(TypeNameASTNode* p_typeName, VariableDeclaratorASTNode* p_declarator) {
    AnsiCSemanticType type = zor_makeAnsiCDeclaratorSemanticType(&m_c->getScopes(), p_typeName, p_declarator);
    // The name is a reference into the declarator's node, so the declarator may be released only
    // after the entry is made. The cast requires a plain identifier as the declarator's name.
    const String& name = static_cast<IdentifierExpressionASTNode*>(p_declarator->name)->name;
    (void)m_c->getScopes().m_variableTypes.back()->pushBack(name, type, nullptr);
    // m_struct belongs to the fixture and is needed by later rows; other type names were built for
    // this one call and end here.
    if (p_typeName != m_struct) {
      p_typeName->release();
    }
    p_declarator->release();
  }

  // The message that checking the case files, or "" when it is accepted.
  std::string check(const InitializerCase& p_case) {
    m_parser->clearLogMessages();
    // The declaration takes over the row's type name and declarator, and its release below ends
    // them, so a row can be checked once.
    VariableAndOrFunctionDeclarationASTNode* declaration = new VariableAndOrFunctionDeclarationASTNode();
    declaration->typeName = p_case.m_typeName;
    declaration->declarators.pushBack(p_case.m_declarator);
    const Token token = *m_parser->getTokens()[0];
    const bool_t ok = m_c->checkInitializer(token, declaration, p_case.m_declarator);
    std::string message;
    // The first message is the one compared; an accepted initializer leaves the log empty and the
    // result "".
    if (!m_parser->getLogMessages().isEmpty()) {
      const ParserLogMessage* filed = *m_parser->getLogMessages().beginConst();
      message = filed->m_message.getData();
      // The same code and level that the text shows as `error 0009`.
      EXPECT_EQ(filed->m_code, 9u);
      EXPECT_EQ(filed->m_level, 2u);
      // Compares pointers: the declarator must refer to the very message in the log, not to a copy
      // with equal text.
      EXPECT_EQ(p_case.m_declarator->logMessage, filed) << p_case.m_name;
      // Begin and end are one token: the caret stands under it.
      EXPECT_EQ(std::string(filed->m_excerpt.getData()), "    1 | x\n      | ^");
    }
    // The return value must match the log: true exactly when nothing was filed.
    EXPECT_EQ(ok != 0, message.empty()) << p_case.m_name;
    // Comes last because the checks above still read the declarator.
    declaration->release();
    return message;
  }

  AnsiCParser* m_c = nullptr;
  // Also serves as a marker: declare() compares against this pointer to know which type name it
  // must not release.
  TypeNameASTNode* m_struct = nullptr;
  TypeNameASTNode* m_union = nullptr;
};

// The rows fix these rules. A zero constant such as `0x0` or `0UL` fits a pointer, but `1` and
// `0xA` do not. `void *` converts both ways, and an array fits a pointer to its element type.
// Braces around one value fit a scalar. A struct takes one value per member, a union just one. An
// unknown name is accepted, since there is no type to compare.
TEST_F(AnsiCInitializerTest, InitializersFitOrSayWhy) {
  // SetUp leaves the parser uninitialized; check() needs the first token, so this has to come
  // before the loop.
  ASSERT_TRUE(m_parser->initialize());
  // The declarator arguments are name, pointer depth, array sizes and initializer. Size 0 stands
  // for empty brackets, so `{0}` is `a[]` and takes three values, while `{2}` is `a[2]` and
  // refuses a third. With `{2, 2}` the limit holds for each inner list: `{{1, 2, 3}}` fails on its
  // first row, and the message names the whole array type. The first string of a row is just a
  // label for failure output.
  const InitializerCase cases[] = {
      {"char s[] = \"abc\"", typeName("char"), declarator("s", 0, {0}, text("abc")), ""},
      {"char *q = \"abc\"", typeName("char"), declarator("q", 1, {}, text("abc")), ""},
      {"int *r = \"abc\"", typeName("int"), declarator("r", 1, {}, text("abc")),
       "error 0009: cannot convert 'const char*' to 'int *' in initialization"},
      {"int a = \"x\"", typeName("int"), declarator("a", 0, {}, text("x")),
       "error 0009: cannot convert 'const char*' to 'int' in initialization"},
      {"int *p = 0x0", typeName("int"), declarator("q", 1, {}, number("0x0")), ""},
      {"int *p = 0UL", typeName("int"), declarator("q", 1, {}, number("0UL")), ""},
      {"int *p = 0xA", typeName("int"), declarator("q", 1, {}, number("0xA")),
       "error 0009: cannot convert 'int' to 'int *' in initialization"},
      {"int *p = 1", typeName("int"), declarator("q", 1, {}, number("1")),
       "error 0009: cannot convert 'int' to 'int *' in initialization"},
      {"double d = 1", typeName("double"), declarator("d", 0, {}, number("1")), ""},
      {"int i = 1.5", typeName("int"), declarator("i", 0, {}, number("1.5", 2)), ""},
      {"int *q = &x", typeName("int"), declarator("q", 1, {}, addressOf("x")), ""},
      {"int **pp = &x", typeName("int"), declarator("pp", 2, {}, addressOf("x")),
       "error 0009: cannot convert 'int' to 'int **' in initialization"},
      {"void *w = p", typeName("void"), declarator("w", 1, {}, identifier("p")), ""},
      {"int *q = v", typeName("int"), declarator("q", 1, {}, identifier("v")), ""},
      {"char *c = p", typeName("char"), declarator("c", 1, {}, identifier("p")),
       "error 0009: cannot convert 'int *' to 'char *' in initialization"},
      {"int *q = arr", typeName("int"), declarator("q", 1, {}, identifier("arr")), ""},
      {"int **q = arr", typeName("int"), declarator("q", 2, {}, identifier("arr")),
       "error 0009: cannot convert 'int [3]' to 'int **' in initialization"},
      {"struct s b = a", static_cast<ASTNode*>(m_struct->addRef()), declarator("b", 0, {}, identifier("a")), ""},
      {"union u b = a", static_cast<ASTNode*>(m_union->addRef()), declarator("b", 0, {}, identifier("a")),
       "error 0009: cannot convert 'struct s' to 'union u' in initialization"},
      {"int n = {1}", typeName("int"), declarator("n", 0, {}, list({number("1")})), ""},
      {"int n = {1, 2}", typeName("int"), declarator("n", 0, {}, list({number("1"), number("2")})),
       "error 0009: cannot convert '{...}' to 'int' in initialization"},
      {"int a[2] = {1, 2, 3}", typeName("int"), declarator("a", 0, {2}, list({number("1"), number("2"), number("3")})),
       "error 0009: too many initializers for 'int [2]'"},
      {"int a[] = {1, 2, 3}", typeName("int"), declarator("a", 0, {0}, list({number("1"), number("2"), number("3")})),
       ""},
      {"int a[2] = {1, \"x\"}", typeName("int"), declarator("a", 0, {2}, list({number("1"), text("x")})),
       "error 0009: cannot convert 'const char*' to 'int [2]' in initialization"},
      {"int a[2][2] = {{1, 2}, {3, 4}}", typeName("int"),
       declarator("a", 0, {2, 2},
                  list({list({number("1"), number("2")}), list({number("3"), number("4")})})),
       ""},
      {"int a[2][2] = {{1, 2, 3}}", typeName("int"),
       declarator("a", 0, {2, 2}, list({list({number("1"), number("2"), number("3")})})),
       "error 0009: too many initializers for 'int [2][2]'"},
      {"int a[2][2] = {1, 2}", typeName("int"), declarator("a", 0, {2, 2}, list({number("1"), number("2")})), ""},
      {"struct s b = {1, 2}", static_cast<ASTNode*>(m_struct->addRef()),
       declarator("b", 0, {}, list({number("1"), number("2")})), ""},
      {"struct s b = {1, 2, 3}", static_cast<ASTNode*>(m_struct->addRef()),
       declarator("b", 0, {}, list({number("1"), number("2"), number("3")})),
       "error 0009: too many initializers for 'struct s'"},
      {"struct s b = {1, \"x\"}", static_cast<ASTNode*>(m_struct->addRef()),
       declarator("b", 0, {}, list({number("1"), text("x")})),
       "error 0009: cannot convert 'const char*' to 'int' in initialization"},
      {"union u b = {1, 2}", static_cast<ASTNode*>(m_union->addRef()),
       declarator("b", 0, {}, list({number("1"), number("2")})), "error 0009: too many initializers for 'union u'"},
      {"int y = unknown", typeName("int"), declarator("y", 0, {}, identifier("unknown")), ""},
  };
  // All trees are built before the first check, and each pass releases those of its own row.
  for (const InitializerCase& c : cases) {
    EXPECT_EQ(check(c), c.m_message) << c.m_name;
  }
}

TEST_F(AnsiCInitializerTest, ATypedefNameStandsForItsType) {
  // Made by hand for `typedef int *ip`, with no scope or type name to derive it from, so the base
  // kind is set separately on the next line.
  AnsiCSemanticType pointer = zor_makeAnsiCSemanticType(nullptr, nullptr, 1, FALSE, String("int *"));
  pointer.baseKind = ZOR_ANSI_C_TYPE_KIND_INTEGER;
  (void)m_c->getScopes().m_typedefTypes.back()->pushBack(String("ip"), pointer, nullptr);
  TypeNameASTNode* named = typeName("ip");
  VariableDeclaratorASTNode* twice = declarator("pp", 1);
  // Depths add up: one level from the typedef and one from the declarator `*pp` give 2. The text
  // keeps the spelling as written, `ip *`, instead of expanding it to `int **`.
  const AnsiCSemanticType type = zor_makeAnsiCDeclaratorSemanticType(&m_c->getScopes(), named, twice);
  EXPECT_EQ(type.kind, ZOR_ANSI_C_TYPE_KIND_POINTER);
  EXPECT_EQ(type.pointerDepth, 2u);
  EXPECT_EQ(std::string(type.text.getData()), "ip *");
  // A variable of the same name in an inner scope hides the typedef.
  m_c->getScopes().pushScope();
  AnsiCSemanticType integer;
  (void)m_c->getScopes().m_variableTypes.back()->pushBack(String("ip"), integer, nullptr);
  AnsiCSemanticType found;
  // The typedef entry still exists in the outer scope, but the search stops at the inner variable.
  EXPECT_FALSE(m_c->getScopes().findTypedefType(String("ip"), found));
  m_c->getScopes().popScope();
  EXPECT_TRUE(m_c->getScopes().findTypedefType(String("ip"), found));
  // These nodes were not put into a declaration, so the test releases each itself.
  named->release();
  twice->release();
}

}  // namespace zor_ansi_c_semantic_type_test
