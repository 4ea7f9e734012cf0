// The project's small value records through the real object formats: their defaults, their
// paths (and what no path may reach), which keys come in which pass of the text formats, the
// round trip of every record in every format and both instances, and what a reader refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#include "zor_common/project/animation_keys.h"
#include "zor_common/project/aspect_variable.h"
#include "zor_common/project/bone_weight.h"
#include "zor_common/project/grid_stage_values.h"
#include "zor_common/project/item_attribute.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/project/mesh_faces.h"
#include "zor_common/project/project_enums.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"
#include "zor_core/serialization/support/zbf_reader_document.h"

namespace project_values_test {

using namespace zor;
using zor_core_test::JSON_STRUCTURE_FORMAT;
using zor_core_test::STRUCTURE_FORMATS;
using zor_core_test::StructureFormat;
using zor_core_test::XML_STRUCTURE_FORMAT;
using zor_core_test::ZBF_STRUCTURE_FORMAT;

// The using declarations make read and write public because the free templates writeSeeds and
// expectRoundTrips call them through a ProjectValuesTest reference. The resolve helper stays
// protected, as only the test bodies use it.
class ProjectValuesTest : public zor_core_test::StructureFormatsTest {
 public:
  using StructureFormatsTest::read;
  using StructureFormatsTest::write;

