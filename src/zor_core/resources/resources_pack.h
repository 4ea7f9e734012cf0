// ResourcesPack, a set of resources categories keyed by name, and a digest table from resource
// GUIDs to {name, GUID, content digest} that its owner fills. The pack computes the content
// digests of its resources, unfolds the references between resources transitively, and merges
// another pack into itself with a GUID map from the other pack's resources to their equals here.
//
// References between resources are followed depth first; a reference back to a resource whose
// walk is under way is a cycle, cut with a WARN line instead of followed without end.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/records/guid_digest_pair.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct ResourcesPackLevel {
  ZOR_CLASS_IDENTITY("ResourcesPack", ZOR_RESOURCES_PACK_CLASS_GUID)

  void init_This() { m_categories = nullptr; }
  // Releases the category map and empties the digest table.
  void release_This();
  // A deep copy of the source's categories and a copy of its digest table.
  void copy_This(const ResourcesPackLevel& p_src);
  // The list "categories", then the array "guidToDigestMap".
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  IHashMapOfObjects<String>* m_categories = nullptr;
  HashMap<GUID_t, GUIDDigestPair> m_guidToDigestMap;
};

class ResourcesPack : public ObjectLevelT<ResourcesPack, ObjectT<IResourcesPack>, ResourcesPackLevel> {
  typedef ObjectLevelT<ResourcesPack, ObjectT<IResourcesPack>, ResourcesPackLevel> Level;

 public:
  bool_t insertCategory(IResourcesCategory* p_category) override;
  bool_t removeCategory(const String& p_name) override;
  IResourcesCategory* getCategory(bool_t p_addRef, const String& p_name) const override;
  IHashMapOfObjects<String>* getCategories() const override { return getLevel().m_categories; }
  IHashMapOfObjects<String>* getMutableCategories(bool_t p_addRef) override;
  void clearCategories() override;
  const HashMap<GUID_t, GUIDDigestPair>& getGUIDToDigestMap() const override { return getLevel().m_guidToDigestMap; }
  HashMap<GUID_t, GUIDDigestPair>& getMutableGUIDToDigestMap() override { return getLevel().m_guidToDigestMap; }
  void setGUIDToDigestMap(const HashMap<GUID_t, GUIDDigestPair>& p_map) override;
  void unfoldCollectedGUIDReferences(const HashMultiSet<String, GUID_t>& p_collected,
                                     HashMultiSet<String, GUID_t>& p_unfolded) const override;
  bool_t updateResourceContentDigest(const GUID_t& p_guid) const override;
  bool_t mergeResourcesPack(const IResourcesPack* p_source, HashMap<GUID_t, GUID_t>& p_map) override;
  ResourcesPackReserved* getResourcesPackReserved() const override { return getLevelReserved(); }

  void collectResourceGUIDReferences(bool_t p_deep, HashMultiSet<String, GUID_t>& p_references) const override;
  void collectGUIDsWhereAvailable(bool_t p_deep, List<GUID_t>& p_out) const override;
  // The digest table is left as it is.
  void replaceGUIDsWhereAvailable(bool_t p_deep, HashMap<GUID_t, GUID_t>& p_map) override;

 private:
  // The pack as its top-level interface object: the outermost class answers the recursive calls.
  const IResourcesPack* getTopLevelPack() const;
  IResourcesPack* getMutableTopLevelPack();
  // The digest of p_resource from a clone with counter GUIDs, no name and no label, whose
  // references name the digests of what they refer to.
  bool_t computeContentDigest(const IResource* p_resource, const HashMultiSet<String, GUID_t>& p_references,
                              GUID_t& p_digest) const;
  void importCategories(const IResourcesPack* p_source, HashMap<GUID_t, GUID_t>& p_map, const char* p_function);
  void resolveByDigest(const IResourcesPack* p_source, HashMap<GUID_t, GUID_t>& p_map);

  // The resources whose digest or unfolding is under way, outermost first: the walk state of one
  // call, never copied or serialized.
  mutable HashSet<GUID_t> m_digestWalk;
  mutable HashMultiSet<String, GUID_t> m_unfoldWalk;
};

// The object of a category map entry seen as a category; an entry that is null or of another
// class is an internal error.
IResourcesCategory* zor_getCategoryEntry(IObject* p_object);

}  // namespace zor
