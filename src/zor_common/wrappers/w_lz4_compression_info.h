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

  ZOR_WRAPPER_LEVEL_SERVICES(WLz4CompressionInfoT, getLz4CompressionInfoReserved)
};

typedef WLz4CompressionInfoT<ILz4CompressionInfo> WLz4CompressionInfo;

}  // namespace zor
