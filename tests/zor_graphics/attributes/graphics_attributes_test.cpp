// The graphics module's material, drawing, mesh and texture attributes: their slot arrays and the
// bound on them, their paths with the messages of refused ones, their documents in every format,
// their copies (device caches and display scaling left behind) and their GUID walks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/object/object_clone.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_graphics/attributes/drawing_attribute.h"
#include "zor_graphics/attributes/material_graphics_attribute.h"
#include "zor_graphics/attributes/mesh_graphics_attribute.h"
#include "zor_graphics/attributes/texture_graphics_attribute.h"
#include "zor_graphics/graphics_test_support.h"
#include "zor_graphics/materials/material_test_support.h"
#include "zor_graphics/support/fake_device_resources.h"

namespace {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_core_test::document;
using zor_material_test::FORMATS;
using zor_material_test::guidOf;
using zor_material_test::load;
using zor_material_test::roundTrip;

// The GUIDs differ in their leading digit by kind and in their last digit within a kind, so a
// mix-up of material and texture, or of the two textures, shows in a pinned document or a failed
// comparison.
const GUID_t MATERIAL = guidOf("10000000-0000-0000-0000-000000000001");
const GUID_t TEXTURE_1 = guidOf("20000000-0000-0000-0000-000000000002");
const GUID_t TEXTURE_2 = guidOf("20000000-0000-0000-0000-000000000003");

// The header that opens the expected XML documents. It also heads the document written by hand in
// the slot cap test, so a change to the header text touches both the writing and the reading
// checks.
const char* const XML_HEAD =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<fileHeader format=\"xml\" version=\"100\">\n"
    "    <info> \"\" </info>\n"
    "</fileHeader>\n";
// No brace encloses the whole JSON document: the header ends with a comma and the fileObject
// follows as its sibling, so the last brace of the expected texts closes fileObject and nothing
// else.
const char* const JSON_HEAD =
    "\"fileHeader\":{\"format\":\"json\", \"version\":100, \n"
    "    \"info\":\"\"}, \n";

class GraphicsAttributesTest : public zor_graphics_test::GraphicsTest {
 protected:
  // A material attribute with a material, one uniform, texture slots [empty, TEXTURE_1], a
  // sub-image ID, a source rectangle and filtering [0, BEST].
  IMaterialGraphicsAttribute* makeMaterialAttribute() {
    // The caller owns the returned attribute and releases it. Its arrays have the sizes 2, 1, 1
    // and 2 for textures, sub-image IDs, rectangles and filtering, so a reader that filled one
    // array from another's data, or gave them all one common size, would be noticed.
    IMaterialGraphicsAttribute* attribute = zor_createObject<IMaterialGraphicsAttribute>();
    attribute->setMaterial(ObjectGUIDReference(nullptr, MATERIAL));
    // Setting slot 1 on an empty array makes slot 0 appear as well, with a null GUID. The
    // documents must keep that empty slot, or the texture would move to index 0 when read back.
    EXPECT_TRUE(attribute->setTextureSlot(1, ObjectGUIDReference(nullptr, TEXTURE_1)));
    EXPECT_TRUE(attribute->setSubImageIDSlot(0, 7));
    EXPECT_TRUE(attribute->setSrcRectSlot(0, Rect<float>(1, 2, 3, 4)));
    EXPECT_TRUE(attribute->setFilteringSlot(1, 5));
    EXPECT_TRUE(attribute->insertMaterialUniform(0, zor_createVariableValue<float>(String("alpha"), 0.5f)));
    return attribute;
  }
  // Looks the path up while stdout is captured and returns what was logged, so a test can check
  // both the outcome and the message. A wrong outcome is reported with the path and does not stop
  // the test.
  std::string logOfGet(IObject* p_object, const char* p_path, bool p_expectReference) {
    VariableReference* reference = nullptr;
    // The result leaves the lambda through the captured local, because captureStdout returns the
    // log and not the value of the call.
    const std::string log = captureStdout([&] { reference = p_object->getVariableReferenceByPath(String(p_path)); });
    EXPECT_EQ(reference != nullptr, p_expectReference) << p_path;
    if (reference != nullptr) {
      // The lookup hands out a reference that the caller owns; it is given back here even when the
      // test expected none.
      reference->release();
    }
    return log;
  }
};

// Pins the rule for slot growth: a setter extends its array up to the given index, fills the gap
// with defaults, leaves the other arrays alone and rejects an index at or above MAX_SLOT_COUNT
// without changing anything.
TEST_F(GraphicsAttributesTest, ASlotSetterGrowsOnlyItsOwnArrayWithDefaultsAndRefusesIndicesFromTheSlotCap) {
  IMaterialGraphicsAttribute* attribute = zor_createObject<IMaterialGraphicsAttribute>();
  ASSERT_NE(attribute, nullptr);
  // Asking with FALSE does not create the uniform buffer, so a new attribute answers null here,
  // and reading a uniform by index gives null as well.
  EXPECT_EQ(attribute->getMaterialUniforms(FALSE), nullptr);
  EXPECT_EQ(attribute->getMaterialUniform(0), nullptr);
  EXPECT_TRUE(attribute->setTextureSlot(3, ObjectGUIDReference(nullptr, TEXTURE_1)));
  // Index 3 on an empty array gives size 4: slots 0 to 2 are padding with null GUIDs and slot 3
  // holds the texture.
  ASSERT_EQ(attribute->getTextureSlots().getSize(), 4u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(attribute->getTextureSlots()[i].getGUID().isNull()) << i;
  }
  EXPECT_EQ(attribute->getTextureSlots()[3].getGUID(), TEXTURE_1);
  // The arrays grow independently of each other, so code that reads several of them by the same
  // index has to check the size of each one.
  EXPECT_EQ(attribute->getSubImageIDSlots().getSize(), 0u);
  EXPECT_EQ(attribute->getSrcRectSlots().getSize(), 0u);
  EXPECT_EQ(attribute->getFilteringSlots().getSize(), 0u);

  EXPECT_TRUE(attribute->setFilteringSlot(1, 5));
  // Writing the lower index second must neither shrink the array nor reset slot 1: the size stays
  // 2 and the values are 2 and 5.
  EXPECT_TRUE(attribute->setFilteringSlot(0, 2));
  ASSERT_EQ(attribute->getFilteringSlots().getSize(), 2u);
  EXPECT_EQ(attribute->getFilteringSlots()[0], 2);
  EXPECT_EQ(attribute->getFilteringSlots()[1], 5);

  const uint32_t cap = IGraphicsAttribute::MAX_SLOT_COUNT;
  // The highest index allowed is cap - 1, which makes the array exactly cap entries long.
  EXPECT_TRUE(attribute->setSubImageIDSlot(cap - 1, 1));
  EXPECT_EQ(attribute->getSubImageIDSlots().getSize(), size_t(cap));
  const std::string log = captureStdout([&] {
    EXPECT_FALSE(attribute->setTextureSlot(cap, ObjectGUIDReference()));
    // This index is the largest a uint32_t holds; adding 1 to it in 32 bits wraps to 0, so a bound
    // check made on index + 1 would let it pass.
    EXPECT_FALSE(attribute->setExtendSlot(0xFFFFFFFFu, 1));
  });
  EXPECT_TRUE(contains(log, "WARN")) << log;
  // A refused call leaves the arrays as they were: the textures keep the 4 slots from before, and
  // the extend slots stay empty.
  EXPECT_EQ(attribute->getTextureSlots().getSize(), 4u);
  EXPECT_EQ(attribute->getExtendSlots().getSize(), 0u);

  // A uniform inserted past the end pads with empty values.
  EXPECT_TRUE(attribute->insertMaterialUniform(2, zor_createVariableValue<float>(String("f"), 1.0f)));
  ASSERT_NE(attribute->getMaterialUniforms(FALSE), nullptr);
  // An insert at index 2 into an attribute without uniforms creates the buffer and gives 3
  // entries. The two before it are empty, which getMaterialUniform reports as null, so callers
  // must check the result even for an index below the size.
  EXPECT_EQ(attribute->getMaterialUniforms(FALSE)->getUniforms().getSize(), 3u);
  EXPECT_EQ(attribute->getMaterialUniform(1), nullptr);
  EXPECT_NE(attribute->getMaterialUniform(2), nullptr);
  attribute->release();
}

// Covers reading and writing slots through path strings. Reading never grows an array and names
// the reason for a refusal, while writing goes by the growth rule and cap of the setters and
// checks the type of the value too.
TEST_F(GraphicsAttributesTest, PathsReachTheSlotsAndRefuseWithTheirMessages) {
  IMaterialGraphicsAttribute* attribute = zor_createObject<IMaterialGraphicsAttribute>();
  // An empty array has a message of its own, different from the one for an index past the end of a
  // filled array, which names both the slot and the size.
  EXPECT_TRUE(contains(logOfGet(attribute, "textureSlots[0]", false),
                       "This graphics attribute doesn't have texture slots to get"));
  EXPECT_TRUE(contains(logOfGet(attribute, "uniforms[0]", false),
                       "This graphics attribute doesn't have uniform values to get"));
  (void)attribute->setTextureSlot(0, ObjectGUIDReference(nullptr, TEXTURE_1));
  (void)attribute->setTextureSlot(1, ObjectGUIDReference(nullptr, TEXTURE_2));
  EXPECT_TRUE(contains(logOfGet(attribute, "textureSlots[2]", false),
                       "Cannot access to slot:2 in texture slots with size:2"));
  // Filling the texture slots does not make the sub-image IDs reachable: this array is still
  // empty, so even index 0 is refused.
  EXPECT_TRUE(contains(logOfGet(attribute, "subImageIDSlots[0]", false),
                       "This graphics attribute doesn't have subImageID slots to get"));

  // An index without digits, and the case's own name, address slot 0; the rest of a path is not read.
  for (const char* path : {"textureSlots[x]", "textureSlots[i]", "textureSlots[ 0].anything"}) {
    VariableReference* reference = attribute->getVariableReferenceByPath(String(path));
    ASSERT_NE(reference, nullptr) << path;
    EXPECT_EQ(reference->getType(), VariableTypeEnum::ZOR_VARIABLE_GUID) << path;
    // The reference points at the GUID of the slot, so its pointer is read as a GUID_t. TEXTURE_1
    // in the result shows that slot 0 was addressed, since slot 1 holds TEXTURE_2.
    EXPECT_EQ(*static_cast<const GUID_t*>(reference->getPointer()), TEXTURE_1) << path;
    reference->release();
  }

  // One write through a path: the value, whether it is accepted, and a text the log must contain.
  // Accepted rows leave the text empty and so check only the result. The row owns its value until
  // the loop releases it.
  struct SetCase {
    const char* m_path;
    VariableValue* m_value;
    bool m_accepted;
    const char* m_message;
  };
  // The rows run in order on one attribute that already has two texture slots, so the sizes
  // checked after the loop depend on them. The signed 3 is refused where the unsigned 3 is
  // accepted, which shows that the type decides and not the number. Writing to uniforms[0] does
  // not create a missing uniform buffer.
  const SetCase cases[] = {
      {"subImageIDSlots[0]", zor_createVariableValue<int32_t>(String("v"), 3), false,
       "Variable value is not an uint32 or compatible for subImageID slot"},
      {"subImageIDSlots[1]", zor_createVariableValue<uint32_t>(String("v"), 3u), true, ""},
      {"textureSlots[2]", zor_createVariableValue<GUID_t>(String("v"), TEXTURE_2), true, ""},
      {"textureSlots[0]", zor_createVariableValue<String>(String("v"), String("x")), false,
       "Variable value is not an object guid reference or compatible for texture slot"},
      {"srcRectSlots[0]", zor_createVariableValue<float>(String("v"), 1.0f), false,
       "Variable value is not a Rect<float> or compatible for srcRect slot"},
      {"srcRectSlots[0]", zor_createVariableValue<Rect<float>>(String("v"), Rect<float>(0, 0, 5, 5)), true, ""},
      {"textureSlots[256]", zor_createVariableValue<GUID_t>(String("v"), TEXTURE_2), false, "256"},
      {"uniforms[0]", zor_createVariableValue<float>(String("v"), 1.0f), false,
       "This graphics attribute doesn't have uniform values to set"},
  };
  for (const SetCase& c : cases) {
    bool_t accepted = FALSE;
    const std::string log =
        captureStdout([&] { accepted = attribute->setVariableValueByPath(String(c.m_path), c.m_value); });
    EXPECT_EQ(accepted != FALSE, c.m_accepted) << c.m_path;
    EXPECT_TRUE(contains(log, c.m_message)) << c.m_path << ": " << log;
    // The value is released after the call whether it was accepted or not, so the test keeps its
    // own count throughout the write.
    c.m_value->release();
  }
  // Of the three texture rows only index 2 took effect: it extended the two existing slots to 3,
  // while the string for slot 0 and the index 256 changed nothing.
  ASSERT_EQ(attribute->getTextureSlots().getSize(), 3u);
  EXPECT_EQ(attribute->getTextureSlots()[2].getGUID(), TEXTURE_2);
  // The size is 2 because the accepted write went to index 1 and padded index 0, the slot whose
  // own write had been refused.
  EXPECT_EQ(attribute->getSubImageIDSlots().getSize(), 2u);
  EXPECT_EQ(attribute->getSubImageIDSlots()[1], 3u);
  attribute->release();
}

// Code that walks the references depends on this order, so the test compares whole sequences and
// not just membership. Slot 1 is left empty to show that a null GUID adds no entry to the walk.
TEST_F(GraphicsAttributesTest, TheGUIDWalkGivesTheMaterialThenTheUniformsThenTheTexturesInSlotOrder) {
  IMaterialGraphicsAttribute* attribute = zor_createObject<IMaterialGraphicsAttribute>();
  attribute->setMaterial(ObjectGUIDReference(nullptr, MATERIAL));
  (void)attribute->setTextureSlot(0, ObjectGUIDReference(nullptr, TEXTURE_1));
  (void)attribute->setTextureSlot(2, ObjectGUIDReference(nullptr, TEXTURE_2));
  (void)attribute->insertMaterialUniform(0, zor_createVariableValue<float>(String("alpha"), 1.0f));
  HashMultiSet<String, GUID_t> references;
  attribute->collectResourceGUIDReferences(TRUE, references);
  std::vector<std::string> walk;
  // Flattens the result into lines of kind and GUID, in iteration order. The outer level is keyed
  // by the kind name, such as Materials or Textures, and the inner one holds the GUIDs of that
  // kind.
  for (auto it = references.beginConst(); it != references.endConst(); ++it) {
    for (auto value = it->m_second.beginConst(); value != it->m_second.endConst(); ++value) {
      walk.push_back(std::string(it->m_first.getData()) + " " + zor_material_test::textOf(*value));
    }
  }
  std::vector<std::string> expected = {"Materials " + zor_material_test::textOf(MATERIAL)};
  // What the uniforms contribute is taken from the buffer itself, so this test pins their place
  // between the material and the textures without fixing what a buffer reports.
  HashMultiSet<String, GUID_t> uniformsOnly;
  attribute->getMaterialUniforms(FALSE)->collectResourceGUIDReferences(TRUE, uniformsOnly);
  for (auto it = uniformsOnly.beginConst(); it != uniformsOnly.endConst(); ++it) {
    for (auto value = it->m_second.beginConst(); value != it->m_second.endConst(); ++value) {
      expected.push_back(std::string(it->m_first.getData()) + " " + zor_material_test::textOf(*value));
    }
  }
  expected.push_back("Textures " + zor_material_test::textOf(TEXTURE_1));
  expected.push_back("Textures " + zor_material_test::textOf(TEXTURE_2));
  EXPECT_EQ(walk, expected);

  HashMap<GUID_t, GUID_t> map;
  (void)map.pushBack(TEXTURE_2, MATERIAL, nullptr);
  // Slot 2 holds TEXTURE_2, which the map sends to MATERIAL, so its GUID changes and the slot is
  // marked dirty.
  attribute->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_EQ(attribute->getTextureSlots()[2].getGUID(), MATERIAL);
  EXPECT_TRUE(attribute->getTextureSlots()[2].isDirty());
  attribute->release();
}

// Separates what belongs to the content of an attribute, which a copy or a document keeps, from
// what belongs to its present use: the bound object, the device material and the display scaling,
// which start afresh.
TEST_F(GraphicsAttributesTest, ACopyHoldsTheContentUnboundWithoutDeviceCachesOrDisplayScaling) {
  IDrawingAttribute* drawing = zor_createObject<IDrawingAttribute>();
  ASSERT_NE(drawing, nullptr);
  // The defaults of a new drawing attribute.
  EXPECT_FALSE(drawing->isEnabled());
  EXPECT_EQ(drawing->getCompositingOperator(), 0);
  EXPECT_EQ(drawing->getThickness(), 1.0f);
  EXPECT_FALSE(drawing->getThicknessDS());
  EXPECT_EQ(drawing->getLineCap(), 0);
  EXPECT_EQ(drawing->getLineJoin(), 0);
  // The display scaling is read and set through free functions, not through the attribute's
  // interface, and starts at 1.0, which leaves the thickness unchanged.
  EXPECT_EQ(zor_getDrawingAttributeDisplayScaling(drawing), 1.0);

  // The list merely serves as some object to bind; it need not be a material, because the test
  // looks only at whether the reference carries an object over to the copy.
  IObject* bound = zor_createObject<IListOfObjects>();
  drawing->getMutableMaterial().refObject(bound, MATERIAL);
  bound->release();
  IDeviceMaterial* deviceMaterial = zor_createObject<IDeviceMaterial>();
  drawing->setDeviceMaterial(deviceMaterial);
  drawing->setDeviceMaterial(deviceMaterial);  // the held one stays alive
  // With the test's count gone, the device material lives on through the count the attribute
  // holds, which must have survived setting the same pointer twice.
  deviceMaterial->release();
  ASSERT_EQ(drawing->getDeviceMaterial(FALSE), deviceMaterial);
  drawing->setEnabled(TRUE);
  drawing->setThickness(2.0f);
  drawing->setThicknessDS(TRUE);
  drawing->setLineCap(1);
  zor_setDrawingAttributeDisplayScaling(drawing, 2.0);
  // With thicknessDS on, the stroke is thickness times display scaling, 2.0 x 2.0 = 4.0. With it
  // off, the scaling of 2.0 is ignored and the stroke is the plain thickness, 2.0.
  EXPECT_EQ(zor_getDrawingAttributeStrokeWidth(drawing), 4.0f);
  drawing->setThicknessDS(FALSE);
  EXPECT_EQ(zor_getDrawingAttributeStrokeWidth(drawing), 2.0f);
  // Switched on again before the cloning, so that the copy's stroke width depends on its scaling
  // and would be 4.0 if the scaling had been carried over.
  drawing->setThicknessDS(TRUE);

  IDrawingAttribute* copy = zor_cloneAs(drawing);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getClassName(), String("DrawingAttribute"));
  EXPECT_TRUE(copy->isEnabled());
  EXPECT_EQ(copy->getThickness(), 2.0f);
  EXPECT_TRUE(copy->getThicknessDS());
  EXPECT_EQ(copy->getLineCap(), 1);
  // The copy keeps the thickness and its flag but begins at scaling 1.0, so its stroke is 2.0 x
  // 1.0 = 2.0, whereas the source draws at 4.0.
  EXPECT_EQ(zor_getDrawingAttributeDisplayScaling(copy), 1.0);
  EXPECT_EQ(zor_getDrawingAttributeStrokeWidth(copy), 2.0f);
  EXPECT_EQ(copy->getMaterial().getGUID(), MATERIAL);
  // Only the GUID is copied. The copy has no bound object and is marked dirty, so code using a
  // copied attribute must not expect the material to be there yet.
  EXPECT_EQ(copy->getMaterial().getObject(), nullptr);
  EXPECT_TRUE(copy->getMaterial().isDirty());
  EXPECT_EQ(copy->getDeviceMaterial(FALSE), nullptr);
  IDrawingAttribute* read = roundTrip<IDrawingAttribute>(drawing, "json");
  ASSERT_NE(read, nullptr);
  // Reading from a document gives the same start: the source still has scaling 2.0 when it is
  // written, and the attribute read back has 1.0.
  EXPECT_EQ(zor_getDrawingAttributeDisplayScaling(read), 1.0);
  read->release();
  copy->release();
  drawing->release();

