// The frame box: its defaults and clear, the look an update and each setter write (the caption
// font's half size, the background by type), the border's feature under the lock and without the
// state, its documents with the enumerations by name, and the background image among the
// references.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/gui/i_frame_box_widget.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/wrappers/w_frame_box_widget.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/box_widgets_fill.h"
#include "zor_gui/widgets/frame_box_widget.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_gui/widgets/window_widget_fillers.h"
#include "zor_project/aspects/widget_seeds.h"

namespace frame_box_widget_test {

using zor::BackgroundTypeEnum;
using zor::BorderTypeEnum;
using zor::ColorRGBA;
using zor::FontDescription;
using zor::GUID_t;
using zor::IFrameBoxWidget;
using zor::String;
// The look under test is the real widget wrapper with a recorder around it. Its writes() gives the
// variable writes as "Type Name=value", while lines() also holds the "Feature" selections. Colour
// and GUID records carry no value, so the tests read those back through value<T>().
template <typename T>
using Look = zor_gui_test::RecordingLook<zor::WFrameBoxWidget<T>>;
// Records are compared as whole vectors, so an expectation fixes the order of the writes as well
// as their content.
typedef std::vector<std::string> Lines;

class FrameBoxWidgetTest : public zor_gui_test::GuiTest {};

// This has to be the same GUID that fillFrameBox stores, because the document and reference tests
// fill a box with that helper and then compare against this constant.
const GUID_t IMAGE = zor_makeGUID("6f708192-a3b4-4c5d-8e6f-708192a3b4c5");

// The ten records an update makes for an untouched title and font, in write order. The half size
// of 6 follows from the default font size: 10 / 2 + 1.
const Lines TITLE_AND_FONT = {
    "String Title_String=Frame",     "ColorRGBFloat Title_Color",       "String Title_Font_Family=Liberation Sans",
    "Float Title_Font_Size=10",      "Float Title_Font_HalfSize=6",     "Bool Title_Font_Bold=FALSE",
    "Bool Title_Font_Italic=FALSE",  "Bool Title_Font_Underline=FALSE", "Bool Title_Font_StrikeOut=FALSE",
    "Bool Title_Font_Raster=FALSE",
};

// Joins the parts in the order given, so a test can spell out the records that vary and reuse
// TITLE_AND_FONT for the stretch that doesn't.
Lines concat(std::initializer_list<Lines> p_parts) {
  Lines out;
  for (const Lines& part : p_parts) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// Shared by the new and the cleared box, and by the float and double variants, so construction and
// clear() are held to one set of values. The colours are float whatever T is.
template <typename T>
void expectDefaults(IFrameBoxWidget<T>* p_box) {
  EXPECT_EQ(zor_gui_test::text(p_box->getTitle()), "Frame");
  EXPECT_TRUE(p_box->getTitleColor() == ColorRGBA<float>(0, 0, 0, 1));
  EXPECT_TRUE(p_box->getTitleFont() == FontDescription(String("Liberation Sans"), 10.0f, FALSE, FALSE, FALSE, FALSE));
  EXPECT_TRUE(p_box->getBackgroundColor() == ColorRGBA<float>(224.0f / 255.0f, 223.0f / 255.0f, 227.0f / 255.0f, 1.0f));
  EXPECT_EQ(p_box->getBackgroundImageGUIDRef(), GUID_t());
  // The default is 2^32 - 2 rather than 0, so code looking for an unset sub data ID can't compare
  // it with zero.
  EXPECT_EQ(p_box->getBackgroundImageSubDataID(), 4294967294u);
  EXPECT_EQ(p_box->getBackgroundType(), BackgroundTypeEnum::COLOR);
  EXPECT_EQ(p_box->getBorder(), BorderTypeEnum::NORMAL);
}

TEST_F(FrameBoxWidgetTest, ANewFrameBoxAndAClearedOneHaveTheStandardFields) {
  IFrameBoxWidget<float>* single = zor_createObject<IFrameBoxWidget<float>>();
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(zor_gui_test::text(single->getClassName()), "FrameBoxWidget{float}");
  expectDefaults(single);
  single->release();
  IFrameBoxWidget<double>* box = zor_createObject<IFrameBoxWidget<double>>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getClassTemplateTypeSize(), 8u);
  expectDefaults(box);
  // Filling the box first gives clear() something to undo; without it the second expectDefaults
  // would pass even if clear() did nothing.
  zor_gui_test::fillFrameBox<double>(box);
  box->clear();
  expectDefaults(box);
  // The tool tip is not among the fields expectDefaults looks at, so it gets its own check after
  // the clear.
  EXPECT_EQ(box->getToolTipText().getLength(), 0u);
  box->release();
}

TEST_F(FrameBoxWidgetTest, TheFirstUpdateWritesTheStandardLookAndSelectsTheNormalBorder) {
  Look<float>* look = new Look<float>();
  // Empties the record, so that the comparison below sees the update's writes and nothing from
  // construction.
  look->forget();
  look->updateUnfoldedAspect();
  EXPECT_EQ(look->writes(), concat({{"UInt32 PageIndex=0"},
                                    TITLE_AND_FONT,
                                    {"Bool Background_Color_Hidden=FALSE", "Bool Background_Image_Hidden=TRUE",
                                     "ColorRGBAFloat Background_Color"}}));
  // The title colour reaches the look as RGB without alpha, while the background colour below
  // keeps all four channels.
  EXPECT_TRUE(look->value<zor::ColorRGB<float>>("Title_Color") == zor::ColorRGB<float>(0, 0, 0));
  EXPECT_TRUE(look->value<ColorRGBA<float>>("Background_Color") ==
              ColorRGBA<float>(224.0f / 255.0f, 223.0f / 255.0f, 227.0f / 255.0f, 1.0f));
  // The border is a selected feature and not a variable, so it doesn't appear in writes() and has
  // to be asked for separately.
  EXPECT_STREQ(look->getSelectedAspectFeature().getData(), "Normal");
  look->release();
}

// The top of the framed rectangle sits at half the caption's font size plus one.
TEST_F(FrameBoxWidgetTest, TheHalfSizeIsHalfTheFontSizePlusOne) {
  // Traced through size / 2 + 1: 13.5 gives 6.75 + 1 = 7.75, and -4 gives -2 + 1 = -1, so a
  // negative size is not clamped. All these values are exact in binary floating point, which is
  // why plain equality works.
  const struct {
    float m_size;
    float m_halfSize;
  } cases[] = {{10.0f, 6.0f}, {0.0f, 1.0f}, {13.5f, 7.75f}, {-4.0f, -1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_size);
    Look<double>* look = new Look<double>();
    look->forget();
    look->setTitleFont(FontDescription(String("DejaVu Sans"), c.m_size, TRUE, FALSE, TRUE, FALSE));
    // One font setter call makes eight writes: family, size, half size and the five flags for
    // bold, italic, underline, strike-out and raster.
    EXPECT_EQ(look->writes().size(), 8u);
    EXPECT_EQ(look->value<float>("Title_Font_Size"), c.m_size);
    EXPECT_EQ(look->value<float>("Title_Font_HalfSize"), c.m_halfSize);
    look->getMutableTitleFont().m_size = c.m_size;
    // Dropping the setter's records here means the next check covers the second path, where
    // updateUnfoldedAspect derives the half size itself.
    look->forget();
    look->updateUnfoldedAspect();
    EXPECT_EQ(look->value<float>("Title_Font_HalfSize"), c.m_halfSize) << "the update writes the same";
    look->release();
  }
}

// The update by background type: each hidden flag, and only the values of what is shown.
TEST_F(FrameBoxWidgetTest, TheUpdateWritesWhatTheBackgroundTypeShows) {
  // Each m_background is the tail of the update, after the page index and the title records. Both
  // hidden flags come first, then the values of the visible parts. The value 9 lies outside the
  // enumeration and behaves like COLOR_IMAGE: nothing is hidden and everything is written. Plain
  // COLOR is covered by the first-update test.
  const struct {
    BackgroundTypeEnum m_type;
    Lines m_background;
  } cases[] = {
      {BackgroundTypeEnum::NONE, {"Bool Background_Color_Hidden=TRUE", "Bool Background_Image_Hidden=TRUE"}},
      {BackgroundTypeEnum::IMAGE,
       {"Bool Background_Color_Hidden=TRUE", "Bool Background_Image_Hidden=FALSE", "GUID Background_Image",
        "UInt32 Background_Image_SubImageID=3"}},
      {BackgroundTypeEnum::COLOR_IMAGE,
       {"Bool Background_Color_Hidden=FALSE", "Bool Background_Image_Hidden=FALSE", "ColorRGBAFloat Background_Color",
        "GUID Background_Image", "UInt32 Background_Image_SubImageID=3"}},
      {static_cast<BackgroundTypeEnum>(9),
       {"Bool Background_Color_Hidden=FALSE", "Bool Background_Image_Hidden=FALSE", "ColorRGBAFloat Background_Color",
        "GUID Background_Image", "UInt32 Background_Image_SubImageID=3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.m_type));
    Look<float>* look = new Look<float>();
    look->setBackgroundImageGUIDRef(IMAGE);
    look->setBackgroundImageSubDataID(3);
    look->setBackgroundType(c.m_type);
    // The three setters above write to the look too, so their records must go before the update is
    // measured.
    look->forget();
    look->updateUnfoldedAspect();
    EXPECT_EQ(look->writes(), concat({{"UInt32 PageIndex=0"}, TITLE_AND_FONT, c.m_background}));
    // With NONE the image is hidden and its GUID isn't written, so there is a value to compare
    // only in the other cases.
    if (look->writeCount("Background_Image") != 0) {
      EXPECT_EQ(look->value<GUID_t>("Background_Image"), IMAGE);
    }
    look->release();
  }
}

TEST_F(FrameBoxWidgetTest, EachSetterWritesTheVariablesItDrives) {
  // Each row holds a label for the trace, a call to one setter and the exact records it may cause.
  // A setter that touched a neighbouring variable would add a line and fail. The title font is
  // left to the half size test above.
  const struct {
    const char* m_setter;
    std::function<void(Look<float>*)> m_set;
    Lines m_lines;
  } cases[] = {
      {"setTitle", [](Look<float>* p_look) { p_look->setTitle(String("Display")); }, {"String Title_String=Display"}},
      {"setTitleColor", [](Look<float>* p_look) { p_look->setTitleColor(ColorRGBA<float>(1, 0.5f, 0, 0.25f)); },
       {"ColorRGBFloat Title_Color"}},
      {"setBackgroundColor", [](Look<float>* p_look) { p_look->setBackgroundColor(ColorRGBA<float>(1, 0, 0, 1)); },
       {"ColorRGBAFloat Background_Color"}},
      {"setBackgroundImageGUIDRef", [](Look<float>* p_look) { p_look->setBackgroundImageGUIDRef(IMAGE); },
       {"GUID Background_Image"}},
      {"setBackgroundImageSubDataID", [](Look<float>* p_look) { p_look->setBackgroundImageSubDataID(5); },
       {"UInt32 Background_Image_SubImageID=5"}},
      {"setBackgroundType", [](Look<float>* p_look) { p_look->setBackgroundType(BackgroundTypeEnum::IMAGE); },
       {"Bool Background_Color_Hidden=TRUE", "Bool Background_Image_Hidden=FALSE"}},
      {"setBorder", [](Look<float>* p_look) { p_look->setBorder(BorderTypeEnum::THIN); }, {"Feature ThinBorder"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_setter);
    // A fresh look for each row keeps one setter's stored state from influencing the next.
    Look<float>* look = new Look<float>();
    look->forget();
    c.m_set(look);
    // Compares lines() and not writes(), since setBorder shows up as a feature selection and would
    // otherwise look like no effect at all.
    EXPECT_EQ(look->lines(), c.m_lines);
    look->release();
  }
  Look<float>* look = new Look<float>();
  look->setTitleColor(ColorRGBA<float>(1, 0.5f, 0, 0.25f));
  EXPECT_TRUE(look->value<zor::ColorRGB<float>>("Title_Color") == zor::ColorRGB<float>(1, 0.5f, 0));
  // The alpha that the look doesn't receive is still stored in the widget, so the getter returns
  // the full colour.
  EXPECT_EQ(look->getTitleColor().a, 0.25f);
  look->forget();
  // The getMutable accessors hand out the field itself, so a change made through them reaches the
  // look only with a later update or setter call. That is why no line is recorded here.
  look->getMutableTitleFont().m_bold = TRUE;
  look->getMutableBackgroundColor().r = 0.0f;
  EXPECT_TRUE(look->lines().empty());
  look->release();
}

TEST_F(FrameBoxWidgetTest, AnEqualValueIsSkippedOnlyWhenAskedAndALockedSetterOnlyStores) {
  Look<float>* look = new Look<float>();
  look->forget();
  look->setTitle(String("Frame"));
  look->setBorder(BorderTypeEnum::NORMAL);
  EXPECT_EQ(look->lines(), (Lines{"String Title_String=Frame", "Feature Normal"})) << "unchanged is still written";
  // From here until endSkipUnchanged, a setter compares with the stored value first and leaves the
  // look alone when they are equal.
  look->beginSkipUnchanged();
  look->forget();
  look->setTitle(String("Frame"));
  look->setBorder(BorderTypeEnum::NORMAL);
  // Passes the widget's own font back in, which covers the comparison of a whole font description
  // as well as the string and the enumeration above.
  look->setTitleFont(look->getTitleFont());
  EXPECT_EQ(look->lines(), Lines{});
  (void)look->endSkipUnchanged();
  // Under the lock the setters still change the fields, as the getters below show, but record
  // neither variables nor features.
  look->lockAspectUpdate();
  look->forget();
  look->setTitle(String("Display"));
  look->setBackgroundType(BackgroundTypeEnum::NONE);
  look->setBorder(BorderTypeEnum::NONE);
  EXPECT_EQ(look->lines(), Lines{});
  EXPECT_EQ(zor_gui_test::text(look->getTitle()), "Display");
  EXPECT_EQ(look->getBackgroundType(), BackgroundTypeEnum::NONE);
  EXPECT_EQ(look->getBorder(), BorderTypeEnum::NONE);
  look->release();
}

// The update selects the border even while locked, so a look rebuilt from its template gets it;
// a state the look lacks falls back to "Normal".
TEST_F(FrameBoxWidgetTest, TheUpdateSelectsTheBorderEvenWhileLockedFallingBackToNormal) {
  // m_refused names the feature the look turns down, with an empty string meaning none. A refused
  // "NoBorder" gives two attempts, "NoBorder" and then "Normal". A refused "Normal" gives a single
  // attempt, because there is nothing further to fall back to. The unknown value 9 goes straight
  // to "Normal".
  const struct {
    BorderTypeEnum m_border;
    const char* m_refused;
    Lines m_selections;
  } cases[] = {
      {BorderTypeEnum::NONE, "", {"Feature NoBorder"}},
      {BorderTypeEnum::NONE, "NoBorder", {"Feature NoBorder", "Feature Normal"}},
      {BorderTypeEnum::THIN, "", {"Feature ThinBorder"}},
      {BorderTypeEnum::THIN, "ThinBorder", {"Feature ThinBorder", "Feature Normal"}},
      {BorderTypeEnum::NORMAL, "Normal", {"Feature Normal"}},
      {static_cast<BorderTypeEnum>(9), "", {"Feature Normal"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.m_border)) + " refusing " + c.m_refused);
    Look<double>* look = new Look<double>();
    look->refusePart(c.m_refused);
    look->forget();
    look->setBorder(c.m_border);
    // The unlocked setter goes through the same attempts, in the same order, as the locked update
    // further down.
    EXPECT_EQ(look->lines(), c.m_selections);
    look->lockAspectUpdate();
    look->forget();
    look->updateUnfoldedAspect();
    Lines features;
    for (const std::string& line : look->lines()) {
      // An rfind limited to position 0 is a prefix test. It picks out the selections, since
      // lines() also contains the PageIndex write.
      if (line.rfind("Feature ", 0) == 0) {
        features.push_back(line);
      }
    }
    EXPECT_EQ(features, c.m_selections) << "a locked update still selects the feature";
    EXPECT_EQ(look->writes(), Lines{"UInt32 PageIndex=0"}) << "and writes nothing of its own";
    look->release();
  }
}

TEST_F(FrameBoxWidgetTest, ItsOwnAspectVariablesAreTheFifteenItWrites) {
  // A sample of the fifteen, which are the ten title and font names in TITLE_AND_FONT plus five
  // for the background.
  for (const char* own : {"Title_String", "Title_Color", "Title_Font_Family", "Title_Font_HalfSize",
                          "Title_Font_Raster", "Background_Color_Hidden", "Background_Color",
                          "Background_Image_Hidden", "Background_Image", "Background_Image_SubImageID"}) {
    EXPECT_TRUE(zor::FrameBoxWidget<float>::isWidgetAspectVariable(String(own))) << own;
  }
  // Near misses: a name the frame window uses in place of the half size, a wrong capital, a button
  // the box lacks and an unknown image suffix. Matching is exact and case-sensitive.
  for (const char* other : {"Title_Font_Height", "title_String", "Buttons_Exit_Hidden", "Background_Image_Stretch"}) {
    EXPECT_FALSE(zor::FrameBoxWidget<double>::isWidgetAspectVariable(String(other))) << other;
  }
  IFrameBoxWidget<float>* box = zor_createObject<IFrameBoxWidget<float>>();
  EXPECT_TRUE(box->setFeedbackValue(String("PageIndex"))) << "the widget's own stay its own";
  EXPECT_TRUE(box->setFeedbackValue(String("Title_Font_HalfSize")));
  EXPECT_FALSE(box->setFeedbackValue(String("Title_Font_Height")));
  box->release();
}

// ---- Documents ----

TEST_F(FrameBoxWidgetTest, TheEnumerationsAreNamedInTextAndEveryFormatKeepsTheFields) {
  IFrameBoxWidget<double>* box = zor_createObject<IFrameBoxWidget<double>>();
  zor_gui_test::fillFrameBox<double>(box);
  const std::string xml = zor_core_test::document(box, "xml");
  // These pieces pin the exact spelling in the text formats, including the spaces XML puts around
  // a value, which a round trip alone would not notice.
  for (const char* piece : {"<backgroundType> COLOR_IMAGE </backgroundType>", "<border> THIN </border>",
                            "<title> \"Display\" </title>"}) {
    EXPECT_NE(xml.find(piece), std::string::npos) << piece << " in " << xml;
  }
  const std::string json = zor_core_test::document(box, "json");
  for (const char* piece : {"\"backgroundType\":\"COLOR_IMAGE\"", "\"border\":\"THIN\""}) {
    EXPECT_NE(json.find(piece), std::string::npos) << piece << " in " << json;
  }
  zor_widget_test::writeWidgetSeeds(box, "frame_box_double");
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    zor::Array<unsigned char> bytes;
    ASSERT_TRUE(zor_saveToData(box, bytes, String(format), FALSE, String()));
    zor::IObject* loaded = zor_loadFromData(bytes, String(format), String());
    ASSERT_NE(loaded, nullptr);
    // The loader returns the base interface, so the cast also proves that the double variant came
    // back. Both pointers refer to one object, hence the single release through loaded.
    auto* back = dynamic_cast<IFrameBoxWidget<double>*>(loaded);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getBorder(), BorderTypeEnum::THIN);
    EXPECT_EQ(back->getBackgroundType(), BackgroundTypeEnum::COLOR_IMAGE);
    EXPECT_TRUE(back->getTitleFont() == box->getTitleFont());
    EXPECT_EQ(back->getBackgroundImageGUIDRef(), IMAGE);
    EXPECT_EQ(back->getBackgroundImageSubDataID(), 7u);
    // Comparing the whole documents also covers the fields that have no check of their own above.
    EXPECT_EQ(zor_core_test::document(loaded, format), zor_core_test::document(box, format));
    loaded->release();
  }
  box->release();
}

// The enumerations' byte starts at 0 when the key is missing; every other key keeps clear's value.
TEST_F(FrameBoxWidgetTest, AFileWithoutSomeKeysReadsNoneForTheEnumerationsAndClearsValuesForTheRest) {
  IFrameBoxWidget<float>* box = zor_createObject<IFrameBoxWidget<float>>();
  zor_gui_test::fillFrameBox<float>(box);
  // The filled box holds COLOR_IMAGE and THIN, so the NONE values below come from the missing keys
  // and not from the source object.
  zor::IObject* loaded = zor_gui_test::reloadXmlWithout(box, {"backgroundType", "border", "titleFont", "title"});
  ASSERT_NE(loaded, nullptr);
  auto* back = dynamic_cast<IFrameBoxWidget<float>*>(loaded);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getBackgroundType(), BackgroundTypeEnum::NONE);
  EXPECT_EQ(back->getBorder(), BorderTypeEnum::NONE);
  EXPECT_TRUE(back->getTitleFont() == FontDescription(String("Liberation Sans"), 10.0f, FALSE, FALSE, FALSE, FALSE));
  EXPECT_EQ(zor_gui_test::text(back->getTitle()), "Frame");
  // The colour's key was left in the file, so the filled value returns instead of the default.
  EXPECT_TRUE(back->getTitleColor() == box->getTitleColor());
  EXPECT_EQ(back->getBackgroundImageGUIDRef(), IMAGE);
  loaded->release();
  box->release();
}

