// Makes new GUIDs: random ones, unguessable because they serve as object identities and as
// handshake nonces, and ones derived from content, so that equal bytes give equal identifiers.
// Both carry the version-4 and variant bits of a random identifier.
#pragma once

#include <cstddef>

#include "zor_common/base/guid.h"

// Fills p_guid with a new random identifier from the operating system's random generator. Ends
// the process when that generator cannot be read: no identifier would be safe to hand out.
void zor_generateGUID(zor::GUID_t& p_guid);

// Derives an identifier from the content of the bytes (their 128-bit XXH3 hash). p_data may be
// null only when p_length is 0.
void zor_generateGUIDFromXXHash128(zor::GUID_t& p_guid, const void* p_data, size_t p_length);
