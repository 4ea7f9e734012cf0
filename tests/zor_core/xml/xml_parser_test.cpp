// The XML parser: the element trees it builds from the writer's subset and its tolerance of
// everything else (as one table of documents and their trees), the nesting limit, its two
// diagnostics, the tree's life with the parser, and the parser as a framework object.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/parsing/i_xml_parser.h"
#include "zor_common/parsing/xml_element.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_core/xml/xml_parser.h"
#include "zor_core/xml/xml_test_support.h"

namespace {

using zor::IObject;
using zor::IXmlParser;
using zor::WrappedString;
using zor::XmlElement;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_xml_test::makeBytes;

std::string textOf(const WrappedString& p_text) { return std::string(p_text.getData(), p_text.getLength()); }

// An element as "?" (processing instruction), "/" (end tag), its name ("#" when empty), its
// attributes in brackets, its content in braces and its children in parentheses; the children
// are listed by name in the order the names first appeared, and each name's in document order.
std::string describe(const XmlElement* p_element);

std::string describeChildren(const XmlElement* p_element) {
  std::string text;
  const XmlElement::NodeMap* children = p_element->getNodes();
  if (children == nullptr) {
    return text;
  }
  for (XmlElement::NodeMap::const_iterator it = children->beginConst(); it != children->endConst(); ++it) {
    for (size_t i = 0; i < it->m_second.getSize(); ++i) {
      text += text.empty() ? "" : " ";
      text += describe(dynamic_cast<const XmlElement*>(it->m_second[i]));
    }
  }
  return text;
}

std::string describe(const XmlElement* p_element) {
  if (p_element == nullptr) {
    return "<not an XmlElement>";
  }
  std::string text = p_element->isProcessingInstruction() ? "?" : "";
  text += p_element->getEndTag() ? "/" : "";
  text += p_element->getName().getLength() == 0 ? "#" : textOf(p_element->getName());
  const zor::HashMap<WrappedString, WrappedString>& attributes = p_element->getAttributes();
  if (!attributes.isEmpty()) {
    std::string list;
    for (zor::HashMap<WrappedString, WrappedString>::const_iterator it = attributes.beginConst();
         it != attributes.endConst(); ++it) {
      list += (list.empty() ? "" : ",") + textOf(it->m_first) + "=" + textOf(it->m_second);
    }
    text += "[" + list + "]";
  }
  if (p_element->getContent().getLength() != 0) {
    text += "{" + textOf(p_element->getContent()) + "}";
  }
  const std::string children = describeChildren(p_element);
  if (!children.empty()) {
    text += "(" + children + ")";
  }
  return text;
}

class XmlParserTest : public zor_xml_test::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    m_parser = zor_createObject<IXmlParser>();
    ASSERT_NE(m_parser, nullptr);
  }
  void TearDown() override {
    m_parser->release();
    CoreFixture::TearDown();
  }
  // Parses p_document (the parser keeps the input) and describes the root's children.
  std::string parse(const std::string& p_document, bool_t p_expected = TRUE) {
    zor::Array<uint8_t>* input = makeBytes(p_document);
    m_parser->setInputData(input);
    input->release();
    EXPECT_EQ(m_parser->parse(), p_expected);
    const XmlElement* root = m_parser->getElementTree();
    if (root == nullptr) {
      return "<no tree>";
    }
    EXPECT_EQ(root->getName().getLength(), 0u);
    return describeChildren(root);
  }

  IXmlParser* m_parser = nullptr;
};

