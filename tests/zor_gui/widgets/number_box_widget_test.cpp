// The number box: its starting values, new, cleared and read from a document that leaves them out;
// the number it shows and reads back, with the reserved texts, rounding, range and metric text;
// what it writes into the step bar's variables, and when; the names and paths it answers; its two
// keys in a document and a step value that is not finite. Identity, copies and the four round
// trips of a filled box are the module walk's.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zor_common/gui/i_number_box_widget.h"
#include "zor_common/os/time.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/wrappers/w_number_box_widget.h"
#include "zor_core/every_class_checks.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/number_box_fill.h"
#include "zor_gui/widgets/widget_engine_state.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_project/aspects/widget_seeds.h"

namespace zor_number_box_test {

using namespace zor;
using zor_gui_test::GuiTest;
using zor_gui_test::text;

class NumberBoxTest : public GuiTest {
 protected:
  // checkValues installs movedClock for the whole process, and a failed ASSERT there returns
  // early. Dropping the source here covers that path too, so no later test runs on the frozen
  // clock. It goes before the base teardown, while the fixture is still whole.
  void TearDown() override {
    zor_setCurrentTimeSource(nullptr);
    GuiTest::TearDown();
  }
};

// The time that movedClock reports. It moves only when a test assigns it, so a recorded blink
// start can be compared for equality instead of within a tolerance.
int64_t s_now = 0;
int64_t movedClock() { return s_now; }

// A number box that also logs what it writes to its look. Tests call forget() to empty the log,
// act, then compare writes(), writeCount() or value() with what they expect.
template <typename T>
using Box = zor_gui_test::RecordingLook<WNumberBoxWidget<T>>;

// The names handed to the save and load helpers. The test of steps that are not finite tells the
// binary formats from the text ones by the first letter, 'r' or 'z', so a new name must not start
// with either unless it is binary as well.
const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

using zor_gui_test::load;

// A null text and an empty one are different states of the box, so null gets a marker of its own
// and a failed comparison shows which of the two was there.
template <typename T>
std::string textOf(const INumberBoxWidget<T>* p_box) {
  return p_box->getText() != nullptr ? text(*p_box->getText()) : std::string("(none)");
}

// p_xml without the lines that hold one of p_keys.
std::string withoutKeys(const std::string& p_xml, const std::vector<std::string>& p_keys) {
  // Works line by line, which suits keys whose opening tag, value and closing tag share a line, as
  // in "<stepBar> FALSE </stepBar>". An element spread over several lines would lose its opening
  // line alone and leave a broken document.
  std::string out;
  size_t start = 0;
  while (start < p_xml.size()) {
    size_t end = p_xml.find('\n', start);
    // The newline stays with its line, so kept lines join up unchanged. A last line without a
    // newline ends at the size of the text, which also ends the loop.
    end = end == std::string::npos ? p_xml.size() : end + 1;
    const std::string line = p_xml.substr(start, end - start);
    bool dropped = false;
    for (const std::string& key : p_keys) {
      // The tag name must be followed by '>' or a space. A longer name that merely begins with the
      // key is therefore kept: "stepBar" would not drop a line holding "<stepBarWidth>".
      dropped = dropped || line.find("<" + key + ">") != std::string::npos || line.find("<" + key + " ") != std::string::npos;
    }
    if (!dropped) {
      out += line;
    }
    start = end;
  }
  return out;
}

// Shared by the new and the cleared box, so both are held to one list. The null check returns from
// this helper only; the caller runs on.
template <typename T>
void expectNumberBoxStart(INumberBoxWidget<T>* p_box) {
  ASSERT_NE(p_box, nullptr);
  EXPECT_EQ(p_box->getBehavior(), TextBoxWidgetBehaviorEnum::NUMERIC);
  EXPECT_FALSE(p_box->isHScroll());
  EXPECT_FALSE(p_box->isVScroll());
  EXPECT_EQ(p_box->getStepValue(), 1.0);
  EXPECT_TRUE(p_box->isStepBar());
  EXPECT_EQ(p_box->getText(), nullptr);
  // The value has no storage that shows here: it is read from the text, and with no text it is 0.
  EXPECT_EQ(p_box->getValue(), 0.0);
  // The rest is the text box's own start.
  EXPECT_EQ(p_box->getMinRange(), -100.0);
  EXPECT_EQ(p_box->getMaxRange(), 100.0);
  EXPECT_EQ(p_box->getMultiple(), 1.0);
  EXPECT_TRUE(p_box->isMouseWheel());
}

// Takes one box through three states: new, then filled and saved for a reduced document, then
// cleared. The filled state matters to the last step, since clearing a box that still had its
// starting values would prove nothing.
template <typename T>
void checkStart(const char* p_name) {
  INumberBoxWidget<T>* box = zor_createObject<INumberBoxWidget<T>>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(text(box->getClassName()), p_name);
  EXPECT_EQ(box->getClassGUID(), ZOR_NUMBER_BOX_WIDGET_CLASS_GUID);
  EXPECT_TRUE(box->findClassGUID(ZOR_TEXT_BOX_WIDGET_CLASS_GUID));
  EXPECT_TRUE(box->findClassGUID(ZOR_WIDGET_CLASS_GUID));
  // The engine drives the caret of a number box as of any text box.
  EXPECT_NE(dynamic_cast<TextBoxCaretState<T>*>(box->getTextBoxWidgetReserved()), nullptr);
  {
    SCOPED_TRACE("new");
    expectNumberBoxStart<T>(box);
  }
  {
    SCOPED_TRACE("a document without the number box's keys and the two scroll flags");
    // Filling moves the step value and the step bar away from their starting values. The 1.0 and
    // TRUE found after the read must then come from the reader's defaults and not from the
    // document.
    zor_gui_test::fillNumberBox<T>(box);
    box->setHScroll(TRUE);
    box->setVScroll(TRUE);
    // The caller owns what load returns and releases it below. The cast to the number box
    // interface comes first, as load answers with a plain object.
    IObject* read =
        load(withoutKeys(zor_core_test::xmlOf(box), {"stepValue", "stepBar", "hScroll", "vScroll"}), "xml");
    auto* readBox = dynamic_cast<INumberBoxWidget<T>*>(read);
    ASSERT_NE(readBox, nullptr);
    EXPECT_FALSE(readBox->isHScroll());
    EXPECT_FALSE(readBox->isVScroll());
    EXPECT_EQ(readBox->getStepValue(), 1.0);
    EXPECT_TRUE(readBox->isStepBar());
    // The fill sets 12.3 with a multiple of 0.25: 12.3 / 0.25 = 49.2, which rounds to 49, and 49 *
    // 0.25 = 12.25. The document carries the rounded text, so the read gives 12.25 and not 12.3.
    EXPECT_EQ(readBox->getValue(), 12.25) << "the text box's keys still read";
    read->release();
  }
  {
    SCOPED_TRACE("cleared");
    // Moves the behaviour off NUMERIC first, so that finding NUMERIC after clear() shows that
    // clear() sets it.
    box->setBehavior(TextBoxWidgetBehaviorEnum::MULTILINE);
    box->clear();
    expectNumberBoxStart<T>(box);
  }
  box->release();
}

TEST_F(NumberBoxTest, ANewAClearedAndAnUnsetReadBoxAreNumericWithoutBarsInBothInstances) {
  checkStart<float>("NumberBoxWidget{float}");
  checkStart<double>("NumberBoxWidget{double}");
}

// ---- The number ----

struct ValueCase {
  // How a set number becomes text: it is rounded to the multiple and held in the range. With a
  // multiple of 0.5, 7.3 is 14.6 steps, rounds to 15 and shows as 7.5; 12.3 in [0, 10] ends at 10.
  // The two reserved numbers skip both steps, so 4294967295 is stored as "MAX" although the range
  // ends at 100.
  double m_min, m_max, m_multiple;
  const char* m_metric;
  double m_set;
  const char* m_text;
  // What getValue() gives afterwards. It follows the text and not m_set, so it holds the rounded
  // and limited number.
  double m_value;
};

// The framework's decimal notation writes a whole number bare and any other with nine decimals.
const ValueCase VALUE_CASES[] = {
    {-100, 100, 1, "", 4294967295.0, "MAX", 4294967295.0},
    {-100, 100, 1, "", 4294967294.0, "NONE", 4294967294.0},
    {0, 10, 0.5, "", 12.3, "10", 10.0},
    {0, 10, 0.5, "", 7.3, "7.500000000", 7.5},
    {-10, 10, 0.5, "", -7.3, "-7.500000000", -7.5},
    {-10, 10, 0.5, "", -12.0, "-10", -10.0},
    {-100, 100, 1, "px", 3.0, "3 px", 3.0},
    {-100, 100, 0.25, "", 1.1, "1", 1.0},
};

// The text, the value read back, and the step bar told the number the text holds, after the caret
// was shown with its blink restarted.
template <typename T>
void checkValues() {
  zor_setCurrentTimeSource(&movedClock);
  for (const ValueCase& c : VALUE_CASES) {
    SCOPED_TRACE(std::to_string(c.m_set) + " in [" + std::to_string(c.m_min) + ", " + std::to_string(c.m_max) + "]");
    Box<T>* box = new Box<T>();
    // Range, multiple and metric text go in before the value, because setValue() applies them when
    // it builds the text.
    box->setMinRange(c.m_min);
    box->setMaxRange(c.m_max);
    box->setMultiple(c.m_multiple);
    box->setMetricText(String(c.m_metric));
    s_now = 987654321;
    // The four setters above have written to the look as well. Emptying the log here leaves only
    // what setValue() writes, which the checks by position and by count rely on.
    box->forget();
    box->setValue(c.m_set);
    EXPECT_EQ(textOf<T>(box), c.m_text);
    EXPECT_EQ(box->getValue(), c.m_value);
    EXPECT_EQ(box->template value<double>("StepBar_Value"), c.m_value);
    const std::vector<std::string> writes = box->writes();
    // Guards the index below: with fewer than two writes, size() - 2 would wrap around to a huge
    // unsigned number.
    ASSERT_GE(writes.size(), 2u);
    // Second from the end, so exactly one write follows the showing of the caret.
    EXPECT_EQ(writes[writes.size() - 2], "Bool Cursor_Draw=TRUE");
    TextBoxCaretState<T>* caret = dynamic_cast<TextBoxCaretState<T>*>(box->getTextBoxWidgetReserved());
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->isCursorDraw());
    // Equal to the clock at the time of setValue(), which shows that the blink was restarted by
    // this call.
    EXPECT_EQ(caret->getCursorBlinkStart(), 987654321);
    // No change check: the same number is set and told again.
    box->setValue(c.m_set);
    // The log was last emptied before the first setValue(), so two means one write for each call,
    // the repeated one included.
    EXPECT_EQ(box->writeCount("StepBar_Value"), 2u);
    box->release();
  }
}

