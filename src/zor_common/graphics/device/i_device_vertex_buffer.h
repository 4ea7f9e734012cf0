// Vertices on a device, with the attribute map they were laid out by.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/sorted_map.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/values/vertex_attribute_info.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_DEVICE_VERTEX_BUFFER_OPERATIONS(X)                                                                                       \
  X(PLAIN, (const SortedMap<uint32_t, VertexAttributeInfo>&), getVertexAttributesDescriptors, (), (), const)                         \
  X(PLAIN, (SortedMap<uint32_t, VertexAttributeInfo>&), getMutableVertexAttributesDescriptors, (), (), )                             \
  /* Replaces the map with a copy; given its own map, nothing. */                                                                    \
  X(PLAIN, void, setVertexAttributesDescriptors, (const SortedMap<uint32_t, VertexAttributeInfo>& p_descriptors), (p_descriptors), ) \
  X(PLAIN, IGraphicsDevice*, getGraphicsDevice, (bool_t p_addRef), (p_addRef), const)                                                \
  X(PLAIN, void, setGraphicsDevice, (IGraphicsDevice* p_device), (p_device), )                                                       \
  X(PLAIN, DeviceVertexBufferReserved*, getDeviceVertexBufferReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDeviceVertexBuffer, IObject, ZOR_DEVICE_VERTEX_BUFFER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeviceVertexBuffer, "DeviceVertexBuffer", Graphics, DEVICE_VERTEX_BUFFER)
