// The font description and the text page: defaults, the description key of the font cache,
// equality, reflection by path with the tags it hands out, the serializer calls in both pass
// conventions and in the structure pass, reading (a missing enum key, a failed key), copying with
// the attached object, and clearing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "zor_common/object/minimal_object.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/text_page.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"

namespace zor_text_records_test {

using zor::bool_t;
using zor::FontDescription;
using zor::String;
using zor::TextPage;
using zor::VariableReference;
using zor::VariableTypeEnum;
using zor_test::RecordedNode;
using zor_test::RecordingFormatEnum;
using zor_test::recordWrite;
// Checks two value records, a font description and a text page, against recording doubles of the
// serializer and deserializer. The doubles keep every call as a line of text and the written data
// as a document tree, so a test can compare exact call order, feed the tree back into a reader,
// remove keys from it or make one key fail. Object lifetimes are followed through a global count
// of live objects, compared with its value at the start of a test. Expected lists follow the order
// in which the records write their fields, so reordering fields changes them.
typedef std::vector<std::string> Calls;

// The string starts with old content, so a key that was appended rather than assigned would show
// up as a mismatch.
std::string keyOf(const FontDescription& p_font) {
  String key("stale");
  p_font.getDescriptionKey(key);
  return key.getData();
}

// The tag and address a path resolves to; ZOR_VARIABLE_NONE and null when it resolves to nothing.
struct Resolved {
  VariableTypeEnum type;
  const void* pointer;
};
// Reads the tag and address before giving the reference back, since it must not be touched after
// release. The address points into the record itself, so it can be compared with a field's address
// as long as the record lives.
template <typename R>
Resolved resolve(R& p_record, const char* p_path) {
  VariableReference* reference = p_record.getVariableReferenceByPath(String(p_path));
  if (reference == nullptr) {
    return {VariableTypeEnum::ZOR_VARIABLE_NONE, nullptr};
  }
  const Resolved resolved = {reference->getType(), reference->getPointer()};
  reference->release();
  return resolved;
}

TEST(FontDescriptionTest, DefaultsAndConstructorFields) {
  const FontDescription font;
  EXPECT_STREQ(font.m_family.getData(), "Sans");
  EXPECT_EQ(font.m_size, 12.0f);
  // The bitwise OR is zero only if all five flags are zero, so one expectation covers them.
  EXPECT_EQ(font.m_bold | font.m_italic | font.m_underline | font.m_strikeOut | font.m_raster, FALSE);
  EXPECT_STREQ(FontDescription::getTypeName().getData(), "FontDescription");

  // The constructor takes four flags, bold, italic, underline and strikeOut in that order; raster
  // has no parameter and keeps its default.
  FontDescription made(String("Serif"), 9.5f, TRUE, FALSE, TRUE, FALSE);
  EXPECT_STREQ(made.m_family.getData(), "Serif");
  EXPECT_EQ(made.m_size, 9.5f);
  EXPECT_EQ(made.m_bold, TRUE);
  EXPECT_EQ(made.m_italic, FALSE);
  EXPECT_EQ(made.m_underline, TRUE);
  EXPECT_EQ(made.m_strikeOut, FALSE);
  EXPECT_EQ(made.m_raster, FALSE);

  // Sets the one field the constructor cannot, so that the copy is shown to carry it too.
  made.m_raster = TRUE;
  FontDescription copy(made);
  EXPECT_EQ(copy == made, TRUE);
  // Through a second name, as a self-assignment reaches the operator in real code.
  const FontDescription& same = made;
  made = same;
  EXPECT_EQ(copy == made, TRUE);
  // Clearing restores the defaults, family and size included, and not just empty or zero values.
  made.clear();
  EXPECT_EQ(made == font, TRUE);
}

// The key joins family, size with six decimals, bold, italic, underline, strikeOut and raster with
// bars. For example Sans at 10.5 in bold gives Sans|10.500000|1|0|0|0|0. An empty family leaves
// the key starting with a bar, and a negative size is printed as it is.
TEST(FontDescriptionTest, DescriptionKey) {
  // Raster can only be set after construction, so this builds the one case that an initializer
  // cannot express.
  auto raster = [] {
    FontDescription font;
    font.m_raster = TRUE;
    return font;
  };
  struct Case {
    FontDescription font;
    const char* key;
  };
  const Case cases[] = {
      {FontDescription(), "Sans|12.000000|0|0|0|0|0"},
      {FontDescription(String("Sans"), 10.5f, TRUE, FALSE, FALSE, FALSE), "Sans|10.500000|1|0|0|0|0"},
      {FontDescription(String("Sans"), 12.0f, FALSE, TRUE, FALSE, FALSE), "Sans|12.000000|0|1|0|0|0"},
      {FontDescription(String("Sans"), 12.0f, FALSE, FALSE, TRUE, FALSE), "Sans|12.000000|0|0|1|0|0"},
      {FontDescription(String("Sans"), 12.0f, FALSE, FALSE, FALSE, TRUE), "Sans|12.000000|0|0|0|1|0"},
      {raster(), "Sans|12.000000|0|0|0|0|1"},
      {FontDescription(String("DejaVu Serif"), 0.1f, TRUE, TRUE, TRUE, TRUE), "DejaVu Serif|0.100000|1|1|1|1|0"},
      {FontDescription(String(""), -3.0f, FALSE, FALSE, FALSE, FALSE), "|-3.000000|0|0|0|0|0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keyOf(c.font), c.key);
  }
}

TEST(FontDescriptionTest, EqualityComparesEveryFieldAndNaNSizesNever) {
  const FontDescription base(String("Mono"), 11.0f, TRUE, FALSE, TRUE, FALSE);
  // One copy for each of the seven fields; below, each copy changes exactly one of them. A field
  // added to the record needs an eighth copy here.
  std::vector<FontDescription> others(7, base);
  others[0].m_family = "mono";
  others[1].m_size = 11.5f;
  others[2].m_bold = FALSE;
  others[3].m_italic = TRUE;
  others[4].m_underline = FALSE;
  others[5].m_strikeOut = TRUE;
  others[6].m_raster = TRUE;
  for (size_t i = 0; i < others.size(); ++i) {
    EXPECT_EQ(base == others[i], FALSE) << i;
    EXPECT_EQ(base != others[i], TRUE) << i;
    // The key has to tell apart whatever equality tells apart, or two different fonts would share
    // one cache entry.
    EXPECT_NE(keyOf(base), keyOf(others[i])) << i;
  }
  // A NaN never equals itself in IEEE arithmetic, so a description with such a size differs even
  // from its own copy. Code that looks up a description by equality will not find it.
  FontDescription nan = base;
  nan.m_size = std::numeric_limits<float>::quiet_NaN();
  const FontDescription nanCopy(nan);
  EXPECT_EQ(nan == nanCopy, FALSE);
}

TEST(FontDescriptionTest, ReflectionByPath) {
  FontDescription font;
  struct Case {
    const char* path;
    VariableTypeEnum type;
    const void* pointer;
  };
  // The expected addresses are those of this very object, so a reference to a temporary or a copy
  // would fail. Flags are tagged as UINT8. Names are case-sensitive, and a path that goes on past
  // a plain field, such as size.x, resolves to nothing.
  const Case cases[] = {
      {"family", VariableTypeEnum::ZOR_VARIABLE_STRING, &font.m_family},
      {"size", VariableTypeEnum::ZOR_VARIABLE_FLOAT, &font.m_size},
      {"bold", VariableTypeEnum::ZOR_VARIABLE_UINT8, &font.m_bold},
      {"italic", VariableTypeEnum::ZOR_VARIABLE_UINT8, &font.m_italic},
      {"underline", VariableTypeEnum::ZOR_VARIABLE_UINT8, &font.m_underline},
      {"strikeOut", VariableTypeEnum::ZOR_VARIABLE_UINT8, &font.m_strikeOut},
      {"raster", VariableTypeEnum::ZOR_VARIABLE_UINT8, &font.m_raster},
      {"color", VariableTypeEnum::ZOR_VARIABLE_NONE, nullptr},
      {"Size", VariableTypeEnum::ZOR_VARIABLE_NONE, nullptr},
      {"size.x", VariableTypeEnum::ZOR_VARIABLE_NONE, nullptr},
      {"", VariableTypeEnum::ZOR_VARIABLE_NONE, nullptr},
  };
  for (const Case& c : cases) {
    const Resolved resolved = resolve(font, c.path);
    EXPECT_EQ(resolved.type, c.type) << c.path;
    EXPECT_EQ(resolved.pointer, c.pointer) << c.path;
  }
  // Writing through the reference must change the record itself, which is read again after the
  // reference has been released.
  VariableReference* size = font.getVariableReferenceByPath(String("size"));
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->changeValueFloat(20.25f), TRUE);
  size->release();
  EXPECT_EQ(font.m_size, 20.25f);
}

TEST(FontDescriptionTest, SerializerCallsInEveryPassConvention) {
  const FontDescription font(String("Sans"), 10.5f, TRUE, FALSE, FALSE, TRUE);
  // Each line holds the call, the key with its value, and the kind of node. The sequence is part
  // of the expectation, because the lists are compared element by element.
  const Calls values = {
      "writeSingleStringVariable family=Sans attribute",  "writeSingleFloatVariable size=10.5 attribute",
      "writeSingleBooleanVariable bold=1 attribute",      "writeSingleBooleanVariable italic=0 attribute",
      "writeSingleBooleanVariable underline=0 attribute", "writeSingleBooleanVariable strikeOut=1 attribute",
      "writeSingleBooleanVariable raster=0 attribute"};
  EXPECT_EQ(recordWrite(font, RecordingFormatEnum::RAW), values);
  // Text formats run an attribute pass and an element pass; every field is an attribute.
  EXPECT_EQ(recordWrite(font, RecordingFormatEnum::TEXT), values);
  // The last argument asks for the structure pass, which announces the names and types of the
  // fields without their values.
  EXPECT_EQ(recordWrite(font, RecordingFormatEnum::ZBF, TRUE),
            (Calls{"writeHeaderSingleStringVariable family", "writeHeaderSingleFloatVariable size",
                   "writeHeaderSingleBooleanVariable bold", "writeHeaderSingleBooleanVariable italic",
                   "writeHeaderSingleBooleanVariable underline", "writeHeaderSingleBooleanVariable strikeOut",
                   "writeHeaderSingleBooleanVariable raster"}));

  zor_test::RecordingSerializer serializer(RecordingFormatEnum::TEXT);
  // The call that fails is the one for size. Only two of the seven calls are recorded, so the
  // writer stops there and passes the FALSE on to its caller.
  serializer.m_failAtCall = 1;
  bool_t flag = FALSE;
  EXPECT_EQ(font.writeSerialized(&serializer, FALSE, flag), FALSE);
  EXPECT_EQ(serializer.m_calls.size(), 2u);
}

TEST(FontDescriptionTest, ReadingKeepsMissingFieldsAndStopsAtTheFirstFailure) {
  for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF, RecordingFormatEnum::TEXT}) {
    zor_test::RecordingSerializer serializer(format);
    bool_t flag = FALSE;
    const FontDescription written(String("Mono"), 7.75f, FALSE, TRUE, TRUE, FALSE);
    ASSERT_EQ(written.writeSerialized(&serializer, FALSE, flag), TRUE);
    zor_test::RecordingDeserializer deserializer(serializer.m_document, format);
    // Every field starts out different from the written one, raster included through the next
    // line, so the equality below proves that all seven were read.
    FontDescription read(String("Other"), 30.0f, TRUE, FALSE, FALSE, TRUE);
    read.m_raster = TRUE;
    ASSERT_EQ(read.readSerialized(&deserializer), TRUE);
    EXPECT_EQ(read == written, TRUE);
  }

  // A document with a single key: the absent family and bold are no error, and their fields keep
  // the values they had before the read.
  RecordedNode document;
  document.addValue("Float", "size", "8");
  zor_test::RecordingDeserializer sparse(document, RecordingFormatEnum::TEXT);
  FontDescription font(String("Kept"), 30.0f, TRUE, FALSE, FALSE, FALSE);
  ASSERT_EQ(font.readSerialized(&sparse), TRUE);
  EXPECT_STREQ(font.m_family.getData(), "Kept");
  EXPECT_EQ(font.m_size, 8.0f);
  EXPECT_EQ(font.m_bold, TRUE);

  // Uses the same sparse document, but now the key bold reports a failure, which unlike an absent
  // key ends the read.
  zor_test::RecordingDeserializer refusing(document, RecordingFormatEnum::TEXT);
  refusing.m_refusedName = "bold";
  EXPECT_EQ(font.readSerialized(&refusing), FALSE);
  EXPECT_EQ(refusing.m_calls.back(), "readSingleBooleanVariable bold => FALSE");
  // The three calls are family, size and bold. Family is asked for even though the document lacks
  // it, and nothing after bold is tried.
  EXPECT_EQ(refusing.m_calls.size(), 3u);
}