TEST_F(NumberBoxTest, TheValueShowsAsTheTextHoldsItAndTheStepBarIsToldTheSame) {
  checkValues<float>();
  checkValues<double>();
}

TEST_F(NumberBoxTest, TheValueIsTheNumberTheTextStartsWith) {
  struct Case {
    const char* m_text;  // null: no text at all
    double m_value;
  };
  // The reserved words count only in capitals, so "max" reads as 0 like other text without a
  // leading number. Leading blanks are skipped and reading stops at the first character that
  // cannot continue the number: " \t-2.5e1x" gives -2.5 * 10 = -25, and the "x" is ignored.
  const Case cases[] = {
      {nullptr, 0.0}, {"", 0.0},       {"MAX", 4294967295.0}, {"NONE", 4294967294.0}, {"max", 0.0},
      {"3 px", 3.0},  {" \t-2.5e1x", -25.0}, {"abc", 0.0},     {"12.5 px", 12.5},
  };
  INumberBoxWidget<double>* box = zor_createObject<INumberBoxWidget<double>>();
  // A single-line box keeps its text as it is given.
  box->setBehavior(TextBoxWidgetBehaviorEnum::SINGLELINE);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_text != nullptr ? c.m_text : "(no text)");
    if (c.m_text != nullptr) {
      box->setText(String(c.m_text));
    } else {
      // setText() takes a string and so cannot express a missing text; the object setter with null
      // can.
      box->setTextObject(nullptr);
    }
    EXPECT_EQ(box->getValue(), c.m_value);
  }
  box->release();
}

