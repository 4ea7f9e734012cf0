// The recording look over the widget base: what the widget hands its look from inside shows in
// the log, in order, and the look's refusals and feedback script reach the widget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/wrappers/w_widget.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_gui_recording_look_test {

using zor::String;
using Look = zor_gui_test::RecordingLook<zor::WWidget<float>>;

// Each test wraps a plain widget in the recorder, drives it through its public setters and
// compares the recorded lines or the last recorded values with the expected ones. The log keeps
// growing until forget() empties it, so a test calls forget() between setup and the calls it
// measures. Every look is created with new and given back with release().
class RecordingLookTest : public zor_gui_test::GuiTest {};

TEST_F(RecordingLookTest, TheWidgetsOwnUpdateIsRecordedInOrder) {
  Look* look = new Look();
  look->setOutOfFocus(FALSE, FALSE);
  look->forget();
  look->updateUnfoldedAspect();
  // The whole log is compared, so an extra line fails as much as a missing one, and PageIndex has
  // to be written before the action is chosen.
  EXPECT_EQ(look->lines(), (std::vector<std::string>{"UInt32 PageIndex=0", "Action Normal"}));
  EXPECT_EQ(look->value<uint32_t>("PageIndex"), 0u);
  EXPECT_EQ(look->getSelectedAspectAction(), String("Normal"));
  look->release();
}

TEST_F(RecordingLookTest, ARefusedPartFallsBackAndCountersAreTheElementsOwn) {
  Look* look = new Look();
  look->refusePart("Gray");
  look->setEnabled(FALSE);
  // The refused Gray request stays in the log ahead of the Normal one that replaces it.
  EXPECT_EQ(look->lines(), (std::vector<std::string>{"Action Gray", "Action Normal"}));
  look->forget();
  look->lockAspectUpdate();
  EXPECT_TRUE(look->isAspectUpdateLocked());
  look->beginSkipUnchanged();
  EXPECT_EQ(look->endSkipUnchanged(), 0u);
  EXPECT_EQ(look->unlockAspectUpdate(), 0u);
  EXPECT_EQ(look->lines(), (std::vector<std::string>{"lock ", "beginSkip ", "endSkip =0", "unlock =0"}));
  look->release();
}

TEST_F(RecordingLookTest, FeedbackComesFromTheScript) {
  Look* look = new Look();
  look->scriptFeedback("Temp_ScreenLines", static_cast<uint32_t>(5));
  // The caller gets a value object to release, or null for a name never scripted.
  zor::VariableValue* lines = look->getFeedbackValue(String("Temp_ScreenLines"), FALSE);
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->getValueUInt32(), 5u);
  lines->release();
  EXPECT_EQ(look->getFeedbackValue(String("Temp_TotalLines"), FALSE), nullptr);
  look->release();
}

}  // namespace zor_gui_recording_look_test
