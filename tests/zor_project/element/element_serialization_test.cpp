// The element's record in the four object formats, what a reader refuses, and the variable paths.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_tree_node_list_of_objects.h"
#include "zor_common/project/i_element.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/project/i_physics_attribute.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/variant/variable_value.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/zbf_reader_document.h"
#include "zor_project/element/element_test_support.h"

namespace zor_element_test {

using zor::IElement;
using zor::String;

// The document and path fixtures further down derive from this one, so readElement is shared by
// every test here.
class ElementRecordTest : public zor_project_test::ProjectTest {
 protected:
  // The element that reads from p_bytes in format p_format, with one reference, or null.
  IElement* readElement(const ObjectFormat& p_format, const std::string& p_bytes) {
    // A null object, from a document the reader refused, passes straight through as a null
    // element.
    zor::IObject* object = readDocument(p_format.m_deserializer, p_bytes);
    IElement* element = object != nullptr ? dynamic_cast<IElement*>(object) : nullptr;
    // An object of another class is let go here, because the caller gets null and could no longer
    // release it.
    if (element == nullptr && object != nullptr) {
      object->release();
    }
    return element;
  }
};

// A fresh element's documents: its GUID is made only when asked for, so it is written empty.
const char* const FRESH_XML = R"(<root className="Element" classGUID="4c6f09e9-49c1-4876-b18f-a4925847008a" guid="" name="Unnamed" index="0">
    <enabled> TRUE </enabled>
    <visible> TRUE </visible>
    <audible> TRUE </audible>
    <collision> TRUE </collision>
    <clientPage> FALSE </clientPage>
    <hidden> FALSE </hidden>
    <overlayed> FALSE </overlayed>
    <hLoop> FALSE </hLoop>
    <vLoop> FALSE </vLoop>
    <graphicsFeedbackPath> "" </graphicsFeedbackPath>
    <graphicsFeedbackParentCount> 0 </graphicsFeedbackParentCount>
    <drawOrderRank> 0 </drawOrderRank>
    <drawOrder />
    <shortcutArrivalKeyword> "" </shortcutArrivalKeyword>
    <shortcutDepartureTargetParentKeyword> "" </shortcutDepartureTargetParentKeyword>
    <shortcutDepartureTargetName> "" </shortcutDepartureTargetName>
    <shortcutDepartureTargetIndex> 0 </shortcutDepartureTargetIndex>
    <parentToResize> 0 </parentToResize>
    <signalEventToParent> 0 </signalEventToParent>
    <relevantForContentRect> FALSE </relevantForContentRect>
</root>)";
// The text is compared as a whole, so the blank after each comma at a line's end counts. An editor
// that strips trailing blanks would make the comparison fail.
const char* const FRESH_JSON = R"("root":{"className":"Element", "classGUID":"4c6f09e9-49c1-4876-b18f-a4925847008a", "guid":"", "name":"Unnamed", "index":0, 
    "enabled":TRUE, 
    "visible":TRUE, 
    "audible":TRUE, 
    "collision":TRUE, 
    "clientPage":FALSE, 
    "hidden":FALSE, 
    "overlayed":FALSE, 
    "hLoop":FALSE, 
    "vLoop":FALSE, 
    "graphicsFeedbackPath":"", 
    "graphicsFeedbackParentCount":0, 
    "drawOrderRank":0, 
    "drawOrder":[], 
    "shortcutArrivalKeyword":"", 
    "shortcutDepartureTargetParentKeyword":"", 
    "shortcutDepartureTargetName":"", 
    "shortcutDepartureTargetIndex":0, 
    "parentToResize":0, 
    "signalEventToParent":0, 
    "relevantForContentRect":FALSE
})";

// The raw document is binary, so it is kept as lower-case hex and compared with the output of
// hexOf. The two literals join into one string without a break.
const char* const FRESH_RAW_HEX =
    "0c5257786c6257567564413d3d4c6f09e949c14876b18fa4925847008a0000000c565735755957316c5a413d3d00000000010101010000"
    "000000000000000000000000000000000000000000000000000000000000000000";

// Gives two digits a byte, the high half first: 0xe9 gives 'e' from 0xe9 >> 4 = 14 and '9' from
// 0xe9 & 15 = 9.
std::string hexOf(const std::string& p_bytes) {
  static const char* const s_digits = "0123456789abcdef";
  std::string hex;
  // The bytes are taken as unsigned, since a negative char would make c >> 4 negative and index in
  // front of the digits.
  for (unsigned char c : p_bytes) {
    hex += s_digits[c >> 4];
    hex += s_digits[c & 15];
  }
  return hex;
}

