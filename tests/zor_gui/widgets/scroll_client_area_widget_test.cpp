// The scroll client area: the scroll pass from the sizes its look reports, the offsets it keeps
// within them, the bars' flags, the background and border it shows and the variables it owns.
// Identity, copies and round trips are the module walk's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "zor_common/layout/rect_size.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/wrappers/w_scroll_bar_widget.h"
#include "zor_common/wrappers/w_scroll_client_area_widget.h"
#include "zor_core/every_class_checks.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/scroll_client_area_widget.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_scroll_client_area_widget_test {

using namespace zor;
using zor_gui_test::GuiTest;

// The area is tested mostly against a scripted look: a test states the sizes the look would
// report, runs updateUnfoldedAspect() and reads back the offsets kept and the bar, view and
// background variables written. The pass turns those sizes into a range for each axis, and the
// offset setters hold to the same range afterwards. Locking and skipping decide whether a change
// is written at all. The later tests use unwrapped widgets, where a real template, the stored
// variables and the document formats matter.
class ScrollClientAreaWidgetTest : public GuiTest {};

// T is the type of the widget's own numbers; the sizes scripted and most values written to the
// look are float even when T is double.
template <typename T>
using Area = zor_gui_test::RecordingLook<WScrollClientAreaWidget<T>>;

// An area whose look reports the visible width and height p_visible, the content before the
// origin p_under and beyond it p_over.
template <typename T>
Area<T>* area(RectSize<float> p_visible, RectSize<float> p_under, RectSize<float> p_over) {
  // The caller holds the only reference and releases it. No pass has run yet, so a test can still
  // change the widget before the first one.
  Area<T>* made = new Area<T>();
  made->scriptFeedback("ClientView_ContainerSizeOnScreen", p_visible);
  made->scriptFeedback("ClientView_MaxUnderContainerSize", p_under);
  made->scriptFeedback("ClientView_MaxOverContainerSize", p_over);
  return made;
}

TEST_F(ScrollClientAreaWidgetTest, TheScrollPassDerivesTheRangeAndKeepsTheOffsetWithinIt) {
  // The sizes and the starting offset go in; whether the bar is enabled, its two limits and the
  // offset left after the pass come out.
  struct Case {
    float m_under;
    float m_over;
    double m_border;
    double m_offset;
    bool m_scrollable;
    float m_min;
    float m_max;
    double m_kept;
  };
  // The lower limit is minus the content before the origin, the upper one the content beyond it
  // plus the inner border minus the visible 100: 102 gives 2, and 102 with a border of 10 gives
  // 12. In the third case 50 - 100 is -50, below the lower limit of -30; the axis still scrolls,
  // and the offset ends at -50 because the upper limit is applied last.
  const Case cases[] = {
      {0, 100.5f, 0, 30, false, 0, 0, 0},  // an overhang of one unit or less does not scroll
      {0, 102, 0, 5, true, 0, 2, 2},
      {30, 50, 0, 0, true, -30, -50, -50},  // the upper bound wins
      {30, 200, 0, -80, true, -30, 100, -30},
      {0, 102, 10, 50, true, 0, 12, 12},  // the inner border lengthens the content
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.m_under) + " " + std::to_string(c.m_over) + " " + std::to_string(c.m_border));
    Area<double>* widget = area<double>(RectSize<float>(100, 100), RectSize<float>(c.m_under, 0),
                                        RectSize<float>(c.m_over, 10));
    widget->getMutableInnerBorder() = RectSize<double>(c.m_border, 0);
    // Written through the mutable reference, the offset is not limited on the way in, so the value
    // kept below is the work of the pass alone.
    widget->getMutableOffsetPositionX() = c.m_offset;
    widget->updateUnfoldedAspect();
    EXPECT_EQ(widget->value<bool_t>("HScrollBar_Enabled"), c.m_scrollable ? TRUE : FALSE);
    EXPECT_EQ(widget->value<bool_t>("HScrollBar_Hidden"), c.m_scrollable ? FALSE : TRUE);
    EXPECT_EQ(widget->getOffsetPositionX(), c.m_kept);
    EXPECT_EQ(widget->value<float>("HScrollBar_Value"), static_cast<float>(c.m_kept));
    EXPECT_EQ(widget->value<float>("ClientView_OffsetPosition_X"), static_cast<float>(c.m_kept));
    if (c.m_scrollable) {
      EXPECT_EQ(widget->value<float>("HScrollBar_Min"), c.m_min);
      EXPECT_EQ(widget->value<float>("HScrollBar_Max"), c.m_max);
      EXPECT_EQ(widget->value<float>("HScrollBar_SmallChange"), 8.0f);
      EXPECT_EQ(widget->value<float>("HScrollBar_LargeChange"), 40.0f);
    } else {
      // An axis that cannot scroll gets no limits written, though its value and the view's offset
      // are still written as 0.
      EXPECT_EQ(widget->writeCount("HScrollBar_Min"), 0u);
      EXPECT_EQ(widget->writeCount("HScrollBar_Max"), 0u);
    }
    // Nothing is taller than the view.
    EXPECT_EQ(widget->value<bool_t>("VScrollBar_Enabled"), FALSE);
    EXPECT_EQ(widget->getOffsetPositionY(), 0.0);
    widget->release();
  }
}

