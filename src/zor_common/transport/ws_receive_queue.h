// The first-in first-out byte queue behind a WebSocket's receive side: payload bytes wait here in
// fixed-size blocks until the user reads them, so a large frame never needs one contiguous copy
// of the stream, and every block a read empties goes back to the heap at once. A frame's payload
// is gathered in a queue of its own and moved over whole (moveAllTo, no byte copied), so the
// reader never sees part of a frame that did not arrive complete. Not locked: the owner guards it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zor {

class WSReceiveQueue {
 public:
  explicit WSReceiveQueue(size_t p_blockSize);
  ~WSReceiveQueue();
  WSReceiveQueue(const WSReceiveQueue&) = delete;
  WSReceiveQueue& operator=(const WSReceiveQueue&) = delete;

  void append(const uint8_t* p_data, size_t p_size);
  // Free space behind the last byte, in the last block or a new one: p_available (> 0) bytes may
  // be written there and then made part of the queue with commitTail.
  uint8_t* reserveTail(size_t& p_available);
  // p_size must not exceed what the last reserveTail offered.
  void commitTail(size_t p_size);
  // Copies min(p_size, queued) bytes from the front into p_destination and removes them.
  size_t read(uint8_t* p_destination, size_t p_size);
  // Moves every block of this queue behind the last byte of p_destination; this queue is empty
  // afterwards.
  void moveAllTo(WSReceiveQueue& p_destination);
  void clear();
  size_t getSize() const { return m_size; }

 private:
  struct Block {
    Block* m_next;
    size_t m_begin;
    size_t m_end;
    uint8_t* bytes() { return reinterpret_cast<uint8_t*>(this + 1); }
  };

  void appendBlock();
  void freeFront();

  size_t m_blockSize;
  size_t m_size;
  Block* m_first;
  Block* m_last;
};

}  // namespace zor
