#include "lib_modules/zor_lib_openssl/transport/tls_direction.h"

#include <openssl/crypto.h>
#include <openssl/ssl.h>

#include "zor_common/base/log.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

TlsDirection::TlsDirection(bool_t p_sending)
    : m_sending(p_sending), m_connection(nullptr), m_data(nullptr), m_size(0), m_timeoutMs(0), m_result(0),
      m_thread(nullptr), m_quit(0), m_running(0) {}

TlsDirection::~TlsDirection() { ZOR_ASSERT(m_thread == NULL); }

void TlsDirection::start(TlsConnection* p_connection) {
  if (m_thread != nullptr) {
    return;
  }
  m_connection = p_connection;
  // Running before the thread exists, so a call made right after start waits for the worker
  // rather than being refused.
  m_running.exchange(1);
  m_thread = new Thread();
  m_thread->start(&TlsDirection::run, this, FALSE);
}

TlsTransferEnum TlsDirection::transfer(void* p_data, size_t p_size, uint32_t p_timeoutMs, size_t& p_done) {
  p_done = 0;
  MutexGuard guard(m_callerLock);
  if (m_running.get() == 0) {
    return TlsTransferEnum::NOT_RUNNING;
  }
  m_data = p_data;
  m_size = p_size;
  m_timeoutMs = p_timeoutMs;
  m_request.signal();
  m_done.wait();
  const int64_t result = m_result;
  m_data = nullptr;
  m_size = 0;
  if (result < 0) {
    return TlsTransferEnum::FAILED;
  }
  p_done = static_cast<size_t>(result);
  return TlsTransferEnum::DONE;
}

void TlsDirection::stop() {
  if (m_thread == nullptr) {
    return;
  }
  m_quit.exchange(1);
  m_request.signal();
  m_thread->join(nullptr);
  delete m_thread;
  m_thread = nullptr;
  m_quit.exchange(0);
}

uint32_t TlsDirection::run(void* p_direction) {
  static_cast<TlsDirection*>(p_direction)->serve();
  // The library keeps per-thread state that a thread of its own must give back.
  OPENSSL_thread_stop();
  return 0;
}

void TlsDirection::serve() {
  while (m_quit.get() == 0) {
    m_request.wait();
    if (m_quit.get() != 0) {
      break;
    }
    int32_t error = SSL_ERROR_NONE;
    const int64_t moved = m_sending ? m_connection->write(m_data, m_size, m_timeoutMs, error)
                                    : m_connection->read(m_data, m_size, m_timeoutMs, error);
    if (moved < 0) {
      if (m_sending) {
        ZOR_LOG_WARN("Unable to send data with error:%d", error);
      } else {
        ZOR_LOG_WARN("Unable to recv data with error:%d", error);
      }
      m_result = -1;
      // Dead before the caller hears of it, so the next call is refused rather than left waiting.
      m_running.exchange(0);
      m_done.signal();
      return;
    }
    m_result = moved;
    m_done.signal();
  }
  m_running.exchange(0);
}

}  // namespace zor
