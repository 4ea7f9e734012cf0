// The material nodes: their class chains, the value nodes' table, the gradients, the shader-program
// and image texture nodes and the two combining nodes, each through the real serializers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/materials/combining_material_nodes.h"
#include "zor_graphics/materials/material_node.h"
#include "zor_graphics/materials/material_stages.h"
#include "zor_graphics/materials/pattern_texture_material_nodes.h"
#include "zor_graphics/materials/texture_material_nodes.h"
#include "zor_graphics/materials/value_material_nodes.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_graphics/materials/material_test_support.h"

namespace zor_material_nodes_test {

using zor::GUID_t;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_material_test::document;
using zor_material_test::FORMATS;
using zor_material_test::guidOf;
using zor_material_test::load;
using zor_material_test::replaced;
using zor_material_test::roundTrip;
using zor_material_test::textOf;
using zor_material_test::without;

// The fixture adds nothing of its own to GraphicsTest; it gives the tests below their suite name.
class MaterialNodesTest : public zor_graphics_test::GraphicsTest {};

// These GUIDs are spelled out as text instead of being asked of the classes, so a base level whose
// GUID changes by accident fails the chain test. The first two are expected in the chains below,
// the third is the one that must be absent.
const char* const NODE_GUID = "9ee05bdc-a844-4797-8a31-60215c916570";
const char* const PATTERN_GUID = "365a18cf-2f2e-4a39-ab44-3d43c4deacb9";
const char* const STAGE_GUID = "4f89f6ee-ae6e-40e4-8135-aa432718c48e";

// Every node answers for its own class and its bases, never for a stage or another node class.
TEST_F(MaterialNodesTest, EachNodeClassAnswersForItsOwnClassAndItsBasesOnly) {
  // A row lists the levels below the class itself, since the loop asks for the class's own GUID
  // separately. That is why MaterialNode has an empty list, while the two gradients name both the
  // node level and the pattern level between.
  const struct {
    const char* m_class;
    std::vector<const char*> m_bases;
  } rows[] = {
      {"MaterialNode", {}},
      {"ScalarMaterialNode", {NODE_GUID}},
      {"ColorRGBAMaterialNode", {NODE_GUID}},
      {"Matrix4x4MaterialNode", {NODE_GUID}},
      {"PatternTexture2DMaterialNode", {NODE_GUID}},
      {"LinearPatternTexture2DMaterialNode", {NODE_GUID, PATTERN_GUID}},
      {"RadialPatternTexture2DMaterialNode", {NODE_GUID, PATTERN_GUID}},
      {"ShaderProgramTexture2DMaterialNode", {NODE_GUID}},
      {"ImageTexture2DMaterialNode", {NODE_GUID}},
      {"OperatorMaterialNode", {NODE_GUID}},
      {"FunctionMaterialNode", {NODE_GUID}},
  };
  // One scalar node lives through the whole loop and lends its class GUID as the foreign one that
  // the other rows must not answer to.
  zor::IObject* scalar = zor_createObjectFromName(String("ScalarMaterialNode"));
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_class);
    zor::IObject* node = zor_createObjectFromName(String(row.m_class));
    ASSERT_NE(node, nullptr);
    EXPECT_NE(dynamic_cast<zor::IMaterialNode*>(node), nullptr);
    EXPECT_TRUE(node->findClassGUID(node->getClassGUID()));
    // The lookup has to hand back the same object, compared as an IObject pointer, and not merely
    // something of the right class.
    EXPECT_EQ(node->findInterfaceObjectByClassGUID(node->getClassGUID()), node);
    for (const char* base : row.m_bases) {
      EXPECT_TRUE(node->findClassGUID(guidOf(base))) << base;
    }
    EXPECT_FALSE(node->findClassGUID(guidOf(STAGE_GUID)));
    // The scalar row is left out because the foreign GUID is its own there. The name goes through
    // std::string so that the characters are compared and not the two pointers.
    if (std::string(row.m_class) != "ScalarMaterialNode") {
      EXPECT_FALSE(node->findClassGUID(scalar->getClassGUID()));
    }
    node->release();
  }
  scalar->release();
}

// One row a value node: its class GUID, a check of its new value, and a value of its own to
// store. Every input of the table is a uniform entry, so that all three members of the input
// travel.
struct ValueNodeRow {
  // The node is created from m_guid and its class name is then compared with this one, so a row
  // fails when the two do not belong together.
  const char* m_class;
  const char* m_guid;
  // Asked three times a row: true for a new node, false after m_set, and true again for a node
  // loaded from a document without its value.
  std::function<bool(zor::IObject*)> m_isDefault;
  std::function<void(zor::IObject*)> m_set;
};

template <typename I, typename T>
ValueNodeRow valueRow(const char* p_class, const char* p_guid, T p_default, T p_value) {
  return {p_class, p_guid,
          [p_default](zor::IObject* p_node) {
            // The three members are compared together, so a node whose static value is right but
            // whose type or index is left over from before does not count as default.
            const zor::MaterialInput<T>& value = dynamic_cast<I*>(p_node)->getValue();
            return value.staticValue == p_default && value.inputType == zor::MaterialInputTypeEnum::STATIC_VALUE &&
                   value.inputIndex == 0;
          },
          [p_value](zor::IObject* p_node) {
            // Neither UNIFORM_BUFFER nor 3 is a default, so a format that loses the type or the
            // index gives back STATIC_VALUE or 0 and the documents differ.
            dynamic_cast<I*>(p_node)->setValue(
                zor::MaterialInput<T>(p_value, zor::MaterialInputTypeEnum::UNIFORM_BUFFER, 3));
          }};
}

