/*
 * Narrows a request to the error correction schemes that a set of features holds, with its
 * version, sizes and ranges carried over unchanged.
 */
#include "zor_core/transport/transport_request.h"

#include "zor_common/records/negotiation_enum_names.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_core/transport/transport_features.h"

namespace zor {

bool_t TransportRequest::filterWithFeatures(const TransportFeatures& p_features, TransportRequest& p_filtered) const {
  const bool_t raid5 = p_features.m_fecTypes.check(FecTypeEnum::RAID5);
  const bool_t reedSolomon = p_features.m_fecTypes.check(FecTypeEnum::REED_SOLOMON);
  p_filtered.m_version = m_version;
  p_filtered.m_fecRaid5 = raid5 ? m_fecRaid5 : RequestTypeEnum::NONE;
  p_filtered.m_fecReedSolomon = reedSolomon ? m_fecReedSolomon : RequestTypeEnum::NONE;
  // One held scheme is enough: with RAID5 alone the call passes, and only m_fecReedSolomon has
  // dropped to NONE.
  if (m_fec && !raid5 && !reedSolomon) {
    return FALSE;
  }
  p_filtered.m_fec = m_fec;
  // These are the request's own sizes, not the agreed ones in p_features, so a 0 stays 0.
  p_filtered.m_sendDatagramSize = m_sendDatagramSize;
  p_filtered.m_recvDatagramSize = m_recvDatagramSize;
  p_filtered.m_sendMinDatagramSize = m_sendMinDatagramSize;
  p_filtered.m_sendMaxDatagramSize = m_sendMaxDatagramSize;
  p_filtered.m_recvMinDatagramSize = m_recvMinDatagramSize;
  p_filtered.m_recvMaxDatagramSize = m_recvMaxDatagramSize;
  return TRUE;
}

}  // namespace zor
