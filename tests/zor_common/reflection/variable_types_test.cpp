// The texts and sizes of the type tags, the category names and the class names of the variant
// classes.
#include "zor_common/reflection/variable_types.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/variant/variable_value.h"

using zor::VariableCategoryEnum;
using zor::VariableTypeEnum;

namespace {

// The tag is a plain integer rather than the enum, so a row can also hold values outside the tag
// range, such as 1000 and -1.
struct TypeRow {
  int32_t tag;
  const char* typeName;
  const char* serializedName;  // null: none
  uint32_t size;
};

// Sizes are packed byte counts without alignment padding: ExtPositionX<float> is 4 + 1 = 5 bytes,
// and ExtVector2<int64_t> is 2 * 9 = 18. String reports 0, as do the listed tags without a type
// name, except tag 81 with its 4 bytes.
TEST(VariableTypesTest, NamesAndSizesOfTheTags) {
  const std::vector<TypeRow> rows = {
      {0, "Unknown", "NONE", 0},
      {1, "bool_t", "BOOL", 1},
      {3, "uint8_t", "UINT8", 1},
      {9, "uint64_t", "UINT64", 8},
      {11, "double", "DOUBLE", 8},
      {12, "String", "STRING", 0},
      {13, "Unknown", "VECTOR2_UINT32", 0},
      {14, "Vector2<int32_t>", "VECTOR2_INT32", 8},
      {22, "Unknown", "VECTOR3_INT64", 0},
      {30, "Vector4<double>", "VECTOR4_DOUBLE", 32},
      {31, "Matrix3x3<float>", "MATRIX3x3_FLOAT", 36},
      {34, "Matrix4x4<double>", "MATRIX4x4_DOUBLE", 128},
      {35, "ExtPositionX<float>", "EXT_POSITION_X_FLOAT", 5},
      {46, "ExtDimensionDepth<double>", "EXT_DIMENSION_DEPTH_DOUBLE", 9},
      {48, "ExtVector2<int64_t>", "EXT_VECTOR2_INT64", 18},
      {52, "ExtVector3<double>", "EXT_VECTOR3_DOUBLE", 27},
      {57, "Rect<int32_t>", "RECT_INT32", 16},
      {65, "ExtRect<int32_t>", "EXT_RECT_INT32", 46},
      {66, "ExtRect<int64_t>", "EXT_RECT_INT64", 86},
      {69, "ExtBox<float>", "EXT_BOX_FLOAT", 69},
      {70, "ExtBox<double>", "EXT_BOX_DOUBLE", 129},
      {74, "ColorRGBA<double>", "COLOR_RGBA_DOUBLE", 32},
      {75, "GUID_t", "GUID", 16},
      {76, "ObjectGUIDReference", "GUID_OBJECT_REFERENCE", 33},
      {77, "Unknown", "STRING_REFERENCE", 0},
      {78, "Unknown", "OBJECT_REFERENCE", 0},
      {79, "Unknown", nullptr, 0},
      {80, "Unknown", nullptr, 0},
      {81, "Unknown", nullptr, 4},
      {82, "Unknown", nullptr, 0},
      {1000, "Unknown", nullptr, 0},
      {-1, "Unknown", nullptr, 0},
  };
  for (const TypeRow& row : rows) {
    SCOPED_TRACE(row.tag);
    const VariableTypeEnum tag = static_cast<VariableTypeEnum>(row.tag);
    EXPECT_STREQ(zor_getVariableTypeName(tag), row.typeName);
    // EXPECT_STREQ treats two null pointers as equal and null against a string as different, so a
    // nullptr row demands that the lookup really returns null, not an empty text.
    EXPECT_STREQ(zor_getVariableTypeSerializedName(tag), row.serializedName);
    EXPECT_EQ(zor_getVariableTypeSize(tag), row.size);
  }
}

TEST(VariableTypesTest, OnlyTheListedTagsLackATypeName) {
  // The sweep covers the whole range from 0 to 81, so a tag that gains or loses its type name must
  // be moved in or out of this set.
  const std::set<int32_t> unnamed = {0, 13, 15, 19, 20, 21, 22, 25, 26, 27, 28, 77, 78, 79, 80, 81};
  for (int32_t tag = 0; tag <= 81; ++tag) {
    SCOPED_TRACE(tag);
    const std::string name = zor_getVariableTypeName(static_cast<VariableTypeEnum>(tag));
    // Comparing two booleans catches both directions: tag 13 needs true on both sides, tag 14
    // false on both.
    EXPECT_EQ(name == "Unknown", unnamed.count(tag) == 1);
    // Every tag up to the object reference has a serialized name; none after it.
    EXPECT_EQ(zor_getVariableTypeSerializedName(static_cast<VariableTypeEnum>(tag)) != nullptr, tag <= 78);
  }
}

// Categories past either end, 14 and -1, give null. Unlike type names they have no "Unknown"
// fallback; "UNKNOWN" belongs to category 0 alone.
TEST(VariableTypesTest, CategoryNames) {
  const std::vector<std::pair<int32_t, const char*>> rows = {
      {0, "UNKNOWN"},       {1, "BOOL"},          {2, "SCALAR"},  {3, "VECTOR"}, {4, "MATRIX"}, {5, "RECT"},
      {6, "BOX"},           {7, "EXT_RECT"},      {8, "EXT_BOX"}, {9, "STRING"}, {10, "COLOR"}, {11, "OBJECT_GUID"},
      {12, "TEXTURE_GUID"}, {13, "SUB_IMAGE_ID"}, {14, nullptr},  {-1, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.first);
    EXPECT_STREQ(zor_getVariableCategorySerializedName(static_cast<VariableCategoryEnum>(row.first)), row.second);
  }
}

TEST(VariableTypesTest, ObjectGUIDReferenceHasItsTagAndName) {
  EXPECT_EQ(zor_getVariableTypeEnum<zor::ObjectGUIDReference>(), VariableTypeEnum::ZOR_VARIABLE_GUID_OBJECT_REFERENCE);
  EXPECT_STREQ(zor_getNameAssociatedToType<zor::ObjectGUIDReference>().getData(), "ObjectGUIDReference");
  // The boolean is an unsigned byte: its fields carry the uint8_t tag.
  EXPECT_EQ(zor_getVariableTypeEnum<zor::bool_t>(), VariableTypeEnum::ZOR_VARIABLE_UINT8);
}

TEST(VariableTypesTest, ClassNamesAreOneObjectEach) {
  // The first calls race from several threads; every caller must see the same String.
  const int threadCount = 8;
  // The vector has its full 24 slots before a thread starts, and thread i writes only slots i * 3
  // to i * 3 + 2. The threads therefore share no element and no reallocation can happen, so no
  // lock is needed.
  std::vector<const zor::String*> seen(threadCount * 3, nullptr);
  std::vector<std::thread> threads;
  for (int i = 0; i < threadCount; ++i) {
    threads.emplace_back([&seen, i] {
      seen[i * 3] = &zor_getNameAssociatedToType<zor::VariableReference>();
      seen[i * 3 + 1] = &zor_getNameAssociatedToType<zor::VariableValue>();
      seen[i * 3 + 2] = &zor_getNameAssociatedToType<zor::VariableDescriptor>();
    });
  }
  // The slots may be read only after the joins, which make the threads' writes visible here.
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (int i = 0; i < threadCount; ++i) {
    EXPECT_EQ(seen[i * 3], seen[0]);
    EXPECT_EQ(seen[i * 3 + 1], seen[1]);
    EXPECT_EQ(seen[i * 3 + 2], seen[2]);
  }
  EXPECT_STREQ(seen[0]->getData(), "VariableReference");
  EXPECT_STREQ(seen[1]->getData(), "VariableValue");
  EXPECT_STREQ(seen[2]->getData(), "VariableDescriptor");
  zor::VariableValue value;
  // Comparing addresses, not texts, shows that the instance method hands out the same String
  // object as the type lookup.
  EXPECT_EQ(&value.getClassName(), seen[1]);
}

}  // namespace
