// The wrapper level of IUnpackedFrameData, the unpacked frame, for classes of other modules that
// extend it: each own operation forwards to the inner object with the same arguments and returns
// its result unchanged. WUnpackedFrameDataT<I, B> is that level for a class handed out as I that
// wraps a B; WUnpackedFrameData wraps and is handed out as IUnpackedFrameData itself. The inner
// object is the picture module's UnpackedFrameData, created from its slot in the picture table.
//
// Its level services run on the inner object's companion for UnpackedFrameData: init_This and
// release_This, on that level only.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WUnpackedFrameDataT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_UNPACKED_FRAME_DATA_OPERATIONS)

  void init_This() { this->m_interfaceObject->getUnpackedFrameDataReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getUnpackedFrameDataReserved()->release_This(); }
};

typedef WUnpackedFrameDataT<IUnpackedFrameData> WUnpackedFrameData;

}  // namespace zor
