// The recording fakes of the wrapped interfaces, made from the interfaces' operation lists: one
// level per interface, stacked over zor::ObjectT<I> along the interface's chain and closed by
// Finished, as in Finished<InputStreamFileRecording<InputStreamRecording<ObjectT<IInputStreamFile>>>>.
// A test that needs more of a fake (a companion whose level services it watches) overrides those
// operations in a class derived from the stack.
#pragma once

#include "zor_common/audio/i_audio_context.h"
#include "zor_common/audio/i_audio_device.h"
#include "zor_common/audio/i_device_sound.h"
#include "zor_common/audio/i_sound.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_hash_multi_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/i_sorted_map_of_objects.h"
#include "zor_common/collections/i_tree_node_array_of_objects.h"
#include "zor_common/collections/i_tree_node_hash_map_of_objects.h"
#include "zor_common/collections/i_tree_node_hash_multi_map_of_objects.h"
#include "zor_common/collections/i_tree_node_list_of_objects.h"
#include "zor_common/collections/i_tree_node_sorted_map_of_objects.h"
#include "zor_common/object/i_agent_description.h"
#include "zor_common/object/i_compressed_object.h"
#include "zor_common/object/i_compression_info.h"
#include "zor_common/object/i_data_format_info.h"
#include "zor_common/object/i_deferred_file_object.h"
#include "zor_common/object/i_lz4_compression_info.h"
#include "zor_common/object/i_native_format_info.h"
#include "zor_common/object/i_plugin_module.h"
#include "zor_common/object/i_plugin_modules_handler.h"
#include "zor_common/object/i_zip_compression_info.h"
#include "zor_common/parsing/i_config_parser.h"
#include "zor_common/parsing/i_json_parser.h"
#include "zor_common/parsing/i_lexer.h"
#include "zor_common/parsing/i_text_parser.h"
#include "zor_common/parsing/i_xml_parser.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/picture/i_jpeg_format_info.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_palette.h"
#include "zor_common/picture/i_readback_context.h"
#include "zor_common/picture/i_shared_texture.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/resources/i_dynamic_resource.h"
#include "zor_common/resources/i_resource.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/serialization/i_binary_reader.h"
#include "zor_common/serialization/i_binary_writer.h"
#include "zor_common/serialization/i_json_writer.h"
#include "zor_common/serialization/i_reader.h"
#include "zor_common/serialization/i_text_writer.h"
#include "zor_common/serialization/i_writer.h"
#include "zor_common/serialization/i_xml_writer.h"
#include "zor_common/settings/i_settings_handler.h"
#include "zor_common/stream/i_file_stream.h"
#include "zor_common/stream/i_input_stream.h"
#include "zor_common/stream/i_input_stream_file.h"
#include "zor_common/stream/i_input_stream_memory.h"
#include "zor_common/stream/i_io_stream.h"
#include "zor_common/stream/i_io_stream_file.h"
#include "zor_common/stream/i_io_stream_join.h"
#include "zor_common/stream/i_io_stream_memory.h"
#include "zor_common/stream/i_memory_stream.h"
#include "zor_common/stream/i_output_stream.h"
#include "zor_common/stream/i_output_stream_file.h"
#include "zor_common/stream/i_output_stream_memory.h"
#include "zor_common/transport/i_certificates_handler.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_common/transport/i_transport.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_image.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_operations.h"

