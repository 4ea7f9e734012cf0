// UnpackedFrameData, a frame in pixels: its size and video frame number, the image in system
// memory, the texture in GPU memory and the map of the blocks that changed. A decoder context or a
// capture fills one through its companion; an encoder context or the viewer reads it. Other
// modules see it as IUnpackedFrameData.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/i_shared_texture.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct UnpackedFrameDataLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("UnpackedFrameData", ZOR_UNPACKED_FRAME_DATA_CLASS_GUID)

  UnpackedFrameDataLevel() = default;
  UnpackedFrameDataLevel(const UnpackedFrameDataLevel&) = delete;
  UnpackedFrameDataLevel& operator=(const UnpackedFrameDataLevel&) = delete;

  // Every field to 0, no objects; nothing is released.
  void init_This();
  // The image, the texture and the map released; the pointers stay until init_This.
  void release_This();
  // The frame keeps Object's copy and serialization: its own level has none.

  void setSystemMemory(IImage* p_image);
  void setGPUMemory(ISharedTexture* p_texture);
  void setDiffmap(IDiffmap* p_diffmap);

  uint32_t m_width = 0;
  uint32_t m_height = 0;
  uint64_t m_videoFrameID = 0;
  IImage* m_systemMemory = nullptr;
  ISharedTexture* m_gpuMemory = nullptr;
  IDiffmap* m_diffmap = nullptr;
  // Two threads asking one frame for its system-memory image make one read-back.
  Mutex m_mutex;
};

template <typename Owner>
class UnpackedFrameDataReservedT final : public UnpackedFrameDataReserved {
 public:
  // The owner must exist: a companion without one fails the assertion "m_object != NULL".
  explicit UnpackedFrameDataReservedT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~UnpackedFrameDataReservedT() override {}
  UnpackedFrameDataReservedT(const UnpackedFrameDataReservedT&) = delete;
  UnpackedFrameDataReservedT& operator=(const UnpackedFrameDataReservedT&) = delete;

  void setWidth(uint32_t p_width) override { level().m_width = p_width; }
  void setHeight(uint32_t p_height) override { level().m_height = p_height; }
  void setVideoFrameID(uint64_t p_videoFrameID) override { level().m_videoFrameID = p_videoFrameID; }
  void setSystemMemory(IImage* p_image) override { level().setSystemMemory(p_image); }
  void setGPUMemory(ISharedTexture* p_texture) override { level().setGPUMemory(p_texture); }
  void setDiffmap(IDiffmap* p_diffmap) override { level().setDiffmap(p_diffmap); }
  void init_This() override { level().init_This(); }
  void release_This() override { level().release_This(); }
  void destroy() override { delete this; }

 private:
  UnpackedFrameDataLevel& level() { return m_object->getOwnLevel(); }

  Owner* m_object;
};

class UnpackedFrameData : public ObjectLevelT<UnpackedFrameData, ObjectT<IUnpackedFrameData>, UnpackedFrameDataLevel,
                                              UnpackedFrameDataReservedT> {
  typedef ObjectT<IUnpackedFrameData> Root;

 public:
  uint32_t getWidth() const override { return getLevel().m_width; }
  uint32_t getHeight() const override { return getLevel().m_height; }
  uint64_t getVideoFrameID() const override { return getLevel().m_videoFrameID; }
  IImage* getSystemMemory(bool_t p_addRef, bool_t p_fromGPU) const override;
  ISharedTexture* getGPUMemory(bool_t p_addRef) const override;
  IDiffmap* getDiffmap(bool_t p_addRef) const override;
  UnpackedFrameDataReserved* getUnpackedFrameDataReserved() const override { return getLevelReserved(); }

  // Clearing and copying are Object's: the frame's content is set only by its producer.
  void clear() override { Root::clear(); }
  void copyUnsafe(const IObject* p_src) override { Root::copyUnsafe(p_src); }
};

}  // namespace zor
