// The waits a loop makes with its X11 display's input, on an X server of the test's own: a property
// changed by another client sends an event to a window of the display's connection, which must end
// the wait, also when an earlier call read it into Xlib's queue, while the replies to the loop's
// own calls between its waits must not.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "zor_common/zor_threading/event.h"
#include "zor_system/x11/display_input_wake.h"
#include "zor_system/system_test_support.h"
#include "zor_system/x11_test_display.h"

namespace zor_x11_input_watch_test {

using namespace zor;

// Long enough for a loaded machine; a wait that should end ends well before it.
constexpr uint32_t kBoundMilliseconds = 10000;
// How long a wait that must not end is given.
constexpr uint32_t kQuietMilliseconds = 200;

class X11InputWatchTest : public zor_system_test::InitializedSystem, protected zor_system_test::X11TestDisplay {
 protected:
  void SetUp() override {
    InitializedSystem::SetUp();
    ASSERT_NO_FATAL_FAILURE(startX11());
    m_connection = reinterpret_cast<Display*>(m_display->getOSDisplay());
    ASSERT_NE(nullptr, m_connection);
    m_window = XCreateSimpleWindow(m_connection, DefaultRootWindow(m_connection), 0, 0, 10, 10, 0, 0, 0);
    XSelectInput(m_connection, m_window, PropertyChangeMask);
    XSync(m_connection, False);
    m_atom = XInternAtom(m_other, "ZOR_INPUT_WATCH_TEST", False);
  }
  void TearDown() override {
    // The display is released with its watch running and waiting in its poll.
    stopX11();
    InitializedSystem::TearDown();
  }

  // Another client's change: one PropertyNotify for the display's connection.
  void sendEvent() {
    const unsigned char value = 1;
    XChangeProperty(m_other, m_window, m_atom, XA_INTEGER, 8, PropModeReplace, &value, 1);
    XFlush(m_other);
  }
  // What the loop's pump does: everything read and dispatched.
  int drain() {
    int count = 0;
    while (XPending(m_connection) > 0) {
      XEvent event;
      XNextEvent(m_connection, &event);
      ++count;
    }
    return count;
  }

  Display* m_connection = nullptr;
  ::Window m_window = 0;
  Atom m_atom = None;
  Event m_wake;
};

bool_t waitFor(ISystemDisplay* p_display, Event& p_wake, uint32_t p_milliseconds) {
  return zor_waitWithDisplayInput(p_display, p_wake, p_milliseconds);
}

TEST_F(X11InputWatchTest, InputEndsTheWaitAndRepliesBetweenWaitsDoNot) {
  ASSERT_TRUE(zor_startDisplayInputWake(m_display, &m_wake));
  EXPECT_FALSE(waitFor(m_display, m_wake, kQuietMilliseconds));

  // An event that comes during the wait ends it.
  std::thread other([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    sendEvent();
  });
  EXPECT_TRUE(waitFor(m_display, m_wake, kBoundMilliseconds));
  other.join();
  // Not read yet: it ends the next wait too.
  EXPECT_TRUE(waitFor(m_display, m_wake, kBoundMilliseconds));

  // A call with a reply reads the event into Xlib's queue, where no data on the connection tells of
  // it: the wait ends at once all the same.
  XSync(m_connection, False);
  EXPECT_TRUE(waitFor(m_display, m_wake, kBoundMilliseconds));
  EXPECT_EQ(drain(), 1);

  // Replies to the loop's own calls between two waits are no input.
  for (int i = 0; i < 3; ++i) {
    XSync(m_connection, False);
    EXPECT_FALSE(waitFor(m_display, m_wake, kQuietMilliseconds));
  }
  // The event's own signal ends the wait as before.
  m_wake.signal();
  EXPECT_TRUE(waitFor(m_display, m_wake, kBoundMilliseconds));

  // A second start on the same display is refused; the first keeps working.
  EXPECT_FALSE(zor_startDisplayInputWake(m_display, &m_wake));
  sendEvent();
  EXPECT_TRUE(waitFor(m_display, m_wake, kBoundMilliseconds));
  EXPECT_EQ(drain(), 1);
}

TEST_F(X11InputWatchTest, WithoutAWatchTheWaitEndsOnlyByItsEventOrTimeOut) {
  Event other;
  ASSERT_TRUE(zor_startDisplayInputWake(m_display, &m_wake));
  // Input does not end a wait on another event, nor a wait without a display.
  sendEvent();
  EXPECT_FALSE(waitFor(m_display, other, kQuietMilliseconds));
  EXPECT_FALSE(waitFor(nullptr, m_wake, kQuietMilliseconds));
  m_wake.signal();
  EXPECT_TRUE(waitFor(nullptr, m_wake, kBoundMilliseconds));
  EXPECT_FALSE(zor_startDisplayInputWake(nullptr, &other));
  EXPECT_FALSE(zor_startDisplayInputWake(m_display, nullptr));
}

}  // namespace zor_x11_input_watch_test
