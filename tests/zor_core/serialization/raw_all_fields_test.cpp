// The shared test object through the raw format, byte for byte: the document is compared with the
// layout written out by hand, field by field, then read into a new object and compared with the
// original. Object's "guid" field rides along at the head of every object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/serialization/support/all_fields_object.h"
#include "zor_core/serialization/support/raw_format_fixture.h"

namespace zor_raw_all_fields_test {

using zor::bool_t;
using zor::GUID_t;
using zor::IDeserializer;
using zor::ISerializer;
using zor::String;
using zor_core_test::AllFieldsObject;
using zor_core_test::ascii;
using zor_core_test::Bytes;
using zor_core_test::concat;

struct ByteRun {
  const char* m_field;
  Bytes m_bytes;
};

// "AllFieldsObject" as base64, its length first, the class GUID 6a1f0c3e-2b4d-4e5f-8a9b-0c1d2e3f4a5b
// in textual order, and the closing 0.
const Bytes OBJECT_HEADER =
    concat({{20},
            ascii("QWxsRmllbGRzT2JqZWN0"),
            {0x6a, 0x1f, 0x0c, 0x3e, 0x2b, 0x4d, 0x4e, 0x5f, 0x8a, 0x9b, 0x0c, 0x1d, 0x2e, 0x3f, 0x4a, 0x5b},
            {0}});

// The document of makeFilled, run by run in the order the fields are written.
std::vector<ByteRun> getFilledLayout() {
  return {
      {"object header", OBJECT_HEADER},
      {"guid (none yet)", {0x00}},
      {"boolean", {0x01}},
      {"int8 -8", {0xf8}},
      {"uint8 200", {0xc8}},
      {"int16 -1600", {0xc0, 0xf9}},
      {"uint16 60000", {0x60, 0xea}},
      {"int32 -320000", {0x00, 0x1e, 0xfb, 0xff}},
      {"uint32 3200000000", {0x00, 0x20, 0xbc, 0xbe}},
      {"int64 -6400000000000", {0x00, 0x00, 0x46, 0xe2, 0x2d, 0xfa, 0xff, 0xff}},
      {"uint64 12800000000000000000", {0x00, 0x00, 0x00, 0xc5, 0x2e, 0xbc, 0xa2, 0xb1}},
      {"float 1.5", {0x00, 0x00, 0xc0, 0x3f}},
      {"double -2.25", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0xc0}},
      {"string \"all fields\"", concat({{16}, ascii("YWxsIGZpZWxkcw==")})},
      {"presentOptional 42", {0x01, 0x2a, 0x00, 0x00, 0x00}},
      {"absentOptional", {0x00, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"int32Values 1 -2 300", {0x03, 0x01, 0x00, 0x00, 0x00, 0xfe, 0xff, 0xff, 0xff, 0x2c, 0x01, 0x00, 0x00}},
      {"strings a, empty, ccc", concat({{0x03, 0x04}, ascii("YQ=="), {0x00, 0x04}, ascii("Y2Nj")})},
      {"frame 1 -2 30 40", {0x01, 0, 0, 0, 0xfe, 0xff, 0xff, 0xff, 0x1e, 0, 0, 0, 0x28, 0, 0, 0}},
      {"nested header", OBJECT_HEADER},
      {"nested guid, boolean .. uint32", Bytes(1 + 1 + 1 + 1 + 2 + 2, 0x00)},
      {"nested int32 7", {0x07, 0x00, 0x00, 0x00}},
      {"nested uint32 .. double", Bytes(4 + 8 + 8 + 4 + 8, 0x00)},
      {"nested string \"nested\"", concat({{8}, ascii("bmVzdGVk")})},
      {"nested optionals", Bytes(1 + 4 + 1 + 8, 0x00)},
      {"nested empty arrays", {0x00, 0x00}},
      {"nested frame", Bytes(16, 0x00)},
      {"nested nested, nullObject", {0x00, 0x00}},
      {"nullObject", {0x00}},
  };
}

class RawAllFieldsTest : public zor_core_test::RawFormatFixture {
 protected:
  // The test object's nested objects are created through the registry.
  void SetUp() override {
    RawFormatFixture::SetUp();
    zor_addObjectAllocator<AllFieldsObject>();
  }

