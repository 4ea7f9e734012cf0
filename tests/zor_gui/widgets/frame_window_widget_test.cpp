// The frame window's fields: their defaults, what a page file without some of them reads, the
// background type by name in the text formats, and the background image among the references.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/gui/i_frame_window_widget.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/wrappers/w_frame_window_widget.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/frame_window_widget.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_gui/widgets/window_widget_fillers.h"

namespace frame_window_widget_test {

using zor::BackgroundTypeEnum;
using zor::String;

class FrameWindowWidgetTest : public zor_gui_test::GuiTest {};

// The look tests in the second namespace of this file use this GUID too, by its qualified name.
const zor::GUID_t IMAGE = zor_makeGUID("3c4d5e6f-7a8b-4c9d-8e0f-1a2b3c4d5e6f");

TEST_F(FrameWindowWidgetTest, ANewFrameWindowHasItsStandardLook) {
  zor::IFrameWindowWidget<float>* window = zor_createObject<zor::IFrameWindowWidget<float>>();
  EXPECT_EQ(zor_gui_test::text(window->getTitle()), "Frame");
  EXPECT_TRUE(window->getTitleColor() == zor::ColorRGBA<float>(0, 0, 0, 1));
  EXPECT_EQ(zor_gui_test::text(window->getTitleFont().m_family), "Liberation Sans");
  EXPECT_EQ(window->getTitleFont().m_size, 10.0f);
  EXPECT_FALSE(window->getTitleFont().m_bold);
  EXPECT_TRUE(window->getBackgroundColor() ==
              zor::ColorRGBA<float>(224.0f / 255.0f, 223.0f / 255.0f, 227.0f / 255.0f, 1.0f));
  // The default after construction is COLOR. A file that lacks the key reads NONE instead, as the
  // next test shows, so the two paths must not be assumed to agree.
  EXPECT_EQ(window->getBackgroundType(), BackgroundTypeEnum::COLOR);
  EXPECT_EQ(window->getBackgroundImageGUIDRef(), zor::GUID_t());
  // The unset sub data ID is 2^32 - 2, the same number the look tests expect in their SubImageID
  // records.
  EXPECT_EQ(window->getBackgroundImageSubDataID(), 4294967294u);
  EXPECT_TRUE(window->isMinimizeButton());
  EXPECT_TRUE(window->isExitButton());
  EXPECT_FALSE(window->isMinimized());
  window->release();
}

// The background type starts at NONE when its key is missing; every other key keeps clear's value.
TEST_F(FrameWindowWidgetTest, AFileWithoutTheBackgroundTypeReadsNoneWhileAMissingTitleKeepsFrame) {
  zor::IFrameWindowWidget<double>* window = zor_createObject<zor::IFrameWindowWidget<double>>();
  // Filled with values other than the defaults, so a field that returns to its default can be told
  // from one that was read from the file.
  zor_gui_test::fillFrameWindow<double>(window);
  zor::IObject* loaded = zor_gui_test::reloadXmlWithout(window, {"backgroundType", "title", "minimized"});
  ASSERT_NE(loaded, nullptr);
  auto* back = dynamic_cast<zor::IFrameWindowWidget<double>*>(loaded);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getBackgroundType(), BackgroundTypeEnum::NONE);
  EXPECT_EQ(zor_gui_test::text(back->getTitle()), "Frame");
  EXPECT_FALSE(back->isMinimized());
  // The title colour and the sub data ID stayed in the file, so they come back with the filled
  // values; 7 is the one the filler sets.
  EXPECT_TRUE(back->getTitleColor() == window->getTitleColor());
  EXPECT_EQ(back->getBackgroundImageSubDataID(), 7u);
  loaded->release();
  window->release();
}

