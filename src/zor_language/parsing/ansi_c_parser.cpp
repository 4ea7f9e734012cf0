/*
 * Sets up a lexer and a program text parser with the tables of C, and records in the open block
 * scopes the names, tags and types that declarations introduce. Initialization comes before
 * parsing: it configures a lexer unless one is already set, then installs rules, operators,
 * groupers and types. While a block is parsed, hooks open and close scopes and register tag-only
 * lines and function definitions. A definition is put together by reading old-style parameter
 * declarations, parking the parameters as pending and then parsing the body. Typedef lookups read
 * the same scopes to tell declarations from expressions, and errors go both to the parser's log
 * and to the syntax node concerned.
 */
#include "zor_language/parsing/ansi_c_parser.h"

#include <cstdint>
#include <utility>

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/parsing/i_lexer.h"
#include "zor_common/parsing/literal_type_descriptor.h"
#include "zor_common/parsing/token_type_enum.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_language/parsing/ansi_c_message_tokens.h"
#include "zor_language/parsing/ansi_c_rule_steps.h"
#include "zor_language/parsing/ansi_c_syntax_rules.h"

namespace zor {

namespace {

// One kind of literal, copied field by field into a LiteralTypeDescriptor by configureLexer.
// m_quote serves as both the opening and the closing character. m_radix is a code and not the base
// itself: the "0x" row holds 2 and the "0b" row holds 4. An empty prefix or suffix string marks a
// form that has none.
struct LiteralKindRow {
  TokenTypeEnum m_type;
  uint32_t m_integerType;
  uint32_t m_floatingType;
  uint32_t m_characterType;
  uint32_t m_stringType;
  uint32_t m_radix;
  uint8_t m_longCount;
  const char* m_prefix;
  const char* m_alternativePrefix;
  const char* m_suffix;
  const char* m_alternativeSuffix;
  uint8_t m_quote;
  uint8_t m_isFloatingPoint;
};

// Tried in this order: prefixed integers before octal, long forms before plain ones.
const LiteralKindRow s_literalKinds[] = {
    {TokenTypeEnum::ZOR_TOKEN_TYPE_INTEGER_LITERAL, 1, 0, 0, 0, 2, 0, "0x", "0X", "", "", 0, 0},
    {TokenTypeEnum::ZOR_TOKEN_TYPE_INTEGER_LITERAL, 1, 0, 0, 0, 4, 0, "0b", "0B", "", "", 0, 0},
    {TokenTypeEnum::ZOR_TOKEN_TYPE_INTEGER_LITERAL, 1, 0, 0, 0, 3, 0, "0", "", "", "", 0, 0},
    {TokenTypeEnum::ZOR_TOKEN_TYPE_CHARACTER_LITERAL, 0, 0, 1, 0, 0, 0, "", "", "", "", '\'', 0},
    {TokenTypeEnum::ZOR_TOKEN_TYPE_STRING_LITERAL, 0, 0, 0, 1, 0, 0, "", "", "", "", '"', 0},
    {TokenTypeEnum::ZOR_TOKEN_TYPE_FLOATING_LITERAL, 0, 3, 0, 0, 1, 1, "", "", "l", "L", 0, 1},
    {TokenTypeEnum::ZOR_TOKEN_TYPE_FLOATING_LITERAL, 0, 1, 0, 0, 1, 0, "", "", "f", "F", 0, 1},
    {TokenTypeEnum::ZOR_TOKEN_TYPE_FLOATING_LITERAL, 0, 2, 0, 0, 1, 0, "", "", "", "", 0, 1},
    {TokenTypeEnum::ZOR_TOKEN_TYPE_INTEGER_LITERAL, 3, 0, 0, 0, 1, 1, "", "", "l", "L", 0, 0},
    {TokenTypeEnum::ZOR_TOKEN_TYPE_INTEGER_LITERAL, 1, 0, 0, 0, 1, 0, "", "", "", "", 0, 0},
};

// One operator form, passed to an OperatorDescriptor by installTables. The pattern shows where the
// operands stand, and up to three tokens spell the operator, with empty strings for those it
// lacks: "a?b:c" uses "?" and ":", while "sizeof(t)" uses all three. A higher m_precedence binds
// tighter, so "a*b" at 12 groups before "a+b" at 11. "a.b" and "a->b" share m_id 44, so the id
// alone does not tell them apart.
struct OperatorRow {
  const char* m_pattern;
  const char* m_token;
  const char* m_secondToken;
  const char* m_thirdToken;
  int32_t m_type;
  int32_t m_id;
  int32_t m_category;
  uint32_t m_precedence;
};

// Precedence 0 binds weakest; a token with several rows keeps them in this order.
const OperatorRow s_operators[] = {
    {"a,b", ",", "", "", 1, 0, 0, 0},          {"a=b", "=", "", "", 1, 11, 1, 1},
    {"a+=b", "+=", "", "", 1, 6, 1, 1},        {"a-=b", "-=", "", "", 1, 7, 1, 1},
    {"a*=b", "*=", "", "", 1, 8, 1, 1},        {"a/=b", "/=", "", "", 1, 9, 1, 1},
    {"a%=b", "%=", "", "", 1, 10, 1, 1},       {"a<<=b", "<<=", "", "", 1, 4, 1, 1},
    {"a>>=b", ">>=", "", "", 1, 5, 1, 1},      {"a&=b", "&=", "", "", 1, 1, 1, 1},
    {"a^=b", "^=", "", "", 1, 2, 1, 1},        {"a|=b", "|=", "", "", 1, 3, 1, 1},
    {"a?b:c", "?", ":", "", 2, 13, 8, 2},      {"a||b", "||", "", "", 1, 16, 4, 3},
    {"a&&b", "&&", "", "", 1, 15, 4, 4},       {"a|b", "|", "", "", 1, 20, 3, 5},
    {"a^b", "^", "", "", 1, 19, 3, 6},         {"a&b", "&", "", "", 1, 18, 3, 7},
    {"a==b", "==", "", "", 1, 26, 5, 8},       {"a!=b", "!=", "", "", 1, 21, 5, 8},
    {"a<b", "<", "", "", 1, 22, 5, 9},         {"a<=b", "<=", "", "", 1, 23, 5, 9},
    {"a>b", ">", "", "", 1, 24, 5, 9},         {"a>=b", ">=", "", "", 1, 25, 5, 9},
    {"a<<b", "<<", "", "", 1, 28, 3, 10},      {"a>>b", ">>", "", "", 1, 29, 3, 10},
    {"a+b", "+", "", "", 1, 30, 3, 11},        {"a-b", "-", "", "", 1, 31, 3, 11},
    {"a*b", "*", "", "", 1, 32, 3, 12},        {"a/b", "/", "", "", 1, 33, 3, 12},
    {"a%b", "%", "", "", 1, 34, 3, 12},        {"++a", "++", "", "", 0, 49, 2, 13},
    {"--a", "--", "", "", 0, 50, 2, 13},       {"+a", "+", "", "", 0, 42, 3, 13},
    {"-a", "-", "", "", 0, 43, 3, 13},         {"!a", "!", "", "", 0, 14, 4, 13},
    {"~a", "~", "", "", 0, 17, 3, 13},         {"(t)a", "(", ")", "", 1, 41, 9, 13},
    {"*a", "*", "", "", 0, 39, 6, 13},         {"&a", "&", "", "", 0, 40, 6, 13},
    {"sizeof a", "sizeof", "", "", 0, 38, 9, 13}, {"sizeof(t)", "sizeof", "(", ")", 0, 38, 9, 13},
    {"a++", "++", "", "", 0, 51, 2, 14},       {"a--", "--", "", "", 0, 52, 2, 14},
    {"a(b)", "(", ")", "", 1, 47, 7, 14},      {"a[b]", "[", "]", "", 1, 48, 6, 14},
    {"a.b", ".", "", "", 1, 44, 6, 14},        {"a->b", "->", "", "", 1, 44, 6, 14},
};

// A built-in type word with the modifiers that may stand beside it. The flags are handed on in
// this order, so a new field must also be added to the constructor call in installTables.
struct BuiltinTypeRow {
  const char* m_name;
  uint8_t m_unsignedAllowed;
  uint8_t m_signedAllowed;
  uint8_t m_shortAllowed;
  uint8_t m_longAllowed;
  uint8_t m_fifthFlag;
};

// The "long" row allows a further long, which admits "long long", but no short; "double" allows
// long and neither sign word; "void" and "float" allow none of the four modifiers.
const BuiltinTypeRow s_builtinTypes[] = {
    {"void", 0, 0, 0, 0, 0},  {"char", 1, 1, 0, 0, 1},  {"short", 1, 1, 0, 0, 1}, {"int", 1, 1, 1, 1, 1},
    {"long", 1, 1, 0, 1, 1},  {"float", 0, 0, 0, 0, 1}, {"double", 0, 0, 0, 1, 1},
};

// The C front end's look at each line of a block: the block's scope, and a line that only
// defines a tag («struct s { int a; };») made a declaration without declarators.
class AnsiCBlockHooks : public ProgramTextParserBlockHooks {
 public:
  // Keeps a reference to the parser, so the hooks must not outlive it; parseBlock makes them on
  // its stack for the length of one call.
  explicit AnsiCBlockHooks(AnsiCParser& p_parser) : m_parser(p_parser) {}
  // Each scope opened here has to be matched by closeScope, because the register methods write to
  // the innermost scope only and would otherwise file names in the wrong block.
  void openScope() override { m_parser.getScopes().pushScope(); }
  void closeScope() override { m_parser.getScopes().popScope(); }
  // The order matters: unfolding first turns a bare type name into a declaration, the only kind of
  // node that the tag registration after it accepts. Function definitions are then picked out of
  // the whole queue, not just out of a line with one node.
  void onLineQueue(const Token& p_firstToken, QueueReservedASTNode* p_queue) override {
    zor_unfoldTagOnlyLine(p_queue);
    zor_registerTagOnlyDeclaration(&m_parser, p_firstToken, p_queue);
    for (List<ASTNode*>::const_iterator it = p_queue->list.beginConst(); it != p_queue->list.endConst(); ++it) {
      if ((*it)->getKind() == ZOR_AST_NODE_KIND_FUNCTION_DEFINITION) {
        (void)m_parser.registerFunctionDefinition(p_firstToken, static_cast<const FunctionDefinitionASTNode*>(*it));
      }
    }
  }

