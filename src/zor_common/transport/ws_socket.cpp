/*
 * Carries a byte stream in WebSocket frames over an inner socket. Sends build the frame headers,
 * mask the payload on the client side and hand whole frames to the inner socket under m_sendLock.
 * Receives empty the queue first, then fill the read-ahead and either copy a fitting data frame
 * straight into the caller's pieces or let receiveNextFrame parse it into the queue, answering
 * pings and closes on the way. m_closing ties the two directions together: once it is set no new
 * data send starts and nothing more is read, though bytes already queued can still be received.
 */
#include "zor_common/transport/ws_socket.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace zor {

namespace {

// FIN, the reserved bits and the opcode share a frame's first byte; the mask bit shares the second
// with the 7-bit length.
constexpr uint8_t WS_FIN = 0x80;
constexpr uint8_t WS_RESERVED_BITS = 0x70;
constexpr uint8_t WS_MASKED = 0x80;
// Also sizes the stack buffer of receiveNextFrame, so the length test there has to stay ahead of
// the copy.
constexpr size_t WS_MAX_CONTROL_PAYLOAD = 125;
// FIN and opcode, the 127 marker, eight length bytes and the key.
constexpr size_t WS_MAX_FRAME_HEADER = 14;

// Bit 3 of the opcode separates the two kinds: close (8), ping (9) and pong (10) have it,
// continuation, text and binary (0 to 2) do not.
bool_t isControlOpcode(uint8_t p_opcode) { return (p_opcode & 0x08) != 0; }

// The mask keys must be unpredictable to whoever sees the frames, so they come from the operating
// system's generator, never from a counter or a seeded sequence; the keys of one send come from
// one call.
bool_t makeMaskKeys(uint8_t* p_keys, size_t p_size) {
  size_t done = 0;
  while (done < p_size) {
    // The call may return fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on from done until the whole buffer is filled.
    const ssize_t got = getrandom(p_keys + done, p_size - done, 0);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      ZOR_LOG_WARN("Unable to make a WebSocket mask key: %s", strerror(errno));
      return FALSE;
    }
    done += static_cast<size_t>(got);
  }
  return TRUE;
}

// p_size bytes of p_source masked into p_destination (the same place or one that does not overlap
// it). p_offset is the position of p_source in the payload, so a payload masked in pieces stays in
// step with the key. Eight bytes at a time: the client's sends and the server's receives pass
// every payload byte through here.
void maskInto(uint8_t* p_destination, const uint8_t* p_source, size_t p_size, const uint8_t* p_key,
              uint64_t p_offset) {
  uint8_t rotated[8];
  for (size_t i = 0; i < 8; ++i) {
    // The key as it stands at p_offset, twice over: an offset of 5 gives key bytes 1, 2, 3, 0, 1,
    // 2, 3, 0. As eight is a multiple of the key's four bytes, the same word fits every following
    // step.
    rotated[i] = p_key[(p_offset + i) & 3];
  }
  uint64_t word = 0;
  memcpy(&word, rotated, sizeof(word));
  size_t i = 0;
  for (; i + 8 <= p_size; i += 8) {
    uint64_t value = 0;
    // memcpy allows any alignment of the two buffers, and as XOR works on each byte by itself the
    // machine's byte order does not matter.
    memcpy(&value, p_source + i, sizeof(value));
    value ^= word;
    memcpy(p_destination + i, &value, sizeof(value));
  }
  for (; i < p_size; ++i) {
    // i stands at a multiple of eight when this loop starts, so the rotated key begins again at 0:
    // of 11 bytes, the last three use rotated[0] to rotated[2].
    p_destination[i] = static_cast<uint8_t>(p_source[i] ^ rotated[i & 7]);
  }
}

// A frame's header with the shortest length form for p_size, and p_key behind it when set; its
// length, at most WS_MAX_FRAME_HEADER.
size_t encodeFrameHeader(uint8_t* p_header, size_t p_size, uint8_t p_opcode, const uint8_t* p_key) {
  size_t length = 0;
  // FIN is set on every frame made here, so a message is never split into continuation frames.
  p_header[length++] = static_cast<uint8_t>(WS_FIN | (p_opcode & 0x0F));
  const uint8_t maskBit = p_key != nullptr ? WS_MASKED : 0;
  // The 7-bit field holds lengths up to 125 itself; 126 and 127 announce a longer form behind it.
  if (p_size <= 125) {
    p_header[length++] = static_cast<uint8_t>(maskBit | p_size);
  } else if (p_size <= 0xFFFF) {
    // Two length bytes, high byte first: 300 bytes give 126, 0x01, 0x2C before the mask bit is
    // added.
    p_header[length++] = static_cast<uint8_t>(maskBit | 126);
    p_header[length++] = static_cast<uint8_t>(p_size >> 8);
    p_header[length++] = static_cast<uint8_t>(p_size);
  } else {
    p_header[length++] = static_cast<uint8_t>(maskBit | 127);
    const uint64_t size64 = p_size;
    // Eight length bytes from the highest down: 65536 gives 0, 0, 0, 0, 0, 1, 0, 0.
    for (int shift = 56; shift >= 0; shift -= 8) {
      p_header[length++] = static_cast<uint8_t>(size64 >> shift);
    }
  }
  if (p_key != nullptr) {
    memcpy(p_header + length, p_key, 4);
    length += 4;
  }
  return length;
}

