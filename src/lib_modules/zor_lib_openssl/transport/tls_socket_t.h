// What the server and the client TLS sockets share, as a level over their TCP base B: the wrapped
// TCP socket, the TLS connection over its descriptor, its two directions, the transfers of the
// socket contract through them, and the operations that reach the wrapped socket unchanged. Host
// and port are the TLS socket's own (empty and 0): it has no address of its own.
//
// The transfers keep the family's contract: "nothing could move" within the wait time-out (at
// once when the wrapped socket is non-blocking) is a success with 0 bytes, a failed TLS write or
// read fails a call and leaves that direction dead.
//
// A send joins its pieces into a buffer of the send worker and returns, so many small pieces (the
// datagram transport's headers beside their data) become a few full-sized TLS records, and the
// caller makes its next pieces while the worker encrypts. A receive reads the connection in the
// caller's thread, into the caller's buffer or pieces. Accepted bytes still go out before a shutdown or the
// socket's end, waited for at most the wait time-out.
//
// The session ends in one order, whichever of shutdown, close and the destructor comes first, and
// each step once: the accepted bytes are drained, the close notification goes out, and only then
// is the wrapped socket shut down and closed. Nothing is written through its descriptor after
// that: the system hands a closed number to the next connection that asks.
#pragma once

#include <openssl/err.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <utility>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/transport/tcp_socket.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "lib_modules/zor_lib_openssl/transport/tls_connection.h"
#include "lib_modules/zor_lib_openssl/transport/tls_receive_direction.h"
#include "lib_modules/zor_lib_openssl/transport/tls_send_direction.h"

