// X11InputWatch, a thread that ends a loop's wait on its event when the loop's X connection has
// data to read (a key or a pointer event above all), so that the wait ends then rather than at its
// time-out. The watch reads nothing of the connection: the loop's own event pump does, on its
// thread. It watches only during the loop's waits: between them the loop's own round trips bring
// replies that are no input.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/owned_thread.h"

namespace zor {

class X11InputWatch {
 public:
  X11InputWatch() = default;
  // Stops a watch still started.
  ~X11InputWatch();
  X11InputWatch(const X11InputWatch&) = delete;
  X11InputWatch& operator=(const X11InputWatch&) = delete;

  // Watches p_display's connection for waits on p_wake, both outliving the watch; FALSE, with a
  // WARN, when the watch already runs or no pipe or thread can be made.
  bool_t start(Display* p_display, Event* p_wake);
  // Ends and joins the thread; nothing when not started.
  void stop();
  bool_t isStarted() const { return m_thread.isStarted(); }
  const Event* getWake() const { return m_wake; }
  // Waits at most p_milliseconds on the event, on the thread that pumps the connection's events,
  // also ended by data on the connection. At once when events already read from the connection
  // (a reply read by an earlier call brings them along) wait in Xlib's queue, which no data would
  // announce. TRUE when the event or the input ended the wait; a plain timed wait when not started.
  bool_t wait(uint32_t p_milliseconds);

 private:
  static uint32_t run(void* p_watch);
  static void wake(void* p_watch);
  void closePipe();

  Display* m_display = nullptr;
  Event* m_wake = nullptr;
  // A wait began: the thread watches until the byte that ends it arrives on m_endPipe, then
  // answers with m_ended, so that nothing of the loop's next turn is taken for input.
  Event m_armed;
  Event m_ended;
  // One byte at the end of each wait, and one from the stop.
  int m_endPipe[2] = {-1, -1};
  // Last: destroyed before what the thread uses.
  OwnedThread m_thread;
};

}  // namespace zor