// Each row goes through the same life: create by GUID, check the default, store a value, take it
// through the formats, load it without its value, and clear it. A new value node class needs a row
// here and no further code.
TEST_F(MaterialNodesTest, EveryValueNodeStartsAtItsDefaultAndKeepsItsInputThroughEveryFormat) {
  using namespace zor;
  // Both matrices differ from the default in one element off the diagonal. Element 1 is row 0,
  // column 1 of three, and element 14 is row 3, column 2 of four (3 * 4 + 2). A reader that
  // swapped rows and columns would move them to 3 and 11, which the document comparison shows.
  Matrix3x3<float> matrix3;
  matrix3.v[1] = 2.5f;
  Matrix4x4<float> matrix4;
  matrix4.v[14] = -7.0f;
  const ValueNodeRow rows[] = {
      valueRow<IScalarMaterialNode, float>("ScalarMaterialNode", "f47ccd03-bed5-4751-afe1-b1ec4c4c56f4", 0.0f, 1.5f),
      valueRow<IVector2MaterialNode, Vector2<float>>("Vector2MaterialNode", "db4877af-98c8-4ae0-9597-8c1a796f7503",
                                                     Vector2<float>(0, 0), Vector2<float>(1, -2)),
      valueRow<IVector3MaterialNode, Vector3<float>>("Vector3MaterialNode", "987cbd25-037f-4a63-96d9-c78883d3acae",
                                                     Vector3<float>(0, 0, 0), Vector3<float>(1, 2, 3)),
      valueRow<IVector4MaterialNode, Vector4<float>>("Vector4MaterialNode", "a28e95e6-e4c8-472e-97e8-6caf1cf3b40f",
                                                     Vector4<float>(0, 0, 0, 0), Vector4<float>(1, 2, 3, 4)),
      valueRow<IMatrix3x3MaterialNode, Matrix3x3<float>>(
          "Matrix3x3MaterialNode", "5d605b50-0863-4d89-927f-08c7c197724a", Matrix3x3<float>(), matrix3),
      valueRow<IMatrix4x4MaterialNode, Matrix4x4<float>>(
          "Matrix4x4MaterialNode", "a1411ab1-33f1-4297-b34d-50a5821cd50c", Matrix4x4<float>(), matrix4),
      valueRow<IColorRGBMaterialNode, ColorRGB<float>>("ColorRGBMaterialNode", "b660d606-c148-4e2f-8286-ad2451662488",
                                                       ColorRGB<float>(0, 0, 0), ColorRGB<float>(0.25f, 0.5f, 1)),
      valueRow<IColorRGBAMaterialNode, ColorRGBA<float>>(
          "ColorRGBAMaterialNode", "d9208a81-0c6e-47b4-a1d1-032f0a0515b6", ColorRGBA<float>(0, 0, 0, 0),
          ColorRGBA<float>(0.25f, 0.5f, 1, 0.75f)),
  };
  for (const ValueNodeRow& row : rows) {
    SCOPED_TRACE(row.m_class);
    IObject* node = zor_createObjectFromGUIDAndTypeName(guidOf(row.m_guid), String());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(std::string(node->getClassName().getData()), row.m_class);
    EXPECT_TRUE(row.m_isDefault(node));
    // Kept from before the value is set, as the text that the cleared node has to produce again at
    // the end of the row.
    const std::string initial = document(node, "xml");
    row.m_set(node);
    EXPECT_FALSE(row.m_isDefault(node));
    // This text is the yardstick for the formats below: whatever format a node travelled through,
    // it is written as xml again and compared with it. The values of the table, such as 0.25 and
    // 1.5, are exact in binary, so rounding cannot make the texts differ.
    const std::string stored = document(node, "xml");
    EXPECT_TRUE(contains(stored, "<inputType> UNIFORM_BUFFER </inputType>")) << stored;
    EXPECT_TRUE(contains(stored, "<inputIndex> 3 </inputIndex>")) << stored;
    for (const char* format : FORMATS) {
      IObject* loaded = roundTrip<IObject>(node, format);
      ASSERT_NE(loaded, nullptr) << format;
      EXPECT_EQ(document(loaded, "xml"), stored) << format;
      // Without "value" the node reads its default, whatever it held.
      loaded->release();
    }
    // The cut runs from the indentation before the opening tag to the line break after the closing
    // one. The 9 is the eight characters of the closing tag plus that line break, so a whole block
    // of lines disappears and the rest of the document stays well formed.
    IObject* bare = load<IObject>(without(stored, stored.substr(stored.find("    <value>"),
                                                                 stored.find("</value>") + 9 - stored.find("    <value>"))),
                                  "xml");
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(row.m_isDefault(bare));
    bare->release();
    // Comparing the whole document, and not just the value, also catches anything else that clear
    // leaves behind.
    node->clear();
    EXPECT_EQ(document(node, "xml"), initial);
    node->release();
  }
}