namespace zor {

template <typename B>
class TlsSocketT : public B {
 public:
  template <typename... A>
  TlsSocketT(TCPSocket* p_prev, A&&... p_baseArguments)
      : B(std::forward<A>(p_baseArguments)...), m_prev(p_prev) {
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
  // The worker ends before the connection goes: it may be inside a wait on it. The wrapped socket
  // is released, not closed: whoever else holds it decides when its descriptor goes.
  ~TlsSocketT() override {
    {
      MutexGuard guard(m_endLock);
      endSession(TRUE);
    }
    m_prev->release();
  }

  [[nodiscard]] bool_t sendData(const void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) override {
    const SocketBuffer piece{p_data, p_size};
    return sendPieces(&piece, 1, p_size, p_done, p_failOnInterrupt);
  }
  [[nodiscard]] bool_t sendDataVector(const SocketBuffer* p_buffers, size_t p_count, size_t* p_done,
                                      bool_t p_failOnInterrupt) override {
    size_t size = 0;
    for (size_t i = 0; i < p_count; ++i) {
      size += p_buffers[i].m_size;
    }
    return sendPieces(p_buffers, p_count, size, p_done, p_failOnInterrupt);
  }
  // The bytes on the wire are the TLS records, never the caller's.
  bool_t passesBytesUnchanged() const override { return FALSE; }
  [[nodiscard]] bool_t receiveData(void* p_data, size_t p_size, size_t* p_done, bool_t) override {
    const SocketReceiveBuffer piece{p_data, p_size};
    return receivePieces(&piece, 1, p_size, p_done);
  }
  // The library decrypts into the pieces themselves, so a reader that places its bytes (the
  // datagram layer's data in its message) copies nothing after the decryption.
  [[nodiscard]] bool_t receiveDataVector(const SocketReceiveBuffer* p_buffers, size_t p_count, size_t* p_done,
                                         bool_t) override {
    size_t size = 0;
    for (size_t i = 0; i < p_count; ++i) {
      size += p_buffers[i].m_size;
    }
    return receivePieces(p_buffers, p_count, size, p_done);
  }
  bool_t scattersReceives() const override { return TRUE; }

  // The negotiated cipher's name once the handshake is done ("(NONE)" before), for logs and
  // measurements.
  const char* getCipherName() const {
    return m_tls.getConnection() != nullptr ? SSL_get_cipher_name(m_tls.getConnection()) : "(NONE)";
  }

  bool_t isBlocking() const override { return m_prev->isBlocking(); }
  [[nodiscard]] bool_t setBlocking(bool_t p_blocking) override { return m_prev->setBlocking(p_blocking); }
  bool_t hasNoDelay() const override { return m_prev->hasNoDelay(); }
  [[nodiscard]] bool_t setNoDelay(bool_t p_noDelay) override { return m_prev->setNoDelay(p_noDelay); }
  bool_t hasReuseAddress() const override { return m_prev->hasReuseAddress(); }
  [[nodiscard]] bool_t setReuseAddress(bool_t p_reuseAddress) override {
    return m_prev->setReuseAddress(p_reuseAddress);
  }
  bool_t hasKeepAlive() const override { return m_prev->hasKeepAlive(); }
  [[nodiscard]] bool_t setKeepAlive(bool_t p_keepAlive) override { return m_prev->setKeepAlive(p_keepAlive); }
  [[nodiscard]] bool_t getLinger(bool_t& p_enabled, uint32_t& p_seconds) const override {
    return m_prev->getLinger(p_enabled, p_seconds);
  }
  [[nodiscard]] bool_t setLinger(bool_t p_enabled, uint32_t p_seconds) override {
    return m_prev->setLinger(p_enabled, p_seconds);
  }
  uint32_t getSendBufferSize() const override { return m_prev->getSendBufferSize(); }
  uint32_t setSendBufferSize(uint32_t p_size) override { return m_prev->setSendBufferSize(p_size); }
  uint32_t getReceiveBufferSize() const override { return m_prev->getReceiveBufferSize(); }
  uint32_t setReceiveBufferSize(uint32_t p_size) override { return m_prev->setReceiveBufferSize(p_size); }
  bool_t isDatagramSocket() const override { return m_prev->isDatagramSocket(); }
  bool_t runsOverTCP() const override { return m_prev->runsOverTCP(); }
  // As a system socket's shutdown still sends what its send buffer holds, the bytes the worker was
  // given go out, and the close notification after them, before the wrapped socket's shutdown.
  void shutdown() override {
    MutexGuard guard(m_endLock);
    endSession(FALSE);
    if (!m_prevShutDown) {
      m_prevShutDown = TRUE;
      m_prev->shutdown();
    }
  }
  void close() override {
    MutexGuard guard(m_endLock);
    endSession(TRUE);
    m_prevShutDown = TRUE;
    m_prev->close();
  }
  // The TLS waits are this socket's own, bounded in the workers: no descriptor takes the value.
  [[nodiscard]] bool_t setWaitTimeout(uint32_t p_milliseconds) override {
    return Socket::setWaitTimeout(p_milliseconds);
  }
  int32_t getSocket() const override { return m_prev->getSocket(); }
  bool_t isConnected() const override { return m_prev->isConnected(); }

 protected:
  // The handshake, then both directions open; false with the warning when the handshake fails.
  // p_deadlineMs bounds the whole exchange (0: each wait only).
  [[nodiscard]] bool_t startSession(bool_t p_server, uint32_t p_deadlineMs) {
    if (m_tls.getConnection() == nullptr) {
      ZOR_LOG_WARN("Unable to establish TLS/SSL connection without a ssl connection");
      return FALSE;
    }
    if (!m_tls.handshake(p_server, this->getWaitTimeout(), p_deadlineMs)) {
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
  // The steps of the session's end not taken yet, under m_endLock: drain and close notification,
  // then with p_final the worker's end and the descriptor let go of. A wrapped socket whose
  // descriptor is already gone gets no write at all.
  void endSession(bool_t p_final) {
    if (!m_notified) {
      m_notified = TRUE;
      if (m_prev->getSocket() >= 0) {
        m_send.drain(this->getWaitTimeout());
        m_tls.sendCloseNotify();
      }
    }
    if (p_final && !m_detached) {
      m_detached = TRUE;
      m_send.stop();
      m_tls.detach();
    }
  }

  uint32_t transferTimeout() const { return m_prev->isBlocking() ? this->getWaitTimeout() : 0; }

  // p_size is the pieces' total, for the lines that name it.
  [[nodiscard]] bool_t receivePieces(const SocketReceiveBuffer* p_pieces, size_t p_count, size_t p_size,
                                     size_t* p_done) {
    size_t done = 0;
    const TlsTransferEnum result = m_receive.receivePieces(p_pieces, p_count, transferTimeout(), done);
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
    if (result == TlsTransferEnum::CLOSED) {
      // Every normal disconnect ends this way: nothing for a warning.
      ZOR_LOG_INFO("Unable to read %llu bytes, the peer closed the TLS connection",
                   static_cast<unsigned long long>(p_size));
      return FALSE;
    }
    return TRUE;
  }
  // p_size is the pieces' total, for the lines that name it.
  [[nodiscard]] bool_t sendPieces(const SocketBuffer* p_pieces, size_t p_count, size_t p_size, size_t* p_done, bool_t) {
    size_t done = 0;
    const TlsTransferEnum result = m_send.send(p_pieces, p_count, transferTimeout(), done);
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

  TlsSendDirection m_send;
  TlsReceiveDirection m_receive;
  // Serialises the steps of the session's end; the flags are the steps taken.
  Mutex m_endLock;
  bool_t m_notified = FALSE;
  bool_t m_detached = FALSE;
  bool_t m_prevShutDown = FALSE;
};

}  // namespace zor
