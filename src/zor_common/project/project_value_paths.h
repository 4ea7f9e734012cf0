// The path steps that the project's value records share beyond their rows: a nested value that is
// itself reached by path, and an indexed root ("indices[2]", "edges[0]") checked against the
// bound of its run, so no text reaches outside it.
#pragma once

#include <cstring>

#include "zor_common/base/types.h"
#include "zor_common/math/value_services.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/text/string.h"

namespace zor {

struct ProjectValuePaths {
  // The value itself (typed as its type) with nothing after it, else its own path lookup of the
  // rest. The caller owns the reference.
  template <typename V>
  static VariableReference* referNested(V& p_value, const String& p_rest) {
    if (p_rest.getLength() == 0) {
      return new VariableReference(zor_getVariableTypeEnum<V>(), &p_value);
    }
    return p_value.getVariableReferenceByPath(p_rest);
  }
  // TRUE when p_root is p_name followed by a bracketed decimal index below p_count (no sign, no
  // gap, no text after the bracket), p_index then set.
  static bool_t findIndex(const String& p_root, const String& p_name, unsigned int p_count, unsigned int& p_index) {
    if (p_root.getLength() <= p_name.getLength() ||
        memcmp(p_root.getData(), p_name.getData(), p_name.getLength()) != 0) {
      return FALSE;
    }
    return ValueServices::parseElementIndex(p_root, p_name.getLength(), p_count, p_index);
  }
};

}  // namespace zor
