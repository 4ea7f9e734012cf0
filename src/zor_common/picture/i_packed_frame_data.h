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
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class IDiffmap;

class IDeserializer;
class ISerializer;

// The companion through which the producer of a packed frame (an encoder context) fills it, and
// the object services a wrapper runs on its packed-frame level. The order of the operations is a
// dispatch-table layout shared with the plug-ins: it is frozen.
class PackedFrameDataReserved {
 public:
  virtual ~PackedFrameDataReserved() = 0;

  virtual void setWidth(uint32_t p_width) = 0;
  virtual void setHeight(uint32_t p_height) = 0;
  virtual void setVideoFrameID(uint64_t p_videoFrameID) = 0;
  virtual Array<uint8_t>* getMutablePackedData() = 0;
  // Replaces the bytes with a copy of p_data.
  virtual void setPackedData(const Array<uint8_t>& p_data) = 0;
  // Takes a reference on the new map before the old one is released.
  virtual void setDiffmap(IDiffmap* p_diffmap) = 0;
  virtual void setUncompressedSize(uint32_t p_size) = 0;
  // Every field to 0 and the map pointer to null, releasing nothing.
  virtual void init_This() = 0;
  // Frees the bytes and releases the map, leaving the fields as they are.
  virtual void release_This() = 0;
  // Every level up to the packed frame's, copied from the inner object p_src.
  virtual void copy_This(const IObject* p_src) = 0;
  virtual bool_t readSerialized_This(IDeserializer* p_deserializer) = 0;
  virtual bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                      bool_t& p_flag) = 0;
  virtual void destroy() = 0;
};

inline PackedFrameDataReserved::~PackedFrameDataReserved() {}

#define ZOR_PACKED_FRAME_DATA_OPERATIONS(X)                                                                            \
  X(PLAIN, uint32_t, getWidth, (), (), const)                                                                          \
  X(PLAIN, uint32_t, getHeight, (), (), const)                                                                         \
  X(PLAIN, uint64_t, getVideoFrameID, (), (), const)                                                                   \
  X(PLAIN, const Array<uint8_t>&, getPackedData, (), (), const)                                                        \
  /* Lent, or with one more reference for p_addRef, which the caller releases. */                                      \
  X(PLAIN, IDiffmap*, getDiffmap, (bool_t p_addRef), (p_addRef), const)                                                \
  X(PLAIN, uint32_t, getUncompressedSize, (), (), const)                                                               \
  X(PLAIN, PackedFrameDataReserved*, getPackedFrameDataReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IPackedFrameData, IObject, ZOR_PACKED_FRAME_DATA_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IPackedFrameData, "PackedFrameData", Picture, PACKED_FRAME_DATA)
