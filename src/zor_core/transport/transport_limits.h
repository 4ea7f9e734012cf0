// The bounds a transport puts on what a peer may make it hold. Every datagram header is checked
// against them before the message it starts is made, and a message's sections get memory only as
// their data arrives, so a peer cannot make the receiver hold more than these figures, however
// its headers are made.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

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
  // Set in the limits of a peer that has not authenticated yet; refusals say so.
  bool_t m_beforeAuthentication = FALSE;

  // What a peer that has not negotiated and authenticated yet may make the transport hold: the
  // largest message of those exchanges (a transport request, a connection request, credentials)
  // is a few hundred bytes, so a stranger's claims stay far below what an admitted viewer sends,
  // and within p_limits wherever those are smaller.
  static constexpr uint64_t UNAUTHENTICATED_MAX_SECTION_SIZE = 64 * 1024;
  static constexpr uint32_t UNAUTHENTICATED_MAX_PARTIAL_MESSAGES = 8;
  static constexpr uint64_t UNAUTHENTICATED_MAX_PARTIAL_BYTES = 256 * 1024;
  static TransportLimits beforeAuthentication(const TransportLimits& p_limits) {
    TransportLimits limits = p_limits;
    limits.m_maxSectionSize = smaller(p_limits.m_maxSectionSize, UNAUTHENTICATED_MAX_SECTION_SIZE);
    limits.m_maxPartialMessages =
        static_cast<uint32_t>(smaller(p_limits.m_maxPartialMessages, UNAUTHENTICATED_MAX_PARTIAL_MESSAGES));
    limits.m_maxPartialBytes = smaller(p_limits.m_maxPartialBytes, UNAUTHENTICATED_MAX_PARTIAL_BYTES);
    limits.m_beforeAuthentication = TRUE;
    return limits;
  }

 private:
  static constexpr uint64_t smaller(uint64_t p_first, uint64_t p_second) {
    return p_first < p_second ? p_first : p_second;
  }
};

}  // namespace zor