TEST(TextPageTest, DefaultsAndClear) {
  TextPage page;
  EXPECT_EQ(page.m_hPlacement, zor::HorizontalPlacementEnum::LEFT);
  EXPECT_EQ(page.m_vPlacement, zor::VerticalPlacementEnum::TOP);
  EXPECT_EQ(page.m_pageType, zor::TextPageTypeEnum::SINGLELINE);
  EXPECT_EQ(page.m_marginNewline, FALSE);
  // The default is the largest 32-bit unsigned value, not zero.
  EXPECT_EQ(page.m_marginMaxNewlines, 0xFFFFFFFFu);
  EXPECT_EQ(page.m_marginLeft + page.m_marginRight + page.m_marginTop + page.m_marginBottom, 0.0);
  EXPECT_EQ(page.m_vertical, FALSE);
  EXPECT_EQ(page.m_ellipsisType, zor::TextEllipsisTypeEnum::LEFT);
  EXPECT_EQ(page.m_ellipsisLength, 3u);
  EXPECT_STREQ(page.m_passwordDisplayCharacter.getData(), "*");
  EXPECT_EQ(page.m_lineCounter | page.m_drawCursor | page.m_enableCursor | page.m_enableSelection, FALSE);
  EXPECT_EQ(page.m_attachedObject, nullptr);
  EXPECT_EQ(page.m_skipPosition, (zor::Vector2<unsigned int>(0, 0)));
  EXPECT_EQ(
      page.m_cursorPositionInBytes + page.m_textSelectionStartPositionInBytes + page.m_textSelectionEndPositionInBytes,
      0u);
  EXPECT_EQ(page.m_attachedRect, zor::Rect<int>());
  EXPECT_EQ(page.m_attachedValue, 0);
  EXPECT_STREQ(TextPage::getTypeName().getData(), "TextPage");

  // The counter is global, so later counts are compared with this starting value and not with
  // zero.
  const int live = zor_test::g_liveMinimalObjects;
  // The page takes over the raw pointer: nothing here releases the object, and the count after
  // clearing shows that the page did.
  page.m_attachedObject = new zor_test::MinimalObjectT<>();
  page.m_pageType = zor::TextPageTypeEnum::PASSWORD;
  page.m_marginTop = 4.0;
  page.m_passwordDisplayCharacter = "#";
  page.m_skipPosition = zor::Vector2<unsigned int>(3, 4);
  page.m_attachedRect = zor::Rect<int>(1, 2, 3, 4);
  page.m_attachedValue = 9;
  page.clear();
  // Back to the starting count, so clearing destroyed the object and did not merely forget the
  // pointer.
  EXPECT_EQ(zor_test::g_liveMinimalObjects, live);
  EXPECT_EQ(page.m_attachedObject, nullptr);
  EXPECT_EQ(page.m_pageType, zor::TextPageTypeEnum::SINGLELINE);
  EXPECT_EQ(page.m_marginTop, 0.0);
  EXPECT_STREQ(page.m_passwordDisplayCharacter.getData(), "*");
  EXPECT_EQ(page.m_skipPosition, (zor::Vector2<unsigned int>(0, 0)));
  EXPECT_EQ(page.m_attachedRect, zor::Rect<int>());
  EXPECT_EQ(page.m_attachedValue, 0);
}

