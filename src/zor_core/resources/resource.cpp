#include "zor_core/resources/resource.h"

#include <cstdint>

#include "zor_common/containers/array.h"
#include "zor_common/records/named_resource_id.h"

namespace zor {

template class ResourceT<IResource>;
template class ResourceT<IDynamicResource>;

const String& zor_getTexturesCategoryName() {
  static const String s_name("Textures");
  return s_name;
}

bool_t FieldThumbnailResourceIDs::write(ISerializer* p_serializer, const String& p_key, const Type& p_value, Converter,
                                        RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass,
                                        bool_t& p_flag) {
  Array<NamedResourceID> records;
  if (!records.resize(p_value.getSize())) {
    return FALSE;
  }
  size_t index = 0;
  for (HashMap<String, ResourceID>::const_iterator it = p_value.beginConst(); it != p_value.endConst();
       ++it, ++index) {
    records[index] = NamedResourceID(it->m_first, it->m_second.m_guid, it->m_second.m_subDataID);
  }
  const uint32_t count = static_cast<uint32_t>(records.getSize());
  const NamedResourceID* data = count != 0 ? &records[0] : nullptr;
  if (p_structurePass) {
    return p_serializer->writeHeaderMultipleStructureTypeVariables(p_key, count, data, p_flag);
  }
  if (!RecordFields::isWrittenInPass(p_serializer, p_role, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeMultipleStructureTypeVariables(p_key, count, data, 0, nullptr);
}

bool_t FieldThumbnailResourceIDs::read(IDeserializer* p_deserializer, const String& p_key, Type& p_value,
                                       Converter) {
  Array<NamedResourceID> records;
  bool_t found = FALSE;
  if (!p_deserializer->readMultipleStructureTypeVariables(p_key, found, records, nullptr)) {
    return FALSE;
  }
  if (!found) {
    return TRUE;
  }
  for (size_t i = 0; i < records.getSize(); ++i) {
    p_value.pushBack(records[i].m_name, ResourceID(records[i].m_guid, records[i].m_subDataID), nullptr);
  }
  return TRUE;
}

void ResourceLevel::setThumbnails(const HashMap<String, ResourceID>& p_thumbnails) {
  // A table set from itself keeps its entries.
  if (&p_thumbnails == &m_thumbnailResourceIDs) {
    return;
  }
  m_thumbnailResourceIDs.clear();
  for (HashMap<String, ResourceID>::const_iterator it = p_thumbnails.beginConst(); it != p_thumbnails.endConst();
       ++it) {
    m_thumbnailResourceIDs.pushBack(it->m_first, it->m_second, nullptr);
  }
}

void ResourceLevel::collectThumbnailReferences(HashMultiSet<String, GUID_t>& p_references) const {
  for (HashMap<String, ResourceID>::const_iterator it = m_thumbnailResourceIDs.beginConst();
       it != m_thumbnailResourceIDs.endConst(); ++it) {
    if (!it->m_second.m_guid.isNull()) {
      p_references.pushBack(zor_getTexturesCategoryName(), it->m_second.m_guid);
    }
  }
}

void ResourceLevel::replaceThumbnailGUIDs(const HashMap<GUID_t, GUID_t>& p_map) {
  for (HashMap<String, ResourceID>::iterator it = m_thumbnailResourceIDs.begin(); it != m_thumbnailResourceIDs.end();
       ++it) {
    if (it->m_second.m_guid.isNull()) {
      continue;
    }
    HashMap<GUID_t, GUID_t>::const_iterator mapped = p_map.findConst(it->m_second.m_guid);
    if (mapped != p_map.endConst()) {
      it->m_second.m_guid = mapped->m_second;
    }
  }
}

void ResourceLevel::mirror(const IResource* p_resource) {
  m_name = p_resource->getName();
  m_label = p_resource->getLabel();
  m_groupName = p_resource->getGroupName();
  m_groupLabel = p_resource->getGroupLabel();
  m_readme = p_resource->getReadme();
  m_contentDigest = p_resource->getContentDigest();
  setThumbnails(p_resource->getThumbnailResourceIDs());
}

IObject* Resource::clone() const {
  Resource* copy = new Resource();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
