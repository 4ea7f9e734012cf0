// The five material stages: their defaults, their passes and declarations, reading, cloning and
// the GUID replacement that re-points the input but keeps the other references bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_graphics/materials/material_stages.h"
#include "zor_graphics/materials/material_test_support.h"
#include "zor_graphics/materials/value_material_nodes.h"

namespace zor_material_stages_test {

using zor::GUID_t;
using zor::String;
using zor_core_test::contains;
using zor_material_test::document;
using zor_material_test::FORMATS;
using zor_material_test::guidOf;
using zor_material_test::load;
using zor_material_test::roundTrip;

// Builds material stages, sets their flags and references, then checks what comes out of writing,
// loading, cloning and GUID replacement. A reference has three parts that the tests tell apart: a
// GUID naming the node, an input index, and an optional bound object pointer. Documents and clones
// carry the GUID and the index but not the pointer, so a loaded or cloned stage has to be bound
// again. Objects are made with new, the factory or clone, and each test gives them back with
// release.
class MaterialStagesTest : public zor_graphics_test::GraphicsTest {};

// The leading digits 1, 2 and 3 differ so that a failed comparison shows at once which reference
// got the wrong GUID. The replacement test keeps those digits and changes only the last two to ff.
const GUID_t INPUT = guidOf("10000000-0000-0000-0000-000000000001");
const GUID_t DIFFUSE = guidOf("20000000-0000-0000-0000-000000000002");
const GUID_t MASK = guidOf("30000000-0000-0000-0000-000000000003");

// Each class is made through the factory from its class GUID, so the table also pins the pairing
// of GUID and class name. A changed GUID would stop documents written earlier from finding their
// class.
TEST_F(MaterialStagesTest, EveryNewStageIsDisabledAndPointsNowhere) {
  const struct {
    const char* m_class;
    const char* m_guid;
  } rows[] = {
      {"MaterialStage", "4f89f6ee-ae6e-40e4-8135-aa432718c48e"},
      {"DisplacementMaterialStage", "36b61c17-d0ec-4e4b-af0c-f9974d095f94"},
      {"BaseColorMaterialStage", "496ea4e7-8091-43b4-b5d8-5d6a2416b6b4"},
      {"LightingMaterialStage", "4d2b83e3-676a-4376-bd79-120cbe40d15a"},
      {"OpacityMaterialStage", "3f15975e-2a63-448a-b44f-9f35b3fa7a4a"},
      {"EmissiveMaterialStage", "15b1ad56-b675-445d-9518-daefb23d9a40"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_class);
    // The name argument is left as a default String, so the class is chosen by the GUID in the
    // row, and the name compared below comes from the created object.
    zor::IObject* object = zor_createObjectFromGUIDAndTypeName(guidOf(row.m_guid), String());
    zor::IMaterialStage* stage = dynamic_cast<zor::IMaterialStage*>(object);
    // A dynamic_cast of a null pointer gives null, so this one assertion covers both a GUID the
    // factory cannot make and an object that is not a stage.
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(std::string(stage->getClassName().getData()), row.m_class);
    // Row 0 is the base stage, and every row must answer to its GUID, the derived stages as well
    // as the base itself. The next line uses a GUID outside the table to show that the lookup can
    // also say no.
    EXPECT_TRUE(stage->findClassGUID(guidOf(rows[0].m_guid)));
    EXPECT_FALSE(stage->findClassGUID(guidOf("9ee05bdc-a844-4797-8a31-60215c916570")));
    EXPECT_FALSE(stage->isEnabled());
    EXPECT_TRUE(stage->getInput().getGUID().isNull());
    EXPECT_EQ(stage->getInput().getInputIndex(), 0u);
    stage->release();
  }
  // The lighting and emissive stages have defaults of their own that the common interface does not
  // show, so they are made again as concrete types. A document without these keys must read back
  // to the same 15 and 1.
  zor::LightingMaterialStage* lighting = new zor::LightingMaterialStage();
  EXPECT_EQ(lighting->getShininess(), 15.0f);
  EXPECT_EQ(lighting->getStrength(), 1.0f);
  EXPECT_TRUE(lighting->getLightMap().getGUID().isNull());
  lighting->release();
  zor::EmissiveMaterialStage* emissive = new zor::EmissiveMaterialStage();
  EXPECT_FALSE(emissive->isFromEmission());
  EXPECT_FALSE(emissive->isRadiateLight());
  EXPECT_TRUE(emissive->getMask().getGUID().isNull());
  emissive->release();
}

// The flags are attributes of the first pass, the references elements of the second.
TEST_F(MaterialStagesTest, TheFlagsAreAttributesAndTheReferencesElements) {
  zor::EmissiveMaterialStage* stage = new zor::EmissiveMaterialStage();
  stage->setEnabled(TRUE);
  stage->setRadiateLight(TRUE);
  // The reference is built from a GUID and an index with no object. That is enough for writing,
  // since the documents below hold just guidRef and inputIndex.
  stage->setMask(zor::ObjectInputGUIDReference(nullptr, MASK, 2));
  // The input was never set, yet it is written with an empty guidRef and index 0 rather than left
  // out. The comparison covers spacing and key order too, so any change to the text layout shows
  // here.
  EXPECT_EQ(document(stage, "xml"),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<fileHeader format=\"xml\" version=\"100\">\n"
            "    <info> \"\" </info>\n"
            "</fileHeader>\n"
            "<fileObject className=\"EmissiveMaterialStage\" classGUID=\"15b1ad56-b675-445d-9518-daefb23d9a40\" "
            "guid=\"\" enabled=\"TRUE\" fromEmission=\"FALSE\" radiateLight=\"TRUE\">\n"
            "    <input guidRef=\"\" inputIndex=\"0\" />\n"
            "    <mask guidRef=\"30000000-0000-0000-0000-000000000003\" inputIndex=\"2\" />\n"
            "</fileObject>");
  EXPECT_EQ(document(stage, "json"),
            "\"fileHeader\":{\"format\":\"json\", \"version\":100, \n"
            "    \"info\":\"\"}, \n"
            "\"fileObject\":{\"className\":\"EmissiveMaterialStage\", "
            "\"classGUID\":\"15b1ad56-b675-445d-9518-daefb23d9a40\", \"guid\":\"\", \"enabled\":TRUE, "
            "\"fromEmission\":FALSE, \"radiateLight\":TRUE, \n"
            "    \"input\":{\"guidRef\":\"\", \"inputIndex\":0}, \n"
            "    \"mask\":{\"guidRef\":\"30000000-0000-0000-0000-000000000003\", \"inputIndex\":2}\n"
            "}");
  // The round trip repeats the check in each supported format, including those whose bytes are not
  // pinned above. Mask index 2 and the mixed flags differ from the defaults, so a value that was
  // dropped cannot pass as one that was read.
  for (const char* format : FORMATS) {
    zor::EmissiveMaterialStage* loaded = roundTrip<zor::EmissiveMaterialStage>(stage, format);
    ASSERT_NE(loaded, nullptr) << format;
    EXPECT_TRUE(loaded->isEnabled()) << format;
    EXPECT_TRUE(loaded->isRadiateLight()) << format;
    EXPECT_FALSE(loaded->isFromEmission()) << format;
    EXPECT_EQ(loaded->getMask().getGUID(), MASK) << format;
    EXPECT_EQ(loaded->getMask().getInputIndex(), 2u) << format;
    loaded->release();
  }
  stage->release();
}

// One pass in the binary formats, every key in declaration order; each reference declared once as
// a structure of the input reference's type.
TEST_F(MaterialStagesTest, ALightingStageWritesItsKeysInOrderAndDeclaresItsReferences) {
  zor::LightingMaterialStage* stage = new zor::LightingMaterialStage();
  zor_test::RecordingSerializer header(zor_test::RecordingFormatEnum::ZBF);
  zor::bool_t flag = FALSE;
  // TRUE asks for the declarations, which the recorder logs as writeHeader calls. The material
  // tests pass FALSE to get the values instead.
  ASSERT_TRUE(stage->writeSerialized(&header, TRUE, flag));
  std::vector<std::string> declared;
  for (const std::string& call : header.m_calls) {
    // A position of 0 from rfind makes this a prefix test. Calls naming guidRef or inputIndex
    // declare the inside of a reference structure, so dropping them leaves one line for each key
    // of the stage itself.
    if (call.rfind("writeHeader", 0) == 0 && !contains(call, " guidRef") && !contains(call, " inputIndex")) {
      declared.push_back(call);
    }
  }
  // The order is part of the binary layout: guid and input come first, then enabled, then the
  // lighting keys, with shininess and strength between roughness and normalMap. Moving a key in
  // the stage's table breaks this list.
  EXPECT_EQ(declared, (std::vector<std::string>{
                          "writeHeaderSingleStringVariable guid",
                          "writeHeaderVariable input 254 0 ObjectInputGUIDReference",
                          "writeHeaderSingleBooleanVariable enabled",
                          "writeHeaderVariable ambient 254 0 ObjectInputGUIDReference",
                          "writeHeaderVariable diffuse 254 0 ObjectInputGUIDReference",
                          "writeHeaderVariable specular 254 0 ObjectInputGUIDReference",
                          "writeHeaderVariable metallic 254 0 ObjectInputGUIDReference",
                          "writeHeaderVariable roughness 254 0 ObjectInputGUIDReference",
                          "writeHeaderSingleFloatVariable shininess",
                          "writeHeaderSingleFloatVariable strength",
                          "writeHeaderVariable normalMap 254 0 ObjectInputGUIDReference",
                          "writeHeaderVariable heightMap 254 0 ObjectInputGUIDReference",
                          "writeHeaderVariable lightMap 254 0 ObjectInputGUIDReference",
                      }));
  stage->release();
}

// What a document lacks reads as the defaults; what it holds comes back in every format.
TEST_F(MaterialStagesTest, ALightingStageReadsWhatItsDocumentHoldsAndDefaultsTheRest) {
  zor::LightingMaterialStage* stage = new zor::LightingMaterialStage();
  stage->setDiffuse(zor::ObjectInputGUIDReference(nullptr, DIFFUSE, 1));
  // Both 3.5 and 0.25 are exact binary fractions, so they survive being printed and parsed, and
  // the checks below can use plain equality.
  stage->setShininess(3.5f);
  stage->setStrength(0.25f);
  stage->setLightMap(zor::ObjectInputGUIDReference(nullptr, MASK, 7));
  for (const char* format : FORMATS) {
    zor::LightingMaterialStage* loaded = roundTrip<zor::LightingMaterialStage>(stage, format);
    ASSERT_NE(loaded, nullptr) << format;
    EXPECT_EQ(loaded->getDiffuse().getGUID(), DIFFUSE) << format;
    EXPECT_EQ(loaded->getLightMap().getInputIndex(), 7u) << format;
    EXPECT_EQ(loaded->getShininess(), 3.5f) << format;
    EXPECT_EQ(loaded->getStrength(), 0.25f) << format;
    loaded->release();
  }
  // A hand-written document with a single reference and no guid, enabled or float keys. It stands
  // for input that leaves most members out, which must load rather than fail.
  const std::string onlyDiffuse =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<fileHeader format=\"xml\" version=\"100\">\n"
      "    <info> \"\" </info>\n"
      "</fileHeader>\n"
      "<fileObject className=\"LightingMaterialStage\" classGUID=\"4d2b83e3-676a-4376-bd79-120cbe40d15a\">\n"
      "    <diffuse guidRef=\"20000000-0000-0000-0000-000000000002\" inputIndex=\"4\" />\n"
      "</fileObject>";
  zor::LightingMaterialStage* loaded = load<zor::LightingMaterialStage>(onlyDiffuse, "xml");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->getDiffuse().getGUID(), DIFFUSE);
  EXPECT_EQ(loaded->getDiffuse().getInputIndex(), 4u);
  // From here on the checks cover members the document does not mention. They must equal the
  // values of a newly made stage: null references, 15, 1 and disabled.
  EXPECT_TRUE(loaded->getAmbient().getGUID().isNull());
  EXPECT_TRUE(loaded->getLightMap().getGUID().isNull());
  EXPECT_EQ(loaded->getShininess(), 15.0f);
  EXPECT_EQ(loaded->getStrength(), 1.0f);
  EXPECT_FALSE(loaded->isEnabled());
  loaded->release();
  stage->release();
}