TEST_F(ElementRecordTest, AFreshElementWritesItsKeysInOrderWithNameAndIndexAsTheOnlyAttributes) {
  // Nothing may ask this element for its GUID before the comparisons, or the GUID would be made
  // and the empty guid in the expected documents would no longer match.
  IElement* element = zor_createObject<IElement>();
  EXPECT_EQ(writeDocument("XmlSerializer", element), FRESH_XML);
  EXPECT_EQ(writeDocument("JsonSerializer", element), FRESH_JSON);
  EXPECT_EQ(hexOf(writeDocument("RawSerializer", element)), FRESH_RAW_HEX);
  // The zbf structure table declares the keys, after the root's "guid" and "nodes", in their order.
  const std::string zbf = writeDocument("ZbfSerializer", element);
  // Each search starts one past the previous hit, so a key that stands only before its predecessor
  // counts as missing. That is what checks the order and not just the presence.
  size_t position = 0;
  for (const char* key : {"guid", "nodes", "name", "index", "enabled", "visible", "audible", "collision", "clientPage",
                          "hidden", "overlayed", "hLoop", "vLoop", "graphicsAttributes", "physicsAttributes",
                          "audioAttributes", "graphicsFeedbackPath", "graphicsFeedbackParentCount", "drawOrderRank",
                          "drawOrder", "shortcutArrivalKeyword", "shortcutDepartureTargetParentKeyword",
                          "shortcutDepartureTargetName", "shortcutDepartureTargetIndex", "parentToResize",
                          "signalEventToParent", "relevantForContentRect", "embeddedResourcesPack"}) {
    const size_t found = zbf.find(zor_zbf_test::base64(key), position);
    // This has to stop the test: going on with npos would wrap position to 0 and restart the
    // search at the front.
    ASSERT_NE(found, std::string::npos) << key;
    position = found + 1;
  }
  element->release();
}

