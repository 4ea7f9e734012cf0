// Levels that answer every operation of an interface's list with nothing: no call is noted and
// no test framework is needed, so benchmarks use them as well as tests. A class stacks the levels
// of an interface's chain over zor::ObjectT<I>, closes the stack with clone, and overrides the
// few operations it really serves.
#pragma once

#include <type_traits>

#include "zor_common/object/interface_operations.h"

namespace zor_core_test {

// What an operation nobody looks at answers: nothing, zero, null, or bytes nobody reads.
template <typename R>
R nothing() {
  if constexpr (std::is_reference_v<R>) {
    alignas(64) static unsigned char s_bytes[4096] = {};
    return *reinterpret_cast<std::remove_reference_t<R>*>(s_bytes);
  } else if constexpr (!std::is_void_v<R>) {
    return R{};
  }
}

// Uses the arguments of an operation that answers without them.
template <typename... T>
void ignoreArguments(const T&...) {}

}  // namespace zor_core_test

#define ZOR_NULL_OPERATION(p_kind, p_result, p_name, p_parameters, p_arguments, p_const) \
  ZOR_OPERATION_TYPE(p_result) p_name p_parameters p_const override {                     \
    zor_core_test::ignoreArguments p_arguments;                                           \
    return zor_core_test::nothing<ZOR_OPERATION_TYPE(p_result)>();                        \
  }

// A level over Base that answers every operation of p_list with nothing.
#define ZOR_NULL_LEVEL(p_level, p_list) \
  template <typename Base>              \
  class p_level : public Base {         \
   public:                              \
    p_list(ZOR_NULL_OPERATION)          \
  };
