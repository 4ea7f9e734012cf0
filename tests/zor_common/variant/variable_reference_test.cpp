// Typed references: the scalar conversion table, the value-type and colour changes, the text,
// GUID, shared-string and object changes, their refusals with the WARN line, and the refusal of a
// reference without address.
#include "zor_common/reflection/variable_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "../object/minimal_object.h"
#include "zor_common/support/log_test_support.h"
#include "variant_test_support.h"
#include "zor_common/base/guid.h"
#include "zor_common/layout/box.h"
#include "zor_common/layout/box_size.h"
#include "zor_common/layout/ext_box.h"
#include "zor_common/layout/ext_dimension.h"
#include "zor_common/layout/ext_position.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/ext_vector2.h"
#include "zor_common/layout/ext_vector3.h"
#include "zor_common/layout/rect.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/vector3.h"
#include "zor_common/math/vector4.h"
#include "zor_common/object/i_object.h"
#include "zor_common/text/string.h"

using zor::bool_t;
using zor::VariableReference;
using zor::VariableTypeEnum;
using zor_test::capturedOutput;
using zor_test::PatternedStorage;

namespace {

// Storage for one variable of any scalar type, inspected through the member of its type.
union Scalar {
  // All members start at the union's address, so &storage can stand for a variable of any scalar
  // tag. A check must read the member that belongs to its target tag; enumerations use i32.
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

using VariableReferenceLogTest = zor_test::InstalledLogFixture;

// One conversion: the method called in change fixes the source type, target fixes the destination,
// and check reads the union member of that destination. The three must agree, because the
// reference knows its variable only by tag and address.
struct ScalarCase {
  const char* name;
  VariableTypeEnum target;
  std::function<bool_t(VariableReference*)> change;
  std::function<bool(const Scalar&)> check;
};

// Every pair of scalar types listed here converts and reports TRUE, even where the value does not
// fit. Loss of range or fraction is not a refusal; only kinds that do not convert at all are
// refused, in the tests further down.
TEST(VariableReferenceTest, ScalarChangesConvertByTheTable) {
  using T = VariableTypeEnum;
  // Doubles lose their fraction toward zero, so 2.9 gives 2 and -2.9 gives -2. Out of range they
  // wrap: 300.7 becomes 300, and 300 - 256 = 44 in a uint8_t, while -1 becomes 4294967295 in a
  // uint32_t. A plain C++ cast leaves such cases undefined, so these rows pin the result. 1e19 is
  // above the int64_t range but within that of uint64_t, and must arrive exactly.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Integers wrap to the width of the target: -1 gives 255 in a uint8_t, and -300 + 256 = -44 in
  // an int8_t. The largest uint32_t has no exact float and rounds up to 4294967296. Into bool_t
  // any number other than 0 becomes 1, NaN included, since NaN compares unequal to 0.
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
    // The fill makes a missing or too narrow write visible. For "bool 0 into int64" all eight
    // bytes must turn from 0xAB to 0; writing a single byte would leave a number other than 0.
    memset(&storage, 0xAB, sizeof(storage));
    VariableReference* reference = new VariableReference(c.target, &storage);
    EXPECT_EQ(c.change(reference), TRUE);
    EXPECT_TRUE(c.check(storage));
    reference->release();
  }
}

TEST(VariableReferenceTest, KeepsItsTypeAndAddress) {
  int32_t value = 0;
  // The reference stores the address, not a copy of the value, so the variable has to outlive
  // every change made through it. Releasing the reference leaves the variable to its owner, here
  // the stack.
  VariableReference* reference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_INT32, &value);
  EXPECT_EQ(reference->getType(), VariableTypeEnum::ZOR_VARIABLE_INT32);
  EXPECT_EQ(reference->getPointer(), &value);
  reference->release();
}

// One refused change. The line is the complete text expected on stdout, line break included, and
// it is compared for equality, so a second message would fail the case as well.
struct RefusalCase {
  const char* name;
  VariableTypeEnum target;
  std::function<bool_t(VariableReference*)> change;
  const char* line;
};

