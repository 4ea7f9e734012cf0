#include "zor_remote/sessions/remote_virtual_session_backend.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "zor_common/os/processes.h"
#include "zor_common/os/time.h"
#include "zor_common/os/user_accounts.h"
#include "zor_common/zor_threading/mutex_guard.h"

extern char** environ;

namespace zor {

namespace {

constexpr int64_t NANOSECONDS_PER_SECOND = 1000000000;
constexpr int64_t REPORT_WAIT = 20 * NANOSECONDS_PER_SECOND;
constexpr int64_t CLOSE_WAIT = 10 * NANOSECONDS_PER_SECOND;
constexpr int POLL_SLICE_MS = 100;
// A worker ends right after it closes its end; this bounds how long a close waits to collect it.
constexpr int WORKER_COLLECT_PASSES = 200;

bool_t isExecutable(const String& p_path) {
  return p_path.getLength() != 0 && p_path.getData()[0] == '/' && access(p_path.getData(), X_OK) == 0 ? TRUE : FALSE;
}

String decimal(long p_value) { return String::newFormatted("%ld", p_value); }

// Collects the worker once it has ended; a process that installed its own child reaper has
// collected it already.
void collectWorker(uint32_t p_pid) {
  if (p_pid == 0) {
    return;
  }
  for (int pass = 0; pass < WORKER_COLLECT_PASSES; ++pass) {
    const pid_t done = waitpid(static_cast<pid_t>(p_pid), nullptr, WNOHANG);
    if (done != 0) {
      return;
    }
    zor_sleep(10000);
  }
}

// One message, whole or refused: a record of another size is never taken for a report.
ssize_t receiveReport(int p_socket, VirtualSessionReport& p_report, int p_flags) {
  uint8_t bytes[ZOR_VIRTUAL_SESSION_REPORT_SIZE] = {};
  const ssize_t got = recv(p_socket, bytes, sizeof(bytes), p_flags | MSG_TRUNC);
  if (got > 0 && !zor_readVirtualSessionReport(bytes, static_cast<size_t>(got), p_report)) {
    memset(&p_report, 0, sizeof(p_report));
    return 1;
  }
  return got;
}

}  // namespace

bool_t zor_readVirtualSessionReport(const void* p_bytes, size_t p_size, VirtualSessionReport& p_report) {
  memset(&p_report, 0, sizeof(p_report));
  if (p_bytes == nullptr || p_size != ZOR_VIRTUAL_SESSION_REPORT_SIZE) {
    return FALSE;
  }
  VirtualSessionReport report;
  memcpy(&report, p_bytes, sizeof(report));
  if (memchr(report.m_display, 0, sizeof(report.m_display)) == nullptr ||
      memchr(report.m_error, 0, sizeof(report.m_error)) == nullptr) {
    return FALSE;
  }
  p_report = report;
  return TRUE;
}

void zor_closeVirtualSessionSocket(int32_t p_socket) {
  if (p_socket < 0) {
    return;
  }
  shutdown(p_socket, SHUT_WR);
  const int64_t deadline = zor_getCurrentTime() + CLOSE_WAIT;
  while (zor_getCurrentTime() < deadline) {
    pollfd entry = {p_socket, POLLIN, 0};
    const int ready = poll(&entry, 1, POLL_SLICE_MS);
    if (ready < 0 && errno != EINTR) {
      break;
    }
    if (ready <= 0) {
      continue;
    }
    char drained[512];
    const ssize_t got = recv(p_socket, drained, sizeof(drained), MSG_DONTWAIT);
    if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
      break;
    }
  }
  close(p_socket);
}

void RemoteVirtualSessionBackendLevel::release_This() {
  List<VirtualSessionWorker> workers;
  {
    MutexGuard guard(m_mutex);
    workers.swap(m_workers);
    for (auto it = m_starting.beginConst(); it != m_starting.endConst(); ++it) {
      shutdown(*it, SHUT_RDWR);
    }
    m_starting.clear();
  }
  for (auto it = workers.beginConst(); it != workers.endConst(); ++it) {
    zor_closeVirtualSessionSocket((*it).m_socket);
    collectWorker((*it).m_workerPid);
  }
}

void RemoteVirtualSessionBackendLevel::copy_This(const RemoteVirtualSessionBackendLevel& p_source) {
  if (&p_source == this) {
    return;
  }
  VirtualSessionConfiguration configuration;
  const_cast<RemoteVirtualSessionBackendLevel&>(p_source).getConfiguration(configuration);
  release_This();
  setConfiguration(configuration);
}

void RemoteVirtualSessionBackendLevel::setConfiguration(const VirtualSessionConfiguration& p_configuration) {
  MutexGuard guard(m_mutex);
  m_configuration = p_configuration;
}

