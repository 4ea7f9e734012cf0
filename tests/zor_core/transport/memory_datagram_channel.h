// A datagram channel over byte buffers, for the tests of the datagram layer: what is sent is
// appended to one buffer; what is received comes from another in pieces of a chosen size, with
// an empty receive ("nothing now") after each piece when asked, so resumption is exercised. When
// asked it scatters receives too, one feed piece over the pieces, and keeps what is given back.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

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
    if (!m_givenBack.empty()) {
      // Bytes given back come first, whatever the feed's piece size: they were received already.
      p_done = std::min(p_size, m_givenBack.size());
      memcpy(p_data, m_givenBack.data(), p_done);
      m_givenBack.erase(m_givenBack.begin(), m_givenBack.begin() + static_cast<std::ptrdiff_t>(p_done));
      return TRUE;
    }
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
  zor::bool_t receivesScattered() const override { return m_scatters && m_givenBack.empty(); }
  zor::bool_t receiveScattered(const zor::SocketReceiveBuffer* p_pieces, size_t p_count, size_t& p_done) override {
    ++m_scatteredReceives;
    // One piece of the feed, spread over the pieces as a scattering socket would.
    Bytes joined(std::accumulate(p_pieces, p_pieces + p_count, size_t(0),
                                 [](size_t p_sum, const zor::SocketReceiveBuffer& p_piece) { return p_sum + p_piece.m_size; }));
    if (!receiveSome(joined.data(), joined.size(), p_done)) {
      return FALSE;
    }
    size_t at = 0;
    for (size_t i = 0; i < p_count && at < p_done; ++i) {
      const size_t size = std::min(p_pieces[i].m_size, p_done - at);
      memcpy(p_pieces[i].m_data, joined.data() + at, size);
      at += size;
    }
    return TRUE;
  }
  void giveBack(const zor::SocketReceiveBuffer* p_pieces, size_t p_count, size_t p_size) override {
    EXPECT_TRUE(m_givenBack.empty());
    m_givenBackTotal += p_size;
    for (size_t i = 0; i < p_count && p_size > 0; ++i) {
      const size_t size = std::min(p_pieces[i].m_size, p_size);
      const unsigned char* bytes = static_cast<const unsigned char*>(p_pieces[i].m_data);
      m_givenBack.insert(m_givenBack.end(), bytes, bytes + size);
      p_size -= size;
    }
    EXPECT_EQ(p_size, 0u);
  }
  void closeConnection() override { ++m_closeCount; }

  void feed(const std::vector<unsigned char>& p_bytes) { m_incoming.insert(m_incoming.end(), p_bytes.begin(), p_bytes.end()); }
  bool allReceived() const { return m_readPosition == m_incoming.size() && m_givenBack.empty(); }

  using Bytes = std::vector<unsigned char>;

  Bytes m_sent;
  size_t m_sendFailsAfter = SIZE_MAX;
  std::vector<unsigned char> m_incoming;
  size_t m_readPosition = 0;
  size_t m_pieceSize = SIZE_MAX;
  bool m_pauseAfterEachPiece = false;
  bool m_pauseNext = false;
  bool m_endIsPause = true;
  int m_closeCount = 0;
  // Where set, the channel takes scattered receives; it counts them and the bytes given back.
  bool m_scatters = false;
  int m_scatteredReceives = 0;
  size_t m_givenBackTotal = 0;
  Bytes m_givenBack;
};

}  // namespace zor_core_test
