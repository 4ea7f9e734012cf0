// The scroll bar: rounding to the step unit, limits, the slide's two percentages and the drag, the
// fields reached by path, the text of "behavior" and the documents it refuses. Identity, copies
// and round trips are the module walk's.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "zor_common/runtime/data_file.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/wrappers/w_scroll_bar_widget.h"
#include "zor_core/every_class_checks.h"
#include "zor_gui/widgets/scroll_bar_widget.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_gui/support/recording_look.h"

namespace zor_scroll_bar_widget_test {

using namespace zor;
using zor_gui_test::GuiTest;

// The tests run the bar inside the recorder and check two things side by side: the number the bar
// holds and the slide percentages it writes to its look. A fresh bar runs from 0 to 300 with a
// large change of 50, and most expected numbers follow from that. Setters limit and round, a drag
// works from the position noted by beginSlide(), and writes by path skip the limits. The last test
// uses an unwrapped bar, saved and loaded through the document formats.
class ScrollBarWidgetTest : public GuiTest {};

template <typename T>
using Bar = zor_gui_test::RecordingLook<WScrollBarWidget<T>>;

TEST_F(ScrollBarWidgetTest, RoundsToTheNearestMultipleWithHalvesAndNegativesTowardZero) {
  struct Case {
    double m_multiple;
    double m_in;
    double m_out;
  };
  // Halves go toward zero, so 35 gives 30 and 2.5 gives 2, while -37 loses its whole remainder and
  // gives -30, not -40. A multiple of zero or below means no rounding. In the last case the
  // quotient of 1e300 and 1e-300 overflows a double, and the input has to come back unchanged
  // instead of as infinity.
  const Case cases[] = {{10, 34, 30},   {10, 35, 30},   {10, 36, 40},     {10, -37, -30}, {5, 12.4, 10},
                        {5, 12.6, 15},  {1, 2.5, 2},    {0, 3.7, 3.7},    {-2, 3.7, 3.7}, {1e-300, 1e300, 1e300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.m_multiple) + " " + std::to_string(c.m_in));
    EXPECT_EQ(ScrollBarWidget<float>::roundToMultiple(c.m_in, c.m_multiple), c.m_out);
  }
}

TEST_F(ScrollBarWidgetTest, SetValueLimitsThenRoundsAndBoundsRoundWithoutMovingTheValue) {
  Bar<double>* bar = new Bar<double>();
  bar->updateUnfoldedAspect();
  EXPECT_FLOAT_EQ(bar->value<float>("Slide_Position"), 0.0f);
  // The slide's size is the large change as a share of the range plus that change: 50 / (300 + 50)
  // is 14.2857 percent.
  EXPECT_NEAR(bar->value<float>("Slide_Size"), 14.2857f, 1e-4);
  bar->setValue(400);
  EXPECT_EQ(bar->getValue(), 300.0);
  bar->setValue(-5);
  EXPECT_EQ(bar->getValue(), 0.0);
  bar->setMultiple(10);
  bar->setMin(-100);
  bar->setValue(-37);
  EXPECT_EQ(bar->getValue(), -30.0);
  bar->setMultiple(5);
  bar->setMin(12.4);
  EXPECT_EQ(bar->getMin(), 10.0);
  bar->setMin(12.6);
  EXPECT_EQ(bar->getMin(), 15.0);
  // Both moves of the minimum leave the value alone, so it can lie below the minimum: -30 stays
  // under 15 until the value itself is set again.
  EXPECT_EQ(bar->getValue(), -30.0);
  bar->release();
}

TEST_F(ScrollBarWidgetTest, StepsAndTheDragMoveTheValueAndTheSlide) {
  Bar<float>* bar = new Bar<float>();
  // TRUE steps down, which the minimum of 0 stops here; FALSE steps up.
  bar->applySmallChange(TRUE);
  EXPECT_EQ(bar->getValue(), 0.0);
  bar->applyLargeChange(FALSE);
  EXPECT_EQ(bar->getValue(), 50.0);
  bar->setValue(100);
  bar->beginSlide();
  bar->forget();
  // The argument is in percent of the range, added to where beginSlide() found the slide: 100 of
  // 300 is 33.333, plus 10 is 43.333, which is a value of 130. Only the position is written, since
  // a drag leaves the size as it is.
  bar->moveSlide(10);
  EXPECT_EQ(bar->getValue(), 130.0);
  EXPECT_NEAR(bar->value<float>("Slide_Position"), 43.333f, 1e-3);
  EXPECT_EQ(bar->writeCount("Slide_Size"), 0u);
  // The slide follows the pointer unrounded while the value snaps.
  bar->setMultiple(20);
  // The same 10 gives the same position, so the distance counts from beginSlide() and does not add
  // up over calls. The value 130 is halfway between 120 and 140 and snaps down to 120.
  bar->moveSlide(10);
  EXPECT_NEAR(bar->value<float>("Slide_Position"), 43.333f, 1e-3);
  EXPECT_EQ(bar->getValue(), 120.0);
  bar->moveSlideStepwise(10);
  EXPECT_EQ(bar->getValue(), 120.0);
  // The stepwise move places the slide from the snapped value: 120 of 300 is 40 percent.
  EXPECT_NEAR(bar->value<float>("Slide_Position"), 40.0f, 1e-3);
  bar->release();
}