// The first type in the message follows from the method called and the second from the reference's
// tag. A refusal returns FALSE, writes one line and leaves the variable as it was.
TEST(VariableReferenceTest, RefusalsWriteNothingAndNameBothTypes) {
  using T = VariableTypeEnum;
  // Two kinds of tag end up as Unknown: one that exists but has no text for messages, such as the
  // uint32 vector, and one past the last enumerator, such as 82. A GUID does not convert into a
  // GUID object reference either, although that type carries a GUID.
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
    // Plain bytes stand in for every target type, strings and vectors included. This works only
    // because a refusal must not touch the variable: a change that was accepted would treat the
    // 0x5A bytes as a live object.
    unsigned char storage[64];
    memset(storage, 0x5A, sizeof(storage));
    VariableReference* reference = new VariableReference(c.target, storage);
    // The capture is closed by GetCapturedStdout before the next turn opens another, as googletest
    // allows only one capture of stdout at a time.
    testing::internal::CaptureStdout();
    EXPECT_EQ(c.change(reference), FALSE);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
    for (unsigned char byte : storage) {
      // ASSERT leaves the test at the first altered byte, which avoids up to 64 failures for a
      // single wrong write.
      ASSERT_EQ(byte, 0x5A);
    }
    reference->release();
  }
}

TEST(VariableReferenceTest, TextAndGUIDChangesAssign) {
  zor::String text("old");
  VariableReference* textReference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_STRING, &text);
  // The change assigns to the existing string, so the variable must already be a constructed
  // String. The source is a temporary that is gone by the next line, yet the text is still
  // readable there, so the variable does not depend on it.
  EXPECT_EQ(textReference->changeValueString(zor::String("new text")), TRUE);
  EXPECT_EQ(std::string(text.getData()), "new text");
  textReference->release();

  zor::GUID_t guid{};
  zor::GUID_t source;
  for (int i = 0; i < 16; ++i) {
    // The bytes run from 1 to 16, all different and none of them 0, so a byte left out or swapped
    // would make the result differ from the source.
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
  // The checks use differences from this starting number, so objects left alive by other tests do
  // not disturb them.
  const int liveBefore = g_liveMinimalObjects;
  zor::IObject* variable = nullptr;
  // The address handed over is that of the pointer variable, not of an object. A change replaces
  // the pointer and moves the counts of the old and the new object.
  VariableReference* reference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE, &variable);

  MinimalObject* first = new MinimalObject();
  // The variable held null, so there is nothing to give up. The stored object gets one count on
  // top of its creator's reference, which getRefCount() does not show.
  EXPECT_EQ(reference->changeValueObjectReference(first, FALSE), TRUE);
  EXPECT_EQ(variable, first);
  EXPECT_EQ(first->getRefCount(), 1u);

  // Storing the object already held keeps it alive with its count unchanged.
  EXPECT_EQ(reference->changeValueObjectReference(first, FALSE), TRUE);
  // The new reference adds one and the old one is given back, so the count ends at 1 as before.
  // Taking before giving back matters when the variable holds the last reference: the other order
  // would destroy the object that is about to be stored.
  EXPECT_EQ(variable, first);
  EXPECT_EQ(first->getRefCount(), 1u);

  // A clone replaces it; the variable's reference to the first object is given up.
  EXPECT_EQ(reference->changeValueObjectReference(first, TRUE), TRUE);
  EXPECT_NE(variable, first);
  // The clone shows 0 because the variable holds the creator's reference itself and adds none. The
  // first object falls from 1 to 0 but lives on through the reference of this test, so two objects
  // are alive.
  EXPECT_EQ(variable->getRefCount(), 0u);
  EXPECT_EQ(first->getRefCount(), 0u);
  EXPECT_EQ(g_liveMinimalObjects, liveBefore + 2);

  // Null releases what the variable held.
  EXPECT_EQ(reference->changeValueObjectReference(nullptr, FALSE), TRUE);
  // Nobody else held the clone, so replacing it with null destroys it, and the live count drops
  // from two above the start to one. The remaining object is the first, which the next line ends.
  EXPECT_EQ(variable, nullptr);
  EXPECT_EQ(g_liveMinimalObjects, liveBefore + 1);
  first->release();
  EXPECT_EQ(g_liveMinimalObjects, liveBefore);
  reference->release();
}

// One change operation of a value type that takes no conversion, with a distinctive source.
struct ValueTypeChange {
  // Kept as a plain number so that the table below also pins the numeric values of the tags; it is
  // cast to the enumeration only when a reference is made.
  int32_t tag;
  // The type's name as the message prints it after "to type:". The same text serves as the source
  // name, with one exception handled in the test.
  std::string text;
  std::function<bool_t(VariableReference*)> changeWithSample;
  std::function<bool(const void*)> holdsSample;
  // Starts a T in raw storage. An accepted change assigns to the variable, which needs a live
  // object there and not just bytes of the right size.
  std::function<void(void*)> construct;
};

