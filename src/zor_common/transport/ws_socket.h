// A WebSocket: a socket whose bytes travel in binary WebSocket frames over an inner socket (TCP,
// or TLS for the secure transports), so the remote protocol passes through web infrastructure.
// To its user it is a byte stream: a send is one frame, a receive returns the data frames' bytes
// in arrival order without their boundaries. The opening handshakes are static operations that
// run on any socket before it is wrapped.
//
// The frame rules that protect the reader: a client's frames are masked and a server's are not,
// the reserved bits are zero, control frames carry at most 125 bytes in one piece and no frame
// is longer than WS_MAX_FRAME_SIZE; a frame that breaks one is refused and ends the socket, as
// the stream position is lost with it. A ping is answered with a pong, a close with a close.
// Every frame goes out whole under one lock, so a pong never lands inside a data frame.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/socket.h"
#include "zor_common/transport/ws_receive_queue.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/sequence_checker.h"

namespace zor {

// The largest frame payload accepted from a peer.
constexpr uint64_t WS_MAX_FRAME_SIZE = 67108864;
// The size of the receive queue's blocks.
constexpr size_t WS_RECEIVE_BLOCK_SIZE = 65536;

enum WSOpcode : uint8_t {
  WS_OPCODE_CONTINUATION = 0x0,
  WS_OPCODE_TEXT = 0x1,
  WS_OPCODE_BINARY = 0x2,
  WS_OPCODE_CLOSE = 0x8,
  WS_OPCODE_PING = 0x9,
  WS_OPCODE_PONG = 0xA
};

class WSSocket : public Socket {
 public:
  WSSocket();
  // Takes p_inner without a reference of its own: with p_ownsInner the caller's reference passes
  // to the WebSocket, which closes and releases the inner socket in close. p_maskOutgoing is
  // true on the client side.
  WSSocket(Socket* p_inner, bool_t p_ownsInner, bool_t p_maskOutgoing);
  ~WSSocket() override;

  [[nodiscard]] bool_t sendData(const void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) override;
  [[nodiscard]] bool_t receiveData(void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) override;
  bool_t isBlocking() const override;
  [[nodiscard]] bool_t setBlocking(bool_t p_blocking) override;
  bool_t hasNoDelay() const override;
  [[nodiscard]] bool_t setNoDelay(bool_t p_noDelay) override;
  bool_t hasReuseAddress() const override;
  [[nodiscard]] bool_t setReuseAddress(bool_t p_reuseAddress) override;
  bool_t hasKeepAlive() const override;
  [[nodiscard]] bool_t setKeepAlive(bool_t p_keepAlive) override;
  [[nodiscard]] bool_t getLinger(bool_t& p_enabled, uint32_t& p_seconds) const override;
  [[nodiscard]] bool_t setLinger(bool_t p_enabled, uint32_t p_seconds) override;
  uint32_t getSendBufferSize() const override;
  uint32_t setSendBufferSize(uint32_t p_size) override;
  uint32_t getReceiveBufferSize() const override;
  uint32_t setReceiveBufferSize(uint32_t p_size) override;
  bool_t isDatagramSocket() const override;
  bool_t runsOverTCP() const override;
  void shutdown() override;
  void close() override;
  // The frames are read and written through the inner socket's loops, so its waits take the
  // same bound.
  [[nodiscard]] bool_t setWaitTimeout(uint32_t p_milliseconds) override;
  // Its inner socket's reading thread is let go with its own.
  void detachReadingThread() override;
  // A stranger's frame above p_maxBytes ends the socket with a WARN naming p_peerName, before any
  // of its payload is held.
  void limitPeerUnits(uint64_t p_maxBytes, const String& p_peerName) override;
  virtual bool_t isConnected() const;
  virtual void setConnected();
  virtual void setDisconnected();
  virtual void pushReceivedData(const uint8_t* p_data, size_t p_size);
  // Reads and handles one frame. False for a failed read, a refused frame or a close.
  [[nodiscard]] virtual bool_t receiveNextFrame(bool_t p_failOnInterrupt);

  // Reads one HTTP header, byte by byte so nothing behind its blank line is taken from p_socket;
  // the header keeps its "\r\n\r\n". Refused above 32768 bytes.
  [[nodiscard]] static bool_t readHttpHeader(Socket* p_socket, String& p_header);
  [[nodiscard]] static bool_t clientHandshake(Socket* p_socket, const String& p_host, uint16_t p_port,
                                              const String& p_path);
  [[nodiscard]] static bool_t serverHandshakeFromRequest(Socket* p_socket, const String& p_path,
                                                         const String& p_request);
  [[nodiscard]] static bool_t serverHandshake(Socket* p_socket, const String& p_path);
  static bool_t isWebSocketUpgradeRequest(const String& p_request, const String& p_path);
  // The trimmed value of the first header line whose name equals p_name in any case; empty when
  // there is none.
  static String getHttpHeaderValue(const String& p_header, const char* p_name);
  static String base64Encode(const uint8_t* p_bytes, size_t p_count);
  // The value a server answers to a client's key: base64 of the SHA-1 of the key and the fixed
  // WebSocket GUID.
  static String computeAcceptKey(const String& p_key);
  // One whole frame on p_inner with a single send; a masked frame gets a fresh random key.
  [[nodiscard]] static bool_t sendFrame(Socket* p_inner, const uint8_t* p_data, size_t p_size, uint8_t p_opcode,
                                        bool_t p_mask, bool_t p_failOnInterrupt);

 protected:
  [[nodiscard]] bool_t sendLockedFrame(const uint8_t* p_data, size_t p_size, uint8_t p_opcode,
                                       bool_t p_failOnInterrupt);
  // Marks the stream as ended: after a refused or broken frame nothing that follows can be
  // trusted to start a frame.
  [[nodiscard]] bool_t abandonStream();
  // Reads a data frame's payload, unmasked with p_key when set; with p_keep it joins the receive
  // queue, otherwise it is dropped.
  [[nodiscard]] bool_t readPayload(uint64_t p_length, const uint8_t* p_key, bool_t p_keep, bool_t p_failOnInterrupt);

  Socket* m_inner;
  bool_t m_ownsInner;
  bool_t m_maskOutgoing;
  WSReceiveQueue m_receiveQueue;
  Mutex m_queueLock;
  Atomic<uint32_t> m_closing;
  // Held for the whole of every frame sent, data and control alike.
  Mutex m_sendLock;
  // Where a data frame's payload gathers until the frame is complete; used by the reading thread
  // only, which m_readerSequence holds to in debug builds.
  WSReceiveQueue m_framePayload;
  [[no_unique_address]] SequenceChecker m_readerSequence;
  // The bound of a stranger's frame (0 while the peer is admitted or none was set) and the name
  // its refusal gives; the reading thread's, like the frame payload.
  uint64_t m_peerFrameLimit;
  String m_peerName;
};

}  // namespace zor
