// The picture box: its defaults and clear, the look an update and each setter write (the
// background by type, the image's anchors by its locks, the stretch flag), the border's feature
// under the lock and without the state, what a document without some keys reads, and the
// background image among the references.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/gui/i_picture_box_widget.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/wrappers/w_picture_box_widget.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/box_widgets_fill.h"
#include "zor_gui/widgets/picture_box_widget.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_gui/widgets/window_widget_fillers.h"
#include "zor_project/aspects/widget_seeds.h"

namespace picture_box_widget_test {

using zor::BackgroundTypeEnum;
using zor::BorderTypeEnum;
using zor::ColorRGBA;
using zor::GUID_t;
using zor::IPictureBoxWidget;
using zor::String;
// The picture box with its calls to the look logged. lines() holds both variable writes and the
// selection of features or actions, writes() the variable writes alone; choose by whether the
// selections matter to the test.
template <typename T>
using Look = zor_gui_test::RecordingLook<zor::WPictureBoxWidget<T>>;
typedef std::vector<std::string> Lines;

class PictureBoxWidgetTest : public zor_gui_test::GuiTest {};

// The clone test expects this GUID in a box filled by fillPictureBox, so it has to stay equal to
// the one the filler uses.
const GUID_t IMAGE = zor_makeGUID("708192a3-b4c5-4d6e-9f70-8192a3b4c5d6");
// Compared with == and no tolerance, so the channels are built by the same division by 255;
// rounded decimals such as 0.878f would not match.
const ColorRGBA<float> GREY(224.0f / 255.0f, 223.0f / 255.0f, 227.0f / 255.0f, 1.0f);
// The last three writes of an update with both locks on and no stretch. A locked side gives anchor
// 21 and an unlocked one gives 8, each axis on its own.
const Lines LOCKED_IMAGE = {"UInt8 Background_Image_WidthAnchor=21", "UInt8 Background_Image_HeightAnchor=21",
                            "Bool Background_Image_Stretch=FALSE"};

// Joins the parts in order, so that one comparison checks the content and the order of a whole
// update.
Lines concat(std::initializer_list<Lines> p_parts) {
  Lines out;
  for (const Lines& part : p_parts) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// The look's calls less the action the widget level selects.
template <typename L>
Lines withoutAction(const L* p_look) {
  Lines out;
  for (const std::string& line : p_look->lines()) {
    // rfind with position 0 can match only at the start of the line, so a line that holds "Action
    // " further on is kept. The order of the others is unchanged, so exact comparison still works.
    if (line.rfind("Action ", 0) != 0) {
      out.push_back(line);
    }
  }
  return out;
}

// Used before and after clear(), so the constructor and clear() cannot drift apart unnoticed. An
// image counts as unset by two fields together: a null GUID and the sub-data ID 4294967294.
template <typename T>
void expectDefaults(IPictureBoxWidget<T>* p_box) {
  EXPECT_TRUE(p_box->getBackgroundColor() == GREY);
  EXPECT_EQ(p_box->getBackgroundImageGUIDRef(), GUID_t());
  EXPECT_EQ(p_box->getBackgroundImageSubDataID(), 4294967294u);
  EXPECT_EQ(p_box->getBackgroundType(), BackgroundTypeEnum::COLOR);
  EXPECT_EQ(p_box->getBorder(), BorderTypeEnum::NORMAL);
  EXPECT_TRUE(p_box->isImageWidthLock());
  EXPECT_TRUE(p_box->isImageHeightLock());
  EXPECT_FALSE(p_box->isImageStretch());
}

TEST_F(PictureBoxWidgetTest, ANewPictureBoxAndAClearedOneHaveTheStandardFields) {
  IPictureBoxWidget<float>* single = zor_createObject<IPictureBoxWidget<float>>();
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(zor_gui_test::text(single->getClassName()), "PictureBoxWidget{float}");
  expectDefaults(single);
  single->release();
  IPictureBoxWidget<double>* box = zor_createObject<IPictureBoxWidget<double>>();
  ASSERT_NE(box, nullptr);
  expectDefaults(box);
  // The filler moves fields off their defaults first; without it the check after clear() would
  // pass even if clear() did nothing.
  zor_gui_test::fillPictureBox<double>(box);
  box->clear();
  expectDefaults(box);
  box->release();
}

// The unfolded new box: the colour shown, the image hidden, both anchors on the image's own size
// and no stretch, in the "Normal" border; unlocked, the anchors reach the far edges.
TEST_F(PictureBoxWidgetTest, AnUnfoldedNewBoxShowsItsColourAndAnchorsTheImageToItsOwnSize) {
  Look<float>* look = new Look<float>();
  look->forget();
  look->updateUnfoldedAspect();
  // The log gives a colour's type and name but not its value, which is why the colour is read back
  // separately below.
  EXPECT_EQ(withoutAction(look), concat({{"UInt32 PageIndex=0", "Feature Normal", "Bool Background_Color_Hidden=FALSE",
                                    "Bool Background_Image_Hidden=TRUE", "ColorRGBAFloat Background_Color"},
                                   LOCKED_IMAGE}));
  EXPECT_TRUE(look->value<ColorRGBA<float>>("Background_Color") == GREY);
  EXPECT_STREQ(look->getSelectedAspectFeature().getData(), "Normal");
  look->getMutableBackgroundColor() = ColorRGBA<float>(0, 0, 0, 0);
  // With the locks off both anchors go from 21 to 8. The setters write too, so the log is emptied
  // again and the values read below come from the update.
  look->setImageWidthLock(FALSE);
  look->setImageHeightLock(FALSE);
  look->forget();
  look->updateUnfoldedAspect();
  EXPECT_EQ(look->value<uint8_t>("Background_Image_WidthAnchor"), 8u);
  EXPECT_EQ(look->value<uint8_t>("Background_Image_HeightAnchor"), 8u);
  look->release();
}

// The update by background type: the flags, only the values of what is shown, then always the
// anchors and the stretch flag.
TEST_F(PictureBoxWidgetTest, TheUpdateWritesWhatTheBackgroundTypeShows) {
  // NONE writes the two hidden flags and no values, and IMAGE adds the GUID and sub-image ID but
  // no colour. A number outside the named types, here 200, is handled like COLOR_IMAGE: hidden is
  // decided by excluding types, so an unknown one shows both.
  const struct {
    BackgroundTypeEnum m_type;
    Lines m_background;
  } cases[] = {
      {BackgroundTypeEnum::NONE, {"Bool Background_Color_Hidden=TRUE", "Bool Background_Image_Hidden=TRUE"}},
      {BackgroundTypeEnum::IMAGE,
       {"Bool Background_Color_Hidden=TRUE", "Bool Background_Image_Hidden=FALSE", "GUID Background_Image",
        "UInt32 Background_Image_SubImageID=2"}},
      {BackgroundTypeEnum::COLOR_IMAGE,
       {"Bool Background_Color_Hidden=FALSE", "Bool Background_Image_Hidden=FALSE", "ColorRGBAFloat Background_Color",
        "GUID Background_Image", "UInt32 Background_Image_SubImageID=2"}},
      {static_cast<BackgroundTypeEnum>(200),
       {"Bool Background_Color_Hidden=FALSE", "Bool Background_Image_Hidden=FALSE", "ColorRGBAFloat Background_Color",
        "GUID Background_Image", "UInt32 Background_Image_SubImageID=2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.m_type));
    Look<double>* look = new Look<double>();
    // The image is set for each type, even those that hide it, so its absence from the NONE case
    // is due to the type and not to an unset image.
    look->setBackgroundImageGUIDRef(IMAGE);
    look->setBackgroundImageSubDataID(2);
    look->setBackgroundType(c.m_type);
    look->setImageStretch(TRUE);
    look->forget();
    look->updateUnfoldedAspect();
    // writes() leaves out the border's feature and the action, so neither appears in the expected
    // list.
    EXPECT_EQ(look->writes(), concat({{"UInt32 PageIndex=0"},
                                      c.m_background,
                                      {"UInt8 Background_Image_WidthAnchor=21", "UInt8 Background_Image_HeightAnchor=21",
                                       "Bool Background_Image_Stretch=TRUE"}}));
    look->release();
  }
}

TEST_F(PictureBoxWidgetTest, EachSetterWritesTheVariablesItDrives) {
  const struct {
    const char* m_setter;
    // Each case is a callable on a fresh box, so a setter's effect cannot leak into the next case.
    std::function<void(Look<float>*)> m_set;
    Lines m_lines;
  } cases[] = {
      {"setBackgroundColor", [](Look<float>* p_look) { p_look->setBackgroundColor(ColorRGBA<float>(1, 0, 0, 1)); },
       {"ColorRGBAFloat Background_Color"}},
      {"setBackgroundImageGUIDRef", [](Look<float>* p_look) { p_look->setBackgroundImageGUIDRef(IMAGE); },
       {"GUID Background_Image"}},
      {"setBackgroundImageSubDataID", [](Look<float>* p_look) { p_look->setBackgroundImageSubDataID(9); },
       {"UInt32 Background_Image_SubImageID=9"}},
      {"setBackgroundType", [](Look<float>* p_look) { p_look->setBackgroundType(BackgroundTypeEnum::COLOR_IMAGE); },
       {"Bool Background_Color_Hidden=FALSE", "Bool Background_Image_Hidden=FALSE"}},
      {"setBorder", [](Look<float>* p_look) { p_look->setBorder(BorderTypeEnum::NONE); }, {"Feature NoBorder"}},
      {"setImageWidthLock", [](Look<float>* p_look) { p_look->setImageWidthLock(FALSE); },
       {"UInt8 Background_Image_WidthAnchor=8"}},
      {"setImageHeightLock", [](Look<float>* p_look) { p_look->setImageHeightLock(TRUE); },
       {"UInt8 Background_Image_HeightAnchor=21"}},
      {"setImageStretch", [](Look<float>* p_look) { p_look->setImageStretch(TRUE); },
       {"Bool Background_Image_Stretch=TRUE"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_setter);
    Look<float>* look = new Look<float>();
    // With NONE nothing of the background is shown, and the colour and image setters must still
    // write: they do not look at the type. The type's own setter writes the two hidden flags and
    // leaves the values to the next update.
    look->setBackgroundType(BackgroundTypeEnum::NONE);
    look->forget();
    c.m_set(look);
    // The whole log is compared, so a setter that ran a full update would fail here. The height
    // lock is already TRUE and still written, as equal values are skipped only on request.
    EXPECT_EQ(look->lines(), c.m_lines) << "the colour and the image are written whatever the type";
    look->release();
  }
}

TEST_F(PictureBoxWidgetTest, AnEqualValueIsSkippedOnlyWhenAskedAndALockedSetterOnlyStores) {
  Look<float>* look = new Look<float>();
  look->forget();
  // GREY is the colour the box already has. Both calls are written, which shows that there is no
  // change check by default.
  look->setBackgroundColor(GREY);
  look->setBackgroundColor(GREY);
  EXPECT_EQ(look->writeCount("Background_Color"), 2u);
  look->beginSkipUnchanged();
  look->forget();
  look->setBackgroundColor(GREY);
  // The three values match what is stored, so with skipping on neither a variable nor a feature
  // reaches the look.
  look->setImageWidthLock(TRUE);
  look->setBorder(BorderTypeEnum::NORMAL);
  EXPECT_EQ(look->lines(), Lines{});
  (void)look->endSkipUnchanged();
  // Under the lock a setter changes the field and leaves the look alone, the border's feature
  // included. The getters below confirm that the values were stored.
  look->lockAspectUpdate();
  look->forget();
  look->setImageStretch(TRUE);
  look->setBackgroundImageGUIDRef(IMAGE);
  look->setBorder(BorderTypeEnum::THIN);
  EXPECT_EQ(look->lines(), Lines{});
  EXPECT_TRUE(look->isImageStretch());
  EXPECT_EQ(look->getBackgroundImageGUIDRef(), IMAGE);
  EXPECT_EQ(look->getBorder(), BorderTypeEnum::THIN);
  look->release();
}

// The update selects the border even while locked; a state the look lacks falls back to "Normal".
TEST_F(PictureBoxWidgetTest, TheUpdateSelectsTheBorderEvenWhileLockedFallingBackToNormal) {
  // The state of the border itself is tried first, and "Normal" follows if the look refuses it, so
  // a refusal leaves two lines in the log. The number 5 has no state of its own and goes to
  // "Normal" at once.
  const struct {
    BorderTypeEnum m_border;
    const char* m_refused;
    Lines m_selections;
  } cases[] = {
      {BorderTypeEnum::NONE, "", {"Feature NoBorder"}},
      {BorderTypeEnum::NONE, "NoBorder", {"Feature NoBorder", "Feature Normal"}},
      {BorderTypeEnum::THIN, "", {"Feature ThinBorder"}},
      {BorderTypeEnum::THIN, "ThinBorder", {"Feature ThinBorder", "Feature Normal"}},
      {static_cast<BorderTypeEnum>(5), "", {"Feature Normal"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.m_border)) + " refusing " + c.m_refused);
    Look<float>* look = new Look<float>();
    look->refusePart(c.m_refused);
    look->forget();
    look->setBorder(c.m_border);
    EXPECT_EQ(look->lines(), c.m_selections);
    // The same selections are expected again from an update under the lock. Here setBorder() and
    // the update part ways: a locked setter selects nothing, a locked update still selects the
    // border.
    look->lockAspectUpdate();
    look->forget();
    look->updateUnfoldedAspect();
    // Beyond the selections only PageIndex is written, so the lock does hold back the background,
    // the anchors and the stretch flag.
    EXPECT_EQ(withoutAction(look), concat({{"UInt32 PageIndex=0"}, c.m_selections}));
    look->release();
  }
}

TEST_F(PictureBoxWidgetTest, ItsOwnAspectVariablesAreTheEightItWrites) {
  // Asked through the static function, so no box is needed. The answer covers the picture box's
  // own level and not that of the widget below it.
  for (const char* own : {"Background_Color_Hidden", "Background_Color", "Background_Image_Hidden", "Background_Image",
                          "Background_Image_SubImageID", "Background_Image_WidthAnchor",
                          "Background_Image_HeightAnchor", "Background_Image_Stretch"}) {
    EXPECT_TRUE(zor::PictureBoxWidget<float>::isWidgetAspectVariable(String(own))) << own;
  }
  // PageIndex is refused here because it belongs to the widget level. The setFeedbackValue() call
  // below accepts it, since a box answers for both levels. The match is sensitive to case, as
  // "Background_Image_stretch" shows.
  for (const char* other : {"Title_String", "Background_Image_stretch", "imageStretch", "PageIndex"}) {
    EXPECT_FALSE(zor::PictureBoxWidget<double>::isWidgetAspectVariable(String(other))) << other;
  }
  IPictureBoxWidget<double>* box = zor_createObject<IPictureBoxWidget<double>>();
  EXPECT_TRUE(box->setFeedbackValue(String("PageIndex")));
  EXPECT_TRUE(box->setFeedbackValue(String("Background_Image_WidthAnchor")));
  EXPECT_FALSE(box->setFeedbackValue(String("Title_String")));
  box->release();
}

// ---- Documents ----

TEST_F(PictureBoxWidgetTest, EveryFormatKeepsTheFieldsWithTheEnumerationsNamedInText) {
  IPictureBoxWidget<float>* box = zor_createObject<IPictureBoxWidget<float>>();
  zor_gui_test::fillPictureBox<float>(box);
  const std::string xml = zor_core_test::document(box, "xml");
  for (const char* piece : {"<backgroundType> IMAGE </backgroundType>", "<border> NONE </border>"}) {
    EXPECT_NE(xml.find(piece), std::string::npos) << piece << " in " << xml;
  }
  EXPECT_NE(zor_core_test::document(box, "json").find("\"border\":\"NONE\""), std::string::npos);
  zor_widget_test::writeWidgetSeeds(box, "picture_box");
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    zor::Array<unsigned char> bytes;
    ASSERT_TRUE(zor_saveToData(box, bytes, String(format), FALSE, String()));
    zor::IObject* loaded = zor_loadFromData(bytes, String(format), String());
    ASSERT_NE(loaded, nullptr);
    auto* back = dynamic_cast<IPictureBoxWidget<float>*>(loaded);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getBackgroundType(), BackgroundTypeEnum::IMAGE);
    // The filler sets both locks to FALSE and the stretch flag to TRUE, each the opposite of its
    // default, so a format that dropped one would be caught.
    EXPECT_FALSE(back->isImageWidthLock());
    EXPECT_FALSE(back->isImageHeightLock());
    EXPECT_TRUE(back->isImageStretch());
    EXPECT_EQ(back->getBackgroundImageSubDataID(), zor::ResourceID::SUB_DATA_ID_MAX);
    // Saving the loaded box again and comparing the two documents covers the fields that have no
    // check of their own above.
    EXPECT_EQ(zor_core_test::document(loaded, format), zor_core_test::document(box, format));
    loaded->release();
  }
  box->release();
}

// Of the box's own keys only "backgroundColor" is left: both enumerations read NONE, the flags
// keep clear's values.
TEST_F(PictureBoxWidgetTest, AnXmlDocumentWithOnlyTheColourReadsNoBackgroundTypeAndNoBorder) {
  IPictureBoxWidget<double>* box = zor_createObject<IPictureBoxWidget<double>>();
  zor_gui_test::fillPictureBox<double>(box);
  // "backgroundImageID" carries both the GUID and the sub-data ID, so leaving out this one key
  // resets the two together.
  zor::IObject* loaded = zor_gui_test::reloadXmlWithout(
      box, {"backgroundImageID", "backgroundType", "border", "imageWidthLock", "imageHeightLock", "imageStretch"});
  ASSERT_NE(loaded, nullptr);
  auto* back = dynamic_cast<IPictureBoxWidget<double>*>(loaded);
  ASSERT_NE(back, nullptr);
  // The colour is the filler's and not the default grey, which proves that the document was read
  // and that the other values come from missing keys.
  EXPECT_TRUE(back->getBackgroundColor() == ColorRGBA<float>(0.9f, 0.8f, 0.7f, 0.6f));
  // A missing enumeration does not fall back to what clear() sets: the type reads NONE instead of
  // COLOR and the border NONE instead of NORMAL. A writer that leaves out these keys changes how
  // the box looks.
  EXPECT_EQ(back->getBackgroundType(), BackgroundTypeEnum::NONE);
  EXPECT_EQ(back->getBorder(), BorderTypeEnum::NONE);
  EXPECT_TRUE(back->isImageWidthLock());
  EXPECT_TRUE(back->isImageHeightLock());
  EXPECT_FALSE(back->isImageStretch());
  EXPECT_EQ(back->getBackgroundImageGUIDRef(), GUID_t());
  EXPECT_EQ(back->getBackgroundImageSubDataID(), 4294967294u);
  loaded->release();
  box->release();
}

// ---- Copies and references ----

TEST_F(PictureBoxWidgetTest, ACloneIsEqualAndItsImageIsItsOwn) {
  IPictureBoxWidget<float>* box = zor_createObject<IPictureBoxWidget<float>>();
  zor_gui_test::fillPictureBox<float>(box);
  auto* copy = dynamic_cast<IPictureBoxWidget<float>*>(box->clone());
  ASSERT_NE(copy, nullptr);
  // Two different reserved objects: each box has its own, so a change to one cannot reach the
  // other through it.
  EXPECT_NE(copy->getPictureBoxWidgetReserved(), box->getPictureBoxWidgetReserved());
  EXPECT_EQ(zor_core_test::document(copy, "xml"), zor_core_test::document(box, "xml"));
  // Changes the copy after the documents were found equal. The original must keep its image, which
  // it would not if the two shared it.
  copy->setBackgroundImageGUIDRef(GUID_t());
  EXPECT_EQ(box->getBackgroundImageGUIDRef(), IMAGE);
  copy->release();
  box->release();
}

TEST_F(PictureBoxWidgetTest, TheBackgroundImageIsATextureReferenceThatAMapRenamesOnce) {
  IPictureBoxWidget<double>* box = zor_createObject<IPictureBoxWidget<double>>();
  // A multi-set from a category name to GUIDs. An unset image adds no entry, so a collector of
  // references never meets the null GUID from here.
  zor::HashMultiSet<String, GUID_t> none;
  box->collectResourceGUIDReferences(TRUE, none);
  EXPECT_EQ(none.getSize(), 0u) << "an empty image is no reference";
  box->setBackgroundImageGUIDRef(IMAGE);
  box->setBackgroundImageSubDataID(4);
  zor::HashMultiSet<String, GUID_t> refs;
  box->collectResourceGUIDReferences(FALSE, refs);
  EXPECT_EQ(refs.getSize(), 1u);
  EXPECT_TRUE(refs.check(String("Textures"), IMAGE));

  const GUID_t renamed = zor_makeGUID("92a3b4c5-d6e7-4f80-9192-a3b4c5d6e7f8");
  zor::HashMap<GUID_t, GUID_t> map;
  map.pushBack(IMAGE, renamed, nullptr);
  // The map also leads back from the new GUID to the old one. A replacement that looked up its own
  // result would end at IMAGE again; ending at the new GUID shows a single lookup.
  map.pushBack(renamed, IMAGE, nullptr);
  box->replaceGUIDsWhereAvailable(FALSE, map);
  EXPECT_EQ(box->getBackgroundImageGUIDRef(), renamed);
  // The map renames the GUID alone. The sub-data ID, which picks the part within the resource,
  // stays at 4.
  EXPECT_EQ(box->getBackgroundImageSubDataID(), 4u);
  box->setBackgroundImageGUIDRef(GUID_t());
  // Even with an entry for the null GUID in the map the reference stays null, so the null check
  // has to come before the lookup.
  map.pushBack(GUID_t(), IMAGE, nullptr);
  box->replaceGUIDsWhereAvailable(FALSE, map);
  EXPECT_EQ(box->getBackgroundImageGUIDRef(), GUID_t()) << "a null reference stays null";
  box->release();
}

}  // namespace picture_box_widget_test