// Hides T behind the same three functions for every type, so that one loop can run them all. The
// parameter p_change must be a method taking const T&, so a row that pairs a type with the method
// of another type does not compile.
template <typename T>
ValueTypeChange changeCase(int32_t p_tag, const char* p_text, bool_t (VariableReference::*p_change)(const T&)) {
  // The lambdas capture the sample by value, because this local is gone once the row is returned.
  // Both use the same sample, so what is written and what is expected cannot drift apart.
  const T sample = zor_test::patternedValue<T>(0x3C);
  return {p_tag, p_text, [p_change, sample](VariableReference* r) { return (r->*p_change)(sample); },
          [sample](const void* p) { return *static_cast<const T*>(p) == sample; }, [](void* p) { new (p) T(); }};
}

// The order of the rows matters, because each type is also offered to the row after it and must be
// refused there; neighbours therefore need different tags. The tags run from 14 to 70 without 15,
// 19 to 22 and 25 to 28: 57 numbers less 9 make 48 rows. A new row also changes the count that the
// test below asserts.
std::vector<ValueTypeChange> valueTypeChanges() {
  return {
      changeCase<zor::Vector2<int32_t>>(14, "Vector2<int32_t>", &VariableReference::changeValueVector2Int32),
      changeCase<zor::Vector2<int64_t>>(16, "Vector2<int64_t>", &VariableReference::changeValueVector2Int64),
      changeCase<zor::Vector2<float>>(17, "Vector2<float>", &VariableReference::changeValueVector2Float),
      changeCase<zor::Vector3<float>>(23, "Vector3<float>", &VariableReference::changeValueVector3Float),
      changeCase<zor::Vector4<float>>(29, "Vector4<float>", &VariableReference::changeValueVector4Float),
      changeCase<zor::Vector2<double>>(18, "Vector2<double>", &VariableReference::changeValueVector2Double),
      changeCase<zor::Vector3<double>>(24, "Vector3<double>", &VariableReference::changeValueVector3Double),
      changeCase<zor::Vector4<double>>(30, "Vector4<double>", &VariableReference::changeValueVector4Double),
      changeCase<zor::Matrix3x3<float>>(31, "Matrix3x3<float>", &VariableReference::changeValueMatrix3x3Float),
      changeCase<zor::Matrix4x4<float>>(33, "Matrix4x4<float>", &VariableReference::changeValueMatrix4x4Float),
      changeCase<zor::Matrix3x3<double>>(32, "Matrix3x3<double>", &VariableReference::changeValueMatrix3x3Double),
      changeCase<zor::Matrix4x4<double>>(34, "Matrix4x4<double>", &VariableReference::changeValueMatrix4x4Double),
      changeCase<zor::ExtPositionX<float>>(35, "ExtPositionX<float>", &VariableReference::changeValueExtPositionXFloat),
      changeCase<zor::ExtPositionX<double>>(36, "ExtPositionX<double>",
                                            &VariableReference::changeValueExtPositionXDouble),
      changeCase<zor::ExtPositionY<float>>(37, "ExtPositionY<float>", &VariableReference::changeValueExtPositionYFloat),
      changeCase<zor::ExtPositionY<double>>(38, "ExtPositionY<double>",
                                            &VariableReference::changeValueExtPositionYDouble),
      changeCase<zor::ExtPositionZ<float>>(39, "ExtPositionZ<float>", &VariableReference::changeValueExtPositionZFloat),
      changeCase<zor::ExtPositionZ<double>>(40, "ExtPositionZ<double>",
                                            &VariableReference::changeValueExtPositionZDouble),
      changeCase<zor::ExtDimensionWidth<float>>(41, "ExtDimensionWidth<float>",
                                                &VariableReference::changeValueExtDimensionWidthFloat),
      changeCase<zor::ExtDimensionWidth<double>>(42, "ExtDimensionWidth<double>",
                                                 &VariableReference::changeValueExtDimensionWidthDouble),
      changeCase<zor::ExtDimensionHeight<float>>(43, "ExtDimensionHeight<float>",
                                                 &VariableReference::changeValueExtDimensionHeightFloat),
      changeCase<zor::ExtDimensionHeight<double>>(44, "ExtDimensionHeight<double>",
                                                  &VariableReference::changeValueExtDimensionHeightDouble),
      changeCase<zor::ExtDimensionDepth<float>>(45, "ExtDimensionDepth<float>",
                                                &VariableReference::changeValueExtDimensionDepthFloat),
      changeCase<zor::ExtDimensionDepth<double>>(46, "ExtDimensionDepth<double>",
                                                 &VariableReference::changeValueExtDimensionDepthDouble),
      changeCase<zor::ExtVector2<int32_t>>(47, "ExtVector2<int32_t>", &VariableReference::changeValueExtVector2Int32),
      changeCase<zor::ExtVector2<int64_t>>(48, "ExtVector2<int64_t>", &VariableReference::changeValueExtVector2Int64),
      changeCase<zor::ExtVector2<float>>(49, "ExtVector2<float>", &VariableReference::changeValueExtVector2Float),
      changeCase<zor::ExtVector3<float>>(51, "ExtVector3<float>", &VariableReference::changeValueExtVector3Float),
      changeCase<zor::ExtVector2<double>>(50, "ExtVector2<double>", &VariableReference::changeValueExtVector2Double),
      changeCase<zor::ExtVector3<double>>(52, "ExtVector3<double>", &VariableReference::changeValueExtVector3Double),
      changeCase<zor::RectSize<int32_t>>(53, "RectSize<int32_t>", &VariableReference::changeValueRectSizeInt32),
      changeCase<zor::RectSize<int64_t>>(54, "RectSize<int64_t>", &VariableReference::changeValueRectSizeInt64),
      changeCase<zor::RectSize<float>>(55, "RectSize<float>", &VariableReference::changeValueRectSizeFloat),
      changeCase<zor::RectSize<double>>(56, "RectSize<double>", &VariableReference::changeValueRectSizeDouble),
      changeCase<zor::Rect<int32_t>>(57, "Rect<int32_t>", &VariableReference::changeValueRectInt32),
      changeCase<zor::Rect<int64_t>>(58, "Rect<int64_t>", &VariableReference::changeValueRectInt64),
      changeCase<zor::Rect<float>>(59, "Rect<float>", &VariableReference::changeValueRectFloat),
      changeCase<zor::Rect<double>>(60, "Rect<double>", &VariableReference::changeValueRectDouble),
      changeCase<zor::BoxSize<float>>(61, "BoxSize<float>", &VariableReference::changeValueBoxSizeFloat),
      changeCase<zor::BoxSize<double>>(62, "BoxSize<double>", &VariableReference::changeValueBoxSizeDouble),
      changeCase<zor::Box<float>>(63, "Box<float>", &VariableReference::changeValueBoxFloat),
      changeCase<zor::Box<double>>(64, "Box<double>", &VariableReference::changeValueBoxDouble),
      changeCase<zor::ExtRect<int32_t>>(65, "ExtRect<int32_t>", &VariableReference::changeValueExtRectInt32),
      changeCase<zor::ExtRect<int64_t>>(66, "ExtRect<int64_t>", &VariableReference::changeValueExtRectInt64),
      changeCase<zor::ExtRect<float>>(67, "ExtRect<float>", &VariableReference::changeValueExtRectFloat),
      changeCase<zor::ExtRect<double>>(68, "ExtRect<double>", &VariableReference::changeValueExtRectDouble),
      changeCase<zor::ExtBox<float>>(69, "ExtBox<float>", &VariableReference::changeValueExtBoxFloat),
      changeCase<zor::ExtBox<double>>(70, "ExtBox<double>", &VariableReference::changeValueExtBoxDouble),
  };
}

