// The recording fake device as a context needs it: it initialises and begins frames (each can be
// made to fail), and keeps a copy of the changed rectangles each texture update or copy was handed,
// since the list itself belongs to the caller and is gone once the call returns.
#pragma once

#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/support/fake_graphics_device.h"

namespace zor_graphics_test {

class ContextTestDevice : public FakeVulkanDevice {
 public:
  bool_t initialize(IWindow* p_window, const GraphicsDeviceSettings& p_settings) override {
    (void)FakeVulkanDevice::initialize(p_window, p_settings);
    return m_initializeAnswer;
  }
  bool_t beginFrameRendering(const ColorRGBA<float>& p_color, float p_depth) override {
    (void)FakeVulkanDevice::beginFrameRendering(p_color, p_depth);
    return m_beginAnswer;
  }
  bool_t setDrawableForRendering(IDeviceDrawable* p_drawable) override {
    (void)FakeVulkanDevice::setDrawableForRendering(p_drawable);
    return m_drawableAnswer;
  }
  bool_t updateDeviceTexture2DSubImage(IDeviceImageTexture2D* p_texture, const Rect<int>& p_source,
                                       const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                                       IImage* p_image) override {
    keep(p_changed);
    return FakeVulkanDevice::updateDeviceTexture2DSubImage(p_texture, p_source, p_changed, p_x, p_y, p_image);
  }
  bool_t copyDeviceTexture2D(IDeviceImageTexture2D* p_destination, const Rect<int>& p_source,
                             const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                             IDeviceImageTexture2D* p_sourceTexture) override {
    keep(p_changed);
    return FakeVulkanDevice::copyDeviceTexture2D(p_destination, p_source, p_changed, p_x, p_y, p_sourceTexture);
  }

  // A back end that leaves the source to its caller, as the context records it itself.
  IDeviceImageTexture2D* createDeviceImageTexture2D(IImageTexture2D* p_source) override {
    IDeviceImageTexture2D* texture = FakeVulkanDevice::createDeviceImageTexture2D(p_source);
    texture->setTexture(nullptr);
    return texture;
  }
  IDeviceUniformBuffer* createDeviceUniformBuffer(IUniformBuffer* p_values,
                                                  const IUniformBufferDescriptor* p_descriptor) override {
    (void)FakeVulkanDevice::createDeviceUniformBuffer(p_values, p_descriptor);
    IDeviceUniformBuffer* buffer = zor_createObject<IDeviceUniformBuffer>();
    buffer->setGraphicsDevice(this);
    return buffer;
  }

  size_t count(const std::string& p_operation) const {
    size_t n = 0;
    for (const std::string& call : m_calls) {
      n += call == p_operation ? 1 : 0;
    }
    return n;
  }

  bool_t m_initializeAnswer = TRUE;
  bool_t m_beginAnswer = TRUE;
  bool_t m_drawableAnswer = TRUE;
  // Per update or copy, in call order: whether a list was given, and its rectangles.
  std::vector<bool> m_changedGiven;
  std::vector<std::vector<Rect<int>>> m_changed;

 private:
  void keep(const Array<Rect<int>>* p_changed) {
    m_changedGiven.push_back(p_changed != nullptr);
    std::vector<Rect<int>> rects;
    for (size_t i = 0; p_changed != nullptr && i < p_changed->getSize(); ++i) {
      rects.push_back((*p_changed)[i]);
    }
    m_changed.push_back(rects);
  }
};

}  // namespace zor_graphics_test