// Only the low byte of the input type is stored: 258 is written as UNIFORM_BUFFER.
TEST_F(MaterialNodesTest, AnInputTypeBeyondAByteIsStoredByItsLowByte) {
  zor::ScalarMaterialNode* node = new zor::ScalarMaterialNode();
  // 258 is 256 + 2, so its low byte is 2, the number that is written as UNIFORM_BUFFER. The cast
  // is needed because no enumerator has the value 258.
  node->getMutableValue().inputType = static_cast<zor::MaterialInputTypeEnum>(258);
  EXPECT_TRUE(contains(document(node, "xml"), "<inputType> UNIFORM_BUFFER </inputType>"));
  zor::ScalarMaterialNode* loaded = roundTrip<zor::ScalarMaterialNode>(node, "zbf");
  ASSERT_NE(loaded, nullptr);
  // The binary format narrows the number too: the loaded node holds the plain enumerator and no
  // longer 258.
  EXPECT_EQ(loaded->getValue().inputType, zor::MaterialInputTypeEnum::UNIFORM_BUFFER);
  loaded->release();
  node->release();
}

// The value pass of a text format holds nothing of a value node but the structure "value"; the
// zbf header pass declares it as a structure of the input's type name.
TEST_F(MaterialNodesTest, AValueNodeDeclaresItsValueAsAStructureOfTheInputsTypeName) {
  zor::Vector3MaterialNode* node = new zor::Vector3MaterialNode();
  zor_test::RecordingSerializer header(zor_test::RecordingFormatEnum::ZBF);
  zor::bool_t flag = FALSE;
  // The second argument selects the header pass, which declares types and names; passing FALSE
  // would record the values instead.
  ASSERT_TRUE(node->writeSerialized(&header, TRUE, flag));
  // The variable is the last call and its structure is opened near the start, so the type is
  // declared before the variable that refers to it by name. The name nests the value's own type,
  // which keeps the inputs of different value nodes apart.
  EXPECT_EQ(header.m_calls.back(), "writeHeaderVariable value 254 0 MaterialInput{Vector3{float}}");
  EXPECT_EQ(header.m_calls[1], "beginWriteHeaderStructure MaterialInput{Vector3{float}}");
  node->release();
}

// A new radial gradient spans radius 0 to radius 50, while a linear one starts and ends at (0, 0)
// and covers no distance until an end point is set. The two circles have different defaults, so
// one shared reset value would not do for both.
TEST_F(MaterialNodesTest, NewGradientsHoldTheirDefaults) {
  zor::RadialPatternTexture2DMaterialNode* radial = new zor::RadialPatternTexture2DMaterialNode();
  EXPECT_EQ(radial->getTexCoordIndex(), 0xFFFFFFFEu);
  EXPECT_TRUE(radial->getTransform().staticValue == zor::Matrix3x3<float>());
  EXPECT_EQ(radial->getTransform().inputType, zor::MaterialInputTypeEnum::STATIC_VALUE);
  EXPECT_EQ(radial->getExtend(), zor::TextureExtendEnum::NONE);
  EXPECT_EQ(radial->getColorStops().getSize(), 0u);
  EXPECT_EQ(radial->getStartCircle().radius, 0.0f);
  EXPECT_EQ(radial->getEndCircle().radius, 50.0f);
  // Clearing sets the end circle back to its own default, not the start circle's.
  radial->getMutableEndCircle().radius = 3.0f;
  radial->clear();
  EXPECT_EQ(radial->getEndCircle().radius, 50.0f);
  radial->release();

  zor::LinearPatternTexture2DMaterialNode* linear = new zor::LinearPatternTexture2DMaterialNode();
  EXPECT_TRUE(linear->getStartPoint() == zor::Vector2<float>(0, 0));
  EXPECT_TRUE(linear->getEndPoint() == zor::Vector2<float>(0, 0));
  EXPECT_EQ(linear->getExtend(), zor::TextureExtendEnum::NONE);
  linear->release();
}

// The stops belong to the running node: a clone has none, a copy or a clear leaves the target's,
// and no document carries them.
TEST_F(MaterialNodesTest, ColourStopsAreNeitherClonedCopiedClearedNorStored) {
  // The counts used below are chosen to tell the outcomes apart: three stops in the source, one in
  // the target, none in a new node.
  zor::LinearPatternTexture2DMaterialNode* source = new zor::LinearPatternTexture2DMaterialNode();
  zor::Array<zor::ColorRGBAStop<float>> stops;
  for (int i = 0; i < 3; ++i) {
    // The loop gives the stops 0, 0.5 and 1 as their second argument.
    stops.pushBack(zor::ColorRGBAStop<float>(zor::ColorRGBA<float>(1, 0, 0, 1), 0.5f * i));
  }
  source->setColorStops(stops);
  source->setEndPoint(zor::Vector2<float>(10, 0));
  zor::IObject* clone = source->clone();
  // The cast gives a second pointer to the same object and no second reference, so the clone is
  // released once, through the pointer that clone returned.
  zor::LinearPatternTexture2DMaterialNode* copy = dynamic_cast<zor::LinearPatternTexture2DMaterialNode*>(clone);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getColorStops().getSize(), 0u);
  EXPECT_TRUE(copy->getEndPoint() == zor::Vector2<float>(10, 0));

  // One stop of its own lets the next check separate the cases: 1 means the copy left the list
  // alone, 3 that it took the source's, 0 that it emptied it.
  copy->getMutableColorStops().pushBack(zor::ColorRGBAStop<float>());
  copy->copyUnsafe(source);
  EXPECT_EQ(copy->getColorStops().getSize(), 1u);
  source->clear();
  EXPECT_EQ(source->getColorStops().getSize(), 3u);
  // The first letter is left off so that the search finds the word with a small or a capital C.
  EXPECT_FALSE(contains(document(source, "xml"), "olorStop"));
  // The source still holds its three stops here, even after the clear, so the empty list of the
  // loaded node shows that the format did not carry them.
  zor::LinearPatternTexture2DMaterialNode* loaded = roundTrip<zor::LinearPatternTexture2DMaterialNode>(source, "zbf");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->getColorStops().getSize(), 0u);
  loaded->release();
  clone->release();
  source->release();
}