TEST(TextPageTest, CopiesCloneTheAttachedObjectAndEachPageReleasesOnlyItsOwn) {
  const int live = zor_test::g_liveMinimalObjects;
  {
    TextPage source;
    // The raw pointer is kept only to compare addresses and read the count; the page owns the
    // object, and the pointer must not be used once the source is cleared.
    zor_test::MinimalObjectT<>* attached = new zor_test::MinimalObjectT<>();
    source.m_attachedObject = attached;
    source.m_hPlacement = zor::HorizontalPlacementEnum::CENTER;
    source.m_skipPosition = zor::Vector2<unsigned int>(5, 6);
    source.m_cursorPositionInBytes = 11;
    source.m_attachedRect = zor::Rect<int>(-1, 2, 30, 40);
    source.m_attachedValue = -7;

    TextPage copy(source);
    ASSERT_NE(copy.m_attachedObject, nullptr);
    EXPECT_NE(copy.m_attachedObject, attached);
    // The count is still 0 after copying, so the copy holds a clone. Sharing the object by taking
    // a reference would have raised it.
    EXPECT_EQ(attached->getRefCount(), 0u);
    EXPECT_EQ(copy.m_hPlacement, zor::HorizontalPlacementEnum::CENTER);
    EXPECT_EQ(copy.m_skipPosition, (zor::Vector2<unsigned int>(5, 6)));
    EXPECT_EQ(copy.m_cursorPositionInBytes, 11u);
    EXPECT_EQ(copy.m_attachedRect, zor::Rect<int>(-1, 2, 30, 40));
    EXPECT_EQ(copy.m_attachedValue, -7);
    // One object belongs to the source and one to the copy.
    EXPECT_EQ(zor_test::g_liveMinimalObjects, live + 2);

    // Clearing the source takes away its own object only, which leaves the copy's clone as the
    // single live one.
    source.clear();
    EXPECT_EQ(zor_test::g_liveMinimalObjects, live + 1);
    EXPECT_NE(copy.m_attachedObject, nullptr);

    // Assigning releases the target's own object first; a null object stays null.
    TextPage assigned;
    // Gives the target an object of its own, which makes two with the copy's. The assignment
    // destroys it and adds a clone, so the count stays at two above the start; a leak would make
    // it three.
    assigned.m_attachedObject = new zor_test::MinimalObjectT<>();
    assigned = copy;
    EXPECT_EQ(zor_test::g_liveMinimalObjects, live + 2);
    // The source was cleared above, so its pointer is null. The target's clone is released and
    // nothing takes its place.
    assigned = source;
    EXPECT_EQ(assigned.m_attachedObject, nullptr);
    EXPECT_EQ(zor_test::g_liveMinimalObjects, live + 1);

    // Assigning to itself keeps the object.
    zor::IObject* own = copy.m_attachedObject;
    // The second name avoids a compiler warning about plain self-assignment. Releasing the
    // target's object first would here destroy the very object to be cloned, so the operator must
    // notice that both sides are the same page. The unchanged address shows that no new clone was
    // made either.
    const TextPage& same = copy;
    copy = same;
    EXPECT_EQ(copy.m_attachedObject, own);
    EXPECT_EQ(zor_test::g_liveMinimalObjects, live + 1);
  }
  // All three pages have left their scope, so the count also proves that the destructor releases
  // what a page still holds.
  EXPECT_EQ(zor_test::g_liveMinimalObjects, live);
}