// Room for p_count items in p_buffer, whose old contents need not stay.
template <typename T>
T* reserveRoom(T*& p_buffer, size_t& p_capacity, size_t p_count) {
  if (p_capacity < p_count) {
    // Freed and allocated anew instead of resized, which saves copying contents nobody needs. A
    // pointer from an earlier call is dead once the buffer grows, so each buffer is reserved once
    // per send.
    zor_free(p_buffer);
    p_buffer = static_cast<T*>(zor_malloc(p_count * sizeof(T)));
    p_capacity = p_count;
  }
  return p_buffer;
}

// Walks the pieces of a vectored send, skipping the empty ones.
class PieceWalk {
 public:
  PieceWalk(const SocketBuffer* p_buffers, size_t p_count) : m_buffers(p_buffers), m_count(p_count) {}
  // The next at most p_most bytes, which the pieces hold.
  SocketBuffer take(size_t p_most) {
    // Skips finished and empty pieces alike. Callers must ask only while bytes remain, which keeps
    // m_index in range. With pieces of 100, 0 and 50 bytes, take(120) returns the first 100, and
    // take(20) then passes the empty one and returns 20 of the last.
    while (m_offset == m_buffers[m_index].m_size) {
      ++m_index;
      m_offset = 0;
    }
    ZOR_ASSERT(m_index < m_count);
    const size_t left = m_buffers[m_index].m_size - m_offset;
    const size_t size = left < p_most ? left : p_most;
    const SocketBuffer piece{static_cast<const uint8_t*>(m_buffers[m_index].m_data) + m_offset, size};
    m_offset += size;
    return piece;
  }

 private:
  const SocketBuffer* m_buffers;
  size_t m_count;
  size_t m_index = 0;
  size_t m_offset = 0;
};

// Rounds up: 65536 bytes make one frame, 65537 make two. A size of 0 would make none, but
// sendDataVector returns before it gets here.
size_t frameCountOf(size_t p_size) { return (p_size + WS_GATHERED_FRAME_SIZE - 1) / WS_GATHERED_FRAME_SIZE; }

}  // namespace

// Without an inner socket, bytes given to pushReceivedData can still be received, while sending
// data fails.
WSSocket::WSSocket()
    : m_inner(nullptr),
      m_ownsInner(FALSE),
      m_maskOutgoing(FALSE),
      m_receiveQueue(WS_RECEIVE_BLOCK_SIZE),
      m_closing(0),
      m_sendHeaders(nullptr),
      m_sendHeaderCapacity(0),
      m_sendPieces(nullptr),
      m_sendPieceCapacity(0),
      m_maskedFrames(nullptr),
      m_maskedCapacity(0),
      m_framePayload(WS_RECEIVE_BLOCK_SIZE),
      m_peerFrameLimit(0),
      m_readAhead(nullptr),
      m_readPosition(0),
      m_readEnd(0) {}

WSSocket::WSSocket(Socket* p_inner, bool_t p_ownsInner, bool_t p_maskOutgoing)
    : m_inner(p_inner),
      m_ownsInner(p_ownsInner),
      m_maskOutgoing(p_maskOutgoing),
      m_receiveQueue(WS_RECEIVE_BLOCK_SIZE),
      m_closing(0),
      m_sendHeaders(nullptr),
      m_sendHeaderCapacity(0),
      m_sendPieces(nullptr),
      m_sendPieceCapacity(0),
      m_maskedFrames(nullptr),
      m_maskedCapacity(0),
      m_framePayload(WS_RECEIVE_BLOCK_SIZE),
      m_peerFrameLimit(0),
      m_readAhead(nullptr),
      m_readPosition(0),
      m_readEnd(0) {
  m_connected = p_inner != nullptr ? TRUE : FALSE;
}

WSSocket::~WSSocket() {
  // Comes before the buffers are freed: close waits for the frame in flight, which may still be
  // using them, and a later vectored send stops at the null m_inner.
  WSSocket::close();
  zor_free(m_sendHeaders);
  zor_free(m_sendPieces);
  zor_free(m_maskedFrames);
  zor_free(m_readAhead);
}

