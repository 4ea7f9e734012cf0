// A stream socket for the fuzz programs over bytes held in memory: receives hand out the input in
// pieces of a chosen size, the end of the input is the peer's close, and whatever is sent is kept
// for the properties to read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "zor_common/transport/socket.h"

namespace zor_fuzz {

class MemorySocket : public zor::Socket {
 public:
  MemorySocket(std::string p_input, size_t p_pieceSize) : m_input(std::move(p_input)), m_pieceSize(p_pieceSize) {}

  zor::bool_t sendData(const void* p_data, size_t p_size, size_t* p_done, zor::bool_t) override {
    m_sent.append(static_cast<const char*>(p_data), p_size);
    if (p_done != nullptr) {
      *p_done = p_size;
    }
    return TRUE;
  }
  zor::bool_t receiveData(void* p_data, size_t p_size, size_t* p_done, zor::bool_t) override {
    if (p_done != nullptr) {
      *p_done = 0;
    }
    if (m_position == m_input.size()) {
      return FALSE;
    }
    size_t piece = p_size < m_pieceSize ? p_size : m_pieceSize;
    if (piece > m_input.size() - m_position) {
      piece = m_input.size() - m_position;
    }
    memcpy(p_data, m_input.data() + m_position, piece);
    m_position += piece;
    if (p_done != nullptr) {
      *p_done = piece;
    }
    return TRUE;
  }
  zor::bool_t isBlocking() const override { return TRUE; }
  zor::bool_t setBlocking(zor::bool_t) override { return TRUE; }
  zor::bool_t hasNoDelay() const override { return FALSE; }
  zor::bool_t setNoDelay(zor::bool_t) override { return FALSE; }
  zor::bool_t hasReuseAddress() const override { return FALSE; }
  zor::bool_t setReuseAddress(zor::bool_t) override { return FALSE; }
  zor::bool_t hasKeepAlive() const override { return FALSE; }
  zor::bool_t setKeepAlive(zor::bool_t) override { return FALSE; }
  zor::bool_t getLinger(zor::bool_t&, uint32_t&) const override { return FALSE; }
  zor::bool_t setLinger(zor::bool_t, uint32_t) override { return FALSE; }
  uint32_t getSendBufferSize() const override { return 0; }
  uint32_t setSendBufferSize(uint32_t) override { return 0; }
  uint32_t getReceiveBufferSize() const override { return 0; }
  uint32_t setReceiveBufferSize(uint32_t) override { return 0; }
  zor::bool_t isDatagramSocket() const override { return FALSE; }
  void shutdown() override {}
  void close() override {}

  // The input from here on is p_input: a peer whose answer depends on what it was sent.
  void replaceInput(std::string p_input) {
    m_input = std::move(p_input);
    m_position = 0;
  }
  const std::string& sent() const { return m_sent; }
  size_t consumed() const { return m_position; }
  void clearSent() { m_sent.clear(); }

 private:
  std::string m_input;
  size_t m_pieceSize;
  size_t m_position = 0;
  std::string m_sent;
};

}  // namespace zor_fuzz
