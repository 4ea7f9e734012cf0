// The resources the recording fake device makes, each a class of its own over the resource's
// wrapper, so its inner object is the graphics module's class: what a back end's resource is made
// of. The buffers keep the byte size they were made with (the index buffer counts from it), the
// window drawable its window, and each resource counts its own destruction for the tests.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/system/i_window.h"
#include "zor_common/wrappers/w_device_command_buffer_2d.h"
#include "zor_common/wrappers/w_device_command_buffer_3d.h"
#include "zor_common/wrappers/w_device_font_face.h"
#include "zor_common/wrappers/w_device_image_texture_2d.h"
#include "zor_common/wrappers/w_device_index_buffer.h"
#include "zor_common/wrappers/w_device_offscreen_drawable.h"
#include "zor_common/wrappers/w_device_path_buffer.h"
#include "zor_common/wrappers/w_device_storage_buffer.h"
#include "zor_common/wrappers/w_device_vertex_buffer.h"
#include "zor_common/wrappers/w_device_window_drawable.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor_graphics_test {

using namespace zor;

enum class FakeResourceKind : uint32_t {
  WINDOW_DRAWABLE,
  OFFSCREEN_DRAWABLE,
  FONT_FACE,
  IMAGE_TEXTURE_2D,
  PATH_BUFFER,
  VERTEX_BUFFER,
  INDEX_BUFFER,
  STORAGE_BUFFER,
  COMMAND_BUFFER_2D,
  COMMAND_BUFFER_3D,
  COUNT
};

inline constexpr GUID_t FAKE_RESOURCE_GUIDS[static_cast<uint32_t>(FakeResourceKind::COUNT)] = {
    zor_makeGUID("7a2e4c10-5b3d-4e6f-8a9b-1c2d3e4f5a60"), zor_makeGUID("7a2e4c10-5b3d-4e6f-8a9b-1c2d3e4f5a61"),
    zor_makeGUID("7a2e4c10-5b3d-4e6f-8a9b-1c2d3e4f5a62"), zor_makeGUID("7a2e4c10-5b3d-4e6f-8a9b-1c2d3e4f5a63"),
    zor_makeGUID("7a2e4c10-5b3d-4e6f-8a9b-1c2d3e4f5a64"), zor_makeGUID("7a2e4c10-5b3d-4e6f-8a9b-1c2d3e4f5a65"),
    zor_makeGUID("7a2e4c10-5b3d-4e6f-8a9b-1c2d3e4f5a66"), zor_makeGUID("7a2e4c10-5b3d-4e6f-8a9b-1c2d3e4f5a67"),
    zor_makeGUID("7a2e4c10-5b3d-4e6f-8a9b-1c2d3e4f5a68"), zor_makeGUID("7a2e4c10-5b3d-4e6f-8a9b-1c2d3e4f5a69")};
inline const char* const FAKE_RESOURCE_NAMES[static_cast<uint32_t>(FakeResourceKind::COUNT)] = {
    "FakeWindowDrawable", "FakeOffscreenDrawable", "FakeFontFace",        "FakeImageTexture2D",
    "FakePathBuffer",     "FakeVertexBuffer",      "FakeIndexBuffer",     "FakeStorageBuffer",
    "FakeCommandBuffer2D", "FakeCommandBuffer3D"};

// How many fake resources of each kind were destroyed.
inline int& fakeResourcesDestroyed(FakeResourceKind p_kind) {
  static int s_destroyed[static_cast<uint32_t>(FakeResourceKind::COUNT)] = {};
  return s_destroyed[static_cast<uint32_t>(p_kind)];
}

template <FakeResourceKind KIND>
struct FakeResourceLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY(FAKE_RESOURCE_NAMES[static_cast<uint32_t>(KIND)],
                     FAKE_RESOURCE_GUIDS[static_cast<uint32_t>(KIND)])
};

template <FakeResourceKind KIND, typename W>
class FakeResourceT : public WrapperLevelT<FakeResourceT<KIND, W>, W, FakeResourceLevel<KIND>> {
 public:
  ~FakeResourceT() override {
    ++fakeResourcesDestroyed(KIND);
    if constexpr (KIND == FakeResourceKind::WINDOW_DRAWABLE) {
      if (m_window != nullptr) {
        m_window->release();
      }
    }
  }

  // What the device stored: the byte size of a buffer, the window of a window drawable.
  size_t m_byteSize = 0;
  IWindow* m_window = nullptr;
};

class FakeWindowDrawable final : public FakeResourceT<FakeResourceKind::WINDOW_DRAWABLE, WDeviceWindowDrawable> {
 public:
  IWindow* getWindow(bool_t p_addRef) const override {
    if (p_addRef && m_window != nullptr) {
      m_window->addRef();
    }
    return m_window;
  }
};

// The index count of a back end: its byte size divided by the size of its index type.
class FakeIndexBuffer final : public FakeResourceT<FakeResourceKind::INDEX_BUFFER, WDeviceIndexBuffer> {
 public:
  uint32_t getIndexCount() const override {
    switch (getIndexType()) {
      case VariableTypeEnum::ZOR_VARIABLE_INT8:
      case VariableTypeEnum::ZOR_VARIABLE_UINT8:
        return static_cast<uint32_t>(m_byteSize);
      case VariableTypeEnum::ZOR_VARIABLE_INT16:
      case VariableTypeEnum::ZOR_VARIABLE_UINT16:
        return static_cast<uint32_t>(m_byteSize / 2);
      case VariableTypeEnum::ZOR_VARIABLE_INT32:
      case VariableTypeEnum::ZOR_VARIABLE_UINT32:
        return static_cast<uint32_t>(m_byteSize / 4);
      default:
        return 0;
    }
  }
};

typedef FakeResourceT<FakeResourceKind::OFFSCREEN_DRAWABLE, WDeviceOffscreenDrawable> FakeOffscreenDrawable;
typedef FakeResourceT<FakeResourceKind::FONT_FACE, WDeviceFontFace> FakeFontFace;
typedef FakeResourceT<FakeResourceKind::IMAGE_TEXTURE_2D, WDeviceImageTexture2D> FakeImageTexture2D;
typedef FakeResourceT<FakeResourceKind::PATH_BUFFER, WDevicePathBuffer> FakePathBuffer;
typedef FakeResourceT<FakeResourceKind::VERTEX_BUFFER, WDeviceVertexBuffer> FakeVertexBuffer;
typedef FakeResourceT<FakeResourceKind::STORAGE_BUFFER, WDeviceStorageBuffer> FakeStorageBuffer;
typedef FakeResourceT<FakeResourceKind::COMMAND_BUFFER_2D, WDeviceCommandBuffer2D> FakeCommandBuffer2D;
typedef FakeResourceT<FakeResourceKind::COMMAND_BUFFER_3D, WDeviceCommandBuffer3D> FakeCommandBuffer3D;

}  // namespace zor_graphics_test
