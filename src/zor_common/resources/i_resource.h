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
#include "zor_common/records/resource_id.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/resources/resources_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

class IResource : public IObject {
 public:
  ~IResource() override = 0;

  virtual const String& getName() const = 0;
  virtual void setName(const String& p_name) = 0;
  virtual const String& getLabel() const = 0;
  virtual void setLabel(const String& p_label) = 0;
  virtual const String& getGroupName() const = 0;
  virtual void setGroupName(const String& p_groupName) = 0;
  virtual const String& getGroupLabel() const = 0;
  virtual void setGroupLabel(const String& p_groupLabel) = 0;
  virtual const String& getReadme() const = 0;
  virtual void setReadme(const String& p_readme) = 0;
  // Computed by the pack that holds the resource; all zero until then.
  virtual const GUID_t& getContentDigest() const = 0;
  virtual GUID_t& getMutableContentDigest() = 0;
  virtual void setContentDigest(const GUID_t& p_digest) = 0;
  // Thumbnail name to the referenced resource.
  virtual const HashMap<String, ResourceID>& getThumbnailResourceIDs() const = 0;
  virtual HashMap<String, ResourceID>& getMutableThumbnailResourceIDs() = 0;
  // Empties the table and inserts every entry of p_thumbnails in its order.
  virtual void setThumbnailResourceIDs(const HashMap<String, ResourceID>& p_thumbnails) = 0;
  // The setters above leave the flag alone: whoever changes the content sets it.
  virtual bool_t isContentDirty() const = 0;
  virtual void setDirtyContent(bool_t p_dirty) = 0;
  virtual ResourceReserved* getResourceReserved() const = 0;
};

inline IResource::~IResource() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IResource, "Resource", Core, RESOURCE)
