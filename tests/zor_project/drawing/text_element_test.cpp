// The text element: its defaults and what clear and copy keep, the shared string's references,
// its keys after the 2D element's in every format (the indentation by name and as one byte), the
// records its reader refuses, and the 23 roots of its paths with the ones that name a missing
// attribute.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/zbf_reader_document.h"
#include "zor_project/drawing/drawing_test_support.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/project_test_support.h"

namespace zor_text_element_test {

using namespace zor;
using zor_drawing_test::NotingGraphicsAttribute;
using zor_drawing_test::readAs;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::writeDocument;

// Like the shape tests, these rely on the project fixture for their set-up. The helpers below
// reach the layout values by path, as they are read and written here only through variable
// references, and the tests use them to tell a new element from one that was laid out.
class TextElementTest : public zor_project_test::ProjectTest {};

// Returns a reference that the caller must release, or nullptr where the path leads nowhere. It is
// a template so that the float and the double text share the helpers.
template <typename T>
VariableReference* refer(ITextElement2D<T>* p_text, const char* p_path) {
  return p_text->getVariableReferenceByPath(String(p_path));
}

// Fills every feedback value through its path, as the graphics module's feedback does.
template <typename T>
void reportLayout(ITextElement2D<T>* p_text) {
  // Returns nothing because ASSERT needs a void function; a failure leaves only this helper, and
  // the caller goes on. The values 7, TRUE, 3 and 9 are arbitrary, but each differs from what a
  // new element holds, so a value that is kept by mistake shows up.
  for (const char* path : {"tempMaxTextWidth", "tempScreenLines", "tempTotalLines", "tempCursorYPositionInLines",
                           "tempPointerOnCharInBytes"}) {
    VariableReference* reference = refer(p_text, path);
    ASSERT_NE(reference, nullptr) << path;
    EXPECT_TRUE(reference->changeValueUInt32(7)) << path;
    reference->release();
  }
  // The two flags are reached as 8-bit values, so they need the matching setter.
  for (const char* path : {"tempCursorFeedback", "tempPointerFeedback"}) {
    VariableReference* reference = refer(p_text, path);
    ASSERT_NE(reference, nullptr) << path;
    EXPECT_TRUE(reference->changeValueUInt8(TRUE)) << path;
    reference->release();
  }
  // The type of this field follows T, so it is written through the raw pointer, cast to T, and no
  // setter for a fixed type is used.
  VariableReference* x = refer(p_text, "tempCursorXPositionInScreenCoords");
  ASSERT_NE(x, nullptr);
  *static_cast<T*>(x->getPointer()) = 3;
  x->release();
  VariableReference* transform = refer(p_text, "tempSolvedTransform");
  ASSERT_NE(transform, nullptr);
  // Changing one cell is enough to make the matrix differ from the identity, which is all that
  // layoutOf looks at.
  static_cast<Matrix3x3<T>*>(transform->getPointer())->setValue(6, 5);
  transform->release();
  // Here the path goes one step further, to a single number, so the pointer is to a T. In layoutOf
  // the path stops at the rectangle and the pointer is to a Rect<T>.
  VariableReference* rect = refer(p_text, "tempSolvedRect.width");
  ASSERT_NE(rect, nullptr);
  *static_cast<T*>(rect->getPointer()) = 9;
  rect->release();
}

// The feedback values as one text, read through their paths.
template <typename T>
std::string layoutOf(ITextElement2D<T>* p_text) {
  // Joins the values in a fixed order, so one string comparison covers them all. After
  // reportLayout it gives "7 7 7 7 7 1 1 3 moved laid out". NO_LAYOUT has to follow the same
  // order. The references are used without a check, so the paths listed here must exist.
  std::string out;
  for (const char* path : {"tempMaxTextWidth", "tempScreenLines", "tempTotalLines", "tempCursorYPositionInLines",
                           "tempPointerOnCharInBytes"}) {
    VariableReference* reference = refer(p_text, path);
    out += std::to_string(*static_cast<uint32_t*>(reference->getPointer())) + " ";
    reference->release();
  }
  for (const char* path : {"tempCursorFeedback", "tempPointerFeedback"}) {
    VariableReference* reference = refer(p_text, path);
    out += std::to_string(*static_cast<bool_t*>(reference->getPointer())) + " ";
    reference->release();
  }
  VariableReference* x = refer(p_text, "tempCursorXPositionInScreenCoords");
  // The cast to int makes float and double print alike: 3 and not 3.000000.
  out += std::to_string(static_cast<int>(*static_cast<T*>(x->getPointer()))) + " ";
  x->release();
  VariableReference* transform = refer(p_text, "tempSolvedTransform");
  out += *static_cast<Matrix3x3<T>*>(transform->getPointer()) == Matrix3x3<T>() ? "identity " : "moved ";
  transform->release();
  VariableReference* rect = refer(p_text, "tempSolvedRect");
  // The width alone decides between the two words, which matches the one field that reportLayout
  // sets.
  out += static_cast<Rect<T>*>(rect->getPointer())->width == 0 ? "empty" : "laid out";
  rect->release();
  return out;
}

// The zbf bytes of a stored string followed by one byte, as the indentation follows the text.
std::string zbfTextThenByte(const char* p_text, char p_byte) {
  // Builds a byte pattern that can be searched for and replaced. Looking for the byte alone would
  // hit unrelated places; together with the text before it, the spot is found reliably in these
  // small documents.
  const zor_zbf_test::Bytes text = zor_zbf_test::stringValue(p_text);
  return std::string(text.begin(), text.end()) + p_byte;
}

// What layoutOf gives for a new element: five numbers, two flags and the cursor position, all
// zero, then the untouched matrix and rectangle.
const char* const NO_LAYOUT = "0 0 0 0 0 0 0 0 identity empty";

// Separates what belongs to the text, which a copy takes over, from what a layout pass left
// behind, which it does not. Clear resets both.
TEST_F(TextElementTest, ANewTextIsEmptyLeftUnsharedAndHoldsNoLayoutWhichClearAndCopyDoNotKeep) {
  ITextElement2D<double>* text = zor_createObject<ITextElement2D<double>>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(text->getText().getData()), "");
  EXPECT_EQ(text->getIndentation(), TextIndentationEnum::LEFT);
  EXPECT_EQ(text->getTextByRef(), nullptr);
  EXPECT_TRUE(text->getCropRect() == Rect<double>());
  EXPECT_TRUE(text->getFont() == FontDescription());
  EXPECT_EQ(layoutOf(text), NO_LAYOUT);