// Runs each row twice: once on a variable of its own type, where the change must store the sample,
// and once on a variable of the next row's type, where it must refuse, print one line and write
// nothing.
TEST(VariableReferenceTest, ValueTypeChangesWriteOnlyTheirOwnType) {
  const std::vector<ValueTypeChange> cases = valueTypeChanges();
  ASSERT_EQ(cases.size(), 48u);
  for (size_t i = 0; i < cases.size(); ++i) {
    const ValueTypeChange& c = cases[i];
    SCOPED_TRACE(c.text);
    PatternedStorage storage;
    // Must come before the change: until then the storage holds only its pattern and no object
    // that could be assigned to.
    c.construct(storage.m_bytes);
    // The literal tag decides how the reference treats the bytes, so it has to match the type that
    // construct has just placed there. A wrong number in the table fails here, as the change is
    // then refused.
    VariableReference* reference = new VariableReference(static_cast<VariableTypeEnum>(c.tag), storage.m_bytes);
    EXPECT_EQ(c.changeWithSample(reference), TRUE);
    EXPECT_TRUE(c.holdsSample(storage.m_bytes));
    reference->release();

    // Its neighbour in the table is a related type (another element type, a plain rectangle for
    // an anchored one): refused all the same.
    const ValueTypeChange& other = cases[(i + 1) % cases.size()];
    // Left unconstructed on purpose, so that its pattern stays in place and untouched() can notice
    // any write.
    PatternedStorage otherStorage;
    // The tag is that of the next row; the modulus takes row 47, the last, back to row 0, so
    // ExtBox<double> is offered to a Vector2<int32_t>.
    VariableReference* otherReference =
        new VariableReference(static_cast<VariableTypeEnum>(other.tag), otherStorage.m_bytes);
    // As a source, tag 35 prints its name with a blank at the end, so its message has two blanks
    // before "to". As a target the same type prints without it, which is why the table's text
    // cannot simply carry the blank.
    const std::string source = c.tag == 35 ? "ExtPositionX<float> " : c.text;
    // The change runs inside the captured call, so its result and its message are checked for the
    // same attempt and the output of earlier rows cannot mix in.
    EXPECT_EQ(capturedOutput([&] { EXPECT_EQ(c.changeWithSample(otherReference), FALSE); }),
              "WARN : Unable to convert " + source + " to type:" + other.text + "\n");
    EXPECT_TRUE(otherStorage.untouched());
    otherReference->release();
  }
}