bool_t WSSocket::sendFrame(Socket* p_inner, const uint8_t* p_data, size_t p_size, uint8_t p_opcode, bool_t p_mask,
                           bool_t p_failOnInterrupt) {
  if (p_inner == nullptr) {
    return FALSE;
  }
  if (!p_mask) {
    // Nothing to change in the payload: the header and the caller's bytes leave gathered.
    uint8_t header[WS_MAX_FRAME_HEADER];
    const SocketBuffer pieces[2] = {{header, encodeFrameHeader(header, p_size, p_opcode, nullptr)}, {p_data, p_size}};
    // An empty payload sends the header alone, so p_data is not looked at then.
    return p_inner->sendAllDataVector(pieces, p_size > 0 ? 2 : 1, p_failOnInterrupt);
  }
  uint8_t key[4];
  if (!makeMaskKeys(key, sizeof(key))) {
    return FALSE;
  }
  // Masking needs a copy, as the caller's bytes are const and must stay as they are.
  uint8_t* frame = static_cast<uint8_t*>(zor_malloc(p_size + WS_MAX_FRAME_HEADER));
  const size_t headerLength = encodeFrameHeader(frame, p_size, p_opcode, key);
  maskInto(frame + headerLength, p_data, p_size, key, 0);
  const bool_t sent = p_inner->sendAllData(frame, headerLength + p_size, p_failOnInterrupt);
  zor_free(frame);
  return sent;
}

bool_t WSSocket::sendLockedFrame(const uint8_t* p_data, size_t p_size, uint8_t p_opcode, bool_t p_failOnInterrupt) {
  LockGuard<Mutex> guard(m_sendLock);
  // m_inner is read under the lock: once close has taken it, sendFrame gets null and returns
  // FALSE.
  return sendFrame(m_inner, p_data, p_size, p_opcode, m_maskOutgoing, p_failOnInterrupt);
}

bool_t WSSocket::sendData(const void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) {
  if (p_done != nullptr) {
    *p_done = 0;
  }
  if (!isConnected()) {
    return FALSE;
  }
  // The whole buffer becomes one frame whatever its size, and an empty one still sends a frame
  // with no payload, unlike sendDataVector. p_done ends as 0 or p_size, never between.
  if (!sendLockedFrame(static_cast<const uint8_t*>(p_data), p_size, WS_OPCODE_BINARY, p_failOnInterrupt)) {
    return FALSE;
  }
  if (p_done != nullptr) {
    *p_done = p_size;
  }
  return TRUE;
}

bool_t WSSocket::sendDataVector(const SocketBuffer* p_buffers, size_t p_count, size_t* p_done,
                                bool_t p_failOnInterrupt) {
  if (p_done != nullptr) {
    *p_done = 0;
  }
  if (!isConnected()) {
    return FALSE;
  }
  size_t size = 0;
  for (size_t i = 0; i < p_count; ++i) {
    size += p_buffers[i].m_size;
  }
  // A client's caller must look at p_done and send the rest itself: of 3000000 bytes one call
  // takes 1048576, as sixteen full frames.
  if (m_maskOutgoing && size > WS_MASKED_SEND_SIZE) {
    size = WS_MASKED_SEND_SIZE;
  }
  if (size == 0) {
    return TRUE;
  }
  {
    LockGuard<Mutex> guard(m_sendLock);
    // isConnected was asked without the lock, so close may have taken the inner socket since.
    if (m_inner == nullptr) {
      return FALSE;
    }
    const bool_t sent = m_maskOutgoing ? sendMaskedFrames(p_buffers, p_count, size, p_failOnInterrupt)
                                       : sendGatheredFrames(p_buffers, p_count, size, p_failOnInterrupt);
    if (!sent) {
      return FALSE;
    }
  }
  if (p_done != nullptr) {
    *p_done = size;
  }
  return TRUE;
}

bool_t WSSocket::sendGatheredFrames(const SocketBuffer* p_buffers, size_t p_count, size_t p_size,
                                    bool_t p_failOnInterrupt) {
  const size_t frames = frameCountOf(p_size);
  // Each frame adds its header and cuts at most one piece in two.
  uint8_t* headers = reserveRoom(m_sendHeaders, m_sendHeaderCapacity, frames * WS_MAX_FRAME_HEADER);
  // One piece of 150000 bytes makes frames of 65536, 65536 and 18928: three headers and three
  // parts of the piece, six entries where 1 + 2 * 3 = 7 are reserved. Empty pieces take no entry.
  SocketBuffer* pieces = reserveRoom(m_sendPieces, m_sendPieceCapacity, p_count + 2 * frames);
  PieceWalk walk(p_buffers, p_count);
  size_t count = 0;
  size_t left = p_size;
  for (size_t frame = 0; frame < frames; ++frame) {
    const size_t frameSize = left < WS_GATHERED_FRAME_SIZE ? left : WS_GATHERED_FRAME_SIZE;
    // Each header has a slot of its own, because its entry in pieces points there until the send
    // at the end.
    uint8_t* header = headers + frame * WS_MAX_FRAME_HEADER;
    pieces[count++] = SocketBuffer{header, encodeFrameHeader(header, frameSize, WS_OPCODE_BINARY, nullptr)};
    for (size_t need = frameSize; need > 0;) {
      // A piece may end before the frame does, so the frame takes from as many pieces as it needs.
      pieces[count] = walk.take(need);
      need -= pieces[count++].m_size;
    }
    left -= frameSize;
  }
  return m_inner->sendAllDataVector(pieces, count, p_failOnInterrupt);
}

