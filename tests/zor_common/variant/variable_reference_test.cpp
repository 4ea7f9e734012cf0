// Typed references: the scalar conversion table, the text, GUID and object changes, their
// refusals with the WARN line, and the refusal of a reference without address.
#include "zor_common/variant/variable_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../object/minimal_object.h"
#include "zor_common/base/guid.h"
#include "zor_common/object/i_object.h"
#include "zor_common/text/string.h"

using zor::bool_t;
using zor::VariableReference;
using zor::VariableTypeEnum;

namespace {

// Storage for one variable of any scalar type, inspected through the member of its type.
union Scalar {
  bool_t b;
  int8_t i8;
  uint8_t u8;
  int16_t i16;
  uint16_t u16;
  int32_t i32;
  uint32_t u32;
  int64_t i64;
  uint64_t u64;
  float f;
  double d;
};

struct ScalarCase {
  const char* name;
  VariableTypeEnum target;
  std::function<bool_t(VariableReference*)> change;
  std::function<bool(const Scalar&)> check;
};

TEST(VariableReferenceTest, ScalarChangesConvertByTheTable) {
  using T = VariableTypeEnum;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<ScalarCase> cases = {
      {"int32 -1 into uint8", T::ZOR_VARIABLE_UINT8, [](auto r) { return r->changeValueInt32(-1); },
       [](const Scalar& s) { return s.u8 == 255; }},
      {"int32 -1 into bool", T::ZOR_VARIABLE_BOOL, [](auto r) { return r->changeValueInt32(-1); },
       [](const Scalar& s) { return s.b == 1; }},
      {"int32 -1 into double", T::ZOR_VARIABLE_DOUBLE, [](auto r) { return r->changeValueInt32(-1); },
       [](const Scalar& s) { return s.d == -1.0; }},
      {"int32 -1 into enum", T::ZOR_VARIABLE_ENUM, [](auto r) { return r->changeValueInt32(-1); },
       [](const Scalar& s) { return s.i32 == -1; }},
      {"uint32 max into int32", T::ZOR_VARIABLE_INT32, [](auto r) { return r->changeValueUInt32(4294967295u); },
       [](const Scalar& s) { return s.i32 == -1; }},
      {"uint32 max into float", T::ZOR_VARIABLE_FLOAT, [](auto r) { return r->changeValueUInt32(4294967295u); },
       [](const Scalar& s) { return s.f == 4294967296.0f; }},
      {"int8 -1 into uint16", T::ZOR_VARIABLE_UINT16, [](auto r) { return r->changeValueInt8(-1); },
       [](const Scalar& s) { return s.u16 == 65535; }},
      {"uint8 255 into int16", T::ZOR_VARIABLE_INT16, [](auto r) { return r->changeValueUInt8(255); },
       [](const Scalar& s) { return s.i16 == 255; }},
      {"uint8 7 into bool", T::ZOR_VARIABLE_BOOL, [](auto r) { return r->changeValueUInt8(7); },
       [](const Scalar& s) { return s.b == 1; }},
      {"double 2.9 into int16", T::ZOR_VARIABLE_INT16, [](auto r) { return r->changeValueDouble(2.9); },
       [](const Scalar& s) { return s.i16 == 2; }},
      {"double -2.9 into int16", T::ZOR_VARIABLE_INT16, [](auto r) { return r->changeValueDouble(-2.9); },
       [](const Scalar& s) { return s.i16 == -2; }},
      {"double 300.7 into uint8", T::ZOR_VARIABLE_UINT8, [](auto r) { return r->changeValueDouble(300.7); },
       [](const Scalar& s) { return s.u8 == 44; }},
      {"double -1 into uint32", T::ZOR_VARIABLE_UINT32, [](auto r) { return r->changeValueDouble(-1.0); },
       [](const Scalar& s) { return s.u32 == 4294967295u; }},
      {"double 1e19 into uint64", T::ZOR_VARIABLE_UINT64, [](auto r) { return r->changeValueDouble(1e19); },
       [](const Scalar& s) { return s.u64 == 10000000000000000000ull; }},
      {"double 3e9 into int64", T::ZOR_VARIABLE_INT64, [](auto r) { return r->changeValueDouble(3e9); },
       [](const Scalar& s) { return s.i64 == 3000000000ll; }},
      {"float NaN into bool", T::ZOR_VARIABLE_BOOL, [nan](auto r) { return r->changeValueFloat(float(nan)); },
       [](const Scalar& s) { return s.b == 1; }},
      {"float 0.5 into double", T::ZOR_VARIABLE_DOUBLE, [](auto r) { return r->changeValueFloat(0.5f); },
       [](const Scalar& s) { return s.d == 0.5; }},
      {"bool 1 into float", T::ZOR_VARIABLE_FLOAT, [](auto r) { return r->changeValueBool(1); },
       [](const Scalar& s) { return s.f == 1.0f; }},
      {"bool 0 into int64", T::ZOR_VARIABLE_INT64, [](auto r) { return r->changeValueBool(0); },
       [](const Scalar& s) { return s.i64 == 0; }},
      // A bool_t source reaches a bool_t target unchanged, but any other target as 1 or 0.
      {"bool 7 into bool", T::ZOR_VARIABLE_BOOL, [](auto r) { return r->changeValueBool(7); },
       [](const Scalar& s) { return s.b == 7; }},
      {"bool 7 into uint8", T::ZOR_VARIABLE_UINT8, [](auto r) { return r->changeValueBool(7); },
       [](const Scalar& s) { return s.u8 == 1; }},
      {"uint64 max into int64", T::ZOR_VARIABLE_INT64,
       [](auto r) { return r->changeValueUInt64(18446744073709551615ull); },
       [](const Scalar& s) { return s.i64 == -1; }},
      {"int64 -2 into uint32", T::ZOR_VARIABLE_UINT32, [](auto r) { return r->changeValueInt64(-2); },
       [](const Scalar& s) { return s.u32 == 4294967294u; }},
      {"uint16 65535 into double", T::ZOR_VARIABLE_DOUBLE, [](auto r) { return r->changeValueUInt16(65535); },
       [](const Scalar& s) { return s.d == 65535.0; }},
      {"int16 -300 into int8", T::ZOR_VARIABLE_INT8, [](auto r) { return r->changeValueInt16(-300); },
       [](const Scalar& s) { return s.i8 == -44; }},
  };
  for (const ScalarCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scalar storage;
    memset(&storage, 0xAB, sizeof(storage));
    VariableReference* reference = new VariableReference(c.target, &storage);
    EXPECT_EQ(c.change(reference), TRUE);
    EXPECT_TRUE(c.check(storage));
    reference->release();
  }
}

TEST(VariableReferenceTest, KeepsItsTypeAndAddress) {
  int32_t value = 0;
  VariableReference* reference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_INT32, &value);
  EXPECT_EQ(reference->getType(), VariableTypeEnum::ZOR_VARIABLE_INT32);
  EXPECT_EQ(reference->getPointer(), &value);
  reference->release();
}

