// The bounds a transport puts on what a peer may make it hold. Every datagram header is checked
// against them before a buffer is allocated, so a peer cannot make the receiver allocate more
// than these figures, however its headers are made.
#pragma once

#include <cstdint>

namespace zor {

struct TransportLimits {
  static constexpr uint64_t DEFAULT_MAX_SECTION_SIZE = 256ull * 1024 * 1024;

  // The largest body, and the largest payload, of one message.
  uint64_t m_maxSectionSize = DEFAULT_MAX_SECTION_SIZE;
  // A sender finishes one message of a stream before it starts the next, so a stream has one
  // partly received message at a time; the bound leaves room above that.
  uint32_t m_maxPartialMessagesPerStream = 4;
  // Bodies and payloads of every partly received message together, across all streams: without
  // it a peer opening many streams would still reach any amount of memory.
  uint64_t m_maxPartialBytes = 4 * DEFAULT_MAX_SECTION_SIZE;
};

}  // namespace zor
