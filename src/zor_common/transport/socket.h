// The byte-stream socket under every connection: the datagram transport moves all its bytes
// through it, a WebSocket decorates it and the TLS sockets derive from its TCP family. Sockets are
// counted records, not framework objects: the creator holds one reference, every holder that keeps
// the socket adds its own.
//
// The transfer contract that every kind keeps: sendData and receiveData make at most one system
// call and report the bytes moved in done; "nothing could move now" (a non-blocking descriptor, an
// expired wait, or a signal when p_failOnInterrupt is false) is a success with done 0. The
// all-data loops move exactly the size asked or fail, and give up once no byte has moved for the
// wait time-out, so a silent peer never holds a thread for good.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"

namespace zor {

class String;

// How long one wait on the network may last before the call returns: a blocked send, receive,
// accept or connect, and the time the all-data loops wait for progress.
constexpr uint32_t SOCKET_DEFAULT_WAIT_TIMEOUT_MS = 30000;

// One piece of a vectored send: the pieces go out in order as one run of bytes.
struct SocketBuffer {
  const void* m_data;
  size_t m_size;
};

// One piece of a vectored receive: arriving bytes fill the pieces in order.
struct SocketReceiveBuffer {
  void* m_data;
  size_t m_size;
};

class Socket : public RefCountedData {
 public:
  Socket();
  ~Socket() override;
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  [[nodiscard]] virtual bool_t sendData(const void* p_data, size_t p_size, size_t* p_done,
                                        bool_t p_failOnInterrupt) = 0;
  [[nodiscard]] virtual bool_t receiveData(void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) = 0;
  [[nodiscard]] virtual bool_t sendAllData(const void* p_data, size_t p_size, bool_t p_failOnInterrupt);
  [[nodiscard]] virtual bool_t receiveAllData(void* p_data, size_t p_size, bool_t p_failOnInterrupt);
  // At least p_minimum and at most p_capacity bytes into p_data, the count in p_done, or false;
  // gives up as receiveAllData does. A reader that parses units of its own takes whatever has
  // arrived behind the bytes it needs, in one call where one is enough.
  [[nodiscard]] bool_t receiveAtLeastData(void* p_data, size_t p_minimum, size_t p_capacity, size_t* p_done,
                                          bool_t p_failOnInterrupt);
  // The pieces' bytes in order under the same contract as sendData: at most one system call, done
  // counting the bytes moved across pieces. The base sends from the first piece that is not empty
  // through sendData, so a kind that changes its bytes on the way (TLS, WebSocket frames) stays
  // right without knowing of pieces; a kind that writes plain bytes may gather them in one call.
  [[nodiscard]] virtual bool_t sendDataVector(const SocketBuffer* p_buffers, size_t p_count, size_t* p_done,
                                              bool_t p_failOnInterrupt);
  // Every byte of every piece, or false; gives up as sendAllData does.
  [[nodiscard]] virtual bool_t sendAllDataVector(const SocketBuffer* p_buffers, size_t p_count,
                                                 bool_t p_failOnInterrupt);
  // Arriving bytes into the pieces in order under the same contract as receiveData, done counting
  // them across pieces. The base receives into the first piece that is not empty through
  // receiveData, so a kind that changes its bytes on the way stays right; where scattersReceives
  // is true one call may fill several pieces.
  [[nodiscard]] virtual bool_t receiveDataVector(const SocketReceiveBuffer* p_buffers, size_t p_count, size_t* p_done,
                                                 bool_t p_failOnInterrupt);
  // True where one receiveDataVector may fill several pieces, each straight from the connection
  // (the bytes as they stand on the wire, or as the connection's library decrypts them there).
  virtual bool_t scattersReceives() const;
  // True where the bytes travel over a TCP connection, so that TCP's own options (no delay) apply.
  virtual bool_t runsOverTCP() const;
  virtual bool_t isBlocking() const = 0;
  [[nodiscard]] virtual bool_t setBlocking(bool_t p_blocking) = 0;
  virtual bool_t hasNoDelay() const = 0;
  [[nodiscard]] virtual bool_t setNoDelay(bool_t p_noDelay) = 0;
  virtual bool_t hasReuseAddress() const = 0;
  [[nodiscard]] virtual bool_t setReuseAddress(bool_t p_reuseAddress) = 0;
  virtual bool_t hasKeepAlive() const = 0;
  [[nodiscard]] virtual bool_t setKeepAlive(bool_t p_keepAlive) = 0;
  [[nodiscard]] virtual bool_t getLinger(bool_t& p_enabled, uint32_t& p_seconds) const = 0;
  [[nodiscard]] virtual bool_t setLinger(bool_t p_enabled, uint32_t p_seconds) = 0;
  virtual uint32_t getSendBufferSize() const = 0;
  // 1 on success, 0 on failure.
  virtual uint32_t setSendBufferSize(uint32_t p_size) = 0;
  virtual uint32_t getReceiveBufferSize() const = 0;
  virtual uint32_t setReceiveBufferSize(uint32_t p_size) = 0;
  virtual bool_t isDatagramSocket() const = 0;
  virtual void shutdown() = 0;
  virtual void close() = 0;
  // The bound of every wait of this socket, in milliseconds; 0 is refused (a wait without end is
  // what the bound exists to prevent). Descriptor-owning sockets hand it to the system as their
  // send and receive time-outs. The reader of a connection may widen it for one long wait while a
  // stop on another thread shuts the socket down, which reads it: both go through these two.
  [[nodiscard]] virtual bool_t setWaitTimeout(uint32_t p_milliseconds);
  uint32_t getWaitTimeout() const { return __atomic_load_n(&m_waitTimeout, __ATOMIC_RELAXED); }
  // A socket that holds to one reading thread lets the next thread that reads take it over: a
  // connection is negotiated on one thread and then read by the connection's own. Nothing for a
  // socket that any thread may read.
  virtual void detachReadingThread() {}
  // The most that one unit the carrier reads whole (a WebSocket frame) may hold while the peer,
  // named p_peerName in refusals, is a stranger; 0 lifts the bound to the carrier's own. Nothing
  // for a socket that holds no such unit. Called on the reading thread, or before reading starts.
  virtual void limitPeerUnits(uint64_t p_maxBytes, const String& p_peerName) {
    static_cast<void>(p_maxBytes);
    static_cast<void>(p_peerName);
  }

 protected:
  bool_t m_blocking;
  bool_t m_connected;
  uint32_t m_waitTimeout;
};

}  // namespace zor
