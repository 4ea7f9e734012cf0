// The interface of a frame encoder: the library and codec it stands for, the proposals it offers
// to the codec negotiation, the graphics adapter it runs on, the agreed parameters it is set up
// with, and the contexts that do the encoding. Codec plug-ins derive their encoders from its
// wrapper.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class FrameCodecInfo;
class FrameCodecProposal;
class IFrameEncoderContext;

// The object services a wrapper runs on the encoder level. The order of the operations is a
// dispatch-table layout shared with the plug-ins: it is frozen.
class FrameEncoderReserved {
 public:
  virtual ~FrameEncoderReserved() = 0;

  virtual void init_This() = 0;
  virtual void release_This() = 0;
  // Every level up to the encoder's, copied from the inner object p_src.
  virtual void copy_This(const IObject* p_src) = 0;
  virtual void destroy() = 0;
};

inline FrameEncoderReserved::~FrameEncoderReserved() {}

class IFrameEncoder : public IObject {
 public:
  ~IFrameEncoder() override = 0;

  virtual const String& getLibName() const = 0;
  virtual uint64_t getLibVersion() const = 0;
  virtual const String& getCodecName() const = 0;
  // Appends new proposals, which the list's holder releases.
  virtual void getCodecProposals(List<FrameCodecProposal*>& p_proposals) = 0;
  // 0 for none.
  virtual uint64_t getAdapterID() const = 0;
  virtual void setAdapterID(uint64_t p_adapterID) = 0;
  // Keeps a copy of p_info.
  virtual bool_t initialize(const FrameCodecInfo& p_info) = 0;
  virtual bool_t deinitialize() = 0;
  // The copy kept by initialize, or null before it.
  virtual const FrameCodecInfo* getCodecInfo() const = 0;
  // A new context that the caller releases, or null.
  virtual IFrameEncoderContext* createFrameEncoderContext() = 0;
  virtual FrameEncoderReserved* getFrameEncoderReserved() const = 0;
};

inline IFrameEncoder::~IFrameEncoder() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IFrameEncoder, "FrameEncoder", Picture, FRAME_ENCODER)