// Text formats store the extend mode by name; a document without it reads NONE.
TEST_F(MaterialNodesTest, TheExtendModeIsStoredByNameAndReadsNoneWhenMissing) {
  zor::RadialPatternTexture2DMaterialNode* node = new zor::RadialPatternTexture2DMaterialNode();
  node->setExtend(zor::TextureExtendEnum::MIRROR);
  // 9 is neither the end circle's default of 50 nor 0, so a format that drops the circle is
  // noticed as well as one that drops the mode.
  node->getMutableEndCircle().radius = 9.0f;
  const std::string xml = document(node, "xml");
  EXPECT_TRUE(contains(xml, "<extend> MIRROR </extend>")) << xml;
  for (const char* format : FORMATS) {
    zor::RadialPatternTexture2DMaterialNode* loaded = roundTrip<zor::RadialPatternTexture2DMaterialNode>(node, format);
    ASSERT_NE(loaded, nullptr) << format;
    EXPECT_EQ(loaded->getExtend(), zor::TextureExtendEnum::MIRROR) << format;
    EXPECT_EQ(loaded->getEndCircle().radius, 9.0f) << format;
    loaded->release();
  }
  node->setExtend(zor::TextureExtendEnum::REPEAT);
  // The element alone is cut and the white space around it stays. REPEAT was set first so that a
  // reader which somehow kept the old mode would not pass for one that falls back to NONE.
  zor::RadialPatternTexture2DMaterialNode* missing =
      load<zor::RadialPatternTexture2DMaterialNode>(without(document(node, "xml"), "<extend> REPEAT </extend>"), "xml");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->getExtend(), zor::TextureExtendEnum::NONE);
  missing->release();
  // A number without a name is written as the number and read back.
  node->setExtend(static_cast<zor::TextureExtendEnum>(7));
  // 7 is cast back to int for the comparison because it matches none of the named modes; the json
  // reader has to accept a bare number where it otherwise finds a name.
  zor::RadialPatternTexture2DMaterialNode* unnamed = roundTrip<zor::RadialPatternTexture2DMaterialNode>(node, "json");
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(static_cast<int>(unnamed->getExtend()), 7);
  unnamed->release();
  node->release();
}

// The indices 0, 5 and 2 are neither sorted nor equal to the positions 0, 1 and 2, so code that
// sorts the inputs or renumbers them by position fails. The references carry a GUID but no object,
// as they do after a load.
zor::Array<zor::ObjectInputGUIDReference> threeInputs() {
  zor::Array<zor::ObjectInputGUIDReference> inputs;
  inputs.pushBack(zor::ObjectInputGUIDReference(nullptr, guidOf("11111111-1111-1111-1111-111111111111"), 0));
  inputs.pushBack(zor::ObjectInputGUIDReference(nullptr, guidOf("22222222-2222-2222-2222-222222222222"), 5));
  inputs.pushBack(zor::ObjectInputGUIDReference(nullptr, guidOf("33333333-3333-3333-3333-333333333333"), 2));
  return inputs;
}

