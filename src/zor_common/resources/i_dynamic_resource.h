// The interface of a dynamic resource: a resource that wraps another resource object, the
// unpacked resource, and keeps a copy of it as the bytes of a zbf document. It mirrors the
// descriptive fields of the wrapped resource and remembers that resource's GUID as its resource
// GUID, so that references to the wrapped resource find the wrapper.
//
// The operations follow IResource's and their order is frozen.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/resources/i_resource.h"
#include "zor_common/resources/resources_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_DYNAMIC_RESOURCE_OPERATIONS(X)                                                                             \
  X(PLAIN, const GUID_t&, getResourceGUID, (), (), const)                                                              \
  X(PLAIN, void, setResourceGUID, (const GUID_t& p_guid), (p_guid), )                                                  \
  /* A read-only resource is written with its stored bytes, never rebuilt from the unpacked one. */                    \
  X(PLAIN, bool_t, isReadOnly, (), (), const)                                                                          \
  X(PLAIN, void, setReadOnly, (bool_t p_readOnly), (p_readOnly), )                                                     \
  X(PLAIN, const Array<unsigned char>&, getPackedData, (), (), const)                                                  \
  X(PLAIN, Array<unsigned char>&, getMutablePackedData, (), (), )                                                      \
  X(PLAIN, void, setPackedData, (const Array<unsigned char>& p_data), (p_data), )                                      \
  /* With p_addRef the caller receives a reference of its own. */                                                      \
  X(PLAIN, IResource*, getUnpackedResource, (bool_t p_addRef), (p_addRef), const)                                      \
  /* Holds p_resource (null drops the one held) and mirrors its fields and GUID. */                                    \
  X(PLAIN, void, setUnpackedResource, (IResource* p_resource), (p_resource), )                                         \
  X(CHECKED, bool_t, unpackResourceFromPackedData, (), (), )                                                           \
  X(CHECKED, bool_t, packResourceToPackedData, (), (), )                                                               \
  X(PLAIN, DynamicResourceReserved*, getDynamicResourceReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDynamicResource, IResource, ZOR_DYNAMIC_RESOURCE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDynamicResource, "DynamicResource", Core, DYNAMIC_RESOURCE)
