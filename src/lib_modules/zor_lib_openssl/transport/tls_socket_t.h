// What the server and the client TLS sockets share, as a level over their TCP base B: the wrapped
// TCP socket, the TLS connection over its descriptor, the two directions with their workers, the
// transfers of the socket contract through them, and the operations that reach the wrapped socket
// unchanged. Host and port are the TLS socket's own (empty and 0): it has no address of its own.
//
// The transfers keep the family's contract: "nothing could move" within the wait time-out (at
// once when the wrapped socket is non-blocking) is a success with 0 bytes, a failed TLS write or
// read fails the call and leaves that direction dead.
//
// A vectored send joins its pieces into one buffer and hands that to the send worker at once, so
// many small pieces (the datagram transport's headers beside their data) become a few full-sized
// TLS records and one hand-off instead of one record and one hand-off per piece.
#pragma once

#include <openssl/err.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <utility>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/memory/heap.h"
#include "zor_common/transport/tcp_socket.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "lib_modules/zor_lib_openssl/transport/tls_connection.h"
#include "lib_modules/zor_lib_openssl/transport/tls_direction.h"

namespace zor {

template <typename B>
class TlsSocketT : public B {
 public:
  template <typename... A>
  TlsSocketT(TCPSocket* p_prev, A&&... p_baseArguments)
      : B(std::forward<A>(p_baseArguments)...), m_prev(p_prev), m_send(TRUE), m_receive(FALSE), m_joinLock(),
        m_joined(nullptr) {
    if (p_prev == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_prev != NULL");
    }
    m_prev->addRef();
    // A base that made a descriptor of its own gives it back: every transfer uses the wrapped one.
    if (this->m_socket >= 0) {
      ::close(this->m_socket);
      this->m_socket = -1;
    }
  }
  // The workers end before the connection goes: they may be inside a wait on it.
  ~TlsSocketT() override {
    m_tls.interrupt();
    m_send.stop();
    m_receive.stop();
    m_tls.sendCloseNotify();
    m_prev->release();
    zor_free(m_joined);
  }

  bool_t sendData(const void* p_data, size_t p_size, size_t* p_done, bool_t) override {
    size_t done = 0;
    const TlsTransferEnum result = m_send.transfer(const_cast<void*>(p_data), p_size, transferTimeout(), done);
    if (p_done != nullptr) {
      *p_done = done;
    }
    if (result == TlsTransferEnum::NOT_RUNNING) {
      ZOR_LOG_WARN("Unable to send %llu bytes, not initialized", static_cast<unsigned long long>(p_size));
      return FALSE;
    }
    if (result == TlsTransferEnum::FAILED) {
      ZOR_LOG_WARN("Unable to send %llu bytes", static_cast<unsigned long long>(p_size));
      return FALSE;
    }
    return TRUE;
  }
  // Joins as many leading bytes of the pieces as the join buffer holds; a piece that does not fit
  // whole is cut, and the caller's next call goes on from where the bytes moved ended.
  bool_t sendDataVector(const SocketBuffer* p_buffers, size_t p_count, size_t* p_done,
                        bool_t p_failOnInterrupt) override {
    MutexGuard guard(m_joinLock);
    if (m_joined == nullptr) {
      m_joined = static_cast<unsigned char*>(zor_malloc(JOIN_SIZE));
    }
    size_t joined = 0;
    for (size_t i = 0; i < p_count && joined < JOIN_SIZE; ++i) {
      const size_t room = JOIN_SIZE - joined;
      const size_t size = p_buffers[i].m_size < room ? p_buffers[i].m_size : room;
      if (size > 0) {
        memcpy(m_joined + joined, p_buffers[i].m_data, size);
        joined += size;
      }
    }
    if (joined == 0) {
      if (p_done != nullptr) {
        *p_done = 0;
      }
      return TRUE;
    }
    return sendData(m_joined, joined, p_done, p_failOnInterrupt);
  }
  bool_t receiveData(void* p_data, size_t p_size, size_t* p_done, bool_t) override {
    size_t done = 0;
    const TlsTransferEnum result = m_receive.transfer(p_data, p_size, transferTimeout(), done);
    if (p_done != nullptr) {
      *p_done = done;
    }
    if (result == TlsTransferEnum::NOT_RUNNING) {
      ZOR_LOG_WARN("Unable to recv %llu bytes, not initialized", static_cast<unsigned long long>(p_size));
      return FALSE;
    }
    if (result == TlsTransferEnum::FAILED) {
      ZOR_LOG_WARN("Unable to read %llu bytes", static_cast<unsigned long long>(p_size));
      return FALSE;
    }
    return TRUE;
  }