TEST_F(XmlParserTest, DocumentsGiveTheirElementTrees) {
  struct Case {
    const char* name;
    std::string document;
    std::string tree;
  };
  const Case cases[] = {
      {"declaration and element", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a k=\"v\">t</a>",
       "?xml[version=1.0,encoding=utf-8] a[k=v]{t}"},
      {"children of one name keep their order", "<a><b x=\"1\"/><c/><b x=\"2\"/></a>", "a(b[x=1] b[x=2] c)"},
      {"the first of two values stays", "<a x=\"1\" x=\"2\"/>", "a[x=1]"},
      {"apostrophes give no attribute", "<a x='1'/>", "a"},
      {"an unquoted value gives no attribute", "<a x=1/>", "a"},
      {"a slash inside quotes is text", "<r><a x=\"p/q\"/><b/></r>", "r(a[x=p/q] b)"},
      {"a greater-than inside quotes is text", "<a u=\"http://h/x?y>z\" v=\"\"/>", "a[u=http://h/x?y>z,v=]"},
      {"attributes without a space between", "<a b=\"1\"c=\"2\">", "a[b=1,c=2]"},
      {"spaces around the equals sign", "<a k = \"v\"/>", "a[k=v]"},
      {"a name without a value adds nothing", "<a flag k=\"v\"/>", "a[k=v]"},
      {"references stay undecoded", "<a>x &amp; y</a>", "a{x &amp; y}"},
      {"the last text before a tag is the content", "<a>\n    <b/>\n</a>", "a{\n}(b)"},
      {"an unclosed element takes the end tag of its parent", "<a><b></a>", "a(b(/a))"},
      {"another element's end tag is a child", "<a><b></c>t</b></a>", "a(b{t}(/c))"},
      {"an end tag with a space or attributes still ends its element", "<a><b></b ><c></c k=\"v\"></a>", "a(b c)"},
      {"an end tag cut short by the end", "<a><b></b", "a(b(/#))"},
      {"a slash in a processing instruction's name ends its end tag's name",
       "<?p/q><c/></p/q>", "?p/q(c /p)"},
      {"an end tag at the top level", "</x>", "/x"},
      {"a tab is part of the name", "<a\tk=\"v\"/>", "a\tk=\"v\""},
      {"a comment is an unclosed element", "<!-- note --><b/>", "!--(b)"},
      {"a second question mark restarts the name", "<?pi?><b/>", "?#(b)"},
      {"a slash joins the name of a processing instruction", "<?a/b?>", "?#"},
      {"multi-byte characters stay whole", "<\xc3\xa9 a=\"\xc3\xbc\">\xc3\xb6</\xc3\xa9>",
       "\xc3\xa9[a=\xc3\xbc]{\xc3\xb6}"},
      {"input ending in a start tag", "<abc", "#"},
      {"input ending after a self-closing slash", "<a/", "a"},
      {"top-level text is skipped", "text<a/>more", "a"},
      {"a character cut short by the end", "<a>\xe2\x86", "a"},
      {"empty input", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parse(c.document), c.tree);
  }
}

TEST_F(XmlParserTest, WhatTheWriterWritesIsReadBack) {
  EXPECT_EQ(parse("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                  "<fileHeader version=\"1\" />\n"
                  "<fileObject class=\"C\">\n"
                  "    <n>12</n>\n"
                  "    <s> \"one\"\n    \"two\" </s>\n"
                  "    <e />\n"
                  "</fileObject>"),
            "?xml[version=1.0,encoding=utf-8] fileHeader[version=1] "
            "fileObject[class=C]{\n}(n{12} s{ \"one\"\n    \"two\" } e)");
}

TEST_F(XmlParserTest, InvalidUtf8LogsOnceAndKeepsWhatWasComplete) {
  std::string tree;
  const std::string log = captureStdout([&] { tree = parse("<r><a k=\"v\"/><b>x\xffy</b><c/></r>"); });
  EXPECT_EQ(tree, "r(a[k=v] b)");
  EXPECT_TRUE(contains(log, "WARN "));
  EXPECT_TRUE(contains(log, " core zor::XmlElement* zor::XmlParser::parseElement(const char*&, const char*, bool_t&, "
                            "zor::XmlElement*) - Not a valid utf-8 format. Unable to parse xml"))
      << log;
  EXPECT_EQ(log.find("Not a valid"), log.rfind("Not a valid"));
  // A stray continuation byte inside a tag drops the element being read.
  EXPECT_EQ(parse("<r><a k=\"\x80\"/></r>"), "r");
  // A lead byte before a closing quote does not hide the quote.
  EXPECT_EQ(parse("<r><a k=\"v\"/><b k=\"\xC3\"/><c/></r>"), "r(a[k=v])");
}

