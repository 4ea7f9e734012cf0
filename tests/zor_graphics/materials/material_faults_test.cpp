// Outside input and misuse that the material nodes and stages refuse or survive: a copy from a
// base class's node or stage, lists whose stated count disagrees with the items present, and
// references that are no GUID.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_graphics/materials/combining_material_nodes.h"
#include "zor_graphics/materials/material_node.h"
#include "zor_graphics/materials/material_stages.h"
#include "zor_graphics/materials/pattern_texture_material_nodes.h"
#include "zor_graphics/materials/value_material_nodes.h"
#include "zor_graphics/materials/material_test_support.h"

namespace zor_material_faults_test {

using zor::GUID_t;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_material_test::document;
using zor_material_test::guidOf;
using zor_material_test::load;
using zor_material_test::replaced;

class MaterialFaultsTest : public zor_graphics_test::GraphicsTest {};

// A node or stage of a base class has none of the target's own levels: the copy is refused with a
// WARN and the target keeps every field. A source of the target's class, or derived from it, is
// copied.
TEST_F(MaterialFaultsTest, ACopyFromABaseClassSourceIsRefusedAndChangesNothing) {
  zor::LightingMaterialStage* lighting = new zor::LightingMaterialStage();
  lighting->setShininess(4.0f);
  zor::MaterialStage* plainStage = new zor::MaterialStage();
  plainStage->setEnabled(TRUE);
  plainStage->getMutableInput().setGUID(guidOf("10000000-0000-0000-0000-000000000001"));
  const std::string before = document(lighting, "xml");
  const std::string log = captureStdout([&] { lighting->copy(plainStage); });
  EXPECT_TRUE(contains(log, "WARN")) << log;
  EXPECT_TRUE(contains(log, "Unable to copy a MaterialStage into a LightingMaterialStage")) << log;
  EXPECT_EQ(document(lighting, "xml"), before);
  EXPECT_FALSE(lighting->isEnabled());

  zor::LinearPatternTexture2DMaterialNode* linear = new zor::LinearPatternTexture2DMaterialNode();
  linear->setEndPoint(zor::Vector2<float>(5, 5));
  zor::PatternTexture2DMaterialNode* pattern = new zor::PatternTexture2DMaterialNode();
  pattern->setExtend(zor::TextureExtendEnum::REPEAT);
  const std::string patternLog = captureStdout([&] { linear->copy(pattern); });
  EXPECT_TRUE(contains(patternLog, "Unable to copy a PatternTexture2DMaterialNode into a "
                                   "LinearPatternTexture2DMaterialNode"))
      << patternLog;
  EXPECT_EQ(linear->getExtend(), zor::TextureExtendEnum::NONE);

  zor::ScalarMaterialNode* scalar = new zor::ScalarMaterialNode();
  zor::MaterialNode* plainNode = new zor::MaterialNode();
  const std::string nodeLog = captureStdout([&] { scalar->copy(plainNode); });
  EXPECT_TRUE(contains(nodeLog, "Unable to copy a MaterialNode into a ScalarMaterialNode")) << nodeLog;

  // From a derived class the copy takes the levels the target has.
  lighting->setEnabled(TRUE);
  const std::string quiet = captureStdout([&] {
    plainStage->copy(lighting);
    pattern->copy(linear);
  });
  EXPECT_FALSE(contains(quiet, "WARN")) << quiet;
  EXPECT_TRUE(plainStage->isEnabled());
  EXPECT_TRUE(plainStage->getInput().getGUID().isNull());
  EXPECT_EQ(pattern->getExtend(), zor::TextureExtendEnum::NONE);
  EXPECT_EQ(std::string(pattern->getClassName().getData()), "PatternTexture2DMaterialNode");

  plainNode->release();
  scalar->release();
  pattern->release();
  linear->release();
  plainStage->release();
  lighting->release();
}

zor::OperatorMaterialNode* threeInputNode() {
  zor::OperatorMaterialNode* node = new zor::OperatorMaterialNode();
  for (uint32_t i = 0; i < 3; ++i) {
    node->getMutableInputs().pushBack(zor::ObjectInputGUIDReference(nullptr, GUID_t(), 65 + i));
  }
  return node;
}

// An item that the document lacks leaves no gap and takes no present item's place: the items
// present are kept, in order.
TEST_F(MaterialFaultsTest, AListKeepsEveryPresentItemInOrderWhateverItsStatedCount) {
  zor::OperatorMaterialNode* node = threeInputNode();
  const std::string json = document(node, "json");
  zor::OperatorMaterialNode* loaded =
      load<zor::OperatorMaterialNode>(replaced(json, "\"inputs\":[", "\"inputs\":[null, "), "json");
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->getInputs().getSize(), 3u);
  for (uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(loaded->getInputs()[i].getInputIndex(), 65 + i) << i;
  }
  loaded->release();