// Every key set off its default, children in a draw order that is the reverse of the child
// list, and an attribute of each kind: the same element comes back in every format, and writes
// the same document again.
TEST_F(ElementRecordTest, EveryValueRoundTripsInEveryFormat) {
  // The arguments after the name are the index, 7, and the draw order rank, -2, as the checks on
  // the element read back show.
  IElement* element = makeElement("page", 7, -2);
  IElement* first = addChild(element, "first");
  addChild(element, "second");
  IElement* third = addChild(element, "third", 4, 3);
  third->setDrawOrderRank(0);
  // The third child started in rank 3 and has just joined rank 0. Sending it to the back gives
  // "third first second", and bringing first to the front then gives "third second first", which
  // differs from the insertion order.
  third->setDrawOrderBack(0);
  first->setDrawOrderFront(0);
  ASSERT_EQ(drawOrderOf(element), "third second first");
  // Flags that default to TRUE are set to FALSE and the others to TRUE, so a key that a reader
  // drops leaves its default behind and fails a check below.
  element->setEnabled(FALSE);
  element->setVisible(FALSE);
  element->setAudible(FALSE);
  element->setCollision(FALSE);
  element->setClientPage(TRUE);
  element->setHidden(TRUE);
  element->setOverlayed(TRUE);
  element->setHLoop(TRUE);
  element->setVLoop(TRUE);
  element->setGraphicsFeedbackPath(String("parent.text"));
  element->setGraphicsFeedbackParentCount(2);
  element->setShortcutArrivalKeyword(String("arrive"));
  element->setShortcutDepartureTarget(String("window"), String("target"), 9);
  element->setParentToResize(3);
  element->setSignalEventToParent(4);
  element->setRelevantForContentRect(TRUE);
  // Called for its effect: the first use creates the pack, so there is one to write. With FALSE
  // the caller gets no reference that it would have to release.
  element->getMutableEmbeddedResourcesPack(FALSE);
  // The GUID has to exist before the first document is written. Otherwise the record would carry
  // an empty one, and the element read back would not share it.
  element->getGUID();

  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, element);
    IElement* read = readElement(format, bytes);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getGUID(), element->getGUID());
    EXPECT_EQ(std::string(read->getName().getData()), "page");
    EXPECT_EQ(read->getIndex(), 7u);
    EXPECT_EQ(read->getDrawOrderRank(), -2);
    // The TRUE given to isVisible asks for the stored flag. This element is hidden as well, and
    // hiding could otherwise decide the answer in place of the flag.
    EXPECT_FALSE(read->isEnabled() || read->isVisible(TRUE) || read->isAudible() || read->isCollision());
    EXPECT_TRUE(read->isClientPage() && read->isHidden(TRUE) && read->isOverlayed() && read->isHLoop() &&
                read->isVLoop() && read->isRelevantForContentRect());
    EXPECT_EQ(std::string(read->getGraphicsFeedbackPath().getData()), "parent.text");
    EXPECT_EQ(read->getGraphicsFeedbackParentCount(), 2u);
    EXPECT_EQ(std::string(read->getShortcutArrivalKeyword().getData()), "arrive");
    EXPECT_EQ(std::string(read->getShortcutDepartureTargetParentKeyword().getData()), "window");
    EXPECT_EQ(std::string(read->getShortcutDepartureTargetName().getData()), "target");
    EXPECT_EQ(read->getShortcutDepartureTargetIndex(), 9u);
    EXPECT_EQ(read->getParentToResize(), 3u);
    EXPECT_EQ(read->getSignalEventToParent(), 4u);
    EXPECT_NE(read->getEmbeddedResourcesPack(), nullptr);
    EXPECT_EQ(drawOrderOf(read), "third second first");
    // Writing the element again covers what is not compared one by one above, such as the third
    // child's index of 4.
    EXPECT_EQ(writeDocument(format.m_serializer, read), bytes);
    read->release();
  }
  // With ZOR_WRITE_ELEMENT_TREE_SEEDS=<directory>, the tree's data files are the seeds of the
  // element tree readers' fuzz target.
  if (const char* seeds = getenv("ZOR_WRITE_ELEMENT_TREE_SEEDS")) {
    // The tree changes only after the round trips, so the documents compared above do not hold the
    // client page and its child.
    third->setClientPage(TRUE);
    addChild(third, "inner", 2);
    for (const ObjectFormat& format : OBJECT_FORMATS) {
      zor::Array<unsigned char> data;
      // The format's label serves twice: it names the format to save in, and it becomes the file's
      // extension below.
      ASSERT_TRUE(zor_saveToData(element, data, String(format.m_label), FALSE, String()));
      const std::string path = std::string(seeds) + "/page." + format.m_label;
      FILE* file = fopen(path.c_str(), "wb");
      // The directory has to exist already, since fopen creates the file but not the path to it.
      ASSERT_NE(file, nullptr) << path;
      // With an item size of 1 the result is a count of bytes, so a short write shows up as a
      // smaller number.
      EXPECT_EQ(fwrite(data.getData(), 1, data.getSize(), file), data.getSize());
      fclose(file);
    }
  }
  // The children are held by the tree and not by the test, so this one release is enough for all
  // of them.
  element->release();
}

// ---- Documents from outside ----

// The XML document of a page with three children a, b and c, and text replaced in it.
class ElementDocumentTest : public ElementRecordTest {
 protected:
  void SetUp() override {
    ElementRecordTest::SetUp();
    m_page = makeElement("page");
    m_a = addChild(m_page, "a");
    m_b = addChild(m_page, "b");
    m_c = addChild(m_page, "c");
    // Written last, so that it holds all three children. It is a snapshot: a test that changes
    // m_page afterwards has to write a document of its own.
    m_text = writeDocument("XmlSerializer", m_page);
  }
  // The page is released while what the base fixture set up still stands.
  void TearDown() override {
    m_page->release();
    ElementRecordTest::TearDown();
  }

  // The result is its own copy of the text, so it outlives the String made here.
  std::string guidOf(IElement* p_element) const { return String::newFromGUID(p_element->getGUID()).getData(); }
  // One line of a stored draw order: entry(-1, m_b) gives an item with rank="-1" and b's GUID as
  // its guidRef.
  std::string entry(int p_rank, IElement* p_element) const {
    return "<item rank=\"" + std::to_string(p_rank) + "\" guidRef=\"" + guidOf(p_element) + "\" />";
  }
  // m_text with its draw order replaced by p_entries.
  std::string withDrawOrder(const std::string& p_entries) const {
    // The search begins at the last closing nodes tag, behind the children's nested records, so it
    // lands on the page's own draw order. The page needs children for this, because an empty order
    // is written as a self-closed tag that this text does not match.
    const size_t begin = m_text.find("    <drawOrder>\n", m_text.rfind("</nodes>"));
    // Points one past the closing tag, which the replacement brings along itself.
    const size_t end = m_text.find("</drawOrder>", begin) + std::string("</drawOrder>").size();
    return m_text.substr(0, begin) + "    <drawOrder>\n" + p_entries + "\n    </drawOrder>" + m_text.substr(end);
  }