TEST_F(XmlParserTest, NoInputDataFailsWithoutATree) {
  std::string log = captureStdout([&] { EXPECT_FALSE(m_parser->parse()); });
  EXPECT_TRUE(contains(log, "WARN  core virtual bool_t zor::XmlParser::parse() - Unable to parse. Input data is NULL"))
      << log;
  EXPECT_EQ(m_parser->getElementTree(), nullptr);
}

TEST_F(XmlParserTest, NestingIsLimitedToTwoHundredFiftySixOpenElements) {
  auto nested = [](size_t p_depth) {
    std::string text;
    for (size_t i = 0; i < p_depth; ++i) text += "<e>";
    text += "<leaf/>";
    for (size_t i = 0; i < p_depth; ++i) text += "</e>";
    return text;
  };
  EXPECT_NE(parse(nested(zor::XmlParser::MAX_DEPTH)), "<no tree>");
  const XmlElement* element = m_parser->getElementTree();
  for (size_t i = 0; i < zor::XmlParser::MAX_DEPTH && element != nullptr; ++i) {
    element = dynamic_cast<const XmlElement*>(element->findNode(WrappedString("e", 1), 0));
  }
  ASSERT_NE(element, nullptr);
  EXPECT_NE(element->findNode(WrappedString("leaf", 4), 0), nullptr);

  const std::string log = captureStdout([&] { EXPECT_EQ(parse(nested(zor::XmlParser::MAX_DEPTH + 1), FALSE), "<no tree>"); });
  EXPECT_TRUE(contains(log, "WARN  core zor::XmlElement* zor::XmlParser::parseElement(")) << log;
  EXPECT_TRUE(contains(log, "Elements nested deeper than 256 levels. Unable to parse xml")) << log;
  // Far deeper input fails the same way instead of exhausting the stack.
  captureStdout([&] {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    EXPECT_EQ(parse(deep, FALSE), "<no tree>");
  });
}

TEST_F(XmlParserTest, ANewParseReplacesTheTreeAndGetItemsListsTheItems) {
  EXPECT_EQ(parse("<list><item>1</item><other/><item>2</item><item>3</item></list>"),
            "list(item{1} item{2} item{3} other)");
  XmlElement* root = m_parser->getElementTree();
  root->addRef();
  const XmlElement* list = dynamic_cast<const XmlElement*>(root->findNode(WrappedString("list", 4), 0));
  ASSERT_NE(list, nullptr);
  zor::Array<XmlElement::Node*>* items = list->getItems();
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->getSize(), 3u);
  EXPECT_EQ(textOf(dynamic_cast<XmlElement*>((*items)[2])->getContent()), "3");
  EXPECT_EQ(list->getItems(), items);
  EXPECT_EQ(dynamic_cast<const XmlElement*>(list->findNode(WrappedString("other", 5), 0))->getItems(), nullptr);

  EXPECT_EQ(parse("<b/>"), "b");
  EXPECT_NE(m_parser->getElementTree(), root);
  // The parser gave its reference to the first tree back: this one is the last.
  EXPECT_EQ(root->getRefCount(), 0u);
  root->release();
}

