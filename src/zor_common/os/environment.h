// Typed access to the process's environment variables; the settings layer reads its environment
// overrides through it. A getter answers false and leaves its output as it was when the variable
// is not set, and also when its text is not wholly a number of the getter's type in range (that
// case logs a WARN line), so the caller keeps its default. Setters change the environment that all
// threads share and are meant for start-up.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {
class String;
}  // namespace zor

// Decimal digits, an optional leading "+", at most 4294967295.
[[nodiscard]] zor::bool_t zor_getEnvironmentVariableUInt32(const zor::String& p_name, uint32_t& p_value);
// Decimal digits, an optional leading "+", at most 18446744073709551615.
[[nodiscard]] zor::bool_t zor_getEnvironmentVariableUInt64(const zor::String& p_name, uint64_t& p_value);
// The framework's number form: a sign, digits, a fraction after ".", an exponent of at most 308
// after "e" or "E"; the value, rounded to the getter's type, must be finite there.
[[nodiscard]] zor::bool_t zor_getEnvironmentVariableFloat(const zor::String& p_name, float& p_value);
[[nodiscard]] zor::bool_t zor_getEnvironmentVariableDouble(const zor::String& p_name, double& p_value);
// The text unchanged.
[[nodiscard]] zor::bool_t zor_getEnvironmentVariableString(const zor::String& p_name, zor::String& p_value);

// With p_overwrite false an existing value stays and the call still succeeds. False (logged) when
// the system refuses the name.
[[nodiscard]] zor::bool_t zor_setEnvironmentVariableUInt32(const zor::String& p_name, uint32_t p_value,
                                                           zor::bool_t p_overwrite);
[[nodiscard]] zor::bool_t zor_setEnvironmentVariableUInt64(const zor::String& p_name, uint64_t p_value,
                                                           zor::bool_t p_overwrite);
[[nodiscard]] zor::bool_t zor_setEnvironmentVariableFloat(const zor::String& p_name, float p_value,
                                                          zor::bool_t p_overwrite);
[[nodiscard]] zor::bool_t zor_setEnvironmentVariableDouble(const zor::String& p_name, double p_value,
                                                           zor::bool_t p_overwrite);
[[nodiscard]] zor::bool_t zor_setEnvironmentVariableString(const zor::String& p_name, const zor::String& p_value,
                                                           zor::bool_t p_overwrite);
