// The screen GUI engine's binding to a window, on a window of the test's own: its entry and its
// nine handlers in front of the application's, each passing its arguments on unchanged, and both
// taken off again when the engine is released or bound elsewhere; its input gate; and the head
// that every iteration step begins with.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/system/i_window.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"
#include "zor_gui/engine/gui_engine_fixture.h"
#include "zor_system/display/window.h"

namespace zor_screen_gui_engine_test {

using zor::IWindow;
using zor::String;
using zor::SystemKeyEnum;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// What the application's own handlers saw, one line an event.
std::vector<std::string>& seen() {
  // One list serves the whole process because the handlers below are plain functions that carry no
  // state of their own. It outlives a test, so SetUp has to empty it.
  static std::vector<std::string> s_seen;
  return s_seen;
}
// The line is the event's name followed by each value after a space, so a wheel event with -1, 43
// and 53 reads "MouseWheel -1 43 53". A null window is written into the line instead of being
// dereferenced, which makes the comparison with the expected lines fail.
void note(const char* p_event, IWindow* p_window, std::vector<long> p_values) {
  std::string line = std::string(p_event) + (p_window != nullptr ? "" : " without window");
  for (long value : p_values) {
    line += " " + std::to_string(value);
  }
  seen().push_back(line);
}

void appDblClick(IWindow* w, int32_t b) { note("DblClick", w, {b}); }
// The key is cast because the braces build a list of long: code 97 with key 65 becomes "KeyDown 97
// 65".
void appKeyDown(IWindow* w, uint32_t c, SystemKeyEnum k) { note("KeyDown", w, {c, static_cast<long>(k)}); }
void appKeyUp(IWindow* w, uint32_t c, SystemKeyEnum k) { note("KeyUp", w, {c, static_cast<long>(k)}); }
void appMouseDown(IWindow* w, int32_t l, int32_t m, int32_t r, int32_t x, int32_t y) {
  note("MouseDown", w, {l, m, r, x, y});
}
void appMouseMove(IWindow* w, int32_t l, int32_t m, int32_t r, int32_t x, int32_t y) {
  note("MouseMove", w, {l, m, r, x, y});
}
void appMouseUp(IWindow* w, int32_t l, int32_t m, int32_t r, int32_t x, int32_t y) {
  note("MouseUp", w, {l, m, r, x, y});
}
void appMouseWheel(IWindow* w, int32_t s, int32_t x, int32_t y) { note("MouseWheel", w, {s, x, y}); }
void appTimer(IWindow* w, int32_t l, int32_t m, int32_t r, int32_t x, int32_t y) { note("Timer", w, {l, m, r, x, y}); }
void appResize(IWindow* w) { note("Resize", w, {}); }
// Logs under a name of its own, so a test can tell whether this handler or appMouseUp ran.
void laterMouseUp(IWindow* w, int32_t l, int32_t m, int32_t r, int32_t x, int32_t y) {
  note("LaterMouseUp", w, {l, m, r, x, y});
}

// A window with no display behind it: the test raises its events by calling its handlers.
zor::IWindow* newApplicationWindow() {
  // The caller owns the reference made here and gives it back with release().
  zor::Window* window = new zor::Window();
  window->setEventDblClick(&appDblClick);
  window->setEventKeyDown(&appKeyDown);
  window->setEventKeyUp(&appKeyUp);
  window->setEventMouseDown(&appMouseDown);
  window->setEventMouseMove(&appMouseMove);
  window->setEventMouseUp(&appMouseUp);
  window->setEventMouseWheel(&appMouseWheel);
  window->setEventTimer(&appTimer);
  window->setEventResize(&appResize);
  return window;
}

// Each of the nine events once, as the window raises them, through whatever handler it holds.
void raiseEveryEvent(IWindow* p_window) {
  // An empty slot is skipped, not called. Its line is then missing from seen(), so a lost handler
  // shows as a failed comparison instead of a crash.
  auto raise = [](auto p_handler, auto... p_arguments) {
    if (p_handler != nullptr) {
      p_handler(p_arguments...);
    }
  };
  // The numbers differ from event to event (x runs from 40 to 44, y from 50 to 54), so an argument
  // that is swapped or taken from another event changes its line.
  raise(p_window->getEventDblClick(), p_window, 3);
  raise(p_window->getEventKeyDown(), p_window, 97u, SystemKeyEnum(65));
  raise(p_window->getEventKeyUp(), p_window, 98u, SystemKeyEnum(66));
  raise(p_window->getEventMouseDown(), p_window, 1, 0, 1, 40, 50);
  raise(p_window->getEventMouseMove(), p_window, 0, 1, 0, 41, 51);
  raise(p_window->getEventMouseUp(), p_window, 1, 1, 0, 42, 52);
  raise(p_window->getEventMouseWheel(), p_window, -1, 43, 53);
  raise(p_window->getEventTimer(), p_window, 0, 0, 1, 44, 54);
  raise(p_window->getEventResize(), p_window);
}

// The order is that of the calls in raiseEveryEvent, and the vectors are compared element by
// element. A test also replaces entry 5, the mouse-up line, by its index, so a new event placed
// before it shifts that index.
const std::vector<std::string> kEveryEventSeen = {
    "DblClick 3",           "KeyDown 97 65",        "KeyUp 98 66",       "MouseDown 1 0 1 40 50",
    "MouseMove 0 1 0 41 51", "MouseUp 1 1 0 42 52", "MouseWheel -1 43 53", "Timer 0 0 1 44 54",
    "Resize",
};

class ScreenGuiEngineTest : public zor_gui_test::GuiEngineTest {
 protected:
  void SetUp() override {
    GuiEngineTest::SetUp();
    seen().clear();
    m_window = newApplicationWindow();
  }
  void TearDown() override {
    // An engine that is still bound holds a reference of its own, so this release does not destroy
    // the window under it.
    m_window->release();
    GuiEngineTest::TearDown();
  }