TEST(TextPageTest, ReflectionByPath) {
  TextPage page;
  // Short names for the tags that the table below repeats.
  const VariableTypeEnum INT32 = VariableTypeEnum::ZOR_VARIABLE_INT32;
  const VariableTypeEnum UINT32 = VariableTypeEnum::ZOR_VARIABLE_UINT32;
  const VariableTypeEnum UINT8 = VariableTypeEnum::ZOR_VARIABLE_UINT8;
  const VariableTypeEnum NONE = VariableTypeEnum::ZOR_VARIABLE_NONE;
  struct Case {
    const char* path;
    VariableTypeEnum type;
    const void* pointer;
  };
  // The four enum fields are handed out as INT32 at their own address, so their storage has to
  // stay as wide as an int32_t even though the serializer writes them as single bytes. The skip
  // position itself has no tag; only its x and y do.
  const Case cases[] = {
      {"hPlacement", INT32, &page.m_hPlacement},
      {"vPlacement", INT32, &page.m_vPlacement},
      {"pageType", INT32, &page.m_pageType},
      {"ellipsisType", INT32, &page.m_ellipsisType},
      // An enum field ignores what follows its name.
      {"hPlacement.x", INT32, &page.m_hPlacement},
      {"ellipsisType.anything.else", INT32, &page.m_ellipsisType},
      {"marginNewline", UINT8, &page.m_marginNewline},
      {"marginMaxNewlines", UINT32, &page.m_marginMaxNewlines},
      {"ellipsisLength", UINT32, &page.m_ellipsisLength},
      {"passwordDisplayCharacter", VariableTypeEnum::ZOR_VARIABLE_STRING, &page.m_passwordDisplayCharacter},
      {"lineCounter", UINT8, &page.m_lineCounter},
      {"skipPosition.x", UINT32, &page.m_skipPosition.x},
      {"skipPosition.y", UINT32, &page.m_skipPosition.y},
      {"cursorPositionInBytes", UINT32, &page.m_cursorPositionInBytes},
      {"drawCursor", UINT8, &page.m_drawCursor},
      {"enableCursor", UINT8, &page.m_enableCursor},
      {"enableSelection", UINT8, &page.m_enableSelection},
      {"textSelectionStartPositionInBytes", UINT32, &page.m_textSelectionStartPositionInBytes},
      {"textSelectionEndPositionInBytes", UINT32, &page.m_textSelectionEndPositionInBytes},
      // Other fields go on no further, and the skip position needs a component.
      {"ellipsisLength.x", NONE, nullptr},
      {"skipPosition", NONE, nullptr},
      {"skipPosition.z", NONE, nullptr},
      // Serialized but not reflected, and the runtime companions.
      {"marginLeft", NONE, nullptr},
      {"marginBottom", NONE, nullptr},
      {"vertical", NONE, nullptr},
      {"attachedObject", NONE, nullptr},
      {"attachedValue", NONE, nullptr},
      {"", NONE, nullptr},
  };
  for (const Case& c : cases) {
    const Resolved resolved = resolve(page, c.path);
    EXPECT_EQ(resolved.type, c.type) << c.path;
    EXPECT_EQ(resolved.pointer, c.pointer) << c.path;
  }
  // Writes the number 1 through the INT32 reference and expects to find BOTTOM, the second
  // vertical placement, in the enum field.
  VariableReference* placement = page.getVariableReferenceByPath(String("vPlacement"));
  ASSERT_NE(placement, nullptr);
  EXPECT_EQ(placement->changeValueInt32(1), TRUE);
  placement->release();
  EXPECT_EQ(page.m_vPlacement, zor::VerticalPlacementEnum::BOTTOM);
}

