// Variable values: every holdable kind is created, read, changed, cloned, cleared, hands out
// references and is written into fields; refusals log their line and leave the value alone; the
// shared kinds keep exactly one count on their target.
#include "zor_common/variant/variable_value.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../object/minimal_object.h"
#include "zor_common/support/log_test_support.h"
#include "variable_value_kind_check.h"
#include "variant_test_support.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/variant/object_guid_reference.h"

using zor::bool_t;
using zor::String;
using zor::VariableReference;
using zor::VariableTypeEnum;
using zor::VariableValue;
using zor_test::capturedOutput;
using zor_test::g_liveMinimalObjects;
using zor_test::MinimalObject;
using zor_test::PatternedStorage;

namespace {

using zor_test::tagOf;
using zor_test::warnLine;

// One row drives the whole loop for a kind. The size serves three times: as the expected
// getValueSize, as the byte count reported by copyValueToData, and as the index of the first byte
// that must stay untouched in the target.
struct ScalarCase {
  const char* text;
  VariableTypeEnum tag;
  uint32_t size;
  // Stores a distinctive number with the kind's setter and reads it back with its getter.
  std::function<void(VariableValue*)> set;
  // Also run on the clone, so it must read only through the pointer it is given and never through
  // the value that was set.
  std::function<bool(const VariableValue*)> holds;
  // The number as a double field receives it.
  double asDouble;
};

// Each kind goes through one life: created as zero, set, cloned, referenced, converted into a
// double field, then cleared. The order matters, because the middle steps need the number from set
// and the last one shows that clear takes it away again.
TEST(VariableValueTest, ScalarKindsLiveInsideTheValue) {
  using T = VariableTypeEnum;
  // The numbers are picked so that a wrong width or sign changes them. 200 does not fit an int8_t,
  // -70000 does not fit 16 bits, 4000000000 is above the int32_t maximum of 2147483647, and 2 to
  // the power 63 is just above the int64_t maximum. The float row expects double(0.1f), because
  // widening 0.1f does not give the double 0.1.
  const std::vector<ScalarCase> cases = {
      {"bool_t", T::ZOR_VARIABLE_BOOL, 1, [](auto v) { v->setValueBool(1); },
       [](auto v) { return v->getValueBool() == 1; }, 1.0},
      {"int8_t", T::ZOR_VARIABLE_INT8, 1, [](auto v) { v->setValueInt8(-7); },
       [](auto v) { return v->getValueInt8() == -7; }, -7.0},
      {"uint8_t", T::ZOR_VARIABLE_UINT8, 1, [](auto v) { v->setValueUInt8(200); },
       [](auto v) { return v->getValueUInt8() == 200; }, 200.0},
      {"int16_t", T::ZOR_VARIABLE_INT16, 2, [](auto v) { v->setValueInt16(-300); },
       [](auto v) { return v->getValueInt16() == -300; }, -300.0},
      {"uint16_t", T::ZOR_VARIABLE_UINT16, 2, [](auto v) { v->setValueUInt16(65535); },
       [](auto v) { return v->getValueUInt16() == 65535; }, 65535.0},
      {"int32_t", T::ZOR_VARIABLE_INT32, 4, [](auto v) { v->setValueInt32(-70000); },
       [](auto v) { return v->getValueInt32() == -70000; }, -70000.0},
      {"uint32_t", T::ZOR_VARIABLE_UINT32, 4, [](auto v) { v->setValueUInt32(4000000000u); },
       [](auto v) { return v->getValueUInt32() == 4000000000u; }, 4000000000.0},
      {"int64_t", T::ZOR_VARIABLE_INT64, 8, [](auto v) { v->setValueInt64(-5000000000ll); },
       [](auto v) { return v->getValueInt64() == -5000000000ll; }, -5000000000.0},
      {"uint64_t", T::ZOR_VARIABLE_UINT64, 8, [](auto v) { v->setValueUInt64(1ull << 63); },
       [](auto v) { return v->getValueUInt64() == (1ull << 63); }, 9223372036854775808.0},
      {"float", T::ZOR_VARIABLE_FLOAT, 4, [](auto v) { v->setValueFloat(0.1f); },
       [](auto v) { return v->getValueFloat() == 0.1f; }, double(0.1f)},
      {"double", T::ZOR_VARIABLE_DOUBLE, 8, [](auto v) { v->setValueDouble(-2.5); },
       [](auto v) { return v->getValueDouble() == -2.5; }, -2.5},
      {"enumeration", T::ZOR_VARIABLE_ENUM, 4, [](auto v) { v->setValueInt32(-3); },
       [](auto v) { return v->getValueInt32() == -3; }, -3.0},
  };
  for (const ScalarCase& c : cases) {
    SCOPED_TRACE(c.text);
    VariableValue* value = new VariableValue(c.tag);
    EXPECT_EQ(value->getValueSize(), c.size);
    // The storage starts filled with 0x5A, so the zeros found below must have been written by the
    // copy.
    PatternedStorage zero;
    EXPECT_EQ(value->copyValueToData(zero.m_bytes), c.size);
    for (uint32_t i = 0; i < c.size; ++i) {
      EXPECT_EQ(zero.m_bytes[i], 0);
    }
    c.set(value);
    EXPECT_TRUE(c.holds(value));

    // Cloned after the setter ran, so the clone must carry both the kind and the number. It is
    // released at once, and the checks that follow use the original again.
    VariableValue* copy = value->clone();
    EXPECT_EQ(copy->getType(), c.tag);
    EXPECT_TRUE(c.holds(copy));
    copy->release();

    // The field writers' reference lies over the value's own number; an enumeration gets only
    // that one.
    VariableReference* reference = value->getVariableReference();
    if (c.tag == T::ZOR_VARIABLE_ENUM) {
      EXPECT_EQ(reference, nullptr);
    } else {
      ASSERT_NE(reference, nullptr);
      EXPECT_EQ(reference->getType(), c.tag);
      reference->release();
    }
    // Unlike getVariableReference, this must answer for the enumeration too, and with the
    // enumeration's own tag rather than that of an int32_t.
    VariableReference* writer = value->createVariableReference();
    ASSERT_NE(writer, nullptr);
    EXPECT_EQ(writer->getType(), c.tag);
    PatternedStorage bytes;
    EXPECT_EQ(value->copyValueToData(bytes.m_bytes), c.size);
    // Compares the raw copy with the memory the reference points at, which ties the two ways of
    // reading the number together without naming its type.
    EXPECT_EQ(memcmp(bytes.m_bytes, writer->getPointer(), c.size), 0);
    // The byte just past the number must keep its fill. For a bool_t that is index 1, for a double
    // index 8, so a copy that always wrote 8 bytes would fail on the smaller kinds.
    EXPECT_EQ(bytes.m_bytes[c.size], PatternedStorage::FILL);
    writer->release();

    // 0.5 is not the expected result of any row, so a copy that reports success without writing is
    // noticed.
    double field = 0.5;
    VariableReference* fieldReference = new VariableReference(T::ZOR_VARIABLE_DOUBLE, &field);
    EXPECT_EQ(value->copyValueToVariableReference(fieldReference), TRUE);
    // Exact equality is right here: each number in the table, 2 to the power 63 included, has an
    // exact double.
    EXPECT_EQ(field, c.asDouble);
    fieldReference->release();

    // Clearing resets the number but keeps the kind, so the copy still reports the full size. The
    // buffer holds zeros from the first copy, and a number that survived the clear would overwrite
    // them.
    value->clear();
    EXPECT_EQ(value->copyValueToData(zero.m_bytes), c.size);
    for (uint32_t i = 0; i < c.size; ++i) {
      EXPECT_EQ(zero.m_bytes[i], 0);
    }
    value->release();
  }
}

// Uses a text value as the wrong kind for all the scalar accessors and for the two shared kinds.
// Getters must answer zero or null, and setters must change nothing.
TEST(VariableValueTest, ScalarAccessorsRefuseOtherKinds) {
  VariableValue text(VariableTypeEnum::ZOR_VARIABLE_STRING);
  text.setValueString(String("kept"));
  // Each entry pairs a call with the type name its log line must carry. The lambdas capture the
  // same value by reference, so whatever a wrongly accepted setter wrote would still be there at
  // the final check.
  const std::vector<std::pair<std::function<void()>, const char*>> cases = {
      {[&] { EXPECT_EQ(text.getValueBool(), 0); }, "bool_t"},
      {[&] { EXPECT_EQ(text.getValueInt8(), 0); }, "int8_t"},
      {[&] { EXPECT_EQ(text.getValueUInt8(), 0); }, "uint8_t"},
      {[&] { EXPECT_EQ(text.getValueInt16(), 0); }, "int16_t"},
      {[&] { EXPECT_EQ(text.getValueUInt16(), 0); }, "uint16_t"},
      {[&] { EXPECT_EQ(text.getValueInt32(), 0); }, "int32_t"},
      {[&] { EXPECT_EQ(text.getValueUInt32(), 0u); }, "uint32_t"},
      {[&] { EXPECT_EQ(text.getValueInt64(), 0); }, "int64_t"},
      {[&] { EXPECT_EQ(text.getValueUInt64(), 0u); }, "uint64_t"},
      {[&] { EXPECT_EQ(text.getValueFloat(), 0.0f); }, "float"},
      {[&] { EXPECT_EQ(text.getValueDouble(), 0.0); }, "double"},
      {[&] { text.setValueBool(1); }, "bool_t"},
      {[&] { text.setValueInt8(1); }, "int8_t"},
      {[&] { text.setValueUInt8(1); }, "uint8_t"},
      {[&] { text.setValueInt16(1); }, "int16_t"},
      {[&] { text.setValueUInt16(1); }, "uint16_t"},
      {[&] { text.setValueInt32(1); }, "int32_t"},
      {[&] { text.setValueUInt32(1); }, "uint32_t"},
      {[&] { text.setValueInt64(1); }, "int64_t"},
      {[&] { text.setValueUInt64(1); }, "uint64_t"},
      {[&] { text.setValueFloat(1); }, "float"},
      {[&] { text.setValueDouble(1); }, "double"},
      {[&] { EXPECT_EQ(text.getValueStringRef(), nullptr); }, "String *"},
      {[&] { text.setValueStringRef(nullptr); }, "String *"},
      {[&] { EXPECT_EQ(text.getValueObjectRef(), nullptr); }, "Object *"},
      {[&] { text.setValueObjectRef(nullptr); }, "Object *"},
  };
  // The whole output is compared, not searched, so a second line or a differently spelled type
  // name fails as well.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    EXPECT_EQ(capturedOutput(c.first), warnLine(std::string("Value is not a ") + c.second));
  }
  // Read once after all the refusals: the text must have survived every setter above, including
  // those given a null pointer.
  EXPECT_EQ(text.getValueString(), String("kept"));
}

