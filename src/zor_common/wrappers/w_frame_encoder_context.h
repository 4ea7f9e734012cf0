// The wrapper level of IFrameEncoderContext, the encoding session, from which a codec plug-in
// derives its contexts: each own operation forwards to the inner object with the same arguments and
// returns its result unchanged. WFrameEncoderContextT<I, B> is that level for a class handed out as
// I that wraps a B; WFrameEncoderContext wraps and is handed out as IFrameEncoderContext itself.
// The inner object is the picture module's FrameEncoderContext, created from its slot in the picture table.
//
// Its level services run on the inner object's companion for FrameEncoderContext: init_This and
// release_This, on that level only.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WFrameEncoderContextT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_FRAME_ENCODER_CONTEXT_OPERATIONS)

  void init_This() { this->m_interfaceObject->getFrameEncoderContextReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getFrameEncoderContextReserved()->release_This(); }
};

typedef WFrameEncoderContextT<IFrameEncoderContext> WFrameEncoderContext;

}  // namespace zor
