/*
 * Wraps the system's socket calls as free functions that keep no state of their own: the
 * descriptor comes in with every call, and the one recorded value, the blocking mode, lives in the
 * caller's variable. The option functions refuse a negative descriptor before any system call and
 * report a system failure through their result. zor_settleSocketTransfer stands apart: it makes no
 * system call but judges the one its caller has just made, through the result and errno.
 */
#include "zor_common/transport/socket_descriptor.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <cerrno>
#include <cstring>

#include "zor_common/base/log.h"

using zor::bool_t;
using zor::LogLevelEnum;

// Expands to a use of p_function, so it compiles only where a parameter of that name is in scope.
#define ZOR_SOCKET_WARN(...) zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, __VA_ARGS__)

namespace {

// Checks the sign alone: -1 is what a closed socket holds. A non-negative number that is not an
// open socket passes here and fails in the system call instead.
bool_t isValid(const char* p_function, int32_t p_socket) {
  if (p_socket < 0) {
    ZOR_SOCKET_WARN("Invalid socket");
    return FALSE;
  }
  return TRUE;
}

const char* flagText(bool_t p_value) { return p_value ? "TRUE" : "FALSE"; }

}  // namespace

const char* zor_describeSocketError(int p_error) {
  // Gives null for a number the system does not know, hence the fallback. Unlike strerror it fills
  // no shared buffer.
  const char* text = strerrordesc_np(p_error);
  return text != nullptr ? text : "Unknown error";
}

zor::bool_t zor_settleSocketTransfer(ssize_t p_result, zor::bool_t p_receive, size_t* p_done,
                                     zor::bool_t p_failOnInterrupt, const char*& p_reason) {
  const int error = p_result < 0 ? errno : 0;
  // A send that moved 0 bytes is a success, while a receive's 0 falls through to the failure
  // below.
  if (p_result > 0 || (p_result == 0 && !p_receive)) {
    if (p_done != nullptr) {
      *p_done = static_cast<size_t>(p_result);
    }
    return TRUE;
  }
  if (p_done != nullptr) {
    *p_done = 0;
  }
  // p_reason stays untouched here, so it means something only after a false result. For example,
  // -1 with EINTR is a success with 0 bytes, or a failure when p_failOnInterrupt is set.
  if (p_result < 0 && (error == EAGAIN || error == EWOULDBLOCK || (error == EINTR && !p_failOnInterrupt))) {
    return TRUE;
  }
  p_reason = p_result == 0 ? "Connection closed by peer" : zor_describeSocketError(error);
  return FALSE;
}

int32_t zor_openSocketDescriptor(const char* p_function, int p_family, int p_type, int p_protocol) {
  // Setting the flag in the call itself leaves no moment in which another thread could fork and
  // exec with the descriptor still inheritable.
  const int32_t descriptor = socket(p_family, p_type | SOCK_CLOEXEC, p_protocol);
  if (descriptor < 0) {
    ZOR_SOCKET_WARN("socket() failed");
    return -1;
  }
  return descriptor;
}

bool_t zor_getSocketFlag(const char* p_function, int32_t p_socket, int p_level, int p_name, const char* p_label) {
  if (!isValid(p_function, p_socket)) {
    return FALSE;
  }
  int value = 0;
  socklen_t length = sizeof(value);
  if (getsockopt(p_socket, p_level, p_name, &value, &length) != 0) {
    ZOR_SOCKET_WARN("Unable to get %s", p_label);
    return FALSE;
  }
  return value == 1 ? TRUE : FALSE;
}

bool_t zor_setSocketFlag(const char* p_function, int32_t p_socket, int p_level, int p_name, bool_t p_value,
                         const char* p_label) {
  if (!isValid(p_function, p_socket)) {
    return FALSE;
  }
  const int value = p_value ? 1 : 0;
  if (setsockopt(p_socket, p_level, p_name, &value, sizeof(value)) != 0) {
    ZOR_SOCKET_WARN("Unable to set %s to %s", p_label, flagText(p_value));
    return FALSE;
  }
  return TRUE;
}