  reportLayout(text);
  // Confirms that the helper really changed every value. Without this, the later checks for an
  // empty layout would prove nothing.
  EXPECT_EQ(layoutOf(text), "7 7 7 7 7 1 1 3 moved laid out");
  text->setText(String("Total"));
  text->setIndentation(TextIndentationEnum::JUSTIFIED);
  text->getMutableFont().m_bold = TRUE;
  text->getMutablePage().m_pageType = TextPageTypeEnum::MULTILINE;
  text->setCropRect(Rect<double>(1, 2, 3, 4));
  // The source is laid out at this point, so the empty layout of the clone means that the values
  // were left behind on purpose and were not merely zero already.
  ITextElement2D<double>* clone = static_cast<ITextElement2D<double>*>(text->clone());
  EXPECT_EQ(std::string(clone->getText().getData()), "Total");
  EXPECT_EQ(clone->getIndentation(), TextIndentationEnum::JUSTIFIED);
  EXPECT_TRUE(clone->getFont().m_bold);
  EXPECT_EQ(clone->getPage().m_pageType, TextPageTypeEnum::MULTILINE);
  EXPECT_TRUE(clone->getCropRect() == Rect<double>(1, 2, 3, 4));
  EXPECT_EQ(layoutOf(clone), NO_LAYOUT);
  // A copy onto an element that was laid out leaves it as a new one.
  reportLayout(clone);
  clone->copyUnsafe(text);
  EXPECT_EQ(layoutOf(clone), NO_LAYOUT);
  clone->release();

  // Nothing has reset the layout of this element since it was filled, so clear has both the stored
  // values and the layout to drop.
  text->clear();
  EXPECT_EQ(layoutOf(text), NO_LAYOUT);
  EXPECT_EQ(std::string(text->getText().getData()), "");
  EXPECT_EQ(text->getIndentation(), TextIndentationEnum::LEFT);
  EXPECT_FALSE(text->getFont().m_bold);
  EXPECT_EQ(text->getPage().m_pageType, TextPageTypeEnum::SINGLELINE);
  EXPECT_TRUE(text->getCropRect() == Rect<double>());
  text->release();
}