void RemoteVirtualSessionBackendLevel::getConfiguration(VirtualSessionConfiguration& p_configuration) {
  MutexGuard guard(m_mutex);
  p_configuration = m_configuration;
}

bool_t RemoteVirtualSessionBackendLevel::validateConfiguration(String& p_error) {
  VirtualSessionConfiguration configuration;
  getConfiguration(configuration);
  return validate(configuration, p_error);
}

bool_t RemoteVirtualSessionBackendLevel::validate(const VirtualSessionConfiguration& p_configuration, String& p_error) {
  const VirtualSessionConfiguration& configuration = p_configuration;
  const bool wayland = strcmp(configuration.m_backend.getData(), "wayland") == 0;
  if (!wayland && strcmp(configuration.m_backend.getData(), "x11") != 0) {
    p_error = "Unknown virtual session backend (expected x11 or wayland)";
    return FALSE;
  }
  if (wayland) {
    p_error = "Wayland virtual sessions require a build with sd-bus support";
    return FALSE;
  }
  const String bus = "/usr/bin/dbus-daemon";
  for (const String* path : {&configuration.m_workerExecutable, &configuration.m_agentExecutable,
                             &configuration.m_xServer, &bus}) {
    if (!isExecutable(*path)) {
      p_error = String("Virtual desktop executable is unavailable: ") + *path;
      return FALSE;
    }
  }
  if (configuration.m_script.getLength() == 0 || configuration.m_width < 320 || configuration.m_width > 7680 ||
      configuration.m_height < 200 || configuration.m_height > 4320) {
    p_error = "Invalid virtual desktop configuration";
    return FALSE;
  }
  // A login session opened without PAM skips the site's session policy, so a configuration
  // always names its service.
  const String& service = configuration.m_pamService;
  if (service.getLength() == 0 || strchr(service.getData(), '/') != nullptr ||
      access((String("/etc/pam.d/") + service).getData(), R_OK) != 0) {
    p_error = String("Virtual desktop PAM service is unavailable: ") + service;
    return FALSE;
  }
  p_error.clear();
  return TRUE;
}

bool_t RemoteVirtualSessionBackendLevel::startSession(const RemoteSessionDefinition& p_definition,
                                                      RemoteSessionBinding& p_binding, String& p_error) {
  p_binding = RemoteSessionBinding();
  // The start runs on the very configuration it validated.
  VirtualSessionConfiguration configuration;
  getConfiguration(configuration);
  if (!validate(configuration, p_error)) {
    return FALSE;
  }
  if (strcmp(p_definition.m_type.getData(), "virtual") != 0) {
    p_error = "A virtual definition is required";
    return FALSE;
  }
  long uid = -1;
  if (!zor_getUserAccountIdentity(p_definition.m_owner, p_binding.m_identity, uid) || uid != p_definition.m_ownerUid) {
    p_binding = RemoteSessionBinding();
    p_error = "Virtual session owner identity changed";
    return FALSE;
  }
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
    p_binding = RemoteSessionBinding();
    p_error = strerror(errno);
    return FALSE;
  }
  UserProcessOptions options;
  options.m_executable = configuration.m_workerExecutable;
  for (const String& argument :
       {String("--virtual-session-worker"), decimal(ends[1]), p_definition.m_owner, configuration.m_xServer,
        configuration.m_script, configuration.m_pamService, configuration.m_agentExecutable,
        decimal(configuration.m_width), decimal(configuration.m_height), configuration.m_backend,
        configuration.m_shell, configuration.m_pipewire}) {
    options.m_arguments.pushBack(argument);
  }
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    options.m_environment.pushBack(String(*entry));
  }
  options.m_inheritedDescriptor = ends[1];
  {
    MutexGuard guard(m_mutex);
    m_starting.pushBack(ends[0]);
  }
  // The worker's start and first report take seconds; the mutex stays free meanwhile, so the other
  // sessions are asked and stopped as usual.
  const uint32_t workerPid = launchUserProcess(options, p_error);
  close(ends[1]);
  VirtualSessionReport report = {};
  ssize_t got = -1;
  if (workerPid != 0) {
    const int64_t deadline = zor_getCurrentTime() + REPORT_WAIT;
    while (zor_getCurrentTime() < deadline) {
      pollfd entry = {ends[0], POLLIN, 0};
      const int ready = poll(&entry, 1, POLL_SLICE_MS);
      if (ready < 0 && errno != EINTR) {
        break;
      }
      if (ready <= 0) {
        continue;
      }
      got = receiveReport(ends[0], report, MSG_DONTWAIT);
      if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
        continue;
      }
      break;
    }
  }
  const bool ready = got == static_cast<ssize_t>(ZOR_VIRTUAL_SESSION_REPORT_SIZE) && report.m_agentPid != 0 &&
                     report.m_displayServerPid != 0 && report.m_desktopPid != 0;
  bool bound = false;
  {
    MutexGuard guard(m_mutex);
    bool reserved = false;
    for (auto it = m_starting.begin(); it != m_starting.end(); ++it) {
      if (*it == ends[0]) {
        m_starting.remove(it);
        reserved = true;
        break;
      }
    }
    if (reserved && ready) {
      p_binding.m_uid = static_cast<int32_t>(uid);
      p_binding.m_agentPid = report.m_agentPid;
      p_binding.m_displayServerPid = report.m_displayServerPid;
      p_binding.m_desktopPid = report.m_desktopPid;
      p_binding.m_display = report.m_display;
      p_binding.m_peerIdentity = p_binding.m_identity;
      p_binding.m_active = FALSE;
      VirtualSessionWorker worker;
      worker.m_binding = p_binding;
      worker.m_socket = ends[0];
      worker.m_workerPid = workerPid;
      m_workers.pushBack(worker);
      bound = true;
    }
  }
  if (bound) {
    p_error.clear();
    return TRUE;
  }
  if (workerPid != 0) {
    p_error = !ready && report.m_error[0] != 0 ? String(report.m_error)
                                               : String("Virtual desktop supervisor did not become ready");
  }
  p_binding = RemoteSessionBinding();
  zor_closeVirtualSessionSocket(ends[0]);
  collectWorker(workerPid);
  return FALSE;
}