 protected:
  // The reference that p_path gives, released; its address and tag, or null and NONE.
  template <typename V>
  std::pair<const void*, VariableTypeEnum> resolve(V& p_value, const char* p_path) {
    VariableReference* reference = p_value.getVariableReferenceByPath(String(p_path));
    if (reference == nullptr) {
      return {nullptr, VariableTypeEnum::ZOR_VARIABLE_NONE};
    }
    // Address and tag are copied out before the release. The address points at the field inside
    // p_value, not into the reference, so the tests can compare it with the address of the member
    // afterwards.
    const std::pair<const void*, VariableTypeEnum> answer{reference->getPointer(), reference->getType()};
    reference->release();
    return answer;
  }
};

// ---- Enumerations ----

TEST_F(ProjectValuesTest, ConvertersNameExactlyTheMembersAndNameFunctionsSayUnknownOutside) {
  // The last argument gives the direction: TRUE reads the text into the number, FALSE writes the
  // number's name into the text. A failed conversion must leave its target as it was.
  String text("CENTER");
  // Starts at a number that names no member, so a converter that reports success without writing
  // is noticed.
  uint8_t value = 9;
  EXPECT_TRUE(zor_convertHorizontalPlacementEnum(text, value, TRUE));
  EXPECT_EQ(value, 2);
  value = 1;
  EXPECT_TRUE(zor_convertHorizontalPlacementEnum(text, value, FALSE));
  EXPECT_EQ(text, String("RIGHT"));
  // One past CENTER, which is 2. The text must still hold RIGHT from the conversion before.
  value = 3;
  EXPECT_FALSE(zor_convertHorizontalPlacementEnum(text, value, FALSE));
  EXPECT_EQ(text, String("RIGHT"));
  // Names are matched with their case, so the lower-case word is refused and value keeps its 3.
  text = "center";
  EXPECT_FALSE(zor_convertHorizontalPlacementEnum(text, value, TRUE));
  EXPECT_EQ(value, 3);

  // Neither 4 nor, below, -1 names a member. The name functions must answer such numbers with a
  // fixed text instead of indexing a table with them.
  EXPECT_STREQ(zor_getBackgroundTypeString(static_cast<BackgroundTypeEnum>(4)), "Unknown");
  EXPECT_STREQ(zor_getBackgroundTypeString(BackgroundTypeEnum::COLOR_IMAGE), "COLOR_IMAGE");
  EXPECT_STREQ(zor_getTreeViewModeString(static_cast<TreeViewModeEnum>(-1)), "Unknown");
  List<String> names;
  // An entry put in beforehand shows that the function appends to the list and does not clear it.
  names.pushBack(String("kept"));
  zor_getIterateModeStrings(names);
  std::string joined;
  for (auto it = names.beginConst(); it != names.endConst(); ++it) {
    joined += std::string(it->getData()) + " ";
  }
  EXPECT_EQ(joined, "kept ITERATE REPLICA SET RESTORE ");
}

// ---- Item boundary, attribute and aspect variable ----

TEST_F(ProjectValuesTest, AnItemBoundaryDefaultsToOpenLimitsAndComparesItsScalarsAsNumbers) {
  const ItemBoundary<float> fresh;
  EXPECT_EQ(fresh.m_maxWidth, 65536.0f);
  EXPECT_EQ(fresh.m_maxHeight, 65536.0f);
  EXPECT_EQ(fresh.m_hPlacement, HorizontalPlacementEnum::LEFT);
  EXPECT_EQ(fresh.m_vPlacement, VerticalPlacementEnum::TOP);
  EXPECT_EQ(fresh.m_fixedSize.width, 0.0f);

  ItemBoundary<double> a;
  ItemBoundary<double> b;
  // NaN differs from every number, itself included, so the boundaries stay unequal even when both
  // margins hold NaN. Zero and negative zero are equal although their bytes differ. A bytewise
  // comparison would get both of these cases wrong.
  a.m_marginLeft = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(a != b);
  b.m_marginLeft = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(a != b);
  a.m_marginLeft = 0.0;
  b.m_marginLeft = -0.0;
  EXPECT_TRUE(a == b);
  // Assigning through a reference to the same object must leave its fields intact, which the
  // comparison with b then confirms.
  const ItemBoundary<double>& self = a;
  a = self;
  EXPECT_TRUE(a == b);
}

TEST_F(ProjectValuesTest, PathsReachTheFieldsTheyNameAndNothingElse) {
  ItemBoundary<float> boundary;
  EXPECT_EQ(resolve(boundary, "fixedSize.width").first, &boundary.m_fixedSize.width);
  EXPECT_EQ(resolve(boundary, "fixedSize").second, VariableTypeEnum::ZOR_VARIABLE_RECT_SIZE_FLOAT);
  EXPECT_EQ(resolve(boundary, "marginLeft").first, &boundary.m_marginLeft);
  // A scalar ends the path: anything after its name makes the whole path fail instead of being
  // ignored.
  EXPECT_EQ(resolve(boundary, "marginLeft.x").first, nullptr);
  EXPECT_EQ(resolve(boundary, "hPlacement").first, &boundary.m_hPlacement);

  ItemAttribute attribute;
  // Unlike fixedSize above, the font and the image IDs give no reference as a whole, only for the
  // fields inside them.
  EXPECT_EQ(resolve(attribute, "textFont").first, nullptr);
  EXPECT_EQ(resolve(attribute, "textFont.size").first, &attribute.getMutableTextFont().m_size);
  EXPECT_EQ(resolve(attribute, "backgroundImageID").first, nullptr);
  EXPECT_NE(resolve(attribute, "backgroundImageID.subDataID").first, nullptr);
  // Here the rest of the path after the enumeration's name is ignored, and the reference carries
  // the tag of a 32-bit integer.
  EXPECT_EQ(resolve(attribute, "iconType.anything").second, VariableTypeEnum::ZOR_VARIABLE_INT32);

  AspectVariable variable;
  EXPECT_EQ(resolve(variable, "name").second, VariableTypeEnum::ZOR_VARIABLE_STRING);
  EXPECT_EQ(resolve(variable, "name.x").first, nullptr);
  // No value has been set, and the path gives no reference.
  EXPECT_EQ(resolve(variable, "value").first, nullptr);
}

TEST_F(ProjectValuesTest, AnItemAttributeReportsAndRenewsOnlyTheImagesItNames) {
  const GUID_t image = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};
  const GUID_t renewed = {{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}};
  ItemAttribute attribute;
  HashMultiSet<String, GUID_t> references;
  attribute.collectResourceGUIDReferences(TRUE, references);
  // Default image GUIDs are not reported, so a fresh attribute contributes no references.
  EXPECT_TRUE(references.isEmpty());
  attribute.setIconImageGUID(image);
  attribute.setIconSubImageID(5);
  attribute.collectResourceGUIDReferences(TRUE, references);
  // One entry although two image slots exist: the icon is filed under the resource type Textures,
  // and the background, still at its default GUID, is left out.
  EXPECT_EQ(references.getSize(), 1u);
  EXPECT_TRUE(references.check(String("Textures"), image));
  HashMap<GUID_t, GUID_t> map;
  // Maps the old GUID to the new one. Replacing must change the icon's GUID alone: its sub image 5
  // stays, and the background GUID, which is not in the map, keeps its default.
  map.pushBack(image, renewed, nullptr);
  attribute.replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_TRUE(attribute.getIconImageGUID() == renewed);
  EXPECT_EQ(attribute.getIconSubImageID(), 5u);
  EXPECT_TRUE(attribute.getBackgroundImageGUID() == GUID_t());
}

