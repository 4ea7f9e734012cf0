// The resources handler of a program: the ordered list of its resource packs, searched for
// categories by name (the engines take their templates, textures and materials from them), and
// the three maps of device textures, materials and templates, which it only makes, hands out and
// lets go of. Its own operations follow IObject's; later ones are only appended.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

class IListOfObjects;
template <typename K>
class IHashMapOfObjects;

// Handed out as the root companion.
typedef ObjectReserved ResourcesHandlerReserved;

// Nothing is made before its first getMutable call, which gives a reference to the caller when
// p_addRef; clear lets go of the collection, so the next getMutable makes a new, empty one.
// findCategoriesByName gives a new list (the caller's) of the packs' categories of that name, in
// pack order, or null when no pack has one.
#define ZOR_RESOURCES_HANDLER_OPERATIONS(X)                                                               \
  X(PLAIN, IListOfObjects*, getResourcesPacks, (), (), const)                                             \
  X(PLAIN, IListOfObjects*, getMutableResourcesPacks, (bool_t p_addRef), (p_addRef), )                    \
  X(PLAIN, void, clearResourcesPacks, (), (), )                                                           \
  X(PLAIN, IListOfObjects*, findCategoriesByName, (const String& p_name), (p_name), const)                \
  X(PLAIN, IHashMapOfObjects<IObject*>*, getDeviceTextures, (), (), const)                                \
  X(PLAIN, IHashMapOfObjects<IObject*>*, getMutableDeviceTextures, (bool_t p_addRef), (p_addRef), )       \
  X(PLAIN, void, clearDeviceTextures, (), (), )                                                           \
  X(PLAIN, IHashMapOfObjects<IObject*>*, getDeviceMaterials, (), (), const)                               \
  X(PLAIN, IHashMapOfObjects<IObject*>*, getMutableDeviceMaterials, (bool_t p_addRef), (p_addRef), )      \
  X(PLAIN, void, clearDeviceMaterials, (), (), )                                                          \
  X(PLAIN, IHashMapOfObjects<IObject*>*, getDeviceTemplates, (), (), const)                               \
  X(PLAIN, IHashMapOfObjects<IObject*>*, getMutableDeviceTemplates, (bool_t p_addRef), (p_addRef), )      \
  X(PLAIN, void, clearDeviceTemplates, (), (), )                                                          \
  X(PLAIN, ResourcesHandlerReserved*, getResourcesHandlerReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IResourcesHandler, IObject, ZOR_RESOURCES_HANDLER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IResourcesHandler, "ResourcesHandler", Engine, RESOURCES_HANDLER)
