// What the client of a datagram transport asks for before messages flow: its transport version,
// how much it wants each forward error correction scheme, whether it needs one at all, and the
// datagram sizes it wants to send and receive or the ranges the server's sizes are held to. The
// server answers with a TransportProposal; matching the two gives the TransportFeatures.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/records/request_type_enum.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

class TransportFeatures;

class TransportRequest : public RefCountedData {
 public:
  // Every field zero.
  TransportRequest();
  TransportRequest(const TransportRequest& p_other) = default;
  TransportRequest& operator=(const TransportRequest& p_other) = default;
  ~TransportRequest() override;

  // "TransportRequest".
  virtual String getClassName() const;
  // The keys in field order; the first read that fails ends the read with FALSE, the fields read
  // before it keeping their new values. A key that is absent keeps its field.
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;
  // This request reduced to the schemes p_features holds. FALSE when the request needs FEC and
  // p_features holds neither scheme; p_filtered then has its version and levels set and its other
  // fields untouched.
  virtual bool_t filterWithFeatures(const TransportFeatures& p_features, TransportRequest& p_filtered) const;

  // zor_encodeVersion32: major from bit 20, minor in bits 10-19, patch in bits 0-9.
  uint32_t m_version;
  RequestTypeEnum m_fecRaid5;
  RequestTypeEnum m_fecReedSolomon;
  // Some FEC scheme is needed.
  bool_t m_fec;
  // 0 lets the match choose within the range below.
  uint32_t m_sendDatagramSize;
  uint32_t m_recvDatagramSize;
  uint32_t m_sendMinDatagramSize;
  uint32_t m_sendMaxDatagramSize;
  uint32_t m_recvMinDatagramSize;
  uint32_t m_recvMaxDatagramSize;
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::TransportRequest>(const zor::TransportRequest*) {
  static const zor::String s_name("TransportRequest");
  return s_name;
}