// ---- Packed values ----

TEST_F(ProjectValuesTest, APackedValueDefaultsToNoAttributeIdsAndZeroes) {
  const GridStageBlock<double> block;
  // An unset ID is 0xFFFFFFFE rather than 0, which leaves 0 free as a real ID; the round trip
  // below stores a 0 for that reason.
  for (uint32_t id : {block.m_floorCollisionId, block.m_floorRigidBodyId, block.m_ceilCollisionId,
                      block.m_ceilRigidBodyId}) {
    EXPECT_EQ(id, 0xFFFFFFFEu);
  }
  for (const GridStageEdge<double>& edge : block.m_edges.m_items) {
    EXPECT_TRUE(edge == GridStageEdge<double>());
    EXPECT_EQ(edge.m_lowCollisionId, 0xFFFFFFFEu);
    EXPECT_FALSE(edge.m_enabled);
  }
  const AnimationRotationKey<float> key;
  EXPECT_EQ(key.m_time, 0.0);
  // All four components start at zero. This is not the identity rotation, whose w would be 1, so a
  // key has to be given a value before it is used as a rotation.
  EXPECT_TRUE(key.m_value == Vector4<float>(0, 0, 0, 0));
}

struct PathCase {
  const char* m_path;
  bool m_resolves;
};

TEST_F(ProjectValuesTest, IndexedPathsStayInsideTheirRuns) {
  GridStageBlock<double> block;
  // Comparing addresses, and not just testing for null, shows that the index picks the right edge:
  // 0 and 3 are the two ends of the run of four.
  EXPECT_EQ(resolve(block, "edges[0].lowHeight").first, &block.m_edges.m_items[0].m_lowHeight);
  EXPECT_EQ(resolve(block, "edges[3].enabled").first, &block.m_edges.m_items[3].m_enabled);
  EXPECT_EQ(resolve(block, "floorHeight").second, VariableTypeEnum::ZOR_VARIABLE_DOUBLE);
  // Neither the run nor a whole edge can be referenced, only a named field of an edge with an
  // index from 0 to 3. The switchOn field exists and is set in the round trips, yet no path
  // reaches it.
  const PathCase blockCases[] = {{"edges", false},          {"edges[0]", false},         {"edges[4].x", false},
                                 {"edges[4].enabled", false}, {"edges[0].switchOn", false}, {"edges[].low", false},
                                 {"edges[0x].low", false},  {"edges[4294967295].low", false},
                                 {"edges[4294967296].low", false}, {"floor.x", false}, {"ceilSpeed", true}};
  for (const PathCase& c : blockCases) {
    EXPECT_EQ(resolve(block, c.m_path).first != nullptr, c.m_resolves) << c.m_path;
  }

  MeshTriangle3D<float> triangle;
  EXPECT_EQ(resolve(triangle, "indices[2]").first, &triangle.m_indices.m_items[2]);
  // Without brackets the path lands on the first index, whatever follows the dot.
  EXPECT_EQ(resolve(triangle, "indices.anything").first, &triangle.m_indices.m_items[0]);
  MeshQuad3D<double> quad;
  EXPECT_EQ(resolve(quad, "indices[3]").first, &quad.m_indices.m_items[3]);
  // Three indices allow 0 to 2. The value 4294967295 is the largest 32-bit number: a bound check
  // that first added one to it would wrap to 0 and let it through. An unclosed bracket or a rest
  // after the item is refused as well.
  const PathCase triangleCases[] = {{"indices[3]", false}, {"indices[-1]", false}, {"indices[2", false},
                                    {"indices[2].x", false}, {"indices[4294967295]", false},
                                    {"polygonIndex", true}, {"polygonIndex.x", false}};
  for (const PathCase& c : triangleCases) {
    EXPECT_EQ(resolve(triangle, c.m_path).first != nullptr, c.m_resolves) << c.m_path;
  }

  AnimationPositionKey<float> position;
  // The vector can be reached both as a whole and by component, while the time beside it is a
  // scalar and takes nothing after its name.
  EXPECT_EQ(resolve(position, "value.y").first, &position.m_value.y);
  EXPECT_EQ(resolve(position, "value").second, VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT);
  EXPECT_EQ(resolve(position, "time.x").first, nullptr);
  BoneWeight<double> weight;
  EXPECT_EQ(resolve(weight, "weight").second, VariableTypeEnum::ZOR_VARIABLE_DOUBLE);
  EXPECT_EQ(resolve(weight, "pointIndex.x").first, nullptr);
}

