#include "zor_core/transport/socket_datagram_channel.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"

namespace zor {

namespace {

// Enough that one receive takes what a loopback or fast link has queued, small enough to stay in
// the processor's cache while the receiver copies it out.
constexpr size_t READ_AHEAD_SIZE = 256 * 1024;

}  // namespace

SocketDatagramChannel::SocketDatagramChannel(Socket*& p_socket)
    : m_socket(p_socket), m_readAhead(nullptr), m_readAheadSize(0), m_readPosition(0), m_readEnd(0) {}

SocketDatagramChannel::~SocketDatagramChannel() { zor_free(m_readAhead); }

bool_t SocketDatagramChannel::sendAll(const void* p_data, size_t p_size) {
  return m_socket->sendAllData(p_data, p_size, FALSE);
}

bool_t SocketDatagramChannel::sendAllPieces(const SocketBuffer* p_pieces, size_t p_count) {
  if (!m_socket->isDatagramSocket()) {
    return m_socket->sendAllDataVector(p_pieces, p_count, FALSE);
  }
  // Each send of a datagram socket is a packet of its own: every header leaves with its data as
  // one packet of at most the agreed datagram size, which is what the receiver reads as one.
  for (size_t i = 0; i < p_count; i += 2) {
    if (!m_socket->sendAllDataVector(p_pieces + i, i + 1 < p_count ? 2 : 1, FALSE)) {
      return FALSE;
    }
  }
  return TRUE;
}

bool_t SocketDatagramChannel::receiveSome(void* p_data, size_t p_size, size_t& p_done) {
  p_done = 0;
  if (p_size == 0) {
    return TRUE;
  }
  if (m_readPosition == m_readEnd) {
    m_readPosition = 0;
    m_readEnd = 0;
    makeReadAhead(READ_AHEAD_SIZE);
    size_t received = 0;
    if (!m_socket->receiveData(m_readAhead, READ_AHEAD_SIZE, &received, FALSE)) {
      return FALSE;
    }
    m_readEnd = received;
  }
  const size_t available = m_readEnd - m_readPosition;
  p_done = p_size < available ? p_size : available;
  memcpy(p_data, m_readAhead + m_readPosition, p_done);
  m_readPosition += p_done;
  return TRUE;
}

bool_t SocketDatagramChannel::receiveInPlace(void* p_data, size_t p_size, size_t& p_done) {
  if (m_readPosition < m_readEnd || p_size == 0 || !m_socket->scattersReceives()) {
    return receiveSome(p_data, p_size, p_done);
  }
  p_done = 0;
  makeReadAhead(READ_AHEAD_SIZE);
  m_readPosition = 0;
  m_readEnd = 0;
  // The bytes after the data fill the whole read-ahead, so the calls are no more than without the
  // direct part: a smaller tail spares few copies at the default datagram size and costs calls.
  const SocketReceiveBuffer pieces[2] = {{p_data, p_size}, {m_readAhead, READ_AHEAD_SIZE}};
  size_t received = 0;
  if (!m_socket->receiveDataVector(pieces, 2, &received, FALSE)) {
    return FALSE;
  }
  p_done = received < p_size ? received : p_size;
  m_readEnd = received - p_done;
  return TRUE;
}

void SocketDatagramChannel::makeReadAhead(size_t p_size) {
  if (m_readAheadSize < p_size) {
    // Only empty read-aheads grow: nothing needs keeping.
    zor_free(m_readAhead);
    m_readAhead = static_cast<unsigned char*>(zor_malloc(p_size));
    m_readAheadSize = p_size;
  }
}

bool_t SocketDatagramChannel::receivesScattered() const {
  return m_readPosition == m_readEnd && m_socket->scattersReceives();
}

bool_t SocketDatagramChannel::receiveScattered(const SocketReceiveBuffer* p_pieces, size_t p_count, size_t& p_done) {
  ZOR_ASSERT(m_readPosition == m_readEnd);
  p_done = 0;
  return m_socket->receiveDataVector(p_pieces, p_count, &p_done, FALSE);
}

void SocketDatagramChannel::giveBack(const SocketReceiveBuffer* p_pieces, size_t p_count, size_t p_size) {
  ZOR_ASSERT(m_readPosition == m_readEnd);
  makeReadAhead(p_size > READ_AHEAD_SIZE ? p_size : READ_AHEAD_SIZE);
  size_t at = 0;
  for (size_t i = 0; i < p_count && at < p_size; ++i) {
    const size_t size = p_pieces[i].m_size < p_size - at ? p_pieces[i].m_size : p_size - at;
    memcpy(m_readAhead + at, p_pieces[i].m_data, size);
    at += size;
  }
  ZOR_ASSERT(at == p_size);
  m_readPosition = 0;
  m_readEnd = at;
}

void SocketDatagramChannel::closeConnection() {
  dropBufferedBytes();
  m_socket->shutdown();
}

void SocketDatagramChannel::dropBufferedBytes() {
  m_readPosition = 0;
  m_readEnd = 0;
}

}  // namespace zor
