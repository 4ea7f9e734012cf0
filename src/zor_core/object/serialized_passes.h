// The pass loop of writeSerialized, the same for every class: a binary format writes every field
// in one pass, a text format writes the attributes first and the composite fields after them. A
// failed pass ends the loop.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/serialization/i_serializer.h"

namespace zor {

// p_writeLevels runs the class's write steps, base level first, for one pass (its argument tells
// whether it is the attributes pass).
template <typename F>
bool_t zor_writeSerializedPasses(ISerializer* p_serializer, F p_writeLevels) {
  if (p_serializer->isBinary()) {
    return p_writeLevels(FALSE);
  }
  if (!p_writeLevels(TRUE)) {
    return FALSE;
  }
  return p_writeLevels(FALSE);
}

}  // namespace zor