  IMeshGraphicsAttribute* mesh = zor_createObject<IMeshGraphicsAttribute>();
  EXPECT_EQ(mesh->getTextureWraps(), nullptr);
  EXPECT_EQ(mesh->getNormalsAngle(), 90.0f);
  // The mutable getter creates the list on first use even with FALSE, and later calls return that
  // same list. The plain getter does not create it, as the null result before shows.
  IListOfObjects* wraps = mesh->getMutableTextureWraps(FALSE);
  EXPECT_EQ(mesh->getMutableTextureWraps(FALSE), wraps);
  IMeshGraphicsAttribute* meshCopy = zor_cloneAs(mesh);
  ASSERT_NE(meshCopy->getTextureWraps(), nullptr);
  // The copy has a list of its own. Were the pointer shared, a change made through one attribute
  // would show in the other.
  EXPECT_NE(meshCopy->getTextureWraps(), wraps);
  meshCopy->release();
  mesh->release();
}

// The texts are compared character by character, spaces and element order included, because stored
// documents have to stay readable. A deliberate change of format therefore means editing these
// strings, and the round trips then show whether the reader still agrees with the writer.
TEST_F(GraphicsAttributesTest, EachAttributeWritesItsPinnedDocumentAndReadsItBackInEveryFormat) {
  IMaterialGraphicsAttribute* material = makeMaterialAttribute();
  // The empty texture slot is written as an item with an empty guidRef, which keeps the second
  // texture at index 1. The extend slots were never set and leave no element, and the display
  // state of the attribute has none either.
  EXPECT_EQ(document(material, "xml"),
            std::string(XML_HEAD) +
                "<fileObject className=\"MaterialGraphicsAttribute\" classGUID=\"f45ae4de-70d9-4139-b786-0c0b23704c13\" "
                "guid=\"\">\n"
                "    <material guidRef=\"10000000-0000-0000-0000-000000000001\" />\n"
                "    <materialUniforms className=\"UniformBuffer\" classGUID=\"fcdf0287-cc62-460d-bf28-f30eac48568a\" "
                "guid=\"\" name=\"\">\n"
                "        <uniforms>\n"
                "            <item struct=\"VariableValue\" name=\"alpha\" type=\"FLOAT\">\n"
                "                <valueFloat v=\"0.500000000\" />\n"
                "            </item>\n"
                "        </uniforms>\n"
                "    </materialUniforms>\n"
                "    <textureSlots>\n"
                "        <item guidRef=\"\" />\n"
                "        <item guidRef=\"20000000-0000-0000-0000-000000000002\" />\n"
                "    </textureSlots>\n"
                "    <subImageIDSlots>\n"
                "        7 \n"
                "    </subImageIDSlots>\n"
                "    <srcRectSlots>\n"
                "        <item x=\"1\" y=\"2\" width=\"3\" height=\"4\" />\n"
                "    </srcRectSlots>\n"
                "    <filteringSlots>\n"
                "        0 5 \n"
                "    </filteringSlots>\n"
                "</fileObject>");
  EXPECT_EQ(document(material, "json"),
            std::string(JSON_HEAD) +
                "\"fileObject\":{\"className\":\"MaterialGraphicsAttribute\", "
                "\"classGUID\":\"f45ae4de-70d9-4139-b786-0c0b23704c13\", \"guid\":\"\", \n"
                "    \"material\":{\"guidRef\":\"10000000-0000-0000-0000-000000000001\"}, \n"
                "    \"materialUniforms\":{\"className\":\"UniformBuffer\", "
                "\"classGUID\":\"fcdf0287-cc62-460d-bf28-f30eac48568a\", \"guid\":\"\", \"name\":\"\", \n"
                "        \"uniforms\":[\n"
                "            {\"struct\":\"VariableValue\", \"name\":\"alpha\", \"type\":\"FLOAT\", \n"
                "                \"valueFloat\":{\"v\":0.500000000}\n"
                "            }\n"
                "        ]\n"
                "    }, \n"
                "    \"textureSlots\":[\n"
                "        {\"guidRef\":\"\"}, \n"
                "        {\"guidRef\":\"20000000-0000-0000-0000-000000000002\"}\n"
                "    ], \n"
                "    \"subImageIDSlots\":[\n"
                "        7\n"
                "    ], \n"
                "    \"srcRectSlots\":[\n"
                "        {\"x\":1, \"y\":2, \"width\":3, \"height\":4}\n"
                "    ], \n"
                "    \"filteringSlots\":[\n"
                "        0, 5\n"
                "    ]\n"
                "}");
  for (const char* format : FORMATS) {
    IMaterialGraphicsAttribute* read = roundTrip<IMaterialGraphicsAttribute>(material, format);
    // The assertions on pointers and sizes come before the lines that use them, so a failed read
    // ends the test with the name of the format instead of reaching through null or past an
    // array's end.
    ASSERT_NE(read, nullptr) << format;
    EXPECT_EQ(read->getMaterial().getGUID(), MATERIAL) << format;
    ASSERT_EQ(read->getTextureSlots().getSize(), 2u) << format;
    EXPECT_EQ(read->getTextureSlots()[1].getGUID(), TEXTURE_1) << format;
    ASSERT_EQ(read->getSubImageIDSlots().getSize(), 1u) << format;
    EXPECT_EQ(read->getSubImageIDSlots()[0], 7u) << format;
    ASSERT_EQ(read->getSrcRectSlots().getSize(), 1u) << format;
    EXPECT_EQ(read->getSrcRectSlots()[0], Rect<float>(1, 2, 3, 4)) << format;
    ASSERT_EQ(read->getFilteringSlots().getSize(), 2u) << format;
    EXPECT_EQ(read->getFilteringSlots()[1], 5) << format;
    ASSERT_NE(read->getMaterialUniform(0), nullptr) << format;
    // 0.5 has an exact binary form, so the comparison may be exact after a trip through text; 2.5
    // and 45 further down are chosen alike.
    EXPECT_EQ(read->getMaterialUniform(0)->getValueFloat(), 0.5f) << format;
    EXPECT_EQ(read->getDeviceMaterial(FALSE), nullptr) << format;
    read->release();
  }
  material->release();

  IDrawingAttribute* drawing = zor_createObject<IDrawingAttribute>();
  drawing->setEnabled(TRUE);
  drawing->setThickness(2.5f);
  // Line join 2 is stored by name, as BEVEL, so the numbers may not be reassigned without regard
  // to the names in the documents.
  drawing->setLineJoin(2);
  const std::string drawingXml = document(drawing, "xml");
  // Shows what is written for an attribute with nothing in its slots: the material, texture and
  // rectangle elements appear even when empty, while uniforms, sub-image IDs and filtering are
  // left out. The element m_thicknessDS bears its prefix in the file, so renaming it would change
  // the stored format.
  EXPECT_EQ(drawingXml,
            std::string(XML_HEAD) +
                "<fileObject className=\"DrawingAttribute\" classGUID=\"032bc80d-2ad2-4d94-86f5-46db2ee765c9\" "
                "guid=\"\">\n"
                "    <material guidRef=\"\" />\n"
                "    <textureSlots />\n"
                "    <srcRectSlots />\n"
                "    <enabled> TRUE </enabled>\n"
                "    <compositingOperator> OVER </compositingOperator>\n"
                "    <uvMapping>\n"
                "        <transform>\n"
                "            <v>\n"
                "                1 0 0 \n"
                "                0 1 0 \n"
                "                0 0 1 \n"
                "            </v>\n"
                "        </transform>\n"
                "        <origin x=\"0\" y=\"0\" xAnchor=\"LEFT\" yAnchor=\"TOP\" />\n"
                "        <absoluteCoords> FALSE </absoluteCoords>\n"
                "        <hDisplayScaling> FALSE </hDisplayScaling>\n"
                "        <vDisplayScaling> FALSE </vDisplayScaling>\n"
                "    </uvMapping>\n"
                "    <thickness> 2.500000000 </thickness>\n"
                "    <m_thicknessDS> FALSE </m_thicknessDS>\n"
                "    <lineCap> BUTT </lineCap>\n"
                "    <lineJoin> BEVEL </lineJoin>\n"
                "</fileObject>");
  EXPECT_TRUE(contains(document(drawing, "json"),
                       "    \"thickness\":2.500000000, \n    \"m_thicknessDS\":FALSE, \n    \"lineCap\":\"BUTT\", \n"
                       "    \"lineJoin\":\"BEVEL\"\n}"));
  // A document without the join reads it as MITER.
  IDrawingAttribute* withoutJoin =
      load<IDrawingAttribute>(zor_material_test::without(drawingXml, "    <lineJoin> BEVEL </lineJoin>\n"), "xml");
  ASSERT_NE(withoutJoin, nullptr);
  EXPECT_EQ(withoutJoin->getLineJoin(), 0);
  // The thickness after the removed line join is still 2.5, so the missing element falls back to
  // its default without spoiling the rest of the document.
  EXPECT_EQ(withoutJoin->getThickness(), 2.5f);
  withoutJoin->release();
  for (const char* format : FORMATS) {
    IDrawingAttribute* read = roundTrip<IDrawingAttribute>(drawing, format);
    ASSERT_NE(read, nullptr) << format;
    EXPECT_TRUE(read->isEnabled()) << format;
    EXPECT_EQ(read->getThickness(), 2.5f) << format;
    EXPECT_EQ(read->getLineJoin(), 2) << format;
    read->release();
  }
  drawing->release();

  IMeshGraphicsAttribute* mesh = zor_createObject<IMeshGraphicsAttribute>();
  mesh->setGenerateNormals(TRUE);
  mesh->setNormalsAngle(45.0f);
  // The angle 45.0 is written as 45, whereas the thickness 2.5 above is written with nine
  // decimals: in these documents whole floats carry no decimal part.
  EXPECT_EQ(document(mesh, "json"),
            std::string(JSON_HEAD) +
                "\"fileObject\":{\"className\":\"MeshGraphicsAttribute\", "
                "\"classGUID\":\"13327496-2aa0-488f-a014-fb5e12bfe70d\", \"guid\":\"\", \n"
                "    \"material\":{\"guidRef\":\"\"}, \n"
                "    \"textureSlots\":[], \n"
                "    \"srcRectSlots\":[], \n"
                "    \"generateNormals\":TRUE, \n"
                "    \"normalsAngle\":45\n"
                "}");
  EXPECT_TRUE(contains(document(mesh, "xml"),
                       "    <generateNormals> TRUE </generateNormals>\n    <normalsAngle> 45 </normalsAngle>\n"));
  for (const char* format : FORMATS) {
    IMeshGraphicsAttribute* read = roundTrip<IMeshGraphicsAttribute>(mesh, format);
    ASSERT_NE(read, nullptr) << format;
    EXPECT_TRUE(read->isGenerateNormals()) << format;
    EXPECT_EQ(read->getNormalsAngle(), 45.0f) << format;
    read->release();
  }
  mesh->release();

  ITextureGraphicsAttribute* texture = zor_createObject<ITextureGraphicsAttribute>();
  texture->setTexture(ObjectGUIDReference(nullptr, TEXTURE_2));
  // Unlike the other three attributes, this one writes neither a material nor slot arrays; its
  // texture is the entire content.
  EXPECT_EQ(document(texture, "xml"),
            std::string(XML_HEAD) +
                "<fileObject className=\"TextureGraphicsAttribute\" classGUID=\"34163a18-8591-4c54-9754-4433e738158a\" "
                "guid=\"\">\n"
                "    <texture guidRef=\"20000000-0000-0000-0000-000000000003\" />\n"
                "</fileObject>");
  EXPECT_EQ(document(texture, "json"),
            std::string(JSON_HEAD) +
                "\"fileObject\":{\"className\":\"TextureGraphicsAttribute\", "
                "\"classGUID\":\"34163a18-8591-4c54-9754-4433e738158a\", \"guid\":\"\", \n"
                "    \"texture\":{\"guidRef\":\"20000000-0000-0000-0000-000000000003\"}\n"
                "}");
  for (const char* format : FORMATS) {
    ITextureGraphicsAttribute* read = roundTrip<ITextureGraphicsAttribute>(texture, format);
    ASSERT_NE(read, nullptr) << format;
    EXPECT_EQ(read->getTexture().getGUID(), TEXTURE_2) << format;
    read->release();
  }
  texture->release();
}

