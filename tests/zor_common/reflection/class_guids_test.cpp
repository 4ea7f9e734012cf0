#include "zor_common/reflection/class_guids.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_lib_openssl.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/text/string.h"

namespace {

std::string textOf(const zor::GUID_t& p_guid) {
  const zor::String text = zor::String::newFromGUID(p_guid);
  return std::string(text.getData(), text.getLength());
}

TEST(ClassGUIDs, TheTableHoldsEveryClassOnceWithAValueOfItsOwn) {
  size_t count = 0;
  const zor::ClassGUIDEntry* table = zor_getClassGUIDTable(&count);
  ASSERT_GT(count, 0u);
  std::set<std::string> names;
  std::set<std::string> values;
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(table[i].m_className);
    EXPECT_TRUE(names.insert(table[i].m_className).second) << "class listed twice";
    EXPECT_TRUE(values.insert(table[i].m_text).second) << "GUID shared with another class";
    // The text is the canonical form, and the constant holds exactly its bytes.
    EXPECT_EQ(textOf(*table[i].m_guid), table[i].m_text);
    EXPECT_FALSE(table[i].m_guid->isNull());
  }
}

// The position of p_className in the table, or the table's size when it is not there.
size_t positionOf(const zor::ClassGUIDEntry* p_table, size_t p_count, const char* p_className) {
  for (size_t i = 0; i < p_count; ++i) {
    if (std::string(p_table[i].m_className) == p_className) {
      return i;
    }
  }
  return p_count;
}

TEST(ClassGUIDs, TheTableKeepsTheFrameworkClassOrder) {
  size_t count = 0;
  const zor::ClassGUIDEntry* table = zor_getClassGUIDTable(&count);
  // The core module's rows open the table in the order its creation slots follow.
  const char* const coreOpening[] = {"Object", "DeferredFileObject", "DataFormatInfo", "NativeFormatInfo",
                                     "CompressionInfo", "Lz4CompressionInfo", "ZipCompressionInfo",
                                     "CompressedObject", "ArrayOfObjects"};
  for (size_t i = 0; i < std::size(coreOpening); ++i) {
    EXPECT_STREQ(table[i].m_className, coreOpening[i]);
  }
  // Each module's block comes where the framework's order puts it, the TLS module's last; the
  // core block ends with the two format bases, which take no slot.
  const char* const ordered[] = {"Deserializer", "CollisionDetector", "Diffmap", "FrameEncoderContext",
                                 "AudioContext", "DeviceSound", "Widget", "Slicer", "OpenSSLServerTransport",
                                 "OpenSSLCertificatesHandler"};
  size_t previous = 0;
  for (const char* className : ordered) {
    SCOPED_TRACE(className);
    const size_t position = positionOf(table, count, className);
    ASSERT_LT(position, count) << "not in the table";
    EXPECT_GT(position, previous);
    previous = position;
  }
  EXPECT_EQ(previous, count - 1);
  EXPECT_EQ(positionOf(table, count, "Deserializer"), 59u);
}

struct PinnedGUID {
  const zor::GUID_t* m_guid;
  const char* m_text;
};

TEST(ClassGUIDs, ValuesThatOtherPartsOfTheSystemRelyOnArePinned) {
  const PinnedGUID pinned[] = {
      {&ZOR_OBJECT_CLASS_GUID, "98880ce6-8e7d-4d88-89a8-8a97997c03b1"},
      {&ZOR_DEFERRED_FILE_OBJECT_CLASS_GUID, "a03b5026-7714-4049-a21b-f4d78362fd25"},
      {&ZOR_COMPRESSED_OBJECT_CLASS_GUID, "83582bd1-560c-4772-b68e-12b81a8d53cf"},
      {&ZOR_ZBF_SERIALIZER_CLASS_GUID, "cab05351-91f0-434c-936e-1c0f042b2e6a"},
      {&ZOR_RAW_SERIALIZER_CLASS_GUID, "916b5dd2-3bec-45de-ac73-5ae0f55b8f2c"},
      {&ZOR_LIST_OF_OBJECTS_CLASS_GUID, "5deface1-0c16-47c9-b72a-cb416064089a"},
      {&ZOR_HASH_MAP_OF_OBJECTS_CLASS_GUID, "764de12e-a712-4ddd-98d9-2e1a820519ef"},
      {&ZOR_PLUGIN_MODULES_HANDLER_CLASS_GUID, "615bb565-60d4-49d6-9587-fcb8f78045ed"},
      {&ZOR_ELEMENT_CLASS_GUID, "4c6f09e9-49c1-4876-b18f-a4925847008a"},
      {&ZOR_WIDGET_CLASS_GUID, "2800dc9c-6e00-4831-b5bf-1d2e4e584357"},
      {&ZOR_MESH_GRAPHICS_ATTRIBUTE_CLASS_GUID, "13327496-2aa0-488f-a014-fb5e12bfe70d"},
      {&ZOR_RAW_FORMAT_GUID, "98880ce6-8e7d-4d88-89a8-8a97997c03b1"},
      {&ZOR_ZBF_FORMAT_GUID, "b136dd6d-3d1d-45e6-81ab-6897c140739b"},
  };
  for (const PinnedGUID& entry : pinned) {
    EXPECT_EQ(textOf(*entry.m_guid), entry.m_text);
  }
  // Raw data files name their format with the 16 bytes of Object's class GUID.
  EXPECT_TRUE(ZOR_RAW_FORMAT_GUID == ZOR_OBJECT_CLASS_GUID);
  // The device drawable must not answer to the mesh graphics attribute's GUID.
  EXPECT_FALSE(ZOR_DEVICE_DRAWABLE_CLASS_GUID == ZOR_MESH_GRAPHICS_ATTRIBUTE_CLASS_GUID);
}

}  // namespace

namespace {

// The constants exist while compiling, byte i from the i-th digit pair of the text.
static_assert(ZOR_OBJECT_CLASS_GUID.m_bytes[0] == 0x98 && ZOR_OBJECT_CLASS_GUID.m_bytes[15] == 0xb1);
static_assert(zor_makeGUID("98880CE6-8E7D-4D88-89A8-8A97997C03B1").m_bytes[4] == 0x8e);

TEST(ClassGUIDs, CompileTimeConstantsMatchTheRuntimeParser) {
  size_t count = 0;
  const zor::ClassGUIDEntry* table = zor_getClassGUIDTable(&count);
  for (size_t i = 0; i < count; ++i) {
    zor::GUID_t parsed = {};
    parsed.fromString(table[i].m_text);
    EXPECT_TRUE(parsed == *table[i].m_guid) << table[i].m_className;
  }
}

}  // namespace
