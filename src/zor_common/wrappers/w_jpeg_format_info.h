// The wrapper level of IJpegFormatInfo, the JPEG save options, for classes of other modules that
// extend them: each own operation forwards to the inner object with the same arguments and returns
// its result unchanged. WJpegFormatInfoT<I, B> is that level for a class handed out as I that wraps
// a B; WJpegFormatInfo wraps and is handed out as IJpegFormatInfo itself. The inner object is the
// picture module's JpegFormatInfo, created from its slot in the picture table.
//
// Its level services run on the inner object's companion for JpegFormatInfo: init_This and
// release_This on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_jpeg_format_info.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/wrappers/w_native_format_info.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WJpegFormatInfoT : public WNativeFormatInfoT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_JPEG_FORMAT_INFO_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WJpegFormatInfoT, getJpegFormatInfoReserved)
};

typedef WJpegFormatInfoT<IJpegFormatInfo> WJpegFormatInfo;

}  // namespace zor
