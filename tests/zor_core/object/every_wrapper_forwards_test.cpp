// Every wrapper level forwards every operation of its interface's list: called through the
// wrapper, each operation reaches the operation of the same name and parameters of the inner
// object bound through the core table, with the same arguments, and its result comes back. The
// inner objects are recording fakes made from the same lists, one level per interface of the
// chain over the core's Object.
#include <gtest/gtest.h>

#include <cstdint>

#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_agent_description.h"
#include "zor_common/wrappers/w_array_of_objects.h"
#include "zor_common/wrappers/w_audio_context.h"
#include "zor_common/wrappers/w_audio_device.h"
#include "zor_common/wrappers/w_binary_reader.h"
#include "zor_common/wrappers/w_binary_writer.h"
#include "zor_common/wrappers/w_certificates_handler.h"
#include "zor_common/wrappers/w_client_transport.h"
#include "zor_common/wrappers/w_compressed_object.h"
#include "zor_common/wrappers/w_compression_info.h"
#include "zor_common/wrappers/w_config_parser.h"
#include "zor_common/wrappers/w_data_format_info.h"
#include "zor_common/wrappers/w_deferred_file_object.h"
#include "zor_common/wrappers/w_device_sound.h"
#include "zor_common/wrappers/w_diffmap.h"
#include "zor_common/wrappers/w_dynamic_resource.h"
#include "zor_common/wrappers/w_file_stream.h"
#include "zor_common/wrappers/w_frame_decoder.h"
#include "zor_common/wrappers/w_frame_decoder_context.h"
#include "zor_common/wrappers/w_frame_encoder.h"
#include "zor_common/wrappers/w_frame_encoder_context.h"
#include "zor_common/wrappers/w_hash_map_of_objects.h"
#include "zor_common/wrappers/w_hash_multi_map_of_objects.h"
#include "zor_common/wrappers/w_image.h"
#include "zor_common/wrappers/w_input_stream.h"
#include "zor_common/wrappers/w_input_stream_file.h"
#include "zor_common/wrappers/w_input_stream_memory.h"
#include "zor_common/wrappers/w_io_stream.h"
#include "zor_common/wrappers/w_io_stream_file.h"
#include "zor_common/wrappers/w_io_stream_join.h"
#include "zor_common/wrappers/w_io_stream_memory.h"
#include "zor_common/wrappers/w_jpeg_format_info.h"
#include "zor_common/wrappers/w_json_parser.h"
#include "zor_common/wrappers/w_json_writer.h"
#include "zor_common/wrappers/w_lexer.h"
#include "zor_common/wrappers/w_list_of_objects.h"
#include "zor_common/wrappers/w_lz4_compression_info.h"
#include "zor_common/wrappers/w_memory_stream.h"
#include "zor_common/wrappers/w_native_format_info.h"
#include "zor_common/wrappers/w_output_stream.h"
#include "zor_common/wrappers/w_output_stream_file.h"
#include "zor_common/wrappers/w_output_stream_memory.h"
#include "zor_common/wrappers/w_packed_frame_data.h"
#include "zor_common/wrappers/w_palette.h"
#include "zor_common/wrappers/w_plugin_module.h"
#include "zor_common/wrappers/w_plugin_modules_handler.h"
#include "zor_common/wrappers/w_readback_context.h"
#include "zor_common/wrappers/w_reader.h"
#include "zor_common/wrappers/w_resource.h"
#include "zor_common/wrappers/w_resources_category.h"
#include "zor_common/wrappers/w_resources_pack.h"
#include "zor_common/wrappers/w_server_transport.h"
#include "zor_common/wrappers/w_settings_handler.h"
#include "zor_common/wrappers/w_shared_texture.h"
#include "zor_common/wrappers/w_sorted_map_of_objects.h"
#include "zor_common/wrappers/w_sound.h"
#include "zor_common/wrappers/w_text_parser.h"
#include "zor_common/wrappers/w_text_writer.h"
#include "zor_common/wrappers/w_transport.h"
#include "zor_common/wrappers/w_tree_node_array_of_objects.h"
#include "zor_common/wrappers/w_tree_node_hash_map_of_objects.h"
#include "zor_common/wrappers/w_tree_node_hash_multi_map_of_objects.h"
#include "zor_common/wrappers/w_tree_node_list_of_objects.h"
#include "zor_common/wrappers/w_tree_node_sorted_map_of_objects.h"
#include "zor_common/wrappers/w_unpacked_frame_data.h"
#include "zor_common/wrappers/w_writer.h"
#include "zor_common/wrappers/w_xml_parser.h"
#include "zor_common/wrappers/w_xml_writer.h"
#include "zor_common/wrappers/w_zip_compression_info.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"
#include "zor_core/wrapper_test_support.h"

