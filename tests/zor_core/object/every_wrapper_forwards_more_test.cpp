// Every wrapper level forwards every operation of its interface's list: the core wrappers from the
// readers to the XML writer (every_wrapper_forwards.h says how).
#include "zor_core/object/every_wrapper_forwards.h"

#include <gtest/gtest.h>

namespace every_wrapper_forwards {

ZOR_FORWARDING_TEST(ListOfObjects, zor::IListOfObjects, zor::WListOfObjects, ListOfObjectsFake, ZOR_LIST_OF_OBJECTS_OPERATIONS)
ZOR_FORWARDING_TEST(Lz4CompressionInfo, zor::ILz4CompressionInfo, zor::WLz4CompressionInfo, Lz4CompressionInfoFake, ZOR_LZ4_COMPRESSION_INFO_OPERATIONS)
ZOR_FORWARDING_TEST(MemoryStream, zor::IMemoryStream, zor::WMemoryStream, MemoryStreamFake, ZOR_MEMORY_STREAM_OPERATIONS)
ZOR_FORWARDING_TEST(NativeFormatInfo, zor::INativeFormatInfo, zor::WNativeFormatInfo, NativeFormatInfoFake, ZOR_NATIVE_FORMAT_INFO_OPERATIONS)
ZOR_FORWARDING_TEST(OutputStream, zor::IOutputStream, zor::WOutputStream, OutputStreamFake, ZOR_OUTPUT_STREAM_OPERATIONS)
ZOR_FORWARDING_TEST(OutputStreamFile, zor::IOutputStreamFile, zor::WOutputStreamFile, OutputStreamFileFake, ZOR_OUTPUT_STREAM_FILE_OPERATIONS)
ZOR_FORWARDING_TEST(OutputStreamMemory, zor::IOutputStreamMemory, zor::WOutputStreamMemory, OutputStreamMemoryFake, ZOR_OUTPUT_STREAM_MEMORY_OPERATIONS)
ZOR_FORWARDING_TEST(PluginModule, zor::IPluginModule, zor::WPluginModule, PluginModuleFake, ZOR_PLUGIN_MODULE_OPERATIONS)
ZOR_FORWARDING_TEST(PluginModulesHandler, zor::IPluginModulesHandler, zor::WPluginModulesHandler, PluginModulesHandlerFake, ZOR_PLUGIN_MODULES_HANDLER_OPERATIONS)
ZOR_FORWARDING_TEST(Reader, zor::IReader, zor::WReader, ReaderFake, ZOR_READER_OPERATIONS)
ZOR_FORWARDING_TEST(Resource, zor::IResource, zor::WResource, ResourceFake, ZOR_RESOURCE_OPERATIONS)
ZOR_FORWARDING_TEST(ResourcesCategory, zor::IResourcesCategory, zor::WResourcesCategory, ResourcesCategoryFake, ZOR_RESOURCES_CATEGORY_OPERATIONS)
ZOR_FORWARDING_TEST(ResourcesPack, zor::IResourcesPack, zor::WResourcesPack, ResourcesPackFake, ZOR_RESOURCES_PACK_OPERATIONS)
ZOR_FORWARDING_TEST(ServerTransport, zor::IServerTransport, zor::WServerTransport, ServerTransportFake, ZOR_SERVER_TRANSPORT_OPERATIONS)
ZOR_FORWARDING_TEST(SettingsHandler, zor::ISettingsHandler, zor::WSettingsHandler, SettingsHandlerFake, ZOR_SETTINGS_HANDLER_OPERATIONS)
ZOR_KEYED_FORWARDING_TEST(SortedMapOfObjects, zor::ISortedMapOfObjects<int>, zor::WSortedMapOfObjects<int>, SortedMapOfObjectsFake, ZOR_SORTED_MAP_OF_OBJECTS_OPERATIONS)
ZOR_FORWARDING_TEST(Sound, zor::ISound, zor::WSound, SoundFake, ZOR_SOUND_OPERATIONS)
ZOR_FORWARDING_TEST(TextParser, zor::ITextParser, zor::WTextParser, TextParserFake, ZOR_TEXT_PARSER_OPERATIONS)
ZOR_FORWARDING_TEST(TextWriter, zor::ITextWriter, zor::WTextWriter, TextWriterFake, ZOR_TEXT_WRITER_OPERATIONS)
ZOR_FORWARDING_TEST(Transport, zor::ITransport, zor::WTransport, TransportFake, ZOR_TRANSPORT_OPERATIONS)
ZOR_FORWARDING_TEST(TreeNodeArrayOfObjects, zor::ITreeNodeArrayOfObjects, zor::WTreeNodeArrayOfObjects, TreeNodeArrayOfObjectsFake, ZOR_TREE_NODE_ARRAY_OF_OBJECTS_OPERATIONS)
ZOR_KEYED_FORWARDING_TEST(TreeNodeHashMapOfObjects, zor::ITreeNodeHashMapOfObjects<int>, zor::WTreeNodeHashMapOfObjects<int>, TreeNodeHashMapOfObjectsFake, ZOR_TREE_NODE_HASH_MAP_OF_OBJECTS_OPERATIONS)
ZOR_KEYED_FORWARDING_TEST(TreeNodeHashMultiMapOfObjects, zor::ITreeNodeHashMultiMapOfObjects<int>, zor::WTreeNodeHashMultiMapOfObjects<int>, TreeNodeHashMultiMapOfObjectsFake, ZOR_TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS_OPERATIONS)
ZOR_FORWARDING_TEST(TreeNodeListOfObjects, zor::ITreeNodeListOfObjects, zor::WTreeNodeListOfObjects, TreeNodeListOfObjectsFake, ZOR_TREE_NODE_LIST_OF_OBJECTS_OPERATIONS)
ZOR_KEYED_FORWARDING_TEST(TreeNodeSortedMapOfObjects, zor::ITreeNodeSortedMapOfObjects<int>, zor::WTreeNodeSortedMapOfObjects<int>, TreeNodeSortedMapOfObjectsFake, ZOR_TREE_NODE_SORTED_MAP_OF_OBJECTS_OPERATIONS)
ZOR_FORWARDING_TEST(Writer, zor::IWriter, zor::WWriter, WriterFake, ZOR_WRITER_OPERATIONS)
ZOR_FORWARDING_TEST(XmlParser, zor::IXmlParser, zor::WXmlParser, XmlParserFake, ZOR_XML_PARSER_OPERATIONS)
ZOR_FORWARDING_TEST(XmlWriter, zor::IXmlWriter, zor::WXmlWriter, XmlWriterFake, ZOR_XML_WRITER_OPERATIONS)
ZOR_FORWARDING_TEST(ZipCompressionInfo, zor::IZipCompressionInfo, zor::WZipCompressionInfo, ZipCompressionInfoFake, ZOR_ZIP_COMPRESSION_INFO_OPERATIONS)

}  // namespace every_wrapper_forwards