// The size is asserted first so that the loop does not index past a shorter list. In a helper such
// as this one a failed ASSERT leaves the helper and not the test that called it, so the caller
// goes on with its own checks. The null object is part of the expectation: loading and cloning
// bring the GUID and the index, not a bound node.
void expectThreeInputs(const zor::Array<zor::ObjectInputGUIDReference>& p_inputs) {
  const zor::Array<zor::ObjectInputGUIDReference> expected = threeInputs();
  ASSERT_EQ(p_inputs.getSize(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(p_inputs[i].getGUID(), expected[i].getGUID()) << i;
    EXPECT_EQ(p_inputs[i].getInputIndex(), expected[i].getInputIndex()) << i;
    EXPECT_EQ(p_inputs[i].getObject(), nullptr) << i;
  }
}

// Code, main function, inputs and size are all moved away from what a new node holds, so a field
// that some format skips comes back as its default and is noticed. The clone is checked in the
// same way and then cleared.
TEST_F(MaterialNodesTest, AShaderProgramNodeKeepsItsCodeAndItsInputsInOrder) {
  zor::ShaderProgramTexture2DMaterialNode* node = new zor::ShaderProgramTexture2DMaterialNode();
  EXPECT_EQ(node->getTextureSize().width, 128.0f);
  EXPECT_EQ(node->getTextureSize().height, 128.0f);
  EXPECT_EQ(node->getTexCoordIndex(), 0xFFFFFFFEu);
  EXPECT_EQ(node->getShaderCode().getLength(), 0u);
  EXPECT_EQ(node->getMainFunction().getLength(), 0u);
  EXPECT_EQ(node->getInputs().getSize(), 0u);
  // Text of an untouched node, compared at the end with that of a cleared clone; a member that
  // clear forgets appears as a difference.
  const std::string initial = document(node, "xml");

  node->setShaderCode(String("vec4 tile(vec2 p, vec2 s) { return vec4(p / s, 0.0, 1.0); }"));
  node->setMainFunction(String("tile"));
  node->setInputs(threeInputs());
  // Width and height differ from 128 and from each other, so a reader that swaps them returns a
  // height of 64 where 32 is expected.
  node->setTextureSize(zor::RectSize<float>(64.0f, 32.0f));
  for (const char* format : FORMATS) {
    zor::ShaderProgramTexture2DMaterialNode* loaded = roundTrip<zor::ShaderProgramTexture2DMaterialNode>(node, format);
    ASSERT_NE(loaded, nullptr) << format;
    expectThreeInputs(loaded->getInputs());
    EXPECT_STREQ(loaded->getMainFunction().getData(), "tile") << format;
    EXPECT_STREQ(loaded->getShaderCode().getData(), node->getShaderCode().getData()) << format;
    EXPECT_EQ(loaded->getTextureSize().height, 32.0f) << format;
    loaded->release();
  }
  zor::IObject* clone = node->clone();
  zor::ShaderProgramTexture2DMaterialNode* copy = dynamic_cast<zor::ShaderProgramTexture2DMaterialNode*>(clone);
  ASSERT_NE(copy, nullptr);
  expectThreeInputs(copy->getInputs());
  EXPECT_STREQ(copy->getMainFunction().getData(), "tile");
  copy->clear();
  EXPECT_EQ(document(copy, "xml"), initial);
  clone->release();
  node->release();
}

// The four 16-bit controls are written flat, each as a name and a slot.
TEST_F(MaterialNodesTest, AnImageNodeWritesItsSixteenBitControlsAsFlatKeys) {
  zor::ImageTexture2DMaterialNode* node = new zor::ImageTexture2DMaterialNode();
  // The control stores its enumeration as a 16-bit number, hence the casts here and below.
  EXPECT_EQ(node->getFiltering().staticValue, static_cast<int16_t>(zor::TextureFilteringEnum::LINEAR));
  EXPECT_EQ(node->getHExtend().staticValue, 0);
  // 0xFFFFFFFE is the value of a control without a slot. It appears in the document below as
  // 4294967294.
  EXPECT_EQ(node->getVExtend().attributeSlot, 0xFFFFFFFEu);
  EXPECT_EQ(node->getSubsampling().staticValue, 0);
  EXPECT_EQ(node->getSubImageID().staticValue, 0xFFFFFFFEu);
  EXPECT_TRUE(node->getTexture().staticValue.getGUID().isNull());
  EXPECT_EQ(node->getTexture().attributeSlot, 0xFFFFFFFEu);

  // Three controls get a new static value and the fourth gets a new slot, so each of them changes
  // in one half. The document below must show the other halves untouched, such as NONE beside slot
  // 3 for vExtend.
  node->getMutableFiltering().staticValue = static_cast<int16_t>(zor::TextureFilteringEnum::GAUSSIAN);
  node->getMutableSubsampling().staticValue = static_cast<int16_t>(zor::TextureSubsamplingEnum::AREA);
  node->getMutableHExtend().staticValue = static_cast<int16_t>(zor::TextureExtendEnum::REPEAT);
  node->getMutableVExtend().attributeSlot = 3;
  node->setTexCoordIndex(1);
  // The whole text is pinned, including the order and the dotted keys. The texture, the sub-image
  // and the transform are nested structures, while the four controls at the end are flat. A
  // renamed key would not make an older document fail: the control would read 0 or no slot, as the
  // next test shows.
  EXPECT_EQ(document(node, "xml"),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<fileHeader format=\"xml\" version=\"100\">\n"
            "    <info> \"\" </info>\n"
            "</fileHeader>\n"
            "<fileObject className=\"ImageTexture2DMaterialNode\" classGUID=\"94a7f65e-5561-489f-869b-784cc952a878\" "
            "guid=\"\">\n"
            "    <texture>\n"
            "        <staticValue guidRef=\"\" />\n"
            "        <attributeSlot> 4294967294 </attributeSlot>\n"
            "    </texture>\n"
            "    <texCoordIndex> 1 </texCoordIndex>\n"
            "    <subImageID>\n"
            "        <staticValue> 4294967294 </staticValue>\n"
            "        <attributeSlot> 4294967294 </attributeSlot>\n"
            "    </subImageID>\n"
            "    <transform>\n"
            "        <staticValue>\n"
            "            <v>\n"
            "                1 0 0 \n"
            "                0 1 0 \n"
            "                0 0 1 \n"
            "            </v>\n"
            "        </staticValue>\n"
            "        <inputType> STATIC_VALUE </inputType>\n"
            "        <inputIndex> 0 </inputIndex>\n"
            "    </transform>\n"
            "    <hExtend.staticValue> REPEAT </hExtend.staticValue>\n"
            "    <hExtend.attributeSlot> 4294967294 </hExtend.attributeSlot>\n"
            "    <vExtend.staticValue> NONE </vExtend.staticValue>\n"
            "    <vExtend.attributeSlot> 3 </vExtend.attributeSlot>\n"
            "    <filtering.staticValue> GAUSSIAN </filtering.staticValue>\n"
            "    <filtering.attributeSlot> 4294967294 </filtering.attributeSlot>\n"
            "    <subsampling.staticValue> AREA </subsampling.staticValue>\n"
            "    <subsampling.attributeSlot> 4294967294 </subsampling.attributeSlot>\n"
            "</fileObject>");
  // In json the static value is a quoted name and the slot a bare number, on neighbouring lines of
  // the same object and not inside a nested one.
  const std::string json = document(node, "json");
  EXPECT_TRUE(contains(json, "\"filtering.staticValue\":\"GAUSSIAN\", \n    \"filtering.attributeSlot\":4294967294"))
      << json;
  zor_test::RecordingSerializer header(zor_test::RecordingFormatEnum::ZBF);
  zor::bool_t flag = FALSE;
  ASSERT_TRUE(node->writeSerialized(&header, TRUE, flag));
  // Eight calls are the four controls with two keys each, and they end the header pass. The static
  // values are declared as 16-bit integers although the text formats show names, and the slots as
  // unsigned 32-bit ones.
  const std::vector<std::string> tail(header.m_calls.end() - 8, header.m_calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "writeHeaderSingleInt16Variable hExtend.staticValue",
                      "writeHeaderSingleUInt32Variable hExtend.attributeSlot",
                      "writeHeaderSingleInt16Variable vExtend.staticValue",
                      "writeHeaderSingleUInt32Variable vExtend.attributeSlot",
                      "writeHeaderSingleInt16Variable filtering.staticValue",
                      "writeHeaderSingleUInt32Variable filtering.attributeSlot",
                      "writeHeaderSingleInt16Variable subsampling.staticValue",
                      "writeHeaderSingleUInt32Variable subsampling.attributeSlot",
                  }));
  for (const char* format : FORMATS) {
    zor::ImageTexture2DMaterialNode* loaded = roundTrip<zor::ImageTexture2DMaterialNode>(node, format);
    ASSERT_NE(loaded, nullptr) << format;
    EXPECT_EQ(document(loaded, "xml"), document(node, "xml")) << format;
    loaded->release();
  }
  node->release();
}