namespace zor_core_test {

using namespace zor;

// The top of every fake: the core's Object leaves cloning to the class.
template <typename Base>
class Finished : public Base {
 public:
  IObject* clone() const override { return nullptr; }
};

ZOR_RECORDING_LEVEL(AudioContextRecording, zor::IAudioContext, ZOR_AUDIO_CONTEXT_OPERATIONS)
ZOR_RECORDING_LEVEL(AudioDeviceRecording, zor::IAudioDevice, ZOR_AUDIO_DEVICE_OPERATIONS)
ZOR_RECORDING_LEVEL(DeviceSoundRecording, zor::IDeviceSound, ZOR_DEVICE_SOUND_OPERATIONS)
ZOR_RECORDING_LEVEL(SoundRecording, zor::ISound, ZOR_SOUND_OPERATIONS)
ZOR_RECORDING_LEVEL(ArrayOfObjectsRecording, zor::IArrayOfObjects, ZOR_ARRAY_OF_OBJECTS_OPERATIONS)
ZOR_RECORDING_KEYED_LEVEL(HashMapOfObjectsRecording, zor::IHashMapOfObjects, ZOR_HASH_MAP_OF_OBJECTS_OPERATIONS)
ZOR_RECORDING_KEYED_LEVEL(HashMultiMapOfObjectsRecording, zor::IHashMultiMapOfObjects, ZOR_HASH_MULTI_MAP_OF_OBJECTS_OPERATIONS)
ZOR_RECORDING_LEVEL(ListOfObjectsRecording, zor::IListOfObjects, ZOR_LIST_OF_OBJECTS_OPERATIONS)
ZOR_RECORDING_KEYED_LEVEL(SortedMapOfObjectsRecording, zor::ISortedMapOfObjects, ZOR_SORTED_MAP_OF_OBJECTS_OPERATIONS)
ZOR_RECORDING_LEVEL(TreeNodeArrayOfObjectsRecording, zor::ITreeNodeArrayOfObjects, ZOR_TREE_NODE_ARRAY_OF_OBJECTS_OPERATIONS)
ZOR_RECORDING_KEYED_LEVEL(TreeNodeHashMapOfObjectsRecording, zor::ITreeNodeHashMapOfObjects, ZOR_TREE_NODE_HASH_MAP_OF_OBJECTS_OPERATIONS)
ZOR_RECORDING_KEYED_LEVEL(TreeNodeHashMultiMapOfObjectsRecording, zor::ITreeNodeHashMultiMapOfObjects, ZOR_TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS_OPERATIONS)
ZOR_RECORDING_LEVEL(TreeNodeListOfObjectsRecording, zor::ITreeNodeListOfObjects, ZOR_TREE_NODE_LIST_OF_OBJECTS_OPERATIONS)
ZOR_RECORDING_KEYED_LEVEL(TreeNodeSortedMapOfObjectsRecording, zor::ITreeNodeSortedMapOfObjects, ZOR_TREE_NODE_SORTED_MAP_OF_OBJECTS_OPERATIONS)
ZOR_RECORDING_LEVEL(AgentDescriptionRecording, zor::IAgentDescription, ZOR_AGENT_DESCRIPTION_OPERATIONS)
ZOR_RECORDING_LEVEL(CompressedObjectRecording, zor::ICompressedObject, ZOR_COMPRESSED_OBJECT_OPERATIONS)
ZOR_RECORDING_LEVEL(CompressionInfoRecording, zor::ICompressionInfo, ZOR_COMPRESSION_INFO_OPERATIONS)
ZOR_RECORDING_LEVEL(DataFormatInfoRecording, zor::IDataFormatInfo, ZOR_DATA_FORMAT_INFO_OPERATIONS)
ZOR_RECORDING_LEVEL(DeferredFileObjectRecording, zor::IDeferredFileObject, ZOR_DEFERRED_FILE_OBJECT_OPERATIONS)
ZOR_RECORDING_LEVEL(Lz4CompressionInfoRecording, zor::ILz4CompressionInfo, ZOR_LZ4_COMPRESSION_INFO_OPERATIONS)
ZOR_RECORDING_LEVEL(NativeFormatInfoRecording, zor::INativeFormatInfo, ZOR_NATIVE_FORMAT_INFO_OPERATIONS)
ZOR_RECORDING_LEVEL(PluginModuleRecording, zor::IPluginModule, ZOR_PLUGIN_MODULE_OPERATIONS)
ZOR_RECORDING_LEVEL(PluginModulesHandlerRecording, zor::IPluginModulesHandler, ZOR_PLUGIN_MODULES_HANDLER_OPERATIONS)
ZOR_RECORDING_LEVEL(ZipCompressionInfoRecording, zor::IZipCompressionInfo, ZOR_ZIP_COMPRESSION_INFO_OPERATIONS)
ZOR_RECORDING_LEVEL(ConfigParserRecording, zor::IConfigParser, ZOR_CONFIG_PARSER_OPERATIONS)
ZOR_RECORDING_LEVEL(JsonParserRecording, zor::IJsonParser, ZOR_JSON_PARSER_OPERATIONS)
ZOR_RECORDING_LEVEL(LexerRecording, zor::ILexer, ZOR_LEXER_OPERATIONS)
ZOR_RECORDING_LEVEL(TextParserRecording, zor::ITextParser, ZOR_TEXT_PARSER_OPERATIONS)
ZOR_RECORDING_LEVEL(XmlParserRecording, zor::IXmlParser, ZOR_XML_PARSER_OPERATIONS)
ZOR_RECORDING_LEVEL(DynamicResourceRecording, zor::IDynamicResource, ZOR_DYNAMIC_RESOURCE_OPERATIONS)
ZOR_RECORDING_LEVEL(ResourceRecording, zor::IResource, ZOR_RESOURCE_OPERATIONS)
ZOR_RECORDING_LEVEL(ResourcesCategoryRecording, zor::IResourcesCategory, ZOR_RESOURCES_CATEGORY_OPERATIONS)
ZOR_RECORDING_LEVEL(ResourcesPackRecording, zor::IResourcesPack, ZOR_RESOURCES_PACK_OPERATIONS)
ZOR_RECORDING_LEVEL(BinaryReaderRecording, zor::IBinaryReader, ZOR_BINARY_READER_OPERATIONS)
ZOR_RECORDING_LEVEL(BinaryWriterRecording, zor::IBinaryWriter, ZOR_BINARY_WRITER_OPERATIONS)
ZOR_RECORDING_LEVEL(JsonWriterRecording, zor::IJsonWriter, ZOR_JSON_WRITER_OPERATIONS)
ZOR_RECORDING_LEVEL(ReaderRecording, zor::IReader, ZOR_READER_OPERATIONS)
ZOR_RECORDING_LEVEL(TextWriterRecording, zor::ITextWriter, ZOR_TEXT_WRITER_OPERATIONS)
ZOR_RECORDING_LEVEL(WriterRecording, zor::IWriter, ZOR_WRITER_OPERATIONS)
ZOR_RECORDING_LEVEL(XmlWriterRecording, zor::IXmlWriter, ZOR_XML_WRITER_OPERATIONS)
ZOR_RECORDING_LEVEL(SettingsHandlerRecording, zor::ISettingsHandler, ZOR_SETTINGS_HANDLER_OPERATIONS)
ZOR_RECORDING_LEVEL(FileStreamRecording, zor::IFileStream, ZOR_FILE_STREAM_OPERATIONS)
ZOR_RECORDING_LEVEL(InputStreamRecording, zor::IInputStream, ZOR_INPUT_STREAM_OPERATIONS)
ZOR_RECORDING_LEVEL(InputStreamFileRecording, zor::IInputStreamFile, ZOR_INPUT_STREAM_FILE_OPERATIONS)
ZOR_RECORDING_LEVEL(InputStreamMemoryRecording, zor::IInputStreamMemory, ZOR_INPUT_STREAM_MEMORY_OPERATIONS)
ZOR_RECORDING_LEVEL(IOStreamRecording, zor::IIOStream, ZOR_IO_STREAM_OPERATIONS)
ZOR_RECORDING_LEVEL(IOStreamFileRecording, zor::IIOStreamFile, ZOR_IO_STREAM_FILE_OPERATIONS)
ZOR_RECORDING_LEVEL(IOStreamJoinRecording, zor::IIOStreamJoin, ZOR_IO_STREAM_JOIN_OPERATIONS)
ZOR_RECORDING_LEVEL(IOStreamMemoryRecording, zor::IIOStreamMemory, ZOR_IO_STREAM_MEMORY_OPERATIONS)
ZOR_RECORDING_LEVEL(MemoryStreamRecording, zor::IMemoryStream, ZOR_MEMORY_STREAM_OPERATIONS)
ZOR_RECORDING_LEVEL(OutputStreamRecording, zor::IOutputStream, ZOR_OUTPUT_STREAM_OPERATIONS)
ZOR_RECORDING_LEVEL(OutputStreamFileRecording, zor::IOutputStreamFile, ZOR_OUTPUT_STREAM_FILE_OPERATIONS)
ZOR_RECORDING_LEVEL(OutputStreamMemoryRecording, zor::IOutputStreamMemory, ZOR_OUTPUT_STREAM_MEMORY_OPERATIONS)
ZOR_RECORDING_LEVEL(CertificatesHandlerRecording, zor::ICertificatesHandler, ZOR_CERTIFICATES_HANDLER_OPERATIONS)
ZOR_RECORDING_LEVEL(ClientTransportRecording, zor::IClientTransport, ZOR_CLIENT_TRANSPORT_OPERATIONS)
ZOR_RECORDING_LEVEL(ServerTransportRecording, zor::IServerTransport, ZOR_SERVER_TRANSPORT_OPERATIONS)
ZOR_RECORDING_LEVEL(TransportRecording, zor::ITransport, ZOR_TRANSPORT_OPERATIONS)

ZOR_RECORDING_LEVEL(DiffmapRecording, zor::IDiffmap, ZOR_DIFFMAP_OPERATIONS)
ZOR_RECORDING_LEVEL(ImageRecording, zor::IImage, ZOR_IMAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(PaletteRecording, zor::IPalette, ZOR_PALETTE_OPERATIONS)
ZOR_RECORDING_LEVEL(ReadbackContextRecording, zor::IReadbackContext, ZOR_READBACK_CONTEXT_OPERATIONS)
ZOR_RECORDING_LEVEL(SharedTextureRecording, zor::ISharedTexture, ZOR_SHARED_TEXTURE_OPERATIONS)
ZOR_RECORDING_LEVEL(UnpackedFrameDataRecording, zor::IUnpackedFrameData, ZOR_UNPACKED_FRAME_DATA_OPERATIONS)
ZOR_RECORDING_LEVEL(PackedFrameDataRecording, zor::IPackedFrameData, ZOR_PACKED_FRAME_DATA_OPERATIONS)
ZOR_RECORDING_LEVEL(FrameDecoderRecording, zor::IFrameDecoder, ZOR_FRAME_DECODER_OPERATIONS)
ZOR_RECORDING_LEVEL(FrameDecoderContextRecording, zor::IFrameDecoderContext, ZOR_FRAME_DECODER_CONTEXT_OPERATIONS)
ZOR_RECORDING_LEVEL(FrameEncoderRecording, zor::IFrameEncoder, ZOR_FRAME_ENCODER_OPERATIONS)
ZOR_RECORDING_LEVEL(FrameEncoderContextRecording, zor::IFrameEncoderContext, ZOR_FRAME_ENCODER_CONTEXT_OPERATIONS)
ZOR_RECORDING_LEVEL(JpegFormatInfoRecording, zor::IJpegFormatInfo, ZOR_JPEG_FORMAT_INFO_OPERATIONS)

}  // namespace zor_core_test
