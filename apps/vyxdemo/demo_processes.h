// The demo's children: X servers, the desktop, the loopback server and the viewer, each in a
// process of its own that the demo ends by its process id.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace vyx {

class DemoChild {
 public:
  DemoChild() = default;
  ~DemoChild() { stop(); }
  DemoChild(const DemoChild&) = delete;
  DemoChild& operator=(const DemoChild&) = delete;

  // Runs p_body in a new process, which exits with its result; the child dies with the demo.
  // Only the calling thread is carried into the child, so call it before the demo starts any.
  bool fork(const std::function<int()>& p_body);
  // Runs p_program with p_arguments (the program's name first) and p_environment added to this
  // process's.
  bool exec(const std::string& p_program, const std::vector<std::string>& p_arguments,
            const std::vector<std::pair<std::string, std::string>>& p_environment = {});

  pid_t pid() const { return m_pid; }
  // True once the child has ended; its exit status is then in p_status (-1 for a signal).
  bool ended(int& p_status);
  // Asks the child to end (SIGTERM), waits at most p_seconds, then kills it. Nothing once it ended.
  void stop(double p_seconds = 5.0);

 private:
  pid_t m_pid = -1;
};

// An Xvfb of its own with one screen of p_width x p_height, at 96 dots per inch where p_fixedDpi
// (the demo desktop's, whose drawing is made for it) and at the X server's own resolution
// otherwise, not listening on TCP, its messages appended to p_log; its display name (":N") once it
// reported it, empty when it did not within ten seconds.
std::string startDemoXvfb(DemoChild& p_child, int p_width, int p_height, const std::string& p_log,
                          bool p_fixedDpi);

// Reads one line from p_fd within p_seconds; empty on time-out or end.
std::string readDemoLine(int p_fd, double p_seconds);

// Makes this process the one that a process its children started is handed to when that child
// ends first, so that the demo can end it too; call it before the first child starts.
bool adoptOrphans();

// The processes whose parent is p_parent, ended ones not yet reaped included, as /proc gives them.
std::vector<pid_t> childrenOf(pid_t p_parent);

// Once every DemoChild has stopped, ends and reaps the processes handed over to this one: waits
// for them at most p_seconds after asking them to end (SIGTERM), then kills them.
void reapOrphans(double p_seconds = 5.0);

}  // namespace vyx
