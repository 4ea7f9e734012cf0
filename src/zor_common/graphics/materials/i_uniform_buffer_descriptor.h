// The layout of a uniform block: entry i describes entry i of a uniform buffer, which a material
// input of type UNIFORM_BUFFER names by its input index; a slot may be null.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

class VariableDescriptor;

#define ZOR_UNIFORM_BUFFER_DESCRIPTOR_OPERATIONS(X)                                                                  \
  X(PLAIN, const String&, getName, (), (), const)                                                                    \
  X(PLAIN, void, setName, (const String& p_name), (p_name), )                                                        \
  X(PLAIN, const String&, getTypeName, (), (), const)                                                                \
  X(PLAIN, void, setTypeName, (const String& p_typeName), (p_typeName), )                                            \
  X(PLAIN, uint32_t, getBindingPoint, (), (), const)                                                                 \
  X(PLAIN, void, setBindingPoint, (uint32_t p_bindingPoint), (p_bindingPoint), )                                     \
  /* Appends it, taking over the caller's reference, and sets the dirty flag. */                                     \
  X(PLAIN, void, pushBackDescriptor, (VariableDescriptor* p_descriptor), (p_descriptor), )                           \
  /* FALSE past the end, the caller still owning p_descriptor; else replaces the entry. */                           \
  X(CHECKED, bool_t, setDescriptor, (uint32_t p_index, VariableDescriptor* p_descriptor), (p_index, p_descriptor), ) \
  X(PLAIN, VariableDescriptor*, getDescriptor, (uint32_t p_index), (p_index), const)                                 \
  X(PLAIN, void, clearDescriptors, (), (), )                                                                         \
  X(PLAIN, const Array<VariableDescriptor*>&, getDescriptors, (), (), const)                                         \
  /* The sum of the non-null descriptors' type sizes, with no alignment added. */                                    \
  X(PLAIN, size_t, getTotalTypeSize, (), (), const)                                                                  \
  X(PLAIN, UniformBufferDescriptorReserved*, getUniformBufferDescriptorReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IUniformBufferDescriptor, IObject, ZOR_UNIFORM_BUFFER_DESCRIPTOR_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IUniformBufferDescriptor, "UniformBufferDescriptor", Graphics, UNIFORM_BUFFER_DESCRIPTOR)
