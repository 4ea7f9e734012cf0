/*
 * Starts child processes, watches them by process id and ends them, and cleans up processes that
 * children left behind. fork() is the base: exec() and startDemoXvfb() hand it a body that
 * replaces the new process with another program. A child's methods share m_pid, which is above 0
 * while a child is still to be reaped and -1 otherwise. Timed waits use a steady clock, so a
 * change of the system time does not stretch them. adoptOrphans() has to come before the first
 * child, and reapOrphans() after every DemoChild has stopped.
 */
#include "apps/vyxdemo/demo_processes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace vyx {

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

bool DemoChild::fork(const std::function<int()>& p_body) {
  // Output still buffered here would be copied into the child and printed by both processes.
  std::fflush(nullptr);
  m_pid = ::fork();
  if (m_pid < 0) {
    return false;
  }
  if (m_pid == 0) {
    // The setting outlives execvp, so it also covers a program the body turns into.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int result = p_body();
    std::fflush(nullptr);
    // _exit skips the exit handlers and static destructors copied from the parent, and with them
    // the flushing of stdio, hence the flush before it.
    _exit(result);
  }
  return true;
}

// True means only that the fork worked: a program that cannot be run shows later, as status 127
// from ended(). The variables are set in the child's copy of the environment, so the parent's
// stays as it is.
bool DemoChild::exec(const std::string& p_program, const std::vector<std::string>& p_arguments,
                     const std::vector<std::pair<std::string, std::string>>& p_environment) {
  return fork([&]() {
    for (const auto& variable : p_environment) {
      // An empty value removes the variable instead of setting it to nothing.
      if (variable.second.empty()) {
        unsetenv(variable.first.c_str());
      } else {
        setenv(variable.first.c_str(), variable.second.c_str(), 1);
      }
    }
    std::vector<char*> argv;
    for (const std::string& argument : p_arguments) {
      argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execvp(p_program.c_str(), argv.data());
    std::fprintf(stderr, "vyxdemo: unable to run %s\n", p_program.c_str());
    return 127;
  });
}

// p_status is written just by the call that reaps the child; with no child left to reap the answer
// is true and p_status keeps its value.
bool DemoChild::ended(int& p_status) {
  if (m_pid <= 0) {
    return true;
  }
  int status = 0;
  if (waitpid(m_pid, &status, WNOHANG) != m_pid) {
    return false;
  }
  // A reaped pid may be given to another process, so it is forgotten before anything can signal
  // it.
  m_pid = -1;
  p_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return true;
}

void DemoChild::stop(double p_seconds) {
  if (m_pid <= 0) {
    return;
  }
  kill(m_pid, SIGTERM);
  const auto deadline = Clock::now() + std::chrono::duration<double>(p_seconds);
  int status = 0;
  while (Clock::now() < deadline) {
    if (ended(status)) {
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // SIGKILL cannot be caught, so the wait after it needs no time limit.
  kill(m_pid, SIGKILL);
  waitpid(m_pid, &status, 0);
  m_pid = -1;
}

// Reads a byte at a time, so nothing after the newline is taken from p_fd. A line cut short by the
// end of the stream is dropped, not returned.
std::string readDemoLine(int p_fd, double p_seconds) {
  std::string line;
  const auto deadline = Clock::now() + std::chrono::duration<double>(p_seconds);
  while (Clock::now() < deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd fd{p_fd, POLLIN, 0};
    // A time-out and an interrupted poll both go back to the deadline test.
    if (poll(&fd, 1, static_cast<int>(left > 0 ? left : 0)) <= 0) {
      continue;
    }
    char c = 0;
    if (read(p_fd, &c, 1) != 1) {
      return std::string();
    }
    if (c == '\n') {
      return line;
    }
    line.push_back(c);
  }
  return std::string();
}

bool adoptOrphans() { return prctl(PR_SET_CHILD_SUBREAPER, 1) == 0; }

namespace {

// Reaps every child that has ended; true once none is left.
bool reapEnded() {
  // waitpid(-1) takes any child, even one a DemoChild still tracks, whose status would then be
  // lost to it.
  for (;;) {
    const pid_t pid = waitpid(-1, nullptr, WNOHANG);
    if (pid > 0) {
      continue;
    }
    // 0 means children are left but none has ended; ECHILD means there is none.
    return pid < 0 && errno == ECHILD;
  }
}

}  // namespace

std::vector<pid_t> childrenOf(pid_t p_parent) {
  std::vector<pid_t> children;
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", failed)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    std::ifstream file(entry.path() / "stat");
    std::string stat;
    std::getline(file, stat);
    // "pid (name) state ppid ...", where the name may hold blanks and parentheses.
    const size_t nameEnd = stat.rfind(')');
    // A process that ended since the listing leaves no line to read and is skipped.
    if (nameEnd == std::string::npos) {
      continue;
    }
    char state = 0;
    long parent = 0;
    // For "412 (a) b) S 97" the last parenthesis is the one after b, so the state read is S and
    // the parent 97.
    if (std::sscanf(stat.c_str() + nameEnd + 1, " %c %ld", &state, &parent) == 2 && parent == p_parent) {
      children.push_back(static_cast<pid_t>(std::stol(name)));
    }
  }
  return children;
}

void reapOrphans(double p_seconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(p_seconds);
  bool asked = false;
  while (!reapEnded()) {
    // Asked once to end, and killed once the time is up; one handed over meanwhile is too.
    const bool late = Clock::now() >= deadline;
    // With 5 s the first round sends SIGTERM, later ones just reap, and from 5 s on each round
    // sends SIGKILL, because killing a process can hand its own children to this one.
    if (!asked || late) {
      for (const pid_t pid : childrenOf(getpid())) {
        kill(pid, late ? SIGKILL : SIGTERM);
      }
      asked = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::string startDemoXvfb(DemoChild& p_child, int p_width, int p_height, const std::string& p_log,
                          bool p_fixedDpi) {
  int report[2];
  // Both ends close on exec; the copy the child makes with dup does not carry that flag, so Xvfb
  // inherits that one descriptor.
  if (pipe2(report, O_CLOEXEC) != 0) {
    return std::string();
  }
  const std::string screen = std::to_string(p_width) + "x" + std::to_string(p_height) + "x24";
  const bool started = p_child.fork([&]() {
    close(report[0]);
    // The report descriptor is the one thing Xvfb keeps of this process.
    const int fd = dup(report[1]);
    const int log = open(p_log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (log >= 0) {
      dup2(log, STDERR_FILENO);
    }
    const std::string number = std::to_string(fd);
    if (p_fixedDpi) {
      execlp("Xvfb", "Xvfb", "-displayfd", number.c_str(), "-screen", "0", screen.c_str(), "-dpi", "96",
             "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
    } else {
      execlp("Xvfb", "Xvfb", "-displayfd", number.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             "-noreset", static_cast<char*>(nullptr));
    }
    std::fprintf(stderr, "vyxdemo: unable to run Xvfb\n");
    return 127;
  });
  // With this copy of the write end closed, an Xvfb that fails ends the stream, and the read
  // returns at once instead of after ten seconds.
  close(report[1]);
  std::string number = started ? readDemoLine(report[0], 10.0) : std::string();
  close(report[0]);
  // Xvfb picks a free number and writes it with a newline: "7" becomes ":7". On an empty result
  // p_child may still hold a running Xvfb, which its owner stops.
  return number.empty() ? std::string() : ":" + number;
}

}  // namespace vyx