  // The one reference the fixture holds. The three children below are borrowed from it and must
  // not be used after it is released.
  IElement* m_page = nullptr;
  IElement* m_a = nullptr;
  IElement* m_b = nullptr;
  IElement* m_c = nullptr;
  std::string m_text;
};

TEST_F(ElementDocumentTest, AStoredDrawOrderIsTheFinalOneAndItsEntriesNamingNoChildOrOnePlacedAreSkipped) {
  // Relies on the XML row being the third in the table. With the rows in another order, the XML
  // text would go to a different reader.
  const ObjectFormat& xml = OBJECT_FORMATS[2];
  struct Case {
    const char* m_label;
    std::string m_entries;
    const char* m_order;
  };
  // A well-formed GUID that none of the three children has.
  const std::string stranger = "<item rank=\"0\" guidRef=\"00000000-1111-4222-8333-444444444444\" />";
  // The expected orders follow from starting with "a b c" and moving each listed child to the
  // front of its rank, entry by entry. For the child listed twice: a to the front gives "b c a", b
  // goes to rank -1, c to the front gives "b a c", and the second entry for a, with rank 5, is
  // skipped. Were it not, the order would be "b c a".
  const Case cases[] = {
      {"reverse of the children", entry(0, m_c) + entry(0, m_b) + entry(0, m_a), "c b a"},
      {"unlisted children keep their insertion place", entry(0, m_a), "b c a"},
      {"an entry naming no child", stranger + entry(0, m_b) + entry(0, m_a), "c b a"},
      {"a child listed twice", entry(0, m_a) + entry(-1, m_b) + entry(0, m_c) + entry(5, m_a), "b a c"},
      {"no entries", "", "a b c"},
  };
  for (const Case& c : cases) {
    IElement* read = readElement(xml, withDrawOrder(c.m_entries));
    ASSERT_NE(read, nullptr) << c.m_label;
    EXPECT_EQ(drawOrderOf(read), c.m_order) << c.m_label;
    read->release();
  }
}

TEST_F(ElementDocumentTest, AChildThatIsNoElementFailsTheReadNamingItsClass) {
  zor::ITreeNodeListOfObjects* plainNode = zor_createObject<zor::ITreeNodeListOfObjects>();
  // The plain node hangs below b, not below the page itself, so the refusal has to travel up from
  // a nested element to fail the whole read.
  ASSERT_TRUE(m_b->pushBack(plainNode));
  plainNode->release();
  // The log folds repeated lines into one, so the line is looked for once over all formats.
  std::string log;
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, m_page);
    IElement* read = nullptr;
    // The lambda hands its result out through read, as the capture itself returns the printed
    // text.
    log += zor_core_test::captureStdout([&] { read = readElement(format, bytes); });
    EXPECT_EQ(read, nullptr);
  }
  EXPECT_TRUE(zor_core_test::contains(log, "Child of class TreeNodeListOfObjects is no element, refused")) << log;
  // Read into an element of its own, the failed document leaves it as clear leaves it.
  IElement* target = makeElement("kept", 3);
  // The deserializer is driven by hand here, because readElement returns only null on failure and
  // the half-read element could not be looked at.
  zor::IDeserializer* deserializer =
      dynamic_cast<zor::IDeserializer*>(zor_createObjectFromName(String("XmlDeserializer")));
  const std::string text = writeDocument("XmlSerializer", m_page);
  zor::bool_t found = FALSE;
  ASSERT_TRUE(deserializer->begin(text.data(), text.size()));
  ASSERT_TRUE(deserializer->beginReadSingleObject(String("root"), found));
  zor_core_test::captureStdout([&] { EXPECT_FALSE(target->readSerialized(deserializer)); });
  // The two end calls close what the begin calls opened, in reverse order, and they are made after
  // a failed read too.
  deserializer->endReadSingleObject();
  deserializer->end();
  deserializer->release();
  // Neither the target's old name "kept" nor the document's name "page" may remain, only the
  // default.
  EXPECT_EQ(std::string(target->getName().getData()), "Unnamed");
  // A missing child list and an empty one both count as cleared.
  EXPECT_EQ(target->getNodes() == nullptr || target->getNodes()->isEmpty(), true);
  target->release();
}