TEST_F(NumberBoxTest, WhileTheLookIsLockedTheValueIsSetAndTheStepBarToldNothing) {
  Box<float>* box = new Box<float>();
  // The lock comes before the setters and stays on through the update, so both ways of reaching
  // the step bar are tried under it.
  box->lockAspectUpdate();
  box->forget();
  box->setValue(42.0);
  box->setStepValue(0.5);
  box->setStepBar(FALSE);
  box->setMinRange(-5.0);
  box->setMaxRange(5.0);
  box->setMultiple(0.5);
  box->updateUnfoldedAspect();
  // Looks for the barred names instead of asking for an empty log, so other writes of the update
  // do not fail the test.
  for (const std::string& write : box->writes()) {
    EXPECT_EQ(write.find("StepBar_"), std::string::npos) << write;
    EXPECT_EQ(write.find("Cursor_Draw"), std::string::npos) << write;
  }
  // 42 lies outside the later range of -5 to 5 and still stands: narrowing the range does not
  // limit the text again. The new range would apply at the next setValue().
  EXPECT_EQ(textOf<float>(box), "42") << "the text was set while the range was wider";
  EXPECT_EQ(box->getStepValue(), 0.5);
  EXPECT_FALSE(box->isStepBar());
  EXPECT_EQ(box->getMultiple(), 0.5);
  box->release();
}