// Gives each serialized field a value other than its default, so a field that is skipped on
// writing or reading shows up. The margins are exact binary fractions, which lets the tests
// compare them without a tolerance. A new serialized field should be set here as well.
TextPage makePage() {
  TextPage page;
  page.m_hPlacement = zor::HorizontalPlacementEnum::CENTER;
  page.m_vPlacement = zor::VerticalPlacementEnum::BOTTOM;
  page.m_pageType = zor::TextPageTypeEnum::ELLIPSIS;
  page.m_marginNewline = TRUE;
  page.m_marginMaxNewlines = 4;
  page.m_marginLeft = 1.5;
  page.m_marginRight = -2.0;
  page.m_marginTop = 0.25;
  page.m_marginBottom = 8.0;
  page.m_vertical = TRUE;
  page.m_ellipsisType = zor::TextEllipsisTypeEnum::LEFT_RIGHT;
  page.m_ellipsisLength = 2;
  // A character outside ASCII that takes three bytes in UTF-8, which shows that the field holds a
  // string and not a single char.
  page.m_passwordDisplayCharacter = "\xE2\x80\xA2";
  page.m_lineCounter = TRUE;
  page.m_enableCursor = TRUE;
  page.m_enableSelection = TRUE;
  // Not serialized.
  page.m_cursorPositionInBytes = 5;
  // These must not survive a round trip: the reading test expects them at their defaults although
  // they are set here.
  page.m_drawCursor = TRUE;
  page.m_skipPosition = zor::Vector2<unsigned int>(1, 2);
  return page;
}

