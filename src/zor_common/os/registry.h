// The registry functions of the framework's portable interface. This platform has no registry:
// every call logs a WARN line and fails, so code written against the interface runs unchanged and
// falls back to its other sources.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

class String;

// Which tree a key lives in: the current user's or the machine's.
enum class RegistryKeyLevelEnum : int32_t { CURRENT_USER = 0, LOCAL_MACHINE = 1 };

}  // namespace zor

[[nodiscard]] zor::bool_t zor_createRegistryKey(zor::RegistryKeyLevelEnum p_level, const zor::String& p_keyPath,
                                                zor::bool_t p_flag);
[[nodiscard]] zor::bool_t zor_deleteRegistryKey(zor::RegistryKeyLevelEnum p_level, const zor::String& p_keyPath,
                                                zor::bool_t p_flag);
[[nodiscard]] zor::bool_t zor_getRegistryKeyValueUInt32(zor::RegistryKeyLevelEnum p_level, const zor::String& p_keyPath,
                                                        const zor::String& p_valueName, uint32_t& p_value,
                                                        zor::bool_t& p_exists, zor::bool_t p_flag);
[[nodiscard]] zor::bool_t zor_getRegistryKeyValueUInt64(zor::RegistryKeyLevelEnum p_level, const zor::String& p_keyPath,
                                                        const zor::String& p_valueName, uint64_t& p_value,
                                                        zor::bool_t& p_exists, zor::bool_t p_flag);
[[nodiscard]] zor::bool_t zor_getRegistryKeyValueString(zor::RegistryKeyLevelEnum p_level, const zor::String& p_keyPath,
                                                        const zor::String& p_valueName, zor::String& p_value,
                                                        zor::bool_t& p_exists, zor::bool_t p_flag);
[[nodiscard]] zor::bool_t zor_setRegistryKeyValueUInt32(zor::RegistryKeyLevelEnum p_level, const zor::String& p_keyPath,
                                                        const zor::String& p_valueName, uint32_t p_value,
                                                        zor::bool_t p_flag);
[[nodiscard]] zor::bool_t zor_setRegistryKeyValueUInt64(zor::RegistryKeyLevelEnum p_level, const zor::String& p_keyPath,
                                                        const zor::String& p_valueName, uint64_t p_value,
                                                        zor::bool_t p_flag);
[[nodiscard]] zor::bool_t zor_setRegistryKeyValueString(zor::RegistryKeyLevelEnum p_level, const zor::String& p_keyPath,
                                                        const zor::String& p_valueName, const zor::String& p_value,
                                                        zor::bool_t p_flag);
[[nodiscard]] zor::bool_t zor_deleteRegistryKeyValue(zor::RegistryKeyLevelEnum p_level, const zor::String& p_keyPath,
                                                     const zor::String& p_valueName, zor::bool_t p_flag);