// ---- The step bar's variables ----

TEST_F(NumberBoxTest, TheStepSettersSkipAnUnchangedValueAndTheRangeSettersWriteEveryTime) {
  Box<double>* box = new Box<double>();
  box->forget();
  box->setStepValue(0.5);
  box->setStepBar(FALSE);
  box->setMinRange(-5.0);
  box->setMaxRange(5.0);
  box->setMultiple(0.25);
  // The full list is compared, so each setter writes one variable, in call order, and nothing
  // else. StepBar_Hidden is the opposite of the step bar flag: setStepBar(FALSE) writes TRUE.
  EXPECT_EQ(box->writes(), (std::vector<std::string>{"Double StepBar_SmallChange=0.5", "Bool StepBar_Hidden=TRUE",
                                                     "Double StepBar_Min=-5", "Double StepBar_Max=5",
                                                     "Double StepBar_Multiple=0.25"}));
  // From here an equal value may be skipped. The calls below repeat the values already stored, so
  // the step setters stay silent while the three range setters still write.
  box->beginSkipUnchanged();
  box->forget();
  box->setStepValue(0.5);
  box->setStepBar(FALSE);
  box->setMinRange(-5.0);
  box->setMaxRange(5.0);
  box->setMultiple(0.25);
  // The one call that changes something: the flag was FALSE, so even with skipping on it is
  // written.
  box->setStepBar(TRUE);
  EXPECT_EQ(box->writes(), (std::vector<std::string>{"Double StepBar_Min=-5", "Double StepBar_Max=5",
                                                     "Double StepBar_Multiple=0.25", "Bool StepBar_Hidden=FALSE"}));
  (void)box->endSkipUnchanged();
  box->release();
}

