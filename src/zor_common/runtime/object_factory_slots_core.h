// The creation slots of the core module's interfaces in its table: zor_createObject<I> reads the
// slot named here. A slot, once given, keeps its interface. Read by object_factory.h after its
// slot macros; included on its own, it brings that header first.
#pragma once

#include "zor_common/runtime/object_factory.h"

ZOR_DEFINE_INTERFACE_SLOT(IObject, CoreInterfaceSlot, CoreModuleSlotEnum::OBJECT, "Object")
ZOR_DEFINE_INTERFACE_SLOT(IDeferredFileObject, CoreInterfaceSlot, CoreModuleSlotEnum::DEFERRED_FILE_OBJECT,
                          "DeferredFileObject")
ZOR_DEFINE_INTERFACE_SLOT(IDataFormatInfo, CoreInterfaceSlot, CoreModuleSlotEnum::DATA_FORMAT_INFO, "DataFormatInfo")
ZOR_DEFINE_INTERFACE_SLOT(INativeFormatInfo, CoreInterfaceSlot, CoreModuleSlotEnum::NATIVE_FORMAT_INFO,
                          "NativeFormatInfo")
ZOR_DEFINE_INTERFACE_SLOT(ICompressionInfo, CoreInterfaceSlot, CoreModuleSlotEnum::COMPRESSION_INFO, "CompressionInfo")
ZOR_DEFINE_INTERFACE_SLOT(ILz4CompressionInfo, CoreInterfaceSlot, CoreModuleSlotEnum::LZ4_COMPRESSION_INFO,
                          "Lz4CompressionInfo")
ZOR_DEFINE_INTERFACE_SLOT(IZipCompressionInfo, CoreInterfaceSlot, CoreModuleSlotEnum::ZIP_COMPRESSION_INFO,
                          "ZipCompressionInfo")
ZOR_DEFINE_INTERFACE_SLOT(ICompressedObject, CoreInterfaceSlot, CoreModuleSlotEnum::COMPRESSED_OBJECT,
                          "CompressedObject")
ZOR_DEFINE_INTERFACE_SLOT(IArrayOfObjects, CoreInterfaceSlot, CoreModuleSlotEnum::ARRAY_OF_OBJECTS, "ArrayOfObjects")
ZOR_DEFINE_INTERFACE_SLOT(ITreeNodeArrayOfObjects, CoreInterfaceSlot, CoreModuleSlotEnum::TREE_NODE_ARRAY_OF_OBJECTS,
                          "TreeNodeArrayOfObjects")
ZOR_DEFINE_INTERFACE_SLOT(IListOfObjects, CoreInterfaceSlot, CoreModuleSlotEnum::LIST_OF_OBJECTS, "ListOfObjects")
ZOR_DEFINE_INTERFACE_SLOT(ITreeNodeListOfObjects, CoreInterfaceSlot, CoreModuleSlotEnum::TREE_NODE_LIST_OF_OBJECTS,
                          "TreeNodeListOfObjects")
ZOR_DEFINE_COLLECTION_SLOT(IHashMapOfObjects, HASH_MAP_OF_OBJECTS_FIRST, TRUE)
ZOR_DEFINE_COLLECTION_SLOT(ITreeNodeHashMapOfObjects, TREE_NODE_HASH_MAP_OF_OBJECTS_FIRST, FALSE)
ZOR_DEFINE_COLLECTION_SLOT(IHashMultiMapOfObjects, HASH_MULTI_MAP_OF_OBJECTS_FIRST, FALSE)
ZOR_DEFINE_COLLECTION_SLOT(ITreeNodeHashMultiMapOfObjects, TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS_FIRST, FALSE)
ZOR_DEFINE_COLLECTION_SLOT(ISortedMapOfObjects, SORTED_MAP_OF_OBJECTS_FIRST, TRUE)
ZOR_DEFINE_COLLECTION_SLOT(ITreeNodeSortedMapOfObjects, TREE_NODE_SORTED_MAP_OF_OBJECTS_FIRST, FALSE)
ZOR_DEFINE_INTERFACE_SLOT(ITransport, CoreInterfaceSlot, CoreModuleSlotEnum::TRANSPORT, "Transport")
ZOR_DEFINE_INTERFACE_SLOT(IServerTransport, CoreInterfaceSlot, CoreModuleSlotEnum::SERVER_TRANSPORT, "ServerTransport")
ZOR_DEFINE_INTERFACE_SLOT(IClientTransport, CoreInterfaceSlot, CoreModuleSlotEnum::CLIENT_TRANSPORT, "ClientTransport")
ZOR_DEFINE_INTERFACE_SLOT(ICertificatesHandler, CoreInterfaceSlot, CoreModuleSlotEnum::CERTIFICATES_HANDLER,
                          "CertificatesHandler")
ZOR_DEFINE_INTERFACE_SLOT(IAgentDescription, CoreInterfaceSlot, CoreModuleSlotEnum::AGENT_DESCRIPTION,
                          "AgentDescription")