// The tree's blocks are pooled: a chunk goes back only when every block in it is gone, so an
// element kept past its tree stays whole while later trees come and go (AddressSanitizer reports
// a use after free otherwise). Its texts are views, so the test keeps the input too.
TEST_F(XmlParserTest, AnElementKeptPastItsTreeStaysWhole) {
  EXPECT_EQ(parse("<a><b x=\"1\" y=\"2\"><c>text</c><c/></b></a>"), "a(b[x=1,y=2](c{text} c))");
  zor::Array<uint8_t>* input = m_parser->getInputData();
  input->addRef();
  XmlElement* kept = dynamic_cast<XmlElement*>(
      m_parser->getElementTree()->findNode(WrappedString("a", 1), 0)->findNode(WrappedString("b", 1), 0));
  ASSERT_NE(kept, nullptr);
  kept->addRef();
  std::string many;
  for (int i = 0; i < 3000; ++i) {
    many += "<r k=\"v\"><s/></r>";
  }
  for (int round = 0; round < 3; ++round) {
    parse(many);
  }
  m_parser->clear();
  EXPECT_EQ(describe(kept), "b[x=1,y=2](c{text} c)");
  kept->getMutableAttributes().pushBack(WrappedString("z", 1), WrappedString("3", 1), nullptr);
  EXPECT_EQ(describe(kept), "b[x=1,y=2,z=3](c{text} c)");
  kept->release();
  input->release();
}

TEST(XmlElementTest, AttributesAreReplacedInOrderAndClearingForgetsTheItems) {
  XmlElement* element = new XmlElement();
  EXPECT_EQ(std::string(element->getClassName().getData()), "XmlElement");
  zor::HashMap<WrappedString, WrappedString> attributes;
  attributes.pushBack(WrappedString("b", 1), WrappedString("2", 1), nullptr);
  attributes.pushBack(WrappedString("a", 1), WrappedString("1", 1), nullptr);
  element->getMutableAttributes().pushBack(WrappedString("old", 3), WrappedString("x", 1), nullptr);
  element->setAttributes(attributes);
  EXPECT_EQ(describe(element), "#[b=2,a=1]");

  XmlElement* item = new XmlElement();
  element->pushBack(WrappedString("item", 4), item);
  item->release();
  ASSERT_NE(element->getItems(), nullptr);
  element->clearNodes();
  EXPECT_EQ(element->getItems(), nullptr);
  element->release();
}

// Elements without attributes share one empty map; the first attribute gives the element a map
// of its own, which no other element sees and which goes with the element.
TEST(XmlElementTest, AnElementHasAMapOfItsOwnFromItsFirstAttribute) {
  XmlElement* bare = new XmlElement();
  XmlElement* other = new XmlElement();
  EXPECT_EQ(&bare->getAttributes(), &other->getAttributes());
  EXPECT_TRUE(bare->getAttributes().isEmpty());
  other->getMutableAttributes().pushBack(WrappedString("k", 1), WrappedString("v", 1), nullptr);
  EXPECT_NE(&bare->getAttributes(), &other->getAttributes());
  EXPECT_EQ(&other->getAttributes(), &other->getMutableAttributes());
  EXPECT_TRUE(bare->getAttributes().isEmpty());
  EXPECT_EQ(describe(other), "#[k=v]");
  // Replacing with the shared empty map, or with the element's own, empties the element's map.
  zor::HashMap<WrappedString, WrappedString> two;
  two.pushBack(WrappedString("a", 1), WrappedString("1", 1), nullptr);
  bare->setAttributes(two);
  EXPECT_EQ(describe(bare), "#[a=1]");
  bare->setAttributes(other->getAttributes());
  EXPECT_EQ(describe(bare), "#[k=v]");
  bare->setAttributes(bare->getAttributes());
  EXPECT_EQ(describe(bare), "#");
  XmlElement* fresh = new XmlElement();
  other->setAttributes(fresh->getAttributes());
  EXPECT_TRUE(other->getAttributes().isEmpty());
  fresh->release();
  bare->release();
  other->release();
}

