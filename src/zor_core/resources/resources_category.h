// ResourcesCategory, a named set of resources ("Textures", "Templates") keyed by GUID, with an
// index from resource name to the GUID of the first resource inserted under that name. A dynamic
// resource pushed into it is found under its own GUID and under the GUID of the resource it
// wraps; resources that enter by reading, copying or GUID replacement under their own GUID only.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/resources/i_resource.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct ResourcesCategoryLevel {
  ZOR_CLASS_IDENTITY("ResourcesCategory", ZOR_RESOURCES_CATEGORY_CLASS_GUID)

  void init_This() { m_resources = nullptr; }
  // Releases the resource map, empties the name index and the name.
  void release_This();
  // A clone of every resource of the source under the clone's GUID, then the name.
  void copy_This(const ResourcesCategoryLevel& p_src);
  // "name", then the list "resources".
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  // Creates the resource map when there is none.
  void createResources();
  // p_resource under its own GUID and its name in the index, each unless present; false when the
  // GUID was taken.
  bool_t insertByOwnGUID(IResource* p_resource);
  // The resource map rebuilt under each resource's current GUID, and the name index mapped.
  void replaceGUIDs(bool_t p_deep, HashMap<GUID_t, GUID_t>& p_map);

  String m_name;
  IHashMapOfObjects<GUID_t>* m_resources = nullptr;
  HashMap<String, GUID_t> m_resourceNames;
};

class ResourcesCategory : public ObjectLevelT<ResourcesCategory, ObjectT<IResourcesCategory>, ResourcesCategoryLevel> {
  typedef ObjectLevelT<ResourcesCategory, ObjectT<IResourcesCategory>, ResourcesCategoryLevel> Level;

 public:
  const String& getName() const override { return getLevel().m_name; }
  void setName(const String& p_name) override { getLevel().m_name = p_name; }
  IResource* getResource(bool_t p_addRef, const GUID_t& p_guid) const override;
  IResource* getResourceByName(bool_t p_addRef, const String& p_name) const override;
  IHashMapOfObjects<GUID_t>* getResources() const override { return getLevel().m_resources; }
  bool_t pushBackResource(IResource* p_resource) override;
  bool_t removeResource(const GUID_t& p_guid) override;
  void clearResources() override;
  ResourcesCategoryReserved* getResourcesCategoryReserved() const override { return getLevelReserved(); }

  void collectResourceGUIDReferences(bool_t p_deep, HashMultiSet<String, GUID_t>& p_references) const override;
  void collectGUIDsWhereAvailable(bool_t p_deep, List<GUID_t>& p_out) const override;
  void replaceGUIDsWhereAvailable(bool_t p_deep, HashMap<GUID_t, GUID_t>& p_map) override;
};

// Reads the object field p_key, which must hold a list of objects or the null object: p_list is
// the list read (the caller releases it) or null. False, with a WARN line, for an object of another
// class.
bool_t zor_readObjectList(IDeserializer* p_deserializer, const String& p_key, IListOfObjects*& p_list);

// The object of a collection entry seen as a resource: null for a null entry or an object of
// another class.
IResource* zor_getResourceEntry(IObject* p_object);

}  // namespace zor
