// What both ends of a datagram transport agreed: the forward error correction schemes that may be
// used and the datagram size of each direction, header included. A transport that is never given
// negotiated features keeps the defaults.
#pragma once

#include <cstdint>

#include "zor_common/containers/hash_set.h"

namespace zor {

enum class FecTypeEnum : uint8_t { NONE = 0, RAID5 = 1, REED_SOLOMON = 2 };

class TransportFeatures {
 public:
  static constexpr uint32_t DEFAULT_DATAGRAM_SIZE = 2920;
  // Every datagram spends 50 bytes on its header, so a peer that talks the other side into small
  // datagrams makes it send mostly headers; no agreed size is smaller.
  static constexpr uint32_t MIN_DATAGRAM_SIZE = 1024;
  // The largest size a side is configured to accept in either direction.
  static constexpr uint32_t MAX_DATAGRAM_SIZE = 16777216;

  // No scheme, 2920 bytes each way.
  TransportFeatures();
  TransportFeatures(const TransportFeatures& p_other) = default;
  TransportFeatures& operator=(const TransportFeatures& p_other) = default;
  virtual ~TransportFeatures();

  // Back to the defaults of a new record.
  void clear();

  // In the order of preference the negotiation found.
  HashSet<FecTypeEnum> m_fecTypes;
  uint32_t m_sendDatagramSize;
  uint32_t m_recvDatagramSize;
};

}  // namespace zor
