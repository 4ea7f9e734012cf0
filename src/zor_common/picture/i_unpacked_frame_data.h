// The interface of a decoded, or not yet encoded, frame: its size and frame number, its pixels as
// a system-memory image or a shared GPU texture, and the map of the blocks that changed. Encoder
// contexts take one and decoder contexts hand one out.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class IDiffmap;
class IImage;
class ISharedTexture;

typedef ObjectReserved UnpackedFrameDataReserved;

class IUnpackedFrameData : public IObject {
 public:
  ~IUnpackedFrameData() override = 0;

  virtual uint32_t getWidth() const = 0;
  virtual uint32_t getHeight() const = 0;
  virtual uint64_t getVideoFrameID() const = 0;
  // With p_fromGPU a frame that holds only a texture reads it back first. The getters lend the
  // object, or hand out one more reference with p_addRef, which the caller releases.
  virtual IImage* getSystemMemory(bool_t p_addRef, bool_t p_fromGPU) const = 0;
  virtual ISharedTexture* getGPUMemory(bool_t p_addRef) const = 0;
  virtual IDiffmap* getDiffmap(bool_t p_addRef) const = 0;
  virtual UnpackedFrameDataReserved* getUnpackedFrameDataReserved() const = 0;
};

inline IUnpackedFrameData::~IUnpackedFrameData() {}

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::IUnpackedFrameData>(const zor::IUnpackedFrameData*) {
  static const zor::String s_name("UnpackedFrameData");
  return s_name;
}