TEST_F(ElementDocumentTest, AnAttributeArrayHoldingAnotherKindOfAttributeFailsTheRead) {
  // The physics attribute's document where the graphics attributes stand.
  zor::IPhysicsAttribute* physics = zor_createObject<zor::IPhysicsAttribute>();
  // The counterpart to the physics attribute: the same splice with the right kind is accepted
  // first, so the later refusal comes from the kind and not from the pasted text.
  zor::IGraphicsAttribute* graphics = zor_createObject<zor::IGraphicsAttribute>();
  const auto arrayOf = [&](zor::IObject* p_item) {
    std::string item = writeDocument("XmlSerializer", p_item);
    // Only the tag's name is exchanged, five characters for five, so the class and GUID attributes
    // behind it stay as written.
    item.replace(0, std::string("<root").size(), "<item");
    // Expects the document to end exactly with the closing root tag. A line break after it would
    // shift the cut and break the item.
    item.replace(item.size() - std::string("</root>").size(), std::string::npos, "</item>");
    return "    <graphicsAttributes className=\"ArrayOfObjects\" classGUID=\"deb9249f-e9df-4cd1-9c2e-48be739b95ea\" "
           "guid=\"\">\n        <objects>\n" +
           item + "\n        </objects>\n    </graphicsAttributes>\n";
  };
  // The array goes directly before the page's own feedback path, where the attribute keys stand in
  // the written order. Starting behind the last closing nodes tag skips the same key in the
  // children.
  const size_t at = m_text.find("    <graphicsFeedbackPath>", m_text.rfind("</nodes>"));
  // Without a hit, substr(at) would throw std::out_of_range instead of giving a plain test
  // failure.
  ASSERT_NE(at, std::string::npos);
  const ObjectFormat& xml = OBJECT_FORMATS[2];
  IElement* accepted = readElement(xml, m_text.substr(0, at) + arrayOf(graphics) + m_text.substr(at));
  ASSERT_NE(accepted, nullptr);
  ASSERT_NE(accepted->getGraphicsAttributes(), nullptr);
  EXPECT_EQ(accepted->getGraphicsAttributes()->getSize(), 1u);
  accepted->release();
  IElement* refused = nullptr;
  const std::string log = zor_core_test::captureStdout(
      [&] { refused = readElement(xml, m_text.substr(0, at) + arrayOf(physics) + m_text.substr(at)); });
  EXPECT_EQ(refused, nullptr);
  EXPECT_TRUE(zor_core_test::contains(log, "Entry of class PhysicsAttribute under graphicsAttributes is no attribute"))
      << log;
  physics->release();
  graphics->release();
}

// ---- Variable paths ----

class ElementPathTest : public ElementRecordTest {
 protected:
  void SetUp() override {
    ElementRecordTest::SetUp();
    // The tree is root { Button 1 { Label 1 }, Page { Button 3 }, ButtonBig 3, Label 8 }, where
    // Page is a client page.
    m_root = makeElement("root");
    m_button1 = addChild(m_root, "Button", 1);
    m_page = addChild(m_root, "Page");
    m_page->setClientPage(TRUE);
    // A decoy: it matches Button* with index 3 and comes before ButtonBig depth first, so a path
    // that entered client pages would end here.
    m_pageButton = addChild(m_page, "Button", 3);
    m_button3 = addChild(m_root, "ButtonBig", 3);
    m_label1 = addChild(m_button1, "Label", 1);
    m_label2 = addChild(m_root, "Label", 8);
  }
  void TearDown() override {
    m_root->release();
    ElementRecordTest::TearDown();
  }

  // The member the path reaches, or null.
  void* pointerOf(const char* p_path, zor::VariableTypeEnum* p_type = nullptr) {
    // The reference is counted and released below. The pointer stays usable afterwards, since it
    // leads to a member of an element that m_root keeps alive.
    zor::VariableReference* reference = m_root->getVariableReference(String(p_path));
    if (reference == nullptr) {
      return nullptr;
    }
    void* pointer = reference->getPointer();
    // The type is left untouched when the path reaches nothing, so callers check the pointer
    // before they look at the type.
    if (p_type != nullptr) {
      *p_type = reference->getType();
    }
    reference->release();
    return pointer;
  }