TEST(VariableValueTest, BooleansShareTheByteAndEnumerationsTheInt32Accessors) {
  // The sharing goes one way. A uint8_t value accepts the bool_t accessors, while a bool_t value
  // refuses the uint8_t getter, as the next block shows.
  VariableValue byte(VariableTypeEnum::ZOR_VARIABLE_UINT8);
  byte.setValueBool(1);
  EXPECT_EQ(byte.getValueBool(), 1);
  EXPECT_EQ(byte.getValueUInt8(), 1);

  VariableValue boolean(VariableTypeEnum::ZOR_VARIABLE_BOOL);
  // The byte is stored as given.
  boolean.setValueBool(2);
  // The 2 comes back as 2 and is not reduced to 1, so code reading a boolean should test for
  // non-zero instead of comparing with 1.
  EXPECT_EQ(boolean.getValueBool(), 2);
  EXPECT_EQ(capturedOutput([&] { EXPECT_EQ(boolean.getValueUInt8(), 0); }), warnLine("Value is not a uint8_t"));

  VariableValue enumeration(VariableTypeEnum::ZOR_VARIABLE_ENUM);
  enumeration.setValueInt32(-5);
  EXPECT_EQ(enumeration.getValueInt32(), -5);
  // An enumeration reaches a field as an int32_t: widened into a 64-bit field.
  int64_t wide = 0;
  // The sign must survive the widening: -5 taken as an unsigned 32-bit number would arrive as
  // 4294967291.
  VariableReference* reference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_INT64, &wide);
  EXPECT_EQ(enumeration.copyValueToVariableReference(reference), TRUE);
  EXPECT_EQ(wide, -5);
  reference->release();
}