// The string is shared by pointer, unlike the text of the element, which is its own. The count is
// followed through set, clone, clear, a variable reference, null and release, and it must return
// to 0 each time the element lets go.
TEST_F(TextElementTest, TheSharedStringIsHeldOnceSharedByACloneAndDroppedByClear) {
  // The count is of the holders beyond the first: the test holds the string.
  String* shared = new String("shared");
  ITextElement2D<float>* text = zor_createObject<ITextElement2D<float>>();
  text->setTextByRef(shared);
  text->setTextByRef(shared);
  EXPECT_EQ(text->getTextByRef(), shared);
  // Set twice but counted once: the test is the first holder and the element is the one beyond it.
  EXPECT_EQ(shared->getRefCount(), 1u);
  ITextElement2D<float>* clone = static_cast<ITextElement2D<float>*>(text->clone());
  // The clone points at the very same string and adds a reference, which takes the count from 1 to
  // 2.
  EXPECT_EQ(clone->getTextByRef(), shared);
  EXPECT_EQ(shared->getRefCount(), 2u);
  // Only the reference of the clone goes. The original must still hold the string, so the count
  // falls to 1 and not to 0.
  clone->clear();
  EXPECT_EQ(clone->getTextByRef(), nullptr);
  EXPECT_EQ(shared->getRefCount(), 1u);
  // Through its path, with the references counted by the reference.
  VariableReference* byRef = refer(clone, "textByRef");
  ASSERT_NE(byRef, nullptr);
  EXPECT_EQ(byRef->getType(), VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE);
  // Writing through the reference has to count just as the setter does, otherwise the release of
  // the clone below would take away a reference that was never added.
  EXPECT_TRUE(byRef->changeValueStringReference(shared));
  byRef->release();
  EXPECT_EQ(clone->getTextByRef(), shared);
  EXPECT_EQ(shared->getRefCount(), 2u);
  clone->release();
  // Never stored.
  const std::string zbf = writeDocument("ZbfSerializer", text);
  ITextElement2D<float>* back = readAs<ITextElement2D<float>>("ZbfDeserializer", zbf);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getTextByRef(), nullptr);
  back->release();
  // Null is the way to let go of the string without clearing anything else.
  text->setTextByRef(nullptr);
  EXPECT_EQ(shared->getRefCount(), 0u);
  // Held once more so that the release of the element, and not a setter, is what brings the count
  // back to 0.
  text->setTextByRef(shared);
  text->release();
  EXPECT_EQ(shared->getRefCount(), 0u);
  shared->release();
}

