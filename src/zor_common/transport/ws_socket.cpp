#include "zor_common/transport/ws_socket.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace zor {

namespace {

constexpr uint8_t WS_FIN = 0x80;
constexpr uint8_t WS_RESERVED_BITS = 0x70;
constexpr uint8_t WS_MASKED = 0x80;
constexpr size_t WS_MAX_CONTROL_PAYLOAD = 125;
// FIN and opcode, the 127 marker, eight length bytes and the key.
constexpr size_t WS_MAX_FRAME_HEADER = 14;

bool_t isControlOpcode(uint8_t p_opcode) { return (p_opcode & 0x08) != 0; }

// The mask key must be unpredictable to whoever sees the frames, so it comes from the operating
// system's generator, never from a counter or a seeded sequence.
bool_t makeMaskKey(uint8_t p_key[4]) {
  size_t done = 0;
  while (done < 4) {
    const ssize_t got = getrandom(p_key + done, 4 - done, 0);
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

// p_offset is the position of p_data in the payload, so a payload unmasked in pieces stays in
// step with the key.
void applyMask(uint8_t* p_data, size_t p_size, const uint8_t* p_key, uint64_t p_offset) {
  for (size_t i = 0; i < p_size; ++i) {
    p_data[i] ^= p_key[(p_offset + i) & 3];
  }
}

}  // namespace

WSSocket::WSSocket()
    : m_inner(nullptr),
      m_ownsInner(FALSE),
      m_maskOutgoing(FALSE),
      m_receiveQueue(WS_RECEIVE_BLOCK_SIZE),
      m_closing(0),
      m_framePayload(WS_RECEIVE_BLOCK_SIZE),
      m_peerFrameLimit(0) {}

WSSocket::WSSocket(Socket* p_inner, bool_t p_ownsInner, bool_t p_maskOutgoing)
    : m_inner(p_inner),
      m_ownsInner(p_ownsInner),
      m_maskOutgoing(p_maskOutgoing),
      m_receiveQueue(WS_RECEIVE_BLOCK_SIZE),
      m_closing(0),
      m_framePayload(WS_RECEIVE_BLOCK_SIZE),
      m_peerFrameLimit(0) {
  m_connected = p_inner != nullptr ? TRUE : FALSE;
}

WSSocket::~WSSocket() { WSSocket::close(); }

bool_t WSSocket::sendFrame(Socket* p_inner, const uint8_t* p_data, size_t p_size, uint8_t p_opcode, bool_t p_mask,
                           bool_t p_failOnInterrupt) {
  if (p_inner == nullptr) {
    return FALSE;
  }
  uint8_t* frame = static_cast<uint8_t*>(zor_malloc(p_size + WS_MAX_FRAME_HEADER));
  size_t length = 0;
  frame[length++] = static_cast<uint8_t>(WS_FIN | (p_opcode & 0x0F));
  const uint8_t maskBit = p_mask ? WS_MASKED : 0;
  if (p_size <= 125) {
    frame[length++] = static_cast<uint8_t>(maskBit | p_size);
  } else if (p_size <= 0xFFFF) {
    frame[length++] = static_cast<uint8_t>(maskBit | 126);
    frame[length++] = static_cast<uint8_t>(p_size >> 8);
    frame[length++] = static_cast<uint8_t>(p_size);
  } else {
    frame[length++] = static_cast<uint8_t>(maskBit | 127);
    const uint64_t size64 = p_size;
    for (int shift = 56; shift >= 0; shift -= 8) {
      frame[length++] = static_cast<uint8_t>(size64 >> shift);
    }
  }
  if (p_size > 0) {
    memcpy(frame + length + (p_mask ? 4 : 0), p_data, p_size);
  }
  if (p_mask) {
    if (!makeMaskKey(frame + length)) {
      zor_free(frame);
      return FALSE;
    }
    applyMask(frame + length + 4, p_size, frame + length, 0);
    length += 4;
  }
  length += p_size;
  const bool_t sent = p_inner->sendAllData(frame, length, p_failOnInterrupt);
  zor_free(frame);
  return sent;
}

bool_t WSSocket::sendLockedFrame(const uint8_t* p_data, size_t p_size, uint8_t p_opcode, bool_t p_failOnInterrupt) {
  LockGuard<Mutex> guard(m_sendLock);
  return sendFrame(m_inner, p_data, p_size, p_opcode, m_maskOutgoing, p_failOnInterrupt);
}

bool_t WSSocket::sendData(const void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) {
  if (p_done != nullptr) {
    *p_done = 0;
  }
  if (!isConnected()) {
    return FALSE;
  }
  if (!sendLockedFrame(static_cast<const uint8_t*>(p_data), p_size, WS_OPCODE_BINARY, p_failOnInterrupt)) {
    return FALSE;
  }
  if (p_done != nullptr) {
    *p_done = p_size;
  }
  return TRUE;
}

bool_t WSSocket::abandonStream() {
  m_closing.exchange(1);
  return FALSE;
}

bool_t WSSocket::readPayload(uint64_t p_length, const uint8_t* p_key, bool_t p_keep, bool_t p_failOnInterrupt) {
  // Read straight into the blocks of the frame's own queue; only a complete payload joins the
  // receive queue.
  uint64_t done = 0;
  while (done < p_length) {
    size_t available = 0;
    uint8_t* tail = m_framePayload.reserveTail(available);
    const size_t piece = p_length - done < available ? static_cast<size_t>(p_length - done) : available;
    if (!m_inner->receiveAllData(tail, piece, p_failOnInterrupt)) {
      m_framePayload.clear();
      return FALSE;
    }
    if (p_key != nullptr) {
      applyMask(tail, piece, p_key, done);
    }
    m_framePayload.commitTail(piece);
    done += piece;
  }
  if (!p_keep) {
    m_framePayload.clear();
    return TRUE;
  }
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
  m_peerFrameLimit = p_maxBytes;
  m_peerName = p_peerName;
}

bool_t WSSocket::receiveNextFrame(bool_t p_failOnInterrupt) {
  ZOR_ASSERT_SEQUENCE(m_readerSequence);
  if (m_inner == nullptr) {
    return FALSE;
  }
  uint8_t header[2];
  if (!m_inner->receiveAllData(header, sizeof(header), p_failOnInterrupt)) {
    return FALSE;
  }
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
    if (!m_inner->receiveAllData(extended, count, p_failOnInterrupt)) {
      return abandonStream();
    }
    length = 0;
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
                 m_peerName.getLength() != 0 ? m_peerName.getData() : "the peer",
                 static_cast<unsigned long long>(m_peerFrameLimit));
    return abandonStream();
  }
  if (length > WS_MAX_FRAME_SIZE) {
    ZOR_LOG_WARN("WebSocket frame is too large: %llu", static_cast<unsigned long long>(length));
    return abandonStream();
  }
  uint8_t key[4];
  if (masked && !m_inner->receiveAllData(key, sizeof(key), p_failOnInterrupt)) {
    return abandonStream();
  }

