// A datagram channel over byte buffers, for the tests of the datagram layer: what is sent is
// appended to one buffer; what is received comes from another in pieces of a chosen size, with
// an empty receive ("nothing now") after each piece when asked, so resumption is exercised.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "zor_core/transport/datagram_channel.h"

namespace zor_core_test {

class MemoryDatagramChannel : public zor::DatagramChannel {
 public:
  zor::bool_t sendAll(const void* p_data, size_t p_size) override {
    if (m_sendFailsAfter != SIZE_MAX && m_sent.size() + p_size > m_sendFailsAfter) {
      return FALSE;
    }
    const unsigned char* bytes = static_cast<const unsigned char*>(p_data);
    m_sent.insert(m_sent.end(), bytes, bytes + p_size);
    return TRUE;
  }
  zor::bool_t receiveSome(void* p_data, size_t p_size, size_t& p_done) override {
    p_done = 0;
    if (m_pauseNext) {
      m_pauseNext = false;
      return TRUE;
    }
    if (m_readPosition == m_incoming.size()) {
      // An exhausted buffer is a peer that closed, unless the test only paused the feed.
      return m_endIsPause ? TRUE : FALSE;
    }
    p_done = std::min({p_size, m_pieceSize, m_incoming.size() - m_readPosition});
    memcpy(p_data, m_incoming.data() + m_readPosition, p_done);
    m_readPosition += p_done;
    m_pauseNext = m_pauseAfterEachPiece;
    return TRUE;
  }
  void closeConnection() override { ++m_closeCount; }

  void feed(const std::vector<unsigned char>& p_bytes) { m_incoming.insert(m_incoming.end(), p_bytes.begin(), p_bytes.end()); }
  bool allReceived() const { return m_readPosition == m_incoming.size(); }

  std::vector<unsigned char> m_sent;
  size_t m_sendFailsAfter = SIZE_MAX;
  std::vector<unsigned char> m_incoming;
  size_t m_readPosition = 0;
  size_t m_pieceSize = SIZE_MAX;
  bool m_pauseAfterEachPiece = false;
  bool m_pauseNext = false;
  bool m_endIsPause = true;
  int m_closeCount = 0;
};

}  // namespace zor_core_test