ZOR_DEFINE_INTERFACE_SLOT(IInputStream, CoreInterfaceSlot, CoreModuleSlotEnum::INPUT_STREAM, "InputStream")
ZOR_DEFINE_INTERFACE_SLOT(IOutputStream, CoreInterfaceSlot, CoreModuleSlotEnum::OUTPUT_STREAM, "OutputStream")
ZOR_DEFINE_INTERFACE_SLOT(IIOStream, CoreInterfaceSlot, CoreModuleSlotEnum::IO_STREAM, "IOStream")
ZOR_DEFINE_INTERFACE_SLOT(IIOStreamJoin, CoreInterfaceSlot, CoreModuleSlotEnum::IO_STREAM_JOIN, "IOStreamJoin")
ZOR_DEFINE_INTERFACE_SLOT(IFileStream, CoreInterfaceSlot, CoreModuleSlotEnum::FILE_STREAM, "FileStream")
ZOR_DEFINE_INTERFACE_SLOT(IInputStreamFile, CoreInterfaceSlot, CoreModuleSlotEnum::INPUT_STREAM_FILE, "InputStreamFile")
ZOR_DEFINE_INTERFACE_SLOT(IOutputStreamFile, CoreInterfaceSlot, CoreModuleSlotEnum::OUTPUT_STREAM_FILE,
                          "OutputStreamFile")
ZOR_DEFINE_INTERFACE_SLOT(IIOStreamFile, CoreInterfaceSlot, CoreModuleSlotEnum::IO_STREAM_FILE, "IOStreamFile")
ZOR_DEFINE_INTERFACE_SLOT(IMemoryStream, CoreInterfaceSlot, CoreModuleSlotEnum::MEMORY_STREAM, "MemoryStream")
ZOR_DEFINE_INTERFACE_SLOT(IInputStreamMemory, CoreInterfaceSlot, CoreModuleSlotEnum::INPUT_STREAM_MEMORY,
                          "InputStreamMemory")
ZOR_DEFINE_INTERFACE_SLOT(IOutputStreamMemory, CoreInterfaceSlot, CoreModuleSlotEnum::OUTPUT_STREAM_MEMORY,
                          "OutputStreamMemory")
ZOR_DEFINE_INTERFACE_SLOT(IIOStreamMemory, CoreInterfaceSlot, CoreModuleSlotEnum::IO_STREAM_MEMORY, "IOStreamMemory")
ZOR_DEFINE_INTERFACE_SLOT(ILexer, CoreInterfaceSlot, CoreModuleSlotEnum::LEXER, "Lexer")
ZOR_DEFINE_INTERFACE_SLOT(IReader, CoreInterfaceSlot, CoreModuleSlotEnum::READER, "Reader")
ZOR_DEFINE_INTERFACE_SLOT(IBinaryReader, CoreInterfaceSlot, CoreModuleSlotEnum::BINARY_READER, "BinaryReader")
ZOR_DEFINE_INTERFACE_SLOT(ITextParser, CoreInterfaceSlot, CoreModuleSlotEnum::TEXT_PARSER, "TextParser")
ZOR_DEFINE_INTERFACE_SLOT(IWriter, CoreInterfaceSlot, CoreModuleSlotEnum::WRITER, "Writer")
ZOR_DEFINE_INTERFACE_SLOT(IBinaryWriter, CoreInterfaceSlot, CoreModuleSlotEnum::BINARY_WRITER, "BinaryWriter")
ZOR_DEFINE_INTERFACE_SLOT(ITextWriter, CoreInterfaceSlot, CoreModuleSlotEnum::TEXT_WRITER, "TextWriter")
ZOR_DEFINE_INTERFACE_SLOT(IConfigParser, CoreInterfaceSlot, CoreModuleSlotEnum::CONFIG_PARSER, "ConfigParser")
ZOR_DEFINE_INTERFACE_SLOT(ISettingsHandler, CoreInterfaceSlot, CoreModuleSlotEnum::SETTINGS_HANDLER, "SettingsHandler")
ZOR_DEFINE_INTERFACE_SLOT(IJsonParser, CoreInterfaceSlot, CoreModuleSlotEnum::JSON_PARSER, "JsonParser")
ZOR_DEFINE_INTERFACE_SLOT(IJsonWriter, CoreInterfaceSlot, CoreModuleSlotEnum::JSON_WRITER, "JsonWriter")
ZOR_DEFINE_INTERFACE_SLOT(IXmlParser, CoreInterfaceSlot, CoreModuleSlotEnum::XML_PARSER, "XmlParser")
ZOR_DEFINE_INTERFACE_SLOT(IXmlWriter, CoreInterfaceSlot, CoreModuleSlotEnum::XML_WRITER, "XmlWriter")
ZOR_DEFINE_INTERFACE_SLOT(IResource, CoreInterfaceSlot, CoreModuleSlotEnum::RESOURCE, "Resource")
ZOR_DEFINE_INTERFACE_SLOT(IDynamicResource, CoreInterfaceSlot, CoreModuleSlotEnum::DYNAMIC_RESOURCE, "DynamicResource")
ZOR_DEFINE_INTERFACE_SLOT(IResourcesCategory, CoreInterfaceSlot, CoreModuleSlotEnum::RESOURCES_CATEGORY,
                          "ResourcesCategory")
ZOR_DEFINE_INTERFACE_SLOT(IResourcesPack, CoreInterfaceSlot, CoreModuleSlotEnum::RESOURCES_PACK, "ResourcesPack")
ZOR_DEFINE_INTERFACE_SLOT(IPluginModule, CoreInterfaceSlot, CoreModuleSlotEnum::PLUGIN_MODULE, "PluginModule")
ZOR_DEFINE_INTERFACE_SLOT(IPluginModulesHandler, CoreInterfaceSlot, CoreModuleSlotEnum::PLUGIN_MODULES_HANDLER,
                          "PluginModulesHandler")