  IWindow* m_window = nullptr;
};

TEST_F(ScreenGuiEngineTest, TheEnginesHandlersPassEveryEventOnWithItsArguments) {
  ASSERT_TRUE(m_engine->setScreenWindow(m_window));
  EXPECT_EQ(m_window->getEventData(String("ScreenGuiEngine")), static_cast<void*>(m_engine));
  // The log alone could not prove the binding: with the application's handlers still in their
  // slots it would hold the same lines. These two checks show that the slots really changed.
  EXPECT_NE(m_window->getEventMouseDown(), &appMouseDown);
  EXPECT_NE(m_window->getEventResize(), &appResize);
  raiseEveryEvent(m_window);
  EXPECT_EQ(seen(), kEveryEventSeen);
}

TEST_F(ScreenGuiEngineTest, AWindowWithoutTheEngineEntryGetsNeitherProcessingNorForwarding) {
  ASSERT_TRUE(m_engine->setScreenWindow(m_window));
  // Only the entry goes; the engine's handlers stay in the slots. They receive just the window and
  // reach their engine through this entry, so without it they have no one to process the event or
  // to pass it on to.
  m_window->setEventData(String("ScreenGuiEngine"), nullptr);
  raiseEveryEvent(m_window);
  EXPECT_TRUE(seen().empty());
}

TEST_F(ScreenGuiEngineTest, ANullWindowOrOneThatHasAnEngineIsRefusedAndTheFirstEngineKeepsIt) {
  std::string log = captureStdout([&] { EXPECT_FALSE(m_engine->setScreenWindow(nullptr)); });
  EXPECT_TRUE(contains(log, "Cannot pass a NULL screen window")) << log;
  EXPECT_EQ(m_window->getEventData(String("ScreenGuiEngine")), nullptr);

  ASSERT_TRUE(m_engine->setScreenWindow(m_window));
  zor::IScreenGuiEngine* second = zor_createObject<zor::IScreenGuiEngine>();
  ASSERT_NE(second, nullptr);
  // The text takes 64 characters and a 64-bit pointer at most 18 more, so 96 hold it whole.
  char expected[96];
  snprintf(expected, sizeof(expected), "Another screen gui engine has been already associated to window:%p",
           static_cast<void*>(m_window));
  log = captureStdout([&] { EXPECT_FALSE(second->setScreenWindow(m_window)); });
  EXPECT_TRUE(contains(log, expected)) << log;
  // Releasing the refused engine must not touch a window it never got: the entry and the handlers
  // checked below are still those of the first engine.
  second->release();
  // The engine's own window again is refused the same way (the log shows a repeat of the line).
  EXPECT_FALSE(m_engine->setScreenWindow(m_window));
  EXPECT_EQ(m_window->getEventData(String("ScreenGuiEngine")), static_cast<void*>(m_engine));
  // Each event is expected exactly once; a refused binding that had still put its handlers in
  // front could show up here as repeated lines.
  raiseEveryEvent(m_window);
  EXPECT_EQ(seen(), kEveryEventSeen);
}

TEST_F(ScreenGuiEngineTest, AReleasedEngineLeavesTheWindowToTheApplicationsHandlers) {
  // Counted before the binding, so the checks depend on the difference and not on how many
  // references a new window starts with.
  const uint32_t alone = m_window->getRefCount();
  ASSERT_TRUE(m_engine->setScreenWindow(m_window));
  EXPECT_EQ(m_window->getRefCount(), alone + 1);
  // A handler the application installs after the binding is its own to keep.
  m_window->setEventMouseUp(&laterMouseUp);
  m_engine->release();
  // The test has given up the fixture's reference, so the pointer must not be used again.
  m_engine = nullptr;
  EXPECT_EQ(m_window->getRefCount(), alone);
  EXPECT_EQ(m_window->getEventData(String("ScreenGuiEngine")), nullptr);
  EXPECT_EQ(m_window->getEventMouseDown(), &appMouseDown);
  // The slot no longer held the engine's handler at the release, so appMouseUp must not be put
  // back over the later one. The slots around it return to the application's handlers.
  EXPECT_EQ(m_window->getEventMouseUp(), &laterMouseUp);
  EXPECT_EQ(m_window->getEventResize(), &appResize);
  raiseEveryEvent(m_window);
  std::vector<std::string> expected = kEveryEventSeen;
  expected[5] = "LaterMouseUp 1 1 0 42 52";
  EXPECT_EQ(seen(), expected);
}

TEST_F(ScreenGuiEngineTest, BindingAnotherWindowGivesTheFirstOneBackItsHandlers) {
  IWindow* other = newApplicationWindow();
  const uint32_t alone = m_window->getRefCount();
  ASSERT_TRUE(m_engine->setScreenWindow(m_window));
  // No unbinding call comes in between: a successful second binding itself takes the reference,
  // the entry and the handlers off the first window.
  ASSERT_TRUE(m_engine->setScreenWindow(other));
  EXPECT_EQ(m_window->getRefCount(), alone);
  EXPECT_EQ(m_window->getEventData(String("ScreenGuiEngine")), nullptr);
  EXPECT_EQ(m_window->getEventKeyDown(), &appKeyDown);
  EXPECT_EQ(other->getEventData(String("ScreenGuiEngine")), static_cast<void*>(m_engine));
  // The first window can take an engine again.
  zor::IScreenGuiEngine* second = zor_createObject<zor::IScreenGuiEngine>();
  // This succeeds only because the first window's entry is empty again; a leftover entry would
  // have it refused as already associated.
  EXPECT_TRUE(second->setScreenWindow(m_window));
  second->release();
  raiseEveryEvent(other);
  EXPECT_EQ(seen(), kEveryEventSeen);
  // Drops the test's reference only; the engine is still bound to this window and keeps its own.
  other->release();
}

TEST_F(ScreenGuiEngineTest, InputIsFreeUntilItIsLocked) {
  // No window is bound here, so the gate answers from the engine alone.
  EXPECT_TRUE(m_engine->isInputFree());
  m_engine->setInputLocked(TRUE);
  EXPECT_TRUE(m_engine->isInputLocked());
  EXPECT_FALSE(m_engine->isInputFree());
  m_engine->setInputLocked(FALSE);
  EXPECT_TRUE(m_engine->isInputFree());
}

#ifndef NDEBUG
TEST_F(ScreenGuiEngineTest, TheThreadThatBindsTheWindowOwnsTheEngineAndAnyThreadMayReadTheHitTest) {
  std::thread before([&] { EXPECT_TRUE(m_engine->isInputFree()); });
  // Joined before the binding, so the call from the other thread surely happens while no thread
  // owns the engine yet.
  before.join();
  ASSERT_TRUE(m_engine->setScreenWindow(m_window));
  EXPECT_TRUE(m_engine->isInputFree());
  // Reading the hit passes without the ownership check that isInputFree makes. It is null because
  // no physics step has run.
  std::thread reader([&] { EXPECT_EQ(m_engine->getHitTestEvent(), nullptr); });
  reader.join();
  // The statement runs in a child process, so the abort ends only that one. The pattern is matched
  // against the child's stderr, which is why its stdout is first pointed there.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        std::thread other([&] { (void)m_engine->isInputFree(); });
        other.join();
      },
      testing::KilledBySignal(SIGABRT), "isCalledOnValidSequence");
}
#endif