// The type goes by name in XML and JSON; a number outside the enumeration stays a number.
TEST_F(FrameWindowWidgetTest, TheBackgroundTypeIsNamedInTextAndKeptWhenUnknown) {
  // The last row uses 7, which has no name. XML then shows the digits and JSON an unquoted number,
  // so a reader has to accept both a name and a number for this key.
  const struct {
    BackgroundTypeEnum m_type;
    const char* m_xml;
    const char* m_json;
  } cases[] = {
      {BackgroundTypeEnum::COLOR_IMAGE, "<backgroundType> COLOR_IMAGE </backgroundType>", "\"backgroundType\":\"COLOR_IMAGE\""},
      {BackgroundTypeEnum::NONE, "<backgroundType> NONE </backgroundType>", "\"backgroundType\":\"NONE\""},
      {static_cast<BackgroundTypeEnum>(7), "<backgroundType> 7 </backgroundType>", "\"backgroundType\":7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.m_type));
    zor::IFrameWindowWidget<float>* window = zor_createObject<zor::IFrameWindowWidget<float>>();
    window->setBackgroundType(c.m_type);
    const std::string xml = zor_core_test::document(window, "xml");
    EXPECT_NE(xml.find(c.m_xml), std::string::npos) << xml;
    EXPECT_NE(zor_core_test::document(window, "json").find(c.m_json), std::string::npos);
    // The binary formats go through the same loop, so the unknown 7 must survive all four formats
    // without being clamped or reset.
    for (const char* format : {"xml", "json", "zbf", "raw"}) {
      zor::Array<unsigned char> bytes;
      ASSERT_TRUE(zor_saveToData(window, bytes, String(format), FALSE, String()));
      zor::IObject* loaded = zor_loadFromData(bytes, String(format), String());
      ASSERT_NE(loaded, nullptr) << format;
      EXPECT_EQ(dynamic_cast<zor::IFrameWindowWidget<float>*>(loaded)->getBackgroundType(), c.m_type) << format;
      loaded->release();
    }
    window->release();
  }
}

TEST_F(FrameWindowWidgetTest, TheBackgroundImageIsATextureReferenceThatAMapReplaces) {
  zor::IFrameWindowWidget<float>* window = zor_createObject<zor::IFrameWindowWidget<float>>();
  zor::HashMap<zor::GUID_t, zor::GUID_t> map;
  const zor::GUID_t replacement = zor_makeGUID("9a8b7c6d-5e4f-4a3b-9c2d-1e0f9a8b7c6d");
  // The map has the replacement as its key and IMAGE as its value, so neither a null GUID nor
  // IMAGE is found in it yet.
  map.pushBack(replacement, IMAGE, nullptr);
  window->replaceGUIDsWhereAvailable(FALSE, map);
  // The null reference has no entry in the map and stays null.
  EXPECT_EQ(window->getBackgroundImageGUIDRef(), zor::GUID_t());
  zor::HashMultiSet<String, zor::GUID_t> none;
  window->collectResourceGUIDReferences(FALSE, none);
  EXPECT_EQ(none.getSize(), 0u);

  window->setBackgroundImageGUIDRef(IMAGE);
  window->replaceGUIDsWhereAvailable(FALSE, map);
  // IMAGE occurs in the map just as a value. Lookups go by key, so the reference is unchanged.
  EXPECT_EQ(window->getBackgroundImageGUIDRef(), IMAGE);
  // Now the map leads both ways. IMAGE becomes the replacement and stops there; a second lookup
  // would have turned it back into IMAGE.
  map.pushBack(IMAGE, replacement, nullptr);
  window->replaceGUIDsWhereAvailable(FALSE, map);
  EXPECT_EQ(window->getBackgroundImageGUIDRef(), replacement);
  zor::HashMultiSet<String, zor::GUID_t> refs;
  window->collectResourceGUIDReferences(FALSE, refs);
  // One entry, unlike the filled frame box with its two, because nothing but the image was set on
  // this window.
  EXPECT_EQ(refs.getSize(), 1u);
  EXPECT_NE(refs.find(String("Textures")), refs.end());
  window->release();
}

TEST_F(FrameWindowWidgetTest, ItsAspectVariablesAreNamedExactly) {
  for (const char* own : {"Title_String", "Title_Color", "Title_Font_Height", "Title_Font_Raster",
                          "Background_Color_Hidden", "Background_Image_SubImageID", "Buttons_Exit_Hidden"}) {
    EXPECT_TRUE(zor::FrameWindowWidget<float>::isWidgetAspectVariable(String(own))) << own;
  }
  // "Title_Font_HalfSize" belongs to the frame box, where this window has a height instead.
  // "PageIndex" is written by the window's update but isn't counted among the names this function
  // answers for.
  for (const char* other : {"title", "Title_Font_HalfSize", "Buttons_Maximize_Hidden", "PageIndex"}) {
    EXPECT_FALSE(zor::FrameWindowWidget<float>::isWidgetAspectVariable(String(other))) << other;
  }
}

}  // namespace frame_window_widget_test