TEST(VariableValueTest, StringKindOwnsItsText) {
  VariableValue* value = new VariableValue(VariableTypeEnum::ZOR_VARIABLE_STRING);
  // A text has no fixed-size number to copy, so its value size is 0, and the raw copy further down
  // reports 0 bytes and writes none.
  EXPECT_EQ(value->getValueSize(), 0u);
  // A new text value is empty but usable. An empty String reports size 1, not 0, which is why the
  // emptiness checks in these tests compare with 1.
  EXPECT_TRUE(value->getValueString().getSize() == 1);
  value->setValueString(String("hello"));
  value->setName(String("title"));

  // The clone is changed through its mutable getter to prove that it has a text of its own; with
  // shared storage the original would read changed too. The name is copied along with the text.
  VariableValue* copy = value->clone();
  copy->getMutableValueString() = "changed";
  EXPECT_EQ(value->getValueString(), String("hello"));
  EXPECT_EQ(copy->getName(), String("title"));
  copy->release();

  VariableReference* reference = value->getVariableReference();
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->getType(), VariableTypeEnum::ZOR_VARIABLE_STRING);
  // The reference designates the String inside the value and not a copy, so its pointer must not
  // be used once the value is gone.
  EXPECT_EQ(reference->getPointer(), &value->getValueString());
  reference->release();

  String field("old");
  VariableReference* fieldReference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_STRING, &field);
  EXPECT_EQ(value->copyValueToVariableReference(fieldReference), TRUE);
  EXPECT_EQ(field, String("hello"));
  fieldReference->release();

  // A text is never parsed into a number; the refusal is the reference's.
  int32_t number = 4;
  VariableReference* numberReference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_INT32, &number);
  EXPECT_EQ(capturedOutput([&] { EXPECT_EQ(value->copyValueToVariableReference(numberReference), FALSE); }),
            warnLine("Unable to convert String to type:int32_t"));
  // A refused conversion must leave the field as it was, so the 4 is still there.
  EXPECT_EQ(number, 4);
  numberReference->release();

  PatternedStorage bytes;
  EXPECT_EQ(value->copyValueToData(bytes.m_bytes), 0u);
  EXPECT_TRUE(bytes.untouched());

  // Clearing drops the text and also the name, but not the kind, so the value can take another
  // text without being built again.
  value->clear();
  EXPECT_EQ(value->getType(), VariableTypeEnum::ZOR_VARIABLE_STRING);
  EXPECT_TRUE(value->getValueString().getSize() == 1);
  EXPECT_TRUE(value->getName().getSize() == 1);
  value->release();
}

