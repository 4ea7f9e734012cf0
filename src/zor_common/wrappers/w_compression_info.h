// The wrapper level of ICompressionInfo, for classes of other modules that extend the compression
// settings: each own operation forwards to the inner object with the same arguments and returns
// its result unchanged. WCompressionInfoT<I, B> is that level for a class handed out as I that
// wraps a B; WCompressionInfo wraps and is handed out as ICompressionInfo itself.
//
// Its level services run on the inner object's companion for CompressionInfo: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_compression_info.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_data_format_info.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WCompressionInfoT : public WDataFormatInfoT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_COMPRESSION_INFO_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WCompressionInfoT, getCompressionInfoReserved)
};

typedef WCompressionInfoT<ICompressionInfo> WCompressionInfo;

}  // namespace zor
