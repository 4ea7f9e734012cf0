// The shared test object of the object formats proves itself here: it round-trips through the
// three recording formats, directly and through the serializer base classes (whose optional values
// add exist flags), and writes its fields in the order of the writing convention.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_core/serialization/support/all_fields_object.h"
#include "zor_core/serialization/support/recorded_format.h"

namespace {

using zor::bool_t;
using zor_core_test::AllFieldsObject;
using zor_test::RecordingFormatEnum;
typedef std::vector<std::string> Calls;

const RecordingFormatEnum FORMATS[] = {RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF, RecordingFormatEnum::TEXT};

// The calls of one writeSerialized of p_object; a zbf serializer describes each type once.
Calls recordWrite(AllFieldsObject* p_object, RecordingFormatEnum p_format, bool_t p_header = FALSE) {
  zor_test::RecordingSerializer serializer(p_format);
  serializer.m_describesOnce = true;
  bool_t flag = FALSE;
  EXPECT_EQ(p_object->writeSerialized(&serializer, p_header, flag), TRUE);
  return serializer.m_calls;
}

const char* formatName(RecordingFormatEnum p_format) {
  return p_format == RecordingFormatEnum::RAW ? "raw" : p_format == RecordingFormatEnum::ZBF ? "zbf" : "text";
}

// The nested objects are read back through the registry.
class AllFieldsObjectTest : public zor_core_test::AllFieldsApplicationData {};

TEST_F(AllFieldsObjectTest, RoundTripsThroughEveryRecordingFormat) {
  AllFieldsObject* written = AllFieldsObject::makeFilled();
  for (RecordingFormatEnum format : FORMATS) {
    zor_test::RecordingSerializer serializer(format);
    bool_t flag = FALSE;
    ASSERT_EQ(written->writeSerialized(&serializer, FALSE, flag), TRUE) << formatName(format);
    zor_test::RecordingDeserializer deserializer(serializer.m_document, format);
    AllFieldsObject* read = new AllFieldsObject();
    ASSERT_EQ(read->readSerialized(&deserializer), TRUE) << formatName(format);
    EXPECT_EQ(read->findDifferences(*written), std::vector<std::string>()) << formatName(format);
    EXPECT_EQ(read->fields().m_absentOptional, nullptr);
    EXPECT_EQ(read->fields().m_nullObject, nullptr);
    read->release();
  }
  written->release();
}

TEST_F(AllFieldsObjectTest, RoundTripsThroughTheBaseClassesWithTheirExistFlags) {
  AllFieldsObject* written = AllFieldsObject::makeFilled();
  for (RecordingFormatEnum format : FORMATS) {
    zor_core_test::RecordedSerializer serializer(format);
    bool_t flag = FALSE;
    ASSERT_EQ(written->writeSerialized(&serializer, FALSE, flag), TRUE) << formatName(format);
    const Calls& calls = serializer.recording().m_calls;
    // One absent optional value in the object and one in its nested object.
    const bool binary = format != RecordingFormatEnum::TEXT;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "writeSingleBooleanVariable exist_absentOptional=0 element"),
              binary ? 2 : 0)
        << formatName(format);
    zor_core_test::RecordedDeserializer deserializer(serializer.recording().m_document, format);
    AllFieldsObject* read = new AllFieldsObject();
    ASSERT_EQ(read->readSerialized(&deserializer), TRUE) << formatName(format);
    EXPECT_EQ(read->findDifferences(*written), std::vector<std::string>()) << formatName(format);
    read->release();
  }
  written->release();
}

TEST_F(AllFieldsObjectTest, FindsEveryDifferenceAndCopiesCompareEqual) {
  AllFieldsObject* filled = AllFieldsObject::makeFilled();
  AllFieldsObject* copy = static_cast<AllFieldsObject*>(filled->clone());
  EXPECT_EQ(copy->findDifferences(*filled), std::vector<std::string>());
  copy->fields().m_float = 2.5f;
  copy->fields().m_strings[1] = "b";
  copy->fields().m_nested->fields().m_int32 = 8;
  EXPECT_EQ(copy->findDifferences(*filled), (std::vector<std::string>{"float", "strings", "nested.int32"}));
  AllFieldsObject* empty = new AllFieldsObject();
  EXPECT_EQ(empty->findDifferences(*filled).size(), 17u);
  empty->release();
  copy->release();
  filled->release();
}

// A binary format gets every field in declaration order; a text format the simple fields of every
// level (the root level's "guid" first) in the attribute pass and the rest in the element pass.
TEST_F(AllFieldsObjectTest, WritesItsFieldsByTheConvention) {
  AllFieldsObject* object = AllFieldsObject::makeFilled();
  const Calls raw = recordWrite(object, RecordingFormatEnum::RAW);
  ASSERT_GE(raw.size(), 4u);
  EXPECT_EQ(raw.front(), "writeSingleStringVariable guid= attribute");
  EXPECT_EQ(raw[1], "writeSingleBooleanVariable boolean=1 attribute");
  EXPECT_EQ(raw.back(), "writeNullObject");
  const auto position = [](const Calls& p_calls, const std::string& p_prefix) {
    return std::find_if(p_calls.begin(), p_calls.end(),
                        [&](const std::string& p_call) { return p_call.rfind(p_prefix, 0) == 0; }) -
           p_calls.begin();
  };
  EXPECT_LT(position(raw, "writeSinglePointerDoubleVariable absentOptional=null"),
            position(raw, "writeMultipleInt32Variables int32Values[3]={1,-2,300}"));
  EXPECT_LT(position(raw, "beginWriteSingleObject nested AllFieldsObject 6a1f0c3e-2b4d-4e5f-8a9b-0c1d2e3f4a5b"),
            position(raw, "writeNullObject"));

  const Calls text = recordWrite(object, RecordingFormatEnum::TEXT);
  EXPECT_EQ(text.size(), raw.size());
  EXPECT_EQ(text[0], "writeSingleStringVariable guid= attribute");
  EXPECT_EQ(text[14], "writeSinglePointerDoubleVariable absentOptional=null attribute");
  EXPECT_EQ(text[15], "writeMultipleInt32Variables int32Values[3]={1,-2,300} perLine=0");
  // The nested object's own two passes run inside the element pass of the outer one.
  const size_t nested = position(text, "beginWriteSingleObject nested");
  EXPECT_EQ(text[nested + 1], "writeSingleStringVariable guid= attribute");

  const Calls header = recordWrite(object, RecordingFormatEnum::ZBF, TRUE);
  EXPECT_EQ(header.front(), "writeHeaderSingleStringVariable guid");
  EXPECT_NE(std::find(header.begin(), header.end(), "writeHeaderVariable frame 254 0 Rect{int32}"), header.end());
  EXPECT_NE(std::find(header.begin(), header.end(), "beginWriteHeaderStructure AllFieldsObject"), header.end());
  EXPECT_EQ(header.back(), "writeHeaderVariable nullObject 255 0");
  object->release();
}

}  // namespace
