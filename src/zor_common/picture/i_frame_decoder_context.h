// The interface of one decoding session of a frame decoder: set up from its decoder, it turns
// packed frames back into unpacked ones, in order, on the thread that owns it. Codec plug-ins
// derive their contexts from its wrapper.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class IFrameDecoder;
class IPackedFrameData;
class IUnpackedFrameData;

// The object services a wrapper runs on the decoder context level, which has no state to copy or
// serialize. The order of the operations is a dispatch-table layout shared with the plug-ins: it
// is frozen.
class FrameDecoderContextReserved {
 public:
  virtual ~FrameDecoderContextReserved() = 0;

  virtual void init_This() = 0;
  virtual void release_This() = 0;
  virtual void destroy() = 0;
};

inline FrameDecoderContextReserved::~FrameDecoderContextReserved() {}

#define ZOR_FRAME_DECODER_CONTEXT_OPERATIONS(X)                                                                        \
  X(CHECKED, bool_t, initialize, (IFrameDecoder* p_decoder), (p_decoder), )                                            \
  X(CHECKED, bool_t, deinitialize, (), (), )                                                                           \
  /* A new frame that the caller releases, or null. */                                                                 \
  X(PLAIN, IUnpackedFrameData*, decode, (IPackedFrameData* p_packed), (p_packed), )                                    \
  X(PLAIN, IFrameDecoder*, getDecoder, (), (), const)                                                                  \
  X(PLAIN, FrameDecoderContextReserved*, getFrameDecoderContextReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IFrameDecoderContext, IObject, ZOR_FRAME_DECODER_CONTEXT_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IFrameDecoderContext, "FrameDecoderContext", Picture, FRAME_DECODER_CONTEXT)