TEST_F(ScreenGuiEngineTest, EveryIterationStepNeedsTheThreeEnginesAndAPage) {
  struct Step {
    // The signature that has to appear in the log, so a message raised by a different step does
    // not satisfy the check.
    const char* m_function;
    bool (*m_run)(zor::IScreenGuiEngine*);
  };
  const Step steps[] = {
      {"virtual bool_t zor::ScreenGuiEngine::beginIteration()",
       [](zor::IScreenGuiEngine* e) -> bool { return e->beginIteration(); }},
      {"virtual bool_t zor::ScreenGuiEngine::drawPage()",
       [](zor::IScreenGuiEngine* e) -> bool { return e->drawPage(); }},
      {"virtual void zor::ScreenGuiEngine::endIteration()", [](zor::IScreenGuiEngine* e) -> bool {
         // This step returns nothing, so a fixed false lets it share the loops' EXPECT_FALSE; for
         // it only the log checks mean anything.
         e->endIteration();
         return false;
       }},
      {"virtual bool_t zor::ScreenGuiEngine::solvePhysics(int64_t, int64_t)",
       [](zor::IScreenGuiEngine* e) -> bool { return e->solvePhysics(1, 2); }},
  };
  // Neither the engines nor a page are set in this pass, yet the message is about the engines:
  // they are checked before the page.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.m_function);
    std::string log = captureStdout([&] { EXPECT_FALSE(step.m_run(m_engine)); });
    EXPECT_TRUE(contains(log, "Gui engine 2D is not properly configured for this operation")) << log;
    EXPECT_TRUE(contains(log, step.m_function)) << log;
  }
  // With the engines in place the same steps get past the first check and stop at the missing
  // page.
  configure();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.m_function);
    std::string log = captureStdout([&] { EXPECT_FALSE(step.m_run(m_engine)); });
    EXPECT_TRUE(contains(log, "Current gui page is NULL. Cannot do anything.")) << log;
    EXPECT_TRUE(contains(log, step.m_function)) << log;
  }
}