TEST(TextPageTest, SerializerCallsInEveryPassConvention) {
  const TextPage page = makePage();
  // Sixteen calls in writing order. The enums go through their name converters, so a text format
  // shows CENTER and not a number. The margins and the vertical flag appear here although
  // reflection does not offer them.
  const Calls text = {"writeSingleUInt8Variable hPlacement=CENTER attribute converter",
                      "writeSingleUInt8Variable vPlacement=BOTTOM attribute converter",
                      "writeSingleUInt8Variable pageType=ELLIPSIS attribute converter",
                      "writeSingleBooleanVariable marginNewline=1 attribute",
                      "writeSingleUInt32Variable marginMaxNewlines=4 attribute",
                      "writeSingleDoubleVariable marginLeft=1.5 attribute",
                      "writeSingleDoubleVariable marginRight=-2 attribute",
                      "writeSingleDoubleVariable marginTop=0.25 attribute",
                      "writeSingleDoubleVariable marginBottom=8 attribute",
                      "writeSingleBooleanVariable vertical=1 attribute",
                      "writeSingleUInt8Variable ellipsisType=LEFT_RIGHT attribute converter",
                      "writeSingleUInt32Variable ellipsisLength=2 attribute",
                      "writeSingleStringVariable passwordDisplayCharacter=\xE2\x80\xA2 attribute",
                      "writeSingleBooleanVariable lineCounter=1 attribute",
                      "writeSingleBooleanVariable enableCursor=1 attribute",
                      "writeSingleBooleanVariable enableSelection=1 attribute"};
  EXPECT_EQ(recordWrite(page, RecordingFormatEnum::TEXT), text);
  // Binary formats store the enum bytes.
  Calls raw = text;
  // Only the four enum entries differ from the text list, at indexes 0, 1, 2 and 10. CENTER is the
  // third horizontal placement and becomes 2, and ELLIPSIS is the fourth page type and becomes 3.
  // Inserting a field before one of them shifts these indexes.
  raw[0] = "writeSingleUInt8Variable hPlacement=2 attribute converter";
  raw[1] = "writeSingleUInt8Variable vPlacement=1 attribute converter";
  raw[2] = "writeSingleUInt8Variable pageType=3 attribute converter";
  raw[10] = "writeSingleUInt8Variable ellipsisType=2 attribute converter";
  EXPECT_EQ(recordWrite(page, RecordingFormatEnum::RAW), raw);

  const Calls header = recordWrite(page, RecordingFormatEnum::ZBF, TRUE);
  // Stops the test on a mismatch, because the lines below index into the list. They sample one
  // header of each of four types instead of repeating all sixteen.
  ASSERT_EQ(header.size(), text.size());
  EXPECT_EQ(header[0], "writeHeaderSingleUInt8Variable hPlacement");
  EXPECT_EQ(header[5], "writeHeaderSingleDoubleVariable marginLeft");
  EXPECT_EQ(header[12], "writeHeaderSingleStringVariable passwordDisplayCharacter");
  EXPECT_EQ(header[15], "writeHeaderSingleBooleanVariable enableSelection");
}

