// The interface of an encoded frame: its size and frame number, the encoded bytes that travel as
// a message payload, the map of the blocks they cover and the size before lossless packing.
// Encoder contexts hand one out and decoder contexts take one.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class IDiffmap;

typedef ObjectReserved PackedFrameDataReserved;

class IPackedFrameData : public IObject {
 public:
  ~IPackedFrameData() override = 0;

  virtual uint32_t getWidth() const = 0;
  virtual uint32_t getHeight() const = 0;
  virtual uint64_t getVideoFrameID() const = 0;
  virtual const Array<uint8_t>& getPackedData() const = 0;
  // Lent, or with one more reference for p_addRef, which the caller releases.
  virtual IDiffmap* getDiffmap(bool_t p_addRef) const = 0;
  virtual uint32_t getUncompressedSize() const = 0;
  virtual PackedFrameDataReserved* getPackedFrameDataReserved() const = 0;
};

inline IPackedFrameData::~IPackedFrameData() {}

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::IPackedFrameData>(const zor::IPackedFrameData*) {
  static const zor::String s_name("PackedFrameData");
  return s_name;
}
