// The interface of a frame decoder: the library and codec it stands for, the requests it offers
// to the codec negotiation, the agreed parameters it is set up with, and the contexts that do the
// decoding. Codec plug-ins derive their decoders from its wrapper.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class FrameCodecInfo;
class FrameCodecRequest;
class IFrameDecoderContext;

// The object services a wrapper runs on the decoder level. The order of the operations is a
// dispatch-table layout shared with the plug-ins: it is frozen.
class FrameDecoderReserved {
 public:
  virtual ~FrameDecoderReserved() = 0;

  virtual void init_This() = 0;
  virtual void release_This() = 0;
  // Every level up to the decoder's, copied from the inner object p_src.
  virtual void copy_This(const IObject* p_src) = 0;
  virtual void destroy() = 0;
};

inline FrameDecoderReserved::~FrameDecoderReserved() {}

#define ZOR_FRAME_DECODER_OPERATIONS(X)                                                                                \
  X(PLAIN, const String&, getLibName, (), (), const)                                                                   \
  X(PLAIN, uint64_t, getLibVersion, (), (), const)                                                                     \
  X(PLAIN, const String&, getCodecName, (), (), const)                                                                 \
  /* Appends new requests, which the list's holder releases. */                                                        \
  X(PLAIN, void, getCodecRequests, (List<FrameCodecRequest*>& p_requests), (p_requests), )                             \
  /* Keeps a copy of p_info. */                                                                                        \
  X(CHECKED, bool_t, initialize, (const FrameCodecInfo& p_info), (p_info), )                                           \
  X(CHECKED, bool_t, deinitialize, (), (), )                                                                           \
  /* The copy kept by initialize, or null before it. */                                                                \
  X(PLAIN, const FrameCodecInfo*, getCodecInfo, (), (), const)                                                         \
  /* A new context that the caller releases, or null. */                                                               \
  X(PLAIN, IFrameDecoderContext*, createFrameDecoderContext, (), (), )                                                 \
  X(PLAIN, FrameDecoderReserved*, getFrameDecoderReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IFrameDecoder, IObject, ZOR_FRAME_DECODER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IFrameDecoder, "FrameDecoder", Picture, FRAME_DECODER)
