// The wrapper level of IZipCompressionInfo, for classes of other modules that extend the
// zip compression settings: each own operation forwards to the inner object with the same arguments and
// returns its result unchanged. WZipCompressionInfoT<I, B> is that level for a class handed out as I
// that wraps a B; WZipCompressionInfo wraps and is handed out as IZipCompressionInfo itself.
//
// Its level services run on the inner object's companion for ZipCompressionInfo: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_zip_compression_info.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/wrappers/w_compression_info.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WZipCompressionInfoT : public WCompressionInfoT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_ZIP_COMPRESSION_INFO_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WZipCompressionInfoT, getZipCompressionInfoReserved)
};

typedef WZipCompressionInfoT<IZipCompressionInfo> WZipCompressionInfo;

}  // namespace zor