TEST_F(MaterialStagesTest, AClonedStageHoldsTheSameGUIDsUnbound) {
  zor::ScalarMaterialNode* node = new zor::ScalarMaterialNode();
  zor::LightingMaterialStage* stage = new zor::LightingMaterialStage();
  stage->setEnabled(TRUE);
  stage->setShininess(8.0f);
  // The reference keeps the GUID it is given beside the node pointer. The later checks can
  // therefore compare the GUID with INPUT and the pointer with null independently of each other.
  stage->getMutableInput().refObjectInputIndex(node, INPUT, 1);
  stage->getMutableDiffuse().refObjectInputIndex(node, DIFFUSE, 2);
  // The setter takes the reference whole, binding included.
  stage->setSpecular(stage->getDiffuse());
  // This shows that the source really was bound through the setter. Without it, the null specular
  // pointer in the clone would prove nothing.
  EXPECT_EQ(stage->getSpecular().getObject(), node);
  zor::IObject* clone = stage->clone();
  zor::LightingMaterialStage* copy = dynamic_cast<zor::LightingMaterialStage*>(clone);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->isEnabled());
  EXPECT_EQ(copy->getShininess(), 8.0f);
  EXPECT_EQ(copy->getStrength(), 1.0f);
  EXPECT_EQ(copy->getInput().getGUID(), INPUT);
  EXPECT_EQ(copy->getInput().getInputIndex(), 1u);
  EXPECT_EQ(copy->getDiffuse().getGUID(), DIFFUSE);
  EXPECT_EQ(copy->getDiffuse().getInputIndex(), 2u);
  // The clone must not share the source's pointers. Its references still name the nodes by GUID
  // and index, so a later binding pass can resolve them against the clone's own nodes.
  EXPECT_EQ(copy->getInput().getObject(), nullptr);
  EXPECT_EQ(copy->getDiffuse().getObject(), nullptr);
  EXPECT_EQ(copy->getSpecular().getObject(), nullptr);
  clone->release();
  stage->release();
  node->release();
}

