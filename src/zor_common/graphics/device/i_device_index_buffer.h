// Indices on a device, of the index type uint8 (3), uint16 (5) or uint32 (7).
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/variable_type_enum.h"

namespace zor {

#define ZOR_DEVICE_INDEX_BUFFER_OPERATIONS(X)                                                     \
  /* 0 in the graphics module's class. A back end answers its byte size divided by the size of */ \
  /* the index type (1, 2 or 4), and 0 for any other type. */                                     \
  X(PLAIN, uint32_t, getIndexCount, (), (), const)                                                \
  X(PLAIN, VariableTypeEnum, getIndexType, (), (), const)                                         \
  X(PLAIN, void, setIndexType, (VariableTypeEnum p_type), (p_type), )                             \
  X(PLAIN, IGraphicsDevice*, getGraphicsDevice, (bool_t p_addRef), (p_addRef), const)             \
  X(PLAIN, void, setGraphicsDevice, (IGraphicsDevice* p_device), (p_device), )                    \
  X(PLAIN, DeviceIndexBufferReserved*, getDeviceIndexBufferReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDeviceIndexBuffer, IObject, ZOR_DEVICE_INDEX_BUFFER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeviceIndexBuffer, "DeviceIndexBuffer", Graphics, DEVICE_INDEX_BUFFER)