 private:
  AnsiCParser& m_parser;
};

// Gives the name inside an identifier node, or null when the node is missing, of another kind or
// has an empty name. The result points into the node, so it is valid only while that node lives.
const String* declaredName(const ASTNode* p_name) {
  if (p_name == nullptr || p_name->getKind() != ZOR_AST_NODE_KIND_IDENTIFIER_EXPRESSION) {
    return nullptr;
  }
  const String& name = static_cast<const IdentifierExpressionASTNode*>(p_name)->name;
  return name.getLength() != 0 ? &name : nullptr;
}

// A checked cast: a missing node and a node of another kind both give null, so callers need only
// one test.
const TypeNameASTNode* typeNameOf(const ASTNode* p_node) {
  return p_node != nullptr && p_node->getKind() == ZOR_AST_NODE_KIND_TYPE_NAME
             ? static_cast<const TypeNameASTNode*>(p_node)
             : nullptr;
}

template <typename C>
C* innermost(List<C*>& p_stack) {
  return p_stack.isEmpty() ? nullptr : p_stack.back();
}

// Whether any open scope has defined the enum tag.
bool_t isEnumTagDefined(AnsiCScopes& p_scopes, const String& p_tag) {
  for (List<AnsiCNameSet*>::const_iterator it = p_scopes.m_enumTagsDefined.beginConst();
       it != p_scopes.m_enumTagsDefined.endConst(); ++it) {
    if ((*it)->check(p_tag)) {
      return TRUE;
    }
  }
  return FALSE;
}

// Gives the value of a digit in bases up to 16, or -1 for other characters. The base is not known
// here, so the caller must still compare: 'f' gives 15, which is a digit in base 16 but not in
// base 8.
int32_t digitValue(char p_character) {
  if (p_character >= '0' && p_character <= '9') {
    return p_character - '0';
  }
  if (p_character >= 'a' && p_character <= 'f') {
    return p_character - 'a' + 10;
  }
  if (p_character >= 'A' && p_character <= 'F') {
    return p_character - 'A' + 10;
  }
  return -1;
}

}  // namespace

// Registers the tag of a line made up of nothing but a struct, union or enum type, such as «struct
// s;» or «enum e { A };». It looks for a declaration node, so zor_unfoldTagOnlyLine has to run on
// the queue first.
void zor_registerTagOnlyDeclaration(AnsiCParser* p_parser, const Token& p_firstToken, QueueReservedASTNode* p_queue) {
  if (p_parser == nullptr || p_queue == nullptr || p_queue->list.getSize() != 1) {
    return;
  }
  ASTNode* only = p_queue->list.front();
  if (only->getKind() != ZOR_AST_NODE_KIND_VARIABLE_AND_OR_FUNCTION_DECLARATION) {
    return;
  }
  VariableAndOrFunctionDeclarationASTNode* declaration = static_cast<VariableAndOrFunctionDeclarationASTNode*>(only);
  const TypeNameASTNode* typeName = typeNameOf(declaration->typeName);
  // A declaration with declarators is left alone, and so is a line such as «int;», whose type name
  // has none of the three tag kinds set.
  if (typeName == nullptr || !declaration->declarators.isEmpty() ||
      (typeName->isStruct == 0 && typeName->isUnion == 0 && typeName->isEnum == 0)) {
    return;
  }
  (void)p_parser->registerDeclaration(p_firstToken, declaration);
}

// Wraps a lone struct, union or enum type name in a declaration without declarators, in place.
// Other queues stay as they are, and a second call changes nothing, because the node is then no
// longer a type name.
void zor_unfoldTagOnlyLine(QueueReservedASTNode* p_queue) {
  if (p_queue == nullptr || p_queue->list.getSize() != 1) {
    return;
  }
  // This is a reference to the list's own slot, so the assignment at the end replaces the node in
  // the queue and not just a local pointer.
  ASTNode*& only = p_queue->list.front();
  if (only->getKind() != ZOR_AST_NODE_KIND_TYPE_NAME) {
    return;
  }
  const TypeNameASTNode* typeName = static_cast<const TypeNameASTNode*>(only);
  if (typeName->isStruct == 0 && typeName->isUnion == 0 && typeName->isEnum == 0) {
    return;
  }
  // The type name's reference moves from the queue to the new declaration, and the queue takes
  // over the declaration's first reference. Hence there is neither an addRef nor a release; adding
  // one alone would leak the node or free it too early.
  VariableAndOrFunctionDeclarationASTNode* declaration = new VariableAndOrFunctionDeclarationASTNode();
  declaration->typeName = only;
  only = declaration;
}

// Gives the lexer its separators, punctuators, keywords, comment marks and literal kinds.
// initialize calls it only for a lexer it creates itself; one that was set beforehand must already
// be configured.
void AnsiCParser::configureLexer(ILexer* p_lexer) {
  // Tabs, form feeds and vertical tabs separate tokens as blanks do.
  for (const char* filler : {" ", "\n", "\r", "\t", "\f", "\v"}) {
    p_lexer->pushBackFiller(String(filler));
  }
  // "&=", "~", "<<=" and ">>=" among them: the operator table has their rows.
  p_lexer->pushBackPunctuators(
      String("< > ( ) [ ] { } ! | % & = + - * / ^ ? ; : , . == != <= >= <=> << >> += *= -= /= %= ^= |= &= && || :: "
             "-> .* ->* ++ -- ~ <<= >>="));
  // Words listed here come out as keyword tokens, not identifiers. zor_isDeclarationStart compares
  // its words with keyword tokens only, so a type word dropped from this list would no longer
  // start a declaration.
  p_lexer->pushBackKeywords(
      String("if else for while do switch case default continue break return goto typedef signed unsigned const "
             "static void char short int long float double struct union enum sizeof"));
  p_lexer->setInlineCommentWord(String("//"));
  p_lexer->setBeginCommentWord(String("/*"));
  p_lexer->setEndCommentWord(String("*/"));
  // The rows are pushed in table order, which is the order they are tried in. If the plain decimal
  // row came first, the "0" of "0x1F" could be taken as a number by itself.
  for (const LiteralKindRow& row : s_literalKinds) {
    LiteralTypeDescriptor kind;
    kind.m_type = row.m_type;
    kind.m_integerType = row.m_integerType;
    kind.m_floatingType = row.m_floatingType;
    kind.m_characterType = row.m_characterType;
    kind.m_stringType = row.m_stringType;
    kind.m_radix = row.m_radix;
    kind.m_longCount = row.m_longCount;
    kind.m_prefix = String(row.m_prefix);
    kind.m_alternativePrefix = String(row.m_alternativePrefix);
    kind.m_suffix = String(row.m_suffix);
    kind.m_alternativeSuffix = String(row.m_alternativeSuffix);
    kind.m_beginCharacter = row.m_quote;
    kind.m_endCharacter = row.m_quote;
    kind.m_isFloatingPoint = row.m_isFloatingPoint;
    p_lexer->pushBackLiteralType(kind);
  }
}

// Fills the parser with the C grammar: rules, operators, groupers, type words and the line
// terminator. The calls append, so a second run would enter everything twice; the check at the top
// of initialize prevents that.
void AnsiCParser::installTables(IProgramTextParser* p_parser) {
  p_parser->pushBackSyntaxRule(new OperatorAnsiCSyntaxRule());
  p_parser->pushBackSyntaxRule(new KeywordAnsiCSyntaxRule());
  p_parser->pushBackSyntaxRule(new IdentifierAnsiCSyntaxRule());
  p_parser->pushBackSyntaxRule(new LiteralAnsiCSyntaxRule());
  p_parser->pushBackSyntaxRule(new TypeNameAnsiCSyntaxRule());
  p_parser->pushBackSyntaxRule(new PointersAnsiCSyntaxRule());
  // Rows go in as they stand in the table, which keeps the order of tokens with several meanings:
  // for "+" the binary row comes before the unary one, and for "(" the cast comes before the call.
  for (const OperatorRow& row : s_operators) {
    p_parser->pushBackOperator(OperatorDescriptor(String(row.m_pattern), String(row.m_token),
                                                  String(row.m_secondToken), String(row.m_thirdToken), row.m_type,
                                                  row.m_id, row.m_category, row.m_precedence));
  }
  p_parser->pushBackGrouper(GrouperDescriptor(String("("), String(")"), 0, 0));
  p_parser->pushBackGrouper(GrouperDescriptor(String("["), String("]"), 0, 0));
  // Braces are the only grouper given a node kind of their own, so that a braced list such as «{1,
  // 2}» becomes an array expression. Parentheses and brackets pass 0 there.
  p_parser->pushBackGrouper(GrouperDescriptor(String("{"), String("}"), ZOR_AST_NODE_KIND_ARRAY_EXPRESSION, 1));
  for (const BuiltinTypeRow& row : s_builtinTypes) {
    p_parser->pushBackBuiltinTypeSpecifier(BuiltinTypeSpecifier(String(row.m_name), row.m_unsignedAllowed,
                                                                row.m_signedAllowed, row.m_shortAllowed,
                                                                row.m_longAllowed, row.m_fifthFlag));
  }
  p_parser->pushBackLineTerminator(String(";"));
}

// Prepares the parser for use, once. Installed syntax rules are the mark of an earlier run, and a
// repeated call answers FALSE without changing anything.
bool_t AnsiCParser::initialize() {
  IProgramTextParser* parser = getTopLevelParser();
  if (!parser->getSyntaxRules().isEmpty()) {
    ZOR_LOG_WARN("AnsiC parser is already initialized");
    return FALSE;
  }
  // A lexer that is already set is used as it is, and then no input data is asked for here.
  if (parser->getLexer(FALSE) == nullptr) {
    Array<uint8_t>* input = parser->getInputData();
    // This way out is taken before any rule is installed, so the call can be repeated once input
    // data has been set.
    if (input == nullptr) {
      ZOR_LOG_WARN("No input data. Unable to initialize AnsiC parser");
      return FALSE;
    }
    // adopt takes over the reference that comes with the new object, so the local RefPtr gives up
    // exactly that one when the block ends.
    const RefPtr<ILexer> lexer = RefPtr<ILexer>::adopt(zor_createObject<ILexer>());
    ZOR_ASSERT(lexer != NULL);
    configureLexer(lexer.get());
    lexer->setInputData(input);
    parser->setLexer(lexer.get());
  }
  installTables(parser);
  return BaseParser::initialize();
}

// Runs the shared block parsing with the C hooks attached, which is how scopes get opened and
// closed and tag-only lines and function definitions registered. The hooks live on this stack
// frame, so nothing may keep their address after the call.
bool_t AnsiCParser::parseBlock(ASTNode* p_block, const String* p_closing) {
  AnsiCBlockHooks hooks(*this);
  return ProgramTextParserSteps::parseBlock(getTopLevelParser(), ProgramTextParserT<IAnsiCParser>::getLevel(), p_block,
                                            p_closing, &hooks);
}

// Compares a declarator's initial value with the type built from the declaration's type name and
// the declarator. TRUE means there was nothing to check or nothing to report; FALSE means that a
// message has been filed and attached to the declarator.
bool_t AnsiCParser::checkInitializer(const Token& p_token, const VariableAndOrFunctionDeclarationASTNode* p_declaration,
                                     VariableDeclaratorASTNode* p_declarator) {
  if (p_declaration == nullptr || p_declarator == nullptr || p_declarator->init == nullptr) {
    return TRUE;
  }
  const AnsiCScopes& scopes = getScopes();
  const ASTNode* typeName = p_declaration->typeName;
  const AnsiCSemanticType target = zor_makeAnsiCDeclaratorSemanticType(
      &scopes,
      typeName != nullptr && typeName->getKind() == ZOR_AST_NODE_KIND_TYPE_NAME
          ? static_cast<const TypeNameASTNode*>(typeName)
          : nullptr,
      p_declarator);
  String sourceText;
  String errorText;
  if (zor_checkAnsiCInitializerValue(&scopes, target, p_declarator, p_declarator->init, sourceText, errorText)) {
    return TRUE;
  }
  const uint32_t code = ZOR_ANSI_C_INITIALIZER_ERROR;
  String text;
  // Text supplied by the check itself wins. Otherwise the message is built from the source and
  // target types, with "value" standing in for a target type that has no text.
  if (errorText.getLength() != 0) {
    text = String::newFormatted("error %04X: %s", code, errorText.getData());
  } else if (sourceText.getLength() != 0) {
    text = String::newFormatted("error %04X: cannot convert '%s' to '%s' in initialization", code, sourceText.getData(),
                                target.text.getLength() != 0 ? target.text.getData() : "value");
  } else {
    // A refusal that comes with neither text gives nothing to tell the user, so it counts as a
    // pass and no message is created.
    return TRUE;
  }
  ParserLogMessage* message = new ParserLogMessage(p_token.m_cursor, p_token.m_cursor, 2, code, 0);
  message->m_message = text;
  // p_token serves as both the start and the end, for the excerpt as for the message position, so
  // the message marks a single token.
  zor_buildParserLogExcerpt(p_token, p_token, message->m_excerpt);
  getTopLevelParser()->pushBackLogMessage(message);
  // The declarator takes over the message's own reference.
  p_declarator->setLogMessage(message);
  return FALSE;
}

namespace {

// Files a level-2 message at p_token and attaches it to p_node; always false.
bool_t report(IProgramTextParser* p_parser, const Token& p_token, uint32_t p_code, const String& p_text,
              ASTNode* p_node) {
  // The message is created with one reference, which ends up with the node. The parser's log is
  // given the message first, while this function still holds that reference.
  ParserLogMessage* message = new ParserLogMessage(p_token.m_cursor, p_token.m_cursor, 2, p_code, 0);
  message->m_message = p_text;
  zor_buildParserLogExcerpt(p_token, p_token, message->m_excerpt);
  p_parser->pushBackLogMessage(message);
  // The node takes over the message's own reference.
  p_node->setLogMessage(message);
  // The fixed answer lets callers write «return report(...)» or assign it to their result in a
  // single step.
  return FALSE;
}

}  // namespace

// Enters a whole declaration into the innermost scope: first the tag, then each declarator's name
// and type. Errors do not end the walk; they turn the result to FALSE and the remaining
// declarators are still handled. Without an open scope nothing is recorded and the answer is TRUE.
bool_t AnsiCParser::registerDeclaration(const Token& p_token, VariableAndOrFunctionDeclarationASTNode* p_declaration) {
  AnsiCScopes& scopes = getScopes();
  if (p_declaration == nullptr || scopes.getDepth() == 0) {
    return TRUE;
  }
  TypeNameASTNode* typeName = p_declaration->typeName != nullptr &&
                                      p_declaration->typeName->getKind() == ZOR_AST_NODE_KIND_TYPE_NAME
                                  ? static_cast<TypeNameASTNode*>(p_declaration->typeName)
                                  : nullptr;
  // The tag goes first so that the declarators can refer to it: in «struct s { int a; } v;» the
  // definition of s is on record before the type of v is worked out.
  bool_t result = registerTagDeclaration(p_token, typeName, p_declaration->declarators.isEmpty() ? FALSE : TRUE);
  AnsiCNameSet& identifiers = *scopes.m_identifiers.back();
  AnsiCNameSet& typedefNames = *scopes.m_typedefNames.back();
  const bool_t isTypedef = typeName != nullptr && typeName->isTypedef != 0 ? TRUE : FALSE;
  // A message about a declarator points at its name.
  AnsiCDeclaratorTokens nameTokens(getTopLevelParser(), p_token);
  for (List<ASTNode*>::const_iterator it = p_declaration->declarators.beginConst();
       it != p_declaration->declarators.endConst(); ++it) {
    ASTNode* node = *it;
    const String* name = nullptr;
    if (node->getKind() == ZOR_AST_NODE_KIND_VARIABLE_DECLARATOR) {
      name = declaredName(static_cast<VariableDeclaratorASTNode*>(node)->name);
    } else if (node->getKind() == ZOR_AST_NODE_KIND_FUNCTION_DECLARATOR) {
      name = declaredName(static_cast<FunctionDeclaratorASTNode*>(node)->name);
    }
    // A declarator without a usable name has no token of its own, so its messages fall back to the
    // token the caller passed.
    const Token& nameToken = name != nullptr ? nameTokens.next(*name) : p_token;
    if (node->getKind() == ZOR_AST_NODE_KIND_VARIABLE_DECLARATOR) {
      // The check stands left of && on purpose: with the operands swapped, an earlier error would
      // skip the checks of the later initializers.
      result = checkInitializer(nameToken, p_declaration, static_cast<VariableDeclaratorASTNode*>(node)) && result;
    }
    // A nameless declarator has had its initializer checked by now, but there is nothing to enter
    // into the scope.
    if (name == nullptr) {
      continue;
    }
    // Typedef names and ordinary identifiers share one name space in C but are kept in two sets
    // here, so both have to be consulted. In «typedef int t; int t;» the second t is bound for the
    // identifiers and is found among the typedef names.
    AnsiCNameSet& own = isTypedef ? typedefNames : identifiers;
    AnsiCNameSet& other = isTypedef ? identifiers : typedefNames;
    // The push both adds the name and detects a repeat: for «int a; int a;» it refuses the second
    // a. Because || stops early, a name found in the other set is not added to this one.
    if (other.check(*name) || !own.pushBack(*name, nullptr)) {
      result = report(getTopLevelParser(), nameToken, ZOR_ANSI_C_REDECLARATION_ERROR,
                      String::newFormatted("error %04X: redeclaration of '%s' in the same block",
                                           ZOR_ANSI_C_REDECLARATION_ERROR, name->getData()),
                      p_declaration);
      // The type of the first declaration stays in force, since a refused name never reaches the
      // type maps below.
      continue;
    }
    if (node->getKind() == ZOR_AST_NODE_KIND_VARIABLE_DECLARATOR) {
      // The type is built from the type name and the declarator together, so that pointers and
      // array bounds written beside the name count as well.
      const AnsiCSemanticType type =
          zor_makeAnsiCDeclaratorSemanticType(&scopes, typeName, static_cast<VariableDeclaratorASTNode*>(node));
      (void)(isTypedef ? scopes.m_typedefTypes : scopes.m_variableTypes).back()->pushBack(*name, type, nullptr);
    } else {
      const AnsiCSemanticType type =
          zor_makeAnsiCFunctionSemanticType(&scopes, typeName, static_cast<FunctionDeclaratorASTNode*>(node));
      (void)scopes.m_functionTypes.back()->pushBack(*name, type, nullptr);
    }
  }
  return result;
}

// Tells three cases apart: a use of a tag, a forward declaration and a definition. Only the last
// two record anything. Checks for clashes look at the innermost scope alone, so an inner block may
// reuse an outer tag for something else.
bool_t AnsiCParser::registerTagDeclaration(const Token& p_token, TypeNameASTNode* p_typeName, bool_t p_hasDeclarators) {
  AnsiCScopes& scopes = getScopes();
  if (p_typeName == nullptr || p_typeName->structTagName.getLength() == 0 || scopes.getDepth() == 0) {
    return TRUE;
  }
  const String& tag = p_typeName->structTagName;
  const char* kind = nullptr;
  AnsiCNameSet* declared = nullptr;
  AnsiCNameSet* defined = nullptr;
  AnsiCNameSet* rivalA = nullptr;
  AnsiCNameSet* rivalB = nullptr;
  AnsiCDefinitionMap* definitions = nullptr;
  // Struct, union and enum tags share one name space in C, so each branch picks the sets of its
  // own kind and the declared sets of the other two as rivals. The enum branch leaves definitions
  // null, as its fields are registered as enumerators instead.
  if (p_typeName->isStruct != 0) {
    kind = "struct";
    declared = scopes.m_structTagsDeclared.back();
    defined = scopes.m_structTagsDefined.back();
    definitions = scopes.m_structDefinitions.back();
    rivalA = scopes.m_unionTagsDeclared.back();
    rivalB = scopes.m_enumTagsDeclared.back();
  } else if (p_typeName->isUnion != 0) {
    kind = "union";
    declared = scopes.m_unionTagsDeclared.back();
    defined = scopes.m_unionTagsDefined.back();
    definitions = scopes.m_unionDefinitions.back();
    rivalA = scopes.m_structTagsDeclared.back();
    rivalB = scopes.m_enumTagsDeclared.back();
  } else if (p_typeName->isEnum != 0) {
    kind = "enum";
    declared = scopes.m_enumTagsDeclared.back();
    defined = scopes.m_enumTagsDefined.back();
    rivalA = scopes.m_structTagsDeclared.back();
    rivalB = scopes.m_unionTagsDeclared.back();
  } else {
    return TRUE;
  }
  IProgramTextParser* parser = getTopLevelParser();
  // The messages point at the tag; it is only looked for when one is filed.
  auto tagToken = [&]() -> const Token& { return zor_findAnsiCTagToken(parser, p_token, tag); };
  // Follows the order of the branches above: the last else has already returned, so a type that is
  // neither struct nor union must be an enum.
  const bool_t isEnum = p_typeName->isStruct == 0 && p_typeName->isUnion == 0 ? TRUE : FALSE;
  // A non-empty field list is what makes a definition. «struct s { int a; } v;» is one even though
  // it has a declarator, while «struct s v;» is merely a use and «struct s;» a forward
  // declaration.
  const bool_t isDefinition = p_typeName->structFields.isEmpty() ? FALSE : TRUE;
  if (!isDefinition && (isEnum || p_hasDeclarators)) {
    // A use of a struct or union tag registers nothing, nor does a use of an enum already defined.
    if (!isEnum || isEnumTagDefined(scopes, tag)) {
      return TRUE;
    }
    return report(parser, tagToken(), ZOR_ANSI_C_UNSUPPORTED_ERROR,
                  String::newFormatted("error %04X: forward declaration of enum tag '%s' is not supported",
                                       ZOR_ANSI_C_UNSUPPORTED_ERROR, tag.getData()),
                  p_typeName);
  }
  // Catches «struct s; union s;» in one block. The declared sets are enough for this, because a
  // definition also enters its tag there.
  if (rivalA->check(tag) || rivalB->check(tag)) {
    return report(parser, tagToken(), ZOR_ANSI_C_REDECLARATION_ERROR,
                  String::newFormatted("error %04X: conflicting declaration of %s tag '%s' in the same scope",
                                       ZOR_ANSI_C_REDECLARATION_ERROR, kind, tag.getData()),
                  p_typeName);
  }
  // Only a second definition is refused. «struct s; struct s { int a; };» passes, since the first
  // line fills just the declared set, and the repeated push into that set is ignored.
  if (isDefinition && defined->check(tag)) {
    return report(parser, tagToken(), ZOR_ANSI_C_REDECLARATION_ERROR,
                  String::newFormatted("error %04X: redefinition of %s tag '%s' in the same scope",
                                       ZOR_ANSI_C_REDECLARATION_ERROR, kind, tag.getData()),
                  p_typeName);
  }
  (void)declared->pushBack(tag, nullptr);
  if (!isDefinition) {
    return TRUE;
  }
  (void)defined->pushBack(tag, nullptr);
  // The map holds the type name node itself, which is how later lookups reach the fields of a
  // struct or union.
  if (definitions != nullptr) {
    (void)definitions->pushBack(tag, p_typeName, nullptr);
  }
  if (!isEnum) {
    return TRUE;
  }
  // Enumerators are ordinary identifiers of the block around the enum, not members of it, so they
  // clash with variables, functions and typedef names declared there.
  AnsiCNameSet& identifiers = *scopes.m_identifiers.back();
  const AnsiCNameSet& typedefNames = *scopes.m_typedefNames.back();
  // Counts every field, including those the loop skips, because the search for the enumerator's
  // token goes by its position in the list.
  size_t index = 0;
  for (List<ASTNode*>::const_iterator it = p_typeName->structFields.beginConst();
       it != p_typeName->structFields.endConst(); ++it, ++index) {
    if ((*it)->getKind() != ZOR_AST_NODE_KIND_PROPERTY) {
      continue;
    }
    const String* name = declaredName(static_cast<const PropertyASTNode*>(*it)->key);
    if (name == nullptr) {
      continue;
    }
    // For «enum e { A, B, A };» the first two names are entered, and the third, at index 2, is
    // found and reported. The tag and the earlier enumerators stay registered after such an error.
    if (identifiers.check(*name) || typedefNames.check(*name)) {
      return report(parser, zor_findAnsiCEnumeratorToken(parser, tagToken(), index), ZOR_ANSI_C_REDECLARATION_ERROR,
                    String::newFormatted("error %04X: redeclaration of '%s' in the same scope",
                                         ZOR_ANSI_C_REDECLARATION_ERROR, name->getData()),
                    p_typeName);
    }
    (void)identifiers.pushBack(*name, nullptr);
    // Enumeration constants have type int in C, so the type is the same for each of them, whatever
    // the enum's tag.
    AnsiCSemanticType enumerator;
    enumerator.text = String("int");
    (void)scopes.m_enumeratorTypes.back()->pushBack(*name, enumerator, nullptr);
  }
  return TRUE;
}

// Enters the name and type of a defined function into the innermost scope. The results of the
// pushes are ignored, so a definition after its own prototype, as in «int f(int); int f(int a) {
// }», is no error here. No message is filed and the answer is TRUE on every path.
bool_t AnsiCParser::registerFunctionDefinition(const Token&, const FunctionDefinitionASTNode* p_definition) {
  AnsiCScopes& scopes = getScopes();
  if (p_definition == nullptr || p_definition->declarator == nullptr || scopes.getDepth() == 0 ||
      p_definition->declarator->getKind() != ZOR_AST_NODE_KIND_FUNCTION_DECLARATOR) {
    return TRUE;
  }
  const FunctionDeclaratorASTNode* declarator = static_cast<const FunctionDeclaratorASTNode*>(p_definition->declarator);
  const String* name = declaredName(declarator->name);
  if (name == nullptr) {
    return TRUE;
  }
  (void)scopes.m_identifiers.back()->pushBack(*name, nullptr);
  const AnsiCSemanticType type =
      zor_makeAnsiCFunctionSemanticType(&scopes, typeNameOf(p_definition->typeName), declarator);
  (void)scopes.m_functionTypes.back()->pushBack(*name, type, nullptr);
  return TRUE;
}

// Collects a function's named parameters and their types as pending entries, apart from the
// scopes, because the scope of the body is not open yet. It has to be called just before the body
// is parsed, as zor_completeFunctionDeclarator does. Unnamed parameters are passed over.
void AnsiCParser::declareFunctionParameters(const FunctionDeclaratorASTNode* p_declarator) {
  if (p_declarator == nullptr) {
    return;
  }
  AnsiCScopes& scopes = getScopes();
  // The two containers are made on first need and filled further if they already exist; nothing is
  // cleared here.
  if (scopes.m_pendingParameterNames == nullptr) {
    scopes.m_pendingParameterNames = new AnsiCNameSet();
  }
  if (scopes.m_pendingParameterTypes == nullptr) {
    scopes.m_pendingParameterTypes = new AnsiCTypeMap();
  }
  for (List<ASTNode*>::const_iterator it = p_declarator->parameters.beginConst(); it != p_declarator->parameters.endConst();
       ++it) {
    const ASTNode* node = *it;
    if (node->getKind() == ZOR_AST_NODE_KIND_PARAMETER_DECLARATION) {
      const ParameterDeclarationASTNode* parameter = static_cast<const ParameterDeclarationASTNode*>(node);
      const String* name = declaredName(parameter->name);
      if (name == nullptr) {
        continue;
      }
      const TypeNameASTNode* typeName = typeNameOf(parameter->typeName);
      String text = zor_getAnsiCTypeNameText(typeName);
      // The number of entries in constFlags is taken as the pointer depth, whatever their values:
      // two entries give depth 2. The text of the pointers is appended separately from their raw
      // form.
      uint32_t depth = 0;
      if (parameter->pointers != nullptr && parameter->pointers->getKind() == ZOR_AST_NODE_KIND_POINTERS) {
        const PointersASTNode* pointers = static_cast<const PointersASTNode*>(parameter->pointers);
        for (List<uint8_t>::const_iterator f = pointers->constFlags.beginConst(); f != pointers->constFlags.endConst();
             ++f) {
          ++depth;
        }
        zor_appendAnsiCTypeText(text, pointers->raw);
      }
      // An array parameter is noted by a flag next to the pointer depth, so it does not add to the
      // depth itself.
      const bool_t isArray = parameter->staticArray != nullptr ? TRUE : FALSE;
      if (isArray && parameter->staticArray->getKind() == ZOR_AST_NODE_KIND_STATIC_ARRAY) {
        zor_appendAnsiCTypeText(text, static_cast<const StaticArrayASTNode*>(parameter->staticArray)->raw);
      }
      (void)scopes.m_pendingParameterNames->pushBack(*name, nullptr);
      (void)scopes.m_pendingParameterTypes->pushBack(
          *name, zor_makeAnsiCSemanticType(&scopes, typeName, depth, isArray, text), nullptr);
    } else if (node->getKind() == ZOR_AST_NODE_KIND_VARIABLE_AND_OR_FUNCTION_DECLARATION) {
      const VariableAndOrFunctionDeclarationASTNode* declaration =
          static_cast<const VariableAndOrFunctionDeclarationASTNode*>(node);
      // A parameter may also arrive as a full declaration. Its type name then applies to each
      // variable declarator in it, and declarators of other kinds are skipped.
      for (List<ASTNode*>::const_iterator d = declaration->declarators.beginConst();
           d != declaration->declarators.endConst(); ++d) {
        if ((*d)->getKind() != ZOR_AST_NODE_KIND_VARIABLE_DECLARATOR) {
          continue;
        }
        const VariableDeclaratorASTNode* declarator = static_cast<const VariableDeclaratorASTNode*>(*d);
        const String* name = declaredName(declarator->name);
        if (name != nullptr) {
          (void)scopes.m_pendingParameterNames->pushBack(*name, nullptr);
          (void)scopes.m_pendingParameterTypes->pushBack(
              *name, zor_makeAnsiCDeclaratorSemanticType(&scopes, typeNameOf(declaration->typeName), declarator),
              nullptr);
        }
      }
    } else if (node->getKind() == ZOR_AST_NODE_KIND_VARIABLE_DECLARATOR) {
      // A bare declarator carries no type name, so just its name is made pending and no type is
      // recorded for it.
      const String* name = declaredName(static_cast<const VariableDeclaratorASTNode*>(node)->name);
      if (name != nullptr) {
        (void)scopes.m_pendingParameterNames->pushBack(*name, nullptr);
      }
    }
  }
}

// Parses one line and reduces the result to a single node that the caller owns. With p_statement
// set the result is never null; without it, null means that the line held no node. The level and
// node arguments are not used: parseLine gets 0 and null instead.
ASTNode* AnsiCParser::parseAndUnfoldLine(bool_t p_statement, uint32_t, ASTNode*, const String* p_closingGrouper,
                                         const String* p_lineTerminator, Token*& p_exitToken,
                                         ParserExitReasonEnum& p_exitReason, size_t& p_exitPosition) {
  IProgramTextParser* parser = getTopLevelParser();
  const Token* current = parser->getCurrentToken();
  // Copied before parsing, since parseLine moves on through the tokens and messages about a tag
  // should start from the beginning of the line.
  const Token firstToken = current != nullptr ? *current : Token();
  const RefPtr<ASTNode> parsed = RefPtr<ASTNode>::adopt(
      parser->parseLine(0, nullptr, p_closingGrouper, p_lineTerminator, p_exitToken, p_exitReason, p_exitPosition));
  ZOR_ASSERT(parsed != NULL);
  RefPtr<ASTNode> node;
  if (parsed->getKind() == ZOR_AST_NODE_KIND_QUEUE_RESERVED) {
    QueueReservedASTNode* queue = static_cast<QueueReservedASTNode*>(parsed.get());
    zor_unfoldTagOnlyLine(queue);
    // With no current token there was no first token to point a message at, so the registration is
    // left out.
    if (current != nullptr) {
      zor_registerTagOnlyDeclaration(this, firstToken, queue);
    }
    // The chosen node needs a reference of its own, because the queue around it is released when
    // this function returns.
    node = RefPtr<ASTNode>::adopt(ansi_c_steps::shareFirst(queue));
  } else if (parsed->getKind() == ZOR_AST_NODE_KIND_LIST_RESERVED) {
    // A line cut by commas comes back as a list of parts. The first node of each part becomes one
    // element of a sequence expression, in the order written.
    RefPtr<SequenceExpressionASTNode> sequence = ansi_c_steps::newNode<SequenceExpressionASTNode>();
    const ListReservedASTNode* list = static_cast<const ListReservedASTNode*>(parsed.get());
    for (List<ASTNode*>::const_iterator it = list->list.beginConst(); it != list->list.endConst(); ++it) {
      ZOR_ASSERT(*it != NULL);
    }
    ansi_c_steps::shareFirstOfEach(sequence->expressions, parsed.get());
    node = std::move(sequence);
  }
  if (!p_statement) {
    return node.detach();
  }
  // A line without content, such as a lone «;», still has to be a statement where one is required,
  // for example as the body of a loop.
  if (!node) {
    return new EmptyStatementASTNode();
  }
  // Only expressions are wrapped. Declarations and nodes that are statements already go back
  // unchanged.
  if (node->isExpression()) {
    ExpressionStatementASTNode* statement = new ExpressionStatementASTNode();
    statement->expression = node.detach();
    return statement;
  }
  return node.detach();
}

// Opens a scope for the lifetime of this object, but only when a C parser is found and it already
// has an open scope. Otherwise m_parser is set to null, which tells the destructor that there is
// nothing to undo.
AnsiCTemporaryScope::AnsiCTemporaryScope(IProgramTextParser* p_parser) : m_parser(zor_findAnsiCParser(p_parser)) {
  if (m_parser != nullptr && m_parser->getScopes().getDepth() != 0) {
    m_parser->getScopes().pushScope();
  } else {
    m_parser = nullptr;
  }
}

// Closes exactly the scope the constructor opened, on every way out of the surrounding function,
// early returns included.
AnsiCTemporaryScope::~AnsiCTemporaryScope() {
  if (m_parser != nullptr) {
    m_parser->getScopes().popScope();
  }
}

// Raises a counter rather than setting a flag, so these objects can be nested: two of them take it
// from 0 to 2, and the end of the inner one leaves 1, so the refusal of the outer one stays in
// force.
AnsiCLabelsRefused::AnsiCLabelsRefused(IProgramTextParser* p_parser) : m_parser(zor_findAnsiCParser(p_parser)) {
  if (m_parser != nullptr) {
    ++m_parser->getLabelsRefused();
  }
}

AnsiCLabelsRefused::~AnsiCLabelsRefused() {
  if (m_parser != nullptr) {
    --m_parser->getLabelsRefused();
  }
}

// Answers FALSE when no C parser is found or the name is empty, so without scopes an identifier
// counts as an ordinary name.
bool_t zor_isAnsiCTypedefName(IProgramTextParser* p_parser, const String& p_name) {
  const AnsiCParser* parser = zor_findAnsiCParser(p_parser);
  if (parser == nullptr || p_name.getLength() == 0) {
    return FALSE;
  }
  return parser->getScopes().isTypedefName(p_name);
}

// Decides from one token whether a declaration begins: a keyword from the list below, or an
// identifier that the scopes know as a typedef name. A null token, as at the end of the input,
// gives FALSE.
bool_t zor_isDeclarationStart(IProgramTextParser* p_parser, const Token* p_token) {
  if (p_token == nullptr) {
    return FALSE;
  }
  if (p_token->m_type == TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER) {
    return zor_isAnsiCTypedefName(p_parser, String(p_token->m_text));
  }
  if (p_token->m_type != TokenTypeEnum::ZOR_TOKEN_TYPE_KEYWORD) {
    return FALSE;
  }
  const String text(p_token->m_text);
  for (const char* word : {"typedef", "static", "const", "signed", "unsigned", "short", "long", "void", "char", "int",
                           "float", "double"}) {
    if (text == word) {
      return TRUE;
    }
  }
  return FALSE;
}

// Expects p_token to be consumed already, so that the parser's current token is the one after it.
// For a typedef name t the forms «t a», «t *a», «t (*f)» and «t (a)» qualify.
bool_t zor_isTypedefNameDeclarationStart(IProgramTextParser* p_parser, const Token& p_token) {
  if (p_token.m_type != TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER || p_parser == nullptr) {
    return FALSE;
  }
  // The token after it decides first, so that most identifiers need no look into the scopes.
  const Token* next = p_parser->getCurrentToken();
  if (next == nullptr) {
    return FALSE;
  }
  bool_t fits = next->m_type == TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER || ansi_c_steps::isPunctuator(next, "*");
  // An opening parenthesis alone is not enough, so the token behind it is examined too; peeking
  // leaves the parser's position as it is.
  if (!fits && ansi_c_steps::isPunctuator(next, "(")) {
    const Token* after = ansi_c_steps::peek(p_parser, 1);
    fits = ansi_c_steps::isPunctuator(after, "*") || ansi_c_steps::isKind(after, TokenTypeEnum::ZOR_TOKEN_TYPE_IDENTIFIER)
               ? TRUE
               : FALSE;
  }
  // The shape alone cannot decide: «a * b» is a product when a is a variable and a declaration
  // when a is a typedef name. The scope lookup settles it.
  return fits && zor_isAnsiCTypedefName(p_parser, String(p_token.m_text)) ? TRUE : FALSE;
}

namespace {

// The name a parameter of a function declarator goes by before its old-style declaration.
const String* parameterName(const ASTNode* p_parameter) {
  if (p_parameter == nullptr) {
    return nullptr;
  }
  switch (p_parameter->getKind()) {
    // In an old-style header such as «f(a, b)» the parameters are still plain identifiers. After
    // declareParameter has replaced one it is a parameter declaration, which the next case reads.
    case ZOR_AST_NODE_KIND_IDENTIFIER_EXPRESSION:
      return &static_cast<const IdentifierExpressionASTNode*>(p_parameter)->name;
    case ZOR_AST_NODE_KIND_PARAMETER_DECLARATION:
      return declaredName(static_cast<const ParameterDeclarationASTNode*>(p_parameter)->name);
    case ZOR_AST_NODE_KIND_VARIABLE_DECLARATOR:
      return declaredName(static_cast<const VariableDeclaratorASTNode*>(p_parameter)->name);
    case ZOR_AST_NODE_KIND_VARIABLE_AND_OR_FUNCTION_DECLARATION: {
      const VariableAndOrFunctionDeclarationASTNode* declaration =
          static_cast<const VariableAndOrFunctionDeclarationASTNode*>(p_parameter);
      // With more than one declarator there would be no single name to answer, so only a
      // declaration of exactly one variable counts.
      if (declaration->declarators.getSize() != 1 ||
          declaration->declarators.frontConst()->getKind() != ZOR_AST_NODE_KIND_VARIABLE_DECLARATOR) {
        return nullptr;
      }
      return declaredName(static_cast<const VariableDeclaratorASTNode*>(declaration->declarators.frontConst())->name);
    }
    default:
      return nullptr;
  }
}

// Replaces the parameter that p_declarator names by its declaration; false when none is named so.
bool_t declareParameter(FunctionDeclaratorASTNode* p_function, ASTNode* p_typeName,
                        const VariableDeclaratorASTNode* p_declarator) {
  // Searches the parameters by name and replaces the match in its own slot. The order of the
  // header therefore stays: «f(a, b) int b; char a;» still gives a first and b second.
  const String* name = declaredName(p_declarator->name);
  if (name == nullptr) {
    return FALSE;
  }
  for (List<ASTNode*>::iterator it = p_function->parameters.begin(); it != p_function->parameters.end(); ++it) {
    const String* parameter = parameterName(*it);
    if (parameter == nullptr || *parameter != *name) {
      continue;
    }
    ParameterDeclarationASTNode* declaration = new ParameterDeclarationASTNode();
    // The parts are shared because they belong to the tree of the parsed line, which is released
    // after this step, while the parameter list lives on with the function.
    declaration->name = zor_shareASTNode(p_declarator->name);
    declaration->typeName = zor_shareASTNode(p_typeName);
    declaration->pointers = zor_shareASTNode(p_declarator->pointers);
    declaration->staticArray = zor_shareASTNode(p_declarator->staticArray);
    (*it)->release();
    *it = declaration;
    return TRUE;
  }
  return FALSE;
}

// The old-style declarations of one line, each declarator turning the parameter it names into a
// parameter declaration; false at a node that is no declaration or a declarator that names none.
bool_t declareParameters(FunctionDeclaratorASTNode* p_function, const QueueReservedASTNode* p_line) {
  // Stops at the first misfit and does not undo the replacements already made, so after FALSE the
  // declarator may be partly converted.
  for (List<ASTNode*>::const_iterator it = p_line->list.beginConst(); it != p_line->list.endConst(); ++it) {
    if ((*it)->getKind() != ZOR_AST_NODE_KIND_VARIABLE_AND_OR_FUNCTION_DECLARATION) {
      return FALSE;
    }
    const VariableAndOrFunctionDeclarationASTNode* declaration =
        static_cast<const VariableAndOrFunctionDeclarationASTNode*>(*it);
    if (declaration->typeName == nullptr) {
      return FALSE;
    }
    for (List<ASTNode*>::const_iterator d = declaration->declarators.beginConst();
         d != declaration->declarators.endConst(); ++d) {
      // The kind is tested first, which makes the cast in the second operand valid; swapping the
      // two would cast nodes of other kinds.
      if ((*d)->getKind() != ZOR_AST_NODE_KIND_VARIABLE_DECLARATOR ||
          !declareParameter(p_function, declaration->typeName, static_cast<const VariableDeclaratorASTNode*>(*d))) {
        return FALSE;
      }
    }
  }
  return TRUE;
}

}  // namespace

// Reads the old-style declarations between a function's header and its body, one line per round,
// as in «int f(a, b) int a; char *b; { }». On success the opening brace is left as the current
// token for the caller to step over.
bool_t zor_parseKAndRFunctionDeclarationList(IProgramTextParser* p_parser, FunctionDeclaratorASTNode* p_declarator) {
  if (p_parser == nullptr || p_declarator == nullptr) {
    return FALSE;
  }
  // The declarations name the parameters only; the body's scope receives them afterwards.
  AnsiCTemporaryScope scope(p_parser);
  while (!ansi_c_steps::isPunctuator(p_parser->getCurrentToken(), "{")) {
    // This also ends the loop when the tokens run out before a brace, since a missing token is no
    // start of a declaration.
    if (!zor_isDeclarationStart(p_parser, p_parser->getCurrentToken())) {
      return FALSE;
    }
    Token* exitToken = nullptr;
    ParserExitReasonEnum exitReason = ZOR_PARSER_EXIT_REASON_END_OF_TOKENS;
    size_t exitPosition = 0;
    const RefPtr<ASTNode> parsed = RefPtr<ASTNode>::adopt(
        p_parser->parseLine(0, nullptr, nullptr, nullptr, exitToken, exitReason, exitPosition));
    ZOR_ASSERT(parsed != NULL);
    // An empty queue is refused as well: it would declare nothing and yet pass as a valid line in
    // declareParameters.
    bool_t ok = exitReason != ZOR_PARSER_EXIT_REASON_RULE_ERROR &&
                        parsed->getKind() == ZOR_AST_NODE_KIND_QUEUE_RESERVED &&
                        !static_cast<const QueueReservedASTNode*>(parsed.get())->list.isEmpty()
                    ? TRUE
                    : FALSE;
    // A line cut by commas («int *, a;») is a list, which names no parameter: only a queue is
    // looked into.
    if (ok) {
      ok = declareParameters(p_declarator, static_cast<const QueueReservedASTNode*>(parsed.get()));
    }
    if (!ok) {
      return FALSE;
    }
    // Parsing continues behind the line just read; without this step the next round would not be
    // sure to start at a new line.
    p_parser->setCurrentTokenPos(exitPosition);
  }
  return TRUE;
}

// Decides whether a function declarator is followed by a body, and if so builds the definition.
// FALSE means failure; TRUE with p_replacement null means an ordinary declarator such as a
// prototype; TRUE with a node means that the caller now owns a definition to use instead.
bool_t zor_completeFunctionDeclarator(IProgramTextParser* p_parser, TypeNameASTNode* p_typeName,
                                      FunctionDeclaratorASTNode* p_declarator,
                                      FunctionDefinitionASTNode*& p_replacement) {
  if (p_parser == nullptr || p_declarator == nullptr) {
    return FALSE;
  }
  p_replacement = nullptr;
  const Token* current = p_parser->getCurrentToken();
  if (current == nullptr) {
    return TRUE;
  }
  const size_t position = p_parser->getCurrentTokenPos();
  // The opening brace may have been consumed before this call, so the token behind the current
  // position is examined as well. At position 0 there is none.
  const Token* before = position > 0 ? p_parser->getTokenByPosition(position - 1) : nullptr;
  if (!ansi_c_steps::isPunctuator(current, "{") && !ansi_c_steps::isPunctuator(before, "{")) {
    // Anything else, such as the «;» or «,» after a prototype, shows that no body follows, which
    // is a normal result and not an error.
    if (!zor_isDeclarationStart(p_parser, current)) {
      return TRUE;
    }
    if (!zor_parseKAndRFunctionDeclarationList(p_parser, p_declarator)) {
      return FALSE;
    }
  }
  RefPtr<FunctionDefinitionASTNode> definition = ansi_c_steps::newNode<FunctionDefinitionASTNode>();
  // The definition takes references of its own to the type name and the declarator, so those held
  // by the caller are left untouched.
  definition->typeName = zor_shareASTNode(p_typeName);
  definition->declarator = static_cast<ASTNode*>(p_declarator->addRef());
  RefPtr<BlockStatementASTNode> body = ansi_c_steps::newNode<BlockStatementASTNode>();
  // After old-style declarations the brace is still the current token and is stepped over here;
  // when it was consumed earlier, parsing is already inside the body.
  if (ansi_c_steps::isPunctuator(p_parser->getCurrentToken(), "{")) {
    ansi_c_steps::advance(p_parser);
  }
  AnsiCParser* parser = zor_findAnsiCParser(p_parser);
  if (parser != nullptr) {
    // This has to come after the old-style declarations, which give the parameters their types,
    // and before parseBlock, whose scope is to receive them.
    parser->declareFunctionParameters(p_declarator);
  }
  const String closing("}");
  // On failure p_replacement stays null, and the RefPtrs release the unfinished definition and
  // body.
  if (!p_parser->parseBlock(body.get(), &closing)) {
    return FALSE;
  }
  definition->body = body.detach();
  p_replacement = definition.detach();
  return TRUE;
}

// Asks the parser by class GUID for its C interface and casts the answer to the concrete class.
// The result is null for a null parser, for one without that interface, and for an object that
// implements it by another class, so callers have to test it.
AnsiCParser* zor_findAnsiCParser(IProgramTextParser* p_parser) {
  if (p_parser == nullptr || !p_parser->findClassGUID(InterfaceTraits<IAnsiCParser>::getClassGUID())) {
    return nullptr;
  }
  IObject* found = p_parser->findInterfaceObjectByClassGUID(InterfaceTraits<IAnsiCParser>::getClassGUID());
  return dynamic_cast<AnsiCParser*>(found);
}

// Reads a C integer literal in base 16, 2, 8 or 10, chosen by its prefix. p_value is written only
// on success and stays as it was after FALSE.
bool_t zor_readAnsiCIntegerLiteral(const String& p_text, int64_t& p_value) {
  const char* text = p_text.getData();
  size_t length = p_text.getLength();
  // Strips any run of u and l letters from the end, in either case, so "10UL" is read as "10".
  // Text made up only of such letters ends up empty and is refused.
  while (length > 0) {
    const char last = text[length - 1];
    if (last != 'u' && last != 'U' && last != 'l' && last != 'L') {
      break;
    }
    --length;
  }
  if (length == 0) {
    return FALSE;
  }
  size_t start = 0;
  int32_t base = 10;
  // More than two characters are required so that a digit follows the prefix. A bare "0x" drops
  // through to the octal branch, where 'x' is no digit and the text is refused. A single "0" stays
  // decimal.
  if (length > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    start = 2;
  } else if (length > 2 && text[0] == '0' && (text[1] == 'b' || text[1] == 'B')) {
    base = 2;
    start = 2;
  } else if (length > 1 && text[0] == '0') {
    base = 8;
    start = 1;
  }
  // The limit is tested before each multiplication, so the sum cannot wrap. In base 10, with
  // 922337203685477580 read so far, a next digit 7 gives exactly INT64_MAX and passes, while an 8
  // lowers the bound to 922337203685477579 and is refused.
  uint64_t value = 0;
  for (size_t i = start; i < length; ++i) {
    const int32_t digit = digitValue(text[i]);
    // The digit has to fit the chosen base: "017" gives 1 * 8 + 7 = 15, but "08" fails because 8
    // is not below 8.
    if (digit < 0 || digit >= base) {
      return FALSE;
    }
    // A value past the signed range is no dimension the checks can use.
    if (value > (static_cast<uint64_t>(INT64_MAX) - static_cast<uint64_t>(digit)) / static_cast<uint64_t>(base)) {
      return FALSE;
    }
    value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
  }
  p_value = static_cast<int64_t>(value);
  return TRUE;
}

// Turns subscripts that were parsed as member accesses into array dimensions. «a[2][3]» arrives as
// the access [3] on the object «a[2]», so the object is handled first, which puts 2 before 3 and
// makes the raw text "[2][3]".
void zor_fromMemberAccess(StaticArrayASTNode* p_staticArray, MemberExpressionASTNode* p_memberAccess) {
  ZOR_ASSERT(p_staticArray != NULL);
  ZOR_ASSERT(p_memberAccess != NULL);
  // Only a computed access, written with brackets, whose subscript is a literal gives a dimension.
  // For others nothing is added, and the object is not looked into either.
  if (p_memberAccess->computed == 0 || p_memberAccess->property == nullptr ||
      p_memberAccess->property->getKind() != ZOR_AST_NODE_KIND_LITERAL_EXPRESSION) {
    return;
  }
  if (p_memberAccess->object != nullptr && p_memberAccess->object->getKind() == ZOR_AST_NODE_KIND_MEMBER_EXPRESSION &&
      static_cast<const MemberExpressionASTNode*>(p_memberAccess->object)->computed != 0) {
    zor_fromMemberAccess(p_staticArray, static_cast<MemberExpressionASTNode*>(p_memberAccess->object));
  }
  int64_t dimension = 0;
  // A literal that cannot be read as an integer, such as "1.5" or one above INT64_MAX, still takes
  // its place in the list, with dimension 0.
  if (!zor_readAnsiCIntegerLiteral(static_cast<const LiteralExpressionASTNode*>(p_memberAccess->property)->value,
                                   dimension)) {
    dimension = 0;
  }
  p_staticArray->dimensions.pushBack(static_cast<uint64_t>(dimension));
  // The text is written anew from the value and not copied from the source, so «[0x10]» is
  // recorded as "[16]".
  p_staticArray->raw += String::newFormatted("[%lld]", static_cast<long long>(dimension));
}

}  // namespace zor