bool_t WSSocket::sendMaskedFrames(const SocketBuffer* p_buffers, size_t p_count, size_t p_size,
                                  bool_t p_failOnInterrupt) {
  const size_t frames = frameCountOf(p_size);
  // The header buffer holds the keys here, four bytes a frame, since a masked frame's header is
  // written straight into the output buffer.
  uint8_t* keys = reserveRoom(m_sendHeaders, m_sendHeaderCapacity, frames * 4);
  if (!makeMaskKeys(keys, frames * 4)) {
    return FALSE;
  }
  uint8_t* out = reserveRoom(m_maskedFrames, m_maskedCapacity, p_size + frames * WS_MAX_FRAME_HEADER);
  PieceWalk walk(p_buffers, p_count);
  size_t length = 0;
  size_t left = p_size;
  for (size_t frame = 0; frame < frames; ++frame) {
    const size_t frameSize = left < WS_GATHERED_FRAME_SIZE ? left : WS_GATHERED_FRAME_SIZE;
    const uint8_t* key = keys + frame * 4;
    length += encodeFrameHeader(out + length, frameSize, WS_OPCODE_BINARY, key);
    for (size_t done = 0; done < frameSize;) {
      const SocketBuffer piece = walk.take(frameSize - done);
      // done is the position within this frame, not within the whole send, as each frame has its
      // own key. After a first piece of 3 bytes the next one starts at key byte 3.
      maskInto(out + length, static_cast<const uint8_t*>(piece.m_data), piece.m_size, key, done);
      length += piece.m_size;
      done += piece.m_size;
    }
    left -= frameSize;
  }
  return m_inner->sendAllData(out, length, p_failOnInterrupt);
}

bool_t WSSocket::abandonStream() {
  // Only the flag changes: the inner socket stays open until close. FALSE is returned so that a
  // caller can refuse a frame and leave in one statement.
  m_closing.exchange(1);
  return FALSE;
}

bool_t WSSocket::fillReadAhead(size_t p_count, bool_t p_failOnInterrupt) {
  ZOR_ASSERT(p_count <= WS_READ_AHEAD_SIZE);
  const size_t held = m_readEnd - m_readPosition;
  // Bytes already held are used up before the inner socket is asked, so a run of small frames
  // needs no further receive.
  if (held >= p_count) {
    return TRUE;
  }
  if (m_readAhead == nullptr) {
    m_readAhead = static_cast<uint8_t*>(zor_malloc(WS_READ_AHEAD_SIZE));
  }
  // Moves the unparsed bytes to the front so that all the space behind them can be filled. This
  // invalidates earlier pointers from takeReadAhead.
  if (m_readPosition > 0) {
    memmove(m_readAhead, m_readAhead + m_readPosition, held);
    m_readPosition = 0;
    m_readEnd = held;
  }
  size_t received = 0;
  // With 10 bytes held and 14 wanted, this waits for at least 4 and accepts up to 262134.
  const bool_t filled = m_inner->receiveAtLeastData(m_readAhead + held, p_count - held, WS_READ_AHEAD_SIZE - held,
                                                    &received, p_failOnInterrupt);
  // Counted before the result is looked at, so bytes reported by a failed receive stay for the
  // next call.
  m_readEnd += received;
  return filled;
}

const uint8_t* WSSocket::takeReadAhead(size_t p_count) {
  ZOR_ASSERT(m_readEnd - m_readPosition >= p_count);
  // The pointer holds only until the next fillReadAhead, which may move the bytes. Callers copy or
  // use them up before that.
  const uint8_t* bytes = m_readAhead + m_readPosition;
  m_readPosition += p_count;
  return bytes;
}

