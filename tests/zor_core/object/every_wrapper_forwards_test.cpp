// Every wrapper level forwards every operation of its interface's list: the core wrappers from the
// agent description to the plug-in modules (every_wrapper_forwards.h says how).
#include "zor_core/object/every_wrapper_forwards.h"

#include <gtest/gtest.h>

namespace every_wrapper_forwards {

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

}  // namespace every_wrapper_forwards