TEST_F(ScrollClientAreaWidgetTest, TheOffsetSettersKeepTheBoundsTheNextPassWouldApply) {
  Area<float>* widget = area<float>(RectSize<float>(100, 100), RectSize<float>(30, 0), RectSize<float>(200, 50));
  widget->updateUnfoldedAspect();
  widget->forget();
  // The horizontal range is -30 to 200 - 100 = 100. With TRUE the setter writes the bar's value
  // and then the view's offset; with FALSE it leaves the bar's value out of the log.
  widget->setOffsetPositionX(-1000, TRUE);
  EXPECT_EQ(widget->getOffsetPositionX(), -30.0f);
  EXPECT_EQ(widget->writes(), (std::vector<std::string>{"Float HScrollBar_Value=-30", "Float ClientView_OffsetPosition_X=-30"}));
  widget->forget();
  widget->setOffsetPositionX(500, FALSE);
  EXPECT_EQ(widget->getOffsetPositionX(), 100.0f);
  EXPECT_EQ(widget->writes(), (std::vector<std::string>{"Float ClientView_OffsetPosition_X=100"}));
  // A NaN is not stored: the offset falls to the lower limit, so later passes still start from a
  // finite number.
  widget->setOffsetPositionX(std::nanf(""), FALSE);
  EXPECT_EQ(widget->getOffsetPositionX(), -30.0f);
  // Content that fits keeps the offset at 0 whatever is asked.
  widget->setOffsetPositionY(40, TRUE);
  EXPECT_EQ(widget->getOffsetPositionY(), 0.0f);
  // An unchanged offset is skipped only while unchanged values are skipped.
  widget->beginSkipUnchanged();
  widget->forget();
  widget->setOffsetPositionY(0, TRUE);
  EXPECT_TRUE(widget->writes().empty());
  widget->endSkipUnchanged();
  widget->release();
}

TEST_F(ScrollClientAreaWidgetTest, SwitchedOffBarsStayHiddenAndAVerticalOneKeepsItsEnabledFlag) {
  Area<float>* widget = area<float>(RectSize<float>(100, 100), RectSize<float>(0, 0), RectSize<float>(300, 300));
  widget->setHScroll(FALSE);
  widget->setVScroll(FALSE);
  widget->forget();
  widget->updateUnfoldedAspect();
  // One write only, so the bar is not shown first and hidden afterwards within the same pass.
  EXPECT_EQ(widget->writeCount("HScrollBar_Hidden"), 1u);
  EXPECT_EQ(widget->value<bool_t>("HScrollBar_Hidden"), TRUE);
  EXPECT_EQ(widget->value<bool_t>("HScrollBar_Enabled"), TRUE);
  EXPECT_EQ(widget->writeCount("VScrollBar_Hidden"), 1u);
  // The axes differ here: a switched-off horizontal bar still has its enabled flag written, a
  // vertical one does not. The range is worked out for the hidden bar all the same, 300 - 100 =
  // 200, so the content can still be scrolled by other means.
  EXPECT_EQ(widget->writeCount("VScrollBar_Enabled"), 0u);
  EXPECT_EQ(widget->value<float>("VScrollBar_Max"), 200.0f);
  // Without auto-hide a bar with nothing to scroll stays shown, only disabled.
  Area<float>* fitting = area<float>(RectSize<float>(100, 100), RectSize<float>(0, 0), RectSize<float>(50, 50));
  fitting->setHScrollAutoHide(FALSE);
  fitting->updateUnfoldedAspect();
  EXPECT_EQ(fitting->value<bool_t>("HScrollBar_Hidden"), FALSE);
  EXPECT_EQ(fitting->value<bool_t>("HScrollBar_Enabled"), FALSE);
  EXPECT_EQ(fitting->value<bool_t>("VScrollBar_Hidden"), TRUE);
  // Shows the bar at once, without another pass and although the content of 50 fits in the view of
  // 100.
  fitting->showVScrollBar(TRUE);
  EXPECT_EQ(fitting->value<bool_t>("VScrollBar_Hidden"), FALSE);
  EXPECT_TRUE(fitting->isVScroll());
  fitting->release();
  widget->release();
}