bool_t WSSocket::readPayload(uint64_t p_length, const uint8_t* p_key, bool_t p_keep, bool_t p_failOnInterrupt) {
  // The bytes gather in the blocks of the frame's own queue; only a complete payload joins the
  // receive queue.
  uint64_t done = 0;
  while (done < p_length) {
    // Asks for a single byte, since any amount lets the loop go on; a payload may be far larger
    // than the read-ahead. On failure the part gathered so far is cleared, so it cannot end up in
    // front of a later frame.
    if (m_readEnd == m_readPosition && !fillReadAhead(1, p_failOnInterrupt)) {
      m_framePayload.clear();
      return FALSE;
    }
    const size_t held = m_readEnd - m_readPosition;
    // Never beyond the payload's end: the bytes behind it are the next frame's header.
    size_t piece = p_length - done < held ? static_cast<size_t>(p_length - done) : held;
    if (!p_keep) {
      // A dropped payload still has to be consumed, or its bytes would be parsed as the next
      // header.
      static_cast<void>(takeReadAhead(piece));
      done += piece;
      continue;
    }
    size_t available = 0;
    uint8_t* tail = m_framePayload.reserveTail(available);
    // The queue offers the room left at its tail, which may be less than the bytes held, so a
    // payload can take several rounds.
    piece = piece < available ? piece : available;
    const uint8_t* source = takeReadAhead(piece);
    if (p_key != nullptr) {
      maskInto(tail, source, piece, p_key, done);
    } else {
      memcpy(tail, source, piece);
    }
    m_framePayload.commitTail(piece);
    done += piece;
  }
  if (!p_keep) {
    return TRUE;
  }
  // The lock covers just the move, not the waits on the inner socket above, so pushReceivedData is
  // not held up by a slow peer.
  LockGuard<Mutex> guard(m_queueLock);
  m_framePayload.moveAllTo(m_receiveQueue);
  return TRUE;
}

void WSSocket::detachReadingThread() {
  m_readerSequence.detach();
  if (m_inner != nullptr) {
    m_inner->detachReadingThread();
  }
}

void WSSocket::limitPeerUnits(uint64_t p_maxBytes, const String& p_peerName) {
  // 0 lifts the bound and leaves WS_MAX_FRAME_SIZE as the limit.
  m_peerFrameLimit = p_maxBytes;
  m_peerName = p_peerName;
}