// Covers refusals that the neighbour test does not reach, with the message spelled out in full and
// not put together from the table.
TEST(VariableReferenceTest, RefusalLinesOfTheOtherChanges) {
  using T = VariableTypeEnum;
  // Shared strings and objects have a name as a source, "String *" and "IObject *", but none as a
  // target, where they print Unknown. The tag alone decides: a colour is refused by a vector with
  // the same layout, and a string by a shared string. Null sources are refused by type as well,
  // before their value could matter.
  const std::vector<RefusalCase> cases = {
      {"position x float keeps its two blanks", T::ZOR_VARIABLE_VECTOR2_FLOAT,
       [](auto r) { return r->changeValueExtPositionXFloat(zor::ExtPositionX<float>()); },
       "WARN : Unable to convert ExtPositionX<float>  to type:Vector2<float>\n"},
      {"matrix4x4 double into float", T::ZOR_VARIABLE_MATRIX4x4_FLOAT,
       [](auto r) { return r->changeValueMatrix4x4Double(zor::Matrix4x4<double>()); },
       "WARN : Unable to convert Matrix4x4<double> to type:Matrix4x4<float>\n"},
      {"anchored rectangle into rectangle", T::ZOR_VARIABLE_RECT_INT32,
       [](auto r) { return r->changeValueExtRectInt32(zor::ExtRect<int32_t>()); },
       "WARN : Unable to convert ExtRect<int32_t> to type:Rect<int32_t>\n"},
      {"vector into a tag without text", T::ZOR_VARIABLE_VECTOR2_UINT32,
       [](auto r) { return r->changeValueVector2Int32(zor::Vector2<int32_t>()); },
       "WARN : Unable to convert Vector2<int32_t> to type:Unknown\n"},
      {"colour into a vector of the same layout", T::ZOR_VARIABLE_VECTOR4_FLOAT,
       [](auto r) { return r->changeValueColorRGBAFloat(zor::ColorRGBA<float>()); },
       "WARN : Unable to convert ColorRGBA<float> to type:Vector4<float>\n"},
      {"shared string into int32", T::ZOR_VARIABLE_INT32, [](auto r) { return r->changeValueStringReference(nullptr); },
       "WARN : Unable to convert String * to type:int32_t\n"},
      {"shared string into object", T::ZOR_VARIABLE_OBJECT_REFERENCE,
       [](auto r) { return r->changeValueStringReference(nullptr); },
       "WARN : Unable to convert String * to type:Unknown\n"},
      {"string into shared string", T::ZOR_VARIABLE_STRING_REFERENCE,
       [](auto r) { return r->changeValueString(zor::String("x")); },
       "WARN : Unable to convert String to type:Unknown\n"},
      {"object into string", T::ZOR_VARIABLE_STRING, [](auto r) { return r->changeValueObjectReference(nullptr, 1); },
       "WARN : Unable to convert IObject * to type:String\n"},
      {"guid into string", T::ZOR_VARIABLE_STRING, [](auto r) { return r->changeValueGUID(zor::GUID_t{}); },
       "WARN : Unable to convert GUID_t to type:String\n"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    PatternedStorage storage;
    VariableReference* reference = new VariableReference(c.target, storage.m_bytes);
    EXPECT_EQ(capturedOutput([&] { EXPECT_EQ(c.change(reference), FALSE); }), c.line);
    // Again the storage never held a constructed target, so an intact pattern shows that the
    // refusal came before any access that writes.
    EXPECT_TRUE(storage.untouched());
    reference->release();
  }
}

// The rows are filled by position, so the order of these fields must stay in step with the table.
// An a of NaN marks a target without alpha and switches that check off.
struct ColorCase {
  const char* name;
  VariableTypeEnum target;
  std::function<bool_t(VariableReference*)> change;
  // Expected components read back as double; alpha is ignored for targets without one.
  double r, g, b, a;
};

// Reads any of the four colours as doubles, alpha NaN when the colour has none.
void readColor(VariableTypeEnum p_type, const void* p_color, double (&p_out)[4]) {
  // Set before the switch, because the two RGB cases write only the first three elements.
  p_out[3] = std::numeric_limits<double>::quiet_NaN();
  switch (p_type) {
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGB_FLOAT: {
      const auto* c = static_cast<const zor::ColorRGB<float>*>(p_color);
      // Widening float to double is exact, so reading back adds no rounding and the caller can
      // compare with plain equality.
      p_out[0] = c->r, p_out[1] = c->g, p_out[2] = c->b;
      break;
    }
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGB_DOUBLE: {
      const auto* c = static_cast<const zor::ColorRGB<double>*>(p_color);
      p_out[0] = c->r, p_out[1] = c->g, p_out[2] = c->b;
      break;
    }
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT: {
      const auto* c = static_cast<const zor::ColorRGBA<float>*>(p_color);
      p_out[0] = c->r, p_out[1] = c->g, p_out[2] = c->b, p_out[3] = c->a;
      break;
    }
    // Takes every tag not named above as RGBA double. The pointer has no type of its own, so any
    // other tag would be read through the wrong type; the caller passes only the four colour tags.
    default: {
      const auto* c = static_cast<const zor::ColorRGBA<double>*>(p_color);
      p_out[0] = c->r, p_out[1] = c->g, p_out[2] = c->b, p_out[3] = c->a;
      break;
    }
  }
}

// Every source meets every target, sixteen pairs in all. A source without alpha gives 1.0 to a
// target that has one, and a target without alpha drops it.
TEST(VariableReferenceTest, ColourChangesConvertBetweenTheFourColours) {
  using T = VariableTypeEnum;
  // None of these components has an exact binary form, so float and double versions differ:
  // double(0.1f) is about 0.1000000015. Simple values such as 0.5 would be equal either way and
  // would hide a double that passed through float.
  const zor::ColorRGB<float> rgbF(0.1f, 0.2f, 0.3f);
  const zor::ColorRGB<double> rgbD(0.1, 0.2, 0.3);
  const zor::ColorRGBA<float> rgbaF(0.1f, 0.2f, 0.3f, 0.4f);
  const zor::ColorRGBA<double> rgbaD(0.1, 0.2, 0.3, 0.4);
  // Float components widened exactly are double(0.1f) and so on; doubles narrowed are float(0.1).
  const double f1 = double(0.1f), f2 = double(0.2f), f3 = double(0.3f), f4 = double(0.4f);
  // Expected when a double source lands in a float target: rounded once to float, then widened by
  // readColor.
  const double n1 = double(float(0.1)), n2 = double(float(0.2)), n3 = double(float(0.3)), n4 = double(float(0.4));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The four sources are captured by reference. That is fine because the table is used up within
  // this test, while they are still in scope.
  auto fromRgbF = [&](auto r) { return r->changeValueColorRGBFloat(rgbF); };
  auto fromRgbD = [&](auto r) { return r->changeValueColorRGBDouble(rgbD); };
  auto fromRgbaF = [&](auto r) { return r->changeValueColorRGBAFloat(rgbaF); };
  auto fromRgbaD = [&](auto r) { return r->changeValueColorRGBADouble(rgbaD); };
  // The column after the function tells which rounding is expected: f for float sources, n for
  // doubles stored as float, and the plain literals for double into double. The last column is 1.0
  // where alpha is made up, and NaN where the target has none.
  const std::vector<ColorCase> cases = {
      {"rgb float into rgb float", T::ZOR_VARIABLE_COLOR_RGB_FLOAT, fromRgbF, f1, f2, f3, nan},
      {"rgb float into rgb double", T::ZOR_VARIABLE_COLOR_RGB_DOUBLE, fromRgbF, f1, f2, f3, nan},
      {"rgb float into rgba float", T::ZOR_VARIABLE_COLOR_RGBA_FLOAT, fromRgbF, f1, f2, f3, 1.0},
      {"rgb float into rgba double", T::ZOR_VARIABLE_COLOR_RGBA_DOUBLE, fromRgbF, f1, f2, f3, 1.0},
      {"rgb double into rgb float", T::ZOR_VARIABLE_COLOR_RGB_FLOAT, fromRgbD, n1, n2, n3, nan},
      {"rgb double into rgb double", T::ZOR_VARIABLE_COLOR_RGB_DOUBLE, fromRgbD, 0.1, 0.2, 0.3, nan},
      {"rgb double into rgba float", T::ZOR_VARIABLE_COLOR_RGBA_FLOAT, fromRgbD, n1, n2, n3, 1.0},
      {"rgb double into rgba double", T::ZOR_VARIABLE_COLOR_RGBA_DOUBLE, fromRgbD, 0.1, 0.2, 0.3, 1.0},
      {"rgba float into rgb float", T::ZOR_VARIABLE_COLOR_RGB_FLOAT, fromRgbaF, f1, f2, f3, nan},
      {"rgba float into rgb double", T::ZOR_VARIABLE_COLOR_RGB_DOUBLE, fromRgbaF, f1, f2, f3, nan},
      {"rgba float into rgba float", T::ZOR_VARIABLE_COLOR_RGBA_FLOAT, fromRgbaF, f1, f2, f3, f4},
      {"rgba float into rgba double", T::ZOR_VARIABLE_COLOR_RGBA_DOUBLE, fromRgbaF, f1, f2, f3, f4},
      {"rgba double into rgb float", T::ZOR_VARIABLE_COLOR_RGB_FLOAT, fromRgbaD, n1, n2, n3, nan},
      {"rgba double into rgb double", T::ZOR_VARIABLE_COLOR_RGB_DOUBLE, fromRgbaD, 0.1, 0.2, 0.3, nan},
      {"rgba double into rgba float", T::ZOR_VARIABLE_COLOR_RGBA_FLOAT, fromRgbaD, n1, n2, n3, n4},
      {"rgba double into rgba double", T::ZOR_VARIABLE_COLOR_RGBA_DOUBLE, fromRgbaD, 0.1, 0.2, 0.3, 0.4},
  };
  for (const ColorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Constructed colours of the target type, with a distinctive alpha where there is one.
    zor::ColorRGB<float> targetRgbF(9, 9, 9);
    // All four targets are made anew for each case, so nothing carries over. 9 is not among the
    // expected components, so one that was not written stands out.
    zor::ColorRGB<double> targetRgbD(9, 9, 9);
    zor::ColorRGBA<float> targetRgbaF(9, 9, 9, 9);
    zor::ColorRGBA<double> targetRgbaD(9, 9, 9, 9);
    // Picks the variable whose real type matches the tag. The reference gets only an address
    // without a type, so a mismatch here would write one colour layout over another.
    void* target = c.target == T::ZOR_VARIABLE_COLOR_RGB_FLOAT    ? static_cast<void*>(&targetRgbF)
                   : c.target == T::ZOR_VARIABLE_COLOR_RGB_DOUBLE ? static_cast<void*>(&targetRgbD)
                   : c.target == T::ZOR_VARIABLE_COLOR_RGBA_FLOAT ? static_cast<void*>(&targetRgbaF)
                                                                  : static_cast<void*>(&targetRgbaD);
    VariableReference* reference = new VariableReference(c.target, target);
    EXPECT_EQ(c.change(reference), TRUE);
    double got[4];
    readColor(c.target, target, got);
    // Exact equality holds because each expected number went through the same conversions as the
    // stored component.
    EXPECT_EQ(got[0], c.r);
    EXPECT_EQ(got[1], c.g);
    EXPECT_EQ(got[2], c.b);
    // NaN is not equal to itself, so comparing it would always fail; the test for it skips targets
    // without alpha.
    if (!std::isnan(c.a)) {
      EXPECT_EQ(got[3], c.a);
    }
    reference->release();
  }
}

TEST(VariableReferenceTest, SharedStringChangesCountTheStrings) {
  zor::String* first = new zor::String("first");
  zor::String* second = new zor::String("second");
  zor::String* variable = nullptr;
  // The variable is the pointer itself, so a change swaps which string is held and never edits the
  // text of either one.
  VariableReference* reference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE, &variable);

  EXPECT_EQ(reference->changeValueStringReference(first), TRUE);
  EXPECT_EQ(variable, first);
  // 1 is the variable's reference; the creator's own does not show in the number. That is why the
  // strings survive at 0 until the test releases them.
  EXPECT_EQ(first->getRefCount(), 1u);
  // The string already held keeps its count.
  EXPECT_EQ(reference->changeValueStringReference(first), TRUE);
  // The same string gains one and loses one, so it stays at 1. Counting only the new reference
  // would give 2 and leak the string later.
  EXPECT_EQ(first->getRefCount(), 1u);
  EXPECT_EQ(reference->changeValueStringReference(second), TRUE);
  EXPECT_EQ(variable, second);
  // The swap moves one count: the first string falls from 1 to 0, the second rises from 0 to 1.
  // The first is still alive, held by its creator's reference, and the release below ends it.
  EXPECT_EQ(first->getRefCount(), 0u);
  EXPECT_EQ(second->getRefCount(), 1u);
  first->release();

  // When the variable holds the last reference, replacing it destroys the string (the leak
  // checker sees any string left behind).
  second->release();
  // The release above took the second string from 1 to 0, which left the variable as its only
  // holder. Storing null gives up that last reference, so the test must not touch second after
  // this line.
  EXPECT_EQ(reference->changeValueStringReference(nullptr), TRUE);
  EXPECT_EQ(variable, nullptr);
  reference->release();
}

