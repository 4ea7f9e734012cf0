// The interface of a resources category: a named set of resources ("Textures", "Templates")
// keyed by GUID, with an index from resource name to GUID. A dynamic resource is found under its
// own GUID and under the GUID of the resource it wraps.
//
// The operations follow IObject's and their order is frozen.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/resources/i_resource.h"
#include "zor_common/resources/resources_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_RESOURCES_CATEGORY_OPERATIONS(X)                                                                           \
  X(PLAIN, const String&, getName, (), (), const)                                                                      \
  X(PLAIN, void, setName, (const String& p_name), (p_name), )                                                          \
  /* Null when absent; with p_addRef the caller receives a reference of its own. */                                    \
  X(PLAIN, IResource*, getResource, (bool_t p_addRef, const GUID_t& p_guid), (p_addRef, p_guid), const)                \
  /* The first resource inserted under the name. */                                                                    \
  X(PLAIN, IResource*, getResourceByName, (bool_t p_addRef, const String& p_name), (p_addRef, p_name), const)          \
  /* Null while the category holds no resource. */                                                                     \
  X(PLAIN, IHashMapOfObjects<GUID_t>*, getResources, (), (), const)                                                    \
  /* False when one of the resource's keys is taken. */                                                                \
  X(CHECKED, bool_t, pushBackResource, (IResource* p_resource), (p_resource), )                                        \
  /* By either key of a dynamic resource: both go. */                                                                  \
  X(CHECKED, bool_t, removeResource, (const GUID_t& p_guid), (p_guid), )                                               \
  X(PLAIN, void, clearResources, (), (), )                                                                             \
  X(PLAIN, ResourcesCategoryReserved*, getResourcesCategoryReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IResourcesCategory, IObject, ZOR_RESOURCES_CATEGORY_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IResourcesCategory, "ResourcesCategory", Core, RESOURCES_CATEGORY)