// The parser's elements answer lookups from their children in document order until something
// asks for the children map, which then holds them in the same order; so each question is asked
// before the description (which asks for the maps) and again after it.
TEST_F(XmlParserTest, LookupsAnswerTheSameBeforeAndAfterTheChildrenMapIsMade) {
  std::string document = "<r><item>0</item><b x=\"1\"/><item>1</item><c/><b x=\"2\"/></r><wide>";
  for (int i = 0; i < 100; ++i) {
    document += "<k" + std::to_string(i) + ">" + std::to_string(i) + "</k" + std::to_string(i) + ">";
  }
  document += "<item/></wide>";
  zor::Array<uint8_t>* input = makeBytes(document);
  m_parser->setInputData(input);
  input->release();
  ASSERT_TRUE(m_parser->parse());
  const XmlElement* root = m_parser->getElementTree();

  // What each lookup answers, as text: the content or the "x" attribute of the element found.
  auto found = [](const zor::XmlElement::Node* p_node) -> std::string {
    const XmlElement* element = dynamic_cast<const XmlElement*>(p_node);
    if (element == nullptr) {
      return "-";
    }
    zor::HashMap<WrappedString, WrappedString>::const_iterator x = element->getAttributes().findConst(WrappedString("x", 1));
    return x != element->getAttributes().endConst() ? textOf(x->m_second) : textOf(element->getContent());
  };
  auto ask = [&]() {
    const XmlElement* r = dynamic_cast<const XmlElement*>(root->findNode(WrappedString("r", 1), 0));
    const XmlElement* wide = dynamic_cast<const XmlElement*>(root->findNode(WrappedString("wide", 4), 0));
    EXPECT_NE(r, nullptr);
    EXPECT_NE(wide, nullptr);
    if (r == nullptr || wide == nullptr) {
      return std::string();
    }
    std::string answers = found(r->findNode(WrappedString("b", 1), 0)) + found(r->findNode(WrappedString("b", 1), 1)) +
                          found(r->findNode(WrappedString("b", 1), 2)) + found(r->findNode(WrappedString("c", 1), 0)) +
                          found(r->findNode(WrappedString("d", 1), 0)) + found(r->findNode(WrappedString("", 0), 0));
    const zor::Array<XmlElement::Node*>* items = r->getItems();
    answers += " items " + (items != nullptr ? std::to_string(items->getSize()) + found((*items)[1]) : "-");
    EXPECT_EQ(r->getItems(), items);
    answers += " wide " + found(wide->findNode(WrappedString("k99", 3), 0)) +
               found(wide->findNode(WrappedString("k7", 2), 0)) + found(wide->findNode(WrappedString("k100", 4), 0));
    const zor::Array<XmlElement::Node*>* wideItems = wide->getItems();
    answers += wideItems != nullptr ? std::to_string(wideItems->getSize()) : "-";
    const zor::Array<XmlElement::Node*>* bs = r->findVectorOfNodes(WrappedString("b", 1));
    answers += " b " + (bs != nullptr ? std::to_string(bs->getSize()) : "-");
    answers += r->findVectorOfNodes(WrappedString("d", 1)) == nullptr ? " no d" : " d";
    EXPECT_EQ(r->getParent(), root);
    return answers;
  };
  const std::string before = ask();
  EXPECT_EQ(before, "12--- items 21 wide 997-1 b 2 no d");
  EXPECT_EQ(describe(root), "#(r(item{0} item{1} b[x=1] b[x=2] c) wide(" +
                                [] {
                                  std::string keys;
                                  for (int i = 0; i < 100; ++i) {
                                    keys += "k" + std::to_string(i) + "{" + std::to_string(i) + "} ";
                                  }
                                  return keys;
                                }() + "item))");
  EXPECT_EQ(ask(), before);
}