// Compares the written text exactly, because these keys, their order and their spacing are the
// file format. A change to any default of the font or the page changes the expected tails here as
// well.
TEST_F(TextElementTest, ItsKeysFollowThe2DElementsWithTheIndentationByNameAndAsOneByte) {
  ITextElement2D<float>* text = zor_createObject<ITextElement2D<float>>();
  text->setText(String("Hi"));
  text->setIndentation(TextIndentationEnum::CENTER);
  text->setCropRect(Rect<float>(1, 2, 3, 4));
  const std::string xml = writeDocument("XmlSerializer", text);
  const char* const xmlTail =
      "    <text> \"Hi\" </text>\n"
      "    <indentation> CENTER </indentation>\n"
      "    <font family=\"Sans\" size=\"12\" bold=\"FALSE\" italic=\"FALSE\" underline=\"FALSE\" strikeOut=\"FALSE\" "
      "raster=\"FALSE\" />\n"
      "    <page hPlacement=\"LEFT\" vPlacement=\"TOP\" pageType=\"SINGLELINE\" marginNewline=\"FALSE\" "
      "marginMaxNewlines=\"4294967295\" marginLeft=\"0\" marginRight=\"0\" marginTop=\"0\" marginBottom=\"0\" "
      "vertical=\"FALSE\" ellipsisType=\"LEFT\" ellipsisLength=\"3\" passwordDisplayCharacter=\"*\" "
      "lineCounter=\"FALSE\" enableCursor=\"FALSE\" enableSelection=\"FALSE\" />\n"
      "    <cropRect x=\"1\" y=\"2\" width=\"3\" height=\"4\" />\n"
      "</root>";
  // The solved rectangle is the last line before the text's own keys, so the comparison starts on
  // the line after it. It runs to the end of the document, so a key added at the end fails too.
  const size_t solved = xml.find("<solvedRect");
  ASSERT_NE(solved, std::string::npos) << xml;
  EXPECT_EQ(xml.substr(xml.find('\n', solved) + 1), xmlTail) << xml;
  const std::string json = writeDocument("JsonSerializer", text);
  const char* const jsonTail =
      "    \"text\":\"Hi\", \n"
      "    \"indentation\":\"CENTER\", \n"
      "    \"font\":{\"family\":\"Sans\", \"size\":12, \"bold\":FALSE, \"italic\":FALSE, \"underline\":FALSE, "
      "\"strikeOut\":FALSE, \"raster\":FALSE}, \n"
      "    \"page\":{\"hPlacement\":\"LEFT\", \"vPlacement\":\"TOP\", \"pageType\":\"SINGLELINE\", "
      "\"marginNewline\":FALSE, \"marginMaxNewlines\":4294967295, \"marginLeft\":0, \"marginRight\":0, "
      "\"marginTop\":0, \"marginBottom\":0, \"vertical\":FALSE, \"ellipsisType\":\"LEFT\", \"ellipsisLength\":3, "
      "\"passwordDisplayCharacter\":\"*\", \"lineCounter\":FALSE, \"enableCursor\":FALSE, "
      "\"enableSelection\":FALSE}, \n"
      "    \"cropRect\":{\"x\":1, \"y\":2, \"width\":3, \"height\":4}\n"
      "}";
  // The four leading spaces belong to the pattern and tie it to the start of the line, where the
  // expected tail begins as well.
  const size_t key = json.find("    \"text\"");
  ASSERT_NE(key, std::string::npos) << json;
  EXPECT_EQ(json.substr(key, strlen(jsonTail)), jsonTail) << json;
  // The string's block, then the byte.
  EXPECT_NE(writeDocument("ZbfSerializer", text).find(zbfTextThenByte("Hi", '\x01')), std::string::npos);

  // The order must be that of the enumeration, because the index is cast to the member: 0 is LEFT
  // and 3 is JUSTIFIED.
  const char* const names[] = {"LEFT", "CENTER", "RIGHT", "JUSTIFIED"};
  for (int value = 0; value < 4; ++value) {
    SCOPED_TRACE(names[value]);
    text->setIndentation(static_cast<TextIndentationEnum>(value));
    // The closing " <" makes the whole name count, so a longer name with the same beginning would
    // not pass.
    EXPECT_NE(writeDocument("XmlSerializer", text).find(std::string("<indentation> ") + names[value] + " <"),
              std::string::npos);
    for (const ObjectFormat& format : OBJECT_FORMATS) {
      // Written and read in one expression; the name in one format and the byte in another must
      // lead back to the same member.
      ITextElement2D<float>* back =
          readAs<ITextElement2D<float>>(format.m_deserializer, writeDocument(format.m_serializer, text));
      ASSERT_NE(back, nullptr) << format.m_label;
      EXPECT_EQ(back->getIndentation(), static_cast<TextIndentationEnum>(value)) << format.m_label;
      back->release();
    }
  }
  text->release();
}

// Sets a value other than the default in many fields, reads the element back from each format and
// compares it field by field, then compares the bytes. The field checks find a value that the
// writer dropped, which equal bytes alone would hide.
TEST_F(TextElementTest, EveryValueRoundTripsInEveryFormatInBothInstancesWithoutItsLayout) {
  auto check = [](auto* p_text) {
    // The lambda gets a pointer, while readAs needs the interface itself, so the pointer is taken
    // off the deduced type.
    typedef std::remove_pointer_t<decltype(p_text)> I;
    // Letters outside ASCII, markup signs, quotes and a line break are in here because the text
    // formats have to escape or encode them.
    p_text->setText(String("Grüße <&> \"quoted\"\nsecond line"));
    p_text->setIndentation(TextIndentationEnum::RIGHT);
    p_text->setFont(FontDescription(String("Serif"), 9.5f, TRUE, FALSE, TRUE, FALSE));
    p_text->getMutablePage().m_pageType = TextPageTypeEnum::PASSWORD;
    // 2.25, like the 9.5 and 0.5 nearby, is exact in binary, so it can be compared for equality
    // after a trip through text.
    p_text->getMutablePage().m_marginLeft = 2.25;
    p_text->getMutablePage().m_passwordDisplayCharacter = String("#");
    p_text->getMutablePage().m_enableCursor = TRUE;
    // Run-time page fields, like the element's layout values, stay out of the file.
    p_text->getMutablePage().m_cursorPositionInBytes = 4;
    p_text->getMutableCropRect().width = 0.5;
    p_text->setName(String("caption"));
    // Filled before the writing, so that the empty layout checked after each read shows that the
    // values were not stored.
    reportLayout(p_text);
    for (const ObjectFormat& format : OBJECT_FORMATS) {
      SCOPED_TRACE(format.m_label);
      const std::string bytes = writeDocument(format.m_serializer, p_text);
      I* back = readAs<I>(format.m_deserializer, bytes);
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(back->getClassName(), p_text->getClassName());
      EXPECT_EQ(back->getText(), p_text->getText());
      EXPECT_EQ(back->getIndentation(), TextIndentationEnum::RIGHT);
      EXPECT_TRUE(back->getFont() == p_text->getFont());
      EXPECT_EQ(back->getPage().m_pageType, TextPageTypeEnum::PASSWORD);
      EXPECT_EQ(back->getPage().m_marginLeft, 2.25);
      EXPECT_EQ(back->getPage().m_passwordDisplayCharacter, String("#"));
      EXPECT_TRUE(back->getPage().m_enableCursor);
      // It was set to 4 above, so 0 means that the reader started from the default.
      EXPECT_EQ(back->getPage().m_cursorPositionInBytes, 0u);
      EXPECT_TRUE(back->getCropRect() == p_text->getCropRect());
      EXPECT_EQ(layoutOf(back), NO_LAYOUT);
      EXPECT_EQ(writeDocument(format.m_serializer, back), bytes);
      back->release();
    }
    p_text->release();
  };
  // The lambda takes over the reference and releases the element itself.
  check(zor_createObject<ITextElement2D<float>>());
  check(zor_createObject<ITextElement2D<double>>());
}

