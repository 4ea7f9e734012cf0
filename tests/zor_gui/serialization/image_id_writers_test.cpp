/*
 * Writes a pair of image references through the image ID writers and checks what comes out.
 * ImagePair takes one path when asked for the structure pass, where the writers emit key and value
 * together, and another through the pass helper, where it opens each key itself. The fixture's
 * write and read drive it in each structure format, so values must survive the trip. Two more
 * tests look at the document text: one counts names in ZBF, the other looks for named sub data IDs
 * in XML.
 */
#include <gtest/gtest.h>

#include <string>

#include "zor_common/math/value_services.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"
#include "zor_core/serialization/support/zbf_reader_document.h"
#include "zor_gui/serialization/image_id_writers.h"

namespace zor_gui_image_id_test {

using zor::bool_t;
using zor::ResourceID;
using zor::String;

// Two image references written by hand, as a widget writer stores its icon and its background.
struct ImagePair {
  ResourceID m_icon;
  ResourceID m_background;

  // Both branches write icon before background and stop at the first failure. p_flag is used only
  // in the structure pass, where it is handed to both writers in turn.
  bool_t writeSerialized(zor::ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
    if (p_structurePass) {
      return zor_writeImageIDVariable(p_serializer, String("icon"), m_icon, p_flag) &&
             zor_writeImageIDVariable(p_serializer, String("background"), m_background, p_flag);
    }
    return zor::ValueServices::writeInPasses(p_serializer, [&](bool_t p_attributePass) -> bool_t {
      if (!zor::RecordFields::isWrittenInPass(p_serializer, zor::RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
        // Returning TRUE here means nothing to write in this pass, not an error; FALSE would make
        // the skipped pass look like a failed write.
        return TRUE;
      }
      return writeValue(p_serializer, "icon", m_icon) && writeValue(p_serializer, "background", m_background);
    });
  }
  // The key must be opened before the value writer runs, since that writer is given no key.
  static bool_t writeValue(zor::ISerializer* p_serializer, const char* p_key, const ResourceID& p_id) {
    return p_serializer->beginWriteSingleVariable(String(p_key), FALSE) &&
           zor_writeImageIDVariableValue(p_serializer, p_id);
  }
  bool_t readSerialized(zor::IDeserializer* p_deserializer) {
    bool_t found = FALSE;
    return p_deserializer->readSingleStructureTypeVariable(String("icon"), found, m_icon, nullptr) &&
           p_deserializer->readSingleStructureTypeVariable(String("background"), found, m_background, nullptr);
  }
};

}  // namespace zor_gui_image_id_test

// The specialization has to stand at global scope and before the tests, ahead of any use that
// would instantiate the general template for ImagePair. The static string keeps the returned
// reference valid.
template <>
inline const zor::String& zor_getNameAssociatedToType<zor_gui_image_id_test::ImagePair>(
    zor_gui_image_id_test::ImagePair const*) {
  static const zor::String s_name("ImagePair");
  return s_name;
}

namespace zor_gui_image_id_test {

// Advances by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
size_t occurrences(const std::string& p_text, const std::string& p_part) {
  size_t count = 0;
  for (size_t at = p_text.find(p_part); at != std::string::npos; at = p_text.find(p_part, at + 1)) {
    ++count;
  }
  return count;
}

class ImageIdWritersTest : public zor_core_test::StructureFormatsTest {};

TEST_F(ImageIdWritersTest, ImageReferencesRoundTripInEveryFormat) {
  ImagePair written;
  written.m_icon = ResourceID(zor_makeGUID("1f2e3d4c-5b6a-4978-8695-a4b3c2d1e0f9"), 3);
  written.m_background = ResourceID(zor_makeGUID("0a1b2c3d-4e5f-4061-8273-94a5b6c7d8e9"), ResourceID::SUB_DATA_ID_MAX);
  for (const zor_core_test::StructureFormat& format : zor_core_test::STRUCTURE_FORMATS) {
    SCOPED_TRACE(format.m_serializer);
    const std::string document = write(format, written);
    ImagePair read;
    // Preset to a GUID and sub data ID that differ from the written ones, so a read that leaves
    // the icon untouched fails the comparisons.
    read.m_icon = ResourceID(zor_makeGUID("ffffffff-ffff-4fff-8fff-ffffffffffff"), 0);
    ASSERT_TRUE(this->read(format, document, read)) << document;
    EXPECT_TRUE(read.m_icon.m_guid == written.m_icon.m_guid);
    EXPECT_EQ(read.m_icon.m_subDataID, 3u);
    EXPECT_TRUE(read.m_background.m_guid == written.m_background.m_guid);
    EXPECT_EQ(read.m_background.m_subDataID, ResourceID::SUB_DATA_ID_MAX);
  }
}

TEST_F(ImageIdWritersTest, ZbfDescribesTheStructureOnceForAllImageKeys) {
  ImagePair written;
  const std::string document = write(zor_core_test::ZBF_STRUCTURE_FORMAT, written);
  // The structure's type and field names (base64 in the table) stand only in its one definition,
  // which both keys' declarations name.
  for (const char* name : {"guidRef", "subDataID", "icon", "background"}) {
    // A second definition, or a key spelled out again outside the table, would raise the count to
    // 2.
    EXPECT_EQ(occurrences(document, zor_zbf_test::base64(name)), 1u) << name;
  }
  EXPECT_EQ(occurrences(document, zor_zbf_test::base64("ResourceID")), 1u);
}

TEST_F(ImageIdWritersTest, XmlNamesTheTwoSubDataIds) {
  // The icon keeps its default value while only the background gets the maximum, and the document
  // must show both names.
  ImagePair written;
  written.m_background = ResourceID(GUID_t(), ResourceID::SUB_DATA_ID_MAX);
  const std::string document = write(zor_core_test::XML_STRUCTURE_FORMAT, written);
  EXPECT_NE(document.find("\"NONE\""), std::string::npos) << document;
  EXPECT_NE(document.find("\"MAX\""), std::string::npos) << document;
  // The number must not appear beside or instead of its name.
  EXPECT_EQ(document.find("4294967294"), std::string::npos);
}

}  // namespace zor_gui_image_id_test
