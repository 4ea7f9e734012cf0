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
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/resources/i_resource.h"
#include "zor_common/resources/resources_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

class IResourcesCategory : public IObject {
 public:
  ~IResourcesCategory() override = 0;

  virtual const String& getName() const = 0;
  virtual void setName(const String& p_name) = 0;
  // Null when absent; with p_addRef the caller receives a reference of its own.
  virtual IResource* getResource(bool_t p_addRef, const GUID_t& p_guid) const = 0;
  // The first resource inserted under the name.
  virtual IResource* getResourceByName(bool_t p_addRef, const String& p_name) const = 0;
  // Null while the category holds no resource.
  virtual IHashMapOfObjects<GUID_t>* getResources() const = 0;
  // False when one of the resource's keys is taken.
  virtual bool_t pushBackResource(IResource* p_resource) = 0;
  // By either key of a dynamic resource: both go.
  virtual bool_t removeResource(const GUID_t& p_guid) = 0;
  virtual void clearResources() = 0;
  virtual ResourcesCategoryReserved* getResourcesCategoryReserved() const = 0;
};

inline IResourcesCategory::~IResourcesCategory() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IResourcesCategory, "ResourcesCategory", Core, RESOURCES_CATEGORY)
