// The core module's classes, one row each (the kinds: reflection/class_guids.h), in the order of
// its table's slots. A GUID once given never changes, and a slot keeps its number: new rows are
// appended. Included by the code that names these classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_CORE(p_row) \
  p_row(CLASS, Object, OBJECT, "98880ce6-8e7d-4d88-89a8-8a97997c03b1") \
  p_row(CLASS, DeferredFileObject, DEFERRED_FILE_OBJECT, "a03b5026-7714-4049-a21b-f4d78362fd25") \
  p_row(CLASS, DataFormatInfo, DATA_FORMAT_INFO, "7f849d33-5751-42e5-9bad-c274629a89b0") \
  p_row(CLASS, NativeFormatInfo, NATIVE_FORMAT_INFO, "8fb966fc-c151-4269-b544-738bc877e5ec") \
  p_row(CLASS, CompressionInfo, COMPRESSION_INFO, "ec790a5c-5313-4441-a3d7-786e2b3beaa2") \
  p_row(CLASS, Lz4CompressionInfo, LZ4_COMPRESSION_INFO, "9f0809ca-0ecd-4897-83e1-588af18477f4") \
  p_row(CLASS, ZipCompressionInfo, ZIP_COMPRESSION_INFO, "d3605c49-dab5-4c91-83c4-9ceef6435737") \
  p_row(CLASS, CompressedObject, COMPRESSED_OBJECT, "83582bd1-560c-4772-b68e-12b81a8d53cf") \
  p_row(CLASS, ArrayOfObjects, ARRAY_OF_OBJECTS, "deb9249f-e9df-4cd1-9c2e-48be739b95ea") \
  p_row(CLASS, TreeNodeArrayOfObjects, TREE_NODE_ARRAY_OF_OBJECTS, "51b37966-523c-4ac5-a8ea-aa76d7e47a24") \
  p_row(CLASS, ListOfObjects, LIST_OF_OBJECTS, "5deface1-0c16-47c9-b72a-cb416064089a") \
  p_row(CLASS, TreeNodeListOfObjects, TREE_NODE_LIST_OF_OBJECTS, "9600cb99-eb09-4501-a973-2b4acdc28ff7") \
  p_row(KEYED_12, HashMapOfObjects, HASH_MAP_OF_OBJECTS, "764de12e-a712-4ddd-98d9-2e1a820519ef") \
  p_row(KEYED_11, TreeNodeHashMapOfObjects, TREE_NODE_HASH_MAP_OF_OBJECTS, "6ac0eccb-eb2c-432c-bdac-a5c574e132ac") \
  p_row(KEYED_11, HashMultiMapOfObjects, HASH_MULTI_MAP_OF_OBJECTS, "76021e17-68bb-4663-b464-61b82a43c039") \
  p_row(KEYED_11, TreeNodeHashMultiMapOfObjects, TREE_NODE_HASH_MULTI_MAP_OF_OBJECTS, "0213bc85-0409-4c20-85d5-a287d37fd787") \
  p_row(KEYED_12, SortedMapOfObjects, SORTED_MAP_OF_OBJECTS, "1d9404f5-76a2-4e79-bfbb-234107d2651a") \
  p_row(KEYED_11, TreeNodeSortedMapOfObjects, TREE_NODE_SORTED_MAP_OF_OBJECTS, "bcfeed37-92e7-4678-b7e5-1037146bb01d") \
  p_row(CLASS, Transport, TRANSPORT, "7e589c0c-39de-411b-844d-736bad9cd0fa") \
  p_row(CLASS, ServerTransport, SERVER_TRANSPORT, "eea26fc3-6bd6-41da-a9c7-77d1025baafc") \
  p_row(CLASS, ClientTransport, CLIENT_TRANSPORT, "74c53d3e-9726-4fdb-9c30-696ae904780f") \
  p_row(CLASS, CertificatesHandler, CERTIFICATES_HANDLER, "5206e2a3-a3fe-4d65-a945-74b7e4d89749") \
  p_row(CLASS, AgentDescription, AGENT_DESCRIPTION, "f5c50bd1-07da-49c9-9e28-c2fd2ca38f39") \
  p_row(INTERFACE_ONLY, InputStream, INPUT_STREAM, "") \
  p_row(INTERFACE_ONLY, OutputStream, OUTPUT_STREAM, "") \
  p_row(INTERFACE_ONLY, IOStream, IO_STREAM, "") \
  p_row(INTERFACE_ONLY, IOStreamJoin, IO_STREAM_JOIN, "") \
  p_row(CLASS, FileStream, FILE_STREAM, "569f0e90-5b61-435f-9c14-c023fb6284b9") \
  p_row(CLASS, InputStreamFile, INPUT_STREAM_FILE, "17b2252d-a7bf-42c7-8c26-29d29359f655") \
  p_row(CLASS, OutputStreamFile, OUTPUT_STREAM_FILE, "613b9bd1-229d-4139-a21b-7daa0b3af5d3") \
  p_row(CLASS, IOStreamFile, IO_STREAM_FILE, "a579f95a-b7fd-4410-a6f1-de3fbb3a7bb1") \
  p_row(CLASS, MemoryStream, MEMORY_STREAM, "fd6991b9-589b-4729-915f-a8760c4dc9df") \
  p_row(CLASS, InputStreamMemory, INPUT_STREAM_MEMORY, "1528a7d5-1371-4f32-986f-1b21de73f7d5") \
  p_row(CLASS, OutputStreamMemory, OUTPUT_STREAM_MEMORY, "870fbe69-517c-4cbc-acba-c207c59c09b6") \
  p_row(CLASS, IOStreamMemory, IO_STREAM_MEMORY, "49fc60c0-7906-4a36-8ded-57f72ce0b3a0") \
  p_row(CLASS, Lexer, LEXER, "dce04e41-fc22-4f9c-949b-ea34d07c4201") \
  p_row(CLASS, Reader, READER, "15f0277b-2a34-47eb-b669-f428421cdb47") \
  p_row(CLASS, BinaryReader, BINARY_READER, "078362bd-46b5-4060-aa2f-028b8b40fe73") \
  p_row(CLASS, TextParser, TEXT_PARSER, "425330fb-e9a9-4d3b-9835-6e2c525b74e2") \
  p_row(CLASS, Writer, WRITER, "057e7e70-5f55-4bb3-b1ee-9db3373d2fd4") \
  p_row(CLASS, BinaryWriter, BINARY_WRITER, "46e96f97-5183-429a-b874-bfc2c0987d16") \
  p_row(CLASS, TextWriter, TEXT_WRITER, "a4d6c01f-6f92-4ccd-b30c-eef5a2ba3d75") \
  p_row(CLASS, ConfigParser, CONFIG_PARSER, "4978fd17-a3c6-46be-bd88-e65027572f30") \
  p_row(CLASS, SettingsHandler, SETTINGS_HANDLER, "58d3052e-a480-48c0-b124-9b7dec9d1ed9") \
  p_row(CLASS, JsonParser, JSON_PARSER, "52476996-0760-42f7-9233-25654d5b3e95") \
  p_row(CLASS, JsonWriter, JSON_WRITER, "db2bd667-3b09-47a2-a901-285733c5aad2") \
  p_row(CLASS, XmlParser, XML_PARSER, "34b06e35-893b-42db-98c5-45fef36456b2") \
  p_row(CLASS, XmlWriter, XML_WRITER, "b63db42e-eaa9-4ebd-96a9-f04a67f568ef") \
  p_row(CLASS, Resource, RESOURCE, "bfc48a4f-d9d0-435c-9cd8-9da61b6f36d1") \
  p_row(CLASS, DynamicResource, DYNAMIC_RESOURCE, "26c976e3-3ede-4094-8dd1-423c51894bff") \
  p_row(CLASS, ResourcesCategory, RESOURCES_CATEGORY, "99fb8de3-288b-4ac7-8461-eeb287195b27") \
  p_row(CLASS, ResourcesPack, RESOURCES_PACK, "00153802-13ce-4a53-9a05-a37966d7d47b") \
  p_row(CLASS, PluginModule, PLUGIN_MODULE, "d455c815-3c90-4884-aced-45a36b9d3c36") \
  p_row(CLASS, PluginModulesHandler, PLUGIN_MODULES_HANDLER, "615bb565-60d4-49d6-9587-fcb8f78045ed") \
  p_row(OBJECT_SLOT, JsonSerializer, JSON_SERIALIZER, "a7a5c50b-f4e1-4c83-a08b-e8aee9b1fe54") \
  p_row(OBJECT_SLOT, JsonDeserializer, JSON_DESERIALIZER, "6917ccc3-8096-45f1-9ab8-ffd7ba540ffb") \
  p_row(OBJECT_SLOT, RawSerializer, RAW_SERIALIZER, "916b5dd2-3bec-45de-ac73-5ae0f55b8f2c") \
  p_row(OBJECT_SLOT, RawDeserializer, RAW_DESERIALIZER, "f42e03ab-4811-4cf9-8526-31a5c1cad71b") \
  p_row(OBJECT_SLOT, ZbfSerializer, ZBF_SERIALIZER, "cab05351-91f0-434c-936e-1c0f042b2e6a") \
  p_row(OBJECT_SLOT, ZbfDeserializer, ZBF_DESERIALIZER, "01f798cc-d432-4d89-a6ba-c9a7bd4ce2bf") \
  p_row(OBJECT_SLOT, XmlSerializer, XML_SERIALIZER, "0d2cf99e-da99-444c-96fe-86b22cce99aa") \
  p_row(OBJECT_SLOT, XmlDeserializer, XML_DESERIALIZER, "15632f54-a604-4486-9f30-100da28f19d1") \
  p_row(GUID_ONLY, Serializer, SERIALIZER, "aba150e1-f34f-4119-a0e1-386ec3795386") \
  p_row(GUID_ONLY, Deserializer, DESERIALIZER, "41cd34a3-79f9-43dd-b29f-4812c7d7576e")

ZOR_DECLARE_MODULE_CLASS_GUIDS(Core, ZOR_CLASS_GUID_ROWS_CORE)