struct RefusalCase {
  const char* name;
  VariableTypeEnum target;
  std::function<bool_t(VariableReference*)> change;
  const char* line;
};

TEST(VariableReferenceTest, RefusalsWriteNothingAndNameBothTypes) {
  using T = VariableTypeEnum;
  const std::vector<RefusalCase> cases = {
      {"string into int32", T::ZOR_VARIABLE_INT32, [](auto r) { return r->changeValueString(zor::String("12")); },
       "WARN : Unable to convert String to type:int32_t\n"},
      {"int32 into string", T::ZOR_VARIABLE_STRING, [](auto r) { return r->changeValueInt32(1); },
       "WARN : Unable to convert int32_t to type:String\n"},
      {"double into vector", T::ZOR_VARIABLE_VECTOR2_DOUBLE, [](auto r) { return r->changeValueDouble(1.0); },
       "WARN : Unable to convert double to type:Vector2<double>\n"},
      {"guid into object GUID reference", T::ZOR_VARIABLE_GUID_OBJECT_REFERENCE,
       [](auto r) { return r->changeValueGUID(zor::GUID_t{}); },
       "WARN : Unable to convert GUID_t to type:ObjectGUIDReference\n"},
      {"bool into a tag without text", T::ZOR_VARIABLE_VECTOR2_UINT32, [](auto r) { return r->changeValueBool(1); },
       "WARN : Unable to convert bool_t to type:Unknown\n"},
      {"object into uint8", T::ZOR_VARIABLE_UINT8, [](auto r) { return r->changeValueObjectReference(nullptr, 0); },
       "WARN : Unable to convert IObject * to type:uint8_t\n"},
      {"float into enum-less tag 82", static_cast<T>(82), [](auto r) { return r->changeValueFloat(1.0f); },
       "WARN : Unable to convert float to type:Unknown\n"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    unsigned char storage[64];
    memset(storage, 0x5A, sizeof(storage));
    VariableReference* reference = new VariableReference(c.target, storage);
    testing::internal::CaptureStdout();
    EXPECT_EQ(c.change(reference), FALSE);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
    for (unsigned char byte : storage) {
      ASSERT_EQ(byte, 0x5A);
    }
    reference->release();
  }
}

TEST(VariableReferenceTest, TextAndGUIDChangesAssign) {
  zor::String text("old");
  VariableReference* textReference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_STRING, &text);
  EXPECT_EQ(textReference->changeValueString(zor::String("new text")), TRUE);
  EXPECT_EQ(std::string(text.getData()), "new text");
  textReference->release();

  zor::GUID_t guid{};
  zor::GUID_t source;
  for (int i = 0; i < 16; ++i) {
    source.m_bytes[i] = uint8_t(i + 1);
  }
  VariableReference* guidReference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_GUID, &guid);
  EXPECT_EQ(guidReference->changeValueGUID(source), TRUE);
  EXPECT_TRUE(guid == source);
  guidReference->release();
}