// The default constructor is the way to a value without a kind; the constructor that takes a tag
// asserts when it is given ZOR_VARIABLE_NONE, as the last test shows.
TEST(VariableValueTest, BlankValueHoldsNothing) {
  VariableValue* blank = new VariableValue();
  EXPECT_EQ(blank->getType(), VariableTypeEnum::ZOR_VARIABLE_NONE);
  EXPECT_EQ(blank->getValueSize(), 0u);
  EXPECT_EQ(blank->getVariableReference(), nullptr);
  EXPECT_EQ(blank->createVariableReference(), nullptr);
  // A blank is refused by the typed accessors like any other wrong kind: the same line, and a
  // zero, empty or null result.
  EXPECT_EQ(capturedOutput([&] { EXPECT_EQ(blank->getValueDouble(), 0.0); }), warnLine("Value is not a double"));
  EXPECT_EQ(capturedOutput([&] { EXPECT_TRUE(blank->getValueVector3Float() == zor::Vector3<float>()); }),
            warnLine("Value is not a Vector3<float>"));
  EXPECT_EQ(capturedOutput([&] { blank->setValueString(String("x")); }), warnLine("Value is not a String"));
  EXPECT_EQ(capturedOutput([&] { EXPECT_TRUE(blank->getValueGUID().isNull()); }), warnLine("Value is not a GUID_t"));

  // Cloning a blank gives a blank with the name.
  blank->setName(String("empty"));
  VariableValue* copy = blank->clone();
  EXPECT_EQ(copy->getType(), VariableTypeEnum::ZOR_VARIABLE_NONE);
  EXPECT_EQ(copy->getName(), String("empty"));
  copy->release();

  double field = 1.5;
  VariableReference* reference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_DOUBLE, &field);
  // Writing a blank into a field fails silently. The caller learns it from FALSE alone, since no
  // line is logged, and the field keeps its 1.5.
  EXPECT_EQ(capturedOutput([&] { EXPECT_EQ(blank->copyValueToVariableReference(reference), FALSE); }), "");
  EXPECT_EQ(field, 1.5);
  reference->release();
  blank->release();
}

