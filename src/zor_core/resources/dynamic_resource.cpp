#include "zor_core/resources/dynamic_resource.h"

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_escaping.h"
#include "zor_core/format_info/native_format_info.h"

namespace zor {

namespace {

const String& getResourceGUIDKey() {
  static const String s_key("resourceGUID");
  return s_key;
}

const String& getReadOnlyKey() {
  static const String s_key("readOnly");
  return s_key;
}

const String& getPackedDataKey() {
  static const String s_key("packedData");
  return s_key;
}

const String& getZbfFormatName() {
  static const String s_name("zbf");
  return s_name;
}

}  // namespace

void DynamicResourceLevel::release_This() {
  m_resourceGUID = GUID_t();
  m_packedData.clear();
  dropUnpackedResource();
}

void DynamicResourceLevel::copy_This(const DynamicResourceLevel& p_src) {
  m_resourceGUID = p_src.m_resourceGUID;
  m_readOnly = p_src.m_readOnly;
  m_packedData.copy(&p_src.m_packedData);
}

bool_t DynamicResourceLevel::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  String text;
  if (!p_deserializer->readSingleStringVariable(getResourceGUIDKey(), found, text, nullptr)) {
    return FALSE;
  }
  // An empty text is no GUID; a text that is not a whole GUID fails the read rather than leave a
  // partly parsed one.
  if (text.getLength() != 0) {
    GUID_t guid = GUID_t();
    if (!RecordFields::parseText(text, guid)) {
      ZOR_LOG_WARN("Field resourceGUID is not a whole GUID: %s", zor_escapeLogText(text).getData());
      return FALSE;
    }
    m_resourceGUID = guid;
  }
  if (!p_deserializer->readSingleBooleanVariable(getReadOnlyKey(), found, m_readOnly, nullptr)) {
    return FALSE;
  }
  return p_deserializer->readMultipleUInt8Variables(getPackedDataKey(), found, m_packedData, nullptr);
}

bool_t DynamicResourceLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                  bool_t p_structurePass, bool_t& p_flag) {
  const String guidText = m_resourceGUID.isNull() ? String() : String::newFromGUID(m_resourceGUID);
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleStringVariable(getResourceGUIDKey(), guidText, p_flag) &&
           p_serializer->writeHeaderSingleBooleanVariable(getReadOnlyKey(), m_readOnly, p_flag) &&
           p_serializer->writeHeaderMultipleUInt8Variables(getPackedDataKey(),
                                                           static_cast<uint32_t>(m_packedData.getSize()),
                                                           m_packedData.getData(), p_flag);
  }
  if (p_attributePass || p_serializer->isBinary()) {
    if (!p_serializer->writeSingleStringVariable(getResourceGUIDKey(), guidText, TRUE, nullptr) ||
        !p_serializer->writeSingleBooleanVariable(getReadOnlyKey(), m_readOnly, TRUE, nullptr)) {
      return FALSE;
    }
  }
  if (p_attributePass) {
    return TRUE;
  }
  // The nested save follows the outer one's rule for deferred files.
  if (m_unpackedResource != nullptr && !m_readOnly && !rebuildPackedData(p_serializer->getSaveDeferredFiles())) {
    ZOR_LOG_WARN("Unable to serialize resource to packed data with zbf format");
    return FALSE;
  }
  const uint32_t count = static_cast<uint32_t>(m_packedData.getSize());
  return p_serializer->writeMultipleUInt8Variables(getPackedDataKey(), count, m_packedData.getData(),
                                                   zor_getBytesPerTextLine(count), FALSE, nullptr);
}

bool_t DynamicResourceLevel::rebuildPackedData(bool_t p_saveDeferredFiles) {
  Array<unsigned char> packed;
  if (!zor_saveToData(m_unpackedResource, packed, getZbfFormatName(), p_saveDeferredFiles, String())) {
    return FALSE;
  }
  m_packedData.swap(packed);
  return TRUE;
}

void DynamicResourceLevel::dropUnpackedResource() {
  if (m_unpackedResource == nullptr) {
    return;
  }
  IResource* resource = m_unpackedResource;
  m_unpackedResource = nullptr;
  resource->setDeletePending();
  resource->release();
}

IResource* DynamicResource::getUnpackedResource(bool_t p_addRef) const {
  IResource* resource = getLevel().m_unpackedResource;
  if (resource != nullptr && p_addRef) {
    resource->addRef();
  }
  return resource;
}

void DynamicResource::setUnpackedResource(IResource* p_resource) {
  DynamicResourceLevel& level = getLevel();
  // The resource held already stays held, and is neither marked nor released.
  if (p_resource != nullptr && p_resource == level.m_unpackedResource) {
    mirrorUnpackedResource(p_resource);
    return;
  }
  level.dropUnpackedResource();
  if (p_resource == nullptr) {
    return;
  }
  p_resource->addRef();
  level.m_unpackedResource = p_resource;
  mirrorUnpackedResource(p_resource);
}

bool_t DynamicResource::unpackResourceFromPackedData() {
  DynamicResourceLevel& level = getLevel();
  if (level.m_packedData.getSize() == 0) {
    ZOR_LOG_DEBUG("Unable to deserialize resource from empty packed data");
    return FALSE;
  }
  RefPtr<IObject> loaded = RefPtr<IObject>::adopt(zor_loadFromData(level.m_packedData, getZbfFormatName(), String()));
  if (loaded == nullptr) {
    ZOR_LOG_WARN("Unable to deserialize resource from packed data with zbf format");
    return FALSE;
  }
  IResource* resource =
      loaded->findClassGUID(ZOR_RESOURCE_CLASS_GUID) ? dynamic_cast<IResource*>(loaded.get()) : nullptr;
  if (resource == nullptr) {
    ZOR_LOG_WARN("Unable to deserialize resource from packed data with zbf format");
    return FALSE;
  }
  level.dropUnpackedResource();
  // The reference the load handed over is the one held.
  static_cast<void>(loaded.detach());
  level.m_unpackedResource = resource;
  mirrorUnpackedResource(resource);
  return TRUE;
}

bool_t DynamicResource::packResourceToPackedData() {
  DynamicResourceLevel& level = getLevel();
  IResource* resource = level.m_unpackedResource;
  if (resource == nullptr) {
    ZOR_LOG_DEBUG("Unable to serialize null resource to packed data");
    return FALSE;
  }
  const ResourceLevel& own = ResourceT<IDynamicResource>::getOwnLevel();
  resource->setName(own.m_name);
  resource->setLabel(own.m_label);
  resource->setGroupName(own.m_groupName);
  resource->setGroupLabel(own.m_groupLabel);
  resource->setReadme(own.m_readme);
  resource->setContentDigest(own.m_contentDigest);
  resource->setThumbnailResourceIDs(own.m_thumbnailResourceIDs);
  // A failed save keeps the packed data that was there.
  if (!level.rebuildPackedData(TRUE)) {
    ZOR_LOG_WARN("Unable to serialize resource to packed data with zbf format");
    return FALSE;
  }
  return TRUE;
}

void DynamicResource::mirrorUnpackedResource(const IResource* p_resource) {
  ResourceT<IDynamicResource>::getOwnLevel().mirror(p_resource);
  getLevel().m_resourceGUID = p_resource->getGUID();
}

}  // namespace zor