TEST(VariableReferenceTest, ObjectChangesTakeTheNewReferenceBeforeReleasingTheOld) {
  using zor_test::g_liveMinimalObjects;
  using zor_test::MinimalObject;
  const int liveBefore = g_liveMinimalObjects;
  zor::IObject* variable = nullptr;
  VariableReference* reference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE, &variable);

  MinimalObject* first = new MinimalObject();
  EXPECT_EQ(reference->changeValueObjectReference(first, FALSE), TRUE);
  EXPECT_EQ(variable, first);
  EXPECT_EQ(first->getRefCount(), 1u);

  // Storing the object already held keeps it alive with its count unchanged.
  EXPECT_EQ(reference->changeValueObjectReference(first, FALSE), TRUE);
  EXPECT_EQ(variable, first);
  EXPECT_EQ(first->getRefCount(), 1u);

  // A clone replaces it; the variable's reference to the first object is given up.
  EXPECT_EQ(reference->changeValueObjectReference(first, TRUE), TRUE);
  EXPECT_NE(variable, first);
  EXPECT_EQ(variable->getRefCount(), 0u);
  EXPECT_EQ(first->getRefCount(), 0u);
  EXPECT_EQ(g_liveMinimalObjects, liveBefore + 2);

  // Null releases what the variable held.
  EXPECT_EQ(reference->changeValueObjectReference(nullptr, FALSE), TRUE);
  EXPECT_EQ(variable, nullptr);
  EXPECT_EQ(g_liveMinimalObjects, liveBefore + 1);
  first->release();
  EXPECT_EQ(g_liveMinimalObjects, liveBefore);
  reference->release();
}

TEST(VariableReferenceTest, ReferencesWithoutAddressRefuseEveryChange) {
  using T = VariableTypeEnum;
  const std::vector<std::pair<T, std::function<bool_t(VariableReference*)>>> cases = {
      {T::ZOR_VARIABLE_BOOL, [](auto r) { return r->changeValueBool(1); }},
      {T::ZOR_VARIABLE_INT32, [](auto r) { return r->changeValueInt32(1); }},
      {T::ZOR_VARIABLE_DOUBLE, [](auto r) { return r->changeValueDouble(1.0); }},
      {T::ZOR_VARIABLE_UINT64, [](auto r) { return r->changeValueUInt64(1); }},
      {T::ZOR_VARIABLE_STRING, [](auto r) { return r->changeValueString(zor::String("x")); }},
      {T::ZOR_VARIABLE_GUID, [](auto r) { return r->changeValueGUID(zor::GUID_t{}); }},
      {T::ZOR_VARIABLE_OBJECT_REFERENCE, [](auto r) { return r->changeValueObjectReference(nullptr, 0); }},
  };
  for (const auto& c : cases) {
    VariableReference* reference = new VariableReference(c.first, nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(c.second(reference), FALSE);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.rfind("WARN : Unable to change variable of type:", 0), 0u) << output;
    EXPECT_NE(output.find("through a reference without address"), std::string::npos) << output;
    reference->release();
  }
}

}  // namespace
