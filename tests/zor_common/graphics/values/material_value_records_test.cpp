// Material inputs and sampler controls: their defaults and copies over a representative set of
// value types, what the text formats write in which pass, what an absent key reads as, the fields
// by path, one document a format pinned through the real raw, zbf, XML and JSON serializers, and
// every instance of the type list written and read once.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "zor_common/graphics/values/material_input.h"
#include "zor_common/graphics/values/sampler_control.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"

namespace material_value_records_test {

using namespace zor;
using zor_core_test::STRUCTURE_FORMATS;
using zor_core_test::StructureFormat;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;

// Turns each byte into two lowercase digits, so binary output can be held against the pinned
// hexadecimal text: the byte 0x0a becomes 0a. The loop variable is unsigned because a negative
// char would widen to an int with leading f digits, and 0x80 would no longer come out as 80.
std::string hex(const std::string& p_bytes) {
  std::string text;
  // Holds two digits and the terminating zero that snprintf writes, with one place to spare.
  char digits[4];
  for (unsigned char byte : p_bytes) {
    std::snprintf(digits, sizeof(digits), "%02x", byte);
    text += digits;
  }
  return text;
}

GUID_t makeGUID(const char* p_text) {
  GUID_t guid;
  guid.fromString(p_text);
  return guid;
}

// A value of T that differs from T's default.
template <typename T>
T makeValue() {
  // The value is chosen at compile time, so each instance compiles just the branch of its own
  // type. The fractions used below are exact in binary, which lets the copies be compared with
  // plain equality.
  if constexpr (std::is_same_v<T, int8_t>) {
    return -7;
  } else if constexpr (std::is_same_v<T, float>) {
    return 2.5f;
  } else if constexpr (std::is_same_v<T, Vector2<int32_t>>) {
    return Vector2<int32_t>(3, -4);
  } else if constexpr (std::is_same_v<T, Matrix3x3<float>>) {
    // Starts from the identity and changes the third number of the first row, an element off the
    // diagonal. The text formats therefore show the first row as 1 0 0.5, which also pins the row
    // order.
    Matrix3x3<float> matrix;
    matrix.v[2] = 0.5f;
    return matrix;
  } else if constexpr (std::is_same_v<T, ExtRect<double>>) {
    // Two fields are set and the rest stay at their defaults, which is enough to make the
    // rectangle unequal to a default one.
    ExtRect<double> rect;
    rect.x = 1.5;
    rect.maxWidth = 20;
    return rect;
  } else {
    // A type added to one of the test lists without a branch here stops the build at this line,
    // instead of getting a value that might equal its default and prove nothing.
    static_assert(std::is_same_v<T, ObjectGUIDReference>);
    // The sixteen bytes of this GUID all differ, 01 to 10, so a swapped or dropped byte shows up
    // in a comparison or a pinned document.
    return ObjectGUIDReference(nullptr, makeGUID("01020304-0506-0708-090a-0b0c0d0e0f10"));
  }
}

template <typename T>
bool same(const T& p_a, const T& p_b) {
  // References are compared by GUID alone, because the dirty state need not match: a copy is dirty
  // even when its source is not.
  if constexpr (std::is_same_v<T, ObjectGUIDReference>) {
    return p_a.getGUID() == p_b.getGUID();
  } else {
    return p_a == p_b;
  }
}

// ---- Defaults, clearing and copies ----

template <typename T>
class MaterialInputOfEachKind : public testing::Test {};
// Two plain numbers and three class types, so that both outcomes of std::is_class_v below are run.
typedef testing::Types<int8_t, float, Vector2<int32_t>, Matrix3x3<float>, ExtRect<double>> MaterialInputKinds;
TYPED_TEST_SUITE(MaterialInputOfEachKind, MaterialInputKinds);

TYPED_TEST(MaterialInputOfEachKind, DefaultsClearAndCopies) {
  typedef MaterialInput<TypeParam> Input;
  // All three fields are given values other than those that clear leaves in a class type, so a
  // field that was not copied or not reset is noticed. For a number the static value is expected
  // to stay.
  Input input(makeValue<TypeParam>(), MaterialInputTypeEnum::VERTEX_ATTRIBUTE, 3);
  Input copy(input);
  EXPECT_TRUE(same(copy.staticValue, makeValue<TypeParam>()));
  EXPECT_EQ(copy.inputType, MaterialInputTypeEnum::VERTEX_ATTRIBUTE);
  EXPECT_EQ(copy.inputIndex, 3u);
  // Assigns the record to itself through a second name, since compilers tend to warn about the
  // direct form. The index must still be 3 afterwards.
  Input& self = copy;
  copy = self;
  EXPECT_EQ(copy.inputIndex, 3u);

  // A number keeps its static value; any other value returns to its default, a matrix to the
  // identity.
  input.clear();
  EXPECT_EQ(input.inputType, MaterialInputTypeEnum::STATIC_VALUE);
  EXPECT_EQ(input.inputIndex, 0u);
  // The expected value follows the kind of type: int8_t still holds -7 after clear, while Vector2
  // goes from (3, -4) back to whatever its default constructor gives.
  EXPECT_TRUE(same(input.staticValue, std::is_class_v<TypeParam> ? TypeParam() : makeValue<TypeParam>()));
  // The static value of a default-built input is checked for class types alone; for numbers the
  // test makes no claim about it.
  if constexpr (std::is_class_v<TypeParam>) {
    EXPECT_TRUE(same(Input().staticValue, TypeParam()));
  }
  EXPECT_EQ(Input().inputType, MaterialInputTypeEnum::STATIC_VALUE);
}

template <typename T>
class SamplerControlOfEachKind : public testing::Test {};
// The same five types as for the inputs, plus the GUID reference, for which makeValue and same
// have branches of their own.
typedef testing::Types<int8_t, float, Vector2<int32_t>, Matrix3x3<float>, ExtRect<double>, ObjectGUIDReference>
    SamplerControlKinds;
TYPED_TEST_SUITE(SamplerControlOfEachKind, SamplerControlKinds);

TYPED_TEST(SamplerControlOfEachKind, DefaultsClearAndCopies) {
  typedef SamplerControl<TypeParam> Control;
  // Written as a literal and not as NO_SLOT, so that a change to the constant's value is noticed
  // here. In decimal it is 4294967294, the number found in the text documents below.
  EXPECT_EQ(Control().attributeSlot, 0xFFFFFFFEu);
  Control control(makeValue<TypeParam>(), 5);
  Control copy(control);
  EXPECT_TRUE(same(copy.staticValue, makeValue<TypeParam>()));
  EXPECT_EQ(copy.attributeSlot, 5u);
  Control& self = copy;
  // Self-assignment again, this time with the slot as the witness: it must stay 5.
  copy = self;
  EXPECT_EQ(copy.attributeSlot, 5u);

  control.clear();
  // After clear the slot is back at the no-slot value, the same one a default-built control starts
  // with.
  EXPECT_EQ(control.attributeSlot, SamplerControlLevel::NO_SLOT);
  EXPECT_TRUE(same(control.staticValue, std::is_class_v<TypeParam> ? TypeParam() : makeValue<TypeParam>()));

  // No instance reaches its static value by path, not even through the value's own fields.
  for (const char* path : {"staticValue", "staticValue.x", "staticValue.v[2]", "attributeSlot.x", "value", ""}) {
    // Some of these paths would name a real field in one kind and not in another, such as x in a
    // vector or v[2] in a matrix, yet the answer is null for each kind. A suffix after
    // attributeSlot is refused as well.
    EXPECT_EQ(control.getVariableReferenceByPath(String(path)), nullptr) << path;
  }
  // The caller owns the returned reference and gives it back with release below. It points into
  // the control, so the control has to outlive it.
  VariableReference* slot = control.getVariableReferenceByPath(String("attributeSlot"));
  ASSERT_NE(slot, nullptr);
  // The address must be that of the member itself: a write through the reference then changes the
  // control and not a copy of the slot.
  EXPECT_EQ(slot->getPointer(), &control.attributeSlot);
  EXPECT_EQ(slot->getType(), VariableTypeEnum::ZOR_VARIABLE_UINT32);
  slot->release();
}

TEST(SamplerControlTest, ACopyOfABoundReferenceHoldsTheGUIDUnbound) {
  SamplerControl<ObjectGUIDReference> control(makeValue<ObjectGUIDReference>(), 1);
  // The source is made not dirty first. Without this step a dirty copy could merely have inherited
  // the state, and the check below would not show that copying sets it.
  control.staticValue.setDirty(FALSE);
  const SamplerControl<ObjectGUIDReference> copy(control);
  EXPECT_EQ(copy.staticValue.getObject(), nullptr);
  EXPECT_TRUE(copy.staticValue.isDirty());
  EXPECT_TRUE(copy.staticValue.getGUID() == control.staticValue.getGUID());
  // Clearing drops the GUID too, not just the slot, so no stale identity is left in the control.
  control.clear();
  EXPECT_TRUE(control.staticValue.getGUID().isNull());
}

// ---- Paths ----

// Null where p_field is; else a reference of p_type to p_field, released here.
void expectReference(VariableReference* p_reference, const void* p_field, VariableTypeEnum p_type) {
  // A null p_field marks a path that must not resolve, and p_type is then ignored.
  if (p_field == nullptr) {
    EXPECT_EQ(p_reference, nullptr);
    return;
  }
  // A failed ASSERT leaves this helper and not the calling test, so the remaining rows of the
  // table are still checked.
  ASSERT_NE(p_reference, nullptr);
  EXPECT_EQ(p_reference->getPointer(), p_field);
  EXPECT_EQ(p_reference->getType(), p_type);
  p_reference->release();
}

TEST(MaterialInputTest, FieldsByPath) {
  // Two inputs cover the two cases: a vector has fields of its own that a path can go on into, a
  // float has none.
  MaterialInput<Vector2<int32_t>> vector;
  MaterialInput<float> scalar(1, MaterialInputTypeEnum::STATIC_VALUE, 0);
  // Each row names a path, the input to ask and the address expected, where null means no
  // reference. Note the uneven rule for suffixes: inputType.anything still yields inputType, while
  // inputIndex.x yields nothing. A bare staticValue is refused, but staticValue.y on the vector
  // reaches the int32 field y.
  const struct {
    const char* m_path;
    bool m_scalar;
    const void* m_field;
    VariableTypeEnum m_type;
  } cases[] = {
      {"inputType", false, &vector.inputType, VariableTypeEnum::ZOR_VARIABLE_INT32},
      {"inputType.anything", false, &vector.inputType, VariableTypeEnum::ZOR_VARIABLE_INT32},
      {"inputIndex", false, &vector.inputIndex, VariableTypeEnum::ZOR_VARIABLE_UINT32},
      {"inputIndex.x", false, nullptr, VariableTypeEnum::ZOR_VARIABLE_NONE},
      {"staticValue", false, nullptr, VariableTypeEnum::ZOR_VARIABLE_NONE},
      {"staticValue.y", false, &vector.staticValue.y, VariableTypeEnum::ZOR_VARIABLE_INT32},
      {"staticValue", true, nullptr, VariableTypeEnum::ZOR_VARIABLE_NONE},
      {"staticValue.x", true, nullptr, VariableTypeEnum::ZOR_VARIABLE_NONE},
      {"value", false, nullptr, VariableTypeEnum::ZOR_VARIABLE_NONE},
      {"", false, nullptr, VariableTypeEnum::ZOR_VARIABLE_NONE},
  };
  for (const auto& row : cases) {
    // Adds the path to the message of any failure inside the helper, which does not know which row
    // it is serving.
    SCOPED_TRACE(row.m_path);
    const String path(row.m_path);
    // The flag picks the scalar or the vector input; both have the same fields but differ in what
    // lies below staticValue.
    expectReference(row.m_scalar ? scalar.getVariableReferenceByPath(path) : vector.getVariableReferenceByPath(path),
                    row.m_field, row.m_type);
  }
}

// ---- Passes, names and absent keys, through the recording serializer ----

template <typename V>
std::vector<std::string> callsOf(const V& p_value, RecordingFormatEnum p_format, bool_t p_header = FALSE) {
  // A new recorder for each call, so the returned list holds the calls of this one write and
  // nothing from an earlier one.
  RecordingSerializer serializer(p_format);
  // Passed by reference, so it needs a variable; its value after the write is not looked at.
  bool_t flag = FALSE;
  EXPECT_EQ(p_value.writeSerialized(&serializer, p_header, flag), TRUE);
  return serializer.m_calls;
}

TEST(MaterialValueRecordsTest, TextFormatsGetEveryKeyAsContentInTheSecondPass) {
  // The type is stored in 8 bits: 258 goes out as UNIFORM_BUFFER.
  const MaterialInput<Matrix3x3<float>> input(Matrix3x3<float>(), static_cast<MaterialInputTypeEnum>(258), 4);
  // Each key appears once in this list although a text format is written in two passes, so one of
  // the passes contributes no call here.
  const std::vector<std::string> inputCalls = callsOf(input, RecordingFormatEnum::TEXT);
  const std::vector<std::string> expectedInput = {
      "beginWriteSingleVariable staticValue",
      "writeMultipleFloatVariables v[9]={1,0,0,0,1,0,0,0,1} perLine=3",
      "endWriteSingleVariable",
      "writeSingleUInt8Variable inputType=UNIFORM_BUFFER element converter",
      "writeSingleUInt32Variable inputIndex=4 element",
  };
  EXPECT_EQ(inputCalls, expectedInput);
  // Binary formats get the same keys in their one pass, the type as its number.
  std::vector<std::string> expectedRaw = expectedInput;
  // Entry 3 is the sole difference between the two kinds of format: the name in text, the number
  // in raw. The number is 258 - 256 = 2, what is left of the value in 8 bits.
  expectedRaw[3] = "writeSingleUInt8Variable inputType=2 element converter";
  EXPECT_EQ(callsOf(input, RecordingFormatEnum::RAW), expectedRaw);

  // The slot is at its default and is still written, as 4294967294. A reader therefore never has
  // to tell a default slot from an absent key in a document written this way.
  const SamplerControl<int16_t> control(3, SamplerControlLevel::NO_SLOT);
  const std::vector<std::string> expectedControl = {"writeSingleInt16Variable staticValue=3 element",
                                                    "writeSingleUInt32Variable attributeSlot=4294967294 element"};
  EXPECT_EQ(callsOf(control, RecordingFormatEnum::TEXT), expectedControl);
}

TEST(MaterialValueRecordsTest, HeadersDeclareEveryKeyAlsoWhenTheValueTypeIsKnown) {
  const MaterialInput<Vector2<int32_t>> input;
  // The vector's structure is described first, with its fields x and y, and the staticValue
  // declaration then refers to it by name. That order lets a reader know the structure before it
  // is used.
  const std::vector<std::string> described = {
      "beginWriteHeaderStructure Vector2{int32}", "writeHeaderSingleInt32Variable x",
      "writeHeaderSingleInt32Variable y",        "endWriteHeaderStructure",
      "writeHeaderVariable staticValue 254 0 Vector2{int32}", "writeHeaderSingleUInt8Variable inputType",
      "writeHeaderSingleUInt32Variable inputIndex"};
  EXPECT_EQ(callsOf(input, RecordingFormatEnum::ZBF, TRUE), described);
  // A serializer that describes nothing still gets the three declarations, once a pass.
  const std::vector<std::string> text = callsOf(input, RecordingFormatEnum::TEXT, TRUE);
  // The description stops at its begin call: x, y and the end call are not recorded, while the
  // three keys of the input follow as before.
  const std::vector<std::string> onePass = {"beginWriteHeaderStructure Vector2{int32}",
                                            "writeHeaderVariable staticValue 254 0 Vector2{int32}",
                                            "writeHeaderSingleUInt8Variable inputType",
                                            "writeHeaderSingleUInt32Variable inputIndex"};
  // The expected list is built from a separate copy, because inserting a vector's own range into
  // itself is not allowed. Four calls a pass make eight in total.
  std::vector<std::string> twoPasses = onePass;
  twoPasses.insert(twoPasses.end(), onePass.begin(), onePass.end());
  EXPECT_EQ(text, twoPasses);

  // A number needs no structure description, so the header of this control consists of its two
  // declarations.
  const SamplerControl<uint32_t> control;
  EXPECT_EQ(callsOf(control, RecordingFormatEnum::ZBF, TRUE),
            (std::vector<std::string>{"writeHeaderSingleUInt32Variable staticValue",
                                      "writeHeaderSingleUInt32Variable attributeSlot"}));
}

TEST(MaterialValueRecordsTest, AbsentKeysKeepTheirFieldsButAnAbsentInputTypeIsAStaticValue) {
  // A node without any keys, so each lookup made by the readers below finds nothing.
  RecordedNode empty;
  // Each field starts with a recognisable value, which makes a kept field distinguishable from one
  // that was reset.
  MaterialInput<float> input(2.5f, MaterialInputTypeEnum::UNIFORM_BUFFER, 9);
  RecordingDeserializer inputReader(empty, RecordingFormatEnum::TEXT);
  // Absent keys are not an error: the read still reports success.
  ASSERT_TRUE(input.readSerialized(&inputReader));
  EXPECT_EQ(input.staticValue, 2.5f);
  // The one field that changes: UNIFORM_BUFFER gives way to STATIC_VALUE, while the value 2.5 and
  // the index 9 stay. A record that is reused for reading can thus carry over an old index.
  EXPECT_EQ(input.inputType, MaterialInputTypeEnum::STATIC_VALUE);
  EXPECT_EQ(input.inputIndex, 9u);

  // Reading does not reset the slot first.
  SamplerControl<Vector2<int32_t>> control(Vector2<int32_t>(1, 2), 6);
  RecordingDeserializer controlReader(empty, RecordingFormatEnum::TEXT);
  ASSERT_TRUE(control.readSerialized(&controlReader));
  EXPECT_TRUE(control.staticValue == Vector2<int32_t>(1, 2));
  // An absent slot is not turned into NO_SLOT, so the earlier 6 is still there.
  EXPECT_EQ(control.attributeSlot, 6u);
}

// ---- The real formats ----

class MaterialValueFormatsTest : public zor_core_test::StructureFormatsTest {};

MaterialInput<Matrix3x3<float>> makeTransformInput() {
  // A matrix that is not the identity, a type that is not STATIC_VALUE and an index that is not 0,
  // so that none of the three can pass by default when read back.
  return MaterialInput<Matrix3x3<float>>(makeValue<Matrix3x3<float>>(), MaterialInputTypeEnum::UNIFORM_BUFFER, 3);
}

SamplerControl<ObjectGUIDReference> makeTextureControl() {
  // Uses the no-slot value on purpose of the pinned documents: it must appear in them as an
  // ordinary number.
  return SamplerControl<ObjectGUIDReference>(makeValue<ObjectGUIDReference>(), SamplerControlLevel::NO_SLOT);
}

struct PinnedDocument {
  // An index into STRUCTURE_FORMATS, in the order raw, zbf, XML, JSON. Reordering that table would
  // pair the documents with the wrong serializers.
  int m_format;
  // Chooses the record: true for the texture control, false for the transform input.
  bool m_control;
  // Raw and zbf as hexadecimal bytes, XML and JSON as text.
  const char* m_document;
};

// Raw: the matrix as a counted run of nine floats, the type's byte and the index; the reference's
// GUID as its counted text, then the slot. Zbf: the structure table of the header pass, then the
// value block. The text formats write every key as content, the type by its name and the slot as
// its decimal number.
const PinnedDocument PINNED_DOCUMENTS[] = {
    {0, false,
           "090000803f000000000000003f000000000000803f0000000000000000000000000000803f0203000000"},
    {0, true,
           "304d4445774d6a417a4d4451744d4455774e6930774e7a41344c5441354d4745744d474977597a426b4d4755775a6a45"
           "77feffffff"},
    {1, false,
           "03011062574670626c396f5a57466b5a58493d0108646d46736457553dfe01000002022c545746305a584a705957784a"
           "626e42316448744e595852796158677a65444e375a6d78765958523966513d3d03106333526864476c6a566d46736457"
           "553dfe010000030c61573577645852556558426c0300010010615735776458524a626d526c65413d3d10000200031854"
           "574630636d6c344d33677a65325a736232463066513d3d010464673d3dfd010b0000090000803f000000000000003f00"
           "0000000000803f0000000000000000000000000000803f2526020329"},
    {1, true,
           "03011062574670626c396f5a57466b5a58493d0108646d46736457553dfe010000020230553246746347786c636b4e76"
           "626e52796232783754324a715a574e305231564a52464a6c5a6d56795a57356a5a58303d02106333526864476c6a566d"
           "46736457553dfe010000031459585230636d6c696458526c5532787664413d3d10000100031c54324a715a574e305231"
           "564a52464a6c5a6d56795a57356a5a513d3d010c5a3356705a464a6c5a673d3d0f000000304d4445774d6a417a4d4451"
           "744d4455774e6930774e7a41344c5441354d4745744d474977597a426b4d4755775a6a457731320ffffffffe38"},
    {2, false,
           "<value>\n"
           "    <staticValue>\n"
           "        <v>\n"
           "            1 0 0.500000000 \n"
           "            0 1 0 \n"
           "            0 0 1 \n"
           "        </v>\n"
           "    </staticValue>\n"
           "    <inputType> UNIFORM_BUFFER </inputType>\n"
           "    <inputIndex> 3 </inputIndex>\n"
           "</value>"},
    {2, true,
           "<value>\n"
           "    <staticValue guidRef=\"01020304-0506-0708-090a-0b0c0d0e0f10\" />\n"
           "    <attributeSlot> 4294967294 </attributeSlot>\n"
           "</value>"},
    {3, false,
           "\"value\":{\n"
           "    \"staticValue\":{\n"
           "        \"v\":[\n"
           "            1, 0, 0.500000000, \n"
           "            0, 1, 0, \n"
           "            0, 0, 1\n"
           "        ]\n"
           "    }, \n"
           "    \"inputType\":\"UNIFORM_BUFFER\", \n"
           "    \"inputIndex\":3\n"
           "}"},
    {3, true,
           "\"value\":{\n"
           "    \"staticValue\":{\"guidRef\":\"01020304-0506-0708-090a-0b0c0d0e0f10\"}, \n"
           "    \"attributeSlot\":4294967294\n"
           "}"},
};

TEST_F(MaterialValueFormatsTest, PinnedDocumentsReadBackAsWritten) {
  for (const PinnedDocument& pinned : PINNED_DOCUMENTS) {
    const StructureFormat& format = STRUCTURE_FORMATS[pinned.m_format];
    SCOPED_TRACE(format.m_serializer);
    // The bytes are written anew from the builders and not taken from the table, so they can be
    // compared with the pinned text first and then read back.
    const std::string bytes = pinned.m_control ? write(format, makeTextureControl()) : write(format, makeTransformInput());
    // Formats 0 and 1 are binary and go through hex; 2 and 3 are compared as they are. A mismatch
    // does not stop the test, so the reading half still runs on the bytes just written.
    EXPECT_EQ(pinned.m_format < 2 ? hex(bytes) : bytes, pinned.m_document) << (pinned.m_control ? "control" : "input");
    if (pinned.m_control) {
      // Starts with slot 7, because a default control already holds NO_SLOT and would pass even if
      // the slot were never read.
      SamplerControl<ObjectGUIDReference> back(ObjectGUIDReference(), 7);
      ASSERT_TRUE(read(format, bytes, back));
      EXPECT_TRUE(same(back.staticValue, makeTextureControl().staticValue));
      EXPECT_EQ(back.attributeSlot, SamplerControlLevel::NO_SLOT);
    } else {
      // A default input will do here, since the written matrix, type and index all differ from the
      // defaults.
      MaterialInput<Matrix3x3<float>> back;
      ASSERT_TRUE(read(format, bytes, back));
      EXPECT_TRUE(back.staticValue == makeTransformInput().staticValue);
      EXPECT_EQ(back.inputType, MaterialInputTypeEnum::UNIFORM_BUFFER);
      EXPECT_EQ(back.inputIndex, 3u);
    }
  }
}

// The using declarations make the two helpers public, so that the free function template below can
// call them through a reference to the fixture.
class EveryMaterialValueInstance : public zor_core_test::StructureFormatsTest {
 public:
  using StructureFormatsTest::read;
  using StructureFormatsTest::write;
};

// Every instance of both lists, named as published, written in each format and read into a record
// that held other values: the tail fields come back, and the value writes the same document again.
template <typename V>
void expectRoundTrip(EveryMaterialValueInstance& p_test, const char* p_name, V (*p_make)(), V (*p_other)()) {
  SCOPED_TRACE(p_name);
  // Compares the characters, not the pointers. The temporary record lives until the comparison is
  // done.
  EXPECT_STREQ(p_make().getClassName().getData(), p_name);
  V value = p_make();
  // Whatever the value type, a sampler control has no path to its static value, and a material
  // input none to the whole value.
  EXPECT_EQ(value.getVariableReferenceByPath(String("staticValue")), nullptr);
  for (const StructureFormat& format : STRUCTURE_FORMATS) {
    SCOPED_TRACE(format.m_serializer);
    // Built anew for each format, so that nothing a previous write may have left in a record can
    // influence the next document.
    const V fresh = p_make();
    const std::string bytes = p_test.write(format, fresh);
    // The target starts with other tail fields, for example UNIFORM_BUFFER and index 1 where the
    // document says VERTEX_ATTRIBUTE and 7. A field skipped by the reader keeps its old value and
    // changes the second document.
    V back = p_other();
    ASSERT_TRUE(p_test.read(format, bytes, back));
    // Comparing documents instead of fields lets one template serve each value type, including
    // those without a usable equality.
    EXPECT_EQ(p_test.write(format, back), bytes);
  }
}

TEST_F(EveryMaterialValueInstance, WritesAndReadsOnce) {
// The quoted pieces join into one literal, such as MaterialInput{float}, so p_name has to be a
// string literal. The lambdas capture nothing and therefore convert to the function pointers that
// expectRoundTrip takes; that conversion is also why its template argument is spelled out.
#define ZOR_TEST_INPUT_ROUND_TRIP(p_type, p_name)                                                        \
  expectRoundTrip<MaterialInput<p_type>>(                                                                \
      *this, "MaterialInput{" p_name "}",                                                                \
      [] { return MaterialInput<p_type>(p_type(), MaterialInputTypeEnum::VERTEX_ATTRIBUTE, 7); },        \
      [] { return MaterialInput<p_type>(p_type(), MaterialInputTypeEnum::UNIFORM_BUFFER, 1); });
// The written control has slot 3 and the target NO_SLOT, so the slot must come from the document.
#define ZOR_TEST_CONTROL_ROUND_TRIP(p_type, p_name)                                                      \
  expectRoundTrip<SamplerControl<p_type>>(                                                               \
      *this, "SamplerControl{" p_name "}", [] { return SamplerControl<p_type>(p_type(), 3); },           \
      [] { return SamplerControl<p_type>(p_type(), SamplerControlLevel::NO_SLOT); });
  // Each list entry expands to a complete statement, semicolon included, which is why these lines
  // end without one. The inputs go through two lists and the controls through one of their own.
  ZOR_GRAPHICS_VALUE_ARGUMENTS_BEFORE_STRING(ZOR_TEST_INPUT_ROUND_TRIP)
  ZOR_GRAPHICS_VALUE_ARGUMENTS_AFTER_STRING(ZOR_TEST_INPUT_ROUND_TRIP)
  ZOR_SAMPLER_CONTROL_ARGUMENTS(ZOR_TEST_CONTROL_ROUND_TRIP)
#undef ZOR_TEST_INPUT_ROUND_TRIP
#undef ZOR_TEST_CONTROL_ROUND_TRIP
}

}  // namespace material_value_records_test