// ---- Passes of the text formats ----

TEST_F(ProjectValuesTest, TextFormatsTakeScalarsAsAttributesAndNestedValuesAsChildren) {
  // XML keeps the first pass in the opening tag and the second as children, in order.
  EXPECT_EQ(write(XML_STRUCTURE_FORMAT, ItemBoundary<float>()),
            "<value fitColumnWidth=\"FALSE\" fitRowHeight=\"FALSE\" addContentWidth=\"FALSE\" "
            "addContentHeight=\"FALSE\" hPlacement=\"LEFT\" vPlacement=\"TOP\" marginLeft=\"0\" marginRight=\"0\" "
            "marginTop=\"0\" marginBottom=\"0\" minWidth=\"0\" maxWidth=\"65536\" minHeight=\"0\" "
            "maxHeight=\"65536\">\n    <fixedSize width=\"0\" height=\"0\" />\n</value>");
  const std::string attribute = write(XML_STRUCTURE_FORMAT, ItemAttribute());
  // A tag closed right after its name shows that this record writes no attributes at all: even its
  // enumerations come as child elements, after the image ID they belong to.
  EXPECT_EQ(attribute.find("<value>"), 0u) << attribute;
  EXPECT_NE(attribute.find("<backgroundType> NONE </backgroundType>"), std::string::npos) << attribute;
  EXPECT_LT(attribute.find("<backgroundImageID"), attribute.find("<backgroundType>"));
  EXPECT_LT(attribute.find("<iconImageID"), attribute.find("<iconType>"));

  AspectVariable variable;
  variable.setName(String("color"));
  // With no value set, the element has no child and closes itself.
  EXPECT_EQ(write(XML_STRUCTURE_FORMAT, variable), "<value name=\"color\" />");
  VariableValue* value = new VariableValue(VariableTypeEnum::ZOR_VARIABLE_UINT32);
  VariableDescriptor* descriptor = new VariableDescriptor(VariableTypeEnum::ZOR_VARIABLE_UINT32,
                                                          VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_UNKNOWN, FALSE);
  // The descriptor goes in before the value because setValue checks the value's type against it.
  // The variable keeps its own hold on the descriptor, so the local one can be released at once.
  variable.setDescriptor(descriptor);
  descriptor->release();
  // An accepted value belongs to the variable from here on, which is why it is not released in
  // this test.
  ASSERT_TRUE(variable.setValue(value));
  const std::string valued = write(XML_STRUCTURE_FORMAT, variable);
  EXPECT_EQ(valued.find("<value name=\"color\">\n    <value struct=\"VariableValue\""), 0u) << valued;

  const std::string block = write(JSON_STRUCTURE_FORMAT, GridStageBlock<float>());
  // In JSON the keys of the first pass share the first line, so the last scalar must come before
  // the first line break and the edges after it.
  EXPECT_LT(block.find("\"ceilRigidBodyId\""), block.find("\n")) << block;
  EXPECT_GT(block.find("\"edges\""), block.find("\n")) << block;
  // zbf declares all eleven keys in their order.
  const std::string zbf = write(ZBF_STRUCTURE_FORMAT, GridStageBlock<double>());
  // Each search starts just past the previous hit. A key that stands before its predecessor is
  // therefore not found, and the assertion names it. The keys are looked up in base64, the form in
  // which the document holds them.
  size_t position = 0;
  for (const char* key : {"floor", "floorHeight", "floorSpeed", "floorCollisionId", "floorRigidBodyId", "ceil",
                          "ceilHeight", "ceilSpeed", "ceilCollisionId", "ceilRigidBodyId", "edges"}) {
    const size_t found = zbf.find(zor_zbf_test::base64(key), position);
    ASSERT_NE(found, std::string::npos) << key;
    position = found + 1;
  }
}