// Page files are untrusted: an edited record either reads as its keys say or is refused.
TEST_F(TextElementTest, AnAbsentIndentationReadsAsLeftAndOneThatNamesNoMemberIsRefused) {
  ITextElement2D<double>* text = zor_createObject<ITextElement2D<double>>();
  text->setText(String("Hi"));
  // RIGHT and not LEFT, so that the default can be told from the stored value after the key is
  // removed. The font size of 30 then shows that the keys after it are still read.
  text->setIndentation(TextIndentationEnum::RIGHT);
  text->getMutableFont().m_size = 30;
  const std::string xml = writeDocument("XmlSerializer", text);
  const std::string zbf = writeDocument("ZbfSerializer", text);
  // Only the two written documents are needed from here on.
  text->release();
  struct Case {
    const char* m_label;
    const char* m_deserializer;
    // Strings that know their length, since the zbf patterns are raw bytes and need not end at the
    // first zero.
    std::string m_from;
    std::string m_to;
    const char* m_log;  // empty: the read succeeds, as LEFT
  };
  // RIGHT is stored as byte 2, which the zbf cases replace. The highest member is 3, so 4 is the
  // first number past it. Byte 255 must be reported as 255: read as a signed byte it would be -1.
  const Case cases[] = {
      {"xml without the key", "XmlDeserializer", "<indentation> RIGHT </indentation>", "", ""},
      {"xml of a number past the members", "XmlDeserializer", "<indentation> RIGHT", "<indentation> 4",
       "Value 4 of indentation names no member of its enumeration, read refused"},
      // Not 4 again: the log folds a line repeated at once.
      {"zbf of byte 5", "ZbfDeserializer", zbfTextThenByte("Hi", '\x02'), zbfTextThenByte("Hi", '\x05'),
       "Value 5 of indentation names no member"},
      {"zbf of byte 255", "ZbfDeserializer", zbfTextThenByte("Hi", '\x02'), zbfTextThenByte("Hi", '\xff'),
       "Value 255 of indentation names no member"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_label);
    // The reader decides which of the two documents is edited, so the pattern of a case has to fit
    // its format.
    std::string changed = std::string(c.m_deserializer) == "XmlDeserializer" ? xml : zbf;
    const size_t at = changed.find(c.m_from);
    ASSERT_NE(at, std::string::npos);
    // Each zbf pattern and its replacement have the same length, so nothing else in the record
    // moves and the byte is the only thing that can be refused.
    changed.replace(at, c.m_from.size(), c.m_to);
    ITextElement2D<double>* back = nullptr;
    const std::string log =
        zor_core_test::captureStdout([&] { back = readAs<ITextElement2D<double>>(c.m_deserializer, changed); });
    if (c.m_log[0] == '\0') {
      ASSERT_NE(back, nullptr) << log;
      // The value that was written was RIGHT, so LEFT can only be the default.
      EXPECT_EQ(back->getIndentation(), TextIndentationEnum::LEFT);
      EXPECT_EQ(back->getFont().m_size, 30.0f);
    } else {
      EXPECT_EQ(back, nullptr);
      EXPECT_TRUE(zor_core_test::contains(log, c.m_log)) << log;
    }
    if (back != nullptr) {
      back->release();
    }
  }
}

