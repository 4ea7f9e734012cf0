// Serialization of the 3x3 and 4x4 matrices: one array field "v", element content rather than an
// attribute, rows of 3 or 4 values in text formats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/recording_deserializer.h"
#include "../support/recording_serializer.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/matrix4x4.h"

namespace {

using namespace zor;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;

typedef std::vector<std::string> Calls;

template <typename M>
M counting() {
  M matrix;
  for (unsigned int i = 0; i < M::ELEMENT_COUNT; ++i) {
    matrix.setValue(i, static_cast<decltype(matrix.getValue(0))>(i + 1) / 4);
  }
  return matrix;
}

template <typename M>
Calls writeCalls(const M& p_matrix, RecordingFormatEnum p_format, bool_t p_header) {
  RecordingSerializer serializer(p_format);
  bool_t flag = FALSE;
  EXPECT_EQ(p_matrix.writeSerialized(&serializer, p_header, flag), TRUE);
  return serializer.m_calls;
}

const char* const MATRIX3_ARRAY = "writeMultipleFloatVariables v[9]={0.25,0.5,0.75,1,1.25,1.5,1.75,2,2.25} perLine=3";
const char* const MATRIX4_ARRAY =
    "writeMultipleDoubleVariables v[16]={0.25,0.5,0.75,1,1.25,1.5,1.75,2,2.25,2.5,2.75,3,3.25,3.5,3.75,4} perLine=4";

// Binary formats get the array in their one pass, text formats in the second pass only.
TEST(MatrixSerialization, TheArrayGoesOutOnceInIndexOrder) {
  for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF, RecordingFormatEnum::TEXT}) {
    EXPECT_EQ(writeCalls(counting<Matrix3x3<float>>(), format, FALSE), Calls{MATRIX3_ARRAY});
    EXPECT_EQ(writeCalls(counting<Matrix4x4<double>>(), format, FALSE), Calls{MATRIX4_ARRAY});
  }
  EXPECT_EQ(writeCalls(Matrix3x3<double>(), RecordingFormatEnum::RAW, FALSE),
            Calls{"writeMultipleDoubleVariables v[9]={1,0,0,0,1,0,0,0,1} perLine=3"});
  EXPECT_EQ(writeCalls(Matrix4x4<float>(), RecordingFormatEnum::TEXT, FALSE),
            Calls{"writeMultipleFloatVariables v[16]={1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1} perLine=4"});
}

// The attribute pass writes nothing, and no pass asks the format.
TEST(MatrixSerialization, OnePassWritesTheArrayUnlessItIsTheAttributePass) {
  const Matrix3x3<float> matrix = counting<Matrix3x3<float>>();
  for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::TEXT}) {
    RecordingSerializer serializer(format);
    bool_t flag = FALSE;
    EXPECT_EQ(matrix.writeSerialized_This(&serializer, TRUE, FALSE, flag), TRUE);
    EXPECT_EQ(serializer.m_calls, Calls{});
    EXPECT_EQ(matrix.writeSerialized_This(&serializer, FALSE, FALSE, flag), TRUE);
    EXPECT_EQ(serializer.m_calls, Calls{MATRIX3_ARRAY});
    EXPECT_EQ(serializer.m_isBinaryQueries, 0u);
  }
}

TEST(MatrixSerialization, HeaderModeDeclaresTheArrayOncePerPass) {
  EXPECT_EQ(writeCalls(Matrix3x3<float>(), RecordingFormatEnum::ZBF, TRUE),
            Calls{"writeHeaderMultipleFloatVariables v[9]"});
  EXPECT_EQ(writeCalls(Matrix3x3<double>(), RecordingFormatEnum::TEXT, TRUE),
            (Calls{"writeHeaderMultipleDoubleVariables v[9]", "writeHeaderMultipleDoubleVariables v[9]"}));
  EXPECT_EQ(writeCalls(Matrix4x4<float>(), RecordingFormatEnum::RAW, TRUE),
            Calls{"writeHeaderMultipleFloatVariables v[16]"});

  RecordingSerializer serializer(RecordingFormatEnum::ZBF);
  bool_t flag = TRUE;
  EXPECT_EQ(Matrix4x4<double>().writeSerialized(&serializer, TRUE, flag), TRUE);
  EXPECT_EQ(flag, TRUE);
  EXPECT_EQ(serializer.m_calls, Calls{"writeHeaderMultipleDoubleVariables v[16] flag"});
}

template <typename M>
void expectRoundTrip(const char* p_read) {
  const M matrix = counting<M>();
  for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF, RecordingFormatEnum::TEXT}) {
    RecordingSerializer serializer(format);
    bool_t flag = FALSE;
    ASSERT_EQ(matrix.writeSerialized(&serializer, FALSE, flag), TRUE);
    RecordingDeserializer deserializer(serializer.m_document, format);
    M read;
    EXPECT_EQ(read.readSerialized(&deserializer), TRUE);
    EXPECT_EQ(read == matrix, TRUE) << static_cast<int>(format);
    EXPECT_EQ(deserializer.m_calls, Calls{p_read});
  }
}

TEST(MatrixSerialization, RoundTripsThroughEveryFormat) {
  expectRoundTrip<Matrix3x3<float>>("readMultipleFloatVariables v[9]");
  expectRoundTrip<Matrix3x3<double>>("readMultipleDoubleVariables v[9]");
  expectRoundTrip<Matrix4x4<float>>("readMultipleFloatVariables v[16]");
  expectRoundTrip<Matrix4x4<double>>("readMultipleDoubleVariables v[16]");
}

// A read that fails, or a source without the array, leaves every element as it was.
TEST(MatrixSerialization, AnUnreadArrayKeepsTheElements) {
  const Matrix3x3<float> before = counting<Matrix3x3<float>>();

  RecordedNode shortArray;
  shortArray.addValues("Float", "v", {"1", "2", "3", "4"});
  RecordingDeserializer refusing(shortArray, RecordingFormatEnum::RAW);
  Matrix3x3<float> read = before;
  EXPECT_EQ(read.readSerialized(&refusing), FALSE);
  EXPECT_EQ(read == before, TRUE);

  RecordingDeserializer absent(RecordedNode(), RecordingFormatEnum::TEXT);
  EXPECT_EQ(read.readSerialized(&absent), TRUE);
  EXPECT_EQ(read == before, TRUE);
  EXPECT_EQ(absent.m_calls, Calls{"readMultipleFloatVariables v[9] (absent)"});
}

TEST(MatrixSerialization, AFailedWriteIsTheResult) {
  RecordingSerializer serializer(RecordingFormatEnum::TEXT);
  serializer.m_refusedName = "v";
  bool_t flag = FALSE;
  EXPECT_EQ(Matrix4x4<float>().writeSerialized(&serializer, FALSE, flag), FALSE);
  EXPECT_EQ(Matrix4x4<float>().writeSerialized(&serializer, TRUE, flag), FALSE);
  // The header attempt stops after the first (attribute) pass fails.
  EXPECT_EQ(serializer.m_calls,
            (Calls{"writeMultipleFloatVariables v[16]={1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1} perLine=4 => FALSE",
                   "writeHeaderMultipleFloatVariables v[16] => FALSE"}));
}

}  // namespace
