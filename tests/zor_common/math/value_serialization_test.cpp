// Serialization of the math and colour values made of number fields (rationals, complex numbers,
// scalars, vectors, RGB and RGBA colours): the exact calls in each pass mode, round trips through
// every format, and reads and writes that fail or meet absent fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/recording_deserializer.h"
#include "../support/recording_serializer.h"
#include "zor_common/math/color.h"
#include "zor_common/math/complex.h"
#include "zor_common/math/rational.h"
#include "zor_common/math/scalar.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/vector3.h"
#include "zor_common/math/vector4.h"

namespace {

using namespace zor;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;

typedef std::vector<std::string> Calls;

template <typename V>
Calls writeCalls(const V& p_value, RecordingFormatEnum p_format, bool_t p_header, bool_t p_expected = TRUE) {
  RecordingSerializer serializer(p_format);
  bool_t flag = FALSE;
  EXPECT_EQ(p_value.writeSerialized(&serializer, p_header, flag), p_expected);
  EXPECT_EQ(flag, FALSE);
  return serializer.m_calls;
}

Calls twice(const Calls& p_calls) {
  Calls calls = p_calls;
  calls.insert(calls.end(), p_calls.begin(), p_calls.end());
  return calls;
}

const RecordingFormatEnum ALL_FORMATS[] = {RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF,
                                           RecordingFormatEnum::TEXT};

TEST(ValueSerialization, IntegerFieldsGoOutOnceAsDecimalAttributesInEveryFormat) {
  const Calls expected = {"writeSingleInt32Variable n=59940 attribute", "writeSingleInt32Variable d=1000 attribute"};
  for (RecordingFormatEnum format : ALL_FORMATS) {
    EXPECT_EQ(writeCalls(Rational<int32_t>(59940, 1000), format, FALSE), expected);
  }
  EXPECT_EQ(writeCalls(Rational<int64_t>(-5, 0), RecordingFormatEnum::TEXT, FALSE),
            (Calls{"writeSingleInt64Variable n=-5 attribute", "writeSingleInt64Variable d=0 attribute"}));
  EXPECT_EQ(writeCalls(Scalar<uint64_t>(18446744073709551615ull), RecordingFormatEnum::RAW, FALSE),
            (Calls{"writeSingleUInt64Variable v=18446744073709551615 attribute"}));
  EXPECT_EQ(writeCalls(Vector2<uint32_t>(7, 4294967295u), RecordingFormatEnum::ZBF, FALSE),
            (Calls{"writeSingleUInt32Variable x=7 attribute", "writeSingleUInt32Variable y=4294967295 attribute"}));
}

TEST(ValueSerialization, FloatingFieldsGoOutInFieldOrder) {
  EXPECT_EQ(writeCalls(Vector3<float>(0.1f, -0.0f, 2.5f), RecordingFormatEnum::RAW, FALSE),
            (Calls{"writeSingleFloatVariable x=0.1 attribute", "writeSingleFloatVariable y=-0 attribute",
                   "writeSingleFloatVariable z=2.5 attribute"}));
  EXPECT_EQ(writeCalls(ColorRGBA<double>(1, 0.5, 0.25, 0.125), RecordingFormatEnum::TEXT, FALSE),
            (Calls{"writeSingleDoubleVariable r=1 attribute", "writeSingleDoubleVariable g=0.5 attribute",
                   "writeSingleDoubleVariable b=0.25 attribute", "writeSingleDoubleVariable a=0.125 attribute"}));
  EXPECT_EQ(writeCalls(Complex<double>(3, -4), RecordingFormatEnum::ZBF, FALSE),
            (Calls{"writeSingleDoubleVariable r=3 attribute", "writeSingleDoubleVariable i=-4 attribute"}));
  EXPECT_EQ(writeCalls(Vector4<int64_t>(1, 2, 3, 4), RecordingFormatEnum::RAW, FALSE),
            (Calls{"writeSingleInt64Variable x=1 attribute", "writeSingleInt64Variable y=2 attribute",
                   "writeSingleInt64Variable z=3 attribute", "writeSingleInt64Variable w=4 attribute"}));
  EXPECT_EQ(writeCalls(ColorRGB<float>(1, 0, 0.75f), RecordingFormatEnum::RAW, FALSE),
            (Calls{"writeSingleFloatVariable r=1 attribute", "writeSingleFloatVariable g=0 attribute",
                   "writeSingleFloatVariable b=0.75 attribute"}));
}

// Text formats write every number field in the attribute pass and nothing in the second; the
// binary formats write them in their one pass, which is not the attribute pass.
TEST(ValueSerialization, PassRuleOfNumberFields) {
  const Vector2<int32_t> vector(3, -4);
  const Calls fields = {"writeSingleInt32Variable x=3 attribute", "writeSingleInt32Variable y=-4 attribute"};
  struct Case {
    RecordingFormatEnum m_format;
    bool_t m_attributePass;
    bool m_writes;
  };
  const Case cases[] = {{RecordingFormatEnum::TEXT, TRUE, true},
                        {RecordingFormatEnum::TEXT, FALSE, false},
                        {RecordingFormatEnum::RAW, FALSE, true},
                        {RecordingFormatEnum::RAW, TRUE, true},
                        {RecordingFormatEnum::ZBF, FALSE, true}};
  for (const Case& testCase : cases) {
    RecordingSerializer serializer(testCase.m_format);
    bool_t flag = FALSE;
    EXPECT_EQ(vector.writeSerialized_This(&serializer, testCase.m_attributePass, FALSE, flag), TRUE);
    EXPECT_EQ(serializer.m_calls, testCase.m_writes ? fields : Calls{})
        << static_cast<int>(testCase.m_format) << " " << +testCase.m_attributePass;
  }
}

// Declarations ignore the pass: a text serializer gets them in both passes, a binary one once.
TEST(ValueSerialization, HeaderModeDeclaresEveryFieldOncePerPass) {
  const Calls rational = {"writeHeaderSingleInt32Variable n", "writeHeaderSingleInt32Variable d"};
  EXPECT_EQ(writeCalls(Rational<int32_t>(1, 2), RecordingFormatEnum::ZBF, TRUE), rational);
  EXPECT_EQ(writeCalls(Rational<int32_t>(1, 2), RecordingFormatEnum::RAW, TRUE), rational);
  EXPECT_EQ(writeCalls(Rational<int32_t>(1, 2), RecordingFormatEnum::TEXT, TRUE), twice(rational));

  const Calls color = {"writeHeaderSingleFloatVariable r", "writeHeaderSingleFloatVariable g",
                       "writeHeaderSingleFloatVariable b", "writeHeaderSingleFloatVariable a"};
  EXPECT_EQ(writeCalls(ColorRGBA<float>(), RecordingFormatEnum::ZBF, TRUE), color);
  EXPECT_EQ(writeCalls(ColorRGBA<float>(), RecordingFormatEnum::TEXT, TRUE), twice(color));

  EXPECT_EQ(writeCalls(Scalar<uint32_t>(), RecordingFormatEnum::ZBF, TRUE),
            (Calls{"writeHeaderSingleUInt32Variable v"}));
  EXPECT_EQ(writeCalls(Vector2<uint64_t>(), RecordingFormatEnum::ZBF, TRUE),
            (Calls{"writeHeaderSingleUInt64Variable x", "writeHeaderSingleUInt64Variable y"}));
  EXPECT_EQ(writeCalls(Vector3<double>(), RecordingFormatEnum::ZBF, TRUE),
            (Calls{"writeHeaderSingleDoubleVariable x", "writeHeaderSingleDoubleVariable y",
                   "writeHeaderSingleDoubleVariable z"}));
}

TEST(ValueSerialization, HeaderModeHandsTheFlagThroughUnchanged) {
  RecordingSerializer serializer(RecordingFormatEnum::ZBF);
  bool_t flag = TRUE;
  EXPECT_EQ(Complex<float>(1, 2).writeSerialized(&serializer, TRUE, flag), TRUE);
  EXPECT_EQ(flag, TRUE);
  EXPECT_EQ(serializer.m_calls,
            (Calls{"writeHeaderSingleFloatVariable r flag", "writeHeaderSingleFloatVariable i flag"}));
}

// A value written by each format and read back by the same format, field by field.
template <typename V>
void expectRoundTrip(const V& p_value, const Calls& p_reads) {
  for (RecordingFormatEnum format : ALL_FORMATS) {
    RecordingSerializer serializer(format);
    bool_t flag = FALSE;
    ASSERT_EQ(p_value.writeSerialized(&serializer, FALSE, flag), TRUE);
    RecordingDeserializer deserializer(serializer.m_document, format);
    V read;
    EXPECT_EQ(read.readSerialized(&deserializer), TRUE) << p_value.getClassName().getData();
    EXPECT_EQ(read == p_value, TRUE) << p_value.getClassName().getData() << " format " << static_cast<int>(format);
    EXPECT_EQ(deserializer.m_calls, p_reads) << p_value.getClassName().getData();
  }
}

TEST(ValueSerialization, EveryInstanceRoundTripsThroughEveryFormat) {
  expectRoundTrip(Rational<int32_t>(-2147483647 - 1, 1000), {"readSingleInt32Variable n", "readSingleInt32Variable d"});
  expectRoundTrip(Rational<int64_t>(9223372036854775807, -1),
                  {"readSingleInt64Variable n", "readSingleInt64Variable d"});
  expectRoundTrip(Complex<float>(0.1f, -1e-30f), {"readSingleFloatVariable r", "readSingleFloatVariable i"});
  expectRoundTrip(Complex<double>(0.1, 1e300), {"readSingleDoubleVariable r", "readSingleDoubleVariable i"});
  expectRoundTrip(Scalar<uint32_t>(4294967295u), {"readSingleUInt32Variable v"});
  expectRoundTrip(Scalar<int32_t>(-7), {"readSingleInt32Variable v"});
  expectRoundTrip(Scalar<uint64_t>(18446744073709551615ull), {"readSingleUInt64Variable v"});
  expectRoundTrip(Scalar<int64_t>(-9223372036854775807 - 1), {"readSingleInt64Variable v"});
  expectRoundTrip(Scalar<float>(3.4028235e38f), {"readSingleFloatVariable v"});
  expectRoundTrip(Scalar<double>(-0.0), {"readSingleDoubleVariable v"});
  expectRoundTrip(Vector2<uint32_t>(1, 2), {"readSingleUInt32Variable x", "readSingleUInt32Variable y"});
  expectRoundTrip(Vector2<int32_t>(-1, 2), {"readSingleInt32Variable x", "readSingleInt32Variable y"});
  expectRoundTrip(Vector2<uint64_t>(1, 2), {"readSingleUInt64Variable x", "readSingleUInt64Variable y"});
  expectRoundTrip(Vector2<int64_t>(-1, 2), {"readSingleInt64Variable x", "readSingleInt64Variable y"});
  expectRoundTrip(Vector2<float>(0.3f, 0.7f), {"readSingleFloatVariable x", "readSingleFloatVariable y"});
  expectRoundTrip(Vector2<double>(0.3, 0.7), {"readSingleDoubleVariable x", "readSingleDoubleVariable y"});
  const Calls vector3Int = {"readSingleInt32Variable x", "readSingleInt32Variable y", "readSingleInt32Variable z"};
  expectRoundTrip(Vector3<int32_t>(1, -2, 3), vector3Int);
  expectRoundTrip(Vector3<uint64_t>(1, 2, 3),
                  {"readSingleUInt64Variable x", "readSingleUInt64Variable y", "readSingleUInt64Variable z"});
  expectRoundTrip(Vector3<double>(1.5, -2.25, 1e-300),
                  {"readSingleDoubleVariable x", "readSingleDoubleVariable y", "readSingleDoubleVariable z"});
  expectRoundTrip(Vector4<uint32_t>(1, 2, 3, 4), {"readSingleUInt32Variable x", "readSingleUInt32Variable y",
                                                  "readSingleUInt32Variable z", "readSingleUInt32Variable w"});
  expectRoundTrip(Vector4<float>(0.1f, 0.2f, 0.3f, 0.4f), {"readSingleFloatVariable x", "readSingleFloatVariable y",
                                                           "readSingleFloatVariable z", "readSingleFloatVariable w"});
  expectRoundTrip(ColorRGB<float>(1, 0.5f, 0.2f),
                  {"readSingleFloatVariable r", "readSingleFloatVariable g", "readSingleFloatVariable b"});
  expectRoundTrip(ColorRGB<double>(1, 0.5, 0.2),
                  {"readSingleDoubleVariable r", "readSingleDoubleVariable g", "readSingleDoubleVariable b"});
  expectRoundTrip(ColorRGBA<float>(0.9f, 0.8f, 0.7f, 0.6f), {"readSingleFloatVariable r", "readSingleFloatVariable g",
                                                             "readSingleFloatVariable b", "readSingleFloatVariable a"});
  expectRoundTrip(ColorRGBA<double>(0.9, 0.8, 0.7, 0.6), {"readSingleDoubleVariable r", "readSingleDoubleVariable g",
                                                          "readSingleDoubleVariable b", "readSingleDoubleVariable a"});
}

TEST(ValueSerialization, AReadThatFailsKeepsTheFieldsReadSoFarAndLeavesTheRest) {
  RecordingSerializer serializer(RecordingFormatEnum::RAW);
  bool_t flag = FALSE;
  ASSERT_EQ(Vector3<float>(1, 2, 3).writeSerialized(&serializer, FALSE, flag), TRUE);
  RecordingDeserializer deserializer(serializer.m_document, RecordingFormatEnum::RAW);
  deserializer.m_refusedName = "y";
  Vector3<float> read(7, 8, 9);
  EXPECT_EQ(read.readSerialized(&deserializer), FALSE);
  EXPECT_EQ(read == Vector3<float>(1, 8, 9), TRUE);
  EXPECT_EQ(deserializer.m_calls, (Calls{"readSingleFloatVariable x", "readSingleFloatVariable y => FALSE"}));
}

TEST(ValueSerialization, AnAbsentFieldKeepsItsValueAndTheReadSucceeds) {
  RecordedNode document;
  document.addValue("Int32", "n", "1");
  for (RecordingFormatEnum format : {RecordingFormatEnum::ZBF, RecordingFormatEnum::TEXT}) {
    RecordingDeserializer deserializer(document, format);
    Rational<int32_t> read(5, 7);
    EXPECT_EQ(read.readSerialized(&deserializer), TRUE);
    EXPECT_EQ(read == Rational<int32_t>(1, 7), TRUE);
    EXPECT_EQ(deserializer.m_calls, (Calls{"readSingleInt32Variable n", "readSingleInt32Variable d (absent)"}));
  }
}

TEST(ValueSerialization, AWriteThatFailsEndsTheValueAtOnce) {
  for (RecordingFormatEnum format : ALL_FORMATS) {
    RecordingSerializer serializer(format);
    serializer.m_refusedName = "g";
    bool_t flag = FALSE;
    EXPECT_EQ(ColorRGBA<float>(1, 1, 1, 1).writeSerialized(&serializer, FALSE, flag), FALSE);
    EXPECT_EQ(serializer.m_calls,
              (Calls{"writeSingleFloatVariable r=1 attribute", "writeSingleFloatVariable g=1 attribute => FALSE"}));
  }
  RecordingSerializer serializer(RecordingFormatEnum::TEXT);
  serializer.m_refusedName = "d";
  bool_t flag = FALSE;
  EXPECT_EQ(Rational<int32_t>(1, 2).writeSerialized(&serializer, TRUE, flag), FALSE);
  EXPECT_EQ(serializer.m_calls,
            (Calls{"writeHeaderSingleInt32Variable n", "writeHeaderSingleInt32Variable d => FALSE"}));
}

}  // namespace