bool_t zor_getSocketLinger(const char* p_function, int32_t p_socket, bool_t& p_enabled, uint32_t& p_seconds) {
  if (!isValid(p_function, p_socket)) {
    return FALSE;
  }
  linger value{};
  socklen_t length = sizeof(value);
  if (getsockopt(p_socket, SOL_SOCKET, SO_LINGER, &value, &length) != 0) {
    return FALSE;
  }
  // Both outputs are written only after the read succeeded, so a failure leaves the caller's
  // values as they were.
  p_enabled = value.l_onoff == 1 ? TRUE : FALSE;
  p_seconds = static_cast<uint32_t>(value.l_linger);
  return TRUE;
}

bool_t zor_setSocketLinger(const char* p_function, int32_t p_socket, bool_t p_enabled, uint32_t p_seconds) {
  if (!isValid(p_function, p_socket)) {
    return FALSE;
  }
  linger value{};
  value.l_onoff = p_enabled ? 1 : 0;
  value.l_linger = static_cast<int>(p_seconds);
  if (setsockopt(p_socket, SOL_SOCKET, SO_LINGER, &value, sizeof(value)) != 0) {
    ZOR_SOCKET_WARN("Unable to set linger to %s with timeout %d", flagText(p_enabled), static_cast<int>(p_seconds));
    return FALSE;
  }
  return TRUE;
}

uint32_t zor_getSocketBufferSize(const char* p_function, int32_t p_socket, int p_name, const char* p_label) {
  if (!isValid(p_function, p_socket)) {
    return 0;
  }
  int value = 0;
  socklen_t length = sizeof(value);
  if (getsockopt(p_socket, SOL_SOCKET, p_name, &value, &length) != 0) {
    ZOR_SOCKET_WARN("Unable to get %s", p_label);
    return 0;
  }
  // Linux doubles a requested size for its own bookkeeping, so 65536 set may read back as 131072.
  return static_cast<uint32_t>(value);
}

uint32_t zor_setSocketBufferSize(const char* p_function, int32_t p_socket, int p_name, uint32_t p_size,
                                 const char* p_label) {
  if (!isValid(p_function, p_socket)) {
    return 0;
  }
  const int value = static_cast<int>(p_size);
  if (setsockopt(p_socket, SOL_SOCKET, p_name, &value, sizeof(value)) != 0) {
    ZOR_SOCKET_WARN("Unable to set %s to %d bytes", p_label, value);
    return 0;
  }
  return 1;
}

bool_t zor_setSocketBlocking(const char* p_function, int32_t p_socket, bool_t& p_blocking, bool_t p_wanted) {
  // Runs before the descriptor check, so asking for the recorded mode succeeds even without an
  // open descriptor. Comparing with 0 treats every non-zero value as true.
  if ((p_wanted != 0) == (p_blocking != 0)) {
    return TRUE;
  }
  if (!isValid(p_function, p_socket)) {
    return FALSE;
  }
  const int flags = fcntl(p_socket, F_GETFL);
  // Starts from the current flags so that the other status flags survive. If reading them failed,
  // the check below stops before this value is written.
  const int wanted = p_wanted ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
  if (flags < 0 || fcntl(p_socket, F_SETFL, wanted) != 0) {
    ZOR_SOCKET_WARN("Unable to set as %s", p_wanted ? "blocking" : "non-blocking");
    return FALSE;
  }
  // Recorded only once the system has accepted the change, so a failure keeps the old mode on
  // record.
  p_blocking = p_wanted ? TRUE : FALSE;
  return TRUE;
}

bool_t zor_setSocketWaitTimeout(const char* p_function, int32_t p_socket, uint32_t p_milliseconds) {
  if (!isValid(p_function, p_socket)) {
    return FALSE;
  }
  timeval value{};
  value.tv_sec = static_cast<time_t>(p_milliseconds / 1000);
  // The microseconds must stay below one million, so whole seconds are split off first: 1500 ms
  // becomes 1 s and 500000 us.
  value.tv_usec = static_cast<suseconds_t>((p_milliseconds % 1000) * 1000);
  // Both options are needed: on Linux the receive time-out also bounds accept, and the send
  // time-out also bounds connect.
  if (setsockopt(p_socket, SOL_SOCKET, SO_RCVTIMEO, &value, sizeof(value)) != 0 ||
      setsockopt(p_socket, SOL_SOCKET, SO_SNDTIMEO, &value, sizeof(value)) != 0) {
    ZOR_SOCKET_WARN("Unable to set the wait time-out to %u ms with error:%s", p_milliseconds,
                    zor_describeSocketError(errno));
    return FALSE;
  }
  return TRUE;
}