TEST(VariableValueTest, KindsWithoutStorageCopyNothing) {
  // The constructor accepts these tags and keeps them even though no number can be stored, so
  // getType alone does not tell whether a value can be read. The size of 0 and the null references
  // do.
  for (int32_t tag : {13, 20, 28, 79, 80, 82, 200}) {
    SCOPED_TRACE(tag);
    VariableValue* value = new VariableValue(tagOf(tag));
    EXPECT_EQ(value->getType(), tagOf(tag));
    EXPECT_EQ(value->getValueSize(), 0u);
    EXPECT_EQ(value->getVariableReference(), nullptr);
    EXPECT_EQ(value->createVariableReference(), nullptr);
    PatternedStorage target;
    // The reference carries the same tag as the value, so the refusal does not come from a
    // mismatch of types. The patterned storage behind it shows that nothing was written.
    VariableReference* reference = new VariableReference(tagOf(tag), target.m_bytes);
    EXPECT_EQ(capturedOutput([&] { EXPECT_EQ(value->copyValueToVariableReference(reference), FALSE); }), "");
    EXPECT_EQ(value->copyValueToData(target.m_bytes), 0u);
    EXPECT_TRUE(target.untouched());
    reference->release();
    VariableValue* copy = value->clone();
    EXPECT_EQ(copy->getType(), tagOf(tag));
    copy->release();
    value->release();
  }
  // This kind does have storage, so the refusal below is due to the null reference alone. A path
  // finds nothing inside a plain number.
  VariableValue value(VariableTypeEnum::ZOR_VARIABLE_UINT8);
  EXPECT_EQ(value.copyValueToVariableReference(nullptr), FALSE);
  EXPECT_EQ(value.getVariableReferenceByPath(String("anything")), nullptr);
}

TEST(VariableValueTest, RefusedGettersAnswerFallbacksThatKeepNothing) {
  VariableValue number(VariableTypeEnum::ZOR_VARIABLE_INT32);
  // The refusals below log their lines; they are captured only to keep them out of the test output
  // and are not compared here.
  testing::internal::CaptureStdout();
  zor::Vector2<float>& fallback = number.getMutableValueVector2Float();
  fallback.x = 3.0f;
  // The next refusal resets the object, and the const getter's fallback is another object.
  zor::Vector2<float>& again = number.getMutableValueVector2Float();
  const zor::Vector2<float>& constant = number.getValueVector2Float();
  const zor::Vector2<float>* otherThreads = nullptr;
  // Only the address leaves the thread. It is compared after the join but never dereferenced,
  // because the other thread's object need not outlive its thread.
  std::thread([&] { otherThreads = &number.getMutableValueVector2Float(); }).join();
  testing::internal::GetCapturedStdout();
  // Both names designate one object, so the second refusal also wiped the 3.0 seen through the
  // first reference. A caller must not keep a fallback across another refused call of the same
  // getter.
  EXPECT_EQ(&again, &fallback);
  EXPECT_TRUE(again == zor::Vector2<float>());
  EXPECT_NE(static_cast<const void*>(&constant), static_cast<const void*>(&again));
  EXPECT_TRUE(constant == zor::Vector2<float>());
  // Each thread has its own writable fallback.
  EXPECT_NE(otherThreads, &again);

  // A text fallback is emptied on each refusal as well.
  testing::internal::CaptureStdout();
  // The write lands in the fallback and not in the number; the next call must hand out an empty
  // text again, which shows as size 1.
  number.getMutableValueString() = "written";
  EXPECT_TRUE(number.getMutableValueString().getSize() == 1);
  testing::internal::GetCapturedStdout();
}

TEST(VariableValueTest, RectangleGetterLinesEndInABlank) {
  VariableValue number(VariableTypeEnum::ZOR_VARIABLE_INT32);
  // The getters put a blank before the line end and the setter does not. The lines are spelled out
  // in full because the comparison is exact, so removing that blank from the getters' message
  // breaks this test.
  EXPECT_EQ(capturedOutput([&] { number.getValueRectInt32(); }), "WARN : Value is not a Rect<int32_t> \n");
  EXPECT_EQ(capturedOutput([&] { number.getMutableValueRectInt32(); }), "WARN : Value is not a Rect<int32_t> \n");
  EXPECT_EQ(capturedOutput([&] { number.setValueRectInt32(zor::Rect<int32_t>()); }),
            "WARN : Value is not a Rect<int32_t>\n");
}

