// The trust a deserializer's creator gives it, kept in its companion. An untrusted deserializer
// (every one, unless its creator says otherwise: transports and message readers stay so) refuses
// the placeholders through which a document names a file to load or carries a compressed nested
// document. The data-file loaders mark theirs trusted.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

class IDeserializer;

// How many placeholders a trusted document may follow one inside the other.
constexpr uint32_t ZOR_MAX_PLACEHOLDER_DEPTH = 8;

}  // namespace zor

// False for a deserializer without a companion.
zor::bool_t zor_isDeserializerTrusted(const zor::IDeserializer* p_deserializer);
// False, with a WARN line, for a deserializer without a companion, which stays untrusted.
zor::bool_t zor_setDeserializerTrusted(zor::IDeserializer* p_deserializer, zor::bool_t p_trusted);
// 0 for a deserializer without a companion.
uint32_t zor_getDeserializerPlaceholderDepth(const zor::IDeserializer* p_deserializer);
zor::bool_t zor_setDeserializerPlaceholderDepth(zor::IDeserializer* p_deserializer, uint32_t p_depth);