TEST(TextPageTest, ReadingRoundTripsAndAMissingEnumKeyGivesItsFirstMember) {
  const TextPage written = makePage();
  for (RecordingFormatEnum format : {RecordingFormatEnum::RAW, RecordingFormatEnum::ZBF, RecordingFormatEnum::TEXT}) {
    zor_test::RecordingSerializer serializer(format);
    bool_t flag = FALSE;
    ASSERT_EQ(written.writeSerialized(&serializer, FALSE, flag), TRUE);
    zor_test::RecordingDeserializer deserializer(serializer.m_document, format);
    // Starts from a default page, so each value checked below can only have come from the
    // document.
    TextPage read;
    ASSERT_EQ(read.readSerialized(&deserializer), TRUE);
    EXPECT_EQ(read.m_hPlacement, written.m_hPlacement);
    EXPECT_EQ(read.m_vPlacement, written.m_vPlacement);
    EXPECT_EQ(read.m_pageType, written.m_pageType);
    EXPECT_EQ(read.m_marginNewline, TRUE);
    EXPECT_EQ(read.m_marginMaxNewlines, 4u);
    EXPECT_EQ(read.m_marginLeft, 1.5);
    EXPECT_EQ(read.m_marginRight, -2.0);
    EXPECT_EQ(read.m_marginTop, 0.25);
    EXPECT_EQ(read.m_marginBottom, 8.0);
    EXPECT_EQ(read.m_vertical, TRUE);
    EXPECT_EQ(read.m_ellipsisType, written.m_ellipsisType);
    EXPECT_EQ(read.m_ellipsisLength, 2u);
    EXPECT_EQ(read.m_passwordDisplayCharacter, written.m_passwordDisplayCharacter);
    EXPECT_EQ(read.m_lineCounter, TRUE);
    EXPECT_EQ(read.m_enableCursor, TRUE);
    EXPECT_EQ(read.m_enableSelection, TRUE);
    // The cursor position, the drawn cursor and the skip position were set in the written page but
    // are not stored, so the fresh page keeps its defaults.
    EXPECT_EQ(read.m_cursorPositionInBytes, 0u);
    EXPECT_EQ(read.m_drawCursor, FALSE);
    EXPECT_EQ(read.m_skipPosition, (zor::Vector2<unsigned int>(0, 0)));
  }

  zor_test::RecordingSerializer serializer(RecordingFormatEnum::TEXT);
  bool_t flag = FALSE;
  ASSERT_EQ(written.writeSerialized(&serializer, FALSE, flag), TRUE);
  // Works on a copy of the recorded tree, from which one enum key and one plain key are removed to
  // compare how each is treated.
  RecordedNode document = serializer.m_document;
  ASSERT_TRUE(document.remove("vPlacement"));
  ASSERT_TRUE(document.remove("ellipsisLength"));
  zor_test::RecordingDeserializer deserializer(document, RecordingFormatEnum::TEXT);
  TextPage read;
  // Both fields get values that differ from the defaults, so that a reset can be told from a field
  // left alone.
  read.m_vPlacement = zor::VerticalPlacementEnum::BOTTOM;
  read.m_ellipsisLength = 9;
  ASSERT_EQ(read.readSerialized(&deserializer), TRUE);
  // A missing enum key overwrites the field with value 0, here BOTTOM with TOP, while the missing
  // plain number keeps its 9. Values set before a read therefore survive only in fields that are
  // not enums.
  EXPECT_EQ(read.m_vPlacement, zor::VerticalPlacementEnum::TOP);
  EXPECT_EQ(read.m_ellipsisLength, 9u);
  EXPECT_EQ(read.m_hPlacement, zor::HorizontalPlacementEnum::CENTER);
}