TEST(VariableValueTest, SharedStringKeepsOneCount) {
  // A new String starts with a count of 0, so the 1 seen after the setter is the value's own
  // count.
  String* text = new String("shared");
  VariableValue* value = new VariableValue(VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE);
  EXPECT_EQ(value->getValueStringRef(), nullptr);
  EXPECT_EQ(value->getVariableReference(), nullptr);
  value->setValueStringRef(text);
  EXPECT_EQ(text->getRefCount(), 1u);
  // Setting the pointer that is already held must neither add nor lose a count: 1 before, 1 after.
  value->setValueStringRef(text);
  EXPECT_EQ(text->getRefCount(), 1u);

  // A clone shares the string with a count of its own.
  VariableValue* copy = value->clone();
  EXPECT_EQ(copy->getValueStringRef(), text);
  EXPECT_EQ(text->getRefCount(), 2u);

  // Into a String* field: the field holds one more count.
  String* field = nullptr;
  // The field starts out null, so nothing has to be given back when it is written. The count of 3
  // is then the value, its clone and the field.
  VariableReference* fieldReference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE, &field);
  EXPECT_EQ(value->copyValueToVariableReference(fieldReference), TRUE);
  EXPECT_EQ(field, text);
  EXPECT_EQ(text->getRefCount(), 3u);
  // The field is a plain pointer and will not give back its count by itself, so it is emptied
  // through the reference before that is released. This brings the count from 3 to 2.
  EXPECT_EQ(fieldReference->changeValueStringReference(nullptr), TRUE);
  fieldReference->release();
  EXPECT_EQ(text->getRefCount(), 2u);

  // The field writers' reference designates the value's own pointer, counts included.
  String* other = new String("other");
  VariableReference* writer = copy->createVariableReference();
  ASSERT_NE(writer, nullptr);
  EXPECT_EQ(writer->getType(), VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE);
  // Writing through the reference moves the clone from one string to the other: text falls from 2
  // to 1 and other rises from 0 to 1.
  EXPECT_EQ(writer->changeValueStringReference(other), TRUE);
  writer->release();
  EXPECT_EQ(copy->getValueStringRef(), other);
  EXPECT_EQ(text->getRefCount(), 1u);
  EXPECT_EQ(other->getRefCount(), 1u);

  // Destroying the clone gives back its count on other. A count of 0 reached this way does not
  // free the string, so the test frees it with a release of its own.
  copy->release();
  EXPECT_EQ(other->getRefCount(), 0u);
  other->release();
  value->clear();
  EXPECT_EQ(value->getValueStringRef(), nullptr);
  EXPECT_EQ(text->getRefCount(), 0u);
  value->setValueStringRef(text);
  value->setValueStringRef(nullptr);
  EXPECT_EQ(text->getRefCount(), 0u);
  // The value's destruction gives back what it holds; the leak checker sees the rest.
  value->setValueStringRef(text);
  // The order hands over the last count: this release lowers it from 1 to 0 with the string still
  // alive, and the destruction of the value then frees it. The string must not be touched after
  // that.
  text->release();
  value->release();
}