VirtualSessionWorker* RemoteVirtualSessionBackendLevel::findWorker(const RemoteSessionBinding& p_binding) {
  for (auto it = m_workers.begin(); it != m_workers.end(); ++it) {
    if ((*it).m_binding.m_displayServerPid == p_binding.m_displayServerPid) {
      return (*it).m_binding.m_desktopPid == p_binding.m_desktopPid ? &*it : nullptr;
    }
  }
  return nullptr;
}

void RemoteVirtualSessionBackendLevel::stopSession(const RemoteSessionBinding& p_binding) {
  VirtualSessionWorker stopped;
  {
    MutexGuard guard(m_mutex);
    for (auto it = m_workers.begin(); it != m_workers.end(); ++it) {
      if ((*it).m_binding.m_displayServerPid == p_binding.m_displayServerPid) {
        if ((*it).m_binding.m_desktopPid != p_binding.m_desktopPid) {
          return;
        }
        stopped = *it;
        m_workers.remove(it);
        break;
      }
    }
  }
  // The supervisor's teardown takes up to seconds; nobody waits behind it for the mutex.
  zor_closeVirtualSessionSocket(stopped.m_socket);
  collectWorker(stopped.m_workerPid);
}

bool_t RemoteVirtualSessionBackendLevel::isSessionAlive(const RemoteSessionBinding& p_binding) {
  MutexGuard guard(m_mutex);
  const VirtualSessionWorker* worker = findWorker(p_binding);
  if (worker == nullptr) {
    return FALSE;
  }
  pollfd entry = {worker->m_socket, POLLIN, 0};
  int ready;
  do {
    ready = poll(&entry, 1, 0);
  } while (ready < 0 && errno == EINTR);
  if (ready < 0) {
    return FALSE;
  }
  return (entry.revents & (POLLERR | POLLHUP | POLLNVAL)) == 0 ? TRUE : FALSE;
}

bool_t RemoteVirtualSessionBackendLevel::refreshSession(RemoteSessionBinding& p_binding) {
  MutexGuard guard(m_mutex);
  VirtualSessionWorker* worker = findWorker(p_binding);
  if (worker == nullptr) {
    return FALSE;
  }
  for (;;) {
    VirtualSessionReport report;
    const ssize_t got = receiveReport(worker->m_socket, report, MSG_DONTWAIT);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      p_binding = worker->m_binding;
      return TRUE;
    }
    if (got != static_cast<ssize_t>(ZOR_VIRTUAL_SESSION_REPORT_SIZE) || report.m_agentPid == 0 ||
        report.m_error[0] != 0 || report.m_displayServerPid != worker->m_binding.m_displayServerPid ||
        report.m_desktopPid != worker->m_binding.m_desktopPid) {
      return FALSE;
    }
    worker->m_binding.m_agentPid = report.m_agentPid;
  }
}

bool_t RemoteVirtualSessionBackendLevel::restartAgent(const RemoteSessionBinding& p_binding) {
  MutexGuard guard(m_mutex);
  const VirtualSessionWorker* worker = findWorker(p_binding);
  if (worker == nullptr || p_binding.m_agentPid == 0) {
    return FALSE;
  }
  const uint32_t agentPid = p_binding.m_agentPid;
  return send(worker->m_socket, &agentPid, sizeof(agentPid), MSG_DONTWAIT | MSG_NOSIGNAL) ==
                 static_cast<ssize_t>(sizeof(agentPid))
             ? TRUE
             : FALSE;
}

}  // namespace zor
