// How the lexer reads numbers: whether a number being read may take one more character, and what
// kind of literal a finished number is. The caller's literal types are tried first, in their list
// order; the built-in C syntax (decimal, octal, hexadecimal and binary integers with "u" and "l"
// suffixes, floating numbers with an exponent and an "f" or "l" suffix) decides the rest.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/parsing/literal_type_descriptor.h"
#include "zor_common/parsing/token_head.h"

namespace zor {

// True when the p_length bytes at p_text may still grow into a number: a literal type accepts them
// (a prefix or a suffix may be only partly written), or the built-in syntax does, which then also
// accepts "0x", "0b" and a mantissa that ends in its exponent letter or the sign after it.
bool_t zor_isNumberInProgress(const List<LiteralTypeDescriptor>& p_literalTypes, const char* p_text, size_t p_length);

// The head of a finished number: the first literal type that matches the whole text, else the
// built-in syntax, else an integer literal with every other field 0.
TokenHead zor_classifyNumber(const List<LiteralTypeDescriptor>& p_literalTypes, const char* p_text, size_t p_length);

// The built-in syntax alone: false when it rejects the text. In-progress forms are accepted with
// p_inProgress; they leave p_head as it was.
[[nodiscard]] bool_t zor_classifyBuiltInNumber(const char* p_text, size_t p_length, bool_t p_inProgress,
                                               TokenHead& p_head);

}  // namespace zor