// The text box's update first, then the six variables in their order, the value as the text holds
// it; nothing of them while the look is locked.
TEST_F(NumberBoxTest, TheUpdateEndsWithTheSixStepBarVariablesInTheirOrder) {
  Box<float>* box = new Box<float>();
  box->lockAspectUpdate();
  box->setMinRange(0.0);
  box->setMaxRange(10.0);
  box->setMultiple(0.5);
  box->setStepValue(2.0);
  // 12.3 / 0.5 = 24.6, which rounds to 25 steps, or 12.5, and the upper range brings that down to
  // 10. The update must send this 10 to the step bar, not the 12.3 that was set.
  box->setValue(12.3);
  (void)box->unlockAspectUpdate();
  // Drops whatever the unlocking wrote, so the log covers a single update.
  box->forget();
  box->updateUnfoldedAspect();
  const std::vector<std::string> writes = box->writes();
  const std::vector<std::string> expected = {
      "Bool StepBar_Hidden=FALSE",      "Double StepBar_Min=0",          "Double StepBar_Max=10",
      "Double StepBar_Multiple=0.5",    "Double StepBar_SmallChange=2", "Double StepBar_Value=10"};
  // Strictly more than six: it keeps the iterator arithmetic below inside the vector and shows
  // that the update writes other variables too.
  ASSERT_GT(writes.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(writes.end() - expected.size(), writes.end()), expected);
  EXPECT_EQ(box->writeCount("Text_String"), 1u) << "the text box's update runs first";
  box->release();
}

TEST_F(NumberBoxTest, TheBoxTakesTheSixStepBarNamesAfterTheTextBoxs) {
  Box<float>* box = new Box<float>();
  // The last two names are the text box's. They are here because a number box that answered for
  // its own six alone would cut the text box off from its feedback.
  for (const char* name : {"StepBar_Hidden", "StepBar_Min", "StepBar_Max", "StepBar_Multiple", "StepBar_SmallChange",
                           "StepBar_Value", "Cursor_Draw", "Text_String"}) {
    EXPECT_TRUE(box->setFeedbackValue(String(name))) << name;
  }
  // The match is on the exact name: another spelling in lower case, the name of a property, or a
  // name that merely shares the prefix is refused.
  for (const char* name : {"StepBar_Enabled", "stepbar_value", "StepValue"}) {
    EXPECT_FALSE(box->setFeedbackValue(String(name))) << name;
  }
  box->release();
}

// ---- Paths ----

TEST_F(NumberBoxTest, ThreePathsTakeTheirOwnTypeAndEveryOtherValueGoesToTheTextBox) {
  struct Case {
    const char* m_path;
    // A plain function pointer. The lambdas below convert to it because they capture nothing.
    VariableValue* (*m_make)(const String&);
    bool m_answer;
    double m_value, m_stepValue;
    bool m_stepBar;
    double m_minRange;
  };
  // 7 differs from the starting value (0), step value (1) and lower range (-100), so a stored 7 is
  // plain to see. It is also a multiple of 1 inside the range, so setting the value does not alter
  // it.
  auto asDouble = [](const String& p_name) { return zor_createVariableValue<double>(p_name, 7.0); };
  auto asInt = [](const String& p_name) { return zor_createVariableValue<int32_t>(p_name, 7); };
  auto asByte = [](const String& p_name) { return zor_createVariableValue<uint8_t>(p_name, uint8_t(0)); };
  auto asFlag = [](const String& p_name) { return zor_createBooleanVariableValue(p_name, FALSE); };
  // Each path takes one exact type and does not convert: an int32 7 is refused where a double is
  // wanted, and the step bar takes a byte but not a boolean value. A refused value leaves all four
  // checked fields as they started.
  const Case cases[] = {
      {"value", asDouble, true, 7.0, 1.0, true, -100.0},
      {"value", asInt, false, 0.0, 1.0, true, -100.0},
      {"stepValue", asDouble, true, 0.0, 7.0, true, -100.0},
      {"stepValue", asInt, false, 0.0, 1.0, true, -100.0},
      {"stepBar", asByte, true, 0.0, 1.0, false, -100.0},
      {"stepBar", asFlag, false, 0.0, 1.0, true, -100.0},
      {"minRange", asDouble, true, 0.0, 1.0, true, 7.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_path);
    Box<double>* box = new Box<double>();
    box->forget();
    VariableValue* value = c.m_make(String(c.m_path));
    // The answer is the library's own boolean type; the conditional turns it into a bool that
    // compares with m_answer.
    EXPECT_EQ(box->setVariableValueByPath(String(c.m_path), value) ? true : false, c.m_answer);
    // Released before the fields are read, so the checks below do not lean on the value object.
    value->release();
    EXPECT_EQ(box->getValue(), c.m_value);
    EXPECT_EQ(box->getStepValue(), c.m_stepValue);
    EXPECT_EQ(box->isStepBar() ? true : false, c.m_stepBar);
    EXPECT_EQ(box->getMinRange(), c.m_minRange);
    // The text box handles this path, yet StepBar_Min is written, which only happens if it calls
    // the setter that the number box overrides.
    if (std::string(c.m_path) == "minRange") {
      EXPECT_EQ(box->template value<double>("StepBar_Min"), 7.0) << "through the number box's own setter";
    }
    box->release();
  }
  INumberBoxWidget<float>* box = zor_createObject<INumberBoxWidget<float>>();
  // These three give out no reference to write through, so a caller has to go through
  // setVariableValueByPath(), where the setters keep the text and the step bar in line.
  for (const char* path : {"value", "stepValue", "stepBar"}) {
    EXPECT_EQ(box->getVariableReferenceByPath(String(path)), nullptr) << path;
  }
  box->release();
}

