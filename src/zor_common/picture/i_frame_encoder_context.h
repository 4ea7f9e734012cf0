// The interface of one encoding session of a frame encoder: set up from its encoder, it turns
// unpacked frames into packed ones at a quality that may change between frames, on the thread
// that owns it. Codec plug-ins derive their contexts from its wrapper.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class IFrameEncoder;
class IPackedFrameData;
class IUnpackedFrameData;

// The object services a wrapper runs on the encoder context level, which has no state to copy or
// serialize. The order of the operations is a dispatch-table layout shared with the plug-ins: it
// is frozen.
class FrameEncoderContextReserved {
 public:
  virtual ~FrameEncoderContextReserved() = 0;

  virtual void init_This() = 0;
  virtual void release_This() = 0;
  virtual void destroy() = 0;
};

inline FrameEncoderContextReserved::~FrameEncoderContextReserved() {}

#define ZOR_FRAME_ENCODER_CONTEXT_OPERATIONS(X)                                                                        \
  X(CHECKED, bool_t, initialize, (IFrameEncoder* p_encoder), (p_encoder), )                                            \
  X(CHECKED, bool_t, deinitialize, (), (), )                                                                           \
  /* A new packed frame that the caller releases, or null. */                                                          \
  X(PLAIN, IPackedFrameData*, encode, (IUnpackedFrameData* p_unpacked), (p_unpacked), )                                \
  X(PLAIN, IFrameEncoder*, getEncoder, (), (), const)                                                                  \
  X(PLAIN, uint8_t, getQuality, (), (), const)                                                                         \
  X(CHECKED, bool_t, setQuality, (uint8_t p_quality), (p_quality), )                                                   \
  X(PLAIN, FrameEncoderContextReserved*, getFrameEncoderContextReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IFrameEncoderContext, IObject, ZOR_FRAME_ENCODER_CONTEXT_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IFrameEncoderContext, "FrameEncoderContext", Picture, FRAME_ENCODER_CONTEXT)