// The setters cannot build an array beyond the cap, so the document is put together by hand. It
// shows that the reader enforces the same bound as the setters.
TEST_F(GraphicsAttributesTest, AStoredSlotArrayLongerThanTheCapIsRefused) {
  IMaterialGraphicsAttribute* attribute = zor_createObject<IMaterialGraphicsAttribute>();
  std::string ids;
  // The loop includes the cap itself and so writes 257 IDs, one more than the 256 allowed, which
  // is the smallest array that must be refused.
  for (uint32_t i = 0; i <= IGraphicsAttribute::MAX_SLOT_COUNT; ++i) {
    ids += "1 ";
  }
  const std::string xml = std::string(XML_HEAD) +
                          "<fileObject className=\"MaterialGraphicsAttribute\" "
                          "classGUID=\"f45ae4de-70d9-4139-b786-0c0b23704c13\" guid=\"\">\n"
                          "    <subImageIDSlots>\n        " +
                          ids + "\n    </subImageIDSlots>\n</fileObject>";
  IMaterialGraphicsAttribute* read = nullptr;
  const std::string log = captureStdout([&] { read = load<IMaterialGraphicsAttribute>(xml, "xml"); });
  // The load fails as a whole; the array is not cut down to 256 entries, and no partly filled
  // attribute is returned.
  EXPECT_EQ(read, nullptr);
  EXPECT_TRUE(contains(log, "at most 256 are accepted")) << log;
  if (read != nullptr) {
    read->release();
  }
  attribute->release();
}

