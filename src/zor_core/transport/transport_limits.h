// The bounds a transport puts on what a peer may make it hold. Every datagram header is checked
// against them before the message it starts is made, and a message's sections get memory only as
// their data arrives, so a peer cannot make the receiver hold more than these figures, however
// its headers are made.
#pragma once

#include <cstdint>

namespace zor {

struct TransportLimits {
  static constexpr uint64_t DEFAULT_MAX_SECTION_SIZE = 256ull * 1024 * 1024;
  // What a partly received message holds besides its sections' bytes (its record and its entries
  // in the receiver's tables), rounded up; counted against m_maxPartialBytes with the sections,
  // so that a peer's many small messages are bounded as its few large ones are.
  static constexpr uint64_t PARTIAL_MESSAGE_COST = 1024;

  // The largest body, and the largest payload, of one message.
  uint64_t m_maxSectionSize = DEFAULT_MAX_SECTION_SIZE;
  // A sender finishes one message of a stream before it starts the next, so a stream has one
  // partly received message at a time; the bound leaves room above that.
  uint32_t m_maxPartialMessagesPerStream = 4;
  // Partly received messages of all streams together: a peer may open any number of streams.
  uint32_t m_maxPartialMessages = 1024;
  // Declared bodies and payloads of every partly received message together, across all streams,
  // each message with its PARTIAL_MESSAGE_COST: without it a peer opening many streams would
  // still reach any amount of memory.
  uint64_t m_maxPartialBytes = 4 * DEFAULT_MAX_SECTION_SIZE;
};

}  // namespace zor