  // As the object templates write a root object: its header, then its fields.
  Bytes write(AllFieldsObject* p_object) {
    EXPECT_TRUE(m_serializer->begin());
    EXPECT_TRUE(m_serializer->beginWriteSingleObject(String("root"), p_object->getClassName(),
                                                     String::newFromGUID(p_object->getClassGUID())));
    bool_t flag = FALSE;
    EXPECT_TRUE(p_object->writeSerialized(m_serializer, FALSE, flag));
    m_serializer->endWriteSingleObject();
    const uint8_t* data = m_serializer->getOutputData();
    Bytes bytes(data, data + m_serializer->getOutputDataSize());
    EXPECT_TRUE(m_serializer->end());
    return bytes;
  }

  // Reads the header and the fields into p_object; the class read is checked on the way.
  bool_t read(const Bytes& p_bytes, AllFieldsObject* p_object) {
    EXPECT_TRUE(m_deserializer->begin(p_bytes.data(), p_bytes.size()));
    bool_t found = FALSE;
    const bool_t read = m_deserializer->beginReadSingleObject(String("root"), found) && found &&
                        m_deserializer->getCurrentClassName() == p_object->getClassName() &&
                        m_deserializer->getCurrentClassGUID() == String::newFromGUID(p_object->getClassGUID()) &&
                        p_object->readSerialized(m_deserializer);
    m_deserializer->endReadSingleObject();
    EXPECT_TRUE(m_deserializer->end());
    return read;
  }
};

TEST_F(RawAllFieldsTest, FilledObjectWritesTheLayoutRunByRun) {
  AllFieldsObject* object = AllFieldsObject::makeFilled();
  const Bytes document = write(object);
  object->release();

  size_t offset = 0;
  for (const ByteRun& run : getFilledLayout()) {
    ASSERT_LE(offset + run.m_bytes.size(), document.size()) << "document ends inside " << run.m_field;
    EXPECT_EQ(Bytes(document.begin() + offset, document.begin() + offset + run.m_bytes.size()), run.m_bytes)
        << run.m_field << " at offset " << offset;
    offset += run.m_bytes.size();
  }
  EXPECT_EQ(offset, document.size()) << "bytes after the last field";
}

TEST_F(RawAllFieldsTest, FilledObjectReadsBackIntoANewObjectEqual) {
  AllFieldsObject* original = AllFieldsObject::makeFilled();
  const Bytes document = write(original);
  AllFieldsObject* copy = new AllFieldsObject();
  EXPECT_TRUE(read(document, copy));
  EXPECT_EQ(copy->findDifferences(*original), std::vector<std::string>());
  // And it writes the same bytes again.
  EXPECT_EQ(write(copy), document);
  original->release();
  copy->release();
}

TEST_F(RawAllFieldsTest, GUIDFieldRoundTripsOnceTheObjectHasOne) {
  AllFieldsObject* original = AllFieldsObject::makeFilled();
  const GUID_t guid = original->getGUID();
  const Bytes document = write(original);
  // The 36-character text as 48 characters of base64, right after the header.
  ASSERT_GT(document.size(), OBJECT_HEADER.size() + 1 + 48);
  EXPECT_EQ(document[OBJECT_HEADER.size()], 48);
  AllFieldsObject* copy = new AllFieldsObject();
  EXPECT_TRUE(read(document, copy));
  EXPECT_TRUE(copy->getGUID() == guid);
  EXPECT_EQ(copy->findDifferences(*original), std::vector<std::string>());
  original->release();
  copy->release();
}

TEST_F(RawAllFieldsTest, EmptyGUIDFieldKeepsTheGUIDOfTheObjectReadInto) {
  AllFieldsObject* withoutGUID = AllFieldsObject::makeFilled();
  const Bytes document = write(withoutGUID);
  withoutGUID->release();
  AllFieldsObject* target = new AllFieldsObject();
  const GUID_t guid = target->getGUID();
  EXPECT_TRUE(read(document, target));
  EXPECT_TRUE(target->getGUID() == guid);
  target->release();
}

// A GUID text that is not a whole GUID is a damaged document: it fails the read instead of
// leaving a partly parsed GUID behind.
TEST_F(RawAllFieldsTest, PartGUIDTextFailsTheRead) {
  AllFieldsObject* original = AllFieldsObject::makeFilled();
  Bytes document = write(original);
  original->release();
  // "6a1f0c3e" in base64 in place of the empty text.
  const Bytes partGUID = concat({{12}, ascii("NmExZjBjM2U=")});
  document.erase(document.begin() + OBJECT_HEADER.size());
  document.insert(document.begin() + OBJECT_HEADER.size(), partGUID.begin(), partGUID.end());
  AllFieldsObject* target = new AllFieldsObject();
  zor_core_test::captureStdout([&] { EXPECT_FALSE(read(document, target)); });
  // Looked at without getGUID, which would make one.
  EXPECT_TRUE(zor::ObjectRootLevel::getRootLevel(target)->m_guid.isNull());
  target->release();
}

TEST_F(RawAllFieldsTest, EveryCutOfTheDocumentFailsTheRead) {
  AllFieldsObject* original = AllFieldsObject::makeFilled();
  const Bytes document = write(original);
  original->release();
  for (size_t size = 0; size < document.size(); ++size) {
    const Bytes cut(document.begin(), document.begin() + size);
    AllFieldsObject* target = new AllFieldsObject();
    zor_core_test::captureStdout([&] { EXPECT_FALSE(read(cut, target)) << "cut at " << size; });
    target->release();
  }
}

// Raw stores no size by which a reader could pass over an object's fields, so a nested object
// that is not made, its class refused by the set the reader named or registered under neither its
// GUID nor its name, fails the read where it stands: read on, its fields would be taken for those
// after it (here the null object's entry, and the read would end early, as a success).
TEST_F(RawAllFieldsTest, ANestedObjectThatIsNotMadeFailsTheReadInsteadOfReadingOnOutOfStep) {
  AllFieldsObject* original = AllFieldsObject::makeFilled();
  const Bytes document = write(original);
  original->release();
  const Bytes otherGUID = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff, 0x01};
  // "AllFieldsOther1", as long as the class name, so the document keeps its layout.
  const Bytes otherName = ascii("QWxsRmllbGRzT3RoZXIx");
  const auto nested = std::search(document.begin() + 1, document.end(), OBJECT_HEADER.begin(), OBJECT_HEADER.end());
  ASSERT_NE(nested, document.end());
  const size_t at = static_cast<size_t>(nested - document.begin());
  struct Case {
    const char* m_label;
    bool m_restricted;
    bool m_renamed;
    const char* m_className;
  };
  const Case cases[] = {{"refused by the held classes", true, false, "AllFieldsObject"},
                        {"not registered", false, true, "AllFieldsOther1"}};
  static const zor::AllowedClasses s_root = {&zor_core_test::ALL_FIELDS_OBJECT_GUID, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_label);
    Bytes forged = document;
    std::copy(otherGUID.begin(), otherGUID.end(), forged.begin() + at + 1 + otherName.size());
    if (c.m_renamed) {
      std::copy(otherName.begin(), otherName.end(), forged.begin() + at + 1);
    }
    IDeserializer* fresh = dynamic_cast<IDeserializer*>(zor_createObjectFromName(String("RawDeserializer")));
    ASSERT_NE(fresh, nullptr);
    m_deserializer->release();
    m_deserializer = fresh;
    if (c.m_restricted) {
      ASSERT_TRUE(zor_setDeserializerAllowedClasses(m_deserializer, &s_root));
    }
    AllFieldsObject* target = new AllFieldsObject();
    const std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(read(forged, target)); });
    EXPECT_TRUE(zor_core_test::contains(log, std::string("The object of class ") + c.m_className +
                                                 " is not made, and the format keeps no size to pass over its "
                                                 "fields: read refused"))
        << log;
    target->release();
  }
}

}  // namespace zor_raw_all_fields_test
