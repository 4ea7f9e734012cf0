// The optional name converter of a single-value write or read: a writer calls it with p_toValue
// false and stores p_text instead of its own formatting of the value when it answers true; a reader
// calls it with p_toValue true and takes the value from it when it answers true. Enums that are
// serialized by name pass theirs, so text formats can store the name; binary formats ignore it.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename T>
using SerializationConverter_FUNC = bool_t (*)(String& p_text, T& p_value, bool_t p_toValue);

}  // namespace zor