  if (!isControlOpcode(opcode)) {
    // Continuation, text and binary frames all join the byte stream; the other data opcodes are
    // reserved and their payload is dropped.
    const bool_t keep = opcode <= WS_OPCODE_BINARY ? TRUE : FALSE;
    return readPayload(length, masked ? key : nullptr, keep, p_failOnInterrupt) ? TRUE : abandonStream();
  }

  uint8_t payload[WS_MAX_CONTROL_PAYLOAD];
  const size_t size = static_cast<size_t>(length);
  if (size > 0 && !m_inner->receiveAllData(payload, size, p_failOnInterrupt)) {
    return abandonStream();
  }
  if (masked) {
    applyMask(payload, size, key, 0);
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
  if (opcode == WS_OPCODE_PING) {
    // A pong that cannot be sent leaves a broken connection, which the next send reports.
    static_cast<void>(sendLockedFrame(payload, size, WS_OPCODE_PONG, p_failOnInterrupt));
  }
  return TRUE;
}

bool_t WSSocket::receiveData(void* p_data, size_t p_size, size_t* p_done, bool_t p_failOnInterrupt) {
  if (p_done != nullptr) {
    *p_done = 0;
  }
  if (p_size == 0) {
    return TRUE;
  }
  for (;;) {
    {
      LockGuard<Mutex> guard(m_queueLock);
      if (m_receiveQueue.getSize() > 0) {
        const size_t copied = m_receiveQueue.read(static_cast<uint8_t*>(p_data), p_size);
        if (p_done != nullptr) {
          *p_done = copied;
        }
        return TRUE;
      }
    }
    if (m_closing.get() != 0 || !m_connected || m_inner == nullptr || !receiveNextFrame(p_failOnInterrupt)) {
      return FALSE;
    }
  }
}

void WSSocket::pushReceivedData(const uint8_t* p_data, size_t p_size) {
  if (p_size == 0) {
    return;
  }
  LockGuard<Mutex> guard(m_queueLock);
  m_receiveQueue.append(p_data, p_size);
}

bool_t WSSocket::isBlocking() const { return m_inner != nullptr ? m_inner->isBlocking() : m_blocking; }

bool_t WSSocket::setBlocking(bool_t p_blocking) {
  m_blocking = p_blocking;
  return m_inner != nullptr ? m_inner->setBlocking(p_blocking) : TRUE;
}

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
  if (!Socket::setWaitTimeout(p_milliseconds)) {
    return FALSE;
  }
  return m_inner != nullptr ? m_inner->setWaitTimeout(p_milliseconds) : TRUE;
}

void WSSocket::shutdown() {
  m_closing.exchange(1);
  if (m_inner != nullptr) {
    m_inner->shutdown();
  }
}

void WSSocket::close() {
  WSSocket::shutdown();
  Socket* inner = nullptr;
  {
    // Taken as a frame sender takes it: the frame in flight ends before the inner socket, and
    // with it its descriptor, goes, and no frame starts after.
    LockGuard<Mutex> guard(m_sendLock);
    inner = m_inner;
    m_inner = nullptr;
  }
  if (inner != nullptr && m_ownsInner) {
    inner->close();
    inner->release();
  }
  m_connected = FALSE;
}

bool_t WSSocket::isConnected() const { return m_connected && m_closing.get() == 0 ? TRUE : FALSE; }

void WSSocket::setConnected() {
  m_connected = TRUE;
  m_closing.exchange(0);
}

void WSSocket::setDisconnected() {
  m_connected = FALSE;
  m_closing.exchange(1);
}

}  // namespace zor