bool_t WSSocket::receiveNextFrame(bool_t p_failOnInterrupt) {
  ZOR_ASSERT_SEQUENCE(m_readerSequence);
  if (m_inner == nullptr) {
    return FALSE;
  }
  uint8_t header[2];
  // A failure here does not abandon the stream: no byte of the frame has been taken, so a later
  // call can start again at the same place. After the next line every failed read must abandon it,
  // because the header's bytes are gone.
  if (!fillReadAhead(sizeof(header), p_failOnInterrupt)) {
    return FALSE;
  }
  // Copied out, as the fills below may move the read-ahead.
  memcpy(header, takeReadAhead(sizeof(header)), sizeof(header));
  const uint8_t opcode = header[0] & 0x0F;
  const bool_t final = (header[0] & WS_FIN) != 0 ? TRUE : FALSE;
  const bool_t masked = (header[1] & WS_MASKED) != 0 ? TRUE : FALSE;
  uint64_t length = header[1] & 0x7F;
  if ((header[0] & WS_RESERVED_BITS) != 0) {
    ZOR_LOG_WARN("WebSocket frame has reserved bits set: 0x%02x", static_cast<unsigned>(header[0]));
    return abandonStream();
  }
  // A server reads masked frames only and a client unmasked ones only.
  if (masked == m_maskOutgoing) {
    ZOR_LOG_WARN(masked ? "WebSocket frame from the server is masked" : "WebSocket frame from the client is not masked");
    return abandonStream();
  }
  if (isControlOpcode(opcode) && !final) {
    ZOR_LOG_WARN("WebSocket control frame is fragmented: opcode %u", static_cast<unsigned>(opcode));
    return abandonStream();
  }
  if (length == 126 || length == 127) {
    uint8_t extended[8];
    const size_t count = length == 126 ? 2 : 8;
    if (!fillReadAhead(count, p_failOnInterrupt)) {
      return abandonStream();
    }
    memcpy(extended, takeReadAhead(count), count);
    length = 0;
    // The high byte comes first: 0x01, 0x2C gives 1, then 1 * 256 + 44 = 300.
    for (size_t i = 0; i < count; ++i) {
      length = (length << 8) | extended[i];
    }
  }
  if (isControlOpcode(opcode) && length > WS_MAX_CONTROL_PAYLOAD) {
    ZOR_LOG_WARN("WebSocket control frame is too large: %llu", static_cast<unsigned long long>(length));
    return abandonStream();
  }
  // A stranger's frame is held to what its messages may be before anything of it is taken in.
  if (m_peerFrameLimit != 0 && length > m_peerFrameLimit) {
    ZOR_LOG_WARN("WebSocket frame of %llu bytes from %s is refused before authentication: the limit is %llu",
                 static_cast<unsigned long long>(length),
                 zor_escapeLogText(m_peerName.getLength() != 0 ? m_peerName.getData() : "the peer").getData(),
                 static_cast<unsigned long long>(m_peerFrameLimit));
    return abandonStream();
  }
  // Holds for admitted peers too. The eight-byte form can announce almost any 64-bit length, so
  // this is settled before the payload is read.
  if (length > WS_MAX_FRAME_SIZE) {
    ZOR_LOG_WARN("WebSocket frame is too large: %llu", static_cast<unsigned long long>(length));
    return abandonStream();
  }
  uint8_t key[4];
  if (masked) {
    if (!fillReadAhead(sizeof(key), p_failOnInterrupt)) {
      return abandonStream();
    }
    memcpy(key, takeReadAhead(sizeof(key)), sizeof(key));
  }

  if (!isControlOpcode(opcode)) {
    // Continuation, text and binary frames all join the byte stream; the other data opcodes are
    // reserved and their payload is dropped.
    const bool_t keep = opcode <= WS_OPCODE_BINARY ? TRUE : FALSE;
    return readPayload(length, masked ? key : nullptr, keep, p_failOnInterrupt) ? TRUE : abandonStream();
  }

  uint8_t payload[WS_MAX_CONTROL_PAYLOAD];
  const size_t size = static_cast<size_t>(length);
  if (size > 0) {
    // A control payload has at most 125 bytes by now, so it fits the read-ahead and can be taken
    // in one go.
    if (!fillReadAhead(size, p_failOnInterrupt)) {
      return abandonStream();
    }
    memcpy(payload, takeReadAhead(size), size);
  }
  if (masked) {
    maskInto(payload, payload, size, key, 0);
  }
  if (opcode == WS_OPCODE_CLOSE) {
    // The answer echoes the peer's status code, as the closing handshake asks; the connection
    // ends whether or not the answer could be sent.
    static_cast<void>(sendLockedFrame(payload, size >= 2 ? 2 : 0, WS_OPCODE_CLOSE, p_failOnInterrupt));
    // The closing flag alone ends the connection: it is the one state a sender on another thread
    // may read while this thread writes it.
    m_closing.exchange(1);
    return FALSE;
  }
  // The pong returns the ping's payload. The reading thread sends it itself, so it first waits for
  // any frame another thread is sending.
  if (opcode == WS_OPCODE_PING) {
    // A pong that cannot be sent leaves a broken connection, which the next send reports.
    static_cast<void>(sendLockedFrame(payload, size, WS_OPCODE_PONG, p_failOnInterrupt));
  }
  // Pongs and the unassigned control opcodes arrive here too, with their payload read and ignored.
  return TRUE;
}

bool_t WSSocket::receiveData(void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) {
  const SocketReceiveBuffer piece{p_data, p_size};
  return receiveDataVector(&piece, 1, p_done, p_failOnInterrupt);
}

bool_t WSSocket::scattersReceives() const { return TRUE; }

size_t WSSocket::directFrameSize(size_t p_room, size_t& p_headerLength) const {
  // Only looks: nothing is consumed, so the frame can still go to receiveNextFrame. The caller
  // must have at least two bytes in the read-ahead.
  const uint8_t* header = m_readAhead + m_readPosition;
  const uint8_t opcode = header[0] & 0x0F;
  const bool_t masked = (header[1] & WS_MASKED) != 0 ? TRUE : FALSE;
  // Whatever breaks a rule, or is no frame of the stream, is the frame-by-frame reader's to judge.
  if ((header[0] & WS_RESERVED_BITS) != 0 || masked == m_maskOutgoing || opcode > WS_OPCODE_BINARY) {
    // p_headerLength is left as it was, and its 0 tells takeDirectFrame that waiting for more
    // bytes would not help.
    return 0;
  }
  uint64_t length = header[1] & 0x7F;
  const size_t count = length == 126 ? 2 : length == 127 ? 8 : 0;
  // A masked frame of 300 bytes has a header of 2 + 2 + 4 = 8 bytes, and the result is 308.
  p_headerLength = 2 + count + (masked ? 4 : 0);
  if (m_readEnd - m_readPosition < p_headerLength) {
    return 0;
  }
  if (count > 0) {
    length = 0;
    for (size_t i = 0; i < count; ++i) {
      length = (length << 8) | header[2 + i];
    }
  }
  // The header is subtracted from the limit instead of added to length, which could overflow with
  // a huge announced length.
  if (length > p_room || (m_peerFrameLimit != 0 && length > m_peerFrameLimit) ||
      length > WS_READ_AHEAD_SIZE - p_headerLength) {
    return 0;
  }
  return p_headerLength + static_cast<size_t>(length);
}

