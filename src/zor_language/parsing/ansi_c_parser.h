// The C parser: the program text parser set up for the C of 1989. Its initialisation gives the
// lexer C's words and literal kinds and installs the C syntax rules and the operator, grouper and
// built-in type tables; its block loop opens a declaration scope around every block and turns a
// line that only defines a tag into a declaration without declarators.
#pragma once

#include "zor_common/programs/i_program_parser.h"
#include "zor_core/object/object_level.h"
#include "zor_language/parsing/ansi_c_scopes.h"
#include "zor_language/parsing/program_text_parser.h"
#include "zor_language/programs/language_class_level.h"

namespace zor {

class ILexer;

// The numbers of the C front end's diagnostics.
inline constexpr uint32_t ZOR_ANSI_C_UNSUPPORTED_ERROR = 7;
inline constexpr uint32_t ZOR_ANSI_C_REDECLARATION_ERROR = 8;
inline constexpr uint32_t ZOR_ANSI_C_INITIALIZER_ERROR = 9;

struct AnsiCParserLevel : TransientLevelSteps {
  ZOR_LANGUAGE_CLASS_IDENTITY(IAnsiCParser)

  // The scopes of the program being parsed; empty between parses and never copied.
  AnsiCScopes m_scopes;
  // Above zero while an expression that a ":" ends is read (a case label, the middle of a
  // conditional): an identifier before that ":" is no label there.
  uint32_t m_labelsRefused = 0;

  void init_This() { m_labelsRefused = 0; }
  void release_This() { m_scopes.release(); }
  void copy_This(const AnsiCParserLevel&) { m_scopes.release(); }
};

class AnsiCParser : public ObjectLevelT<AnsiCParser, ExecutableProgramTextParserT<IAnsiCParser>, AnsiCParserLevel> {
  typedef ExecutableProgramTextParserT<IAnsiCParser> BaseParser;

 public:
  // Refused once the C rules are installed, so the tables never hold a row twice.
  bool_t initialize() override;
  bool_t parseBlock(ASTNode* p_block, const String* p_closing) override;
  AnsiCParserReserved* getAnsiCParserReserved() const override { return getLevelReserved(); }

  // One line as one node, a new reference: a queue's first node, or for a line cut by commas a
  // sequence of each part's first node. With p_statement a missing node is an empty statement
  // and an expression is wrapped in an expression statement. The precedence and parent are not
  // used; the exit variables are parseLine's.
  ASTNode* parseAndUnfoldLine(bool_t p_statement, uint32_t p_minPrecedence, ASTNode* p_parent,
                              const String* p_closingGrouper, const String* p_lineTerminator, Token*& p_exitToken,
                              ParserExitReasonEnum& p_exitReason, size_t& p_exitPosition);

  // Whether p_declarator's initializer fits its declared type; when not, a code-9 message at
  // p_token is filed and attached to the declarator.
  bool_t checkInitializer(const Token& p_token, const VariableAndOrFunctionDeclarationASTNode* p_declaration,
                          VariableDeclaratorASTNode* p_declarator);

  // Registration in the current scope; false when a message was filed. Nothing is registered
  // while no block is being parsed.
  bool_t registerDeclaration(const Token& p_token, VariableAndOrFunctionDeclarationASTNode* p_declaration);
  bool_t registerTagDeclaration(const Token& p_token, TypeNameASTNode* p_typeName, bool_t p_hasDeclarators);
  // A definition after a prototype of the same name is no clash; always true.
  bool_t registerFunctionDefinition(const Token& p_token, const FunctionDefinitionASTNode* p_definition);
  // The parameters become the first names of the next scope, the function's body.
  void declareFunctionParameters(const FunctionDeclaratorASTNode* p_declarator);

  AnsiCScopes& getScopes() { return getLevel().m_scopes; }
  uint32_t& getLabelsRefused() { return getLevel().m_labelsRefused; }
  const AnsiCScopes& getScopes() const { return getLevel().m_scopes; }