// Two rules in one test: stored text comes back byte for byte even if it is malformed, and a
// record with too many attributes is cut down to the slots and not refused.
TEST_F(TextElementTest, TheTextIsKeptAsStoredAndAStoredAttributeArrayKeepsItsFourSlotsOnly) {
  ITextElement2D<float>* text = zor_createObject<ITextElement2D<float>>();
  // Not UTF-8: the element neither checks nor mends what it draws.
  const std::string bytes = "\xff\xfe caf\xc3 \x01";
  text->setText(String(bytes.c_str()));
  IGraphicsAttribute* attribute = zor_createObject<IGraphicsAttribute>();
  // The same attribute goes into all four slots. The test can drop its own reference afterwards
  // because the element holds it from then on.
  for (uint32_t slot = 0; slot < 4; ++slot) {
    text->setGraphicsAttribute(slot, attribute);
  }
  attribute->release();
  ITextElement2D<float>* back = readAs<ITextElement2D<float>>("ZbfDeserializer", writeDocument("ZbfSerializer", text));
  ASSERT_NE(back, nullptr);
  // Built from the data and its length, so the comparison covers every byte that is stored.
  EXPECT_EQ(std::string(back->getText().getData(), back->getText().getLength()), bytes);
  ASSERT_NE(back->getGraphicsAttributes(), nullptr);
  EXPECT_EQ(back->getGraphicsAttributes()->getSize(), 4u);
  back->release();

  // The second half edits XML, so it starts from a plain text and leaves the malformed bytes
  // behind.
  text->setText(String("Hi"));
  std::string xml = writeDocument("XmlSerializer", text);
  text->release();
  const char* const item = "<item className=\"GraphicsAttribute\"";
  const size_t at = xml.find(item);
  ASSERT_NE(at, std::string::npos) << xml;
  // Takes the whole line of the first item, line break included, so that its copies can be put in
  // without disturbing the lines around them.
  const std::string line = xml.substr(at, xml.find('\n', at) + 1 - at);
  // Two more copies make six items for four slots, so the last two have nowhere to go.
  xml.insert(at, line + line);
  const std::string log =
      zor_core_test::captureStdout([&] { back = readAs<ITextElement2D<float>>("XmlDeserializer", xml); });
  // Unlike an unknown indentation, surplus attributes only bring a log line; the element is still
  // read.
  ASSERT_NE(back, nullptr) << log;
  EXPECT_EQ(back->getGraphicsAttributes()->getSize(), 4u);
  // The last slot is filled, so the cut falls after slot 3 and not before it.
  EXPECT_NE(back->getGraphicsAttribute(3), nullptr);
  EXPECT_TRUE(zor_core_test::contains(log, "Graphics attributes beyond slot 3 dropped: the element keeps 4")) << log;
  back->release();
}

// The path hands out the indentation as a plain integer, so any number can be stored through it.
// The writer is what keeps such a value out of a file.
TEST_F(TextElementTest, AnIndentationSetPastTheMembersThroughItsPathIsNotWritten) {
  ITextElement2D<double>* text = zor_createObject<ITextElement2D<double>>();
  VariableReference* indentation = refer(text, "indentation");
  ASSERT_NE(indentation, nullptr);
  // The change itself succeeds: 7 is not checked against the members at this point.
  EXPECT_TRUE(indentation->changeValueInt32(7));
  indentation->release();
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    Array<unsigned char> data;
    // Starts as TRUE so that the FALSE expected below has to come from the save.
    bool_t saved = TRUE;
    const std::string log = zor_core_test::captureStdout(
        [&] { saved = zor_saveToData(text, data, String(format.m_label), FALSE, String()); });
    EXPECT_FALSE(saved);
    // The same refusal is expected in each format, whether it would write the name or the byte.
    EXPECT_TRUE(zor_core_test::contains(log, "Value 7 of indentation names no member of its enumeration, write refused"))
        << log;
  }
  text->release();
}

// One path and what a reference to it must be in each instance. The types differ only where the
// field follows the coordinate type.
struct PathCase {
  const char* m_path;
  // ZOR_VARIABLE_NONE: no reference.
  VariableTypeEnum m_float;
  // The type expected from the double text. Paths such as "font.size" stay FLOAT here too, because
  // the font does not depend on the coordinate type.
  VariableTypeEnum m_double;
};

// Shortens the table; it also marks the paths that must give nothing.
constexpr VariableTypeEnum NONE = VariableTypeEnum::ZOR_VARIABLE_NONE;