  bool_t isBlocking() const override { return m_prev->isBlocking(); }
  bool_t setBlocking(bool_t p_blocking) override { return m_prev->setBlocking(p_blocking); }
  bool_t hasNoDelay() const override { return m_prev->hasNoDelay(); }
  bool_t setNoDelay(bool_t p_noDelay) override { return m_prev->setNoDelay(p_noDelay); }
  bool_t hasReuseAddress() const override { return m_prev->hasReuseAddress(); }
  bool_t setReuseAddress(bool_t p_reuseAddress) override { return m_prev->setReuseAddress(p_reuseAddress); }
  bool_t hasKeepAlive() const override { return m_prev->hasKeepAlive(); }
  bool_t setKeepAlive(bool_t p_keepAlive) override { return m_prev->setKeepAlive(p_keepAlive); }
  bool_t getLinger(bool_t& p_enabled, uint32_t& p_seconds) const override {
    return m_prev->getLinger(p_enabled, p_seconds);
  }
  bool_t setLinger(bool_t p_enabled, uint32_t p_seconds) override { return m_prev->setLinger(p_enabled, p_seconds); }
  uint32_t getSendBufferSize() const override { return m_prev->getSendBufferSize(); }
  uint32_t setSendBufferSize(uint32_t p_size) override { return m_prev->setSendBufferSize(p_size); }
  uint32_t getReceiveBufferSize() const override { return m_prev->getReceiveBufferSize(); }
  uint32_t setReceiveBufferSize(uint32_t p_size) override { return m_prev->setReceiveBufferSize(p_size); }
  bool_t isDatagramSocket() const override { return m_prev->isDatagramSocket(); }
  void shutdown() override { m_prev->shutdown(); }
  void close() override { m_prev->close(); }
  // The TLS waits are this socket's own, bounded in the workers: no descriptor takes the value.
  bool_t setWaitTimeout(uint32_t p_milliseconds) override { return Socket::setWaitTimeout(p_milliseconds); }
  int32_t getSocket() const override { return m_prev->getSocket(); }
  bool_t isConnected() const override { return m_prev->isConnected(); }

 protected:
  // The handshake, then both workers; false with the warning when the handshake fails.
  bool_t startSession(bool_t p_server) {
    if (m_tls.getConnection() == nullptr) {
      ZOR_LOG_WARN("Unable to establish TLS/SSL connection without a ssl connection");
      return FALSE;
    }
    if (!m_tls.handshake(p_server, this->getWaitTimeout())) {
      ZOR_LOG_WARN("Unable to establish TLS/SSL connection, the handshake was not successful");
      ERR_print_errors_fp(stderr);
      return FALSE;
    }
    m_send.start(&m_tls);
    m_receive.start(&m_tls);
    return TRUE;
  }

  TCPSocket* m_prev;
  TlsConnection m_tls;

 private:
  uint32_t transferTimeout() const { return m_prev->isBlocking() ? this->getWaitTimeout() : 0; }

  // A whole number of full TLS records, and about what a loopback takes in one write.
  static constexpr size_t JOIN_SIZE = 16 * 16384;

  TlsDirection m_send;
  TlsDirection m_receive;
  // Held from the join to the end of its send, so callers on two threads never share the buffer.
  Mutex m_joinLock;
  unsigned char* m_joined;
};

}  // namespace zor