  // A count of 2^32 - 1 before two items: nothing is sized from it, and the missing third item
  // fails the read.
  node->getMutableInputs().resize(2);
  const std::string raw = document(node, "raw");
  const std::string countAndItems = std::string("\x02", 1) + std::string("\x00\x41\x00\x00\x00", 5);
  ASSERT_NE(raw.find(countAndItems), std::string::npos);
  const std::string stated = replaced(raw, countAndItems, std::string("\xff\xff\xff\xff\x0f", 5) +
                                                              std::string("\x00\x41\x00\x00\x00", 5));
  zor::OperatorMaterialNode* huge = nullptr;
  captureStdout([&] { huge = load<zor::OperatorMaterialNode>(stated, "raw"); });
  EXPECT_EQ(huge, nullptr);

  // The same count before the two items, read into a node that outlives the failed read: it holds
  // the two items read, and nothing was sized for the others.
  zor_test::RecordingSerializer recorder(zor_test::RecordingFormatEnum::RAW);
  zor::bool_t flag = FALSE;
  ASSERT_TRUE(node->writeSerialized(&recorder, FALSE, flag));
  bool counted = false;
  for (zor_test::RecordedEntry& entry : recorder.m_document.m_entries) {
    if (entry.m_name == "inputs") {
      entry.m_count = 0xFFFFFFFFu;
      counted = true;
    }
  }
  ASSERT_TRUE(counted);
  zor_test::RecordingDeserializer replay(recorder.m_document, zor_test::RecordingFormatEnum::RAW);
  zor::OperatorMaterialNode* target = new zor::OperatorMaterialNode();
  EXPECT_FALSE(target->readSerialized(&replay));
  ASSERT_EQ(target->getInputs().getSize(), 2u);
  EXPECT_EQ(target->getInputs()[1].getInputIndex(), 66u);
  target->release();
  node->release();
}

// A reference whose GUID is not a whole GUID fails the read; nothing it made is left behind.
TEST_F(MaterialFaultsTest, AReferenceThatIsNoGUIDFailsTheReadWithoutLeaks) {
  zor::BaseColorMaterialStage* stage = new zor::BaseColorMaterialStage();
  stage->setEnabled(TRUE);
  stage->getMutableInput().setGUID(guidOf("10000000-0000-0000-0000-000000000001"));
  const std::string xml = document(stage, "xml");
  zor::BaseColorMaterialStage* broken = nullptr;
  captureStdout([&] {
    broken = load<zor::BaseColorMaterialStage>(
        replaced(xml, "10000000-0000-0000-0000-000000000001", "10000000-0000-zzzz"), "xml");
  });
  EXPECT_EQ(broken, nullptr);
  zor::OperatorMaterialNode* node = threeInputNode();
  zor::OperatorMaterialNode* brokenInput = nullptr;
  captureStdout([&] {
    brokenInput = load<zor::OperatorMaterialNode>(
        replaced(document(node, "json"), "\"guidRef\":\"\", \"inputIndex\":66", "\"guidRef\":\"x\", \"inputIndex\":66"),
        "json");
  });
  EXPECT_EQ(brokenInput, nullptr);
  node->release();
  stage->release();
}

}  // namespace zor_material_faults_test