TEST_F(ScrollBarWidgetTest, AnEmptyRangeFillsTheTrackAndALockedLookIsLeftAlone) {
  Bar<float>* bar = new Bar<float>();
  bar->setMax(0);
  EXPECT_EQ(bar->value<float>("Slide_Position"), 0.0f);
  EXPECT_EQ(bar->value<float>("Slide_Size"), 100.0f);
  // A minimum above the maximum is treated like an empty range, so no negative or infinite
  // percentage reaches the look.
  bar->setMin(20);
  EXPECT_EQ(bar->value<float>("Slide_Position"), 0.0f);
  EXPECT_EQ(bar->value<float>("Slide_Size"), 100.0f);
  bar->setMin(0);
  bar->setMax(300);
  bar->lockAspectUpdate();
  bar->forget();
  // Under the lock the number changes but nothing is written; the update after the unlock brings
  // the slide to 150 of 300.
  bar->setValue(150);
  EXPECT_EQ(bar->getValue(), 150.0);
  EXPECT_TRUE(bar->writes().empty());
  bar->unlockAspectUpdate();
  bar->updateUnfoldedAspect();
  EXPECT_FLOAT_EQ(bar->value<float>("Slide_Position"), 50.0f);
  // Unchanged values are skipped only while the element says so.
  bar->forget();
  bar->setValue(150);
  EXPECT_EQ(bar->writeCount("Slide_Position"), 1u);
  bar->beginSkipUnchanged();
  bar->forget();
  bar->setValue(150);
  EXPECT_TRUE(bar->writes().empty());
  bar->endSkipUnchanged();
  bar->release();
}

TEST_F(ScrollBarWidgetTest, PathsReachTheNumbersUnlimitedButNotTheBehavior) {
  Bar<float>* bar = new Bar<float>();
  VariableValue* big = zor_createVariableValue<double>(String("value"), 1000.0);
  EXPECT_TRUE(bar->setVariableValueByPath(String("value"), big));
  big->release();
  EXPECT_EQ(bar->getValue(), 1000.0);
  // The path write refreshes the slide at once and its position is not limited either: 1000 of 300
  // is 333.333 percent.
  EXPECT_NEAR(bar->value<float>("Slide_Position"), 333.333f, 1e-3);
  VariableReference* behavior = bar->getVariableReferenceByPath(String("behavior"));
  EXPECT_EQ(behavior, nullptr);
  if (behavior != nullptr) {
    behavior->release();
  }
  EXPECT_EQ(bar->getVariableReferenceByPath(String("value.x")), nullptr);
  // The slide variables are the bar's own, never kept with the instance.
  EXPECT_TRUE(bar->setFeedbackValue(String("Slide_Position")));
  EXPECT_TRUE(bar->setFeedbackValue(String("Slide_Size")));
  EXPECT_FALSE(bar->setFeedbackValue(String("Slide_Other")));
  bar->release();
}

TEST_F(ScrollBarWidgetTest, TheBehaviorIsWrittenByNameAndANonFiniteNumberFailsTheRead) {
  IScrollBarWidget<double>* bar = zor_createObject<IScrollBarWidget<double>>();
  ASSERT_NE(bar, nullptr);
  bar->setBehavior(ScrollBarWidgetBehaviorEnum::BEHAVIOR_V);
  // Taken while all the numbers are finite, because this text has to load again at the end, after
  // the bar itself holds an infinity.
  const std::string xml = zor_core_test::xmlOf(bar);
  EXPECT_NE(xml.find("<behavior> V </behavior>"), std::string::npos) << xml;
  Array<unsigned char> data;
  // Only a path stores a number unchecked; every format's reader refuses it.
  VariableValue* infinite = zor_createVariableValue<double>(String("max"), INFINITY);
  EXPECT_TRUE(bar->setVariableValueByPath(String("max"), infinite));
  infinite->release();
  for (const char* format : {"raw", "zbf"}) {
    SCOPED_TRACE(format);
    const std::string written = zor_core_test::document(bar, format);
    data.clear();
    data.pushBackRange(reinterpret_cast<const unsigned char*>(written.data()), written.size());
    IObject* refused = zor_loadFromData(data, String(format), String());
    EXPECT_EQ(refused, nullptr);
    if (refused != nullptr) {
      refused->release();
    }
  }
  data.clear();
  data.pushBackRange(reinterpret_cast<const unsigned char*>(xml.data()), xml.size());
  IObject* loaded = zor_loadFromData(data, String("xml"), String());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(dynamic_cast<IScrollBarWidget<double>*>(loaded)->getBehavior(), ScrollBarWidgetBehaviorEnum::BEHAVIOR_V);
  loaded->release();
  bar->release();
}

}  // namespace zor_scroll_bar_widget_test
