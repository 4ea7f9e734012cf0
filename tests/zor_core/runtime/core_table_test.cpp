// The core table row by row: after the core module has run, every filled entry creates an object
// of its row's class with the row's name, type name and class GUID, through the interface whose
// slot constant names that entry, and the same class is registered by name and by key. The
// entries still empty are listed here exactly, so none of them is forgotten when its class lands.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "zor_common/object/i_object.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/string.h"
#include "zor_core/collections/array_of_objects.h"
#include "zor_core/collections/hash_map_of_objects.h"
#include "zor_core/collections/hash_multi_map_of_objects.h"
#include "zor_core/collections/list_of_objects.h"
#include "zor_core/collections/sorted_map_of_objects.h"
#include "zor_core/collections/tree_node_array_of_objects.h"
#include "zor_core/collections/tree_node_hash_map_of_objects.h"
#include "zor_core/collections/tree_node_hash_multi_map_of_objects.h"
#include "zor_core/collections/tree_node_list_of_objects.h"
#include "zor_core/collections/tree_node_sorted_map_of_objects.h"
#include "zor_core/core_test_support.h"
#include "zor_core/format_info/compressed_object.h"
#include "zor_core/format_info/compression_info.h"
#include "zor_core/format_info/data_format_info.h"
#include "zor_core/format_info/deferred_file_object.h"
#include "zor_core/format_info/lz4_compression_info.h"
#include "zor_core/format_info/native_format_info.h"
#include "zor_core/format_info/zip_compression_info.h"
#include "zor_core/json/json_parser.h"
#include "zor_core/json/json_writer.h"
#include "zor_core/plugins/plugin_module.h"
#include "zor_core/plugins/plugin_modules_handler.h"
#include "zor_core/resources/dynamic_resource.h"
#include "zor_core/resources/resource.h"
#include "zor_core/resources/resources_category.h"
#include "zor_core/resources/resources_pack.h"
#include "zor_core/object/object.h"
#include "zor_core/parsing/config_parser.h"
#include "zor_core/parsing/lexer.h"
#include "zor_core/parsing/text_parser.h"
#include "zor_core/serialization/binary_reader.h"
#include "zor_core/serialization/binary_writer.h"
#include "zor_core/serialization/reader.h"
#include "zor_core/serialization/text_writer.h"
#include "zor_core/serialization/writer.h"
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
#include "zor_core/xml/xml_parser.h"
#include "zor_core/xml/xml_writer.h"