// A write to the texture path acts differently by type: a plain GUID changes the GUID and keeps
// the bound object, while a full reference replaces both. Values of another type are refused.
TEST_F(GraphicsAttributesTest, TheTexturePathRebindsOrReplacesTheGUIDAndRefusesOtherValues) {
  ITextureGraphicsAttribute* attribute = zor_createObject<ITextureGraphicsAttribute>();
  // A reference even with a null GUID, whatever follows the root.
  for (const char* path : {"texture", "texture.anything"}) {
    VariableReference* reference = attribute->getVariableReferenceByPath(String(path));
    ASSERT_NE(reference, nullptr) << path;
    EXPECT_EQ(reference->getType(), VariableTypeEnum::ZOR_VARIABLE_GUID) << path;
    reference->release();
  }
  IObject* bound = zor_createObject<IListOfObjects>();
  attribute->getMutableTexture().refObject(bound, TEXTURE_1);
  bound->release();
  VariableValue* guid = zor_createVariableValue<GUID_t>(String("v"), TEXTURE_2);
  EXPECT_TRUE(attribute->setVariableValueByPath(String("texture"), guid));
  guid->release();
  EXPECT_EQ(attribute->getTexture().getGUID(), TEXTURE_2);
  // The object bound under TEXTURE_1 is still there although the GUID is now TEXTURE_2, so after
  // such a write a non-null object does not prove that it matches the GUID.
  EXPECT_NE(attribute->getTexture().getObject(), nullptr);
  VariableValue* reference =
      zor_createVariableValue<ObjectGUIDReference>(String("v"), ObjectGUIDReference(nullptr, TEXTURE_1));
  EXPECT_TRUE(attribute->setVariableValueByPath(String("texture"), reference));
  reference->release();
  EXPECT_EQ(attribute->getTexture().getGUID(), TEXTURE_1);
  // The reference written had no object, and that null replaced the bound one.
  EXPECT_EQ(attribute->getTexture().getObject(), nullptr);
  VariableValue* text = zor_createVariableValue<String>(String("v"), String("x"));
  const std::string log = captureStdout([&] { EXPECT_FALSE(attribute->setVariableValueByPath(String("texture"), text)); });
  text->release();
  EXPECT_TRUE(contains(log, "Variable value is not an object guid reference or compatible for texture")) << log;
  EXPECT_EQ(attribute->getTextureSlots().getSize(), 0u);
  // This attribute has no texture slots at all: the array reads as empty, and even index 0, well
  // below the cap, is refused.
  EXPECT_FALSE(attribute->setTextureSlot(0, ObjectGUIDReference()));
  attribute->release();
}