// A missing static value reads 0 through its enumeration (NEAREST for the filtering, not the new
// node's LINEAR); a missing slot reads none.
TEST_F(MaterialNodesTest, AnImageNodeWithoutAControlsKeysReadsZeroAndNoSlot) {
  zor::ImageTexture2DMaterialNode* node = new zor::ImageTexture2DMaterialNode();
  // Slot 5 and MIRROR are both unlike the defaults. With the slot's key cut and the other kept,
  // the loaded node must lose the 5 and keep MIRROR, which shows that the halves of a control are
  // read independently.
  node->getMutableHExtend().attributeSlot = 5;
  node->getMutableHExtend().staticValue = static_cast<int16_t>(zor::TextureExtendEnum::MIRROR);
  std::string xml = document(node, "xml");
  // LINEAR is what a new node already holds, so reading NEAREST proves that a missing key
  // overwrites the member instead of leaving it as it was constructed.
  xml = without(xml, "    <filtering.staticValue> LINEAR </filtering.staticValue>\n");
  xml = without(xml, "    <hExtend.attributeSlot> 5 </hExtend.attributeSlot>\n");
  zor::ImageTexture2DMaterialNode* loaded = load<zor::ImageTexture2DMaterialNode>(xml, "xml");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->getFiltering().staticValue, static_cast<int16_t>(zor::TextureFilteringEnum::NEAREST));
  EXPECT_EQ(loaded->getHExtend().attributeSlot, 0xFFFFFFFEu);
  EXPECT_EQ(loaded->getHExtend().staticValue, static_cast<int16_t>(zor::TextureExtendEnum::MIRROR));
  loaded->release();
  node->release();
}

// The node is asked for its references twice, first without a texture and then with one, so a null
// GUID is shown to add no entry.
TEST_F(MaterialNodesTest, AnImageNodeNamesItsTextureAsAResourceAndTakesItsNewGUID) {
  zor::ImageTexture2DMaterialNode* node = new zor::ImageTexture2DMaterialNode();
  zor::HashMultiSet<String, GUID_t> none;
  node->collectResourceGUIDReferences(TRUE, none);
  EXPECT_EQ(none.getSize(), 0u);

  const GUID_t texture = guidOf("aaaaaaaa-0000-0000-0000-000000000001");
  const GUID_t moved = guidOf("aaaaaaaa-0000-0000-0000-000000000002");
  node->getMutableTexture().staticValue.setGUID(texture);
  zor::HashMultiSet<String, GUID_t> references;
  node->collectResourceGUIDReferences(TRUE, references);
  ASSERT_EQ(references.getSize(), 1u);
  // The set is keyed by the kind of resource, so the collected texture GUID is filed under this
  // name.
  EXPECT_EQ(references.beginConst()->m_first, String("Textures"));

  zor::HashMap<GUID_t, GUID_t> map;
  // The old GUID is the key and the new one the value.
  map.pushBack(texture, moved, nullptr);
  // The flag is cleared after the GUID was set by hand, so that a flag found set below can only
  // come from the replacement.
  node->getMutableTexture().staticValue.setDirty(FALSE);
  node->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_EQ(node->getTexture().staticValue.getGUID(), moved);
  EXPECT_TRUE(node->getTexture().staticValue.isDirty());
  node->release();
}

