// Whole zbf documents as their writers produce them: a data file with its file header and an
// object, and a message carrying the shared test object with a field of every kind, each written
// through the objects' own header and value passes and compared with the bytes written out by
// hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/records/file_format_header.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/serialization/support/all_fields_object.h"
#include "zor_core/serialization/support/zbf_writer_bytes.h"
#include "zor_core/serialization/zbf_serializer.h"

namespace zor_zbf_serializer_document_test {

using zor::bool_t;
using zor::IObject;
using zor::String;
using zor::ZbfSerializer;
using zor_core_test::Bytes;
using zor_core_test::hexOf;
using zor_core_test::outputOf;
using zor_core_test::text;
using zor_core_test::operator+;

// A field descriptor: name, type code and item type code (one or two bytes), index, structure id.
Bytes field(const Bytes& p_name, const Bytes& p_codes, uint8_t p_index, uint8_t p_structureId) {
  return p_name + p_codes + Bytes{p_index, p_structureId};
}

const Bytes STRING_CODES{0x0F, 0x00};
const Bytes VARIABLE_LENGTH_CODES{0x10, 0x00};
const Bytes STRUCTURE_CODES{0xFE, 0x01, 0x00};
const Bytes OBJECT_CODES{0xFF, 0x01, 0x00};
const Bytes MAIN_HEADER = text(0x10, "bWFpbl9oZWFkZXI=");

// The object templates' part for one object field: in the header pass its class is described
// and the field declared without a type name; in the value pass the object block with the
// object's own passes inside.
bool_t describeObject(ZbfSerializer& p_serializer, const String& p_name, IObject* p_object) {
  bool_t flag = TRUE;
  if (p_serializer.beginWriteHeaderStructure(p_object->getClassName())) {
    EXPECT_TRUE(p_object->writeSerialized(&p_serializer, TRUE, flag));
    p_serializer.endWriteHeaderStructure();
  }
  return p_serializer.writeHeaderVariable(p_name, 255, 0, String());
}

bool_t writeObject(ZbfSerializer& p_serializer, const String& p_name, IObject* p_object) {
  if (!p_serializer.beginWriteSingleObject(p_name, p_object->getClassName(),
                                           String::newFromGUID(p_object->getClassGUID()))) {
    return FALSE;
  }
  bool_t flag = FALSE;
  const bool_t written = p_object->writeSerialized(&p_serializer, FALSE, flag);
  p_serializer.endWriteSingleObject();
  return written;
}

class ZbfDocumentTest : public zor_core_test::CoreInitializedTest {};

// The data-file payload: "fileHeader" (a FileFormatHeader for format "zbf", version 100, empty
// info) and "fileObject", here a plain Object whose only field is its empty "guid".
TEST_F(ZbfDocumentTest, WritesADataFileWithItsHeaderAndObject) {
  zor::FileFormatHeader header;
  header.m_format = "zbf";
  zor::Object* object = new zor::Object();
  const String fileHeader("fileHeader"), fileObject("fileObject");
  ZbfSerializer serializer;
  ASSERT_TRUE(serializer.begin());
  ASSERT_TRUE(serializer.beginWriteHeader());
  bool_t flag = FALSE;
  ASSERT_TRUE(serializer.writeHeaderSingleStructureTypeVariable(fileHeader, &header, flag));
  ASSERT_TRUE(describeObject(serializer, fileObject, object));
  serializer.endWriteHeader();
  ASSERT_TRUE(serializer.writeSingleStructureTypeVariable(fileHeader, header));
  ASSERT_TRUE(writeObject(serializer, fileObject, object));
  object->release();

  const Bytes table =
      Bytes{0x03} +                                                                  //
      Bytes{0x01} + MAIN_HEADER + Bytes{0x02} +                                      //
      field(text(0x10, "ZmlsZUhlYWRlcg=="), STRUCTURE_CODES, 0x00, 0x02) +           //
      field(text(0x10, "ZmlsZU9iamVjdA=="), OBJECT_CODES, 0x01, 0x00) +              //
      Bytes{0x02} + text(0x18, "RmlsZUZvcm1hdEhlYWRlcg==") + Bytes{0x03} +           //
      field(text(0x08, "Zm9ybWF0"), STRING_CODES, 0x00, 0x00) +                      //
      field(text(0x0C, "dmVyc2lvbg=="), VARIABLE_LENGTH_CODES, 0x01, 0x00) +         //
      field(text(0x08, "aW5mbw=="), STRING_CODES, 0x02, 0x00) +                      //
      Bytes{0x03} + text(0x08, "T2JqZWN0") + Bytes{0x01} +                           //
      field(text(0x08, "Z3VpZA=="), STRING_CODES, 0x00, 0x00);
  const Bytes fileHeaderValue{0x04, 'e', 'm', 'J', 'm', 0x05, 0x64, 0x00, 0x01, 0x09};
  const Bytes fileObjectValue = text(0x08, "T2JqZWN0") +
                                Bytes{0x98, 0x88, 0x0c, 0xe6, 0x8e, 0x7d, 0x4d, 0x88,
                                      0x89, 0xa8, 0x8a, 0x97, 0x99, 0x7c, 0x03, 0xb1} +
                                Bytes{0x00} + Bytes{0x00, 0x01} + Bytes{0x1C};
  EXPECT_EQ(hexOf(outputOf(serializer)), hexOf(table + fileHeaderValue + fileObjectValue));
}

// A message body: main_header holds the one object "message". The object is the shared test
// object, filled, with a nested object of its class (whose own nested object and null object
// are null) and a null object: its class is described twice and listed once, with Rect{int32}
// after it in the order of first description.
TEST_F(ZbfDocumentTest, WritesAMessageCarryingAnObjectWithEveryKindOfField) {
  zor_core_test::AllFieldsObject* object = zor_core_test::AllFieldsObject::makeFilled();
  const String message("message");
  ZbfSerializer serializer;
  ASSERT_TRUE(serializer.begin());
  ASSERT_TRUE(serializer.beginWriteHeader());
  ASSERT_TRUE(describeObject(serializer, message, object));
  serializer.endWriteHeader();
  ASSERT_TRUE(writeObject(serializer, message, object));
  object->release();

  const Bytes table =
      Bytes{0x03} +                                                                          //
      Bytes{0x01} + MAIN_HEADER + Bytes{0x01} +                                              //
      field(text(0x0C, "bWVzc2FnZQ=="), OBJECT_CODES, 0x00, 0x00) +                          //
      Bytes{0x02} + text(0x14, "QWxsRmllbGRzT2JqZWN0") + Bytes{0x16} +                       //
      field(text(0x08, "Z3VpZA=="), STRING_CODES, 0x00, 0x00) +                              //
      field(text(0x0C, "Ym9vbGVhbg=="), {0x01, 0x00}, 0x01, 0x00) +                          //
      field(text(0x08, "aW50OA=="), {0x02, 0x00}, 0x02, 0x00) +                              //
      field(text(0x08, "dWludDg="), {0x03, 0x00}, 0x03, 0x00) +                              //
      field(text(0x08, "aW50MTY="), VARIABLE_LENGTH_CODES, 0x04, 0x00) +                     //
      field(text(0x08, "dWludDE2"), VARIABLE_LENGTH_CODES, 0x05, 0x00) +                     //
      field(text(0x08, "aW50MzI="), VARIABLE_LENGTH_CODES, 0x06, 0x00) +                     //
      field(text(0x08, "dWludDMy"), VARIABLE_LENGTH_CODES, 0x07, 0x00) +                     //
      field(text(0x08, "aW50NjQ="), VARIABLE_LENGTH_CODES, 0x08, 0x00) +                     //
      field(text(0x08, "dWludDY0"), VARIABLE_LENGTH_CODES, 0x09, 0x00) +                     //
      field(text(0x08, "ZmxvYXQ="), {0x0B, 0x00}, 0x0A, 0x00) +                              //
      field(text(0x08, "ZG91Ymxl"), {0x0C, 0x00}, 0x0B, 0x00) +                              //
      field(text(0x08, "c3RyaW5n"), STRING_CODES, 0x0C, 0x00) +                              //
      field(text(0x1C, "ZXhpc3RfcHJlc2VudE9wdGlvbmFs"), {0x01, 0x00}, 0x0D, 0x00) +          //
      field(text(0x14, "cHJlc2VudE9wdGlvbmFs"), VARIABLE_LENGTH_CODES, 0x0E, 0x00) +         //
      field(text(0x1C, "ZXhpc3RfYWJzZW50T3B0aW9uYWw="), {0x01, 0x00}, 0x0F, 0x00) +          //
      field(text(0x14, "YWJzZW50T3B0aW9uYWw="), {0x0C, 0x00}, 0x10, 0x00) +                  //
      field(text(0x10, "aW50MzJWYWx1ZXM="), {0xFD, 0x01, 0x10}, 0x11, 0x00) +                //
      field(text(0x0C, "c3RyaW5ncw=="), {0xFD, 0x01, 0x0F}, 0x12, 0x00) +                    //
      field(text(0x08, "ZnJhbWU="), STRUCTURE_CODES, 0x13, 0x03) +                           //
      field(text(0x08, "bmVzdGVk"), OBJECT_CODES, 0x14, 0x00) +                              //
      field(text(0x10, "bnVsbE9iamVjdA=="), OBJECT_CODES, 0x15, 0x00) +                      //
      Bytes{0x03} + text(0x10, "UmVjdHtpbnQzMn0=") + Bytes{0x04} +                           //
      field(text(0x04, "eA=="), VARIABLE_LENGTH_CODES, 0x00, 0x00) +                         //
      field(text(0x04, "eQ=="), VARIABLE_LENGTH_CODES, 0x01, 0x00) +                         //
      field(text(0x08, "d2lkdGg="), VARIABLE_LENGTH_CODES, 0x02, 0x00) +                     //
      field(text(0x08, "aGVpZ2h0"), VARIABLE_LENGTH_CODES, 0x03, 0x00);

  const Bytes classHeader = text(0x14, "QWxsRmllbGRzT2JqZWN0") +
                            Bytes{0x6a, 0x1f, 0x0c, 0x3e, 0x2b, 0x4d, 0x4e, 0x5f,
                                  0x8a, 0x9b, 0x0c, 0x1d, 0x2e, 0x3f, 0x4a, 0x5b} +
                            Bytes{0x00};
  const Bytes zeroDouble(8, 0x00);
  const Bytes nullObject{0x00, 0x01};
  // Everything at its default but int32 7 and the string "nested"; 95 content bytes.
  const Bytes nested = classHeader +
                       Bytes{0x00, 0x01,                          // guid ""
                             0x00, 0x00, 0x00, 0x00, 0x00,        // boolean, int8, uint8, int16, uint16
                             0x0E, 0x00, 0x00, 0x00,              // int32 7, uint32, int64, uint64
                             0x00, 0x00, 0x00, 0x00} +            // float
                       zeroDouble +                               // double
                       text(0x08, "bmVzdGVk") + Bytes{0x09} +     // string "nested"
                       Bytes{0x00, 0x00, 0x00} + zeroDouble +     // both optional values absent
                       Bytes{0x00, 0x01, 0x00, 0x01} +            // no int32 values, no strings
                       Bytes{0x00, 0x00, 0x00, 0x00, 0x04} +      // frame 0, 0, 0, 0
                       nullObject + nullObject + Bytes{0x5F};
  const Bytes value =
      classHeader +                                                                   //
      Bytes{0x00, 0x01} +                                                             // guid ""
      Bytes{0x01, 0xF8, 0xC8} +                                                       // true, -8, 200
      Bytes{0x19, 0x81} +                                                             // int16 -1600
      Bytes{0x03, 0xD4, 0xE0} +                                                       // uint16 60000
      Bytes{0x27, 0x88, 0x81} +                                                       // int32 -320000
      Bytes{0x0B, 0xF5, 0xF0, 0xC0, 0x80} +                                           // uint32 3200000000
      Bytes{0x02, 0xF4, 0xC3, 0xDB, 0xD0, 0x80, 0x81} +                               // int64
      Bytes{0x01, 0xB1, 0xD1, 0xAF, 0x85, 0xEC, 0xA8, 0x80, 0x80, 0x80} +             // uint64
      Bytes{0x00, 0x00, 0xC0, 0x3F} +                                                 // float 1.5
      Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0xC0} +                         // double -2.25
      text(0x10, "YWxsIGZpZWxkcw==") + Bytes{0x11} +                                  // "all fields"
      Bytes{0x01, 0x54} +                                                             // present 42
      Bytes{0x00} + zeroDouble +                                                      // absent
      Bytes{0x03, 0x02, 0x05, 0xD8, 0x04, 0x05} +                                     // {1, -2, 300}
      Bytes{0x03} + text(0x04, "YQ==") + Bytes{0x00} + text(0x04, "Y2Nj") + Bytes{0x0C} +  // {"a", "", "ccc"}
      Bytes{0x02, 0x05, 0x3C, 0x50, 0x04} +                                           // frame 1, -2, 30, 40
      nested +                                                                        //
      nullObject +                                                                    //
      Bytes{0x01, 0xEC};                                                              // 236 content bytes
  EXPECT_EQ(hexOf(outputOf(serializer)), hexOf(table + value));
}

}  // namespace zor_zbf_serializer_document_test
