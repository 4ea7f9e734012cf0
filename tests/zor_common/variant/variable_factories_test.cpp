// The value and descriptor factories: every member makes the kind of its type with the datum and
// name given, booleans apart from uint8_t, the shared kinds take a reference of their own, and
// the descriptor members take any category and never read their type tag.
#include "zor_common/variant/variable_factories.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../object/minimal_object.h"
#include "variant_test_support.h"

namespace {

using namespace zor;
using zor_test::patternedValue;

// Checks that the factories derive the type tag from their template argument and pass on the name
// and datum they are given. Values and descriptors come back with a count of 0, owned by the
// caller, who ends each with one release(). Booleans go through functions of their own, so that
// they get the BOOL tag and not the one of uint8_t. The remaining tests cover what values do with
// the counts of shared strings and objects, the copying of names, and descriptors, whose pointer
// argument only selects a type.
TEST(VariableFactoriesTest, EveryValueMemberMakesItsKind) {
  const String name("field");
  // The getter differs for each type, so the datum is compared at creation and only the outcome is
  // kept in holds. The loop at the end can then treat every kind alike.
  struct Made {
    const char* type;
    VariableValue* value;
    VariableTypeEnum tag;
    bool_t holds;
  };
  // Ends with 66 entries: 11 scalars, the GUID, the GUID reference and the boolean make 14, so the
  // two lists of kinds have to bring 52. A kind added to either list changes the total checked
  // below.
  std::vector<Made> made;
// p_suffix is pasted onto getValue to pick the getter, and #p_type keeps the type's spelling for
// the failure message. The braces let each use have its own local named value.
#define ZOR_TEST_SCALAR(p_type, p_suffix, p_tag, p_sample)                                                \
  {                                                                                                       \
    VariableValue* value = zor_createVariableValue<p_type>(name, p_sample);                               \
    made.push_back({#p_type, value, VariableTypeEnum::p_tag, value->getValue##p_suffix() == (p_sample)}); \
  }
  ZOR_TEST_SCALAR(int8_t, Int8, ZOR_VARIABLE_INT8, static_cast<int8_t>(-8))
  ZOR_TEST_SCALAR(uint8_t, UInt8, ZOR_VARIABLE_UINT8, static_cast<uint8_t>(1))
  ZOR_TEST_SCALAR(int16_t, Int16, ZOR_VARIABLE_INT16, static_cast<int16_t>(-16))
  ZOR_TEST_SCALAR(uint16_t, UInt16, ZOR_VARIABLE_UINT16, static_cast<uint16_t>(16))
  ZOR_TEST_SCALAR(int32_t, Int32, ZOR_VARIABLE_INT32, -32)
  ZOR_TEST_SCALAR(uint32_t, UInt32, ZOR_VARIABLE_UINT32, 32u)
  ZOR_TEST_SCALAR(int64_t, Int64, ZOR_VARIABLE_INT64, static_cast<int64_t>(-64))
  ZOR_TEST_SCALAR(uint64_t, UInt64, ZOR_VARIABLE_UINT64, static_cast<uint64_t>(64))
  ZOR_TEST_SCALAR(float, Float, ZOR_VARIABLE_FLOAT, 0.5f)
  ZOR_TEST_SCALAR(double, Double, ZOR_VARIABLE_DOUBLE, 0.25)
  ZOR_TEST_SCALAR(String, String, ZOR_VARIABLE_STRING, String("text"))
#undef ZOR_TEST_SCALAR
#define ZOR_TEST_COMPOUND(p_suffix, p_type, p_tag)                                                    \
  {                                                                                                   \
    const p_type sample = patternedValue<p_type>(0x3C);                                               \
    VariableValue* value = zor_createVariableValue<p_type>(name, sample);                             \
    made.push_back({#p_type, value, VariableTypeEnum::p_tag, value->getValue##p_suffix() == sample}); \
  }
  ZOR_VARIANT_VALUE_TYPE_KINDS(ZOR_TEST_COMPOUND)
  ZOR_VARIANT_COLOR_KINDS(ZOR_TEST_COMPOUND)
  ZOR_TEST_COMPOUND(GUID, GUID_t, ZOR_VARIABLE_GUID)
#undef ZOR_TEST_COMPOUND
  {
    // The reference is left unbound and carries a GUID only, so the comparison goes through
    // getGUID().
    ObjectGUIDReference reference;
    reference.setGUID(patternedValue<GUID_t>(0x42));
    VariableValue* value = zor_createVariableValue<ObjectGUIDReference>(name, reference);
    made.push_back({"ObjectGUIDReference", value, VariableTypeEnum::ZOR_VARIABLE_GUID_OBJECT_REFERENCE,
                    value->getValueObjectGUIDReference().getGUID() == reference.getGUID()});
  }
  {
    VariableValue* value = zor_createBooleanVariableValue(name, TRUE);
    made.push_back({"bool_t", value, VariableTypeEnum::ZOR_VARIABLE_BOOL, value->getValueBool() == TRUE});
  }
  // Every kind a value holds but enumerations and the two shared kinds, tested apart.
  EXPECT_EQ(made.size(), 66u);
  for (const Made& m : made) {
    EXPECT_EQ(m.value->getType(), m.tag) << m.type;
    EXPECT_TRUE(m.holds) << m.type;
    EXPECT_EQ(m.value->getName(), name) << m.type;
    EXPECT_EQ(m.value->getRefCount(), 0u) << m.type;
    m.value->release();
  }
}

TEST(VariableFactoriesTest, SharedKindsTakeAReferenceOfTheirOwn) {
  // getRefCount() shows the references beyond the creator's own. The new string starts at 0, the
  // value raises it to 1, and releasing the value brings it back to 0 with the string still alive.
  // The creator's release() then destroys it.
  String* shared = new String("shared");
  VariableValue* text = zor_createVariableValue<String*>(String("label"), shared);
  EXPECT_EQ(text->getType(), VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE);
  EXPECT_EQ(text->getValueStringRef(), shared);
  EXPECT_EQ(shared->getRefCount(), 1u);
  text->release();
  EXPECT_EQ(shared->getRefCount(), 0u);
  shared->release();

  const int live = zor_test::g_liveMinimalObjects;
  // Here the creator lets go first. The count falls from 1 to 0 and the object lives on, held by
  // the value alone, until holder->release() destroys it and the live count returns to its start.
  IObject* object = new zor_test::MinimalObject();
  VariableValue* holder = zor_createVariableValue<IObject*>(String("target"), object);
  EXPECT_EQ(holder->getType(), VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE);
  EXPECT_EQ(holder->getValueObjectRef(), object);
  object->release();
  EXPECT_EQ(zor_test::g_liveMinimalObjects, live + 1);
  holder->release();
  EXPECT_EQ(zor_test::g_liveMinimalObjects, live);

  // Null is a valid datum for both shared kinds: the value is still made, reads back null and can
  // be released as usual.
  VariableValue* noText = zor_createVariableValue<String*>(String("none"), nullptr);
  EXPECT_EQ(noText->getValueStringRef(), nullptr);
  noText->release();
  VariableValue* noObject = zor_createVariableValue<IObject*>(String("none"), nullptr);
  EXPECT_EQ(noObject->getType(), VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE);
  EXPECT_EQ(noObject->getValueObjectRef(), nullptr);
  noObject->release();
}

TEST(VariableFactoriesTest, NameIsCopied) {
  String name("before");
  VariableValue* value = zor_createVariableValue<float>(name, 1.0f);
  VariableDescriptor* descriptor =
      zor_createVariableDescriptor<float>(name, VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR, FALSE, nullptr);
  // The caller's string is changed after both calls, so a value or descriptor that referred to it
  // instead of copying would now answer "after".
  name = String("after");
  EXPECT_EQ(value->getName(), String("before"));
  EXPECT_EQ(descriptor->getName(), String("before"));
  value->release();
  descriptor->release();
}

TEST(VariableFactoriesTest, DescriptorMembers) {
  VariableDescriptor* time = zor_createVariableDescriptor<float>(
      String("time"), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR, FALSE, static_cast<const float*>(nullptr));
  EXPECT_EQ(time->getName(), String("time"));
  EXPECT_EQ(time->getType(), VariableTypeEnum::ZOR_VARIABLE_FLOAT);
  EXPECT_EQ(time->getCategory(), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR);
  EXPECT_EQ(time->isTemporary(), FALSE);
  EXPECT_TRUE(time->getPropagationPaths().isEmpty());
  EXPECT_EQ(time->getRefCount(), 0u);
  time->release();

  // The tag is never read, so a pointer that leads nowhere is harmless; any category goes.
  const ColorRGB<float>* nowhere = reinterpret_cast<const ColorRGB<float>*>(alignof(ColorRGB<float>));
  // The pointer is aligned and not null but leads to no colour, so a factory that read it would
  // touch memory that is not its own. A colour type with the VECTOR category shows that the
  // category is taken as given and not derived from the type.
  VariableDescriptor* fog = zor_createVariableDescriptor<ColorRGB<float>>(
      String("fogMaxDecay"), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_VECTOR, TRUE, nowhere);
  EXPECT_EQ(fog->getType(), VariableTypeEnum::ZOR_VARIABLE_COLOR_RGB_FLOAT);
  EXPECT_EQ(fog->getCategory(), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_VECTOR);
  EXPECT_EQ(fog->isTemporary(), TRUE);
  fog->release();

  // The descriptors are created while the table is being filled, and the table only points to
  // them, so the loop below has to release every one.
  struct Case {
    const char* type;
    VariableDescriptor* descriptor;
    VariableTypeEnum tag;
  };
  const VariableCategoryEnum any = VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_UNKNOWN;
  // bool_t and uint8_t stand side by side because their descriptors must get different tags. The
  // two shared kinds are selected by their pointer types, String* and IObject*.
  const std::vector<Case> cases = {
      {"bool_t", zor_createBooleanVariableDescriptor(String("b"), any, FALSE, nullptr),
       VariableTypeEnum::ZOR_VARIABLE_BOOL},
      {"uint8_t", zor_createVariableDescriptor<uint8_t>(String("u"), any, FALSE, nullptr),
       VariableTypeEnum::ZOR_VARIABLE_UINT8},
      {"Matrix4x4<float>", zor_createVariableDescriptor<Matrix4x4<float>>(String("m"), any, FALSE, nullptr),
       VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_FLOAT},
      {"ExtVector3<float>", zor_createVariableDescriptor<ExtVector3<float>>(String("e"), any, FALSE, nullptr),
       VariableTypeEnum::ZOR_VARIABLE_EXT_VECTOR3_FLOAT},
      {"ObjectGUIDReference", zor_createVariableDescriptor<ObjectGUIDReference>(String("g"), any, FALSE, nullptr),
       VariableTypeEnum::ZOR_VARIABLE_GUID_OBJECT_REFERENCE},
      {"String*", zor_createVariableDescriptor<String*>(String("s"), any, FALSE, nullptr),
       VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE},
      {"IObject*", zor_createVariableDescriptor<IObject*>(String("o"), any, FALSE, nullptr),
       VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.descriptor->getType(), c.tag) << c.type;
    c.descriptor->release();
  }
}

}  // namespace
