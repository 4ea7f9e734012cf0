// The table-driven parser of program texts. It knows no language of its own: a derived parser
// fills its tables (syntax rules, operators, groupers, built-in type words) and gives the lexer its
// words, and the parser reads the tokens one at a time, splits a line at separator operators,
// parses bracketed groups recursively, offers every other token to the rules in turn, and gathers
// the results into the reserved queue and list nodes that the block loop turns into statements.
//
// It extends the core's text parser through its wrapper: the wrapped parser holds the lexer, the
// tokens, the current position, the line terminators, the diagnostics and the initialised flag.
// Every call that a derived parser may override (token access, the tables it reads back, the
// nested parseLine and parseBlock) goes through the top-level object. Groups and blocks nested
// more than ZOR_PROGRAM_TEXT_PARSER_MAX_DEPTH deep end the line with a diagnostic, so hostile text
// cannot exhaust the stack.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/language/ast_nodes.h"
#include "zor_common/language/parser_descriptors.h"
#include "zor_common/programs/i_program_parser.h"
#include "zor_common/programs/syntax_rule.h"
#include "zor_common/wrappers/w_text_parser.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_language/programs/language_class_level.h"

namespace zor {

// The nesting of groups and blocks a parse follows before it stops.
inline constexpr uint32_t ZOR_PROGRAM_TEXT_PARSER_MAX_DEPTH = 256;
// The number of the diagnostic filed there: "error 0007: nesting too deep".
inline constexpr uint32_t ZOR_PROGRAM_TEXT_PARSER_NESTING_ERROR = 7;

// The excerpt under a diagnostic: the numbered source line of p_begin ("%5d | " and the line), a
// line feed, then "      | " and the underline of p_end's text. No line feed at the end.
void zor_buildParserLogExcerpt(const Token& p_begin, const Token& p_end, String& p_excerpt);

struct ProgramTextParserLevel : TransientLevelSteps {
  ZOR_LANGUAGE_CLASS_IDENTITY(IProgramTextParser)

  // Owned: the release step deletes them.
  List<SyntaxRule*> m_syntaxRules;
  HashMap<String, OperatorDescriptor> m_operators;
  // By first token; the descriptors of one token in the order they were added.
  HashMap<String, Array<OperatorDescriptor>> m_operatorsReverse;
  HashMap<String, GrouperDescriptor> m_groupers;
  HashMap<String, GrouperDescriptor> m_groupersReverse;
  HashMap<String, BuiltinTypeSpecifier> m_builtinTypeSpecifiers;
  // The tree of the last successful parse.
  RefPtr<TranslationUnitASTNode> m_translationUnit;
  // The parseLine and parseBlock calls under way.
  uint32_t m_depth = 0;

  void init_This() {
    m_translationUnit = nullptr;
    m_depth = 0;
  }
  void release_This();
  // The rules are cloned and the tables copied; the tree is not.
  void copy_This(const ProgramTextParserLevel& p_src);