// ---- Round trips ----

// With ZOR_WRITE_PROJECT_VALUE_SEEDS=<directory>, the zbf and XML documents of p_value are the
// seeds of the project value readers' fuzz target: the record's choice byte, the format byte, the
// length of p_path and p_path before each document.
template <typename V>
void writeSeeds(ProjectValuesTest& p_test, const V& p_value, uint8_t p_choice, const char* p_name, const char* p_path) {
  const char* seeds = getenv("ZOR_WRITE_PROJECT_VALUE_SEEDS");
  // Without the variable nothing is written, so an ordinary test run leaves no files behind.
  if (seeds == nullptr) {
    return;
  }
  for (const StructureFormat& format : {ZBF_STRUCTURE_FORMAT, XML_STRUCTURE_FORMAT}) {
    const bool zbf = strcmp(format.m_serializer, ZBF_STRUCTURE_FORMAT.m_serializer) == 0;
    std::string bytes;
    bytes += static_cast<char>(p_choice);
    bytes += static_cast<char>(zbf ? 0 : 1);
    // The length takes a single byte, so p_path must stay within 255 characters; "fixedSize.width"
    // gives 15.
    bytes += static_cast<char>(strlen(p_path));
    bytes += p_path;
    bytes += p_test.write(format, p_value);
    const std::string file = std::string(seeds) + "/" + p_name + (zbf ? ".zbf" : ".xml");
    // Binary mode matters because the zbf document and the leading bytes must not go through
    // line-end translation.
    FILE* out = fopen(file.c_str(), "wb");
    // A failed assertion leaves only this helper, so the calling test goes on with its next
    // record.
    ASSERT_NE(out, nullptr) << file;
    EXPECT_EQ(fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
    fclose(out);
  }
}

// Needs a default constructor and an equality operator on V. A failed read ends the helper, and
// the remaining formats are then not tried for that record.
template <typename V>
void expectRoundTrips(ProjectValuesTest& p_test, const V& p_written, const char* p_name) {
  for (const StructureFormat& format : STRUCTURE_FORMATS) {
    SCOPED_TRACE(std::string(p_name) + " " + format.m_serializer);
    // A new object for each format, so nothing read earlier can hide a field that the reader
    // skips. A skipped field keeps its default, which is noticed only where the written value
    // differs from that default.
    V back;
    ASSERT_TRUE(p_test.read(format, p_test.write(format, p_written), back));
    EXPECT_TRUE(back == p_written);
  }
}

template <typename T>
void expectInstanceRoundTrips(ProjectValuesTest& p_test) {
  // The margins and limits all differ from each other and from their defaults, so two swapped keys
  // or a dropped one make the comparison fail.
  ItemBoundary<T> boundary(RectSize<T>(3, 4), TRUE, FALSE, TRUE, FALSE, HorizontalPlacementEnum::CENTER,
                           VerticalPlacementEnum::BOTTOM, 1, 2, 3, 4.5, 5, 600, 7, 800);
  expectRoundTrips(p_test, boundary, "ItemBoundary");
  AnimationPositionKey<T> position;
  // 0.1 has no exact binary form, so the text formats must write enough digits for the very same
  // number to come back.
  position.m_time = 0.1;
  position.m_value = Vector3<T>(1, -2, 3.25);
  expectRoundTrips(p_test, position, "AnimationPositionKey");
  AnimationRotationKey<T> rotation;
  rotation.m_value = Vector4<T>(0, 0, 0.5, 1);
  expectRoundTrips(p_test, rotation, "AnimationRotationKey");
  AnimationScaleKey<T> scale;
  scale.m_value = Vector3<T>(2, 2, 2);
  expectRoundTrips(p_test, scale, "AnimationScaleKey");
  BoneWeight<T> weight;
  weight.m_weight = static_cast<T>(0.75);
  weight.m_pointIndex = 12;
  expectRoundTrips(p_test, weight, "BoneWeight");
  MeshTriangle3D<T> triangle;
  // Above 2147483647, the largest signed 32-bit number, so a reader that went through a signed
  // type would not bring it back.
  triangle.m_indices.m_items[2] = 4000000000u;
  triangle.m_polygonIndex = 5;
  expectRoundTrips(p_test, triangle, "MeshTriangle3D");
  MeshQuad3D<T> quad;
  quad.m_indices.m_items[3] = 9;
  expectRoundTrips(p_test, quad, "MeshQuad3D");
  GridStageBlock<T> block;
  block.m_floor = TRUE;
  block.m_ceilHeight = 2.5;
  // Only edges 1 and 3 are changed. As 0 and 2 keep their defaults, an edge that comes back at the
  // wrong index makes the blocks unequal.
  block.m_edges.m_items[1].m_enabled = TRUE;
  block.m_edges.m_items[1].m_switchOn = TRUE;
  block.m_edges.m_items[3].m_highHeight = 1.25;
  // Zero is a real ID here and must not come back as the default 0xFFFFFFFE.
  block.m_edges.m_items[3].m_highRigidBodyId = 0;
  expectRoundTrips(p_test, block, "GridStageBlock");
  expectRoundTrips(p_test, block.m_edges.m_items[3], "GridStageEdge");
  // The choice byte is twice the record's number plus this bit: the double block gives 2 * 10 + 1
  // = 21, the float quad 2 * 8 + 0 = 16. Records without a float and a double instance use an even
  // byte, 0 for the attribute and 2 for the variable.
  const uint8_t instance = std::is_same_v<T, double> ? 1 : 0;
  const std::string suffix = std::is_same_v<T, double> ? "_double" : "_float";
  writeSeeds(p_test, boundary, 2 * 2 + instance, ("boundary" + suffix).c_str(), "fixedSize.width");
  writeSeeds(p_test, rotation, 2 * 4 + instance, ("rotation" + suffix).c_str(), "value.w");
  writeSeeds(p_test, weight, 2 * 6 + instance, ("weight" + suffix).c_str(), "pointIndex");
  writeSeeds(p_test, triangle, 2 * 7 + instance, ("triangle" + suffix).c_str(), "indices[2]");
  writeSeeds(p_test, quad, 2 * 8 + instance, ("quad" + suffix).c_str(), "indices[3]");
  writeSeeds(p_test, block, 2 * 10 + instance, ("block" + suffix).c_str(), "edges[3].highHeight");
}

TEST_F(ProjectValuesTest, EveryRecordRoundTripsInEveryFormatAndBothInstances) {
  expectInstanceRoundTrips<float>(*this);
  expectInstanceRoundTrips<double>(*this);

  ItemAttribute attribute;
  attribute.setTextColor(ColorRGBA<float>(0.5f, 0.25f, 1, 1));
  attribute.getMutableTextFont().m_bold = TRUE;
  attribute.setBackgroundImageGUID(GUID_t{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}});
  attribute.setBackgroundSubImageID(3);
  attribute.setBackgroundType(BackgroundTypeEnum::COLOR_IMAGE);
  attribute.setIconType(BackgroundTypeEnum::IMAGE);
  for (const StructureFormat& format : STRUCTURE_FORMATS) {
    SCOPED_TRACE(format.m_serializer);
    ItemAttribute back;
    ASSERT_TRUE(read(format, write(format, attribute), back));
    // This record is compared getter by getter, so a field added to it later is checked only if a
    // line for it is added here too.
    EXPECT_TRUE(back.getTextColor() == attribute.getTextColor());
    EXPECT_TRUE(back.getTextFont() == attribute.getTextFont());
    EXPECT_TRUE(back.getBackgroundImageGUID() == attribute.getBackgroundImageGUID());
    EXPECT_EQ(back.getBackgroundSubImageID(), 3u);
    EXPECT_EQ(back.getBackgroundType(), BackgroundTypeEnum::COLOR_IMAGE);
    EXPECT_EQ(back.getIconType(), BackgroundTypeEnum::IMAGE);
  }
  writeSeeds(*this, attribute, 0, "attribute", "textFont.size");
}

