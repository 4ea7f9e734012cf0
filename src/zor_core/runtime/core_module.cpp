#include "zor_core/runtime/core_module.h"

#include <cstddef>
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/application/version.h"
#include "zor_common/zor_threading/lock_guard.h"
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
#include "zor_core/object/agent_description.h"
#include "zor_core/transport/certificates_handler.h"
#include "zor_core/transport/client_transport.h"
#include "zor_core/transport/server_transport.h"
#include "zor_core/transport/transport.h"
#include "zor_core/xml/xml_deserializer.h"
#include "zor_core/xml/xml_parser.h"
#include "zor_core/xml/xml_serializer.h"
#include "zor_core/xml/xml_writer.h"

namespace zor {

namespace {

constexpr uint32_t CORE_ENTRY_COUNT = CoreModuleFunctionTable::SLOT_COUNT;

constexpr uint32_t entryOf(CoreModuleSlotEnum p_entry) { return static_cast<uint32_t>(p_entry); }

// The rows of the core table, gathered while the classes register and stored afterwards under
// one hold of the table's write lock. The rows must come in table order, so the registration
// order and the table cannot drift apart: a row out of place fails the assertion at start-up.
class CoreTableRows {
 public:
  CoreTableRows() : m_creators(), m_nextEntry(0) {}

  // Registers T by name and by key, and keeps the creator that hands T out as I for I's entry.
  template <typename I, typename T>
  void addClass() {
    zor_addObjectAllocator<T>();
    keepCreator(InterfaceSlot<I>::SLOT, reinterpret_cast<ModuleFunction_FUNC>(&zor_interfaceAllocator<I, T>));
  }

  // For a class that answers with another class's name and class GUID: registering it would only
  // find both keys taken, so its interface's entry is its one way of creation.
  template <typename I, typename T>
  void addInterfaceOnly() {
    keepCreator(InterfaceSlot<I>::SLOT, reinterpret_cast<ModuleFunction_FUNC>(&zor_interfaceAllocator<I, T>));
  }

  // For the entries no typed factory reads: the creator hands T out as IObject.
  template <typename T>
  void addClassWithoutInterface(CoreModuleSlotEnum p_entry) {
    zor_addObjectAllocator<T>();
    keepCreator(entryOf(p_entry), reinterpret_cast<ModuleFunction_FUNC>(&zor_objectAllocator<T>));
  }

  // Entries p_first to p_last, whose classes are not part of this build yet, stay empty.
  void leaveEmpty(CoreModuleSlotEnum p_first, CoreModuleSlotEnum p_last) {
    ZOR_ASSERT(entryOf(p_first) == m_nextEntry && entryOf(p_last) >= entryOf(p_first));
    m_nextEntry = entryOf(p_last) + 1;
  }

  // The empty rows stay as they are in the table.
  void storeInto(CoreModuleFunctionTable* p_table) const {
    ZOR_ASSERT(m_nextEntry == CORE_ENTRY_COUNT);
    LockGuard<RWLock> guard(p_table->m_lock);
    for (uint32_t entry = 0; entry < CORE_ENTRY_COUNT; ++entry) {
      if (m_creators[entry] != nullptr) {
        p_table->m_slots[entry] = m_creators[entry];
      }
    }
  }

 private:
  void keepCreator(uint32_t p_entry, ModuleFunction_FUNC p_creator) {
    ZOR_ASSERT(p_entry == m_nextEntry);
    m_creators[p_entry] = p_creator;
    ++m_nextEntry;
  }

  ModuleFunction_FUNC m_creators[CORE_ENTRY_COUNT];
  uint32_t m_nextEntry;
};

// Every class of the module, in table order.
void registerClasses(CoreTableRows& p_rows) {
  // 0 to 7: the object root, deferred files, data-format and compression information.
  p_rows.addClass<IObject, Object>();
  p_rows.addClass<IDeferredFileObject, DeferredFileObject>();
  p_rows.addClass<IDataFormatInfo, DataFormatInfo>();
  p_rows.addClass<INativeFormatInfo, NativeFormatInfo>();
  p_rows.addClass<ICompressionInfo, CompressionInfo>();
  p_rows.addClass<ILz4CompressionInfo, Lz4CompressionInfo>();
  p_rows.addClass<IZipCompressionInfo, ZipCompressionInfo>();
  p_rows.addClass<ICompressedObject, CompressedObject>();

  // 8 to 79: the object collections; the keyed families with one member for each key.
  p_rows.addClass<IArrayOfObjects, ArrayOfObjects>();
  p_rows.addClass<ITreeNodeArrayOfObjects, TreeNodeArrayOfObjects>();
  p_rows.addClass<IListOfObjects, ListOfObjects>();
  p_rows.addClass<ITreeNodeListOfObjects, TreeNodeListOfObjects>();
#define ZOR_ADD_KEYED_COLLECTION(p_family, p_key) p_rows.addClass<I##p_family<p_key>, p_family<p_key>>();
  ZOR_FOR_EACH_COLLECTION_KEY(ZOR_ADD_KEYED_COLLECTION, HashMapOfObjects)
  ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_ADD_KEYED_COLLECTION, TreeNodeHashMapOfObjects)
  ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_ADD_KEYED_COLLECTION, HashMultiMapOfObjects)
  ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_ADD_KEYED_COLLECTION, TreeNodeHashMultiMapOfObjects)
  ZOR_FOR_EACH_COLLECTION_KEY(ZOR_ADD_KEYED_COLLECTION, SortedMapOfObjects)
  ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_ADD_KEYED_COLLECTION, TreeNodeSortedMapOfObjects)