TEST_F(ScrollClientAreaWidgetTest, ALookWithoutItsSizesLeavesTheScrollStateAsItWas) {
  Area<float>* widget = area<float>(RectSize<float>(100, 100), RectSize<float>(0, 0), RectSize<float>(300, 300));
  widget->updateUnfoldedAspect();
  widget->setOffsetPositionX(150, TRUE);
  Area<float>* blind = new Area<float>();
  // The copy brings over the offset of 150, which gives the pass something it could wrongly
  // change.
  blind->copy(widget);
  blind->scriptFeedback("ClientView_ContainerSizeOnScreen", RectSize<float>(100, 100));
  // One size that is not finite is enough to skip the scroll pass. Had it run on the rest, 10
  // units of content in a view of 100 would have put the offset back to 0.
  blind->scriptFeedback("ClientView_MaxUnderContainerSize", RectSize<float>(NAN, 0));
  blind->scriptFeedback("ClientView_MaxOverContainerSize", RectSize<float>(10, 10));
  blind->updateUnfoldedAspect();
  EXPECT_EQ(blind->getOffsetPositionX(), 150.0f);
  for (const char* name : {"HScrollBar_Enabled", "HScrollBar_Value", "ClientView_OffsetPosition_X", "VScrollBar_Max"}) {
    EXPECT_EQ(blind->writeCount(name), 0u) << name;
  }
  // Only the scroll part is skipped; the background is still brought up to date in the same call.
  EXPECT_EQ(blind->value<bool_t>("Background_Color_Hidden"), FALSE);
  blind->release();
  widget->release();
}

TEST_F(ScrollClientAreaWidgetTest, TheBackgroundTypeDecidesWhatIsShownAndTheBorderItsState) {
  struct Case {
    int32_t m_type;
    bool m_colorHidden;
    bool m_imageHidden;
  };
  // 0 shows neither part, 1 the colour, 2 the image and 3 both. A number outside the known types,
  // such as 7, behaves like 3.
  const Case cases[] = {{0, true, true}, {1, false, true}, {2, true, false}, {3, false, false}, {7, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_type);
    Area<float>* widget = new Area<float>();
    widget->getMutableBackgroundColor() = ColorRGBA<float>(1, 0, 0, 1);
    widget->setBackgroundType(static_cast<BackgroundTypeEnum>(c.m_type));
    // The setter makes two writes whatever the type. The colour, the image and its sub-image
    // number are left to the full pass, which writes them only for a part that is shown.
    EXPECT_EQ(widget->writes().size(), 2u);
    widget->forget();
    widget->updateUnfoldedAspect();
    EXPECT_EQ(widget->value<bool_t>("Background_Color_Hidden"), c.m_colorHidden ? TRUE : FALSE);
    EXPECT_EQ(widget->value<bool_t>("Background_Image_Hidden"), c.m_imageHidden ? TRUE : FALSE);
    EXPECT_EQ(widget->writeCount("Background_Color"), c.m_colorHidden ? 0u : 1u);
    EXPECT_EQ(widget->writeCount("Background_Image"), c.m_imageHidden ? 0u : 1u);
    EXPECT_EQ(widget->writeCount("Background_Image_SubImageID"), c.m_imageHidden ? 0u : 1u);
    widget->release();
  }
  Area<float>* widget = new Area<float>();
  widget->refusePart("ThinBorder");
  // The log is emptied after the lock, so it starts without the lock's own line. The lock holds
  // back variable writes but not the choice of a feature: the border's request and its fallback to
  // Normal are logged, while the new colour is only stored in the widget.
  widget->lockAspectUpdate();
  widget->forget();
  widget->setBorder(BorderTypeEnum::THIN);
  widget->setBackgroundColor(ColorRGBA<float>(0, 1, 0, 1));
  EXPECT_EQ(widget->lines(), (std::vector<std::string>{"Feature ThinBorder", "Feature Normal"}));
  EXPECT_EQ(widget->getBackgroundColor(), ColorRGBA<float>(0, 1, 0, 1));
  widget->unlockAspectUpdate();
  widget->release();
}

