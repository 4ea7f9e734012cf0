// Declarations registered per scope: redeclarations, tag conflicts and redefinitions, enumerators,
// typedef names hidden by inner declarations, and function parameters as the body's first names.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/language/ast_nodes.h"
#include "zor_language/parsing/ansi_c_parser.h"
#include "zor_language/parsing/ansi_c_test_support.h"

namespace zor_ansi_c_scopes_test {

using namespace zor_ansi_c_test;

// Feeds hand-built declaration trees to the C parser's scope tables and compares the messages it
// files with the expected text. SetUp makes a parser over the one-token source `x`, whose token
// anchors the messages, and opens one scope for the declarations to land in. The tests go through
// declare(), which builds, registers and releases one declaration; tagged() and typedefOf() supply
// its type names. Tests open and close further scopes with pushScope() and popScope(), and then
// look names up to see which declaration is visible.
class AnsiCScopesTest : public AnsiCParserTest {
 protected:
  void SetUp() override {
    AnsiCParserTest::SetUp();
    makeParser("x");
    ASSERT_TRUE(m_parser->initialize());
    m_c = zor_findAnsiCParser(m_parser);
    ASSERT_NE(m_c, nullptr);
    m_c->getScopes().pushScope();
  }

  // Registers p_typeName with the declarators and releases the declaration; the messages filed.
  std::string declare(TypeNameASTNode* p_typeName, const std::vector<ASTNode*>& p_declarators = {}) {
    // Clearing first means the returned text holds the messages of this declaration alone, so
    // earlier expected errors do not leak into the next comparison.
    m_parser->clearLogMessages();
    VariableAndOrFunctionDeclarationASTNode* declaration = new VariableAndOrFunctionDeclarationASTNode();
    declaration->typeName = p_typeName;
    for (ASTNode* d : p_declarators) {
      // The declaration takes over the type name and declarators, and its release ends them too,
      // so callers build fresh nodes for each call.
      declaration->declarators.pushBack(d);
    }
    const bool_t ok = m_c->registerDeclaration(*m_parser->getTokens()[0], declaration);
    const std::string filed = messages();
    // Result and log must agree: success files nothing, and failure files at least one message.
    EXPECT_EQ(ok != 0, filed.empty()) << filed;
    declaration->release();
    return filed;
  }

  // Builds `struct s`, `union s` or `enum e` from the kind's spelling. Without members the node is
  // a mere mention of the tag; with members it is a definition.
  static TypeNameASTNode* tagged(const char* p_kind, const char* p_tag, bool p_withMembers) {
    TypeNameASTNode* node = typeName(p_kind);
    node->isStruct = std::string(p_kind) == "struct" ? 1 : 0;
    node->isUnion = std::string(p_kind) == "union" ? 1 : 0;
    node->isEnum = std::string(p_kind) == "enum" ? 1 : 0;
    node->structTagName = p_tag;
    if (p_withMembers) {
      // Both bodies go into structFields but differ in node type: an enumerator is a property with
      // a key, a member is a whole declaration. The enumerator is named `A` whatever the tag, so
      // two enums built here clash in one scope.
      if (node->isEnum != 0) {
        PropertyASTNode* enumerator = new PropertyASTNode();
        enumerator->key = identifier("A");
        node->structFields.pushBack(enumerator);
      } else {
        VariableAndOrFunctionDeclarationASTNode* member = new VariableAndOrFunctionDeclarationASTNode();
        member->typeName = typeName("int");
        member->declarators.pushBack(declarator("x"));
        node->structFields.pushBack(member);
      }
    }
    return node;
  }

  // The type name stays ordinary; the isTypedef flag is what turns the declarators into typedef
  // names.
  static TypeNameASTNode* typedefOf(const char* p_specifier) {
    TypeNameASTNode* node = typeName(p_specifier);
    node->isTypedef = 1;
    return node;
  }