TEST(TextPageTest, ReadingStopsAtTheFirstFailedKey) {
  zor_test::RecordingSerializer serializer(RecordingFormatEnum::ZBF);
  bool_t flag = FALSE;
  const TextPage written = makePage();
  ASSERT_EQ(written.writeSerialized(&serializer, FALSE, flag), TRUE);
  zor_test::RecordingDeserializer deserializer(serializer.m_document, RecordingFormatEnum::ZBF);
  // The key is in the document; the deserializer is told to report a failure when it is asked for.
  deserializer.m_refusedName = "marginLeft";
  TextPage read;
  EXPECT_EQ(read.readSerialized(&deserializer), FALSE);
  EXPECT_EQ(deserializer.m_calls.back(), "readSingleDoubleVariable marginLeft => FALSE");
  // Five keys come before marginLeft: the two placements, the page type, marginNewline and
  // marginMaxNewlines. The refused call is the sixth, and no later key is asked for.
  EXPECT_EQ(deserializer.m_calls.size(), 6u);
  // The fields before it keep what was read, the ones after it their old values.
  EXPECT_EQ(read.m_pageType, zor::TextPageTypeEnum::ELLIPSIS);
  // Nothing is rolled back after a failure, so a caller that gets FALSE holds a page with a mix of
  // new and old values and has to clear it if it needs a known state.
  EXPECT_EQ(read.m_marginMaxNewlines, 4u);
  EXPECT_EQ(read.m_marginLeft, 0.0);
  EXPECT_EQ(read.m_vertical, FALSE);
}

}  // namespace zor_text_records_test
