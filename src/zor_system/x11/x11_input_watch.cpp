#include "zor_system/x11/x11_input_watch.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstring>

#include "zor_common/base/log.h"

namespace zor {

namespace {

// Reads the one byte that ends a wait (or the stop's); a failure is taken as that byte, so that
// the loop is never left waiting for the answer.
void readEndByte(int p_fd) {
  char byte = 0;
  while (read(p_fd, &byte, 1) < 0 && errno == EINTR) {
  }
}

}  // namespace

X11InputWatch::~X11InputWatch() { stop(); }

bool_t X11InputWatch::start(Display* p_display, Event* p_wake) {
  if (m_thread.isStarted()) {
    ZOR_LOG_WARN("X connection watch is already started");
    return FALSE;
  }
  if (p_display == nullptr || p_wake == nullptr) {
    ZOR_LOG_WARN("Cannot watch an X connection without its display and the event to signal");
    return FALSE;
  }
  if (pipe2(m_endPipe, O_CLOEXEC) != 0) {
    ZOR_LOG_WARN("Unable to make the X connection watch's pipe: %s", strerror(errno));
    m_endPipe[0] = m_endPipe[1] = -1;
    return FALSE;
  }
  m_display = p_display;
  m_wake = p_wake;
  if (!m_thread.start(&X11InputWatch::run, this, &X11InputWatch::wake)) {
    ZOR_LOG_WARN("Unable to start the X connection watch's thread");
    closePipe();
    return FALSE;
  }
  return TRUE;
}

void X11InputWatch::stop() {
  if (!m_thread.isStarted()) {
    return;
  }
  m_thread.stop();
  closePipe();
  (void)m_armed.tryWait(0);
  (void)m_ended.tryWait(0);
}

bool_t X11InputWatch::wait(uint32_t p_milliseconds) {
  if (!m_thread.isStarted()) {
    return m_wake != nullptr ? m_wake->tryWait(p_milliseconds) : FALSE;
  }
  if (XEventsQueued(m_display, QueuedAlready) > 0) {
    return TRUE;
  }
  m_armed.signal();
  const bool_t woken = m_wake->tryWait(p_milliseconds);
  const char byte = 0;
  if (write(m_endPipe[1], &byte, 1) != 1) {
    // Without the byte the thread would watch on into the next turn; its answer is not awaited.
    ZOR_LOG_WARN("Unable to end the X connection watch's wait: %s", strerror(errno));
    return woken;
  }
  m_ended.wait();
  return woken;
}

void X11InputWatch::closePipe() {
  for (int& end : m_endPipe) {
    if (end >= 0) {
      close(end);
      end = -1;
    }
  }
}

uint32_t X11InputWatch::run(void* p_watch) {
  X11InputWatch* watch = static_cast<X11InputWatch*>(p_watch);
  // The descriptor stays the same for the connection's life; only the pump reads from it.
  const int connection = ConnectionNumber(watch->m_display);
  for (;;) {
    watch->m_armed.wait();
    if (watch->m_thread.isStopRequested()) {
      return 0;
    }
    pollfd ready[2] = {{connection, POLLIN, 0}, {watch->m_endPipe[0], POLLIN, 0}};
    int count = 0;
    do {
      count = poll(ready, 2, -1);
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
      // Taken as input: the loop turns and looks for itself.
      ZOR_LOG_WARN("Unable to watch the X connection: %s", strerror(errno));
      watch->m_wake->signal();
    } else if (ready[1].revents == 0 && ready[0].revents != 0) {
      // A closed or failed connection wakes the loop too: its pump is the one to find out.
      watch->m_wake->signal();
    }
    readEndByte(watch->m_endPipe[0]);
    if (watch->m_thread.isStopRequested()) {
      return 0;
    }
    watch->m_ended.signal();
  }
}

void X11InputWatch::wake(void* p_watch) {
  X11InputWatch* watch = static_cast<X11InputWatch*>(p_watch);
  const char byte = 0;
  (void)!write(watch->m_endPipe[1], &byte, 1);
  watch->m_armed.signal();
}

}  // namespace zor
