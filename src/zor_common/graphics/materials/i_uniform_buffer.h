// A named array of uniform values; a slot may be null, and the buffer holds one reference to each value.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

class VariableValue;

#define ZOR_UNIFORM_BUFFER_OPERATIONS(X)                                                           \
  X(PLAIN, const String&, getName, (), (), const)                                                  \
  X(PLAIN, void, setName, (const String& p_name), (p_name), )                                      \
  /* Takes over the caller's reference and releases the value it replaces; past the end the */     \
  /* array first grows with null slots. An index of MAX_UNIFORM_COUNT or more is refused with a */ \
  /* WARN and FALSE, and the value taken over is released. Sets the dirty flag when it stores. */  \
  X(PLAIN, bool_t, setUniform, (uint32_t p_index, VariableValue* p_value), (p_index, p_value), )   \
  /* Null past the end. */                                                                         \
  X(PLAIN, VariableValue*, getUniform, (uint32_t p_index), (p_index), const)                       \
  /* Releases every value and empties the array; the dirty flag is left as it is. */               \
  X(PLAIN, void, clearUniforms, (), (), )                                                          \
  X(PLAIN, const Array<VariableValue*>&, getUniforms, (), (), const)                               \
  X(PLAIN, UniformBufferReserved*, getUniformBufferReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IUniformBuffer, IObject, ZOR_UNIFORM_BUFFER_OPERATIONS,
    // The index comes from data files: growing the array up to it must not be a stored number's choice.
    static constexpr uint32_t MAX_UNIFORM_COUNT = 256;)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IUniformBuffer, "UniformBuffer", Graphics, UNIFORM_BUFFER)