// A step's line, ended with the page's pointer as the engine prints it.
std::string withPage(const char* p_text, const void* p_page) {
  // A 64-bit pointer prints as at most "0x", 16 digits and the closing zero, 19 characters in all.
  char pointer[32];
  snprintf(pointer, sizeof(pointer), "%p", p_page);
  return std::string(p_text) + pointer;
}

TEST_F(ScreenGuiEngineTest, AStepNamesTheEngineThatFailsItWithThePage) {
  configure();
  zor::ICanvas<float>* page = zor_createObject<zor::ICanvas<float>>();
  ASSERT_NE(page, nullptr);
  m_engine->setCurrentGuiPage(page);
  // The compositor has no resources yet, so the step stops there and the illustrator is not
  // reached.
  std::string log = captureStdout([&] { EXPECT_FALSE(m_engine->beginIteration()); });
  EXPECT_TRUE(contains(log, withPage("Compositor engine is unable to begin iteration for current gui page:", page)))
      << log;

  // With its resources the compositor lays the empty page out; the illustrator has none.
  zor::IResourcesHandler* resources = zor_createObject<zor::IResourcesHandler>();
  ASSERT_NE(resources, nullptr);
  m_compositor->setResourcesHandler(resources);
  log = captureStdout([&] { EXPECT_FALSE(m_engine->beginIteration()); });
  EXPECT_TRUE(contains(log, withPage("Illustrator engine is unable to begin iteration for current gui page:", page)))
      << log;
  // The log is captured afresh for each call, so this shows that the compositor now succeeds and
  // the failure comes from the illustrator alone.
  EXPECT_FALSE(contains(log, "Compositor engine")) << log;
  log = captureStdout([&] { EXPECT_FALSE(m_engine->drawPage()); });
  EXPECT_TRUE(contains(log, withPage("Illustrator engine 2D is unable to draw gui page:", page))) << log;

  // The hit test runs every turn; nothing lies under the pointer on an empty page.
  m_tester->setResourcesHandler(resources);
  // Succeeds although the illustrator still has no resources: the hit test does not depend on
  // drawing. Finding nothing is a success too, with a null hit.
  EXPECT_TRUE(m_engine->solvePhysics(0, 0));
  EXPECT_EQ(m_engine->getHitTestEvent(), nullptr);
  resources->release();
  // The engine lets go of the page before the test drops its own reference, so it is not left
  // pointing at a destroyed page.
  m_engine->setCurrentGuiPage(nullptr);
  page->release();
}

TEST_F(ScreenGuiEngineTest, APageOfAnotherNumberTypeLeavesTheEngineWithoutAWidgetList) {
  configure();
  zor::IScene* page = zor_createObject<zor::IScene>();
  ASSERT_NE(page, nullptr);
  m_engine->setCurrentGuiPage(page);
  // The longest result is 85 characters. If the text outgrew the buffer, snprintf would cut it and
  // the search would still find the shorter text, checking less than it seems to.
  char expected[96];
  // The format has to match the engine's line character for character, since the log is searched
  // for the finished text.
  snprintf(expected, sizeof(expected), "Current gui page:0x%p class variable type:0x%X is not supported",
           static_cast<void*>(page), static_cast<unsigned int>(page->getClassTemplateTypeEnum()));
  // Setting the page is not captured; the type is reported by this step, after the checks for the
  // engines and for a null page have passed.
  const std::string log = captureStdout([&] { m_engine->endIteration(); });
  EXPECT_TRUE(contains(log, expected)) << log;
  m_engine->setCurrentGuiPage(nullptr);
  page->release();
}

}  // namespace zor_screen_gui_engine_test
