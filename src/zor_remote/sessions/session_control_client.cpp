// The client side of a registry's session-control pipe: one length-framed request to the server
// that runs for the registry, one framed answer back, "OK\n" or "ERR\n" and a text. A watchdog
// shuts the socket down after about 5 s, so a server that stops answering cannot hold the caller.
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "zor_common/base/atomic.h"
#include "zor_common/memory/heap.h"
#include "zor_common/os/time.h"
#include "zor_common/transport/domain_client_socket.h"
#include "zor_common/zor_threading/thread.h"
#include "zor_remote/sessions/remote_session_store.h"

namespace zor {

namespace {

constexpr uint32_t MAX_FRAME_LENGTH = 0x100000;
constexpr uint32_t CONNECT_RETRY_DELAY_US = 10000;
constexpr uint32_t WATCHDOG_STEP_US = 10000;
constexpr int WATCHDOG_STEPS = 500;

struct Watch {
  DomainClientSocket* m_socket;
  Atomic<uint32_t> m_done;
};

uint32_t watchdog(void* p_watch) {
  auto* watch = static_cast<Watch*>(p_watch);
  for (int step = 0; step < WATCHDOG_STEPS && watch->m_done.get() == 0; ++step) {
    zor_sleep(WATCHDOG_STEP_US);
  }
  if (watch->m_done.get() == 0) {
    // Ends a blocked send or receive of the caller's thread.
    ::shutdown(watch->m_socket->getSocket(), SHUT_RDWR);
  }
  return 0;
}

bool sendAll(DomainSocket& p_socket, const void* p_data, size_t p_size) {
  const auto* bytes = static_cast<const unsigned char*>(p_data);
  while (p_size > 0) {
    size_t done = 0;
    if (!p_socket.sendData(bytes, p_size, &done, FALSE) || done == 0) {
      return false;
    }
    bytes += done;
    p_size -= done;
  }
  return true;
}

bool receiveAll(DomainSocket& p_socket, void* p_data, size_t p_size) {
  auto* bytes = static_cast<unsigned char*>(p_data);
  while (p_size > 0) {
    size_t done = 0;
    if (!p_socket.receiveData(bytes, p_size, &done, FALSE) || done == 0) {
      return false;
    }
    bytes += done;
    p_size -= done;
  }
  return true;
}

enum class Exchange { FAILED, ANSWERED };

// One framed request and one framed answer; the answer's length is checked before any buffer
// is sized by it.
Exchange exchange(DomainSocket& p_socket, const String& p_request, String& p_answer) {
  const size_t length = p_request.getLength();
  if (length > MAX_FRAME_LENGTH) {
    return Exchange::FAILED;
  }
  const unsigned char header[4] = {static_cast<unsigned char>(length >> 24), static_cast<unsigned char>(length >> 16),
                                   static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)};
  if (!sendAll(p_socket, header, sizeof(header)) || !sendAll(p_socket, p_request.getData(), length)) {
    return Exchange::FAILED;
  }
  unsigned char answerHeader[4];
  if (!receiveAll(p_socket, answerHeader, sizeof(answerHeader))) {
    return Exchange::FAILED;
  }
  const uint32_t answerLength = (static_cast<uint32_t>(answerHeader[0]) << 24) |
                                (static_cast<uint32_t>(answerHeader[1]) << 16) |
                                (static_cast<uint32_t>(answerHeader[2]) << 8) | answerHeader[3];
  // Every valid answer starts with "OK\n" or "ERR\n": an empty frame is refused like an oversized one.
  if (answerLength == 0 || answerLength > MAX_FRAME_LENGTH) {
    return Exchange::FAILED;
  }
  char* buffer = static_cast<char*>(zor_malloc(answerLength + 1));
  const bool received = receiveAll(p_socket, buffer, answerLength);
  buffer[received ? answerLength : 0] = 0;
  // As text: an answer stops at its first NUL.
  p_answer = buffer;
  zor_free(buffer);
  return received ? Exchange::ANSWERED : Exchange::FAILED;
}

}  // namespace

bool_t zor_exchangeSessionControlFrames(DomainSocket& p_socket, const String& p_request, String& p_response,
                                        String& p_error) {
  String answer;
  if (exchange(p_socket, p_request, answer) == Exchange::FAILED) {
    p_error = "session-control request failed or timed out";
    return FALSE;
  }
  if (strncmp(answer.getData(), "OK\n", 3) == 0) {
    p_response = String(answer.getData() + 3);
    return TRUE;
  }
  if (strncmp(answer.getData(), "ERR\n", 4) == 0) {
    p_error = String(answer.getData() + 4);
  } else {
    p_error = "invalid session-control response";
  }
  return FALSE;
}

bool_t RemoteSessionStoreLevel::sendControlRequest(const String& p_pipeName, const String& p_request,
                                                   String& p_response, String& p_error) const {
  p_response.clear();
  p_error.clear();
  if (m_database == nullptr) {
    p_error = "session store is not open";
    return FALSE;
  }
  DomainClientSocket socket(p_pipeName, CONNECT_RETRY_DELAY_US, 1);
  Watch watch{&socket, {}};
  Thread thread;
  const bool_t watched = thread.start(watchdog, &watch, FALSE);
  bool_t result = FALSE;
  if (!socket.connect()) {
    p_error = "VYX server is not running for this registry";
  } else if (!socket.isPeerTrusted(TRUE)) {
    p_error = "untrusted session-control server";
  } else {
    result = zor_exchangeSessionControlFrames(socket, p_request, p_response, p_error);
  }
  watch.m_done.exchange(1);
  if (watched) {
    thread.join(nullptr);
  }
  return result;
}

bool_t RemoteSessionStore::sendControlRequest(const String& p_request, String& p_response, String& p_error) {
  return getLevel().sendControlRequest(getControlPipeName(), p_request, p_response, p_error);
}

}  // namespace zor
