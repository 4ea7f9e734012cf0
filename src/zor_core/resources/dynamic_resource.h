// DynamicResource, a resource that wraps another resource object, the unpacked resource, and keeps
// a copy of it as the bytes of a zbf document, the packed data. It mirrors the descriptive fields
// of the wrapped resource and keeps that resource's GUID as its resource GUID, so that references
// to the wrapped resource find the wrapper. The packed data is what is serialized: the unpacked
// resource is rebuilt from it only when its owner asks.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/resources/i_dynamic_resource.h"
#include "zor_common/resources/i_resource.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/resources/resource.h"

namespace zor {

struct DynamicResourceLevel {
  ZOR_CLASS_IDENTITY("DynamicResource", ZOR_DYNAMIC_RESOURCE_CLASS_GUID)

  void init_This() {
    m_readOnly = FALSE;
    m_unpackedResource = nullptr;
  }
  // Zeroes the resource GUID, empties the packed data and lets go of the unpacked resource.
  void release_This();
  // The resource GUID, the flag and the packed bytes; a copy has no unpacked resource.
  void copy_This(const DynamicResourceLevel& p_src);
  // "resourceGUID", "readOnly", "packedData".
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  // Rebuilds the packed data from the unpacked resource first when that is held and the packed
  // data is not read-only.
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  // The unpacked resource saved as a zbf document into a temporary, which replaces the packed
  // data only when the save succeeded.
  bool_t rebuildPackedData(bool_t p_saveDeferredFiles);
  // Marks the unpacked resource for deletion, gives back the reference held and forgets it.
  void dropUnpackedResource();

  GUID_t m_resourceGUID = GUID_t();
  bool_t m_readOnly = FALSE;
  Array<unsigned char> m_packedData;
  IResource* m_unpackedResource = nullptr;
};

class DynamicResource
    : public ObjectLevelT<DynamicResource, ResourceT<IDynamicResource>, DynamicResourceLevel> {
 public:
  const GUID_t& getResourceGUID() const override { return getLevel().m_resourceGUID; }
  void setResourceGUID(const GUID_t& p_guid) override { getLevel().m_resourceGUID = p_guid; }
  bool_t isReadOnly() const override { return getLevel().m_readOnly; }
  void setReadOnly(bool_t p_readOnly) override { getLevel().m_readOnly = p_readOnly; }
  const Array<unsigned char>& getPackedData() const override { return getLevel().m_packedData; }
  Array<unsigned char>& getMutablePackedData() override { return getLevel().m_packedData; }
  void setPackedData(const Array<unsigned char>& p_data) override { getLevel().m_packedData.copy(&p_data); }
  IResource* getUnpackedResource(bool_t p_addRef) const override;
  void setUnpackedResource(IResource* p_resource) override;
  bool_t unpackResourceFromPackedData() override;
  bool_t packResourceToPackedData() override;
  DynamicResourceReserved* getDynamicResourceReserved() const override { return getLevelReserved(); }

 private:
  // The descriptive fields, digest and thumbnails of p_resource, and its object GUID as the
  // resource GUID.
  void mirrorUnpackedResource(const IResource* p_resource);
};

}  // namespace zor
