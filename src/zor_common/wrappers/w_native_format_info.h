// The wrapper level of INativeFormatInfo, from which other modules derive their per-format option
// classes (image and audio file options): each own operation forwards to the inner object with the
// same arguments and returns its result unchanged. WNativeFormatInfoT<I, B> is that level for a
// class handed out as I that wraps a B; WNativeFormatInfo wraps and is handed out as
// INativeFormatInfo itself.
//
// Its level services run on the inner object's companion for NativeFormatInfo: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_native_format_info.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_data_format_info.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WNativeFormatInfoT : public WDataFormatInfoT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_NATIVE_FORMAT_INFO_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WNativeFormatInfoT, getNativeFormatInfoReserved)
};

typedef WNativeFormatInfoT<INativeFormatInfo> WNativeFormatInfo;

}  // namespace zor
