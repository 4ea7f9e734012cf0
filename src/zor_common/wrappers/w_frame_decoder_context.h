// The wrapper level of IFrameDecoderContext, the decoding session, from which a codec plug-in
// derives its contexts: each own operation forwards to the inner object with the same arguments and
// returns its result unchanged. WFrameDecoderContextT<I, B> is that level for a class handed out as
// I that wraps a B; WFrameDecoderContext wraps and is handed out as IFrameDecoderContext itself.
// The inner object is the picture module's FrameDecoderContext, created from its slot in the picture table.
//
// Its level services run on the inner object's companion for FrameDecoderContext: init_This and
// release_This, on that level only.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WFrameDecoderContextT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_FRAME_DECODER_CONTEXT_OPERATIONS)

  void init_This() { this->m_interfaceObject->getFrameDecoderContextReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getFrameDecoderContextReserved()->release_This(); }
};

typedef WFrameDecoderContextT<IFrameDecoderContext> WFrameDecoderContext;

}  // namespace zor
