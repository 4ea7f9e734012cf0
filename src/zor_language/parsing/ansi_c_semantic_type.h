// The small type model the C front end gives every declared variable, enumerator, typedef name
// and function, so that initializers can be checked against it. Widths and signedness play no
// part; seven kinds, a pointer depth and a few flags are enough for the checks made.
#pragma once

#include <cstdint>

#include "zor_common/language/ast_nodes.h"
#include "zor_common/text/string.h"

namespace zor {

enum AnsiCTypeKindEnum : uint32_t {
  ZOR_ANSI_C_TYPE_KIND_UNKNOWN = 0,
  ZOR_ANSI_C_TYPE_KIND_VOID = 1,
  // char, short, int, long and enum types.
  ZOR_ANSI_C_TYPE_KIND_INTEGER = 2,
  ZOR_ANSI_C_TYPE_KIND_FLOATING = 3,
  ZOR_ANSI_C_TYPE_KIND_POINTER = 4,
  ZOR_ANSI_C_TYPE_KIND_ARRAY = 5,
  // struct and union.
  ZOR_ANSI_C_TYPE_KIND_COMPOSITE = 6
};

struct AnsiCSemanticType {
  // ARRAY for an array declarator, else POINTER with a pointer depth, else the base kind.
  uint32_t kind = ZOR_ANSI_C_TYPE_KIND_UNKNOWN;
  uint32_t baseKind = ZOR_ANSI_C_TYPE_KIND_UNKNOWN;
  uint32_t pointerDepth = 0;
  uint8_t isChar = 0;
  uint8_t isConst = 0;
  // The type name that holds a struct's or union's members; the tree outlives the scopes, so
  // this holds no reference.
  const TypeNameASTNode* compositeDefinition = nullptr;
  // The type as written, for messages.
  String text;
};

// The type of an expression: a semantic type that also knows whether it is an integer literal of
// value zero (the one integer a pointer takes).
struct AnsiCExpressionType {
  uint32_t kind = ZOR_ANSI_C_TYPE_KIND_UNKNOWN;
  uint32_t baseKind = ZOR_ANSI_C_TYPE_KIND_UNKNOWN;
  uint32_t pointerDepth = 0;
  uint8_t isChar = 0;
  uint8_t isConst = 0;
  uint8_t isZeroConstant = 0;
  const TypeNameASTNode* compositeDefinition = nullptr;
  String text;
};

class AnsiCScopes;

// p_scopes may be NULL: no typedef names, variables or definitions are then known.
AnsiCSemanticType zor_makeAnsiCSemanticType(const AnsiCScopes* p_scopes, const TypeNameASTNode* p_typeName,
                                            uint32_t p_pointerDepth, bool_t p_isArray, const String& p_text);
AnsiCSemanticType zor_makeAnsiCDeclaratorSemanticType(const AnsiCScopes* p_scopes, const TypeNameASTNode* p_typeName,
                                                      const VariableDeclaratorASTNode* p_declarator);
// The return type of the function that p_declarator declares.
AnsiCSemanticType zor_makeAnsiCFunctionSemanticType(const AnsiCScopes* p_scopes, const TypeNameASTNode* p_typeName,
                                                    const FunctionDeclaratorASTNode* p_declarator);
AnsiCExpressionType zor_makeAnsiCExpressionType(const AnsiCScopes* p_scopes, const ASTNode* p_expression);
AnsiCExpressionType zor_dereferenceAnsiCExpressionType(const AnsiCExpressionType& p_type);
// Whether p_initializer fits p_target; when not, p_sourceText or p_errorText says why.
bool_t zor_checkAnsiCInitializerValue(const AnsiCScopes* p_scopes, const AnsiCSemanticType& p_target,
                                      const VariableDeclaratorASTNode* p_declarator, const ASTNode* p_initializer,
                                      String& p_sourceText, String& p_errorText);
// A type name's text for messages: its raw text, or its specifier when that is empty.
String zor_getAnsiCTypeNameText(const TypeNameASTNode* p_typeName);
// Appends p_part to p_text after a blank (the blank only when p_text is not empty).
void zor_appendAnsiCTypeText(String& p_text, const String& p_part);

}  // namespace zor
