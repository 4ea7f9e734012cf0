// Resource, the base of every resource: the descriptive texts (name, label, group name, group
// label, readme), the content digest that the pack computes, the flag that the content changed
// since, and the thumbnails, references to resources of the category "Textures".
// ResourceT<I> is that level over any interface derived from IResource, so the dynamic resource
// derives from it; Resource is the class created for IResource.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/resources/i_dynamic_resource.h"
#include "zor_common/resources/i_resource.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

// The category every thumbnail refers to.
const String& zor_getTexturesCategoryName();

// The thumbnails, stored as an array of NamedResourceID records. The records are read whole before
// any enters the table, so a broken array adds nothing; a repeated name keeps its first record.
struct FieldThumbnailResourceIDs {
  typedef HashMap<String, ResourceID> Type;
  typedef NoFieldConverter Converter;
  static bool_t write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter,
                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, Type& p_value, Converter);
};

struct ResourceLevel {
  ZOR_CLASS_IDENTITY("Resource", ZOR_RESOURCE_CLASS_GUID)

  // The rows are the texts and the thumbnails, which copies carry; the digest and the flag are
  // not copied.
#define ZOR_RESOURCE_FIELDS(p_row)                                                     \
  p_row(String, m_name, "name", ATTRIBUTE, String(), GET_SET(getName, setName))                    \
  p_row(String, m_label, "label", ATTRIBUTE, String(), GET_SET(getLabel, setLabel))                 \
  p_row(String, m_groupName, "groupName", ATTRIBUTE, String(), GET_SET(getGroupName, setGroupName))     \
  p_row(String, m_groupLabel, "groupLabel", ATTRIBUTE, String(), GET_SET(getGroupLabel, setGroupLabel))  \
  p_row(String, m_readme, "readme", ELEMENT, String(), GET_SET(getReadme, setReadme))                \
  p_row(ThumbnailResourceIDs, m_thumbnailResourceIDs, "thumbnailResourceIDs", ELEMENT, \
        (HashMap<String, ResourceID>()))
  ZOR_RECORD_FIELDS(ResourceLevel, ZOR_RESOURCE_FIELDS)
#undef ZOR_RESOURCE_FIELDS

  // The rows' initial values and content-dirty; the digest keeps its value, as clearing leaves it.
  void init_This() {
    RecordFieldTable::init(*this);
    m_contentDirty = TRUE;
  }

  void setThumbnails(const HashMap<String, ResourceID>& p_thumbnails);
  // Every thumbnail GUID that is set, under "Textures".
  void collectThumbnailReferences(HashMultiSet<String, GUID_t>& p_references) const;
  // Every thumbnail GUID that is set and a key of p_map takes the mapped GUID.
  void replaceThumbnailGUIDs(const HashMap<GUID_t, GUID_t>& p_map);
  // The descriptive fields, the digest and the thumbnails of p_resource.
  void mirror(const IResource* p_resource);

  GUID_t m_contentDigest = GUID_t();
  bool_t m_contentDirty = TRUE;
};

// Built on the level helper's core, so the dynamic resource's getLevel names its own level.
template <typename I>
class ResourceT : public ObjectLevelCoreT<ResourceT<I>, ObjectT<I>, ResourceLevel> {
  typedef ObjectLevelCoreT<ResourceT<I>, ObjectT<I>, ResourceLevel> Core;

 public:
  const GUID_t& getContentDigest() const override { return this->getOwnLevel().m_contentDigest; }
  GUID_t& getMutableContentDigest() override { return this->getOwnLevel().m_contentDigest; }
  void setContentDigest(const GUID_t& p_digest) override { this->getOwnLevel().m_contentDigest = p_digest; }
  const HashMap<String, ResourceID>& getThumbnailResourceIDs() const override {
    return this->getOwnLevel().m_thumbnailResourceIDs;
  }
  HashMap<String, ResourceID>& getMutableThumbnailResourceIDs() override {
    return this->getOwnLevel().m_thumbnailResourceIDs;
  }
  void setThumbnailResourceIDs(const HashMap<String, ResourceID>& p_thumbnails) override {
    this->getOwnLevel().setThumbnails(p_thumbnails);
  }
  bool_t isContentDirty() const override { return this->getOwnLevel().m_contentDirty; }
  void setDirtyContent(bool_t p_dirty) override { this->getOwnLevel().m_contentDirty = p_dirty; }
  ResourceReserved* getResourceReserved() const override { return this->getLevelReserved(); }

  void collectResourceGUIDReferences(bool_t p_deep, HashMultiSet<String, GUID_t>& p_references) const override {
    Core::collectResourceGUIDReferences(p_deep, p_references);
    this->getOwnLevel().collectThumbnailReferences(p_references);
  }
  // Thumbnails are references, not GUIDs the resource owns: only the object's own GUID.
  void collectGUIDsWhereAvailable(bool_t p_deep, List<GUID_t>& p_out) const override {
    Core::collectGUIDsWhereAvailable(p_deep, p_out);
  }
  void replaceGUIDsWhereAvailable(bool_t p_deep, HashMap<GUID_t, GUID_t>& p_map) override {
    Core::replaceGUIDsWhereAvailable(p_deep, p_map);
    this->getOwnLevel().replaceThumbnailGUIDs(p_map);
  }
};

// Compiled once, in resource.cpp.
extern template class ResourceT<IResource>;
extern template class ResourceT<IDynamicResource>;

class Resource : public ResourceT<IResource> {
 public:
  IObject* clone() const override;
};

}  // namespace zor