// The input is re-pointed: it names another node now, so it loses its binding. The lighting and
// emissive references keep theirs. Both are marked changed; a zero GUID is never looked up.
TEST_F(MaterialStagesTest, GUIDReplacementRepointsTheInputAndKeepsTheOtherBindings) {
  const GUID_t movedInput = guidOf("10000000-0000-0000-0000-0000000000ff");
  const GUID_t movedDiffuse = guidOf("20000000-0000-0000-0000-0000000000ff");
  const GUID_t movedMask = guidOf("30000000-0000-0000-0000-0000000000ff");
  zor::HashMap<GUID_t, GUID_t> map;
  map.pushBack(INPUT, movedInput, nullptr);
  map.pushBack(DIFFUSE, movedDiffuse, nullptr);
  map.pushBack(MASK, movedMask, nullptr);
  // This entry is a trap. If an unset reference were looked up like the others, the ambient
  // reference would turn into movedInput; the ambient checks below show that it stays null and is
  // not marked changed.
  map.pushBack(GUID_t(), movedInput, nullptr);
  zor::ScalarMaterialNode* node = new zor::ScalarMaterialNode();

  zor::LightingMaterialStage* lighting = new zor::LightingMaterialStage();
  lighting->getMutableInput().refObjectInputIndex(node, INPUT, 6);
  lighting->getMutableDiffuse().refObjectInputIndex(node, DIFFUSE, 0);
  // Setting references can leave them marked as changed, so the marks are cleared first. Whatever
  // isDirty reports afterwards then comes from the replacement alone.
  lighting->getMutableInput().setDirty(FALSE);
  lighting->getMutableDiffuse().setDirty(FALSE);
  lighting->getMutableAmbient().setDirty(FALSE);
  lighting->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_EQ(lighting->getInput().getGUID(), movedInput);
  // Only the pointer of the input is dropped. Index 6 is kept, because the input still reads the
  // same slot of whichever node the new GUID names.
  EXPECT_EQ(lighting->getInput().getObject(), nullptr);
  EXPECT_EQ(lighting->getInput().getInputIndex(), 6u);
  EXPECT_TRUE(lighting->getInput().isDirty());
  EXPECT_EQ(lighting->getDiffuse().getGUID(), movedDiffuse);
  // The diffuse reference takes the opposite path: its GUID changes while the pointer stays on the
  // same node, on the understanding that the node itself is being renamed.
  EXPECT_EQ(lighting->getDiffuse().getObject(), node);
  EXPECT_TRUE(lighting->getDiffuse().isDirty());
  EXPECT_TRUE(lighting->getAmbient().getGUID().isNull());
  EXPECT_FALSE(lighting->getAmbient().isDirty());

  zor::EmissiveMaterialStage* emissive = new zor::EmissiveMaterialStage();
  emissive->getMutableMask().refObjectInputIndex(node, MASK, 0);
  emissive->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_EQ(emissive->getMask().getGUID(), movedMask);
  EXPECT_EQ(emissive->getMask().getObject(), node);

  zor::BaseColorMaterialStage* base = new zor::BaseColorMaterialStage();
  base->getMutableInput().refObjectInputIndex(node, DIFFUSE, 0);
  // With nothing to find in the map, the input must keep both its GUID and its binding. This shows
  // that the pointer is dropped on a match and not on every call.
  zor::HashMap<GUID_t, GUID_t> empty;
  base->replaceGUIDsWhereAvailable(TRUE, empty);
  EXPECT_EQ(base->getInput().getGUID(), DIFFUSE);
  EXPECT_EQ(base->getInput().getObject(), node);
  // The same stage is now given a map that holds its GUID. DIFFUSE becomes movedDiffuse and the
  // pointer goes, which shows that the rule belongs to the input and not to the GUID used.
  base->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_EQ(base->getInput().getGUID(), movedDiffuse);
  EXPECT_EQ(base->getInput().getObject(), nullptr);

  base->release();
  emissive->release();
  lighting->release();
  node->release();
}

}  // namespace zor_material_stages_test
