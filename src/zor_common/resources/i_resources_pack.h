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
#include "zor_common/records/guid_digest_pair.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/resources_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

class IResourcesPack : public IObject {
 public:
  ~IResourcesPack() override = 0;

  // False for a null category, an empty name or a name already present.
  virtual bool_t insertCategory(IResourcesCategory* p_category) = 0;
  virtual bool_t removeCategory(const String& p_name) = 0;
  virtual IResourcesCategory* getCategory(bool_t p_addRef, const String& p_name) const = 0;
  // Null while the pack holds no category.
  virtual IHashMapOfObjects<String>* getCategories() const = 0;
  // Creates the map when there is none.
  virtual IHashMapOfObjects<String>* getMutableCategories(bool_t p_addRef) = 0;
  virtual void clearCategories() = 0;
  // Filled by the pack's owner only.
  virtual const HashMap<GUID_t, GUIDDigestPair>& getGUIDToDigestMap() const = 0;
  virtual HashMap<GUID_t, GUIDDigestPair>& getMutableGUIDToDigestMap() = 0;
  virtual void setGUIDToDigestMap(const HashMap<GUID_t, GUIDDigestPair>& p_map) = 0;
  // Adds to p_unfolded every resource of the pack reachable from p_collected, each pair once.
  virtual void unfoldCollectedGUIDReferences(const HashMultiSet<String, GUID_t>& p_collected,
                                             HashMultiSet<String, GUID_t>& p_unfolded) const = 0;
  // Recomputes the digest of a content-dirty resource and of what it refers to.
  virtual bool_t updateResourceContentDigest(const GUID_t& p_guid) const = 0;
  // Old GUIDs of p_source's resources to the GUIDs they have in this pack.
  virtual bool_t mergeResourcesPack(const IResourcesPack* p_source, HashMap<GUID_t, GUID_t>& p_map) = 0;
  virtual ResourcesPackReserved* getResourcesPackReserved() const = 0;
};

inline IResourcesPack::~IResourcesPack() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IResourcesPack, "ResourcesPack", Core, RESOURCES_PACK)