// Besides the valid roots, the table holds near misses. A plain value has no parts, so
// "text.length" gives nothing. "font" and "page" can be reached only through their fields, while
// "cropRect" works both as a whole and by field. "TEXT" shows that the case of the letters counts.
const PathCase PATH_CASES[] = {
    {"text", VariableTypeEnum::ZOR_VARIABLE_STRING, VariableTypeEnum::ZOR_VARIABLE_STRING},
    {"text.length", NONE, NONE},
    {"indentation", VariableTypeEnum::ZOR_VARIABLE_INT32, VariableTypeEnum::ZOR_VARIABLE_INT32},
    {"indentation.x", NONE, NONE},
    {"font", NONE, NONE},
    {"font.size", VariableTypeEnum::ZOR_VARIABLE_FLOAT, VariableTypeEnum::ZOR_VARIABLE_FLOAT},
    {"font.family", VariableTypeEnum::ZOR_VARIABLE_STRING, VariableTypeEnum::ZOR_VARIABLE_STRING},
    {"font.weight", NONE, NONE},
    {"page", NONE, NONE},
    {"page.enableCursor", VariableTypeEnum::ZOR_VARIABLE_UINT8, VariableTypeEnum::ZOR_VARIABLE_UINT8},
    {"cropRect", VariableTypeEnum::ZOR_VARIABLE_RECT_FLOAT, VariableTypeEnum::ZOR_VARIABLE_RECT_DOUBLE},
    {"cropRect.width", VariableTypeEnum::ZOR_VARIABLE_FLOAT, VariableTypeEnum::ZOR_VARIABLE_DOUBLE},
    {"textByRef", VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE, VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE},
    {"textByRef.x", NONE, NONE},
    {"tempSolvedRect", VariableTypeEnum::ZOR_VARIABLE_RECT_FLOAT, VariableTypeEnum::ZOR_VARIABLE_RECT_DOUBLE},
    {"tempSolvedTransform", VariableTypeEnum::ZOR_VARIABLE_MATRIX3x3_FLOAT,
     VariableTypeEnum::ZOR_VARIABLE_MATRIX3x3_DOUBLE},
    {"tempMaxTextWidth", VariableTypeEnum::ZOR_VARIABLE_UINT32, VariableTypeEnum::ZOR_VARIABLE_UINT32},
    {"tempScreenLines", VariableTypeEnum::ZOR_VARIABLE_UINT32, VariableTypeEnum::ZOR_VARIABLE_UINT32},
    {"tempTotalLines", VariableTypeEnum::ZOR_VARIABLE_UINT32, VariableTypeEnum::ZOR_VARIABLE_UINT32},
    {"tempCursorXPositionInScreenCoords", VariableTypeEnum::ZOR_VARIABLE_FLOAT, VariableTypeEnum::ZOR_VARIABLE_DOUBLE},
    {"tempCursorYPositionInScreenCoords", VariableTypeEnum::ZOR_VARIABLE_FLOAT, VariableTypeEnum::ZOR_VARIABLE_DOUBLE},
    {"tempCursorXPositionInRelativeCoords", VariableTypeEnum::ZOR_VARIABLE_FLOAT,
     VariableTypeEnum::ZOR_VARIABLE_DOUBLE},
    {"tempCursorYPositionInRelativeCoords", VariableTypeEnum::ZOR_VARIABLE_FLOAT,
     VariableTypeEnum::ZOR_VARIABLE_DOUBLE},
    {"tempCursorYPositionInLines", VariableTypeEnum::ZOR_VARIABLE_UINT32, VariableTypeEnum::ZOR_VARIABLE_UINT32},
    {"tempCursorFeedback", VariableTypeEnum::ZOR_VARIABLE_UINT8, VariableTypeEnum::ZOR_VARIABLE_UINT8},
    {"tempPointerOnCharInBytes", VariableTypeEnum::ZOR_VARIABLE_UINT32, VariableTypeEnum::ZOR_VARIABLE_UINT32},
    {"tempPointerFeedback", VariableTypeEnum::ZOR_VARIABLE_UINT8, VariableTypeEnum::ZOR_VARIABLE_UINT8},
    {"tempPointerFeedback.x", NONE, NONE},
    {"TEXT", NONE, NONE},
    // The 2D element's own.
    {"transform.position.x", VariableTypeEnum::ZOR_VARIABLE_FLOAT, VariableTypeEnum::ZOR_VARIABLE_DOUBLE},
};