TEST_F(ScrollClientAreaWidgetTest, ItOwnsItsTwentyFourVariablesTheBarsMinimaAmongThem) {
  Area<float>* widget = new Area<float>();
  // Names the widget writes and names the look reports back count alike as its own, as does
  // PageIndex, which comes from the widget base.
  for (const char* name : {"HScrollBar_Min", "VScrollBar_Min", "Background_Color", "ClientView_OffsetPosition_Y",
                           "ClientView_MaxOverContainerSize", "VScrollBar_Value", "PageIndex"}) {
    EXPECT_TRUE(widget->setFeedbackValue(String(name))) << name;
  }
  // The match is exact, down to the case of the letters, and the slide variables belong to the
  // scroll bar.
  for (const char* name : {"HScrollBar_min", "Slide_Position", ""}) {
    EXPECT_FALSE(widget->setFeedbackValue(String(name))) << name;
  }
  widget->release();
}

TEST_F(ScrollClientAreaWidgetTest, TheBackgroundImageIsATextureAndAnInfiniteBorderFailsTheRead) {
  IScrollClientAreaWidget<double>* widget = zor_createObject<IScrollClientAreaWidget<double>>();
  ASSERT_NE(widget, nullptr);
  const GUID_t image = zor_makeGUID("5a1c2d3e-4f50-4617-8829-3a4b5c6d7e8f");
  const GUID_t replaced = zor_makeGUID("6b1c2d3e-4f50-4617-8829-3a4b5c6d7e8f");
  widget->setBackgroundImageGUIDRef(image);
  HashMultiSet<String, GUID_t> found;
  widget->collectResourceGUIDReferences(FALSE, found);
  // References are grouped by the kind of resource, so the image has to appear under this key, and
  // once only. The map below then swaps old for new, as when resources get new identifiers.
  auto textures = found.find(String("Textures"));
  ASSERT_NE(textures, found.end());
  EXPECT_EQ(textures->m_second.getSize(), 1u);
  HashMap<GUID_t, GUID_t> map;
  (void)map.pushBack(image, replaced, nullptr);
  widget->replaceGUIDsWhereAvailable(FALSE, map);
  EXPECT_EQ(widget->getBackgroundImageGUIDRef(), replaced);
  // Saved before the border becomes infinite. The untouched border type shows that an enumeration
  // is written by its name.
  const std::string xml = zor_core_test::xmlOf(widget);
  EXPECT_NE(xml.find("<border> NONE </border>"), std::string::npos) << xml;
  // The mutable reference stores the infinity unchecked, and saving accepts it too, so the readers
  // are where it has to be refused. The load then returns null, not a half-filled widget.
  widget->getMutableInnerBorder() = RectSize<double>(INFINITY, 0);
  for (const char* format : {"raw", "zbf"}) {
    SCOPED_TRACE(format);
    const std::string written = zor_core_test::document(widget, format);
    Array<unsigned char> data;
    data.pushBackRange(reinterpret_cast<const unsigned char*>(written.data()), written.size());
    IObject* refused = zor_loadFromData(data, String(format), String());
    EXPECT_EQ(refused, nullptr);
    if (refused != nullptr) {
      refused->release();
    }
  }
  widget->release();
}