// Clear has to put ADDITION back explicitly: it is not the enumeration's zero, and an operator of
// 0 has no name.
TEST_F(MaterialNodesTest, CombiningNodesStartEmptyAndClearBackToAddition) {
  zor::OperatorMaterialNode* op = new zor::OperatorMaterialNode();
  EXPECT_EQ(op->getOperator(), zor::MaterialOperatorEnum::ADDITION);
  EXPECT_EQ(op->getInputs().getSize(), 0u);
  op->setOperator(zor::MaterialOperatorEnum::DIVISION);
  op->setInputs(threeInputs());
  op->clear();
  EXPECT_EQ(op->getOperator(), zor::MaterialOperatorEnum::ADDITION);
  EXPECT_EQ(op->getInputs().getSize(), 0u);
  op->release();

  zor::FunctionMaterialNode* function = new zor::FunctionMaterialNode();
  EXPECT_EQ(function->getFunctionName().getLength(), 0u);
  EXPECT_EQ(function->getInputs().getSize(), 0u);
  function->release();
}

// The operator and the function name are attributes of the first pass, the inputs elements of the
// second.
TEST_F(MaterialNodesTest, TheOperatorAndTheFunctionNameAreAttributesAndTheInputsElements) {
  zor::OperatorMaterialNode* op = new zor::OperatorMaterialNode();
  op->setOperator(zor::MaterialOperatorEnum::DIVISION);
  // A single input is enough to show its form in xml, where both the GUID and the index are
  // attributes of the item.
  op->getMutableInputs().pushBack(
      zor::ObjectInputGUIDReference(nullptr, guidOf("11111111-1111-1111-1111-111111111111"), 3));
  EXPECT_EQ(document(op, "xml"),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<fileHeader format=\"xml\" version=\"100\">\n"
            "    <info> \"\" </info>\n"
            "</fileHeader>\n"
            "<fileObject className=\"OperatorMaterialNode\" classGUID=\"b957261f-a82e-4608-97f4-898ac9299d25\" "
            "guid=\"\" operator=\"DIVISION\">\n"
            "    <inputs>\n"
            "        <item guidRef=\"11111111-1111-1111-1111-111111111111\" inputIndex=\"3\" />\n"
            "    </inputs>\n"
            "</fileObject>");
  zor::FunctionMaterialNode* function = new zor::FunctionMaterialNode();
  function->setFunctionName(String("mix"));
  // With no inputs the list is still written, as an empty array, and the function name stands
  // beside the class name and GUID on the object's first line.
  EXPECT_EQ(document(function, "json"),
            "\"fileHeader\":{\"format\":\"json\", \"version\":100, \n"
            "    \"info\":\"\"}, \n"
            "\"fileObject\":{\"className\":\"FunctionMaterialNode\", "
            "\"classGUID\":\"af1837ad-4d67-4ae7-a8cc-a66e31ee693e\", \"guid\":\"\", \"functionName\":\"mix\", \n"
            "    \"inputs\":[]\n"
            "}");
  // In raw, one pass after the class GUID and the root's two empty texts: the operator as a 16-bit
  // number, the count, and each input's reference (its length, then the text in base64) and index.
  const std::string raw = document(op, "raw");
  // The pieces with zero bytes are given their length, because a std::string made from a bare
  // literal ends at the first zero. A GUID is 36 characters as text and base64 turns three into
  // four, so the reference takes 36 / 3 * 4 = 48 bytes, the 0x30 just before it.
  const std::string rawTail = std::string("\xb9\x57\x26\x1f\xa8\x2e\x46\x08\x97\xf4\x89\x8a\xc9\x29\x9d\x25", 16) +
                              std::string("\x00\x00\x05\x00\x01\x30", 6) +
                              "MTExMTExMTEtMTExMS0xMTExLTExMTEtMTExMTExMTExMTEx" + std::string("\x03\x00\x00\x00", 4);
  // Without this check a shorter document would make the unsigned subtraction below wrap round,
  // and substr would throw instead of reporting a failed comparison.
  ASSERT_GE(raw.size(), rawTail.size());
  EXPECT_EQ(raw.substr(raw.size() - rawTail.size()), rawTail);
  zor_test::RecordingSerializer text(zor_test::RecordingFormatEnum::TEXT);
  zor::bool_t flag = FALSE;
  ASSERT_TRUE(op->writeSerialized(&text, FALSE, flag));
  // The number is 16 bits wide in the recorded call but goes through a converter, which is how the
  // text formats come to show DIVISION. The call sits at index 1, ahead of the inputs.
  EXPECT_EQ(text.m_calls[1], "writeSingleInt16Variable operator=DIVISION attribute converter");
  function->release();
  op->release();
}

