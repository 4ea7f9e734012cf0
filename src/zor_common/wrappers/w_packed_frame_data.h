// The wrapper level of IPackedFrameData, the packed frame, for classes of other modules that extend
// it: each own operation forwards to the inner object with the same arguments and returns its
// result unchanged. WPackedFrameDataT<I, B> is that level for a class handed out as I that wraps a
// B; WPackedFrameData wraps and is handed out as IPackedFrameData itself. The inner object is the
// picture module's PackedFrameData, created from its slot in the picture table.
//
// Its level services run on the inner object's companion for PackedFrameData: init_This and
// release_This on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WPackedFrameDataT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_PACKED_FRAME_DATA_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WPackedFrameDataT, getPackedFrameDataReserved)
};

typedef WPackedFrameDataT<IPackedFrameData> WPackedFrameData;

}  // namespace zor
