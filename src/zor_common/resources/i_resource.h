// The interface of a resource: a named piece of reusable content (a texture, a template, a
// material) kept in a category of a resources pack. It carries its descriptive texts, a digest of
// its content that is independent of its object GUID, a flag telling that the content changed
// since the digest was computed, and its thumbnails as references to other resources of the
// category "Textures".
//
// The operations follow IObject's and their order is frozen: the sound, material, texture and
// template classes of other modules extend it through its wrapper.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/resources/resources_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_RESOURCE_OPERATIONS(X)                                                                                     \
  X(PLAIN, const String&, getName, (), (), const)                                                                      \
  X(PLAIN, void, setName, (const String& p_name), (p_name), )                                                          \
  X(PLAIN, const String&, getLabel, (), (), const)                                                                     \
  X(PLAIN, void, setLabel, (const String& p_label), (p_label), )                                                       \
  X(PLAIN, const String&, getGroupName, (), (), const)                                                                 \
  X(PLAIN, void, setGroupName, (const String& p_groupName), (p_groupName), )                                           \
  X(PLAIN, const String&, getGroupLabel, (), (), const)                                                                \
  X(PLAIN, void, setGroupLabel, (const String& p_groupLabel), (p_groupLabel), )                                        \
  X(PLAIN, const String&, getReadme, (), (), const)                                                                    \
  X(PLAIN, void, setReadme, (const String& p_readme), (p_readme), )                                                    \
  /* Computed by the pack that holds the resource; all zero until then. */                                             \
  X(PLAIN, const GUID_t&, getContentDigest, (), (), const)                                                             \
  X(PLAIN, GUID_t&, getMutableContentDigest, (), (), )                                                                 \
  X(PLAIN, void, setContentDigest, (const GUID_t& p_digest), (p_digest), )                                             \
  /* Thumbnail name to the referenced resource. */                                                                     \
  X(PLAIN, (const HashMap<String, ResourceID>&), getThumbnailResourceIDs, (), (), const)                               \
  X(PLAIN, (HashMap<String, ResourceID>&), getMutableThumbnailResourceIDs, (), (), )                                   \
  /* Empties the table and inserts every entry of p_thumbnails in its order. */                                        \
  X(PLAIN, void, setThumbnailResourceIDs, (const HashMap<String, ResourceID>& p_thumbnails), (p_thumbnails), )         \
  /* The setters above leave the flag alone: whoever changes the content sets it. */                                   \
  X(PLAIN, bool_t, isContentDirty, (), (), const)                                                                      \
  X(PLAIN, void, setDirtyContent, (bool_t p_dirty), (p_dirty), )                                                       \
  X(PLAIN, ResourceReserved*, getResourceReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IResource, IObject, ZOR_RESOURCE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IResource, "Resource", Core, RESOURCE)
