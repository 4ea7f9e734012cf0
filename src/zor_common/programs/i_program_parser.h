// The interfaces of the language module's parsers. IProgramTextParser is the table-driven parser
// that turns the tokens of a program text into a syntax tree: a language fills its tables
// (syntax rules, operators, groupers, built-in type words) and the parser reads the tokens line
// by line and block by block. IExecutableProgramTextParser and IAnsiCParser are its kinds for
// executable programs and for C; IProgramBinaryParser is the module's name for the binary reader.
//
// The operations follow the text parser's (or the binary reader's), each level's after its base's;
// their order is frozen.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/language/ast_nodes.h"
#include "zor_common/language/parser_descriptors.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/parsing/i_text_parser.h"
#include "zor_common/parsing/token.h"
#include "zor_common/programs/syntax_rule.h"
#include "zor_common/reflection/class_guids_language.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/serialization/i_binary_reader.h"
#include "zor_common/text/string.h"

namespace zor {

typedef ObjectReserved ProgramBinaryParserReserved;
typedef ObjectReserved ProgramTextParserReserved;
typedef ObjectReserved ExecutableProgramTextParserReserved;
typedef ObjectReserved AnsiCParserReserved;

#define ZOR_PROGRAM_BINARY_PARSER_OPERATIONS(X) \
  X(PLAIN, ProgramBinaryParserReserved*, getProgramBinaryParserReserved, (), (), const)

#define ZOR_PROGRAM_TEXT_PARSER_OPERATIONS(X)                                                                        \
  /* One line or sub-line from the current token: a queue of nodes, or a list of the queues that */               \
  /* separators cut it into; a new reference for the caller. */                                                    \
  X(PLAIN, ASTNode*, parseLine,                                                                                    \
    (uint32_t p_minPrecedence, ASTNode * p_parent, const String* p_closingGrouper, const String* p_lineTerminator, \
     Token*& p_exitToken, ParserExitReasonEnum& p_exitReason, size_t& p_exitPosition),                             \
    (p_minPrecedence, p_parent, p_closingGrouper, p_lineTerminator, p_exitToken, p_exitReason, p_exitPosition), ) \
  /* Fills the body of a translation unit or block statement until the tokens end or p_closing is */              \
  /* read. */                                                                                                      \
  X(CHECKED, bool_t, parseBlock, (ASTNode * p_block, const String* p_closing), (p_block, p_closing), )            \
  /* The tree of the last successful parse, without a new reference; null before one. */                          \
  X(PLAIN, TranslationUnitASTNode*, getTranslationUnit, (), (), const)                                             \
  X(PLAIN, const List<SyntaxRule*>&, getSyntaxRules, (), (), const)                                                \
  /* The parser owns the rule from then on. */                                                                     \
  X(PLAIN, void, pushBackSyntaxRule, (SyntaxRule * p_rule), (p_rule), )                                            \
  /* Empties the list without deleting the rules. */                                                               \
  X(PLAIN, void, clearSyntaxRules, (), (), )                                                                       \
  /* Keyed by pattern. */                                                                                          \
  X(PLAIN, (const HashMap<String, OperatorDescriptor>&), getOperators, (), (), const)                              \
  X(PLAIN, void, pushBackOperator, (const OperatorDescriptor& p_operator), (p_operator), )                         \
  X(PLAIN, void, clearOperators, (), (), )                                                                         \
  /* Every operator of that first token, in the order they were added; null when there is none. */                \
  X(PLAIN, const Array<OperatorDescriptor>*, findOperatorsReverse, (const String& p_token), (p_token), const)      \
  /* Keyed by opening text. */                                                                                     \
  X(PLAIN, (const HashMap<String, GrouperDescriptor>&), getGroupers, (), (), const)                                \
  /* Keyed by closing text. */                                                                                     \
  X(PLAIN, (const HashMap<String, GrouperDescriptor>&), getGroupersReverse, (), (), const)                         \
  X(PLAIN, void, pushBackGrouper, (const GrouperDescriptor& p_grouper), (p_grouper), )                             \
  X(PLAIN, void, clearGroupers, (), (), )                                                                          \
  X(PLAIN, (const HashMap<String, BuiltinTypeSpecifier>&), getBuiltinTypeSpecifiers, (), (), const)                \
  X(PLAIN, void, pushBackBuiltinTypeSpecifier, (const BuiltinTypeSpecifier& p_specifier), (p_specifier), )         \
  X(PLAIN, void, clearBuiltinTypeSpecifiers, (), (), )                                                             \
  X(PLAIN, ProgramTextParserReserved*, getProgramTextParserReserved, (), (), const)

#define ZOR_EXECUTABLE_PROGRAM_TEXT_PARSER_OPERATIONS(X) \
  X(PLAIN, ExecutableProgramTextParserReserved*, getExecutableProgramTextParserReserved, (), (), const)
#define ZOR_ANSI_C_PARSER_OPERATIONS(X) X(PLAIN, AnsiCParserReserved*, getAnsiCParserReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IProgramBinaryParser, IBinaryReader, ZOR_PROGRAM_BINARY_PARSER_OPERATIONS)
ZOR_DECLARE_INTERFACE(IProgramTextParser, ITextParser, ZOR_PROGRAM_TEXT_PARSER_OPERATIONS)
ZOR_DECLARE_INTERFACE(IExecutableProgramTextParser, IProgramTextParser, ZOR_EXECUTABLE_PROGRAM_TEXT_PARSER_OPERATIONS)
ZOR_DECLARE_INTERFACE(IAnsiCParser, IExecutableProgramTextParser, ZOR_ANSI_C_PARSER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IProgramBinaryParser, "ProgramBinaryParser", Language, PROGRAM_BINARY_PARSER)
ZOR_INTERFACE_TRAITS_BY_GUID(IProgramTextParser, "ProgramTextParser", Language, PROGRAM_TEXT_PARSER)
ZOR_INTERFACE_TRAITS_BY_GUID(IExecutableProgramTextParser, "ExecutableProgramTextParser",
                             Language, EXECUTABLE_PROGRAM_TEXT_PARSER)
ZOR_INTERFACE_TRAITS_BY_GUID(IAnsiCParser, "AnsiCParser", Language, ANSI_C_PARSER)
