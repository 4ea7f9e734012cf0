// What both ends of a transport agreed on: the forward error correction schemes that may be used
// and the size of the datagrams each direction carries, header included. A transport that is
// never given negotiated features keeps the defaults.
#pragma once

#include <cstdint>

#include "zor_common/containers/hash_set.h"

namespace zor {

enum class FecTypeEnum : uint8_t { NONE = 0, RAID5 = 1, REED_SOLOMON = 2 };

class TransportFeatures {
 public:
  // Over a stream socket two datagrams fill two 1460-byte TCP segments.
  static constexpr uint32_t DEFAULT_DATAGRAM_SIZE = 2920;

  TransportFeatures();
  virtual ~TransportFeatures();

  // No FEC scheme and both sizes back to the default.
  void clear();

  // In priority order, as agreed.
  HashSet<FecTypeEnum> m_fecTypes;
  uint32_t m_sendDatagramSize;
  uint32_t m_recvDatagramSize;
};

}  // namespace zor