  IElement* m_root = nullptr;
  IElement* m_button1 = nullptr;
  IElement* m_page = nullptr;
  IElement* m_pageButton = nullptr;
  IElement* m_button3 = nullptr;
  IElement* m_label1 = nullptr;
  IElement* m_label2 = nullptr;
};

TEST_F(ElementPathTest, APathReachesAnElementLevelMemberOrNothing) {
  zor::VariableTypeEnum type = zor::VariableTypeEnum::ZOR_VARIABLE_NONE;
  ASSERT_NE(pointerOf("visible", &type), nullptr);
  EXPECT_EQ(type, zor::VariableTypeEnum::ZOR_VARIABLE_UINT8);
  ASSERT_NE(pointerOf("name", &type), nullptr);
  EXPECT_EQ(type, zor::VariableTypeEnum::ZOR_VARIABLE_STRING);
  ASSERT_NE(pointerOf("shortcutDepartureTargetIndex", &type), nullptr);
  EXPECT_EQ(type, zor::VariableTypeEnum::ZOR_VARIABLE_UINT32);
  // The client-page flag is "clientArea" by path.
  void* clientArea = pointerOf("clientArea");
  ASSERT_NE(clientArea, nullptr);
  *static_cast<uint8_t*>(clientArea) = 1;
  // The write through the pointer shows in the getter, so the path leads to the live member and
  // not to a copy.
  EXPECT_TRUE(m_root->isClientPage());
  // These are a document key that is no path name, a step below a string, nothing at all, an
  // unclosed selector, a selector without a match and an empty selector.
  for (const char* nothing : {"clientPage", "name.x", "", "nodes[Button*", "nodes[Missing].visible", "nodes[]"}) {
    EXPECT_EQ(pointerOf(nothing), nullptr) << nothing;
  }
}

TEST_F(ElementPathTest, ASelectorReachesTheFirstMatchDepthFirstOutsideClientPages) {
  struct Case {
    const char* m_path;
    IElement** m_element;
  };
  // For "Button*,2..4", Button 1 is out of range and Page is not entered, which leaves ButtonBig
  // 3. An open range takes its missing end as no limit, so "Label,2.." passes over Label 1 and
  // finds Label 8. In the last path the second selector searches only below the Button found
  // first.
  const Case cases[] = {
      {"nodes[Button*,2..4].visible", &m_button3},
      {"nodes[Button*].visible", &m_button1},
      {"nodes[Label,8].visible", &m_label2},
      {"nodes[Label,..1].visible", &m_label1},
      {"nodes[Label,2..].visible", &m_label2},
      {"nodes[Button*,1].nodes[Label].visible", &m_label1},
  };
  for (const Case& c : cases) {
    // The expected address comes from the element itself, without a selector. Comparing addresses
    // tells apart elements whose flags have the same value.
    zor::VariableReference* reference = (*c.m_element)->getVariableReference(String("visible"));
    void* expected = reference->getPointer();
    reference->release();
    EXPECT_EQ(pointerOf(c.m_path), expected) << c.m_path;
  }
}

TEST_F(ElementPathTest, SettingByPathReachesEverySelectedElementAndRefusesWhatNoLevelKnows) {
  zor::VariableValue* on = new zor::VariableValue(zor::VariableTypeEnum::ZOR_VARIABLE_BOOL);
  on->setValueBool(TRUE);
  // Setting does not stop at the first match as a lookup does: both labels change, one of them a
  // level deeper. Button 1, which lies on the way to that label, keeps its flag.
  EXPECT_TRUE(m_root->setVariableValue(String("nodes[Label].hidden"), on));
  EXPECT_TRUE(m_label1->isHidden(TRUE) && m_label2->isHidden(TRUE));
  EXPECT_FALSE(m_button1->isHidden(TRUE));
  EXPECT_TRUE(m_root->setVariableValue(String("overlayed"), on));
  EXPECT_TRUE(m_root->isOverlayed());
  // A selector that matches nothing is a failure, not a success with no work done.
  EXPECT_FALSE(m_root->setVariableValue(String("nodes[Missing].hidden"), on));
  EXPECT_FALSE(m_root->setVariableValue(String("name.x"), on));
  EXPECT_FALSE(m_root->setVariableValue(String(), on));
  EXPECT_FALSE(m_root->setVariableValue(String("hidden"), nullptr));
  on->release();
}

}  // namespace zor_element_test
