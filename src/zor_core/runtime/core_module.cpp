#include "zor_core/runtime/core_module.h"

#include <cstddef>

#include "zor_common/base/log.h"
#include "zor_common/runtime/application_data.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/runtime/version.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_conversion.h"
#include "zor_core/collections/array_of_objects.h"
#include "zor_core/collections/hash_map_of_objects.h"
#include "zor_core/collections/hash_multi_map_of_objects.h"
#include "zor_core/collections/list_of_objects.h"
#include "zor_core/collections/sorted_map_of_objects.h"
#include "zor_core/collections/tree_node_sorted_map_of_objects.h"
#include "zor_core/collections/tree_node_hash_map_of_objects.h"
#include "zor_core/collections/tree_node_array_of_objects.h"
#include "zor_core/collections/tree_node_list_of_objects.h"
#include "zor_core/collections/tree_node_hash_multi_map_of_objects.h"
#include "zor_core/format_info/compressed_object.h"
#include "zor_core/format_info/compression_info.h"
#include "zor_core/format_info/data_format_info.h"
#include "zor_core/format_info/deferred_file_object.h"
#include "zor_core/format_info/lz4_compression_info.h"
#include "zor_core/format_info/native_format_info.h"
#include "zor_core/format_info/zip_compression_info.h"
#include "zor_core/json/json_deserializer.h"
#include "zor_core/json/json_parser.h"
#include "zor_core/json/json_serializer.h"
#include "zor_core/json/json_writer.h"
#include "zor_core/object/object.h"
#include "zor_core/parsing/config_parser.h"
#include "zor_core/parsing/lexer.h"
#include "zor_core/parsing/text_parser.h"
#include "zor_core/resources/dynamic_resource.h"
#include "zor_core/resources/resource.h"
#include "zor_core/resources/resources_category.h"
#include "zor_core/resources/resources_pack.h"
#include "zor_core/plugins/plugin_module.h"
#include "zor_core/plugins/plugin_modules_handler.h"
#include "zor_core/serialization/binary_reader.h"
#include "zor_core/serialization/binary_writer.h"
#include "zor_core/serialization/raw_deserializer.h"
#include "zor_core/serialization/raw_serializer.h"
#include "zor_core/serialization/reader.h"
#include "zor_core/serialization/text_writer.h"
#include "zor_core/serialization/writer.h"
#include "zor_core/serialization/zbf_deserializer.h"
#include "zor_core/serialization/zbf_serializer.h"
#include "zor_core/settings/settings_handler.h"
#include "zor_core/stream/file_stream.h"
#include "zor_core/stream/input_stream.h"
#include "zor_core/stream/input_stream_file.h"
#include "zor_core/stream/input_stream_memory.h"
#include "zor_core/stream/io_stream.h"
#include "zor_core/stream/io_stream_file.h"
#include "zor_core/stream/io_stream_join.h"
#include "zor_core/stream/io_stream_memory.h"
#include "zor_core/stream/memory_stream.h"
#include "zor_core/stream/output_stream.h"
#include "zor_core/stream/output_stream_file.h"
#include "zor_core/stream/output_stream_memory.h"
#include "zor_core/xml/xml_deserializer.h"
#include "zor_core/xml/xml_parser.h"
#include "zor_core/xml/xml_serializer.h"
#include "zor_core/xml/xml_writer.h"

