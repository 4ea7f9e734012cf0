// Stopping a server a test started as its child.
#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zor_system_test {

// A server can miss a SIGTERM that lands just before it waits for its clients, and would then run
// on: it is asked again every second, and killed after five. Returns once the child is reaped.
inline void stopChildServer(pid_t p_pid) {
  if (p_pid <= 0) {
    return;
  }
  for (int tick = 0; tick < 100; ++tick) {
    if (tick % 20 == 0) {
      kill(p_pid, SIGTERM);
    }
    if (waitpid(p_pid, nullptr, WNOHANG) != 0) {
      return;
    }
    usleep(50 * 1000);
  }
  kill(p_pid, SIGKILL);
  waitpid(p_pid, nullptr, 0);
}

}  // namespace zor_system_test
