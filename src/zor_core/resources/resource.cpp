#include "zor_core/resources/resource.h"

#include <cstdint>

#include "zor_common/containers/array.h"
#include "zor_common/records/named_resource_id.h"

namespace zor {

template class ResourceT<IResource>;
template class ResourceT<IDynamicResource>;

namespace {

const String& getNameKey() {
  static const String s_key("name");
  return s_key;
}

const String& getLabelKey() {
  static const String s_key("label");
  return s_key;
}

const String& getGroupNameKey() {
  static const String s_key("groupName");
  return s_key;
}

const String& getGroupLabelKey() {
  static const String s_key("groupLabel");
  return s_key;
}

const String& getReadmeKey() {
  static const String s_key("readme");
  return s_key;
}

const String& getThumbnailResourceIDsKey() {
  static const String s_key("thumbnailResourceIDs");
  return s_key;
}

}  // namespace

const String& zor_getTexturesCategoryName() {
  static const String s_name("Textures");
  return s_name;
}

void ResourceLevel::release_This() {
  m_name = String();
  m_label = String();
  m_groupName = String();
  m_groupLabel = String();
  m_readme = String();
  m_thumbnailResourceIDs.clear();
}

void ResourceLevel::copy_This(const ResourceLevel& p_src) {
  m_name = p_src.m_name;
  m_label = p_src.m_label;
  m_groupName = p_src.m_groupName;
  m_groupLabel = p_src.m_groupLabel;
  m_readme = p_src.m_readme;
  setThumbnails(p_src.m_thumbnailResourceIDs);
}

bool_t ResourceLevel::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  if (!p_deserializer->readSingleStringVariable(getNameKey(), found, m_name, nullptr) ||
      !p_deserializer->readSingleStringVariable(getLabelKey(), found, m_label, nullptr) ||
      !p_deserializer->readSingleStringVariable(getGroupNameKey(), found, m_groupName, nullptr) ||
      !p_deserializer->readSingleStringVariable(getGroupLabelKey(), found, m_groupLabel, nullptr) ||
      !p_deserializer->readSingleStringVariable(getReadmeKey(), found, m_readme, nullptr)) {
    return FALSE;
  }
  // The records are read whole before any enters the table, so a broken array adds nothing.
  Array<NamedResourceID> records;
  found = FALSE;
  if (!p_deserializer->readMultipleStructureTypeVariables(getThumbnailResourceIDsKey(), found, records, nullptr)) {
    return FALSE;
  }
  if (!found) {
    return TRUE;
  }
  for (size_t i = 0; i < records.getSize(); ++i) {
    // A repeated name keeps its first record.
    m_thumbnailResourceIDs.pushBack(records[i].m_name, ResourceID(records[i].m_guid, records[i].m_subDataID),
                                    nullptr);
  }
  return TRUE;
}

bool_t ResourceLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                           bool_t& p_flag) {
  Array<NamedResourceID> records;
  if (!records.resize(m_thumbnailResourceIDs.getSize())) {
    return FALSE;
  }
  size_t index = 0;
  for (HashMap<String, ResourceID>::const_iterator it = m_thumbnailResourceIDs.beginConst();
       it != m_thumbnailResourceIDs.endConst(); ++it, ++index) {
    records[index] = NamedResourceID(it->m_first, it->m_second.m_guid, it->m_second.m_subDataID);
  }
  const uint32_t count = static_cast<uint32_t>(records.getSize());
  const NamedResourceID* data = count != 0 ? &records[0] : nullptr;
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleStringVariable(getNameKey(), m_name, p_flag) &&
           p_serializer->writeHeaderSingleStringVariable(getLabelKey(), m_label, p_flag) &&
           p_serializer->writeHeaderSingleStringVariable(getGroupNameKey(), m_groupName, p_flag) &&
           p_serializer->writeHeaderSingleStringVariable(getGroupLabelKey(), m_groupLabel, p_flag) &&
           p_serializer->writeHeaderSingleStringVariable(getReadmeKey(), m_readme, p_flag) &&
           p_serializer->writeHeaderMultipleStructureTypeVariables(getThumbnailResourceIDsKey(), count, data, p_flag);
  }
  if (p_attributePass || p_serializer->isBinary()) {
    if (!p_serializer->writeSingleStringVariable(getNameKey(), m_name, TRUE, nullptr) ||
        !p_serializer->writeSingleStringVariable(getLabelKey(), m_label, TRUE, nullptr) ||
        !p_serializer->writeSingleStringVariable(getGroupNameKey(), m_groupName, TRUE, nullptr) ||
        !p_serializer->writeSingleStringVariable(getGroupLabelKey(), m_groupLabel, TRUE, nullptr)) {
      return FALSE;
    }
  }
  if (p_attributePass) {
    return TRUE;
  }
  return p_serializer->writeSingleStringVariable(getReadmeKey(), m_readme, FALSE, nullptr) &&
         p_serializer->writeMultipleStructureTypeVariables(getThumbnailResourceIDsKey(), count, data, 0, nullptr);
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