bool_t WSSocket::receiveDataVector(const SocketReceiveBuffer* p_buffers, size_t p_count, size_t* p_done,
                                   bool_t p_failOnInterrupt) {
  if (p_done != nullptr) {
    *p_done = 0;
  }
  size_t room = 0;
  for (size_t i = 0; i < p_count; ++i) {
    room += p_buffers[i].m_size;
  }
  // Without room there is nothing to wait for; from here on TRUE means at least one byte was
  // delivered.
  if (room == 0) {
    return TRUE;
  }
  // A ping, an empty frame or a dropped one brings no bytes for the caller, so the loop reads on
  // until some arrive or the socket ends.
  for (;;) {
    {
      LockGuard<Mutex> guard(m_queueLock);
      if (m_receiveQueue.getSize() > 0) {
        size_t copied = 0;
        for (size_t i = 0; i < p_count && m_receiveQueue.getSize() > 0; ++i) {
          copied += m_receiveQueue.read(static_cast<uint8_t*>(p_buffers[i].m_data), p_buffers[i].m_size);
        }
        if (p_done != nullptr) {
          *p_done = copied;
        }
        return TRUE;
      }
    }
    // Tested after the queue, so data that came before a close is still delivered.
    if (m_closing.get() != 0 || !m_connected || m_inner == nullptr) {
      return FALSE;
    }
    size_t taken = 0;
    if (!takeDirectFrame(p_buffers, p_count, room, taken, p_failOnInterrupt)) {
      return FALSE;
    }
    if (taken > 0) {
      if (p_done != nullptr) {
        *p_done = taken;
      }
      return TRUE;
    }
    // The flag is read again because another thread may have called shutdown during the wait
    // above. An empty data frame was already consumed with taken at 0, in which case this reads
    // the frame after it.
    if (m_closing.get() != 0 || !receiveNextFrame(p_failOnInterrupt)) {
      return FALSE;
    }
  }
}

bool_t WSSocket::takeDirectFrame(const SocketReceiveBuffer* p_buffers, size_t p_count, size_t p_room,
                                  size_t& p_taken, bool_t p_failOnInterrupt) {
  ZOR_ASSERT_SEQUENCE(m_readerSequence);
  p_taken = 0;
  // Nothing of a frame is taken before all of it is there, so a failed wait leaves the stream
  // where it was. One frame a call, as a frame read whole on its own is handed out.
  if (!fillReadAhead(2, p_failOnInterrupt)) {
    return FALSE;
  }
  size_t headerLength = 0;
  size_t frameSize = directFrameSize(p_room, headerLength);
  // A known header length with no size means the header is incomplete or the frame does not fit.
  // In the second case the fill returns at once and the size is 0 again.
  if (frameSize == 0 && headerLength > 0) {
    if (!fillReadAhead(headerLength, p_failOnInterrupt)) {
      return FALSE;
    }
    frameSize = directFrameSize(p_room, headerLength);
  }
  // Success with nothing taken: the frame still stands in the read-ahead for receiveNextFrame.
  if (frameSize == 0) {
    return TRUE;
  }
  // directFrameSize has checked that the whole frame fits the read-ahead. The fill may move it, so
  // the pointer is taken only afterwards.
  if (!fillReadAhead(frameSize, p_failOnInterrupt)) {
    return FALSE;
  }
  const uint8_t* frame = takeReadAhead(frameSize);
  // The key is the last four bytes of the header, whichever length form comes before it.
  const uint8_t* key = (frame[1] & WS_MASKED) != 0 ? frame + headerLength - 4 : nullptr;
  const uint8_t* payload = frame + headerLength;
  const size_t length = frameSize - headerLength;
  size_t index = 0;
  for (size_t done = 0; done < length;) {
    // The payload is no larger than the pieces' total, so a piece with room exists while bytes are
    // left.
    while (p_buffers[index].m_size == 0) {
      ++index;
      ZOR_ASSERT(index < p_count);
    }
    const size_t size = p_buffers[index].m_size;
    const size_t piece = length - done < size ? length - done : size;
    uint8_t* place = static_cast<uint8_t*>(p_buffers[index].m_data);
    if (key != nullptr) {
      maskInto(place, payload + done, piece, key, done);
    } else {
      memcpy(place, payload + done, piece);
    }
    done += piece;
    // Either this piece is full or the payload is finished: 10 bytes into pieces of 4, 0 and 8 go
    // as 4 and 6, and the last 2 bytes of room stay unused.
    ++index;
  }
  p_taken = length;
  return TRUE;
}

void WSSocket::pushReceivedData(const uint8_t* p_data, size_t p_size) {
  if (p_size == 0) {
    return;
  }
  // These bytes are received ahead of those still in the read-ahead, since receiveDataVector looks
  // at the queue first.
  LockGuard<Mutex> guard(m_queueLock);
  m_receiveQueue.append(p_data, p_size);
}