namespace {

// The lists name the framework's types as the interfaces see them, inside the namespace.
using namespace zor;
using namespace zor_core_test;

typedef Finished<AgentDescriptionRecording<zor::ObjectT<zor::IAgentDescription>>> AgentDescriptionFake;
typedef Finished<ArrayOfObjectsRecording<zor::ObjectT<zor::IArrayOfObjects>>> ArrayOfObjectsFake;
typedef Finished<AudioContextRecording<zor::ObjectT<zor::IAudioContext>>> AudioContextFake;
typedef Finished<AudioDeviceRecording<zor::ObjectT<zor::IAudioDevice>>> AudioDeviceFake;
typedef Finished<BinaryReaderRecording<ReaderRecording<zor::ObjectT<zor::IBinaryReader>>>> BinaryReaderFake;
typedef Finished<BinaryWriterRecording<WriterRecording<zor::ObjectT<zor::IBinaryWriter>>>> BinaryWriterFake;
typedef Finished<CertificatesHandlerRecording<zor::ObjectT<zor::ICertificatesHandler>>> CertificatesHandlerFake;
typedef Finished<ClientTransportRecording<TransportRecording<zor::ObjectT<zor::IClientTransport>>>> ClientTransportFake;
typedef Finished<CompressedObjectRecording<zor::ObjectT<zor::ICompressedObject>>> CompressedObjectFake;
typedef Finished<CompressionInfoRecording<DataFormatInfoRecording<zor::ObjectT<zor::ICompressionInfo>>>> CompressionInfoFake;
typedef Finished<ConfigParserRecording<TextParserRecording<ReaderRecording<zor::ObjectT<zor::IConfigParser>>>>> ConfigParserFake;
typedef Finished<DataFormatInfoRecording<zor::ObjectT<zor::IDataFormatInfo>>> DataFormatInfoFake;
typedef Finished<DeferredFileObjectRecording<zor::ObjectT<zor::IDeferredFileObject>>> DeferredFileObjectFake;
typedef Finished<DeviceSoundRecording<zor::ObjectT<zor::IDeviceSound>>> DeviceSoundFake;
typedef Finished<DynamicResourceRecording<ResourceRecording<zor::ObjectT<zor::IDynamicResource>>>> DynamicResourceFake;
typedef Finished<FileStreamRecording<zor::ObjectT<zor::IFileStream>>> FileStreamFake;
typedef Finished<HashMapOfObjectsRecording<int, zor::ObjectT<zor::IHashMapOfObjects<int>>>> HashMapOfObjectsFake;
typedef Finished<HashMultiMapOfObjectsRecording<int, zor::ObjectT<zor::IHashMultiMapOfObjects<int>>>> HashMultiMapOfObjectsFake;
typedef Finished<IOStreamRecording<zor::ObjectT<zor::IIOStream>>> IOStreamFake;
typedef Finished<IOStreamFileRecording<IOStreamRecording<zor::ObjectT<zor::IIOStreamFile>>>> IOStreamFileFake;
typedef Finished<IOStreamJoinRecording<IOStreamRecording<zor::ObjectT<zor::IIOStreamJoin>>>> IOStreamJoinFake;
typedef Finished<IOStreamMemoryRecording<IOStreamRecording<zor::ObjectT<zor::IIOStreamMemory>>>> IOStreamMemoryFake;
typedef Finished<InputStreamRecording<zor::ObjectT<zor::IInputStream>>> InputStreamFake;
typedef Finished<InputStreamFileRecording<InputStreamRecording<zor::ObjectT<zor::IInputStreamFile>>>> InputStreamFileFake;
typedef Finished<InputStreamMemoryRecording<InputStreamRecording<zor::ObjectT<zor::IInputStreamMemory>>>> InputStreamMemoryFake;
typedef Finished<JsonParserRecording<TextParserRecording<ReaderRecording<zor::ObjectT<zor::IJsonParser>>>>> JsonParserFake;
typedef Finished<JsonWriterRecording<TextWriterRecording<WriterRecording<zor::ObjectT<zor::IJsonWriter>>>>> JsonWriterFake;
typedef Finished<LexerRecording<zor::ObjectT<zor::ILexer>>> LexerFake;
typedef Finished<ListOfObjectsRecording<zor::ObjectT<zor::IListOfObjects>>> ListOfObjectsFake;
typedef Finished<Lz4CompressionInfoRecording<CompressionInfoRecording<DataFormatInfoRecording<zor::ObjectT<zor::ILz4CompressionInfo>>>>> Lz4CompressionInfoFake;
typedef Finished<MemoryStreamRecording<zor::ObjectT<zor::IMemoryStream>>> MemoryStreamFake;
typedef Finished<NativeFormatInfoRecording<DataFormatInfoRecording<zor::ObjectT<zor::INativeFormatInfo>>>> NativeFormatInfoFake;
typedef Finished<OutputStreamRecording<zor::ObjectT<zor::IOutputStream>>> OutputStreamFake;
typedef Finished<OutputStreamFileRecording<OutputStreamRecording<zor::ObjectT<zor::IOutputStreamFile>>>> OutputStreamFileFake;
typedef Finished<OutputStreamMemoryRecording<OutputStreamRecording<zor::ObjectT<zor::IOutputStreamMemory>>>> OutputStreamMemoryFake;
typedef Finished<PluginModuleRecording<zor::ObjectT<zor::IPluginModule>>> PluginModuleFake;
typedef Finished<PluginModulesHandlerRecording<zor::ObjectT<zor::IPluginModulesHandler>>> PluginModulesHandlerFake;
typedef Finished<ReaderRecording<zor::ObjectT<zor::IReader>>> ReaderFake;
typedef Finished<ResourceRecording<zor::ObjectT<zor::IResource>>> ResourceFake;
typedef Finished<ResourcesCategoryRecording<zor::ObjectT<zor::IResourcesCategory>>> ResourcesCategoryFake;
typedef Finished<ResourcesPackRecording<zor::ObjectT<zor::IResourcesPack>>> ResourcesPackFake;
typedef Finished<ServerTransportRecording<TransportRecording<zor::ObjectT<zor::IServerTransport>>>> ServerTransportFake;
typedef Finished<SettingsHandlerRecording<zor::ObjectT<zor::ISettingsHandler>>> SettingsHandlerFake;
typedef Finished<SortedMapOfObjectsRecording<int, zor::ObjectT<zor::ISortedMapOfObjects<int>>>> SortedMapOfObjectsFake;
typedef Finished<SoundRecording<ResourceRecording<zor::ObjectT<zor::ISound>>>> SoundFake;
typedef Finished<TextParserRecording<ReaderRecording<zor::ObjectT<zor::ITextParser>>>> TextParserFake;
typedef Finished<TextWriterRecording<WriterRecording<zor::ObjectT<zor::ITextWriter>>>> TextWriterFake;
typedef Finished<TransportRecording<zor::ObjectT<zor::ITransport>>> TransportFake;
typedef Finished<TreeNodeArrayOfObjectsRecording<zor::ObjectT<zor::ITreeNodeArrayOfObjects>>> TreeNodeArrayOfObjectsFake;
typedef Finished<TreeNodeHashMapOfObjectsRecording<int, zor::ObjectT<zor::ITreeNodeHashMapOfObjects<int>>>> TreeNodeHashMapOfObjectsFake;
typedef Finished<TreeNodeHashMultiMapOfObjectsRecording<int, zor::ObjectT<zor::ITreeNodeHashMultiMapOfObjects<int>>>> TreeNodeHashMultiMapOfObjectsFake;
typedef Finished<TreeNodeListOfObjectsRecording<zor::ObjectT<zor::ITreeNodeListOfObjects>>> TreeNodeListOfObjectsFake;
typedef Finished<TreeNodeSortedMapOfObjectsRecording<int, zor::ObjectT<zor::ITreeNodeSortedMapOfObjects<int>>>> TreeNodeSortedMapOfObjectsFake;
typedef Finished<WriterRecording<zor::ObjectT<zor::IWriter>>> WriterFake;
typedef Finished<XmlParserRecording<TextParserRecording<ReaderRecording<zor::ObjectT<zor::IXmlParser>>>>> XmlParserFake;
typedef Finished<XmlWriterRecording<TextWriterRecording<WriterRecording<zor::ObjectT<zor::IXmlWriter>>>>> XmlWriterFake;
typedef Finished<ZipCompressionInfoRecording<CompressionInfoRecording<DataFormatInfoRecording<zor::ObjectT<zor::IZipCompressionInfo>>>>> ZipCompressionInfoFake;

class EveryWrapperForwardsTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

#define ZOR_FORWARDING_TEST_BODY(p_interface, p_wrapper, p_fake, p_list)                          \
  typedef p_interface Interface;                                                                    \
  using iterator [[maybe_unused]] = zor_core_test::IteratorsOf<Interface>::iterator;                               \
  using const_iterator [[maybe_unused]] = zor_core_test::IteratorsOf<Interface>::const_iterator;                   \
  zor_setInterfaceAllocator<Interface>(m_appData, &allocateAs<Interface, p_fake>);                  \
  auto* extended = new ExtendedWrapper<p_wrapper>();                                                \
  ASSERT_NE(dynamic_cast<p_fake*>(extended->inner()), nullptr);                                     \
  Interface* wrapper = extended;                                                                    \
  p_list(ZOR_EXPECT_OPERATION_FORWARDED)                                                            \
  extended->release();

#define ZOR_FORWARDING_TEST(p_case, p_interface, p_wrapper, p_fake, p_list) \
  TEST_F(EveryWrapperForwardsTest, p_case) { ZOR_FORWARDING_TEST_BODY(p_interface, p_wrapper, p_fake, p_list) }

// The keyed collections run with int keys.
#define ZOR_KEYED_FORWARDING_TEST(p_case, p_interface, p_wrapper, p_fake, p_list)     \
  TEST_F(EveryWrapperForwardsTest, p_case) {                                          \
    typedef int K;                                                                    \
    ZOR_FORWARDING_TEST_BODY(p_interface, p_wrapper, p_fake, p_list)                  \
  }

ZOR_FORWARDING_TEST(AgentDescription, zor::IAgentDescription, zor::WAgentDescription, AgentDescriptionFake, ZOR_AGENT_DESCRIPTION_OPERATIONS)
ZOR_FORWARDING_TEST(ArrayOfObjects, zor::IArrayOfObjects, zor::WArrayOfObjects, ArrayOfObjectsFake, ZOR_ARRAY_OF_OBJECTS_OPERATIONS)
ZOR_FORWARDING_TEST(AudioContext, zor::IAudioContext, zor::WAudioContext, AudioContextFake, ZOR_AUDIO_CONTEXT_OPERATIONS)
ZOR_FORWARDING_TEST(AudioDevice, zor::IAudioDevice, zor::WAudioDevice, AudioDeviceFake, ZOR_AUDIO_DEVICE_OPERATIONS)
ZOR_FORWARDING_TEST(BinaryReader, zor::IBinaryReader, zor::WBinaryReader, BinaryReaderFake, ZOR_BINARY_READER_OPERATIONS)
ZOR_FORWARDING_TEST(BinaryWriter, zor::IBinaryWriter, zor::WBinaryWriter, BinaryWriterFake, ZOR_BINARY_WRITER_OPERATIONS)
ZOR_FORWARDING_TEST(CertificatesHandler, zor::ICertificatesHandler, zor::WCertificatesHandler, CertificatesHandlerFake, ZOR_CERTIFICATES_HANDLER_OPERATIONS)
ZOR_FORWARDING_TEST(ClientTransport, zor::IClientTransport, zor::WClientTransport, ClientTransportFake, ZOR_CLIENT_TRANSPORT_OPERATIONS)
ZOR_FORWARDING_TEST(CompressedObject, zor::ICompressedObject, zor::WCompressedObject, CompressedObjectFake, ZOR_COMPRESSED_OBJECT_OPERATIONS)
ZOR_FORWARDING_TEST(CompressionInfo, zor::ICompressionInfo, zor::WCompressionInfo, CompressionInfoFake, ZOR_COMPRESSION_INFO_OPERATIONS)
ZOR_FORWARDING_TEST(ConfigParser, zor::IConfigParser, zor::WConfigParser, ConfigParserFake, ZOR_CONFIG_PARSER_OPERATIONS)
ZOR_FORWARDING_TEST(DataFormatInfo, zor::IDataFormatInfo, zor::WDataFormatInfo, DataFormatInfoFake, ZOR_DATA_FORMAT_INFO_OPERATIONS)
ZOR_FORWARDING_TEST(DeferredFileObject, zor::IDeferredFileObject, zor::WDeferredFileObject, DeferredFileObjectFake, ZOR_DEFERRED_FILE_OBJECT_OPERATIONS)
ZOR_FORWARDING_TEST(DeviceSound, zor::IDeviceSound, zor::WDeviceSound, DeviceSoundFake, ZOR_DEVICE_SOUND_OPERATIONS)
ZOR_FORWARDING_TEST(DynamicResource, zor::IDynamicResource, zor::WDynamicResource, DynamicResourceFake, ZOR_DYNAMIC_RESOURCE_OPERATIONS)
ZOR_FORWARDING_TEST(FileStream, zor::IFileStream, zor::WFileStream, FileStreamFake, ZOR_FILE_STREAM_OPERATIONS)
ZOR_KEYED_FORWARDING_TEST(HashMapOfObjects, zor::IHashMapOfObjects<int>, zor::WHashMapOfObjects<int>, HashMapOfObjectsFake, ZOR_HASH_MAP_OF_OBJECTS_OPERATIONS)
ZOR_KEYED_FORWARDING_TEST(HashMultiMapOfObjects, zor::IHashMultiMapOfObjects<int>, zor::WHashMultiMapOfObjects<int>, HashMultiMapOfObjectsFake, ZOR_HASH_MULTI_MAP_OF_OBJECTS_OPERATIONS)
ZOR_FORWARDING_TEST(IOStream, zor::IIOStream, zor::WIOStream, IOStreamFake, ZOR_IO_STREAM_OPERATIONS)
ZOR_FORWARDING_TEST(IOStreamFile, zor::IIOStreamFile, zor::WIOStreamFile, IOStreamFileFake, ZOR_IO_STREAM_FILE_OPERATIONS)
ZOR_FORWARDING_TEST(IOStreamJoin, zor::IIOStreamJoin, zor::WIOStreamJoin, IOStreamJoinFake, ZOR_IO_STREAM_JOIN_OPERATIONS)
ZOR_FORWARDING_TEST(IOStreamMemory, zor::IIOStreamMemory, zor::WIOStreamMemory, IOStreamMemoryFake, ZOR_IO_STREAM_MEMORY_OPERATIONS)
ZOR_FORWARDING_TEST(InputStream, zor::IInputStream, zor::WInputStream, InputStreamFake, ZOR_INPUT_STREAM_OPERATIONS)
ZOR_FORWARDING_TEST(InputStreamFile, zor::IInputStreamFile, zor::WInputStreamFile, InputStreamFileFake, ZOR_INPUT_STREAM_FILE_OPERATIONS)
ZOR_FORWARDING_TEST(InputStreamMemory, zor::IInputStreamMemory, zor::WInputStreamMemory, InputStreamMemoryFake, ZOR_INPUT_STREAM_MEMORY_OPERATIONS)
ZOR_FORWARDING_TEST(JsonParser, zor::IJsonParser, zor::WJsonParser, JsonParserFake, ZOR_JSON_PARSER_OPERATIONS)
ZOR_FORWARDING_TEST(JsonWriter, zor::IJsonWriter, zor::WJsonWriter, JsonWriterFake, ZOR_JSON_WRITER_OPERATIONS)
ZOR_FORWARDING_TEST(Lexer, zor::ILexer, zor::WLexer, LexerFake, ZOR_LEXER_OPERATIONS)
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

// The picture interfaces' objects are made by class name: each fake answers its picture class's
// name and GUID and is registered under them.
#define ZOR_PICTURE_FORWARDING_TEST(p_case, p_base, p_className, p_classGUID, p_list)              \
  class p_case##Fake : public p_base {                                                            \
   public:                                                                                        \
    const String& getClassName() const override {                                                 \
      static const String s_name(p_className);                                                    \
      return s_name;                                                                              \
    }                                                                                             \
    const GUID_t& getClassGUID() const override { return p_classGUID; }                           \
  };                                                                                              \
  TEST_F(EveryWrapperForwardsTest, p_case) {                                                      \
    typedef I##p_case Interface;                                                                  \
    zor_addClassAllocators<Interface, p_case##Fake>(m_appData);                                  \
    auto* extended = new ExtendedWrapper<W##p_case>();                                            \
    ASSERT_NE(dynamic_cast<p_case##Fake*>(extended->inner()), nullptr);                           \
    Interface* wrapper = extended;                                                                \
    p_list(ZOR_EXPECT_OPERATION_FORWARDED)                                                        \
    extended->release();                                                                          \
  }

ZOR_PICTURE_FORWARDING_TEST(Diffmap, Finished<DiffmapRecording<ObjectT<IDiffmap>>>, "Diffmap", ZOR_DIFFMAP_CLASS_GUID, ZOR_DIFFMAP_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(Image, Finished<ImageRecording<ObjectT<IImage>>>, "Image", ZOR_IMAGE_CLASS_GUID, ZOR_IMAGE_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(Palette, Finished<PaletteRecording<ObjectT<IPalette>>>, "Palette", ZOR_PALETTE_CLASS_GUID, ZOR_PALETTE_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(ReadbackContext, Finished<ReadbackContextRecording<ObjectT<IReadbackContext>>>, "ReadbackContext", ZOR_READBACK_CONTEXT_CLASS_GUID, ZOR_READBACK_CONTEXT_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(SharedTexture, Finished<SharedTextureRecording<ObjectT<ISharedTexture>>>, "SharedTexture", ZOR_SHARED_TEXTURE_CLASS_GUID, ZOR_SHARED_TEXTURE_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(UnpackedFrameData, Finished<UnpackedFrameDataRecording<ObjectT<IUnpackedFrameData>>>, "UnpackedFrameData", ZOR_UNPACKED_FRAME_DATA_CLASS_GUID, ZOR_UNPACKED_FRAME_DATA_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(PackedFrameData, Finished<PackedFrameDataRecording<ObjectT<IPackedFrameData>>>, "PackedFrameData", ZOR_PACKED_FRAME_DATA_CLASS_GUID, ZOR_PACKED_FRAME_DATA_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(FrameDecoder, Finished<FrameDecoderRecording<ObjectT<IFrameDecoder>>>, "FrameDecoder", ZOR_FRAME_DECODER_CLASS_GUID, ZOR_FRAME_DECODER_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(FrameDecoderContext, Finished<FrameDecoderContextRecording<ObjectT<IFrameDecoderContext>>>, "FrameDecoderContext", ZOR_FRAME_DECODER_CONTEXT_CLASS_GUID, ZOR_FRAME_DECODER_CONTEXT_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(FrameEncoder, Finished<FrameEncoderRecording<ObjectT<IFrameEncoder>>>, "FrameEncoder", ZOR_FRAME_ENCODER_CLASS_GUID, ZOR_FRAME_ENCODER_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(FrameEncoderContext, Finished<FrameEncoderContextRecording<ObjectT<IFrameEncoderContext>>>, "FrameEncoderContext", ZOR_FRAME_ENCODER_CONTEXT_CLASS_GUID, ZOR_FRAME_ENCODER_CONTEXT_OPERATIONS)
ZOR_PICTURE_FORWARDING_TEST(JpegFormatInfo, Finished<JpegFormatInfoRecording<NativeFormatInfoRecording<DataFormatInfoRecording<ObjectT<IJpegFormatInfo>>>>>, "JpegFormatInfo", ZOR_JPEG_FORMAT_INFO_CLASS_GUID, ZOR_JPEG_FORMAT_INFO_OPERATIONS)

}  // namespace
