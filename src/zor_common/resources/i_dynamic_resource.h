// The interface of a dynamic resource: a resource that wraps another resource object, the
// unpacked resource, and keeps a copy of it as the bytes of a zbf document. It mirrors the
// descriptive fields of the wrapped resource and remembers that resource's GUID as its resource
// GUID, so that references to the wrapped resource find the wrapper.
//
// The operations follow IResource's and their order is frozen.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/resources/i_resource.h"
#include "zor_common/resources/resources_reserved.h"
#include "zor_common/text/string.h"

namespace zor {

class IDynamicResource : public IResource {
 public:
  ~IDynamicResource() override = 0;

  virtual const GUID_t& getResourceGUID() const = 0;
  virtual void setResourceGUID(const GUID_t& p_guid) = 0;
  // A read-only resource is written with its stored bytes, never rebuilt from the unpacked one.
  virtual bool_t isReadOnly() const = 0;
  virtual void setReadOnly(bool_t p_readOnly) = 0;
  virtual const Array<unsigned char>& getPackedData() const = 0;
  virtual Array<unsigned char>& getMutablePackedData() = 0;
  virtual void setPackedData(const Array<unsigned char>& p_data) = 0;
  // With p_addRef the caller receives a reference of its own.
  virtual IResource* getUnpackedResource(bool_t p_addRef) const = 0;
  // Holds p_resource (null drops the one held) and mirrors its fields and GUID.
  virtual void setUnpackedResource(IResource* p_resource) = 0;
  virtual bool_t unpackResourceFromPackedData() = 0;
  virtual bool_t packResourceToPackedData() = 0;
  virtual DynamicResourceReserved* getDynamicResourceReserved() const = 0;
};

inline IDynamicResource::~IDynamicResource() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDynamicResource, "DynamicResource", Core, DYNAMIC_RESOURCE)