// ---- Documents ----

TEST_F(NumberBoxTest, TheTwoKeysFollowTheTextBoxsInTheDocument) {
  INumberBoxWidget<float>* box = zor_createObject<INumberBoxWidget<float>>();
  box->setStepValue(0.25);
  box->setStepBar(FALSE);
  const std::string xml = zor_core_test::xmlOf(box);
  const size_t mouseWheel = xml.find("<mouseWheel");
  const size_t stepValue = xml.find("<stepValue> 0.250000000 </stepValue>");
  const size_t stepBar = xml.find("<stepBar> FALSE </stepBar>");
  // Each position is checked for npos before the order is compared. npos is the largest size_t, so
  // a missing "stepBar" would otherwise pass as coming after "stepValue".
  EXPECT_NE(mouseWheel, std::string::npos) << xml;
  EXPECT_NE(stepValue, std::string::npos) << xml;
  EXPECT_NE(stepBar, std::string::npos) << xml;
  EXPECT_LT(mouseWheel, stepValue);
  EXPECT_LT(stepValue, stepBar);
  box->release();
  // A filled box seeds the widget readers' target.
  INumberBoxWidget<double>* filled = zor_createObject<INumberBoxWidget<double>>();
  zor_gui_test::fillNumberBox<double>(filled);
  zor_widget_test::writeWidgetSeeds(filled, "number_box_double");
  filled->release();
}

// A format may refuse the number itself or read it as a finite one; a box whose step value is not
// finite never comes out of a read.
TEST_F(NumberBoxTest, AStepValueThatIsNotFiniteNeverComesOutOfARead) {
  for (double step : {double(NAN), double(INFINITY), -double(INFINITY)}) {
    INumberBoxWidget<double>* box = zor_createObject<INumberBoxWidget<double>>();
    box->setStepValue(step);
    // The same box is saved in each format. The outcome may differ between them, so the loop
    // accepts a refused read as well as a finite number from the text formats.
    for (const char* format : FORMATS) {
      SCOPED_TRACE(std::to_string(step) + " " + format);
      IObject* loaded = load(zor_core_test::document(box, format), format);
      // 'r' and 'z' pick "raw" and "zbf". These keep the bits of the number, so the value that is
      // not finite reaches the reader, which must refuse the whole box.
      if (format[0] == 'r' || format[0] == 'z') {
        EXPECT_EQ(loaded, nullptr) << "the binary formats carry the number as it is";
      }
      if (loaded != nullptr) {
        EXPECT_TRUE(std::isfinite(dynamic_cast<INumberBoxWidget<double>*>(loaded)->getStepValue()));
        loaded->release();
      }
    }
    box->release();
  }
}

}  // namespace zor_number_box_test