// The operator is stored by name; a document without it reads 0, which has no name, not ADDITION.
TEST_F(MaterialNodesTest, TheOperatorReadsByNameAndZeroWhenMissing) {
  zor::OperatorMaterialNode* op = new zor::OperatorMaterialNode();
  const std::string xml = document(op, "xml");
  // A new node writes its operator even though it is the default, so the text to be replaced is
  // present.
  zor::OperatorMaterialNode* product =
      load<zor::OperatorMaterialNode>(replaced(xml, "operator=\"ADDITION\"", "operator=\"PRODUCT\""), "xml");
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->getOperator(), zor::MaterialOperatorEnum::PRODUCT);
  product->release();
  // The space before the attribute is cut with it, which leaves the rest of the start tag as the
  // writer made it.
  zor::OperatorMaterialNode* missing = load<zor::OperatorMaterialNode>(without(xml, " operator=\"ADDITION\""), "xml");
  ASSERT_NE(missing, nullptr);
  // Compared as an int because no enumerator stands for 0.
  EXPECT_EQ(static_cast<int>(missing->getOperator()), 0);
  missing->release();
  // SUBTRACTION is neither the ADDITION of a new node nor the 0 of a missing attribute, so a
  // format that loses the operator cannot pass by falling back to one of them.
  op->setOperator(zor::MaterialOperatorEnum::SUBTRACTION);
  for (const char* format : FORMATS) {
    zor::OperatorMaterialNode* loaded = roundTrip<zor::OperatorMaterialNode>(op, format);
    ASSERT_NE(loaded, nullptr) << format;
    EXPECT_EQ(loaded->getOperator(), zor::MaterialOperatorEnum::SUBTRACTION) << format;
    loaded->release();
  }
  op->release();
}

// Only inputs that name a GUID of the map move; a zero GUID is never looked up, and a bound input
// keeps its node.
TEST_F(MaterialNodesTest, GUIDReplacementMovesOnlyTheInputsOfTheMap) {
  const GUID_t first = guidOf("11111111-1111-1111-1111-111111111111");
  const GUID_t moved = guidOf("99999999-1111-1111-1111-111111111111");
  zor::ScalarMaterialNode* target = new zor::ScalarMaterialNode();
  zor::HashMap<GUID_t, GUID_t> map;
  map.pushBack(first, moved, nullptr);
  // The zero GUID is put in the map on purpose. If an empty reference were looked up, it would
  // find this entry and take the moved GUID, and the null check on the second input would fail.
  map.pushBack(GUID_t(), moved, nullptr);
  // These are the three node classes with a list of inputs, and the loop puts them through
  // identical steps.
  std::vector<zor::IMaterialNode*> nodes = {new zor::OperatorMaterialNode(), new zor::FunctionMaterialNode(),
                                            new zor::ShaderProgramTexture2DMaterialNode()};
  for (zor::IMaterialNode* node : nodes) {
    SCOPED_TRACE(node->getClassName().getData());
    zor::Array<zor::ObjectInputGUIDReference>* inputs = nullptr;
    // Each class offers its inputs through its own interface, so the list is found by trying the
    // interfaces in turn. The last cast is not tested, which holds as long as the vector above has
    // just these three classes; a fourth needs its own branch.
    if (auto* op = dynamic_cast<zor::IOperatorMaterialNode*>(node)) {
      inputs = &op->getMutableInputs();
    } else if (auto* function = dynamic_cast<zor::IFunctionMaterialNode*>(node)) {
      inputs = &function->getMutableInputs();
    } else {
      inputs = &dynamic_cast<zor::IShaderProgramTexture2DMaterialNode*>(node)->getMutableInputs();
    }
    inputs->pushBack(zor::ObjectInputGUIDReference());
    inputs->pushBack(zor::ObjectInputGUIDReference(nullptr, GUID_t(), 1));
    (*inputs)[0].refObjectInputIndex(target, first, 4);
    // Matching goes by the GUID stored in the reference. The first input therefore changes its
    // GUID but keeps its object pointer and its index 4, although the scalar node itself is not
    // touched.
    node->replaceGUIDsWhereAvailable(TRUE, map);
    EXPECT_EQ((*inputs)[0].getGUID(), moved);
    EXPECT_EQ((*inputs)[0].getObject(), target);
    EXPECT_EQ((*inputs)[0].getInputIndex(), 4u);
    EXPECT_TRUE((*inputs)[1].getGUID().isNull());
    node->release();
  }
  // Released after the loop, so the bound node outlives the nodes that refer to it.
  target->release();
}

// The clone must differ from its source in one respect: the second input, bound in the source,
// arrives with its GUID and index but without the node.
TEST_F(MaterialNodesTest, AClonedFunctionNodeHasItsNameAndUnboundInputsInOrder) {
  zor::ScalarMaterialNode* target = new zor::ScalarMaterialNode();
  zor::FunctionMaterialNode* function = new zor::FunctionMaterialNode();
  function->setFunctionName(String("clamp"));
  function->setInputs(threeInputs());
  // The input is bound with the GUID and index it already had, so the object pointer is the one
  // thing that sets it apart from what threeInputs gives.
  function->getMutableInputs()[1].refObjectInputIndex(target, function->getInputs()[1].getGUID(), 5);
  zor::IObject* clone = function->clone();
  zor::FunctionMaterialNode* copy = dynamic_cast<zor::FunctionMaterialNode*>(clone);
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->getFunctionName().getData(), "clamp");
  // The helper expects a null object in every input, the second one included, and that is the
  // check that the binding was not cloned.
  expectThreeInputs(copy->getInputs());
  clone->release();
  function->release();
  target->release();
}

}  // namespace zor_material_nodes_test