  // Looked up from m_parser in SetUp; the fixture does not release it separately.
  AnsiCParser* m_c = nullptr;
};

TEST_F(AnsiCScopesTest, ANameTwiceInOneBlockIsARedeclaration) {
  EXPECT_EQ(declare(typeName("int"), {declarator("a")}), "");
  EXPECT_EQ(declare(typeName("int"), {declarator("a")}), "error 0008: redeclaration of 'a' in the same block\n");
  m_c->getScopes().pushScope();
  EXPECT_EQ(declare(typeName("int"), {declarator("a")}), "");
  m_c->getScopes().popScope();
  // Typedef names and variables share one set of names. After the pop, the outer `a` is back in
  // force, so a typedef `a` clashes with it.
  EXPECT_EQ(declare(typedefOf("int"), {declarator("a")}), "error 0008: redeclaration of 'a' in the same block\n");
}

TEST_F(AnsiCScopesTest, TagsConflictAndRedefineOnlyInOneScope) {
  EXPECT_EQ(declare(tagged("struct", "s", true)), "");
  // Struct, union and enum tags share one set of names, so another kind with the same tag is a
  // conflict, while the same kind with a second body is a redefinition.
  EXPECT_EQ(declare(tagged("union", "s", true)),
            "error 0008: conflicting declaration of union tag 's' in the same scope\n");
  EXPECT_EQ(declare(tagged("struct", "s", true)), "error 0008: redefinition of struct tag 's' in the same scope\n");
  // A mention without members may follow the definition, either alone or declaring a pointer,
  // because it defines nothing again.
  EXPECT_EQ(declare(tagged("struct", "s", false)), "");
  EXPECT_EQ(declare(tagged("struct", "s", false), {declarator("p", 1)}), "");
  m_c->getScopes().pushScope();
  // The inner scope has its own tags, so `s` may be a union there while the outer struct stays
  // intact.
  EXPECT_EQ(declare(tagged("union", "s", true)), "");
  m_c->getScopes().popScope();
  const TypeNameASTNode* definition = nullptr;
  // This node has no members of its own, so a definition can come only from the scope. It is not
  // handed to declare(), so the test releases it.
  TypeNameASTNode* use = tagged("struct", "s", false);
  EXPECT_TRUE(m_c->getScopes().findCompositeDefinition(use, definition));
  EXPECT_NE(definition, nullptr);
  use->release();
}

TEST_F(AnsiCScopesTest, EnumTagsNeedADefinitionBeforeUse) {
  EXPECT_EQ(declare(tagged("enum", "e", false)), "error 0007: forward declaration of enum tag 'e' is not supported\n");
  EXPECT_EQ(declare(tagged("enum", "e", false), {declarator("x")}),
            "error 0007: forward declaration of enum tag 'e' is not supported\n");
  // The two refused mentions left no entry behind, so the definition of `e` is accepted, and later
  // uses of the tag then pass.
  EXPECT_EQ(declare(tagged("enum", "e", true)), "");
  EXPECT_EQ(declare(tagged("enum", "e", false), {declarator("y")}), "");
  AnsiCSemanticType type;
  // Enumerators are entered as variables of type int in the enclosing scope, which is why enum `f`
  // with another `A` is refused although its tag is new.
  EXPECT_TRUE(m_c->getScopes().findVariableType(String("A"), type));
  EXPECT_EQ(std::string(type.text.getData()), "int");
  EXPECT_EQ(declare(tagged("enum", "f", true)), "error 0008: redeclaration of 'A' in the same scope\n");
}

TEST_F(AnsiCScopesTest, AnInnerDeclarationHidesATypedefName) {
  EXPECT_EQ(declare(typedefOf("int"), {declarator("t")}), "");
  EXPECT_TRUE(m_c->getScopes().isTypedefName(String("t")));
  m_c->getScopes().pushScope();
  EXPECT_EQ(declare(typeName("int"), {declarator("t")}), "");
  // The nearest declaration decides: the inner variable ends the search before the outer typedef
  // is reached. Popping the scope uncovers the typedef again.
  EXPECT_FALSE(m_c->getScopes().isTypedefName(String("t")));
  m_c->getScopes().popScope();
  EXPECT_TRUE(m_c->getScopes().isTypedefName(String("t")));
  EXPECT_EQ(declare(typeName("int"), {declarator("t")}), "error 0008: redeclaration of 't' in the same block\n");
}

TEST_F(AnsiCScopesTest, ParametersAndDefinitionsAreRegistered) {
  // Builds the tree of `double f(char *n, untyped)`: one parameter with a full declaration and one
  // that is a bare identifier.
  FunctionDeclaratorASTNode* function = new FunctionDeclaratorASTNode();
  function->name = identifier("f");
  ParameterDeclarationASTNode* parameter = new ParameterDeclarationASTNode();
  parameter->name = identifier("n");
  parameter->typeName = typeName("char");
  PointersASTNode* star = new PointersASTNode();
  // One flag for the single star; 0 marks it as not const.
  star->constFlags.pushBack(0);
  star->raw = "*";
  parameter->pointers = star;
  function->parameters.pushBack(parameter);
  function->parameters.pushBack(identifier("untyped"));
  FunctionDefinitionASTNode* definition = new FunctionDefinitionASTNode();
  definition->typeName = typeName("double");
  definition->declarator = function;
  EXPECT_TRUE(m_c->registerFunctionDefinition(*m_parser->getTokens()[0], definition));
  // Parameters are handed over before the body's scope is pushed, and they appear in that new
  // scope. Were they in the outer scope, the later `int n` would hide the parameter instead of
  // clashing with it.
  m_c->declareFunctionParameters(function);
  m_c->getScopes().pushScope();
  AnsiCSemanticType type;
  ASSERT_TRUE(m_c->getScopes().findVariableType(String("n"), type));
  EXPECT_EQ(type.kind, ZOR_ANSI_C_TYPE_KIND_POINTER);
  // The type is a pointer, yet isChar is set: it describes the char pointed to.
  EXPECT_EQ(type.isChar, 1);
  EXPECT_EQ(std::string(type.text.getData()), "char *");
  // A bare identifier carries no type, so it gets no entry in the body's scope.
  EXPECT_FALSE(m_c->getScopes().m_identifiers.back()->check(String("untyped")));
  ASSERT_TRUE(m_c->getScopes().findFunctionType(String("f"), type));
  // Looking up a function gives its return type, here double.
  EXPECT_EQ(type.kind, ZOR_ANSI_C_TYPE_KIND_FLOATING);
  // A parameter redeclared in the body's own scope clashes.
  EXPECT_EQ(declare(typeName("int"), {declarator("n")}), "error 0008: redeclaration of 'n' in the same block\n");
  definition->release();
}

TEST_F(AnsiCScopesTest, NothingIsRegisteredOutsideABlock) {
  // Undoes the push from SetUp. With no scope open there is nowhere to store `a`, so the second
  // declaration finds nothing to clash with.
  m_c->getScopes().popScope();
  EXPECT_EQ(declare(typeName("int"), {declarator("a")}), "");
  EXPECT_EQ(declare(typeName("int"), {declarator("a")}), "");
  EXPECT_FALSE(m_c->getScopes().isTypedefName(String("a")));
}

}  // namespace zor_ansi_c_scopes_test