// With a log installed by the fixture, the refusal goes to a file in a longer form: level, module,
// the signature of the refusing method, then the same message that the other tests see on stdout.
TEST_F(VariableReferenceLogTest, RefusalLineCarriesModuleAndSignature) {
  zor::Rect<int32_t> target;
  // The target is a constructed rectangle of another element type, the closest relative of the
  // source, so the message names two types that differ only in int64_t and int32_t.
  VariableReference* reference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_RECT_INT32, &target);
  EXPECT_EQ(reference->changeValueRectInt64(zor::Rect<int64_t>()), FALSE);
  reference->release();
  // The signature spells out the real type behind int64_t, here long int, while the message uses
  // the library's own text, Rect<int64_t>. Where int64_t is another type, or the method is
  // renamed, the expected line has to change with it.
  const std::string expected =
      " WARN  common virtual bool_t zor::VariableReference::changeValueRectInt64(const zor::Rect<long int>&) - "
      "Unable to convert Rect<int64_t> to type:Rect<int32_t>\n";
  const std::string log = zor_test::readFile(onlyLogFile());
  // Searches instead of comparing the whole file, so text before the level or other lines in the
  // log do no harm. The log is printed if the line is not found.
  EXPECT_NE(log.find(expected), std::string::npos) << log;
}

