// The "filePath" and "readOnly" fields that a deferred file object and a native format description
// both carry: one pair of keys, read and written the same way by both, so the two records cannot
// drift apart on disk.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

bool_t zor_readFilePathFields(IDeserializer* p_deserializer, String& p_filePath, bool_t& p_readOnly);
// The structure pass's entries for the pair.
bool_t zor_writeFilePathHeaders(ISerializer* p_serializer, const String& p_filePath, const bool_t& p_readOnly,
                                bool_t& p_flag);
// The pair's values, as attributes.
bool_t zor_writeFilePathFields(ISerializer* p_serializer, const String& p_filePath, const bool_t& p_readOnly);

}  // namespace zor
