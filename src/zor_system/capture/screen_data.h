// ScreenData, one captured frame: its size, the image in system memory, the texture in GPU memory
// and the map of the blocks that changed. A capture fills it through its companion; the server's
// encoder reads it, reading a texture back into system memory when it asks for that.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_shared_texture.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/i_screen_data.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/system_reserved.h"

namespace zor {

struct ScreenDataLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("ScreenData", ZOR_SCREEN_DATA_CLASS_GUID)

  ScreenDataLevel() = default;
  ScreenDataLevel(const ScreenDataLevel&) = delete;
  ScreenDataLevel& operator=(const ScreenDataLevel&) = delete;

  // The five data fields to 0 or null; nothing is released.
  void init_This();
  // The image, the texture and the map released when set.
  void release_This();
  // A frame is filled only by its capture: copying and serializing leave its level alone.

  uint32_t m_width = 0;
  uint32_t m_height = 0;
  IImage* m_systemMemory = nullptr;
  ISharedTexture* m_gpuMemory = nullptr;
  IDiffmap* m_diffmap = nullptr;
  // Two threads asking one frame for its system-memory image make one read-back.
  Mutex m_mutex;
};

template <typename Owner>
class ScreenDataReservedT final : public ScreenDataReserved {
 public:
  explicit ScreenDataReservedT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~ScreenDataReservedT() override {}
  ScreenDataReservedT(const ScreenDataReservedT&) = delete;
  ScreenDataReservedT& operator=(const ScreenDataReservedT&) = delete;

  void setWidth(uint32_t p_width) override { level().m_width = p_width; }
  void setHeight(uint32_t p_height) override { level().m_height = p_height; }
  void assignSystemMemory(IImage* p_image) override { zor_replaceHeld(level().m_systemMemory, p_image); }
  void assignGPUMemory(ISharedTexture* p_texture) override { zor_replaceHeld(level().m_gpuMemory, p_texture); }
  void assignDiffmap(IDiffmap* p_diffmap) override { zor_replaceHeld(level().m_diffmap, p_diffmap); }
  void init_This() override { level().init_This(); }
  void release_This() override { level().release_This(); }
  void destroy() override { delete this; }

 private:
  ScreenDataLevel& level() { return m_object->getOwnLevel(); }

  Owner* m_object;
};

class ScreenData
    : public ObjectLevelT<ScreenData, ObjectT<IScreenData>, ScreenDataLevel, ScreenDataReservedT> {

 public:
  uint32_t getWidth() const override { return getLevel().m_width; }
  uint32_t getHeight() const override { return getLevel().m_height; }
  // Under the frame's lock. With p_fromGPU and only a texture held, the texture is read back and
  // the copy kept; a texture that gives no copy logs "Unable to get system memory from GPU memory".
  IImage* getSystemMemory(bool_t p_addRef, bool_t p_fromGPU) const override;
  ISharedTexture* getGPUMemory(bool_t p_addRef) const override { return zor_handOut(getLevel().m_gpuMemory, p_addRef); }
  IDiffmap* getDiffmap(bool_t p_addRef) const override { return zor_handOut(getLevel().m_diffmap, p_addRef); }
  ScreenDataReserved* getScreenDataReserved() const override { return getLevelReserved(); }

};

}  // namespace zor