// A peer's material attribute keeps its uniforms in every format, as the attribute names the one
// class they may be; anything else in their place is refused by its GUID and fails the load.
TEST_F(GraphicsAttributesTest, APeersMaterialAttributeKeepsItsUniformsAndRefusesAnotherClassInTheirPlace) {
  static const GUID_t s_attribute = ZOR_MATERIAL_GRAPHICS_ATTRIBUTE_CLASS_GUID;
  // The list names just the attribute's class and leaves out the uniform buffer's. It holds a
  // pointer to the GUID and a count, so the GUID has to outlive it, which the static ensures.
  const AllowedClasses peer = {&s_attribute, 1};
  IMaterialGraphicsAttribute* material = makeMaterialAttribute();
  for (const char* format : FORMATS) {
    SCOPED_TRACE(format);
    const std::string bytes = document(material, format);
    Array<unsigned char> data;
    data.pushBackRange(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    IObject* back = zor_loadFromPeerData(data, String(format), peer);
    IMaterialGraphicsAttribute* read = back != nullptr ? dynamic_cast<IMaterialGraphicsAttribute*>(back) : nullptr;
    ASSERT_NE(read, nullptr);
    VariableValue* alpha = read->getMaterialUniform(0);
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(std::string(alpha->getName().getData()), "alpha");
    // read and back point to the same object, so it is released once, through back.
    back->release();
  }
  // Both the class name and the class GUID of the uniforms are swapped for those of the material
  // attribute. That class is on the peer's list and valid as the root, so the refusal shows that
  // the place of the uniforms admits its own class and does not fall back on the list.
  const std::string forged = zor_material_test::replaced(
      zor_material_test::replaced(document(material, "xml"), "className=\"UniformBuffer\"",
                                  "className=\"MaterialGraphicsAttribute\""),
      "fcdf0287-cc62-460d-bf28-f30eac48568a", "f45ae4de-70d9-4139-b786-0c0b23704c13");
  Array<unsigned char> data;
  data.pushBackRange(reinterpret_cast<const unsigned char*>(forged.data()), forged.size());
  IObject* back = nullptr;
  const std::string log = captureStdout([&] { back = zor_loadFromPeerData(data, String("xml"), peer); });
  EXPECT_EQ(back, nullptr);
  EXPECT_TRUE(contains(log, "class GUID f45ae4de-70d9-4139-b786-0c0b23704c13 is not allowed here, refused before it is made"))
      << log;
  if (back != nullptr) {
    back->release();
  }
  material->release();
}

}  // namespace