TEST_F(ProjectValuesTest, AnAspectVariableKeepsItsValueAndZbfMarksAnAbsentOne) {
  VariableDescriptor* descriptor = new VariableDescriptor(VariableTypeEnum::ZOR_VARIABLE_UINT32,
                                                          VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_UNKNOWN, FALSE);
  AspectVariable variable;
  variable.setName(String("count"));
  EXPECT_TRUE(variable.setDescriptor(descriptor));
  VariableValue* value = new VariableValue(VariableTypeEnum::ZOR_VARIABLE_UINT32);
  value->setValueUInt32(7);
  ASSERT_TRUE(variable.setValue(value));
  VariableValue* wrong = new VariableValue(VariableTypeEnum::ZOR_VARIABLE_FLOAT);
  wrong->setValueFloat(1.0f);
  // The descriptor asks for an unsigned integer, so a float is refused. A refused value stays with
  // the caller, which must release it, and the variable goes on holding the same value object as
  // before.
  EXPECT_FALSE(variable.setValue(wrong));
  wrong->release();
  EXPECT_EQ(variable.getValue(), value);
  {
    // The copy shares the descriptor but not the value object, so changing one variable's value
    // cannot reach the other. The block ends the copy's life before the formats are tried.
    const AspectVariable copy(variable);
    EXPECT_EQ(copy.getDescriptor(), descriptor);
    EXPECT_EQ(descriptor->getRefCount(), 2u);
    EXPECT_NE(copy.getValue(), value);
  }
  for (const StructureFormat& format : STRUCTURE_FORMATS) {
    SCOPED_TRACE(format.m_serializer);
    AspectVariable back;
    ASSERT_TRUE(read(format, write(format, variable), back));
    EXPECT_EQ(back.getName(), String("count"));
    ASSERT_NE(back.getValue(), nullptr);
    EXPECT_EQ(back.getValue()->getValueUInt32(), 7u);
    // The descriptor is not stored, so a variable read back has a value but nothing to check a
    // later one against.
    EXPECT_EQ(back.getDescriptor(), nullptr);
  }

  writeSeeds(*this, variable, 2, "variable", "name");
  // Read over a variable that holds a value: the entry without a type name leaves none.
  AspectVariable empty;
  // The variable read into still holds 7. The zbf document of an empty variable must clear it,
  // unlike a key missing from a text document, which leaves its field alone.
  const std::string zbf = write(ZBF_STRUCTURE_FORMAT, empty);
  ASSERT_TRUE(read(ZBF_STRUCTURE_FORMAT, zbf, variable));
  EXPECT_EQ(variable.getValue(), nullptr);
  // Gives up this test's own hold, kept until now because the descriptor's pointer is compared
  // above.
  descriptor->release();
}