TEST(VariableValueTest, SharedObjectIsClonedIntoFieldsUnlessBorrowed) {
  // The counter is global to the test program, so all checks are made relative to its value at the
  // start.
  const int liveBefore = g_liveMinimalObjects;
  MinimalObject* object = new MinimalObject();
  VariableValue* value = new VariableValue(VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE);
  EXPECT_EQ(value->getVariableReference(), nullptr);
  value->setValueObjectRef(object);
  EXPECT_EQ(value->getValueObjectRef(), object);
  EXPECT_EQ(object->getRefCount(), 1u);
  value->setValueObjectRef(object);
  EXPECT_EQ(object->getRefCount(), 1u);

  // Borrowed (the initial flag): the field gets the same object.
  zor::IObject* field = nullptr;
  VariableReference* fieldReference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE, &field);
  EXPECT_EQ(value->copyValueToVariableReference(fieldReference), TRUE);
  EXPECT_EQ(field, object);
  EXPECT_EQ(object->getRefCount(), 2u);

  // Owned: the field gets a clone, and gives back the object it held.
  value->setBorrowedObject(FALSE);
  // The field still holds the original from the borrowed copy. Replacing it with a clone drops the
  // original's count from 2 to 1, and two objects are alive: the original and the clone.
  EXPECT_EQ(value->copyValueToVariableReference(fieldReference), TRUE);
  EXPECT_NE(field, object);
  EXPECT_EQ(object->getRefCount(), 1u);
  EXPECT_EQ(g_liveMinimalObjects, liveBefore + 2);
  // The field was the clone's only holder, so emptying it destroys the clone and leaves the
  // original as the one extra live object.
  EXPECT_EQ(fieldReference->changeValueObjectReference(nullptr, FALSE), TRUE);
  fieldReference->release();
  EXPECT_EQ(g_liveMinimalObjects, liveBefore + 1);

  // A clone shares the object and keeps the flag; it never clones the object itself.
  VariableValue* copy = value->clone();
  EXPECT_EQ(copy->getValueObjectRef(), object);
  EXPECT_EQ(copy->isBorrowedObject(), FALSE);
  EXPECT_EQ(object->getRefCount(), 2u);
  EXPECT_EQ(g_liveMinimalObjects, liveBefore + 1);
  copy->release();
  EXPECT_EQ(object->getRefCount(), 1u);

  // Besides giving back the object, clear returns the flag to its initial borrowed state. A value
  // that is reused to own its object needs setBorrowedObject(FALSE) again.
  value->clear();
  EXPECT_EQ(value->getValueObjectRef(), nullptr);
  EXPECT_EQ(value->isBorrowedObject(), TRUE);
  EXPECT_EQ(object->getRefCount(), 0u);

  // The value's destruction gives back the last count.
  value->setValueObjectRef(object);
  object->release();
  value->release();
  EXPECT_EQ(g_liveMinimalObjects, liveBefore);
}

TEST(VariableValueTest, ObjectGUIDReferenceKind) {
  const int liveBefore = g_liveMinimalObjects;
  zor::GUID_t guid;
  for (int i = 0; i < 16; ++i) {
    // Gives the bytes 0xA0 to 0xAF, all different and none zero, so a shifted or shortened copy of
    // the GUID compares unequal.
    guid.m_bytes[i] = static_cast<uint8_t>(0xA0 + i);
  }
  VariableValue* value = new VariableValue(VariableTypeEnum::ZOR_VARIABLE_GUID_OBJECT_REFERENCE);
  EXPECT_EQ(value->getValueSize(), 33u);
  EXPECT_TRUE(value->getValueObjectGUIDReference().getGUID().isNull());
  value->setValueObjectGUIDReference(zor::ObjectGUIDReference(nullptr, guid));
  EXPECT_TRUE(value->getValueObjectGUIDReference().getGUID() == guid);

  // getVariableReference designates the whole record, the field writers' reference its GUID.
  VariableReference* whole = value->getVariableReference();
  EXPECT_EQ(whole->getType(), VariableTypeEnum::ZOR_VARIABLE_GUID_OBJECT_REFERENCE);
  EXPECT_EQ(whole->getPointer(), &value->getValueObjectGUIDReference());
  whole->release();
  VariableReference* inner = value->createVariableReference();
  EXPECT_EQ(inner->getType(), VariableTypeEnum::ZOR_VARIABLE_GUID);
  EXPECT_EQ(inner->getPointer(), &value->getValueObjectGUIDReference().getGUID());
  inner->release();

  // No change operation writes this kind: silently nothing.
  zor::ObjectGUIDReference field;
  VariableReference* fieldReference =
      new VariableReference(VariableTypeEnum::ZOR_VARIABLE_GUID_OBJECT_REFERENCE, &field);
  EXPECT_EQ(capturedOutput([&] { EXPECT_EQ(value->copyValueToVariableReference(fieldReference), FALSE); }), "");
  EXPECT_TRUE(field.getGUID().isNull());
  fieldReference->release();

  // Raw data: assigned into the record there, 0 bytes reported.
  EXPECT_EQ(value->copyValueToData(&field), 0u);
  EXPECT_TRUE(field.getGUID() == guid);

  // A bound object is given back by clear and by destruction; a clone takes the GUID only.
  MinimalObject* object = new MinimalObject();
  // Binding takes one count on the object. The clone made next must not share it, which its null
  // object shows.
  value->getMutableValueObjectGUIDReference().refObject(object, guid);
  EXPECT_EQ(object->getRefCount(), 1u);
  VariableValue* copy = value->clone();
  EXPECT_EQ(copy->getValueObjectGUIDReference().getObject(), nullptr);
  EXPECT_TRUE(copy->getValueObjectGUIDReference().getGUID() == guid);
  copy->release();
  value->clear();
  EXPECT_EQ(object->getRefCount(), 0u);
  // The cleared value is bound a second time so that its destruction, not clear, has a count to
  // give back. The object survives both at count 0, and the test frees it itself.
  value->getMutableValueObjectGUIDReference().refObject(object, guid);
  value->release();
  EXPECT_EQ(object->getRefCount(), 0u);
  object->release();
  EXPECT_EQ(g_liveMinimalObjects, liveBefore);
}

