// The interface of a resources pack: categories keyed by name, and a digest table from resource
// GUIDs to {name, GUID, content digest}. A pack computes the content digests of its resources,
// unfolds the references between resources transitively and merges another pack into itself,
// producing the GUID map with which the caller rewrites the references of what came with the
// other pack.
//
// The operations follow IObject's and their order is frozen.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/records/guid_digest_pair.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/resources_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_RESOURCES_PACK_OPERATIONS(X)                                                                               \
  /* False for a null category, an empty name or a name already present. */                                            \
  X(CHECKED, bool_t, insertCategory, (IResourcesCategory* p_category), (p_category), )                                 \
  X(CHECKED, bool_t, removeCategory, (const String& p_name), (p_name), )                                               \
  X(PLAIN, IResourcesCategory*, getCategory, (bool_t p_addRef, const String& p_name), (p_addRef, p_name), const)       \
  /* Null while the pack holds no category. */                                                                         \
  X(PLAIN, IHashMapOfObjects<String>*, getCategories, (), (), const)                                                   \
  /* Creates the map when there is none. */                                                                            \
  X(PLAIN, IHashMapOfObjects<String>*, getMutableCategories, (bool_t p_addRef), (p_addRef), )                          \
  X(PLAIN, void, clearCategories, (), (), )                                                                            \
  /* Filled by the pack's owner only. */                                                                               \
  X(PLAIN, (const HashMap<GUID_t, GUIDDigestPair>&), getGUIDToDigestMap, (), (), const)                                \
  X(PLAIN, (HashMap<GUID_t, GUIDDigestPair>&), getMutableGUIDToDigestMap, (), (), )                                    \
  X(PLAIN, void, setGUIDToDigestMap, (const HashMap<GUID_t, GUIDDigestPair>& p_map), (p_map), )                        \
  /* Adds to p_unfolded every resource of the pack reachable from p_collected, each pair once. */                      \
  X(PLAIN, void, unfoldCollectedGUIDReferences,                                                                        \
    (const HashMultiSet<String, GUID_t>& p_collected, HashMultiSet<String, GUID_t>& p_unfolded),                       \
    (p_collected, p_unfolded), const)                                                                                  \
  /* Recomputes the digest of a content-dirty resource and of what it refers to. */                                    \
  X(PLAIN, bool_t, updateResourceContentDigest, (const GUID_t& p_guid), (p_guid), const)                               \
  /* Old GUIDs of p_source's resources to the GUIDs they have in this pack. */                                         \
  X(CHECKED, bool_t, mergeResourcesPack,                                                                               \
    (const IResourcesPack* p_source, HashMap<GUID_t, GUID_t>& p_map), (p_source, p_map), )                             \
  X(PLAIN, ResourcesPackReserved*, getResourcesPackReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IResourcesPack, IObject, ZOR_RESOURCES_PACK_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IResourcesPack, "ResourcesPack", Core, RESOURCES_PACK)
