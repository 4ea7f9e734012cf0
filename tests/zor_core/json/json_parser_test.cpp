// The JSON parser and its element tree: the trees of unbraced member lists, the tolerance rules
// for malformed text (nothing is refused), invalid UTF-8, the end of the input, the nesting limit,
// the views into the input, the element's own operations, and the parser as a framework object.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "zor_common/parsing/i_json_parser.h"
#include "zor_common/parsing/json_element.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_core/json/json_test_support.h"

namespace {

using zor::HashMap;
using zor::IJsonParser;
using zor::IObject;
using zor::JsonElement;
using zor::String;
using zor::WrappedString;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_json_test::JsonParserFixture;
using zor_json_test::text;

// The tests use two helpers of the fixture: parse() returns the tree, or null on failure, and
// parsed() returns the tree as a short text. Passing false to parse() marks an input that is
// expected to fail. m_parser and m_input are the parser and the bytes of the latest parse.
class JsonParserTest : public JsonParserFixture {};

TEST_F(JsonParserTest, MemberListsGiveTheirTrees) {
  struct Case {
    const char* label;
    std::string input;
    // In this notation a name with = and angle brackets is a scalar attribute, a name with a colon
    // is a nested element, #<...> is an element's raw content and [...] is an array item.
    // Attributes are listed before nested elements whatever their order in the input, so a scalar
    // b that follows an object o comes out first.
    const char* tree;
  };
  // Several rules meet in the odder cases. Scalars in an array are not split: [1, 2] stays one
  // content text, while objects and arrays become items and leave just the space between them as
  // content. After a complete value everything up to the next comma is skipped, so in "a":"x"
  // "b":"y", "c":1 the member b is lost and c is read. Unfinished input keeps the members that
  // were complete.
  const Case cases[] = {
      {"scalars, an object and an array of scalars", "\"a\":\"x\", \"n\":12, \"o\":{\"b\":true}, \"l\":[1, 2]",
       "{a=<x> n=<12> o:{b=<true>} l:{#<1, 2>}}"},
      {"an escaped quote does not end a string", "\"s\":\"p\\\"q\"", "{s=<p\\\"q>}"},
      {"an escaped backslash or letter leaves the closing quote unescaped",
       "\"s\":\"a\\\\\", \"t\":\"b\\tc\", \"u\":1", "{s=<a\\\\> t=<b\\tc> u=<1>}"},
      {"a comma and a brace inside a string stay", "\"s\":\"a,}b\", \"t\":1", "{s=<a,}b> t=<1>}"},
      {"an unquoted value keeps the spaces before its comma", "\"n\":12 , \"m\":3", "{n=<12 > m=<3>}"},
      {"an unquoted value keeps the line feed before its brace", "\"o\":{\"n\":12\n}", "{o:{n=<12\n>}}"},
      {"the first of two scalars of one name stays", "\"a\":1, \"a\":2", "{a=<1>}"},
      {"the first of two objects of one name stays", "\"o\":{\"x\":1}, \"o\":{\"y\":2}", "{o:{x=<1>}}"},
      {"an empty string", "\"s\":\"\"", "{s=<>}"},
      {"an array of objects: items in order, the content only the space that joined it",
       "\"l\":[{\"x\":1}, {\"x\":2}]", "{l:{#< > [{x=<1>}] [{x=<2>}]}}"},
      {"an array of strings keeps its quotes in the content", "\"l\":[\"one\", \"two\"]",
       "{l:{#<\"one\", \"two\">}}"},
      {"nested arrays are items", "\"l\":[[1], []]", "{l:{#< > [{#<1>}] [{}]}}"},
      {"an empty array", "\"l\":[]", "{l:{}}"},
      {"a closing bracket inside a string of an array joins the content", "\"l\":[\"]\"]", "{l:{#<\"]\">}}"},
      {"a plus sign before a number is skipped", "\"a\":+5", "{a=<5>}"},
      {"a stray closing brace ends the document", "\"a\":1, } \"b\":2", "{a=<1>}"},
      {"whitespace inside a quoted name belongs to it", "\"a b\":1", "{a b=<1>}"},
      {"multi-byte characters stay whole", "\"\xC3\xA9\":\"\xC3\xB6\", \"k\":\"\xE2\x86\x92\xF0\x9F\x98\x80\"",
       "{\xC3\xA9=<\xC3\xB6> k=<\xE2\x86\x92\xF0\x9F\x98\x80>}"},
      {"raw words and hexadecimal texts", "\"t\":TRUE, \"h\":0x1F, \"z\":null", "{t=<TRUE> h=<0x1F> z=<null>}"},
      {"a member without a value is abandoned at the brace", "\"o\":{\"a\"}, \"b\":1", "{b=<1> o:{}}"},
      {"a missing comma: the quote after a value is skipped until the next comma",
       "\"a\":\"x\" \"b\":\"y\", \"c\":1", "{a=<x> c=<1>}"},
      {"the last unquoted value of the document ends with the input", "\"a\":\"x\", \"n\":12", "{a=<x> n=<12>}"},
      {"an unterminated string at the end of the input is dropped", "\"a\":1, \"s\":\"abc", "{a=<1>}"},
      {"an input that ends inside nested objects keeps what was complete",
       "\"o\":{\"a\":1, \"p\":{\"b\":\"x\", \"c\":\"y", "{o:{a=<1> p:{b=<x>}}}"},
      {"an input that ends after an opening bracket adds no member", "\"a\":1, \"o\":{", "{a=<1>}"},
      {"an input that ends inside an array keeps its text", "\"l\":[1, 2", "{l:{#<1, 2>}}"},
      {"empty input", "", "{}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(parsed(c.input), c.tree);
  }
}

TEST_F(JsonParserTest, BracesAndTabsBeforeANameJoinTheName) {
  // A braced document: the "{" is the name's first character and the quote after it is not part
  // of the name, so the name's two bytes are the brace and that quote; no member "a" exists.
  const JsonElement* braced = parse("{\"a\":1}");
  ASSERT_NE(braced, nullptr);
  // The lookup key carries an explicit length of 1, so it matches a name of exactly that one byte.
  EXPECT_EQ(braced->getAttributes().count(WrappedString("a", 1)), 0u);
  ASSERT_EQ(braced->getAttributes().getSize(), 1u);
  EXPECT_EQ(text(braced->getAttributes().beginConst()->m_first), "{\"");

  const JsonElement* tabbed = parse("\t\"a\":1");
  ASSERT_NE(tabbed, nullptr);
  ASSERT_EQ(tabbed->getAttributes().getSize(), 1u);
  // Only the first byte is checked: the test pins down that the tab becomes part of the name, not
  // what the rest of the name is.
  EXPECT_EQ(text(tabbed->getAttributes().beginConst()->m_first).substr(0, 1), "\t");
  EXPECT_EQ(tabbed->getAttributes().count(WrappedString("a", 1)), 0u);
}

// Compares addresses, not just texts, to show that the tree copies nothing. The input must
// therefore outlive the tree's use.
TEST_F(JsonParserTest, TheTreeIsMadeOfViewsIntoTheInput) {
  const JsonElement* tree = parse("\"a\":\"x\\ny\", \"l\":[1]");
  ASSERT_NE(tree, nullptr);
  // The input is 19 bytes long, since the \\n in the literal is a backslash and a letter rather
  // than a line feed.
  const unsigned char* begin = m_input->getData();
  const unsigned char* end = begin + m_input->getSize();
  const WrappedString& value = tree->getAttributes().beginConst()->m_second;
  // Undecoded: the backslash and the "n" are still two bytes.
  EXPECT_EQ(text(value), "x\\ny");
  EXPECT_GE(reinterpret_cast<const unsigned char*>(value.getData()), begin);
  EXPECT_LE(reinterpret_cast<const unsigned char*>(value.getData()) + value.getLength(), end);
  const JsonElement* list = static_cast<const JsonElement*>(tree->findNode(WrappedString("l", 1)));
  ASSERT_NE(list, nullptr);
  // The last two bytes are the 1 and the closing bracket, so the content starts two before the
  // end.
  EXPECT_EQ(reinterpret_cast<const unsigned char*>(list->getContent().getData()), end - 2);
  // The first member with its comma and space fills bytes 0 to 11 and the opening quote is byte
  // 12, which puts the name l at 13.
  EXPECT_EQ(reinterpret_cast<const unsigned char*>(list->getName().getData()), begin + 13);
}

TEST_F(JsonParserTest, InvalidUtf8StopsTheParseWithOneWarningAndKeepsWhatWasComplete) {
  struct Case {
    const char* label;
    std::string input;
    const char* tree;
    // The signature expected in the log tells which routine met the bad byte: the one for members
    // or the one for arrays.
    const char* function;
  };
  // FF and F8 can never start a UTF-8 character, 80 can only continue one, and C3 needs a
  // continuation byte but is followed by a quote. The value being read is dropped and nothing
  // after it is parsed. An array was already attached to its parent when the byte was met, so it
  // remains as an empty element.
  const Case cases[] = {
      // The logger folds a line that repeats the one before it, so the cases alternate.
      {"in a value", "\"a\":1, \"b\":\"x\xFFy\", \"c\":2", "{a=<1>}",
       "void zor::JsonParser::parseElement(const char*&, const char*, zor::JsonElement*)"},
      {"in an array", "\"a\":1, \"l\":[1, \xF8]", "{a=<1> l:{}}",
       "void zor::JsonParser::parseElementArray(const char*&, const char*, zor::JsonElement*)"},
      {"a continuation byte first, in a nested object", "\"o\":{\"a\":1, \"\x80\":2}, \"c\":3", "{o:{a=<1>}}",
       "void zor::JsonParser::parseElement(const char*&, const char*, zor::JsonElement*)"},
      {"a lead byte before the closing quote, in an array", "\"a\":1, \"l\":[\"x\xC3\", 2]", "{a=<1> l:{}}",
       "void zor::JsonParser::parseElementArray(const char*&, const char*, zor::JsonElement*)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string tree;
    // Only the parse runs inside the capture; the checks come afterwards, so their own output
    // cannot end up in the log text.
    const std::string log = captureStdout([&] { tree = parsed(c.input); });
    EXPECT_EQ(tree, c.tree);
    EXPECT_TRUE(contains(log, std::string(c.function) + " - Not a valid utf-8 format. Unable to parse json"))
        << log;
    EXPECT_TRUE(contains(log, "WARN") && contains(log, "core")) << log;
    // The first and the last occurrence being the same means there is exactly one, so the
    // enclosing levels do not repeat the warning while the parse unwinds.
    EXPECT_EQ(log.find("utf-8"), log.rfind("utf-8")) << log;
  }
}

TEST_F(JsonParserTest, ACharacterCutByTheEndOfTheInputIsNotReadPastIt) {
  // The three-byte character's last byte is missing: the value stops at the input's end.
  const std::string input = "\"a\":x\xE2\x86";
  // The byte E2 announces three bytes but two are left. Unlike an invalid byte this does not drop
  // the value: both bytes stay in it. Reading the announced length would run one byte past the
  // input.
  EXPECT_EQ(parsed(input), "{a=<x\xE2\x86>}");
}

TEST_F(JsonParserTest, NestingIsLimitedTo256Levels) {
  // Builds properly closed nesting, so depth is the one thing that can make it fail: two levels
  // give "o":{"o":{}}.
  auto objects = [](size_t p_levels) {
    std::string text;
    for (size_t i = 0; i < p_levels; ++i) {
      text += "\"o\":{";
    }
    return text + std::string(p_levels, '}');
  };
  // The limit is inclusive: 256 levels parse and 257 fail. Unlike other malformed input, nesting
  // that is too deep leaves no tree at all instead of a partial one.
  EXPECT_NE(parse(objects(256)), nullptr);
  const std::string log = captureStdout([&] { EXPECT_EQ(parse(objects(257), false), nullptr); });
  EXPECT_TRUE(contains(log, "WARN") &&
              contains(log, "virtual bool_t zor::JsonParser::parse() - Objects and arrays are nested deeper than "
                            "256 levels. Unable to parse json"))
      << log;
  // Arrays and their items count as levels too, and a document far deeper fails the same way
  // without exhausting the stack.
  EXPECT_NE(parse("\"l\":" + std::string(256, '[') + std::string(256, ']')), nullptr);
  // The member's own bracket is the first level, so the number of brackets equals the number of
  // levels.
  EXPECT_EQ(parse("\"l\":" + std::string(257, '[') + std::string(257, ']'), false), nullptr);
  std::string mixed;
  for (int i = 0; i < 100; ++i) {
    // Each round opens three levels, the object o, the array l and an object item, so 100 rounds
    // reach 300. Counting objects alone, or arrays alone, would stay below the limit. The text is
    // never closed, but the limit is met before its end.
    mixed += "\"o\":{\"l\":[{";
  }
  EXPECT_EQ(parse(mixed, false), nullptr);
  EXPECT_EQ(parse("\"l\":" + std::string(1000000, '['), false), nullptr);
  // Brackets that open no value are name characters, not levels.
  EXPECT_NE(parse(std::string(1000000, '[')), nullptr);
  // A later parse of a shallow document succeeds again.
  EXPECT_EQ(parsed("\"a\":1"), "{a=<1>}");
}

TEST_F(JsonParserTest, WithoutInputDataParseFailsAndLeavesNoTree) {
  EXPECT_EQ(m_parser->getElementTree(), nullptr);
  ASSERT_NE(parse("\"a\":1"), nullptr);
  zor::Array<unsigned char>* none = nullptr;
  IJsonParser* fresh = zor_createObject<IJsonParser>();
  ASSERT_NE(fresh, nullptr);
  // Null is accepted here; the failure shows up in parse(). A separate parser is used so that the
  // fixture's own input stays in place.
  fresh->setInputData(none);
  // Starts as TRUE so that the FALSE expected below can come only from parse().
  bool_t result = TRUE;
  const std::string log = captureStdout([&] { result = fresh->parse(); });
  EXPECT_EQ(result, FALSE);
  EXPECT_EQ(fresh->getElementTree(), nullptr);
  EXPECT_TRUE(contains(log, "WARN") &&
              contains(log, "virtual bool_t zor::JsonParser::parse() - Unable to parse. Input data is NULL"))
      << log;
  fresh->release();
}

TEST_F(JsonParserTest, AnotherParseReplacesTheTreeAndClearReleasesIt) {
  const JsonElement* first = parse("\"o\":{\"a\":1}");
  ASSERT_NE(first, nullptr);
  JsonElement* held = const_cast<JsonElement*>(first);
  // Besides keeping the first tree readable, the extra reference keeps its memory in use, so the
  // second tree cannot land at the same address and make the comparison below meaningless.
  held->addRef();
  const JsonElement* second = parse("\"b\":2");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // The parser gave back its reference to the first tree: this test holds the last one.
  EXPECT_EQ(held->getRefCount(), 0u);
  held->release();
  EXPECT_EQ(zor_json_test::describe(second), "{b=<2>}");
  // Clearing drops the input along with the tree, so the parser needs new input before it can
  // parse again.
  m_parser->clear();
  EXPECT_EQ(m_parser->getElementTree(), nullptr);
  EXPECT_EQ(m_parser->getInputData(), nullptr);
}

// The tree's blocks are pooled: a chunk goes back only when every block in it is gone, so an
// element kept past its tree stays whole while later trees come and go (AddressSanitizer reports
// a use after free otherwise). Its texts are views, so the test keeps the input too.
TEST_F(JsonParserTest, AnElementKeptPastItsTreeStaysWhole) {
  const JsonElement* tree = parse("\"o\":{\"a\":1,\"list\":[{\"b\":\"x\"},{\"c\":2}],\"n\":[1, 2]}");
  ASSERT_NE(tree, nullptr);
  JsonElement* kept = static_cast<JsonElement*>(tree->findNode(WrappedString("o", 1)));
  ASSERT_NE(kept, nullptr);
  kept->addRef();
  // The next parse replaces the fixture's input, so the old one is remembered in a local and given
  // a reference of its own.
  zor::Array<unsigned char>* input = m_input;
  input->addRef();
  // Every item is an element with a nested element s, so 3000 of them make more than 6000 elements
  // in a single tree. The closing bracket is added at the call to parse().
  std::string many = "\"r\":[";
  for (int i = 0; i < 3000; ++i) {
    many += std::string(i == 0 ? "" : ",") + "{\"k\":\"v\",\"s\":{\"t\":1}}";
  }
  // Each round replaces the tree of the round before, so large numbers of blocks are freed and
  // handed out again around the kept element.
  for (int round = 0; round < 3; ++round) {
    ASSERT_NE(parse(many + "]"), nullptr);
  }
  m_parser->clear();
  const std::string whole = "{a=<1> list:{[{b=<x>}] [{c=<2>}]} n:{#<1, 2>}}";
  EXPECT_EQ(zor_json_test::describe(kept), whole);
  // A kept tree still takes new elements.
  JsonElement* list = static_cast<JsonElement*>(kept->findNode(WrappedString("list", 4)));
  ASSERT_NE(list, nullptr);
  JsonElement* item = new JsonElement();
  list->insertItem(item);
  // insertItem takes its own reference, so the test gives back the one from new at once and the
  // list alone keeps the item.
  item->release();
  EXPECT_EQ(zor_json_test::describe(kept), "{a=<1> list:{[{b=<x>}] [{c=<2>}] [{}]} n:{#<1, 2>}}");
  // The element goes before the input, because its texts point into those bytes.
  kept->release();
  input->release();
}

TEST_F(JsonParserTest, TheParserIsAFrameworkObjectOfItsOwnClass) {
  EXPECT_EQ(std::string(m_parser->getClassName().getData()), "JsonParser");
  EXPECT_EQ(m_parser->getClassGUID(), ZOR_JSON_PARSER_CLASS_GUID);
  // The object answers to the GUIDs of its text parser and reader bases as well as to its own.
  EXPECT_TRUE(m_parser->findClassGUID(ZOR_TEXT_PARSER_CLASS_GUID));
  EXPECT_TRUE(m_parser->findClassGUID(ZOR_READER_CLASS_GUID));
  EXPECT_EQ(m_parser->findInterfaceObjectByClassGUID(ZOR_JSON_PARSER_CLASS_GUID), m_parser);
  IObject* byName = zor_createObjectFromName(String("JsonParser"));
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName->getClassGUID(), ZOR_JSON_PARSER_CLASS_GUID);
  byName->release();
  // It needs no lexer: the text parser base initialises with no tokens.
  EXPECT_EQ(m_parser->initialize(), TRUE);
  EXPECT_TRUE(m_parser->getTokens().isEmpty());
  // A clone shares the input and has no tree of its own.
  ASSERT_NE(parse("\"a\":1"), nullptr);
  IObject* clone = m_parser->clone();
  IJsonParser* copy = dynamic_cast<IJsonParser*>(clone);
  ASSERT_NE(copy, nullptr);
  // The same array is shared, not copied, and the copy can parse it by itself without the
  // original's tree.
  EXPECT_EQ(copy->getInputData(), m_input);
  EXPECT_EQ(copy->getElementTree(), nullptr);
  EXPECT_EQ(copy->parse(), TRUE);
  EXPECT_EQ(zor_json_test::describe(copy->getElementTree()), "{a=<1>}");
  // copy and clone are the same object under two types, so there is one reference to give back.
  clone->release();
}

// No parser is needed here: the elements are built by hand to test their own operations.
class JsonElementTest : public testing::Test {};

TEST_F(JsonElementTest, ItemsAreHeldInOrderAndReleasedWithTheElement) {
  JsonElement* list = new JsonElement();
  EXPECT_EQ(std::string(list->getClassName().getData()), "JsonElement");
  EXPECT_EQ(list->getNumOfItems(), 0u);
  // An index at or past the number of items gives null, on an empty list as well as on a filled
  // one.
  EXPECT_EQ(list->getItem(0), nullptr);
  JsonElement* items[3];
  for (JsonElement*& item : items) {
    item = new JsonElement();  // this test's reference, besides the list's
    list->insertItem(item);
  }
  ASSERT_EQ(list->getNumOfItems(), 3u);
  for (unsigned int i = 0; i < 3; ++i) {
    EXPECT_EQ(list->getItem(i), items[i]);
    EXPECT_EQ(items[i]->getParent(), list);
    // A count of 1 stands for two owners, the list and this test; a fresh element with a single
    // owner reads 0.
    EXPECT_EQ(items[i]->getRefCount(), 1u);
  }
  EXPECT_EQ(list->getItem(3), nullptr);
  // Empties the element without destroying it. The list gives back its references and can then
  // take items again, as the insertion below relies on.
  list->release_This();
  EXPECT_EQ(list->getNumOfItems(), 0u);
  EXPECT_EQ(items[0]->getRefCount(), 0u);
  list->insertItem(items[0]);
  list->release();
  // The second way to let go of items: destroying the list releases what it holds. The test's own
  // reference is the one left and is given back in the loop.
  EXPECT_EQ(items[0]->getRefCount(), 0u);
  for (JsonElement* item : items) {
    item->release();
  }
}

TEST_F(JsonElementTest, FieldsAreViewsAndAttributesAreReplacedInOrder) {
  JsonElement element;
  element.addRef();  // on the stack: never released to zero
  const char* bytes = "name content";
  element.setName(WrappedString(bytes, 4));
  element.setContent(WrappedString(bytes + 5, 7));
  // Comparing the address shows that the element keeps a view into bytes and makes no copy.
  EXPECT_EQ(element.getName().getData(), bytes);
  EXPECT_EQ(text(element.getContent()), "content");
  EXPECT_FALSE(element.getEndTag());
  element.setEndTag(TRUE);
  EXPECT_TRUE(element.getEndTag());
  // Besides setting up a new element, init_This puts a used one back to its initial end tag.
  element.init_This();
  EXPECT_FALSE(element.getEndTag());

  // This entry is there to be thrown away: if setAttributes merged instead of replacing, it would
  // appear in the order checked below.
  element.getMutableAttributes().pushBack(WrappedString("old", 3), WrappedString("1", 1), nullptr);
  HashMap<WrappedString, WrappedString> replacement;
  // The names go in as z and then a, so a container that sorted its keys would give the wrong
  // order.
  replacement.pushBack(WrappedString("z", 1), WrappedString("1", 1), nullptr);
  replacement.pushBack(WrappedString("a", 1), WrappedString("2", 1), nullptr);
  element.setAttributes(replacement);
  std::string order;
  for (auto it = element.getAttributes().beginConst(); it != element.getAttributes().endConst(); ++it) {
    order += text(it->m_first) + "=" + text(it->m_second) + ";";
  }
  EXPECT_EQ(order, "z=1;a=2;");
  // Assigning the map to itself must change nothing. An implementation that cleared the target
  // before copying would lose both entries here.
  element.setAttributes(element.getAttributes());
  EXPECT_EQ(element.getAttributes().getSize(), 2u);
}

TEST_F(JsonElementTest, ANullItemEndsTheProcessWithTheCommonModulesAssertion) {
  // The block runs in a child process, so its abort does not end the test run. The pattern is
  // matched against the child's standard error, and dup2 sends standard output there too, so the
  // assertion text is found whichever stream it is printed on. An ordinary exit would not count:
  // the child has to die by SIGABRT.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        JsonElement* element = new JsonElement();
        element->insertItem(nullptr);
      },
      testing::KilledBySignal(SIGABRT), "assert\\(p_item != NULL\\)");
}

}  // namespace
