#include "zor_common/transport/ws_receive_queue.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"

namespace zor {

WSReceiveQueue::WSReceiveQueue(size_t p_blockSize)
    : m_blockSize(p_blockSize), m_size(0), m_first(nullptr), m_last(nullptr) {
  ZOR_ASSERT(p_blockSize > 0);
}

WSReceiveQueue::~WSReceiveQueue() { clear(); }

void WSReceiveQueue::appendBlock() {
  Block* block = static_cast<Block*>(zor_malloc(sizeof(Block) + m_blockSize));
  block->m_next = nullptr;
  block->m_begin = 0;
  block->m_end = 0;
  if (m_last == nullptr) {
    m_first = block;
  } else {
    m_last->m_next = block;
  }
  m_last = block;
}

void WSReceiveQueue::freeFront() {
  Block* block = m_first;
  m_first = block->m_next;
  if (m_first == nullptr) {
    m_last = nullptr;
  }
  zor_free(block);
}

uint8_t* WSReceiveQueue::reserveTail(size_t& p_available) {
  if (m_last == nullptr || m_last->m_end == m_blockSize) {
    appendBlock();
  }
  p_available = m_blockSize - m_last->m_end;
  return m_last->bytes() + m_last->m_end;
}

void WSReceiveQueue::commitTail(size_t p_size) {
  if (p_size == 0) {
    return;
  }
  ZOR_ASSERT(m_last != nullptr && p_size <= m_blockSize - m_last->m_end);
  m_last->m_end += p_size;
  m_size += p_size;
}

void WSReceiveQueue::append(const uint8_t* p_data, size_t p_size) {
  while (p_size > 0) {
    size_t available = 0;
    uint8_t* tail = reserveTail(available);
    const size_t piece = p_size < available ? p_size : available;
    memcpy(tail, p_data, piece);
    commitTail(piece);
    p_data += piece;
    p_size -= piece;
  }
}

size_t WSReceiveQueue::read(uint8_t* p_destination, size_t p_size) {
  size_t copied = 0;
  while (copied < p_size && m_first != nullptr) {
    Block* block = m_first;
    const size_t held = block->m_end - block->m_begin;
    const size_t piece = p_size - copied < held ? p_size - copied : held;
    memcpy(p_destination + copied, block->bytes() + block->m_begin, piece);
    block->m_begin += piece;
    copied += piece;
    // A block is freed once emptied, the last one included: an idle queue holds no memory.
    if (block->m_begin == block->m_end) {
      freeFront();
    }
  }
  m_size -= copied;
  return copied;
}

void WSReceiveQueue::moveAllTo(WSReceiveQueue& p_destination) {
  if (m_first == nullptr) {
    return;
  }
  ZOR_ASSERT(p_destination.m_blockSize == m_blockSize);
  if (p_destination.m_last == nullptr) {
    p_destination.m_first = m_first;
  } else {
    p_destination.m_last->m_next = m_first;
  }
  p_destination.m_last = m_last;
  p_destination.m_size += m_size;
  m_first = nullptr;
  m_last = nullptr;
  m_size = 0;
}

void WSReceiveQueue::clear() {
  while (m_first != nullptr) {
    freeFront();
  }
  m_size = 0;
}

}  // namespace zor