#undef ZOR_ADD_KEYED_COLLECTION

  // 80 to 84: the datagram transport, its server and client forms, the certificates handler and the
  // agent description.
  p_rows.addClass<ITransport, Transport>();
  p_rows.addClass<IServerTransport, ServerTransport>();
  p_rows.addClass<IClientTransport, ClientTransport>();
  p_rows.addClass<ICertificatesHandler, CertificatesHandler>();
  p_rows.addClass<IAgentDescription, AgentDescription>();

  // 85 to 96: the streams. The four base classes answer with Object's name and class GUID, keys
  // Object holds already.
  p_rows.addInterfaceOnly<IInputStream, InputStream>();
  p_rows.addInterfaceOnly<IOutputStream, OutputStream>();
  p_rows.addInterfaceOnly<IIOStream, IOStream>();
  p_rows.addInterfaceOnly<IIOStreamJoin, IOStreamJoin>();
  p_rows.addClass<IFileStream, FileStream>();
  p_rows.addClass<IInputStreamFile, InputStreamFile>();
  p_rows.addClass<IOutputStreamFile, OutputStreamFile>();
  p_rows.addClass<IIOStreamFile, IOStreamFile>();
  p_rows.addClass<IMemoryStream, MemoryStream>();
  p_rows.addClass<IInputStreamMemory, InputStreamMemory>();
  p_rows.addClass<IOutputStreamMemory, OutputStreamMemory>();
  p_rows.addClass<IIOStreamMemory, IOStreamMemory>();

  // 97 to 109: readers and writers, the text parsers, the settings handler, JSON and XML text.
  p_rows.addClass<ILexer, Lexer>();
  p_rows.addClass<IReader, Reader>();
  p_rows.addClass<IBinaryReader, BinaryReader>();
  p_rows.addClass<ITextParser, TextParser>();
  p_rows.addClass<IWriter, Writer>();
  p_rows.addClass<IBinaryWriter, BinaryWriter>();
  p_rows.addClass<ITextWriter, TextWriter>();
  p_rows.addClass<IConfigParser, ConfigParser>();
  p_rows.addClass<ISettingsHandler, SettingsHandler>();
  p_rows.addClass<IJsonParser, JsonParser>();
  p_rows.addClass<IJsonWriter, JsonWriter>();
  p_rows.addClass<IXmlParser, XmlParser>();
  p_rows.addClass<IXmlWriter, XmlWriter>();

  // 110 to 113: resources and their categories and packs.
  p_rows.addClass<IResource, Resource>();
  p_rows.addClass<IDynamicResource, DynamicResource>();
  p_rows.addClass<IResourcesCategory, ResourcesCategory>();
  p_rows.addClass<IResourcesPack, ResourcesPack>();

  // 114 and 115: plug-in modules and their handler.
  p_rows.addClass<IPluginModule, PluginModule>();
  p_rows.addClass<IPluginModulesHandler, PluginModulesHandler>();

  // 116 to 123: the object formats, serializer before deserializer.
  p_rows.addClassWithoutInterface<JsonSerializer>(CoreModuleSlotEnum::JSON_SERIALIZER);
  p_rows.addClassWithoutInterface<JsonDeserializer>(CoreModuleSlotEnum::JSON_DESERIALIZER);
  p_rows.addClassWithoutInterface<RawSerializer>(CoreModuleSlotEnum::RAW_SERIALIZER);
  p_rows.addClassWithoutInterface<RawDeserializer>(CoreModuleSlotEnum::RAW_DESERIALIZER);
  p_rows.addClassWithoutInterface<ZbfSerializer>(CoreModuleSlotEnum::ZBF_SERIALIZER);
  p_rows.addClassWithoutInterface<ZbfDeserializer>(CoreModuleSlotEnum::ZBF_DESERIALIZER);
  p_rows.addClassWithoutInterface<XmlSerializer>(CoreModuleSlotEnum::XML_SERIALIZER);
  p_rows.addClassWithoutInterface<XmlDeserializer>(CoreModuleSlotEnum::XML_DESERIALIZER);
}

// The module has run on p_appData when its deinitialise function is listed there; the list is
// emptied when the application data deinitialises its modules.
bool_t isInitializedOn(ApplicationData* p_appData) {
  const List<ModuleDeinitialize_FUNC>& functions = p_appData->m_deinitializeFunctions;
  for (auto it = functions.beginConst(); it != functions.endConst(); ++it) {
    if (*it == &coreDeinitialize) {
      return TRUE;
    }
  }
  return FALSE;
}

}  // namespace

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
  // A second run would only list the deinitialise function once more: every registration and
  // table entry is in place already.
  if (isInitializedOn(p_appData)) {
    return TRUE;
  }

  CoreTableRows rows;
  registerClasses(rows);

  // Each format under its own name.
  zor_addSerializerFileFormat(String("raw"), String("raw"));
  zor_addSerializerFileFormat(String("zbf"), String("zbf"));
  zor_addSerializerFileFormat(String("xml"), String("xml"));
  zor_addSerializerFileFormat(String("json"), String("json"));

  p_appData->m_deinitializeFunctions.pushFront(&coreDeinitialize);

  ZOR_ASSERT(p_appData->m_core != NULL);
  rows.storeInto(p_appData->m_core);
  return TRUE;
}

void coreDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: core");
  }
}

}  // namespace zor
