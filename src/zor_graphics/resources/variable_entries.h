// An owned list of variable entries (the members of a uniform block, the values of a uniform
// buffer): one reference per non-null entry, null entries keeping their positions through copies
// and documents. A document's item carries the entry's type name before its fields, an empty one
// standing for a null entry; the zbf header declares the array by the type name followed by "*".
// Compiled once for each of the two kinds of entry.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename E>
struct VariableEntries {
  // Every entry released, the list emptied.
  static void releaseAll(Array<E*>& p_entries);
  // Appends a clone of each non-null entry of p_source and a null for each null one.
  static void appendClones(Array<E*>& p_entries, const Array<E*>& p_source);
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Array<E*>& p_entries,
                      bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  // Appends the entries read. A document names no class here: any non-empty type name makes an
  // entry of the list's own kind, so a stored name cannot put another type where E is expected.
  // An absent key reads nothing and succeeds. The list grows with the items read, never by the
  // stored count; more than p_max items are refused with a WARN line. A failed item fails the read,
  // the entries before it staying in the list.
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, uint32_t p_max, Array<E*>& p_entries);
};

}  // namespace zor