bool_t WSSocket::isBlocking() const { return m_inner != nullptr ? m_inner->isBlocking() : m_blocking; }

bool_t WSSocket::setBlocking(bool_t p_blocking) {
  // Remembered here as well, so isBlocking has an answer without an inner socket.
  m_blocking = p_blocking;
  return m_inner != nullptr ? m_inner->setBlocking(p_blocking) : TRUE;
}

// The options live in the inner socket; without one, the getters and setters from here to
// runsOverTCP answer FALSE or 0.
bool_t WSSocket::hasNoDelay() const { return m_inner != nullptr ? m_inner->hasNoDelay() : FALSE; }

bool_t WSSocket::setNoDelay(bool_t p_noDelay) { return m_inner != nullptr ? m_inner->setNoDelay(p_noDelay) : FALSE; }

bool_t WSSocket::hasReuseAddress() const { return m_inner != nullptr ? m_inner->hasReuseAddress() : FALSE; }

bool_t WSSocket::setReuseAddress(bool_t p_reuseAddress) {
  return m_inner != nullptr ? m_inner->setReuseAddress(p_reuseAddress) : FALSE;
}

bool_t WSSocket::hasKeepAlive() const { return m_inner != nullptr ? m_inner->hasKeepAlive() : FALSE; }

bool_t WSSocket::setKeepAlive(bool_t p_keepAlive) {
  return m_inner != nullptr ? m_inner->setKeepAlive(p_keepAlive) : FALSE;
}

bool_t WSSocket::getLinger(bool_t& p_enabled, uint32_t& p_seconds) const {
  return m_inner != nullptr ? m_inner->getLinger(p_enabled, p_seconds) : FALSE;
}

bool_t WSSocket::setLinger(bool_t p_enabled, uint32_t p_seconds) {
  return m_inner != nullptr ? m_inner->setLinger(p_enabled, p_seconds) : FALSE;
}

uint32_t WSSocket::getSendBufferSize() const { return m_inner != nullptr ? m_inner->getSendBufferSize() : 0; }

uint32_t WSSocket::setSendBufferSize(uint32_t p_size) {
  return m_inner != nullptr ? m_inner->setSendBufferSize(p_size) : 0;
}

uint32_t WSSocket::getReceiveBufferSize() const { return m_inner != nullptr ? m_inner->getReceiveBufferSize() : 0; }

uint32_t WSSocket::setReceiveBufferSize(uint32_t p_size) {
  return m_inner != nullptr ? m_inner->setReceiveBufferSize(p_size) : 0;
}

bool_t WSSocket::isDatagramSocket() const { return FALSE; }

bool_t WSSocket::runsOverTCP() const { return m_inner != nullptr ? m_inner->runsOverTCP() : FALSE; }

bool_t WSSocket::setWaitTimeout(uint32_t p_milliseconds) {
  // The base class judges the value first, so one it refuses does not reach the inner socket.
  if (!Socket::setWaitTimeout(p_milliseconds)) {
    return FALSE;
  }
  return m_inner != nullptr ? m_inner->setWaitTimeout(p_milliseconds) : TRUE;
}

void WSSocket::shutdown() {
  // Set before the inner shutdown, so a thread that returns from the inner socket because of it
  // already finds the flag. m_sendLock is not taken, as a sender waiting in the inner socket would
  // be holding it.
  m_closing.exchange(1);
  if (m_inner != nullptr) {
    m_inner->shutdown();
  }
}

void WSSocket::close() {
  // Comes before the lock below, so a sender stuck in the inner socket is let go instead of
  // keeping close waiting.
  WSSocket::shutdown();
  Socket* inner = nullptr;
  {
    // Taken as a frame sender takes it: the frame in flight ends before the inner socket, and
    // with it its descriptor, goes, and no frame starts after.
    LockGuard<Mutex> guard(m_sendLock);
    inner = m_inner;
    m_inner = nullptr;
  }
  // An inner socket that is not owned has been shut down but stays open for its owner. A second
  // close finds null and does nothing here.
  if (inner != nullptr && m_ownsInner) {
    inner->close();
    inner->release();
  }
  m_connected = FALSE;
}

bool_t WSSocket::isConnected() const { return m_connected && m_closing.get() == 0 ? TRUE : FALSE; }

void WSSocket::setConnected() {
  m_connected = TRUE;
  // Cleared too, as isConnected would otherwise stay FALSE after an earlier shutdown.
  m_closing.exchange(0);
}

// The inner socket is neither shut down nor released here; that remains for close.
void WSSocket::setDisconnected() {
  m_connected = FALSE;
  m_closing.exchange(1);
}

}  // namespace zor