namespace frame_window_widget_look_test {

using zor::BackgroundTypeEnum;
using zor::String;
using Look = zor_gui_test::RecordingLook<zor::WFrameWindowWidget<float>>;
typedef std::vector<std::string> Lines;

class FrameWindowLookTest : public zor_gui_test::GuiTest {};

// Ten records in write order, as for the frame box, except that the fifth is the line height. A
// font size of 10 gives 14, which is 1.4 times the size.
const Lines TITLE_AND_FONT = {
    "String Title_String=Frame",      "ColorRGBFloat Title_Color",     "String Title_Font_Family=Liberation Sans",
    "Float Title_Font_Size=10",       "Float Title_Font_Height=14",    "Bool Title_Font_Bold=FALSE",
    "Bool Title_Font_Italic=FALSE",   "Bool Title_Font_Underline=FALSE", "Bool Title_Font_StrikeOut=FALSE",
    "Bool Title_Font_Raster=FALSE",
};
// The look stores hidden flags while the widget stores whether a button is present, so the default
// TRUE of both buttons is written as FALSE.
const Lines BUTTONS = {"Bool Buttons_Minimize_Hidden=FALSE", "Bool Buttons_Exit_Hidden=FALSE"};

// The update by background type: each hidden flag, and only what is shown.
TEST_F(FrameWindowLookTest, TheUpdateWritesWhatTheBackgroundTypeShows) {
  // The order of the records depends on the type. With COLOR both hidden flags come before the
  // colour, but when colour and image are both shown the colour is written between the two flags.
  // The unknown value 9 gives the same records as COLOR_IMAGE. The sub image ID is the default,
  // since no row sets one.
  const struct {
    BackgroundTypeEnum m_type;
    Lines m_background;
  } cases[] = {
      {BackgroundTypeEnum::COLOR,
       {"Bool Background_Color_Hidden=FALSE", "Bool Background_Image_Hidden=TRUE", "ColorRGBAFloat Background_Color"}},
      {BackgroundTypeEnum::IMAGE,
       {"Bool Background_Color_Hidden=TRUE", "Bool Background_Image_Hidden=FALSE", "GUID Background_Image",
        "UInt32 Background_Image_SubImageID=4294967294"}},
      {BackgroundTypeEnum::NONE, {"Bool Background_Color_Hidden=TRUE", "Bool Background_Image_Hidden=TRUE"}},
      {BackgroundTypeEnum::COLOR_IMAGE,
       {"Bool Background_Color_Hidden=FALSE", "ColorRGBAFloat Background_Color", "Bool Background_Image_Hidden=FALSE",
        "GUID Background_Image", "UInt32 Background_Image_SubImageID=4294967294"}},
      {static_cast<BackgroundTypeEnum>(9),
       {"Bool Background_Color_Hidden=FALSE", "ColorRGBAFloat Background_Color", "Bool Background_Image_Hidden=FALSE",
        "GUID Background_Image", "UInt32 Background_Image_SubImageID=4294967294"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.m_type));
    Look* look = new Look();
    // White differs from the default grey, so the value check below proves that the stored colour
    // was written. The accessor itself notifies nothing; the update does the writing.
    look->getMutableBackgroundColor() = zor::ColorRGBA<float>(1, 1, 1, 1);
    look->setBackgroundType(c.m_type);
    look->forget();
    look->updateUnfoldedAspect();
    // The full sequence is page index, title and font, background, then buttons. Only the
    // background part varies with the type.
    Lines expected = {"UInt32 PageIndex=0"};
    expected.insert(expected.end(), TITLE_AND_FONT.begin(), TITLE_AND_FONT.end());
    expected.insert(expected.end(), c.m_background.begin(), c.m_background.end());
    expected.insert(expected.end(), BUTTONS.begin(), BUTTONS.end());
    EXPECT_EQ(look->writes(), expected);
    // NONE and IMAGE hide the colour and don't write it, so there is no value to read in those
    // rows.
    if (look->writeCount("Background_Color") != 0) {
      EXPECT_TRUE(look->value<zor::ColorRGBA<float>>("Background_Color") == zor::ColorRGBA<float>(1, 1, 1, 1));
    }
    look->release();
  }
}

TEST_F(FrameWindowLookTest, EachSetterWritesTheVariablesItDrives) {
  // Each row pairs one setter with the exact writes it may cause. The button setters write the
  // inverse, so setExitButton(FALSE) gives Hidden=TRUE. setMinimized has an empty list: it changes
  // the field and leaves the variables alone.
  const struct {
    const char* m_setter;
    std::function<void(Look*)> m_set;
    Lines m_writes;
  } cases[] = {
      {"setTitleFont", [](Look* p_look) {
         // Size 12 gives a height of 12 * 1.4 = 16.8, which the recorder prints as 16.7999992
         // because that is the nearest float. The eight records match the font part of a full
         // update.
         p_look->setTitleFont(zor::FontDescription(String("DejaVu Sans"), 12.0f, TRUE, FALSE, FALSE, TRUE));
       },
       {"String Title_Font_Family=DejaVu Sans", "Float Title_Font_Size=12", "Float Title_Font_Height=16.7999992",
        "Bool Title_Font_Bold=TRUE", "Bool Title_Font_Italic=FALSE", "Bool Title_Font_Underline=FALSE",
        "Bool Title_Font_StrikeOut=TRUE", "Bool Title_Font_Raster=FALSE"}},
      {"setTitle", [](Look* p_look) { p_look->setTitle(String("Hosts")); }, {"String Title_String=Hosts"}},
      {"setTitleColor", [](Look* p_look) { p_look->setTitleColor(zor::ColorRGBA<float>(1, 0, 0, 0.5f)); },
       {"ColorRGBFloat Title_Color"}},
      {"setBackgroundColor", [](Look* p_look) { p_look->setBackgroundColor(zor::ColorRGBA<float>(1, 0, 0, 0.5f)); },
       {"ColorRGBAFloat Background_Color"}},
      {"setBackgroundImageGUIDRef", [](Look* p_look) { p_look->setBackgroundImageGUIDRef(frame_window_widget_test::IMAGE); },
       {"GUID Background_Image"}},
      {"setBackgroundImageSubDataID", [](Look* p_look) { p_look->setBackgroundImageSubDataID(3); },
       {"UInt32 Background_Image_SubImageID=3"}},
      {"setBackgroundType", [](Look* p_look) { p_look->setBackgroundType(BackgroundTypeEnum::NONE); },
       {"Bool Background_Color_Hidden=TRUE", "Bool Background_Image_Hidden=TRUE"}},
      {"setMinimizeButton", [](Look* p_look) { p_look->setMinimizeButton(FALSE); },
       {"Bool Buttons_Minimize_Hidden=TRUE"}},
      {"setExitButton", [](Look* p_look) { p_look->setExitButton(FALSE); }, {"Bool Buttons_Exit_Hidden=TRUE"}},
      {"setMinimized", [](Look* p_look) { p_look->setMinimized(TRUE); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_setter);
    Look* look = new Look();
    look->forget();
    c.m_set(look);
    EXPECT_EQ(look->writes(), c.m_writes);
    look->release();
  }
  Look* look = new Look();
  look->setTitleColor(zor::ColorRGBA<float>(1, 0, 0, 0.5f));
  // Alpha stays in the widget, while the look receives RGB alone.
  EXPECT_EQ(look->getTitleColor().a, 0.5f);
  EXPECT_TRUE(look->value<zor::ColorRGB<float>>("Title_Color") == zor::ColorRGB<float>(1, 0, 0));
  look->setMinimized(TRUE);
  // The minimized state isn't visible in any write, so a clone is used to show that it is really
  // stored and copied. The clone is an object of its own and needs its own release.
  zor::IObject* copy = look->clone();
  EXPECT_TRUE(dynamic_cast<zor::IFrameWindowWidget<float>*>(copy)->isMinimized());
  copy->release();
  look->release();
}

TEST_F(FrameWindowLookTest, AnEqualValueIsSkippedWhenAskedAndALockedUpdateOnlyStores) {
  Look* look = new Look();
  look->beginSkipUnchanged();
  look->forget();
  // "Hosts" differs from the default "Frame" and is written. The repeat is equal and skipped, and
  // so is the exit button, which is already TRUE, leaving one record out of three calls.
  look->setTitle(String("Hosts"));
  look->setTitle(String("Hosts"));
  look->setExitButton(TRUE);
  EXPECT_EQ(look->writes(), Lines{"String Title_String=Hosts"});
  (void)look->endSkipUnchanged();
  look->forget();
  // With skipping ended, the same title is written again although nothing changed.
  look->setTitle(String("Hosts"));
  EXPECT_EQ(look->writes(), Lines{"String Title_String=Hosts"});
  look->lockAspectUpdate();
  look->forget();
  look->setTitle(String("Sessions"));
  look->setBackgroundType(BackgroundTypeEnum::IMAGE);
  // A locked update doesn't write the stored values either. The checks below count single
  // variables instead of expecting an empty record, so they don't depend on what else a locked
  // update may write, such as the page index.
  look->updateUnfoldedAspect();
  EXPECT_EQ(look->writeCount("Title_String"), 0u);
  EXPECT_EQ(look->writeCount("Background_Image_Hidden"), 0u);
  EXPECT_EQ(zor_gui_test::text(look->getTitle()), "Sessions");
  look->release();
}

}  // namespace frame_window_widget_look_test
