// PackedFrameData, an encoded frame: its size and video frame number, the encoded bytes, the map
// of the blocks they cover and the payload size before lossless packing. An encoder context fills
// one through its companion; a decoder context reads it. Other modules see it as IPackedFrameData.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct PackedFrameDataLevel {
  ZOR_CLASS_IDENTITY("PackedFrameData", ZOR_PACKED_FRAME_DATA_CLASS_GUID)

  PackedFrameDataLevel() = default;
  PackedFrameDataLevel(const PackedFrameDataLevel&) = delete;
  PackedFrameDataLevel& operator=(const PackedFrameDataLevel&) = delete;

  // Every field to 0, no map; nothing is released.
  void init_This();
  // The bytes freed and the map released; the fields stay until init_This.
  void release_This();
  // Size, bytes, a clone of the map and the uncompressed size; the frame number is not copied.
  void copy_This(const PackedFrameDataLevel& p_src);
  // A frame comes from a peer: a map that does not describe the frame's own size is refused.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  void setDiffmap(IDiffmap* p_diffmap);

  uint32_t m_width = 0;
  uint32_t m_height = 0;
  uint64_t m_videoFrameID = 0;
  Array<uint8_t> m_packedData;
  IDiffmap* m_diffmap = nullptr;
  uint32_t m_uncompressedSize = 0;
};

template <typename Owner>
class PackedFrameDataReservedT final : public PackedFrameDataReserved {
 public:
  // The owner must exist: a companion without one fails the assertion "m_object != NULL".
  explicit PackedFrameDataReservedT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~PackedFrameDataReservedT() override {}
  PackedFrameDataReservedT(const PackedFrameDataReservedT&) = delete;
  PackedFrameDataReservedT& operator=(const PackedFrameDataReservedT&) = delete;

  void setWidth(uint32_t p_width) override { level().m_width = p_width; }
  void setHeight(uint32_t p_height) override { level().m_height = p_height; }
  void setVideoFrameID(uint64_t p_videoFrameID) override { level().m_videoFrameID = p_videoFrameID; }
  Array<uint8_t>* getMutablePackedData() override { return &level().m_packedData; }
  void setPackedData(const Array<uint8_t>& p_data) override { level().m_packedData.copy(&p_data); }
  void setDiffmap(IDiffmap* p_diffmap) override { level().setDiffmap(p_diffmap); }
  void setUncompressedSize(uint32_t p_size) override { level().m_uncompressedSize = p_size; }
  void init_This() override { level().init_This(); }
  void release_This() override { level().release_This(); }
  void copy_This(const IObject* p_src) override { m_object->copy_Backwards(p_src); }
  bool_t readSerialized_This(IDeserializer* p_deserializer) override {
    return m_object->readSerialized_Backwards(p_deserializer);
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) override {
    return m_object->writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag);
  }
  void destroy() override { delete this; }

 private:
  PackedFrameDataLevel& level() { return m_object->getOwnLevel(); }

  Owner* m_object;
};

class PackedFrameData
    : public ObjectLevelT<PackedFrameData, ObjectT<IPackedFrameData>, PackedFrameDataLevel, PackedFrameDataReservedT> {
 public:
  uint32_t getWidth() const override { return getLevel().m_width; }
  uint32_t getHeight() const override { return getLevel().m_height; }
  uint64_t getVideoFrameID() const override { return getLevel().m_videoFrameID; }
  const Array<uint8_t>& getPackedData() const override { return getLevel().m_packedData; }
  IDiffmap* getDiffmap(bool_t p_addRef) const override;
  uint32_t getUncompressedSize() const override { return getLevel().m_uncompressedSize; }
  PackedFrameDataReserved* getPackedFrameDataReserved() const override { return getLevelReserved(); }
};

// Whether p_diffmap (may be null) describes a frame of p_width x p_height; a WARN otherwise.
bool_t zor_isDiffmapOfFrameSize(const IDiffmap* p_diffmap, uint32_t p_width, uint32_t p_height);

}  // namespace zor
