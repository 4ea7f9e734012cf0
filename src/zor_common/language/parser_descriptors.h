// The table records of the program text parser: an operator with its tokens, form, family and
// precedence; a grouper (a pair of bracket texts) with the node it builds; and a built-in type
// word with the size and sign words it may be combined with. A parser's tables hold copies, and
// lookups copy them out again.
#pragma once

#include <cstdint>

#include "zor_common/text/string.h"

namespace zor {

struct OperatorDescriptor {
  OperatorDescriptor();
  OperatorDescriptor(const String& p_pattern, const String& p_token, int32_t p_type, int32_t p_id, int32_t p_category,
                     uint32_t p_precedence);
  OperatorDescriptor(const String& p_pattern, const String& p_token, const String& p_secondToken, int32_t p_type,
                     int32_t p_id, int32_t p_category, uint32_t p_precedence);
  OperatorDescriptor(const String& p_pattern, const String& p_token, const String& p_secondToken,
                     const String& p_thirdToken, int32_t p_type, int32_t p_id, int32_t p_category,
                     uint32_t p_precedence);
  OperatorDescriptor(const OperatorDescriptor& p_other) = default;
  OperatorDescriptor& operator=(const OperatorDescriptor& p_other);

  void clear();
  // "OperatorDescriptor", built once.
  static const String& getTypeName();

  // The operands written as letters ("a+=b", "a?b:c"): the key of the operator table.
  String m_pattern;
  String m_token;
  String m_secondToken;
  String m_thirdToken;
  // 0 one operand, 1 two, 2 three.
  int32_t m_type;
  // 0 is the separator ",", 41 the cast "(t)a".
  int32_t m_id;
  int32_t m_category;
  // 0 binds loosest.
  uint32_t m_precedence;
};

struct GrouperDescriptor {
  GrouperDescriptor();
  GrouperDescriptor(const String& p_open, const String& p_close, int32_t p_nodeKind, uint8_t p_isBlock);
  GrouperDescriptor(const GrouperDescriptor& p_other) = default;
  GrouperDescriptor& operator=(const GrouperDescriptor& p_other);

  void clear();
  static const String& getTypeName();

  String m_open;
  String m_close;
  // The array-expression kind makes the group an array; any other value builds no special node.
  int32_t m_nodeKind;
  // Non-zero: at block level the group is a statement block.
  uint8_t m_isBlock;
};

struct BuiltinTypeSpecifier {
  // Every combination allowed.
  BuiltinTypeSpecifier();
  BuiltinTypeSpecifier(const String& p_name, uint8_t p_unsignedAllowed, uint8_t p_signedAllowed,
                       uint8_t p_shortAllowed, uint8_t p_longAllowed, uint8_t p_fifthFlag);
  BuiltinTypeSpecifier(const BuiltinTypeSpecifier& p_other) = default;
  BuiltinTypeSpecifier& operator=(const BuiltinTypeSpecifier& p_other);

  void clear();
  static const String& getTypeName();

  String m_name;
  uint8_t m_unsignedAllowed;
  uint8_t m_signedAllowed;
  uint8_t m_shortAllowed;
  uint8_t m_longAllowed;
  // Carried with the record (0 for "void" in the C tables); no parser operation reads it.
  uint8_t m_fifthFlag;
};

}  // namespace zor
