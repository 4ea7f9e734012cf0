#include "lib_modules/zor_lib_openssl/transport/tls_send_direction.h"

#include <openssl/crypto.h>
#include <openssl/ssl.h>

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"
#include "zor_common/os/time.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

namespace {

// How long the worker waits for the descriptor before it looks at its quit flag again; an
// interrupted connection ends the wait sooner.
constexpr uint32_t WRITE_WAIT_MS = 1000;
// The longest a drain sleeps before it looks again, so two drains at once cannot miss a signal.
constexpr uint32_t DRAIN_SLICE_MS = 10;

}  // namespace

TlsSendDirection::TlsSendDirection()
    : m_connection(nullptr), m_buffers(nullptr), m_sizes(), m_fillIndex(0), m_writeIndex(0),
      m_free(static_cast<uint32_t>(BUFFER_COUNT)), m_filled(0), m_pending(0), m_state(NOT_STARTED), m_thread() {}

TlsSendDirection::~TlsSendDirection() {
  ZOR_ASSERT(!m_thread.isStarted());
  zor_free(m_buffers);
}

void TlsSendDirection::start(TlsConnection* p_connection) {
  MutexGuard guard(m_callerLock);
  if (m_thread.isStarted()) {
    return;
  }
  m_connection = p_connection;
  if (m_buffers == nullptr) {
    m_buffers = static_cast<unsigned char*>(zor_malloc(BUFFER_COUNT * BUFFER_SIZE));
  }
  m_state.exchange(RUNNING);
  if (!m_thread.start(&TlsSendDirection::run, this, &TlsSendDirection::wake)) {
    m_state.exchange(NOT_STARTED);
  }
}

TlsTransferEnum TlsSendDirection::send(const SocketBuffer* p_pieces, size_t p_count, uint32_t p_timeoutMs,
                                       size_t& p_done) {
  p_done = 0;
  MutexGuard guard(m_callerLock);
  if (m_state.get() == RUNNING && !m_free.tryWait(p_timeoutMs)) {
    return TlsTransferEnum::DONE;
  }
  // Looked at after the wait too: a failing worker wakes a waiting caller to hear of it.
  const uint32_t state = m_state.get();
  if (state == FAILED) {
    m_state.exchange(DEAD);
    return TlsTransferEnum::FAILED;
  }
  if (state != RUNNING) {
    return TlsTransferEnum::NOT_RUNNING;
  }
  unsigned char* buffer = m_buffers + m_fillIndex * BUFFER_SIZE;
  size_t joined = 0;
  for (size_t i = 0; i < p_count && joined < BUFFER_SIZE; ++i) {
    const size_t room = BUFFER_SIZE - joined;
    const size_t size = p_pieces[i].m_size < room ? p_pieces[i].m_size : room;
    if (size > 0) {
      memcpy(buffer + joined, p_pieces[i].m_data, size);
      joined += size;
    }
  }
  if (joined == 0) {
    m_free.signal();
    return TlsTransferEnum::DONE;
  }
  m_sizes[m_fillIndex] = joined;
  m_fillIndex = (m_fillIndex + 1) % BUFFER_COUNT;
  m_pending.exchangeAdd(1);
  m_filled.signal();
  p_done = joined;
  return TlsTransferEnum::DONE;
}

void TlsSendDirection::drain(uint32_t p_timeoutMs) {
  const int64_t start = zor_getCurrentTime();
  while (m_pending.get() > 0 && m_state.get() == RUNNING) {
    const int64_t left = static_cast<int64_t>(p_timeoutMs) - (zor_getCurrentTime() - start) / 1000000;
    if (left <= 0) {
      ZOR_LOG_WARN("%u buffers were not written within %u ms", m_pending.get(), p_timeoutMs);
      return;
    }
    m_wrote.tryWait(left < DRAIN_SLICE_MS ? static_cast<uint32_t>(left) : DRAIN_SLICE_MS);
  }
}

void TlsSendDirection::stop() { m_thread.stop(); }

void TlsSendDirection::wake(void* p_direction) {
  TlsSendDirection* direction = static_cast<TlsSendDirection*>(p_direction);
  direction->m_filled.signal();
  direction->m_connection->interrupt();
}

uint32_t TlsSendDirection::run(void* p_direction) {
  static_cast<TlsSendDirection*>(p_direction)->serve();
  // The library keeps per-thread state that a thread of its own must give back.
  OPENSSL_thread_stop();
  return 0;
}

bool_t TlsSendDirection::writeBuffer(const unsigned char* p_data, size_t p_size) {
  size_t written = 0;
  while (written < p_size) {
    if (m_thread.isStopRequested()) {
      return FALSE;
    }
    int32_t error = SSL_ERROR_NONE;
    const int64_t moved = m_connection->write(p_data + written, p_size - written, WRITE_WAIT_MS, error);
    if (moved < 0) {
      ZOR_LOG_WARN("Unable to send data with error:%d", error);
      m_state.exchange(FAILED);
      return FALSE;
    }
    written += static_cast<size_t>(moved);
  }
  return TRUE;
}

void TlsSendDirection::serve() {
  for (;;) {
    m_filled.wait();
    if (m_thread.isStopRequested()) {
      return;
    }
    ZOR_ASSERT_SEQUENCE(m_thread.getSequenceChecker());
    if (!writeBuffer(m_buffers + m_writeIndex * BUFFER_SIZE, m_sizes[m_writeIndex])) {
      break;
    }
    m_writeIndex = (m_writeIndex + 1) % BUFFER_COUNT;
    m_pending.exchangeSubtract(1);
    m_free.signal();
    m_wrote.signal();
  }
  // Every caller or drain waiting for a buffer wakes and finds the direction failed.
  for (size_t i = 0; i < BUFFER_COUNT; ++i) {
    m_free.signal();
  }
}

}  // namespace zor