// ---- References ----

TEST_F(FrameBoxWidgetTest, TheBackgroundImageIsATextureReferenceBesideTheWidgetsAndAMapRenamesIt) {
  IFrameBoxWidget<double>* box = zor_createObject<IFrameBoxWidget<double>>();
  zor::HashMultiSet<String, GUID_t> none;
  box->collectResourceGUIDReferences(TRUE, none);
  // A new box has a null image GUID, and a null GUID is not collected as a reference.
  EXPECT_EQ(none.getSize(), 0u);
  zor_gui_test::fillFrameBox<double>(box);
  zor::HashMultiSet<String, GUID_t> refs;
  box->collectResourceGUIDReferences(TRUE, refs);
  // Two entries: the background image under "Textures" and the widget's own under "Templates".
  EXPECT_EQ(refs.getSize(), 2u);
  EXPECT_TRUE(refs.check(String("Textures"), IMAGE));
  EXPECT_NE(refs.find(String("Templates")), refs.end()) << "the widget's own reference comes too";

  const GUID_t renamed = zor_makeGUID("8192a3b4-c5d6-4e7f-8081-92a3b4c5d6e7");
  zor::HashMap<GUID_t, GUID_t> map;
  // The map leads both ways on purpose. Looking up IMAGE gives renamed, and looking that result up
  // again would give IMAGE back, so ending on renamed shows that the replacement isn't chained.
  map.pushBack(IMAGE, renamed, nullptr);
  map.pushBack(renamed, IMAGE, nullptr);
  box->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_EQ(box->getBackgroundImageGUIDRef(), renamed) << "one lookup per field";
  EXPECT_EQ(box->getBackgroundImageSubDataID(), 7u);
  box->release();
}

}  // namespace frame_box_widget_test
