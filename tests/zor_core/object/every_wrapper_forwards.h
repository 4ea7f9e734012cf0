// The fakes, fixture and test macros of the forwarding tests over every wrapper level
// (every_wrapper_forwards*_test.cpp): called through the wrapper, each operation of an interface's
// list reaches the operation of the same name and parameters of the inner object bound through the
// module's table, with the same arguments, and its result comes back. The inner objects are
// recording fakes made from the same lists, one level per interface of the chain over the core's
// Object.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "zor_common/object/interface_operations.h"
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

namespace every_wrapper_forwards {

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

}  // namespace every_wrapper_forwards
