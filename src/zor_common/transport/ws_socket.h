// A WebSocket: a socket whose bytes travel in binary WebSocket frames over an inner socket (TCP,
// or TLS for the secure transports), so the remote protocol passes through web infrastructure.
// To its user it is a byte stream: a send is one frame, a vectored send frames its pieces
// together, and a receive returns the data frames' bytes in arrival order without their
// boundaries. The opening handshakes are static operations that run on any socket before it is
// wrapped.
//
// The cost of a frame is in the calls into the inner socket, each a system call or a TLS record
// at least, never in its few header bytes: a vectored send hands its frames' headers and data to
// the inner socket in one gathered send, and frames are read from a read-ahead that takes
// whatever the inner socket holds, so a run of frames costs a few receives instead of four each.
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
// The largest frame a vectored send makes: the bound a peer puts on a stranger's frames is never
// below it, so a peer that has not admitted this side yet takes every such frame, and a receiver
// hands on a frame's bytes no later than this many bytes after they started.
constexpr size_t WS_GATHERED_FRAME_SIZE = 65536;
// What the read-ahead holds: what the datagram layer asks for in one receive, so that a run of
// gathered frames costs about the receives of the plain bytes.
constexpr size_t WS_READ_AHEAD_SIZE = 262144;
// The most a client side's vectored send masks in one call, which bounds its buffer.
constexpr size_t WS_MASKED_SEND_SIZE = 1048576;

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
  // Queued bytes first; otherwise the next data frame, where it fits the pieces and the
  // read-ahead, goes straight from the read-ahead into the pieces, unmasked on the way, so the datagram layer's data costs one copy
  // after the inner socket's. Any other frame is read whole on its own first, as before.
  [[nodiscard]] bool_t receiveDataVector(const SocketReceiveBuffer* p_buffers, size_t p_count, size_t* p_done,
                                         bool_t p_failOnInterrupt) override;
  bool_t scattersReceives() const override;
  // Every piece's bytes in binary frames of at most WS_GATHERED_FRAME_SIZE, the frames whole
  // through one all-data send of the inner socket: gathered as they are on the server side,
  // masked into one buffer on the client side, which takes at most WS_MASKED_SEND_SIZE bytes a
  // call. Pieces that are all empty make no frame.
  [[nodiscard]] bool_t sendDataVector(const SocketBuffer* p_buffers, size_t p_count, size_t* p_done,
                                      bool_t p_failOnInterrupt) override;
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
  // Makes at least p_count (at most WS_READ_AHEAD_SIZE) bytes stand in the read-ahead, taking in
  // one receive whatever else the inner socket holds that fits; false when the inner socket
  // failed or stalled.
  [[nodiscard]] bool_t fillReadAhead(size_t p_count, bool_t p_failOnInterrupt);
  // p_count bytes from the read-ahead, which holds them.
  const uint8_t* takeReadAhead(size_t p_count);
  // The size of the frame at the read-ahead's front, header included, where it is a data frame
  // that keeps the frame rules, whose payload fits p_room and whose whole fits the read-ahead; 0
  // otherwise, or while its header is not all there (p_headerLength then tells what it needs).
  size_t directFrameSize(size_t p_room, size_t& p_headerLength) const;
  // The payload of the data frame at the read-ahead's front into the pieces (p_room bytes in
  // all), its size in p_taken, once all its bytes are there; p_taken is 0 when the front frame is
  // another kind or does not fit. False when the wait for its bytes failed.
  [[nodiscard]] bool_t takeDirectFrame(const SocketReceiveBuffer* p_buffers, size_t p_count, size_t p_room,
                                        size_t& p_taken, bool_t p_failOnInterrupt);
  // The frames of a vectored send, under m_sendLock; p_size is the pieces' total.
  [[nodiscard]] bool_t sendGatheredFrames(const SocketBuffer* p_buffers, size_t p_count, size_t p_size,
                                          bool_t p_failOnInterrupt);
  [[nodiscard]] bool_t sendMaskedFrames(const SocketBuffer* p_buffers, size_t p_count, size_t p_size,
                                        bool_t p_failOnInterrupt);

  Socket* m_inner;
  bool_t m_ownsInner;
  bool_t m_maskOutgoing;
  WSReceiveQueue m_receiveQueue;
  Mutex m_queueLock;
  Atomic<uint32_t> m_closing;
  // Held for the whole of every frame sent, data and control alike.
  Mutex m_sendLock;
  // What a vectored send builds, kept for the next under m_sendLock: the frames' headers, the
  // pieces handed to the inner socket, and the client side's masked frames.
  uint8_t* m_sendHeaders;
  size_t m_sendHeaderCapacity;
  SocketBuffer* m_sendPieces;
  size_t m_sendPieceCapacity;
  uint8_t* m_maskedFrames;
  size_t m_maskedCapacity;
  // Where a data frame's payload gathers until the frame is complete; used by the reading thread
  // only, which m_readerSequence holds to in debug builds.
  WSReceiveQueue m_framePayload;
  [[no_unique_address]] SequenceChecker m_readerSequence;
  // The bound of a stranger's frame (0 while the peer is admitted or none was set) and the name
  // its refusal gives; the reading thread's, like the frame payload.
  uint64_t m_peerFrameLimit;
  String m_peerName;
  // Bytes taken from the inner socket and not parsed yet, from m_readPosition to m_readEnd; made
  // at the first frame read and used by the reading thread only, like the frame payload.
  uint8_t* m_readAhead;
  size_t m_readPosition;
  size_t m_readEnd;
};

}  // namespace zor