// Lookups in any order answer the first child of the name, also where reads resume after the
// child found last (an element of distinct names) and where a name comes back after others; and
// an attribute is answered the same from the parser's list and from the map made later.
TEST_F(XmlParserTest, LookupsInAnyOrderFindTheFirstOfTheNameAndAttributesKeepTheirFirstValue) {
  zor::Array<uint8_t>* input = makeBytes(
      "<rec><k0>0</k0><k1>1</k1><k2>2</k2><k3>3</k3><k4>4</k4><k5>5</k5><k6>6</k6><k7>7</k7><k8>8</k8></rec>"
      "<dup><a>first</a><k1/><k2/><k3/><k4/><a>second</a><k6/><k7/><k8/></dup>"
      "<at name=\"n\" x=\"1\" index=\"2\" x=\"3\" empty=\"\"/>");
  m_parser->setInputData(input);
  input->release();
  ASSERT_TRUE(m_parser->parse());
  const XmlElement* root = m_parser->getElementTree();
  auto child = [](const XmlElement* p_parent, const char* p_name) {
    return dynamic_cast<const XmlElement*>(p_parent->findNode(WrappedString(p_name, strlen(p_name)), 0));
  };
  const XmlElement* rec = child(root, "rec");
  const XmlElement* dup = child(root, "dup");
  const XmlElement* at = child(root, "at");
  ASSERT_NE(rec, nullptr);
  ASSERT_NE(dup, nullptr);
  ASSERT_NE(at, nullptr);
  const struct {
    const XmlElement* parent;
    const char* name;
    std::string content;
  } lookups[] = {
      {rec, "k0", "0"}, {rec, "k1", "1"}, {rec, "k5", "5"}, {rec, "k6", "6"}, {rec, "k2", "2"}, {rec, "k9", "-"},
      {rec, "k8", "8"}, {rec, "k0", "0"}, {rec, "k8", "8"}, {dup, "k4", ""}, {dup, "a", "first"}, {dup, "k8", ""},
      {dup, "a", "first"}, {dup, "z", "-"},
  };
  for (int round = 0; round < 2; ++round) {
    for (const auto& lookup : lookups) {
      SCOPED_TRACE(std::string(lookup.name) + " round " + std::to_string(round));
      const XmlElement* found = child(lookup.parent, lookup.name);
      EXPECT_EQ(found != nullptr ? textOf(found->getContent()) : "-", lookup.content);
    }
    EXPECT_EQ(textOf(dynamic_cast<const XmlElement*>(dup->findNode(WrappedString("a", 1), 1))->getContent()), "second");

    const struct {
      const char* name;
      std::string value;
    } attributes[] = {{"name", "n"}, {"x", "1"}, {"index", "2"}, {"empty", ""}, {"y", "-"}, {"", "-"}};
    for (const auto& attribute : attributes) {
      SCOPED_TRACE(attribute.name);
      WrappedString value;
      const bool_t found = at->findAttribute(WrappedString(attribute.name, strlen(attribute.name)), value);
      EXPECT_EQ(found ? textOf(value) : "-", attribute.value);
    }
    WrappedString none;
    EXPECT_FALSE(rec->findAttribute(WrappedString("x", 1), none));
    // The second round asks the maps, which the description makes.
    EXPECT_EQ(describe(at), "at[name=n,x=1,index=2,empty=]");
    EXPECT_EQ(describe(dup), "dup(a{first} a{second} k1 k2 k3 k4 k6 k7 k8)");
    describe(rec);
  }
  XmlElement* mutableAt = const_cast<XmlElement*>(at);
  mutableAt->appendAttribute(WrappedString("x", 1), WrappedString("9", 1));
  mutableAt->appendAttribute(WrappedString("z", 1), WrappedString("4", 1));
  EXPECT_EQ(describe(at), "at[name=n,x=1,index=2,empty=,z=4]");
}

