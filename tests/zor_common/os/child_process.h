// Runs a check in a forked child, optionally as the unprivileged account 65534, and hands its exit
// status back: CI runs as root, and an ordinary user's view of permissions can only be seen from a
// process that gave up root. The child returns 0 when every check held, otherwise the number of
// the first failed check; it never returns into the test framework.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace zor_test {

constexpr uid_t UNPRIVILEGED_ID = 65534;

// Exit status of the child, 100 when dropping privileges failed, -1 when it did not exit.
template <typename Body>
int runInChild(bool p_dropPrivileges, Body p_body) {
  fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    if (p_dropPrivileges && geteuid() == 0) {
      if (setgroups(0, nullptr) != 0 || setgid(UNPRIVILEGED_ID) != 0 || setuid(UNPRIVILEGED_ID) != 0) {
        _exit(100);
      }
    }
    const int status = p_body();
    fflush(nullptr);
    _exit(status);
  }
  if (child < 0) {
    return -1;
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    return -1;
  }
  return WEXITSTATUS(status);
}

template <typename Body>
int runAsUnprivilegedChild(Body p_body) {
  return runInChild(true, p_body);
}

}  // namespace zor_test
