// The Vulkan device's drawables: a window drawable owns the window surface it was created with
// (destroyed with it, after whatever the device built on it) and one reference to its window; an
// offscreen drawable only records a size and cannot be rendered to.
#pragma once

#include "lib_modules/zor_lib_vulkan/vulkan_api.h"
#include "zor_common/layout/rect.h"
#include "zor_common/reflection/class_guids_lib_vulkan.h"
#include "zor_common/system/i_window.h"
#include "zor_common/wrappers/w_device_offscreen_drawable.h"
#include "zor_common/wrappers/w_device_window_drawable.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct VulkanWindowDrawableLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("VulkanWindowDrawable", ZOR_VULKAN_WINDOW_DRAWABLE_CLASS_GUID)
};

class VulkanWindowDrawable
    : public WrapperLevelT<VulkanWindowDrawable, WDeviceWindowDrawable, VulkanWindowDrawableLevel> {
 public:
  ~VulkanWindowDrawable() override;

  IWindow* getWindow(bool_t p_addRef) const override {
    if (p_addRef && m_window != nullptr) {
      m_window->addRef();
    }
    return m_window;
  }

  VkSurfaceKHR m_surface = VK_NULL_HANDLE;
  VkFormat m_format = VK_FORMAT_UNDEFINED;
  VkColorSpaceKHR m_colorSpace = VK_COLOR_SPACE_SRGB_NONLINEAR_KHR;
  // Held with one reference.
  IWindow* m_window = nullptr;
  // The window's surface rectangle in pixels as of the last preparation.
  Rect<double> m_surfaceRect = Rect<double>(0, 0, 0, 0);
};

struct VulkanOffscreenDrawableLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("VulkanOffscreenDrawable", ZOR_VULKAN_OFFSCREEN_DRAWABLE_CLASS_GUID)
};

class VulkanOffscreenDrawable
    : public WrapperLevelT<VulkanOffscreenDrawable, WDeviceOffscreenDrawable, VulkanOffscreenDrawableLevel> {};

}  // namespace zor