// Children added after the parse join the parser's in order, whether the map exists yet or not,
// and a copy of a parsed tree copies every child (the copy walks the source's map).
TEST_F(XmlParserTest, AParsedTreeTakesNewChildrenAndIsCopiedWhole) {
  zor::Array<uint8_t>* input = makeBytes("<a><b/><c>t</c></a>");
  m_parser->setInputData(input);
  input->release();
  ASSERT_TRUE(m_parser->parse());
  XmlElement* root = m_parser->getElementTree();
  XmlElement* a = dynamic_cast<XmlElement*>(root->findNode(WrappedString("a", 1), 0));
  ASSERT_NE(a, nullptr);
  XmlElement* added = new XmlElement();
  added->setName(WrappedString("b", 1));
  added->setContent(WrappedString("new", 3));
  zor::Array<XmlElement::Node*>* bs = a->pushBack(WrappedString("b", 1), added);
  ASSERT_NE(bs, nullptr);
  EXPECT_EQ(bs->getSize(), 2u);
  EXPECT_EQ(added->getParent(), a);
  EXPECT_EQ(added->getRefCount(), 1u);
  added->release();
  XmlElement* item = new XmlElement();
  item->setName(WrappedString("item", 4));
  a->appendChild(WrappedString("item", 4), item);
  ASSERT_NE(a->getItems(), nullptr);
  EXPECT_EQ(a->getItems()->getSize(), 1u);
  EXPECT_EQ(describe(root), "#(a(b b{new} c{t} item))");

  // The copy's nodes are plain tree nodes: their shape is compared by names and counts.
  std::function<std::string(const XmlElement::Node*)> shape = [&](const XmlElement::Node* p_node) {
    std::string text;
    const XmlElement::NodeMap* nodes = p_node->getNodes();
    if (nodes == nullptr) {
      return text;
    }
    for (XmlElement::NodeMap::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
      for (size_t i = 0; i < it->m_second.getSize(); ++i) {
        text += textOf(it->m_first) + "(" + shape(it->m_second[i]) + ")";
      }
    }
    return text;
  };
  input = makeBytes("<a><b><d/></b><c/><b/></a>");
  m_parser->setInputData(input);
  input->release();
  ASSERT_TRUE(m_parser->parse());
  XmlElement* copy = new XmlElement();
  copy->copy(m_parser->getElementTree());
  EXPECT_EQ(shape(copy), "a(b(d())b()c())");
  // A node below itself as the source is staged first.
  XmlElement* parsed = dynamic_cast<XmlElement*>(m_parser->getElementTree()->findNode(WrappedString("a", 1), 0));
  ASSERT_NE(parsed, nullptr);
  parsed->copy(parsed->findNode(WrappedString("b", 1), 0));
  EXPECT_EQ(shape(m_parser->getElementTree()), "a(d())");
  copy->release();
}

TEST_F(XmlParserTest, AsAnObjectItIsNamedAndClearedAndItsClonesHaveNoTree) {
  EXPECT_EQ(std::string(m_parser->getClassName().getData()), "XmlParser");
  EXPECT_EQ(m_parser->getClassGUID(), zor_makeGUID("34b06e35-893b-42db-98c5-45fef36456b2"));
  EXPECT_TRUE(m_parser->findClassGUID(ZOR_TEXT_PARSER_CLASS_GUID));
  EXPECT_TRUE(m_parser->findClassGUID(ZOR_READER_CLASS_GUID));
  EXPECT_EQ(m_parser->findInterfaceObjectByClassGUID(ZOR_XML_PARSER_CLASS_GUID), static_cast<IObject*>(m_parser));
  EXPECT_NE(m_parser->getXmlParserReserved(), nullptr);
  IObject* byName = zor_createObjectFromName(zor::String("XmlParser"));
  ASSERT_NE(byName, nullptr);
  EXPECT_NE(dynamic_cast<IXmlParser*>(byName), nullptr);
  byName->release();

  EXPECT_EQ(parse("<a/>"), "a");
  // It reads the bytes itself: no tokens are made.
  EXPECT_TRUE(m_parser->getTokens().isEmpty());
  IXmlParser* copy = dynamic_cast<IXmlParser*>(m_parser->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getElementTree(), nullptr);
  EXPECT_TRUE(copy->parse());
  EXPECT_EQ(describeChildren(copy->getElementTree()), "a");
  copy->release();

  m_parser->clear();
  EXPECT_EQ(m_parser->getElementTree(), nullptr);
}

}  // namespace