// ---- What readers refuse ----

TEST_F(ProjectValuesTest, AMissingKeyKeepsItsFieldEnumerationsIncluded) {
  ItemBoundary<float> boundary;
  // Neither of these is a default, so the checks below can tell a field that was kept from one
  // that the reader reset.
  boundary.m_hPlacement = HorizontalPlacementEnum::CENTER;
  boundary.m_marginLeft = 4;
  ASSERT_TRUE(read(XML_STRUCTURE_FORMAT, "<value marginTop=\"2\" />", boundary));
  EXPECT_EQ(boundary.m_hPlacement, HorizontalPlacementEnum::CENTER);
  EXPECT_EQ(boundary.m_marginLeft, 4.0f);
  EXPECT_EQ(boundary.m_marginTop, 2.0f);
}

TEST_F(ProjectValuesTest, AStoredNumberOutsideItsEnumerationFailsTheRead) {
  // Raw stores the byte as it is (zbf's checksum would refuse an edited document first): write a
  // valid one and change it in the bytes, where it stands right before the first margin.
  for (const StructureFormat& format : {zor_core_test::RAW_STRUCTURE_FORMAT}) {
    SCOPED_TRACE(format.m_serializer);
    ItemBoundary<float> boundary;
    boundary.m_vPlacement = VerticalPlacementEnum::CENTER;
    // An unusual number, so that its four bytes are unlikely to turn up elsewhere in the document
    // and the search below finds the margin itself.
    boundary.m_marginLeft = 1234.5f;
    std::string bytes = write(format, boundary);
    const size_t margin = bytes.find(std::string(reinterpret_cast<const char*>(&boundary.m_marginLeft), 4));
    ASSERT_NE(margin, std::string::npos);
    // Confirms that the byte before the margin is vPlacement, with CENTER stored as 2, before it
    // is changed to 3, the first number past the members.
    ASSERT_EQ(bytes[margin - 1], '\x02');
    bytes[margin - 1] = '\x03';
    ItemBoundary<float> back;
    const std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(read(format, bytes, back)); });
    EXPECT_TRUE(zor_core_test::contains(log, "Value 3 of vPlacement names no member of its enumeration")) << log;
    // The refused number was not stored: the field still has its default.
    EXPECT_EQ(back.m_vPlacement, VerticalPlacementEnum::TOP);
  }
}

