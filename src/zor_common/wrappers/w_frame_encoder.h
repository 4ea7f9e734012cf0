// The wrapper level of IFrameEncoder, the frame encoder, from which a codec plug-in derives its
// encoder: each own operation forwards to the inner object with the same arguments and returns its
// result unchanged. WFrameEncoderT<I, B> is that level for a class handed out as I that wraps a B;
// WFrameEncoder wraps and is handed out as IFrameEncoder itself. The inner object is the picture
// module's FrameEncoder, created from its slot in the picture table.
//
// Its level services run on the inner object's companion for FrameEncoder: init_This and
// release_This on that level only, the copy form on every level of the inner object up to it, base
// level first.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WFrameEncoderT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_FRAME_ENCODER_OPERATIONS)

  void init_This() { this->m_interfaceObject->getFrameEncoderReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getFrameEncoderReserved()->release_This(); }
  void copy_Backwards(const WFrameEncoderT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getFrameEncoderReserved()->copy_This(p_src->m_interfaceObject);
  }
};

typedef WFrameEncoderT<IFrameEncoder> WFrameEncoder;

}  // namespace zor