// A null address is accepted when the reference is made and refused at each change, with a message
// of its own that differs from the one for types that do not convert.
TEST(VariableReferenceTest, ReferencesWithoutAddressRefuseEveryChange) {
  using T = VariableTypeEnum;
  // Each change fits its target's type, RGBA into RGB float included, since colours convert among
  // themselves. With an address all of them would succeed, so the refusal can come only from the
  // missing one. The rows sample every group: scalars, text, GUID, the two shared kinds, value
  // types and colours.
  const std::vector<std::pair<T, std::function<bool_t(VariableReference*)>>> cases = {
      {T::ZOR_VARIABLE_BOOL, [](auto r) { return r->changeValueBool(1); }},
      {T::ZOR_VARIABLE_INT32, [](auto r) { return r->changeValueInt32(1); }},
      {T::ZOR_VARIABLE_DOUBLE, [](auto r) { return r->changeValueDouble(1.0); }},
      {T::ZOR_VARIABLE_UINT64, [](auto r) { return r->changeValueUInt64(1); }},
      {T::ZOR_VARIABLE_STRING, [](auto r) { return r->changeValueString(zor::String("x")); }},
      {T::ZOR_VARIABLE_GUID, [](auto r) { return r->changeValueGUID(zor::GUID_t{}); }},
      {T::ZOR_VARIABLE_OBJECT_REFERENCE, [](auto r) { return r->changeValueObjectReference(nullptr, 0); }},
      {T::ZOR_VARIABLE_STRING_REFERENCE, [](auto r) { return r->changeValueStringReference(nullptr); }},
      {T::ZOR_VARIABLE_MATRIX4x4_DOUBLE,
       [](auto r) { return r->changeValueMatrix4x4Double(zor::Matrix4x4<double>()); }},
      {T::ZOR_VARIABLE_EXT_BOX_FLOAT, [](auto r) { return r->changeValueExtBoxFloat(zor::ExtBox<float>()); }},
      {T::ZOR_VARIABLE_COLOR_RGB_FLOAT, [](auto r) { return r->changeValueColorRGBAFloat(zor::ColorRGBA<float>()); }},
  };
  for (const auto& c : cases) {
    VariableReference* reference = new VariableReference(c.first, nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(c.second(reference), FALSE);
    const std::string output = testing::internal::GetCapturedStdout();
    // rfind with position 0 looks only at the start of the string, so this checks a prefix. The
    // type name between the two fixed parts is left open, because it differs from row to row.
    EXPECT_EQ(output.rfind("WARN : Unable to change variable of type:", 0), 0u) << output;
    EXPECT_NE(output.find("through a reference without address"), std::string::npos) << output;
    reference->release();
  }
}

}  // namespace