TEST_F(ProjectValuesTest, AnAspectVariableValueOfAnotherTypeIsRefused) {
  // The child element is well formed but names another type, so the refusal must come from the
  // check of the type and not from the XML parser.
  const std::string xml = "<value name=\"n\">\n    <value struct=\"Object\" />\n</value>";
  AspectVariable variable;
  const std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(read(XML_STRUCTURE_FORMAT, xml, variable)); });
  // The failed read leaves no half-built value in the variable.
  EXPECT_EQ(variable.getValue(), nullptr);
  EXPECT_TRUE(zor_core_test::contains(log, "holds type Object, not VariableValue")) << log;
}

TEST_F(ProjectValuesTest, ABlockWithMoreThanFourEdgesIsRefused) {
  GridStageBlock<float> block;
  std::string json = write(JSON_STRUCTURE_FORMAT, block);
  const size_t edges = json.find("\"edges\":[");
  ASSERT_NE(edges, std::string::npos) << json;
  const size_t first = json.find('{', edges);
  // The first closing brace ends the first edge because an edge holds no nested objects.
  const size_t end = json.find('}', first);
  // The text searched for is 9 characters long, so edges + 9 is just behind the opening bracket. A
  // copy of the first edge and a comma go in there, which turns four items into five and keeps the
  // JSON valid.
  json.insert(edges + 9, json.substr(first, end - first + 1) + ", ");
  GridStageBlock<float> back;
  const std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(read(JSON_STRUCTURE_FORMAT, json, back)); });
  // The message gives the count found in the document, so the reader compares it with the fixed
  // four and refuses the run instead of dropping the extra edge.
  EXPECT_TRUE(zor_core_test::contains(log, "Unable to read 5 items of edges")) << log;
}

}  // namespace project_values_test