  // C's fillers, punctuators, keywords, comment words and ten literal kinds.
  static void configureLexer(ILexer* p_lexer);
  // The operator, grouper and built-in type rows, the C rules and ";" as line terminator.
  static void installTables(IProgramTextParser* p_parser);
};

// Keeps the names that a nested parse declares (members, the parameters of a prototype, old-style
// parameter declarations) out of the scope being parsed, for as long as it lives.
class AnsiCTemporaryScope {
 public:
  explicit AnsiCTemporaryScope(IProgramTextParser* p_parser);
  ~AnsiCTemporaryScope();
  AnsiCTemporaryScope(const AnsiCTemporaryScope&) = delete;
  AnsiCTemporaryScope& operator=(const AnsiCTemporaryScope&) = delete;

 private:
  AnsiCParser* m_parser;
};

// Refuses labels for as long as it lives: an expression that a ":" ends is being read (a case
// label, the middle of a conditional), so an identifier before that ":" is no label.
class AnsiCLabelsRefused {
 public:
  explicit AnsiCLabelsRefused(IProgramTextParser* p_parser);
  ~AnsiCLabelsRefused();
  AnsiCLabelsRefused(const AnsiCLabelsRefused&) = delete;
  AnsiCLabelsRefused& operator=(const AnsiCLabelsRefused&) = delete;

 private:
  AnsiCParser* m_parser;
};

// A queue holding only a struct, union or enum type name («struct s { int a; };») gets, in its
// place, a declaration of that type name without declarators.
void zor_unfoldTagOnlyLine(QueueReservedASTNode* p_queue);

// A queue holding only a declaration of a struct, union or enum without declarators registers
// that tag with p_parser.
void zor_registerTagOnlyDeclaration(AnsiCParser* p_parser, const Token& p_firstToken, QueueReservedASTNode* p_queue);

// The C parser behind p_parser (the parser itself or the object a wrapper holds), or NULL.
AnsiCParser* zor_findAnsiCParser(IProgramTextParser* p_parser);

// After a function declarator: reads an old-style parameter declaration list when one follows and
// the body when one follows; p_replacement then receives the new function definition. False when
// the list names no parameter, holds no declaration or does not parse, or the body fails.
bool_t zor_completeFunctionDeclarator(IProgramTextParser* p_parser, TypeNameASTNode* p_typeName,
                                      FunctionDeclaratorASTNode* p_declarator,
                                      FunctionDefinitionASTNode*& p_replacement);
// The old-style declarations up to the body's "{", each turning a named parameter into a
// parameter declaration.
bool_t zor_parseKAndRFunctionDeclarationList(IProgramTextParser* p_parser, FunctionDeclaratorASTNode* p_declarator);
// Whether p_name is a typedef name visible in the C parser's open scopes.
bool_t zor_isAnsiCTypedefName(IProgramTextParser* p_parser, const String& p_name);
// Whether p_token begins a declaration: a typedef name, or a keyword of storage, qualifier,
// modifier or built-in type (not struct, union or enum).
bool_t zor_isDeclarationStart(IProgramTextParser* p_parser, const Token* p_token);
// Whether the typedef name p_token begins a declaration, judged by the token after it.
bool_t zor_isTypedefNameDeclarationStart(IProgramTextParser* p_parser, const Token& p_token);

// The dimensions of a subscript chain such as a[3][4] (nested computed member expressions),
// outer brackets first, appended to p_staticArray's dimensions and raw text. An integer literal is
// read by its base; any other subscript is an unknown dimension and adds nothing.
void zor_fromMemberAccess(StaticArrayASTNode* p_staticArray, MemberExpressionASTNode* p_memberAccess);

// The value of a C integer literal's text (0x or 0X hexadecimal, 0b or 0B binary, a leading 0
// octal, else decimal; suffixes u, U, l and L skipped); false for any other text.
bool_t zor_readAnsiCIntegerLiteral(const String& p_text, int64_t& p_value);

}  // namespace zor