// On a real instance element bound to a real template: the widget's own variables reach the look's
// nodes but are never kept with the instance, even when written from outside, while a declared
// variable that is not its own is kept and survives a round trip.
TEST_F(ScrollClientAreaWidgetTest, ItsOwnVariablesReachTheLookButNeverTheInstancesStoredValues) {
  IMultiAspectElement2D<float>* look = zor_createObject<IMultiAspectElement2D<float>>();
  IElement2D<float>* bar = zor_createObject<IElement2D<float>>();
  bar->setName(String("HBar"));
  ASSERT_TRUE(look->pushBack(bar));
  IElementAspect* aspect = zor_createObject<IElementAspect>();
  aspect->setAction(String("Normal"));
  // The layer names the bar by its GUID, whereas the propagation path below finds the same node by
  // its name, HBar.
  aspect->pushBackElementLayer(bar->getGUID());
  ASSERT_TRUE(look->pushBackAspect(aspect));
  aspect->release();
  bar->release();
  ITemplate2D<float>* source = zor_createObject<ITemplate2D<float>>();
  source->setContent(look);
  // Both flags lead to the same node, so what sets them apart later is only whether the widget
  // counts the name as its own.
  for (const char* name : {"HScrollBar_Hidden", "Other_Hidden"}) {
    VariableDescriptor* flag = zor_createBooleanVariableDescriptor(String(name), VariableCategoryEnum(), FALSE,
                                                                   static_cast<const bool_t*>(nullptr));
    flag->pushBackPropagationPath(String("nodes[HBar].hidden"));
    ASSERT_TRUE(source->insertVariableDescriptor(flag));
    flag->release();
  }
  // Declared without a propagation path: writing it changes no node, which leaves the question of
  // storage on its own.
  VariableDescriptor* minimum = zor_createVariableDescriptor<float>(String("HScrollBar_Min"), VariableCategoryEnum(),
                                                                    FALSE, static_cast<const float*>(nullptr));
  ASSERT_TRUE(source->insertVariableDescriptor(minimum));
  minimum->release();
  IScrollClientAreaWidget<float>* widget = zor_createObject<IScrollClientAreaWidget<float>>();
  widget->getMutableReference().refObject(source, source->getGUID());
  widget->getMutableReference().setDirty(FALSE);
  widget->setUnfoldedAspect(look);
  // The setter writes HScrollBar_Hidden straight away, and the template's path carries it to the
  // node's hidden flag, checked below.
  widget->setHScroll(FALSE);
  IElement* shown = widget->getUnfoldedAspect()->findByNameAndIndex(String("HBar"), IElement::ANY_INDEX, FALSE);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isHidden(TRUE));
  // TRUE means the write was accepted, not that it is kept: the loop below finds no stored
  // HScrollBar_Min.
  EXPECT_TRUE(widget->setAspectVariableValueFloat(String("HScrollBar_Min"), -30.0f));
  EXPECT_TRUE(widget->setAspectVariableValueBool(String("Other_Hidden"), TRUE));
  IObject* copy = nullptr;
  {
    Array<unsigned char> data;
    ASSERT_TRUE(zor_saveToData(widget, data, String("xml"), FALSE, String()));
    copy = zor_loadFromData(data, String("xml"), String());
  }
  ASSERT_NE(copy, nullptr);
  // The live widget is checked as well as the loaded one, since a value dropped only while saving
  // would still be wrongly held in the first.
  for (IScrollClientAreaWidget<float>* held : {widget, dynamic_cast<IScrollClientAreaWidget<float>*>(copy)}) {
    AspectVariablesByName* stored = held->getAspectVariables(FALSE);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->count(String("HScrollBar_Min")), 0u);
    EXPECT_EQ(stored->count(String("HScrollBar_Hidden")), 0u);
    EXPECT_EQ(stored->count(String("Other_Hidden")), 1u);
  }
  copy->release();
  widget->release();
  source->release();
  look->release();
}

// With ZOR_WRITE_GUI_LIST_SEEDS=<directory>, a scroll bar and a scroll client area away from their
// defaults, in each format, are the seeds of the list readers' fuzz target.
TEST_F(ScrollClientAreaWidgetTest, WritesTheListReadersSeedsWhenAsked) {
  // Without the variable nothing is written and the test counts as skipped, so an ordinary run
  // leaves no files behind.
  const char* seeds = getenv("ZOR_WRITE_GUI_LIST_SEEDS");
  if (seeds == nullptr) {
    GTEST_SKIP();
  }
  IScrollBarWidget<float>* bar = zor_createObject<IScrollBarWidget<float>>();
  // The step unit comes first, as the later setters round to it; -40 and 120 are multiples of 5
  // and stay as given.
  bar->setMultiple(5);
  bar->setMin(-40);
  bar->setValue(120);
  bar->setBehavior(ScrollBarWidgetBehaviorEnum::BEHAVIOR_V);
  IScrollClientAreaWidget<double>* area = zor_createObject<IScrollClientAreaWidget<double>>();
  area->setBorder(BorderTypeEnum::THIN);
  area->setBackgroundType(BackgroundTypeEnum::COLOR_IMAGE);
  area->setBackgroundImageGUIDRef(zor_makeGUID("5a1c2d3e-4f50-4617-8829-3a4b5c6d7e8f"));
  area->getMutableInnerBorder() = RectSize<double>(10, 20);
  area->setVScrollAutoHide(FALSE);
  // Two objects in four formats make eight files, named like bar.raw and area.json.
  for (const auto& [name, object] : {std::pair<const char*, IObject*>{"bar", bar}, {"area", area}}) {
    for (const char* format : {"raw", "zbf", "xml", "json"}) {
      Array<unsigned char> data;
      ASSERT_TRUE(zor_saveToData(object, data, String(format), FALSE, String()));
      const std::string path = std::string(seeds) + "/" + name + "." + format;
      // Replaces a file of the same name but does not create the directory, which has to exist
      // beforehand. Binary mode keeps the raw and zbf bytes as they are.
      FILE* file = fopen(path.c_str(), "wb");
      ASSERT_NE(file, nullptr) << path;
      EXPECT_EQ(fwrite(data.getData(), 1, data.getSize(), file), data.getSize());
      fclose(file);
    }
  }
  area->release();
  bar->release();
}

}  // namespace zor_scroll_client_area_widget_test