namespace zor {

bool_t coreInitialize(ApplicationData* p_appData) {
  if (p_appData == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot initialize component module: core");
    return FALSE;
  }
  if (!zor_checkComponentModuleVersion(p_appData, zor_getFrameworkVersion(), "core", ZOR_FUNCTION)) {
    return FALSE;
  }
  zor_setApplicationData(p_appData);
  if (!p_appData->commonInitialize()) {
    ZOR_LOG_WARN("Unable to initialize component module dependency: common");
    return FALSE;
  }

  zor_addObjectAllocator<Object>();

  p_appData->m_deinitializeFunctions.pushFront(&coreDeinitialize);

  ZOR_ASSERT(p_appData->m_core != NULL);
  zor_setInterfaceAllocator<IObject>(p_appData, &zor_interfaceAllocator<IObject, Object>);

  // The readers and writers over byte arrays, by class name, class GUID and interface.
  zor_addClassAllocators<IReader, Reader>(p_appData);
  zor_addClassAllocators<IBinaryReader, BinaryReader>(p_appData);
  zor_addClassAllocators<IWriter, Writer>(p_appData);
  zor_addClassAllocators<IBinaryWriter, BinaryWriter>(p_appData);
  zor_addClassAllocators<ITextWriter, TextWriter>(p_appData);

  // The object formats, by class name and class GUID only: no format is the default of its
  // interface.
  zor_addObjectAllocator<ZbfSerializer>();
  zor_addObjectAllocator<ZbfDeserializer>();
  zor_addObjectAllocator<RawSerializer>();
  zor_addObjectAllocator<RawDeserializer>();
  // Each format under its own name.
  zor_addSerializerFileFormat(String("raw"), String("raw"));
  zor_addSerializerFileFormat(String("zbf"), String("zbf"));
  zor_addSerializerFileFormat(String("xml"), String("xml"));
  zor_addSerializerFileFormat(String("json"), String("json"));

  // Streams. The four base classes answer with Object's name and class GUID, keys that Object
  // holds already, so they are created through their interfaces only.
  zor_setInterfaceAllocator<IInputStream>(p_appData, &zor_interfaceAllocator<IInputStream, InputStream>);
  zor_setInterfaceAllocator<IOutputStream>(p_appData, &zor_interfaceAllocator<IOutputStream, OutputStream>);
  zor_setInterfaceAllocator<IIOStream>(p_appData, &zor_interfaceAllocator<IIOStream, IOStream>);
  zor_setInterfaceAllocator<IIOStreamJoin>(p_appData, &zor_interfaceAllocator<IIOStreamJoin, IOStreamJoin>);
  zor_addClassAllocators<IFileStream, FileStream>(p_appData);
  zor_addClassAllocators<IInputStreamFile, InputStreamFile>(p_appData);
  zor_addClassAllocators<IOutputStreamFile, OutputStreamFile>(p_appData);
  zor_addClassAllocators<IIOStreamFile, IOStreamFile>(p_appData);
  zor_addClassAllocators<IMemoryStream, MemoryStream>(p_appData);
  zor_addClassAllocators<IInputStreamMemory, InputStreamMemory>(p_appData);
  zor_addClassAllocators<IOutputStreamMemory, OutputStreamMemory>(p_appData);
  zor_addClassAllocators<IIOStreamMemory, IOStreamMemory>(p_appData);

  // The lexer.
  zor_addClassAllocators<ILexer, Lexer>(p_appData);

  // The text parsers and the settings handler that reads configuration files with them.
  zor_addClassAllocators<ITextParser, TextParser>(p_appData);
  zor_addClassAllocators<IConfigParser, ConfigParser>(p_appData);
  zor_addClassAllocators<ISettingsHandler, SettingsHandler>(p_appData);

  // The XML text layer.
  zor_addClassAllocators<IXmlParser, XmlParser>(p_appData);
  zor_addClassAllocators<IXmlWriter, XmlWriter>(p_appData);

  // The XML object format, by class name and class GUID only, as the other object formats.
  zor_addObjectAllocator<XmlSerializer>();
  zor_addObjectAllocator<XmlDeserializer>();

  // Deferred files, data-format descriptions, compression settings and compressed objects.
  zor_addClassAllocators<IDeferredFileObject, DeferredFileObject>(p_appData);
  zor_addClassAllocators<IDataFormatInfo, DataFormatInfo>(p_appData);
  zor_addClassAllocators<INativeFormatInfo, NativeFormatInfo>(p_appData);
  zor_addClassAllocators<ICompressionInfo, CompressionInfo>(p_appData);
  zor_addClassAllocators<ILz4CompressionInfo, Lz4CompressionInfo>(p_appData);
  zor_addClassAllocators<IZipCompressionInfo, ZipCompressionInfo>(p_appData);
  zor_addClassAllocators<ICompressedObject, CompressedObject>(p_appData);

  // The JSON text layer.
  zor_addClassAllocators<IJsonParser, JsonParser>(p_appData);
  zor_addClassAllocators<IJsonWriter, JsonWriter>(p_appData);

  // The JSON object format, by class name and class GUID only, as the other object formats.
  zor_addObjectAllocator<JsonSerializer>();
  zor_addObjectAllocator<JsonDeserializer>();

  // The object collections in the family order of the interface table; the keyed families with
  // one member for each key.
  zor_addClassAllocators<IArrayOfObjects, ArrayOfObjects>(p_appData);
  zor_addClassAllocators<ITreeNodeArrayOfObjects, TreeNodeArrayOfObjects>(p_appData);
  zor_addClassAllocators<IListOfObjects, ListOfObjects>(p_appData);
  zor_addClassAllocators<ITreeNodeListOfObjects, TreeNodeListOfObjects>(p_appData);
#define ZOR_ADD_KEYED_COLLECTION(p_family, p_key) zor_addClassAllocators<I##p_family<p_key>, p_family<p_key>>(p_appData);
  ZOR_FOR_EACH_COLLECTION_KEY(ZOR_ADD_KEYED_COLLECTION, HashMapOfObjects)
  ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_ADD_KEYED_COLLECTION, TreeNodeHashMapOfObjects)
  ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_ADD_KEYED_COLLECTION, HashMultiMapOfObjects)
  ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_ADD_KEYED_COLLECTION, TreeNodeHashMultiMapOfObjects)
  ZOR_FOR_EACH_COLLECTION_KEY(ZOR_ADD_KEYED_COLLECTION, SortedMapOfObjects)
  ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_ADD_KEYED_COLLECTION, TreeNodeSortedMapOfObjects)
#undef ZOR_ADD_KEYED_COLLECTION

  // Resources, dynamic resources, their categories and packs.
  zor_addClassAllocators<IResource, Resource>(p_appData);
  zor_addClassAllocators<IDynamicResource, DynamicResource>(p_appData);
  zor_addClassAllocators<IResourcesCategory, ResourcesCategory>(p_appData);
  zor_addClassAllocators<IResourcesPack, ResourcesPack>(p_appData);

  // The plug-in loader.
  zor_addClassAllocators<IPluginModule, PluginModule>(p_appData);
  zor_addClassAllocators<IPluginModulesHandler, PluginModulesHandler>(p_appData);
  return TRUE;
}

void coreDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: core");
  }
}

}  // namespace zor
