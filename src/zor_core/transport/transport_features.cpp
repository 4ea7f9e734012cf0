/*
 * Starts a record with no schemes and the default size both ways, and clear brings a used one back
 * to that.
 */
#include "zor_core/transport/transport_features.h"

namespace zor {

TransportFeatures::TransportFeatures()
    : m_sendDatagramSize(DEFAULT_DATAGRAM_SIZE), m_recvDatagramSize(DEFAULT_DATAGRAM_SIZE) {}

TransportFeatures::~TransportFeatures() {}

void TransportFeatures::clear() {
  m_fecTypes.clear();
  m_sendDatagramSize = DEFAULT_DATAGRAM_SIZE;
  m_recvDatagramSize = DEFAULT_DATAGRAM_SIZE;
}

}  // namespace zor