namespace core_table_test {

using zor::IObject;
using zor::String;

// How a row's object is made and checked: through interface I, or (m_create null) by calling the
// entry itself as a creator of IObject, for the rows no typed factory reads.
struct Creator {
  // Null marks a row whose object is made by calling the table entry directly; the test branches
  // on this field.
  IObject* (*m_create)();
  // Null together with m_create, and called just on the branch where m_create is set.
  bool (*m_isOfInterface)(IObject*);
  // The interface's own slot constant, or the row's running entry number where no interface is
  // involved.
  uint32_t m_slot;
};

// Returning IObject* gives every instantiation the same function type, so creators for unrelated
// interfaces fit into one m_create field.
template <typename I>
IObject* createThrough() {
  return zor_createObject<I>();
}

// A run-time check that the object really implements I. It matters where names cannot tell classes
// apart, as with the stream bases that call themselves "Object". A null object yields false.
template <typename I>
bool isOf(IObject* p_object) {
  return dynamic_cast<I*>(p_object) != nullptr;
}

// Takes all three fields from the same I, so a row cannot create through one interface and be
// checked against another.
template <typename I>
Creator through() {
  return Creator{&createThrough<I>, &isOf<I>, zor::InterfaceSlot<I>::SLOT};
}

// What one table entry is expected to produce. m_typeName stays empty for classes that are not
// instantiated per key type.
struct Row {
  uint32_t m_entry;
  Creator m_creator;
  std::string m_name;
  std::string m_typeName;
  std::string m_guid;
};

// Shared by entry 0 and the four stream base rows, which report the same identity.
const char* const OBJECT_GUID = "98880ce6-8e7d-4d88-89a8-8a97997c03b1";

// Key display forms and type names in instantiation order; index 8 is GUID_t.
struct Key {
  // The form stands inside the braces of the class name, while m_typeName is the separate template
  // type name. They differ for pointers: "uint8 *" against "uint8Ptr".
  const char* m_form;
  const char* m_typeName;
};
// The order has to agree with the order in which the collection key macros expand, because names
// and creators are paired by position alone.
const Key KEYS[12] = {{"int32", "int32"},   {"int64", "int64"},   {"uint32", "uint32"},
                      {"uint64", "uint64"}, {"float", "float"},   {"double", "double"},
                      {"String", "String"}, {"WrappedString", "WrappedString"},
                      {"guid", "guid"},     {"uint8 *", "uint8Ptr"},
                      {"String *", "StringPtr"}, {"Object *", "ObjectPtr"}};
// Position of the key that some families leave out; it must move along if KEYS is reordered.
constexpr size_t GUID_KEY = 8;

// Expands to one creator with a trailing comma, so that the key macros can write a whole
// initialiser list. For IHashMapOfObjects and a key K it gives
// through<zor::IHashMapOfObjects<K>>() and a comma. It is undefined again after buildRows.
#define ZOR_TEST_KEYED_CREATOR(p_interface, p_key) through<zor::p_interface<p_key>>(),

// One class template with all its key instantiations. They share a single GUID and are told apart
// by type name.
struct Family {
  const char* m_name;
  const char* m_guid;
  // Holds 12 creators, or 11 for a family without the GUID key; buildRows tells the two kinds
  // apart by this size.
  std::vector<Creator> m_creators;  // one per key, in key order
};

// Lists the expected table in entry order. Entry numbers are not written out but counted, so the
// sequence of the add calls is itself the expectation: a row inserted or moved shifts the number
// of each row after it, and the slot comparison in the test then fails for typed rows whose
// constants disagree.
std::vector<Row> buildRows() {
  std::vector<Row> rows;
  uint32_t entry = 0;
  // Captures rows and entry by reference; entry++ gives the row the current number and advances
  // the count for the next call.
  auto add = [&](Creator p_creator, const std::string& p_name, const std::string& p_typeName,
                 const std::string& p_guid) { rows.push_back(Row{entry++, p_creator, p_name, p_typeName, p_guid}); };

  // Entry 0. The twelve single classes of this block take entries 0 to 11, so the first family
  // starts at 12 with HashMapOfObjects{int32}.
  add(through<zor::IObject>(), "Object", "", OBJECT_GUID);
  add(through<zor::IDeferredFileObject>(), "DeferredFileObject", "", "a03b5026-7714-4049-a21b-f4d78362fd25");
  add(through<zor::IDataFormatInfo>(), "DataFormatInfo", "", "7f849d33-5751-42e5-9bad-c274629a89b0");
  add(through<zor::INativeFormatInfo>(), "NativeFormatInfo", "", "8fb966fc-c151-4269-b544-738bc877e5ec");
  add(through<zor::ICompressionInfo>(), "CompressionInfo", "", "ec790a5c-5313-4441-a3d7-786e2b3beaa2");
  add(through<zor::ILz4CompressionInfo>(), "Lz4CompressionInfo", "", "9f0809ca-0ecd-4897-83e1-588af18477f4");
  add(through<zor::IZipCompressionInfo>(), "ZipCompressionInfo", "", "d3605c49-dab5-4c91-83c4-9ceef6435737");
  add(through<zor::ICompressedObject>(), "CompressedObject", "", "83582bd1-560c-4772-b68e-12b81a8d53cf");
  add(through<zor::IArrayOfObjects>(), "ArrayOfObjects", "", "deb9249f-e9df-4cd1-9c2e-48be739b95ea");
  add(through<zor::ITreeNodeArrayOfObjects>(), "TreeNodeArrayOfObjects", "", "51b37966-523c-4ac5-a8ea-aa76d7e47a24");
  add(through<zor::IListOfObjects>(), "ListOfObjects", "", "5deface1-0c16-47c9-b72a-cb416064089a");
  add(through<zor::ITreeNodeListOfObjects>(), "TreeNodeListOfObjects", "", "9600cb99-eb09-4501-a973-2b4acdc28ff7");

  // Two families have all 12 keys and four have 11, which makes 68 rows, entries 12 to 79.
  const Family families[] = {
      {"HashMapOfObjects", "764de12e-a712-4ddd-98d9-2e1a820519ef",
       {ZOR_FOR_EACH_COLLECTION_KEY(ZOR_TEST_KEYED_CREATOR, IHashMapOfObjects)}},
      {"TreeNodeHashMapOfObjects", "6ac0eccb-eb2c-432c-bdac-a5c574e132ac",
       {ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_TEST_KEYED_CREATOR, ITreeNodeHashMapOfObjects)}},
      {"HashMultiMapOfObjects", "76021e17-68bb-4663-b464-61b82a43c039",
       {ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_TEST_KEYED_CREATOR, IHashMultiMapOfObjects)}},
      {"TreeNodeHashMultiMapOfObjects", "0213bc85-0409-4c20-85d5-a287d37fd787",
       {ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_TEST_KEYED_CREATOR, ITreeNodeHashMultiMapOfObjects)}},
      {"SortedMapOfObjects", "1d9404f5-76a2-4e79-bfbb-234107d2651a",
       {ZOR_FOR_EACH_COLLECTION_KEY(ZOR_TEST_KEYED_CREATOR, ISortedMapOfObjects)}},
      {"TreeNodeSortedMapOfObjects", "bcfeed37-92e7-4678-b7e5-1037146bb01d",
       {ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_TEST_KEYED_CREATOR, ITreeNodeSortedMapOfObjects)}},
  };
  for (const Family& family : families) {
    // Derived from the number of creators, so the choice of macro in the list above is the one
    // place that decides it.
    const bool hasGUIDKey = family.m_creators.size() == 12;
    // Counted apart from key, since the two drift by one after a skipped GUID key. In a family of
    // 11, key 8 is passed over and key 9, "uint8 *", takes creator 8.
    size_t creator = 0;
    for (size_t key = 0; key < 12; ++key) {
      if (key == GUID_KEY && !hasGUIDKey) {
        continue;
      }
      // For the first family and key 9 this gives the name "HashMapOfObjects{uint8 *}" with type
      // name "uint8Ptr". at() throws if a family has fewer creators than keys to fill, instead of
      // reading past the end.
      add(family.m_creators.at(creator++), std::string(family.m_name) + "{" + KEYS[key].m_form + "}",
          KEYS[key].m_typeName, family.m_guid);
    }
  }

  // Entry 80, the first one after the families.
  add(through<zor::ITransport>(), "Transport", "", "7e589c0c-39de-411b-844d-736bad9cd0fa");
  add(through<zor::IServerTransport>(), "ServerTransport", "", "eea26fc3-6bd6-41da-a9c7-77d1025baafc");
  add(through<zor::IClientTransport>(), "ClientTransport", "", "74c53d3e-9726-4fdb-9c30-696ae904780f");
  add(through<zor::ICertificatesHandler>(), "CertificatesHandler", "", "5206e2a3-a3fe-4d65-a945-74b7e4d89749");
  add(through<zor::IAgentDescription>(), "AgentDescription", "", "f5c50bd1-07da-49c9-9e28-c2fd2ca38f39");

  // The stream base classes answer with Object's identity.
  add(through<zor::IInputStream>(), "Object", "", OBJECT_GUID);
  // Name and GUID are the same for these four rows, so the slot constant and the interface check
  // are what distinguish one from another.
  add(through<zor::IOutputStream>(), "Object", "", OBJECT_GUID);
  add(through<zor::IIOStream>(), "Object", "", OBJECT_GUID);
  add(through<zor::IIOStreamJoin>(), "Object", "", OBJECT_GUID);
  add(through<zor::IFileStream>(), "FileStream", "", "569f0e90-5b61-435f-9c14-c023fb6284b9");
  add(through<zor::IInputStreamFile>(), "InputStreamFile", "", "17b2252d-a7bf-42c7-8c26-29d29359f655");
  add(through<zor::IOutputStreamFile>(), "OutputStreamFile", "", "613b9bd1-229d-4139-a21b-7daa0b3af5d3");
  add(through<zor::IIOStreamFile>(), "IOStreamFile", "", "a579f95a-b7fd-4410-a6f1-de3fbb3a7bb1");
  add(through<zor::IMemoryStream>(), "MemoryStream", "", "fd6991b9-589b-4729-915f-a8760c4dc9df");
  add(through<zor::IInputStreamMemory>(), "InputStreamMemory", "", "1528a7d5-1371-4f32-986f-1b21de73f7d5");
  add(through<zor::IOutputStreamMemory>(), "OutputStreamMemory", "", "870fbe69-517c-4cbc-acba-c207c59c09b6");
  add(through<zor::IIOStreamMemory>(), "IOStreamMemory", "", "49fc60c0-7906-4a36-8ded-57f72ce0b3a0");
  add(through<zor::ILexer>(), "Lexer", "", "dce04e41-fc22-4f9c-949b-ea34d07c4201");
  add(through<zor::IReader>(), "Reader", "", "15f0277b-2a34-47eb-b669-f428421cdb47");
  add(through<zor::IBinaryReader>(), "BinaryReader", "", "078362bd-46b5-4060-aa2f-028b8b40fe73");
  add(through<zor::ITextParser>(), "TextParser", "", "425330fb-e9a9-4d3b-9835-6e2c525b74e2");
  add(through<zor::IWriter>(), "Writer", "", "057e7e70-5f55-4bb3-b1ee-9db3373d2fd4");
  add(through<zor::IBinaryWriter>(), "BinaryWriter", "", "46e96f97-5183-429a-b874-bfc2c0987d16");
  add(through<zor::ITextWriter>(), "TextWriter", "", "a4d6c01f-6f92-4ccd-b30c-eef5a2ba3d75");
  add(through<zor::IConfigParser>(), "ConfigParser", "", "4978fd17-a3c6-46be-bd88-e65027572f30");
  add(through<zor::ISettingsHandler>(), "SettingsHandler", "", "58d3052e-a480-48c0-b124-9b7dec9d1ed9");
  add(through<zor::IJsonParser>(), "JsonParser", "", "52476996-0760-42f7-9233-25654d5b3e95");
  add(through<zor::IJsonWriter>(), "JsonWriter", "", "db2bd667-3b09-47a2-a901-285733c5aad2");
  add(through<zor::IXmlParser>(), "XmlParser", "", "34b06e35-893b-42db-98c5-45fef36456b2");
  add(through<zor::IXmlWriter>(), "XmlWriter", "", "b63db42e-eaa9-4ebd-96a9-f04a67f568ef");

  // The resource and plugin rows take entries 110 to 115.
  add(through<zor::IResource>(), "Resource", "", "bfc48a4f-d9d0-435c-9cd8-9da61b6f36d1");
  add(through<zor::IDynamicResource>(), "DynamicResource", "", "26c976e3-3ede-4094-8dd1-423c51894bff");
  add(through<zor::IResourcesCategory>(), "ResourcesCategory", "", "99fb8de3-288b-4ac7-8461-eeb287195b27");
  add(through<zor::IResourcesPack>(), "ResourcesPack", "", "00153802-13ce-4a53-9a05-a37966d7d47b");
  add(through<zor::IPluginModule>(), "PluginModule", "", "d455c815-3c90-4884-aced-45a36b9d3c36");
  add(through<zor::IPluginModulesHandler>(), "PluginModulesHandler", "", "615bb565-60d4-49d6-9587-fcb8f78045ed");

  // Stores the current entry as the slot. The Creator argument is built before add runs its
  // entry++, so slot and row number agree. Both function pointers are null, which sends the test
  // to the table entry itself.
  auto byEntry = [&](const char* p_name, const char* p_guid) { add(Creator{nullptr, nullptr, entry}, p_name, "", p_guid); };
  // The eight format classes close the table as entries 116 to 123, so the list has 124 rows in
  // all.
  byEntry("JsonSerializer", "a7a5c50b-f4e1-4c83-a08b-e8aee9b1fe54");
  byEntry("JsonDeserializer", "6917ccc3-8096-45f1-9ab8-ffd7ba540ffb");
  byEntry("RawSerializer", "916b5dd2-3bec-45de-ac73-5ae0f55b8f2c");
  byEntry("RawDeserializer", "f42e03ab-4811-4cf9-8526-31a5c1cad71b");
  byEntry("ZbfSerializer", "cab05351-91f0-434c-936e-1c0f042b2e6a");
  byEntry("ZbfDeserializer", "01f798cc-d432-4d89-a6ba-c9a7bd4ce2bf");
  byEntry("XmlSerializer", "0d2cf99e-da99-444c-96fe-86b22cce99aa");
  byEntry("XmlDeserializer", "15632f54-a604-4486-9f30-100da28f19d1");
  return rows;
}

