// The wrapper level of ILz4CompressionInfo, for classes of other modules that extend the
// LZ4 compression settings: each own operation forwards to the inner object with the same arguments and
// returns its result unchanged. WLz4CompressionInfoT<I, B> is that level for a class handed out as I
// that wraps a B; WLz4CompressionInfo wraps and is handed out as ILz4CompressionInfo itself.
//
// Its level services run on the inner object's companion for Lz4CompressionInfo: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_lz4_compression_info.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_compression_info.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WLz4CompressionInfoT : public WCompressionInfoT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_LZ4_COMPRESSION_INFO_OPERATIONS)

  void init_This() { this->m_interfaceObject->getLz4CompressionInfoReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getLz4CompressionInfoReserved()->release_This(); }
  void copy_Backwards(const WLz4CompressionInfoT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getLz4CompressionInfoReserved()->copy_This(p_src->m_interfaceObject);
  }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    return this->m_interfaceObject->getLz4CompressionInfoReserved()->readSerialized_This(p_deserializer);
  }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag) {
    return this->m_interfaceObject->getLz4CompressionInfoReserved()->writeSerialized_This(
        p_serializer, p_attributePass, p_structurePass, p_flag);
  }
};

typedef WLz4CompressionInfoT<ILz4CompressionInfo> WLz4CompressionInfo;

}  // namespace zor
