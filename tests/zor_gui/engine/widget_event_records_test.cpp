// The widget-event records and their feedbacks, queued on a real graphics context and run at the
// ends of its frames over recording fakes of the text box and the list view: the two passes of a
// click, a widget dropped before its frame ends, a record that cannot be queued, the scroll margin,
// a key handled before a click's second pass, and the event IDs a feedback does not know.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/system/system_key_enum.h"
#include "zor_core/core_test_support.h"
#include "zor_gui/engine/engine_turn_fixture.h"

namespace zor_widget_event_records_test {

using zor::ScreenGuiEngine;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_gui_test::recorded;
using zor_gui_test::TextBoxFake;

// Hand-built widget event records are run through ScreenGuiEngine's static feedback functions,
// either queued and carried out by endFrame or called directly on a record kept on the stack. The
// fake text box supplies the caret and scroll values that the feedbacks read, and the calls made
// on it land in one shared list that recorded filters by name. That list keeps growing until
// getOperationCalls is cleared, so a test either clears it before the step it checks or expects
// the accumulated calls. Beside the calls, the tests watch the pending flag, the focus, s_redraws
// and reference counts.
class WidgetEventRecordsTest : public zor_gui_test::EngineTurnTest {
 protected:
  // The new record is handed over without a release here. Even when queuing fails its reference to
  // the box is gone afterwards, which the case without an illustrator checks through the box's
  // reference count.
  bool queueClick(TextBoxFake* p_box) {
    return ScreenGuiEngine::queueWidgetEvent(new zor::WidgetEventMouseDownData(m_screen, p_box, 1, 0, 0, 30, 8),
                                             &ScreenGuiEngine::widgetEventMouseDownFeedback, TRUE);
  }
};

TEST_F(WidgetEventRecordsTest, AClickInATextBoxPlacesTheCaretOnlyAfterTwoEndedFrames) {
  TextBoxFake* box = place(new TextBoxFake("Box"));
  ASSERT_TRUE(queueClick(box));
  EXPECT_TRUE(box->isEventFeedbackPending());
  const std::initializer_list<const char*> caret = {"moveCursorToPointer", "updateCursorFeedback",
                                                    "setTextSelectionStartPositionInBytes",
                                                    "setTextSelectionEndPositionInBytes"};
  // Queuing alone touches nothing but the pending flag; the caret work waits for the end of a
  // frame.
  EXPECT_TRUE(recorded(caret).empty());

  // First pass: the caret is sent to the pointer, and the record queues itself again. The box
  // therefore stays pending and out of focus, and a redraw is asked for so that another frame
  // comes.
  endFrame();
  EXPECT_EQ(recorded(caret), std::vector<std::string>({"moveCursorToPointer"}));
  EXPECT_TRUE(box->isEventFeedbackPending());
  EXPECT_TRUE(box->isOutOfFocus());
  EXPECT_EQ(s_redraws, 1);

  // Second pass: the caret's position is read and both ends of the selection are set to it, 7 and
  // 7 here, which is an empty selection. Only now does the box get the focus and lose its pending
  // flag.
  endFrame();
  EXPECT_EQ(recorded(caret), std::vector<std::string>({"moveCursorToPointer", "updateCursorFeedback 0",
                                                       "setTextSelectionStartPositionInBytes 7",
                                                       "setTextSelectionEndPositionInBytes 7"}));
  EXPECT_FALSE(box->isEventFeedbackPending());
  EXPECT_FALSE(box->isOutOfFocus());
  EXPECT_EQ(s_redraws, 2);

  // Nothing is left queued.
  endFrame();
  // The list was not cleared in this test, so it still holds one call from the first pass and
  // three from the second; a third run of the record would add to these 4.
  EXPECT_EQ(recorded(caret).size(), 4u);
}

// A key handled between a click and the click's second pass (here Control+A, which keeps the
// selection it made) owns the selection: the second pass gives the focus and places no caret.
TEST_F(WidgetEventRecordsTest, AKeyAfterAClickKeepsItsSelectionFromTheClicksSecondPass) {
  TextBoxFake* box = place(new TextBoxFake("Box"));
  ASSERT_TRUE(queueClick(box));
  // The key is queued after the click and before any frame ends, so it is handled between the
  // click's two passes. Character code 1 is what Control+A produces.
  ScreenGuiEngine::queueKeyRecord(m_screen, box, 1, static_cast<uint32_t>(zor::SystemKeyEnum::A), FALSE, TRUE, 1,
                                  FALSE);
  endFrame();
  endFrame();
  // A caret placed by the second pass would set both selection ends to one position and so wipe
  // out what Control+A had selected. Only the first pass's call may appear.
  EXPECT_EQ(recorded({"moveCursorToPointer", "setTextSelectionStartPositionInBytes",
                      "setTextSelectionEndPositionInBytes"}),
            std::vector<std::string>({"moveCursorToPointer"}));
  EXPECT_FALSE(box->isOutOfFocus());
  EXPECT_FALSE(box->isEventFeedbackPending());
}

// The queued record holds its own reference to the box. Taking the box off the page therefore does
// not destroy it, and the pointer in the record stays valid until the frame's end has dealt with
// the record.
TEST_F(WidgetEventRecordsTest, AWidgetDroppedBeforeTheFrameEndsGetsNoCallAndIsFreedWithItsRecord) {
  zor::bool_t destroyed = FALSE;
  TextBoxFake* box = place(new TextBoxFake("Box", &destroyed));
  ASSERT_TRUE(queueClick(box));
  ASSERT_TRUE(m_page->getMutableRoot(FALSE)->remove(box));
  EXPECT_FALSE(destroyed);

  // Cleared after the removal, so that calls made while the box was placed or removed are not
  // mistaken for calls of the feedback.
  zor_core_test::getOperationCalls().clear();
  endFrame();
  EXPECT_TRUE(zor_core_test::getOperationCalls().empty());
  EXPECT_EQ(s_redraws, 0);
  EXPECT_TRUE(destroyed);
}

// An engine released while its records wait for a frame, their box still on the page: the ring of
// the engine, its illustrator, the graphics context and the records keeps none of them alive, and
// no record reaches the box or the engine, whether the context goes with the engine or ends a
// frame afterwards.
TEST_F(WidgetEventRecordsTest, AnEngineReleasedWithRecordsQueuedLeavesThemInertAndTheRingFreed) {
  // Both orders of teardown run in one test: first the context is destroyed along with the engine,
  // then it survives the engine and still has the queued records to run.
  for (const bool contextOutlives : {false, true}) {
    SCOPED_TRACE(contextOutlives ? "the context ends a frame after the engine went" : "the context goes with it");
    TextBoxFake* box = place(new TextBoxFake(contextOutlives ? "Kept" : "Gone"));
    // The count with only the page and the fixture involved. Any record that outlives the teardown
    // would keep it higher.
    const uint32_t boxHolders = box->getRefCount();
    auto* device = new zor_graphics_test::ContextTestDevice();
    zor::IGraphicsContext* context = zor_createObject<zor::IGraphicsContext>();
    context->setDevice(device);
    // The context keeps its own reference to the device, so the device goes exactly when the
    // context does. That makes the count of destroyed devices a witness for the context's end.
    device->release();
    ASSERT_TRUE(context->initialize(nullptr, zor::GraphicsDeviceSettings()));
    zor::IIllustratorEngine* illustrator = zor_createObject<zor::IIllustratorEngine>();
    illustrator->setResourcesHandler(m_resources);
    illustrator->setGraphicsContext(context);
    zor::IScreenGuiEngine* engine = zor_createObject<zor::IScreenGuiEngine>();
    ASSERT_TRUE(engine->setIllustratorEngine(illustrator));
    // From here the engine's reference keeps the illustrator alive, and the illustrator's keeps
    // the context alive; together with the queued records this closes the ring under test.
    illustrator->release();
    engine->setWidgetEventRedraw(&countRedraw);
    auto* screen = dynamic_cast<ScreenGuiEngine*>(engine);
    ASSERT_TRUE(ScreenGuiEngine::queueWidgetEvent(new zor::WidgetEventMouseDownData(screen, box, 1, 0, 0, 30, 8),
                                                  &ScreenGuiEngine::widgetEventMouseDownFeedback, TRUE));
    ASSERT_TRUE(ScreenGuiEngine::queueWidgetEvent(new zor::WidgetEventLoadData(screen, box, 0),
                                                  &ScreenGuiEngine::widgetEventLoadFeedback, FALSE));
    // Read before the teardown because the counter runs across devices and rounds; each round must
    // add exactly 1.
    const int devicesGone = zor_graphics_test::FakeDeviceRecord::destroyed();

    zor_core_test::getOperationCalls().clear();
    // The extra reference keeps the context alive past both releases below, so that it can still
    // end a frame.
    if (contextOutlives) {
      context->addRef();
    }
    context->release();
    engine->release();
    if (contextOutlives) {
      // Ending this frame reaches the records whose engine is already gone; they must be dropped
      // without a call on the box or a redraw.
      ASSERT_TRUE(context->beginFrameRendering(zor::ColorRGBA<float>(), 1.0f));
      context->endFrameRendering(FALSE);
      context->release();
    }
    // The records are gone with their references to the box, and the context with its device.
    EXPECT_EQ(box->getRefCount(), boxHolders);
    EXPECT_EQ(zor_graphics_test::FakeDeviceRecord::destroyed(), devicesGone + 1);
    EXPECT_TRUE(zor_core_test::getOperationCalls().empty());
    EXPECT_EQ(s_redraws, 0);
  }
}

TEST_F(WidgetEventRecordsTest, AnEventThatCannotBeQueuedLeavesThePendingFlagClear) {
  TextBoxFake* box = place(new TextBoxFake("Box"));
  const uint32_t boxHolders = box->getRefCount();
  {
    SCOPED_TRACE("no illustrator");
    zor::IIllustratorEngine* illustrator = m_illustrator;
    // Keeps the illustrator alive while the engine lets go of it, so that it can be set back
    // afterwards.
    illustrator->addRef();
    m_engine->setIllustratorEngine(nullptr);
    // Set by hand so that the check below proves the failed queuing clears the flag, rather than
    // finding it clear from the start. A flag left set would make the box look busy with no record
    // left to clear it.
    box->setEventFeedbackPending(TRUE);
    EXPECT_FALSE(queueClick(box));
    EXPECT_FALSE(box->isEventFeedbackPending());
    EXPECT_EQ(box->getRefCount(), boxHolders);
    m_engine->setIllustratorEngine(illustrator);
    illustrator->release();
  }
  {
    SCOPED_TRACE("the second pass finds no graphics context");
    ASSERT_TRUE(queueClick(box));
    // The first record is already queued on the context, so endFrame still runs its first pass.
    // Queuing the second pass then fails for want of a context, and the pending flag and the
    // record's reference must go all the same.
    m_illustrator->setGraphicsContext(nullptr);
    endFrame();
    EXPECT_EQ(recorded({"moveCursorToPointer", "updateCursorFeedback"}),
              std::vector<std::string>({"moveCursorToPointer"}));
    EXPECT_FALSE(box->isEventFeedbackPending());
    EXPECT_EQ(box->getRefCount(), boxHolders);
  }
}

TEST_F(WidgetEventRecordsTest, ADragKeepsTheCaretAFifthOfTheVisibleWidthAtMost100PixelsFromTheEdge) {
  struct Case {
    float m_width;
    uint32_t m_margin;
  };
  // The margin is cut to whole pixels: a fifth of 1000 is 200, capped at 100; a fifth of 499 is
  // 99.8, giving 99; a fifth of 4 is 0.8, giving 0.
  const Case cases[] = {{1000, 100}, {500, 100}, {499, 99}, {100, 20}, {4, 0}, {0, 0}};
  TextBoxFake* box = place(new TextBoxFake("Box"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_width);
    box->m_visible.width = c.m_width;
    // Past the right edge: the caret's column ends up margin pixels inside it.
    box->m_firstColumn = 50;
    // The new first column is the target less the width plus the margin, without its fraction. For
    // a width of 100 the target is 190.7, and 190.7 - 100 + 20 gives 110, which is 90 plus the
    // margin.
    box->m_targetX = 50 + c.m_width + 40.7f;
    zor::WidgetEventMouseMoveData right(m_screen, box, 1, 0, 0, 0, 0);
    // The record lives on the stack, so the extra reference keeps a release inside the feedback
    // from bringing the count to zero and deleting it.
    right.addRef();
    // Selects the pass that scrolls, so that the direct calls below need no frame.
    right.m_eventID = 1;
    zor_core_test::getOperationCalls().clear();
    ScreenGuiEngine::widgetEventMouseMoveFeedback(&right);
    EXPECT_EQ(recorded({"setSkipPositionX"}),
              std::vector<std::string>({"setSkipPositionX " + std::to_string(90 + c.m_margin)}));
    // Left of the first column: margin pixels before the caret, never below 0.
    box->m_firstColumn = 400;
    box->m_targetX = 250;
    zor_core_test::getOperationCalls().clear();
    ScreenGuiEngine::widgetEventMouseMoveFeedback(&right);
    EXPECT_EQ(recorded({"setSkipPositionX"}),
              std::vector<std::string>({"setSkipPositionX " + std::to_string(250 - c.m_margin)}));
    // Left of the text itself: subtracting the margin would go below zero, so the position stops
    // at 0.
    box->m_targetX = -3;
    zor_core_test::getOperationCalls().clear();
    ScreenGuiEngine::widgetEventMouseMoveFeedback(&right);
    EXPECT_EQ(recorded({"setSkipPositionX"}), std::vector<std::string>({"setSkipPositionX 0"}));
    // Inside the visible columns: no scroll.
    box->m_targetX = 400 + c.m_width / 2;
    zor_core_test::getOperationCalls().clear();
    ScreenGuiEngine::widgetEventMouseMoveFeedback(&right);
    EXPECT_TRUE(recorded({"setSkipPositionX"}).empty());
  }
}

TEST_F(WidgetEventRecordsTest, AKeyExtendsTheSelectionOnlyWithShiftAndScrollsTheCaretsLineIntoView) {
  TextBoxFake* box = place(new TextBoxFake("Box"));
  // The selection after a caret move (ID 2) and after a text change (ID 3) alike.
  struct Selection {
    bool m_shift;
    bool m_extend;
    bool m_keep;
    std::vector<std::string> m_calls;
  };
  // A collapsed selection has both ends on the caret, which the fake reports at byte 7.
  const std::vector<std::string> collapsed = {"setTextSelectionStartPositionInBytes 7",
                                              "setTextSelectionEndPositionInBytes 7"};
  // Extending needs both shift and the record's extend flag; it moves the end alone and leaves the
  // start as the anchor. The keep flag overrules both and leaves the selection untouched.
  const Selection selections[] = {
      {false, true, false, collapsed},
      {true, true, false, {"setTextSelectionEndPositionInBytes 7"}},
      {true, false, false, collapsed},
      {true, true, true, {}},
  };
  for (uint32_t id : {2u, 3u}) {
    for (const Selection& c : selections) {
      SCOPED_TRACE(std::to_string(id) + (c.m_shift ? " shift" : "") + (c.m_extend ? " extend" : "") +
                   (c.m_keep ? " keep" : ""));
      // Shift is read from the engine's key states while the feedback runs, not from the record,
      // so it has to be set before the call.
      m_screen->getLevel().m_keyStates[16] = c.m_shift ? 1 : 0;
      zor::WidgetEventKeyDownData record(m_screen, box, 0, 39, c.m_extend, c.m_keep, id);
      zor_core_test::getOperationCalls().clear();
      box->setEventFeedbackPending(TRUE);
      ScreenGuiEngine::widgetEventKeyDownFeedback(&record);
      EXPECT_EQ(recorded({"setTextSelectionStartPositionInBytes", "setTextSelectionEndPositionInBytes"}), c.m_calls);
      EXPECT_EQ(recorded({"updateCursorFeedback"}),
                std::vector<std::string>({id == 2 ? "updateCursorFeedback 1" : "updateCursorFeedback 0"}));
      EXPECT_FALSE(box->isEventFeedbackPending());
    }
  }
  struct Scroll {
    uint32_t m_line;
    uint32_t m_shown;
    std::vector<std::string> m_calls;
  };
  // The first line shown is 5.
  const Scroll scrolls[] = {
      {2, 4, {"setSkipPositionY 2"}}, {5, 4, {}}, {8, 4, {}}, {9, 4, {"setSkipPositionY 6"}},
      {12, 0, {"setSkipPositionY 12"}},
  };
  for (const Scroll& c : scrolls) {
    SCOPED_TRACE(c.m_line);
    box->m_firstLine = 5;
    box->m_line = c.m_line;
    box->m_shownLines = c.m_shown;
    zor::WidgetEventKeyDownData record(m_screen, box, 0, 40, FALSE, FALSE, 3);
    zor_core_test::getOperationCalls().clear();
    ScreenGuiEngine::widgetEventKeyDownFeedback(&record);
    EXPECT_EQ(recorded({"setSkipPositionY"}), c.m_calls);
  }
}

TEST_F(WidgetEventRecordsTest, AnEventIDAFeedbackDoesNotKnowIsLoggedAndChangesNothing) {
  TextBoxFake* box = place(new TextBoxFake("Box"));
  box->setEventFeedbackPending(TRUE);
  struct Case {
    const char* m_message;
    std::function<void()> m_run;
  };
  // The first message includes the signature of the logging function, which checks the prefix of
  // the log line as well; the others check the text alone.
  const std::vector<Case> cases = {
      {"static void zor::ScreenGuiEngine::widgetEventLoadFeedback(zor::RefCountedData*) - Unsupported widget load event ID:2",
       [&] {
         zor::WidgetEventLoadData record(m_screen, box, 2);
         ScreenGuiEngine::widgetEventLoadFeedback(&record);
       }},
      {"Unsupported widget resize event ID:1",
       [&] {
         zor::WidgetEventResizeData record(m_screen, box);
         // The constructor takes no event ID here, so the unknown one is written into the record
         // afterwards.
         record.m_eventID = 1;
         ScreenGuiEngine::widgetEventResizeFeedback(&record);
       }},
      {"Unsupported widget mouse down event ID:2",
       [&] {
         zor::WidgetEventMouseDownData record(m_screen, box, 1, 0, 0, 0, 0);
         record.m_eventID = 2;
         ScreenGuiEngine::widgetEventMouseDownFeedback(&record);
       }},
      {"Unsupported widget mouse move event ID:7",
       [&] {
         zor::WidgetEventMouseMoveData record(m_screen, box, 1, 0, 0, 0, 0);
         record.m_eventID = 7;
         ScreenGuiEngine::widgetEventMouseMoveFeedback(&record);
       }},
      {"Unsupported widget key down event ID:4",
       [&] {
         zor::WidgetEventKeyDownData record(m_screen, box, 97, 65, FALSE, FALSE, 4);
         ScreenGuiEngine::widgetEventKeyDownFeedback(&record);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_message);
    zor_core_test::getOperationCalls().clear();
    const std::string log = captureStdout(c.m_run);
    EXPECT_TRUE(contains(log, c.m_message)) << log;
    EXPECT_TRUE(contains(log, "WARN")) << log;
    EXPECT_TRUE(zor_core_test::getOperationCalls().empty());
    // An unknown ID must leave the flag as it was, unlike a record that cannot be queued, which
    // clears it.
    EXPECT_TRUE(box->isEventFeedbackPending());
    EXPECT_EQ(s_redraws, 0);
  }
}

}  // namespace zor_widget_event_records_test