#undef ZOR_TEST_KEYED_CREATOR

// Copies by length rather than up to a terminator, and the result no longer depends on p_string.
std::string text(const String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

std::string guidText(const zor::GUID_t& p_guid) {
  const uint8_t* b = p_guid.m_bytes;
  // Room for 32 hexadecimal digits, 4 hyphens and the terminating zero.
  char buffer[37];
  // Bytes are printed in stored order without any swapping. The width of two keeps leading zeros,
  // so a byte of 7 becomes "07", and the lower-case digits match the way the rows spell their
  // GUIDs.
  snprintf(buffer, sizeof(buffer),
           "%02hhx%02hhx%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx-%02hhx%02hhx%02hhx%02hhx%02hhx%02hhx", b[0],
           b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return buffer;
}

zor::GUID_t guidOf(const std::string& p_text) {
  // Zeroed first, so no byte is indeterminate before the text is parsed.
  zor::GUID_t guid = {};
  guid.fromString(p_text.c_str());
  return guid;
}

// Name, type name and class GUID of p_object, released afterwards; "(null)" for no object.
std::string identityOf(IObject* p_object) {
  // The placeholder contains no "|", so it can never equal an expected identity: a failed creation
  // shows up as a readable mismatch instead of a null dereference.
  if (p_object == nullptr) {
    return "(null)";
  }
  // Built completely before the release below, because the object may be gone after it. An entry
  // without a type name shows two bars in a row, as in "Object||" followed by the GUID.
  const std::string identity = text(zor_getClassName(p_object)) + "|" + text(zor_getClassTemplateTypeName(p_object)) +
                               "|" + guidText(zor_getClassGUID(p_object));
  p_object->release();
  return identity;
}

class CoreTable : public zor_core_test::InstalledApplicationData {};

// Gives the next test its meaning: whatever is found in the table there was put in by
// coreInitialize.
TEST_F(CoreTable, EveryEntryIsEmptyBeforeTheModuleRuns) {
  for (uint32_t entry = 0; entry < zor::CoreModuleFunctionTable::SLOT_COUNT; ++entry) {
    EXPECT_EQ(m_appData->m_core->m_slots[entry], nullptr) << "entry " << entry;
  }
}

TEST_F(CoreTable, EveryEntryIsFilledAndCreatesItsRowsClass) {
  ASSERT_EQ(m_appData->coreInitialize(), TRUE);
  const std::vector<Row> rows = buildRows();

  // The rows are the whole table, each entry once.
  std::set<uint32_t> covered;
  for (const Row& row : rows) {
    // insert reports false in second when the entry was already in the set.
    EXPECT_TRUE(covered.insert(row.m_entry).second) << "entry " << row.m_entry << " twice";
  }
  // Together with the next check this proves full coverage: SLOT_COUNT different unsigned numbers
  // whose largest is SLOT_COUNT - 1 can only be 0 up to that value, without a gap.
  ASSERT_EQ(covered.size(), zor::CoreModuleFunctionTable::SLOT_COUNT);
  // The set is ordered, so rbegin gives the largest entry.
  EXPECT_EQ(*covered.rbegin(), zor::CoreModuleFunctionTable::SLOT_COUNT - 1);

  for (const Row& row : rows) {
    SCOPED_TRACE("entry " + std::to_string(row.m_entry) + " " + row.m_name);
    // Compares the interface's slot constant with the counted position, which catches a row listed
    // out of order.
    EXPECT_EQ(row.m_creator.m_slot, row.m_entry);
    // Asserted rather than expected, since the entry is called further down.
    ASSERT_NE(m_appData->m_core->m_slots[row.m_entry], nullptr);

    IObject* object = nullptr;
    if (row.m_creator.m_create != nullptr) {
      object = row.m_creator.m_create();
      ASSERT_NE(object, nullptr);
      EXPECT_TRUE(row.m_creator.m_isOfInterface(object));
    } else {
      // These rows have no interface to create through, so the entry is read as a function without
      // arguments that returns IObject* and called on the spot. A null result is not asserted
      // here; identityOf turns it into a mismatch.
      object = zor_getModuleFunction<IObject* (*)()>(m_appData->m_core, row.m_entry)();
    }
    const std::string expected = row.m_name + "|" + row.m_typeName + "|" + row.m_guid;
    // identityOf releases the object, so it must not be used after this line.
    EXPECT_EQ(identityOf(object), expected);

    // Registered under the same name and key; for the stream base classes that is Object's.
    EXPECT_EQ(identityOf(zor_createObjectFromName(String(row.m_name.c_str()))), expected);
    // GUID and type name form the key together; for classes without a type name the second half is
    // the empty string.
    EXPECT_EQ(identityOf(zor_createObjectFromGUIDAndTypeName(guidOf(row.m_guid), String(row.m_typeName.c_str()))),
              expected);
  }
}

// Covers what the row test cannot see. There the stream bases and Object give equal identity
// strings, so a stream registered under Object's keys would pass unnoticed.
TEST_F(CoreTable, KeysSharedByTheStreamBaseClassesAndAFamilyLeadToOneClassEach) {
  ASSERT_EQ(m_appData->coreInitialize(), TRUE);
  // Object registers first, so its keys never yield a stream.
  IObject* object = zor_createObjectFromName(String("Object"));
  ASSERT_NE(object, nullptr);
  // The cast decides here, because an input stream base would report the name "Object" as well.
  EXPECT_EQ(dynamic_cast<zor::IInputStream*>(object), nullptr);
  object->release();
  object = zor_createObjectFromGUIDAndTypeName(guidOf(OBJECT_GUID), String(""));
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(dynamic_cast<zor::IInputStream*>(object), nullptr);
  object->release();
  // The stream bases have table entries but no names of their own in the factory, so they are
  // reached through their interfaces and not by name.
  EXPECT_EQ(zor_createObjectFromName(String("InputStream")), nullptr);
  EXPECT_EQ(zor_createObjectFromName(String("IOStreamJoin")), nullptr);

  // A family's members differ by type name only: the empty one names none of them.
  EXPECT_EQ(zor_createObjectFromGUIDAndTypeName(guidOf("764de12e-a712-4ddd-98d9-2e1a820519ef"), String("")), nullptr);
}

}  // namespace core_table_test
