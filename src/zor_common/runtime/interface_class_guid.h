// The class GUID that stands for an interface when a reader checks that an object it created is
// what the field asks for (findClassGUID): the GUID of the class that implements the interface.
// Each module declares the rows of its own interfaces; reading a nested object of an interface
// without a row visible does not compile.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/runtime/class_guids.h"
#include "zor_common/serialization/object_entries.h"

#define ZOR_DEFINE_INTERFACE_CLASS_GUID(p_interface, p_classGUID)    \
  namespace zor {                                                  \
  class p_interface;                                               \
  template <>                                                      \
  struct InterfaceClassGUID<p_interface> {                         \
    static const GUID_t& get() { return p_classGUID; }             \
  };                                                               \
  }

ZOR_DEFINE_INTERFACE_CLASS_GUID(IDeferredFileObject, ZOR_DEFERRED_FILE_OBJECT_CLASS_GUID)
ZOR_DEFINE_INTERFACE_CLASS_GUID(IDataFormatInfo, ZOR_DATA_FORMAT_INFO_CLASS_GUID)
ZOR_DEFINE_INTERFACE_CLASS_GUID(INativeFormatInfo, ZOR_NATIVE_FORMAT_INFO_CLASS_GUID)
ZOR_DEFINE_INTERFACE_CLASS_GUID(ICompressionInfo, ZOR_COMPRESSION_INFO_CLASS_GUID)
ZOR_DEFINE_INTERFACE_CLASS_GUID(ILz4CompressionInfo, ZOR_LZ4_COMPRESSION_INFO_CLASS_GUID)
ZOR_DEFINE_INTERFACE_CLASS_GUID(IZipCompressionInfo, ZOR_ZIP_COMPRESSION_INFO_CLASS_GUID)
ZOR_DEFINE_INTERFACE_CLASS_GUID(ICompressedObject, ZOR_COMPRESSED_OBJECT_CLASS_GUID)
ZOR_DEFINE_INTERFACE_CLASS_GUID(IArrayOfObjects, ZOR_ARRAY_OF_OBJECTS_CLASS_GUID)
ZOR_DEFINE_INTERFACE_CLASS_GUID(ITreeNodeArrayOfObjects, ZOR_TREE_NODE_ARRAY_OF_OBJECTS_CLASS_GUID)
ZOR_DEFINE_INTERFACE_CLASS_GUID(IListOfObjects, ZOR_LIST_OF_OBJECTS_CLASS_GUID)
ZOR_DEFINE_INTERFACE_CLASS_GUID(ITreeNodeListOfObjects, ZOR_TREE_NODE_LIST_OF_OBJECTS_CLASS_GUID)
ZOR_DEFINE_INTERFACE_CLASS_GUID(IResource, ZOR_RESOURCE_CLASS_GUID)
ZOR_DEFINE_INTERFACE_CLASS_GUID(IDynamicResource, ZOR_DYNAMIC_RESOURCE_CLASS_GUID)
ZOR_DEFINE_INTERFACE_CLASS_GUID(IResourcesCategory, ZOR_RESOURCES_CATEGORY_CLASS_GUID)
ZOR_DEFINE_INTERFACE_CLASS_GUID(IResourcesPack, ZOR_RESOURCES_PACK_CLASS_GUID)