  void pushBackOperator(const OperatorDescriptor& p_operator);
  const Array<OperatorDescriptor>* findOperatorsReverse(const String& p_token) const;
  void pushBackGrouper(const GrouperDescriptor& p_grouper);
};

// What a language adds to the block loop: a scope around each block, and a look at each line
// before its nodes join the block. p_firstToken is the line's first token.
class ProgramTextParserBlockHooks {
 public:
  virtual ~ProgramTextParserBlockHooks() {}
  virtual void openScope() = 0;
  virtual void closeScope() = 0;
  // A line that parsed into a queue, before its nodes are appended.
  virtual void onLineQueue(const Token& p_firstToken, QueueReservedASTNode* p_queue) = 0;
};

// The language-independent steps, compiled once; p_parser is the top-level object, p_level the
// parser's own level and p_textParser the parser itself, for the steps that go to the wrapped
// text parser.
struct ProgramTextParserSteps {
  static bool_t initialize(IProgramTextParser* p_parser, ProgramTextParserLevel& p_level);
  static bool_t parse(IProgramTextParser* p_self, IProgramTextParser* p_parser, ProgramTextParserLevel& p_level);
  static ASTNode* parseLine(IProgramTextParser* p_parser, ProgramTextParserLevel& p_level, uint32_t p_minPrecedence,
                            ASTNode* p_parent, const String* p_closingGrouper, const String* p_lineTerminator,
                            Token*& p_exitToken, ParserExitReasonEnum& p_exitReason, size_t& p_exitPosition);
  // p_hooks may be NULL; its scope is open from after the argument checks to every return.
  static bool_t parseBlock(IProgramTextParser* p_parser, ProgramTextParserLevel& p_level, ASTNode* p_block,
                           const String* p_closing, ProgramTextParserBlockHooks* p_hooks = nullptr);
};

template <typename I>
class ProgramTextParserT
    : public WrapperLevelT<ProgramTextParserT<I>, WTextParserT<I, ITextParser>, ProgramTextParserLevel> {
  typedef WTextParserT<I, ITextParser> TextParserWrapper;

 public:
  // The lexer and the rules are checked first; then the wrapped parser reads the tokens.
  bool_t initialize() override {
    if (!ProgramTextParserSteps::initialize(getTopLevelParser(), this->getLevel())) {
      return FALSE;
    }
    return TextParserWrapper::initialize();
  }
  bool_t deinitialize() override { return TextParserWrapper::deinitialize(); }
  // Replaces the tree of the previous parse; a failed parse leaves none.
  bool_t parse() override { return ProgramTextParserSteps::parse(this, getTopLevelParser(), this->getLevel()); }

  ASTNode* parseLine(uint32_t p_minPrecedence, ASTNode* p_parent, const String* p_closingGrouper,
                     const String* p_lineTerminator, Token*& p_exitToken, ParserExitReasonEnum& p_exitReason,
                     size_t& p_exitPosition) override {
    return ProgramTextParserSteps::parseLine(getTopLevelParser(), this->getLevel(), p_minPrecedence, p_parent,
                                             p_closingGrouper, p_lineTerminator, p_exitToken, p_exitReason,
                                             p_exitPosition);
  }
  bool_t parseBlock(ASTNode* p_block, const String* p_closing) override {
    return ProgramTextParserSteps::parseBlock(getTopLevelParser(), this->getLevel(), p_block, p_closing);
  }
  TranslationUnitASTNode* getTranslationUnit() const override { return this->getLevel().m_translationUnit.get(); }

  const List<SyntaxRule*>& getSyntaxRules() const override { return this->getLevel().m_syntaxRules; }
  void pushBackSyntaxRule(SyntaxRule* p_rule) override { this->getLevel().m_syntaxRules.pushBack(p_rule); }
  void clearSyntaxRules() override { this->getLevel().m_syntaxRules.clear(); }

  const HashMap<String, OperatorDescriptor>& getOperators() const override { return this->getLevel().m_operators; }
  void pushBackOperator(const OperatorDescriptor& p_operator) override { this->getLevel().pushBackOperator(p_operator); }
  void clearOperators() override {
    this->getLevel().m_operators.clear();
    this->getLevel().m_operatorsReverse.clear();
  }
  const Array<OperatorDescriptor>* findOperatorsReverse(const String& p_token) const override {
    return this->getLevel().findOperatorsReverse(p_token);
  }

  const HashMap<String, GrouperDescriptor>& getGroupers() const override { return this->getLevel().m_groupers; }
  const HashMap<String, GrouperDescriptor>& getGroupersReverse() const override {
    return this->getLevel().m_groupersReverse;
  }
  void pushBackGrouper(const GrouperDescriptor& p_grouper) override { this->getLevel().pushBackGrouper(p_grouper); }
  void clearGroupers() override {
    this->getLevel().m_groupers.clear();
    this->getLevel().m_groupersReverse.clear();
  }

  const HashMap<String, BuiltinTypeSpecifier>& getBuiltinTypeSpecifiers() const override {
    return this->getLevel().m_builtinTypeSpecifiers;
  }
  void pushBackBuiltinTypeSpecifier(const BuiltinTypeSpecifier& p_specifier) override {
    (void)this->getLevel().m_builtinTypeSpecifiers.pushBack(p_specifier.m_name, p_specifier, nullptr);
  }
  void clearBuiltinTypeSpecifiers() override { this->getLevel().m_builtinTypeSpecifiers.clear(); }

  ProgramTextParserReserved* getProgramTextParserReserved() const override { return this->getLevelReserved(); }

 protected:
  // The outermost wrapper around this parser, or the parser itself.
  IProgramTextParser* getTopLevelParser() {
    IProgramTextParser* top = dynamic_cast<IProgramTextParser*>(this->getTLIObject());
    return top != nullptr ? top : this;
  }
};

typedef ProgramTextParserT<IProgramTextParser> ProgramTextParser;

struct ExecutableProgramTextParserLevel : StatelessLevelSteps {
  ZOR_LANGUAGE_CLASS_IDENTITY(IExecutableProgramTextParser)
};

template <typename I>
class ExecutableProgramTextParserT
    : public ObjectLevelT<ExecutableProgramTextParserT<I>, ProgramTextParserT<I>, ExecutableProgramTextParserLevel> {
 public:
  ExecutableProgramTextParserReserved* getExecutableProgramTextParserReserved() const override {
    return this->getLevelReserved();
  }
};

typedef ExecutableProgramTextParserT<IExecutableProgramTextParser> ExecutableProgramTextParser;

}  // namespace zor