// The flag picks the column and has to agree with T, since the function does not derive one from
// the other.
template <typename T>
void expectPaths(bool p_double) {
  ITextElement2D<T>* text = zor_createObject<ITextElement2D<T>>();
  for (const PathCase& c : PATH_CASES) {
    SCOPED_TRACE(c.m_path);
    const VariableTypeEnum expected = p_double ? c.m_double : c.m_float;
    VariableReference* reference = nullptr;
    const std::string log = zor_core_test::captureStdout([&] { reference = refer(text, c.m_path); });
    // A path that leads nowhere is as silent as one that is found. Among the text's paths tested
    // here, only an empty attribute slot is logged.
    EXPECT_EQ(log, "");
    if (expected == NONE) {
      EXPECT_EQ(reference, nullptr);
    } else {
      ASSERT_NE(reference, nullptr);
      EXPECT_EQ(reference->getType(), expected);
      reference->release();
    }
  }
  text->release();
}

// Runs the table for both instances, then writes through three references and reads the results
// with the ordinary getters. That shows that a reference points at the field and not at a copy.
TEST_F(TextElementTest, EachRootReachesItsFieldAsItsTypeInBothInstances) {
  expectPaths<float>(false);
  expectPaths<double>(true);
  // A value set through a reference lands in the field itself.
  ITextElement2D<float>* text = zor_createObject<ITextElement2D<float>>();
  VariableReference* size = refer(text, "font.size");
  ASSERT_NE(size, nullptr);
  EXPECT_TRUE(size->changeValueFloat(20));
  size->release();
  EXPECT_EQ(text->getFont().m_size, 20.0f);
  VariableReference* words = refer(text, "text");
  EXPECT_TRUE(words->changeValueString(String("typed")));
  words->release();
  EXPECT_EQ(text->getText(), String("typed"));
  VariableReference* indentation = refer(text, "indentation");
  // The indentation is set by number through its path, and 2 is RIGHT.
  EXPECT_TRUE(indentation->changeValueInt32(2));
  indentation->release();
  EXPECT_EQ(text->getIndentation(), TextIndentationEnum::RIGHT);
  text->release();
}

// The names fill, stroke, cursor and selection lead to slots 0 to 3. Only the cursor is filled, so
// one path can be followed to its attribute and three end at an empty slot.
TEST_F(TextElementTest, TheFourAttributeRootsReachTheirSlotAndAnEmptyOneIsNamedByGetAndSet) {
  ITextElement2D<float>* text = zor_createObject<ITextElement2D<float>>();
  NotingGraphicsAttribute* cursor = new NotingGraphicsAttribute();
  text->setGraphicsAttribute(2, cursor);
  EXPECT_EQ(text->getGraphicsAttribute(2), cursor);
  VariableReference* reference = refer(text, "graphicsAttributes[cursor].color");
  ASSERT_NE(reference, nullptr);
  reference->release();
  EXPECT_TRUE(text->setVariableValueByPath(String("graphicsAttributes[cursor].width"), nullptr));
  // The reference and the set are noted apart, and each arrives without the part of the path that
  // chose the slot.
  EXPECT_EQ(cursor->m_referred, "color;");
  EXPECT_EQ(cursor->m_set, "width;");
  for (const char* name : {"fill", "stroke", "selection"}) {
    SCOPED_TRACE(name);
    const std::string path = std::string("graphicsAttributes[") + name + "].color";
    const std::string expected = std::string("Unable to find '") + name + "' attribute";
    // The text logs a missing attribute when it is asked for a reference too, whereas the circle
    // in the shape tests stays silent there and logs only on a set.
    std::string log = zor_core_test::captureStdout([&] { reference = refer(text, path.c_str()); });
    EXPECT_EQ(reference, nullptr);
    EXPECT_TRUE(zor_core_test::contains(log, expected)) << log;
    bool_t set = TRUE;
    log = zor_core_test::captureStdout([&] { set = text->setVariableValueByPath(String(path.c_str()), nullptr); });
    EXPECT_FALSE(set);
    EXPECT_TRUE(zor_core_test::contains(log, expected)) << log;
  }
  // No fifth slot to name: the 2D element, which knows no such root, answers silently.
  std::string log = zor_core_test::captureStdout(
      [&] { reference = refer(text, "graphicsAttributes[shadow].color"); });
  // The same null as for an empty slot, so the log is the only thing that tells a missing
  // attribute from an unknown name.
  EXPECT_EQ(reference, nullptr);
  EXPECT_EQ(log, "");
  text->release();
  cursor->release();
}

}  // namespace zor_text_element_test