TEST(VariableValueTest, ValuesConvertIntoTheFieldsType) {
  VariableValue byte(VariableTypeEnum::ZOR_VARIABLE_UINT8);
  // 250 is above the int8_t maximum; read as a signed byte it would reach the field as -6.
  byte.setValueUInt8(250);
  double real = 0;
  VariableReference* reference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_DOUBLE, &real);
  EXPECT_EQ(byte.copyValueToVariableReference(reference), TRUE);
  EXPECT_EQ(real, 250.0);
  reference->release();

  VariableValue negative(VariableTypeEnum::ZOR_VARIABLE_INT8);
  negative.setValueInt8(-1);
  uint16_t wide = 0;
  VariableReference* wideReference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT16, &wide);
  EXPECT_EQ(negative.copyValueToVariableReference(wideReference), TRUE);
  // The -1 is sign-extended before it wraps, giving 65535. Going through an unsigned byte first
  // would have given 255.
  EXPECT_EQ(wide, 65535);
  wideReference->release();

  // Colours convert; other value types do not.
  VariableValue colour(VariableTypeEnum::ZOR_VARIABLE_COLOR_RGB_FLOAT);
  colour.setValueColorRGBFloat(zor::ColorRGB<float>(0.5f, 0.25f, 1.0f));
  // The target starts with alpha 0 while the source has no alpha at all, so the expected 1.0 must
  // be supplied by the conversion.
  zor::ColorRGBA<double> target(0, 0, 0, 0);
  VariableReference* colourReference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_DOUBLE, &target);
  EXPECT_EQ(colour.copyValueToVariableReference(colourReference), TRUE);
  EXPECT_TRUE(target == zor::ColorRGBA<double>(0.5, 0.25, 1.0, 1.0));
  colourReference->release();

  VariableValue vector(VariableTypeEnum::ZOR_VARIABLE_VECTOR2_FLOAT);
  zor::Vector2<double> other;
  VariableReference* otherReference = new VariableReference(VariableTypeEnum::ZOR_VARIABLE_VECTOR2_DOUBLE, &other);
  EXPECT_EQ(capturedOutput([&] { EXPECT_EQ(vector.copyValueToVariableReference(otherReference), FALSE); }),
            warnLine("Unable to convert Vector2<float> to type:Vector2<double>"));
  otherReference->release();
}

using VariableValueLogTest = zor_test::InstalledLogFixture;

// With application data installed the refusal goes to the log file, in a longer form than the WARN
// lines captured from standard output elsewhere.
TEST_F(VariableValueLogTest, RefusalLineCarriesModuleAndSignature) {
  VariableValue text(VariableTypeEnum::ZOR_VARIABLE_STRING);
  EXPECT_EQ(text.getValueBool(), 0);
  const std::string expected =
      " WARN  common virtual bool_t zor::VariableValue::getValueBool() const - "
      "Value is not a bool_t\n";
  const std::string log = zor_test::readFile(onlyLogFile());
  // The text is searched for, so whatever stands before WARN on the line does not matter. It holds
  // the full signature, so a change to the getter's name, return type or constness has to be
  // followed here.
  EXPECT_NE(log.find(expected), std::string::npos) << log;
}

TEST(VariableValueDeathTest, ConstructingWithoutAKindAsserts) {
  // The statement runs in a child process, so redirecting its standard output does not affect the
  // other tests. The expected text is a regular expression, hence the escaped parentheses.
  EXPECT_EXIT(
      {
        // Standard output carries the line; send it where the death test reads.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        VariableValue value(VariableTypeEnum::ZOR_VARIABLE_NONE);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_type != ZOR_VARIABLE_NONE\\)");
}

}  // namespace
