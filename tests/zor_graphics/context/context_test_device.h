// The recording fake device as a context needs it: it initialises and begins frames (each can be
// made to fail), and keeps a copy of the changed rectangles each texture update or copy was handed,
// since the list itself belongs to the caller and is gone once the call returns.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/text_page.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/support/fake_graphics_device.h"

namespace zor_graphics_test {

// Stands between a graphics context and the recording fake device: an override copies what a test
// needs from its arguments and then hands the call to FakeVulkanDevice, or forwards first where
// only the answer or the returned object differs. Tests steer it through the public answer fields,
// which are read at the time of a call, so they can be switched between two calls. What was seen
// collects in vectors that grow in call order and are never cleared here, so a new device means a
// fresh record. The FakeDeviceRecord settings live outside the object, which is why
// openContextOnTestDevice resets them before it makes the device.
class ContextTestDevice : public FakeVulkanDevice {
 public:
  // Measures as the real devices' walks do, which end a text at its first NUL, when set.
  const char* calculateTextExtentsBitmapRendering(IDeviceFontFace* p_face, const char* p_text, size_t p_length,
                                                  const char* p_mark, float p_maxWidth,
                                                  TextExtents& p_extents) override {
    // The search is bounded by p_length, so a text without a NUL is not read past its end, and a
    // null text is never handed to memchr.
    const void* nul = m_measureToNul && p_text != nullptr ? memchr(p_text, '\0', p_length) : nullptr;
    // For the five bytes "ab\0cd" the NUL sits at offset 2, so the base measures 2 bytes. With the
    // switch off, or with no NUL found, it measures the full length it was given.
    const size_t length = nul != nullptr ? static_cast<size_t>(static_cast<const char*>(nul) - p_text) : p_length;
    return FakeVulkanDevice::calculateTextExtentsBitmapRendering(p_face, p_text, length, p_mark, p_maxWidth,
                                                                 p_extents);
  }
  // The base runs whatever the answer will be and its own result is dropped, so a refusal still
  // passes through the recording device and differs only in what the context is told.
  bool_t initialize(IWindow* p_window, const GraphicsDeviceSettings& p_settings) override {
    (void)FakeVulkanDevice::initialize(p_window, p_settings);
    return m_initializeAnswer;
  }
  // With m_beginAnswer FALSE the context sees a frame that failed to begin, although the base has
  // already handled the call.
  bool_t beginFrameRendering(const ColorRGBA<float>& p_color, float p_depth) override {
    (void)FakeVulkanDevice::beginFrameRendering(p_color, p_depth);
    return m_beginAnswer;
  }
  // Works like the two answers above: the base gets the drawable first, then the context is told
  // whether it was accepted.
  bool_t setDrawableForRendering(IDeviceDrawable* p_drawable) override {
    (void)FakeVulkanDevice::setDrawableForRendering(p_drawable);
    return m_drawableAnswer;
  }
  bool_t updateDeviceTexture2DSubImage(IDeviceImageTexture2D* p_texture, const Rect<int>& p_source,
                                       const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                                       IImage* p_image) override {
    // The copy is taken before forwarding, and also when p_changed is null, so each update adds
    // exactly one entry to the record.
    keep(p_changed);
    return FakeVulkanDevice::updateDeviceTexture2DSubImage(p_texture, p_source, p_changed, p_x, p_y, p_image);
  }
  bool_t copyDeviceTexture2D(IDeviceImageTexture2D* p_destination, const Rect<int>& p_source,
                             const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                             IDeviceImageTexture2D* p_sourceTexture) override {
    // Copies share the record with updates, so an index into m_changed counts both kinds of call
    // together.
    keep(p_changed);
    return FakeVulkanDevice::copyDeviceTexture2D(p_destination, p_source, p_changed, p_x, p_y, p_sourceTexture);
  }

  // A back end that leaves the source to its caller, as the context records it itself.
  IDeviceImageTexture2D* createDeviceImageTexture2D(IImageTexture2D* p_source) override {
    IDeviceImageTexture2D* texture = FakeVulkanDevice::createDeviceImageTexture2D(p_source);
    // With the source cleared here, a source found on the texture later was set after this method
    // returned.
    texture->setTexture(nullptr);
    return texture;
  }
  IDeviceUniformBuffer* createDeviceUniformBuffer(IUniformBuffer* p_values,
                                                  const IUniformBufferDescriptor* p_descriptor) override {
    (void)FakeVulkanDevice::createDeviceUniformBuffer(p_values, p_descriptor);
    // The caller gets a buffer from the object factory with this device set on it; the answer of
    // the base call above is not used.
    IDeviceUniformBuffer* buffer = zor_createObject<IDeviceUniformBuffer>();
    buffer->setGraphicsDevice(this);
    return buffer;
  }

  // What a colour command's temporary attribute held when the device was handed it.
  struct AttributeSeen {
    // Tells a null attribute apart from one that was passed but whose values happen to equal the
    // defaults below.
    bool m_given = false;
    bool m_enabled = false;
    float m_thickness = 0;
    bool m_thicknessDS = false;
    // Keeps its default when the attribute has no material uniform 0.
    ColorRGBA<float> m_color;
    GUID_t m_material;
    // A plain pointer for comparing identity. No reference is added for it here, so it does not
    // keep the material alive.
    const IDeviceMaterial* m_deviceMaterial = nullptr;
    // Records just whether a device uniform buffer was present, not which one.
    bool m_deviceUniforms = false;
  };
  // One entry for a line or a rectangle. A line from (1, 2) to (5, 6) is stored with 1, 2, 5, 6 in
  // m_rect and with m_fill left at its defaults, so m_fill.m_given is false.
  struct ShapeSeen {
    Rect<float> m_bounds;
    Rect<float> m_rect;
    AttributeSeen m_fill;
    AttributeSeen m_stroke;
  };
  // The width, the flag, the transform and the uniform buffer go to the base but are not part of
  // the shape entry, so a test on those has to look elsewhere than m_shapes.
  void cmdDraw2DLine(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds, const Vector2<float>& p_from,
                     const Vector2<float>& p_to, double p_width, bool_t p_flag, const Matrix3x3<float>* p_transform,
                     IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_stroke) override {
    // A line keeps its two ends in place of a rectangle.
    m_shapes.push_back(ShapeSeen{p_bounds, Rect<float>(p_from.x, p_from.y, p_to.x, p_to.y), AttributeSeen(),
                                 see(p_stroke)});
    FakeVulkanDevice::cmdDraw2DLine(p_buffer, p_bounds, p_from, p_to, p_width, p_flag, p_transform, p_uniformBuffer,
                                    p_stroke);
  }
  void cmdDraw2DRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds, const Rect<float>& p_rect,
                     const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                     IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke) override {
    // Both attributes are read before the base call, while they still hold what the context
    // passed. A null fill or stroke is allowed and gives an entry whose m_given is false.
    m_shapes.push_back(ShapeSeen{p_bounds, p_rect, see(p_fill), see(p_stroke)});
    FakeVulkanDevice::cmdDraw2DRect(p_buffer, p_bounds, p_rect, p_transform, p_uniformBuffer, p_fill, p_stroke);
  }

  // The text command a back end makes: one reference for the caller.
  DeviceDraw2DTextCommand* cmdDraw2DText(IDeviceCommandBuffer2D* p_buffer, const char* p_text, size_t p_length,
                                         TextIndentationEnum p_indentation, const FontDescription* p_font,
                                         const TextPage* p_page, const Rect<float>* p_bounds,
                                         const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                                         IDrawingAttribute* p_attribute1, IDrawingAttribute* p_attribute2,
                                         IDrawingAttribute* p_attribute3, IDrawingAttribute* p_attribute4) override {
    (void)FakeVulkanDevice::cmdDraw2DText(p_buffer, p_text, p_length, p_indentation, p_font, p_page, p_bounds,
                                          p_transform, p_uniformBuffer, p_attribute1, p_attribute2, p_attribute3,
                                          p_attribute4);
    // Copied by length, so a NUL inside the text is kept and the record does not depend on the
    // caller's buffer afterwards.
    m_recordedTexts.push_back(std::string(p_text, p_length));
    // The box, page and font are dereferenced, so the context must pass all three. These vectors
    // and m_recordedTexts grow by one per call, so the same index describes the same text in each
    // of them.
    m_textBoxes.push_back(*p_bounds);
    m_textPages.push_back(*p_page);
    m_textFonts.push_back(*p_font);
    // The text has been recorded by now, so a test can make the command fail and still see what
    // was asked for.
    if (!m_makeTextCommands) {
      return nullptr;
    }
    DeviceDraw2DTextCommand* command = new DeviceDraw2DTextCommand();
    command->setText(p_text);
    command->setTextLength(p_length);
    command->setFontDescription(p_font);
    command->setTextPage(p_page);
    command->setTextRect(p_bounds);
    // The pointer is stored without adding a reference, so it is valid only while someone else
    // still holds the command.
    m_textCommands.push_back(command);
    return command;
  }
  void cmdDraw2DTextPrepareResources(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command,
                                     IDeviceFontFace* p_face, const HashMap<uint32_t, uint32_t>& p_glyphs) override {
    // The text is read back from the command rather than from an argument, so this shows what the
    // command holds at the time of preparation.
    m_preparedTexts.push_back(std::string(p_command->getText(), p_command->getTextLength()));
    FakeVulkanDevice::cmdDraw2DTextPrepareResources(p_buffer, p_command, p_face, p_glyphs);
  }
  void cmdDraw2DTextBitmapRendering(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command,
                                    const Vector2<float>& p_position, const Rect<float>& p_bounds,
                                    const char* p_text, size_t p_length, const char* p_run, const char* p_runEnd,
                                    bool_t p_flag1, bool_t p_flag2, bool_t* p_state1, float* p_value1, bool_t p_flag3,
                                    const char* p_mark1, const char* p_mark2, float* p_value2, float* p_value3,
                                    bool_t* p_state2, float p_scale1, float p_scale2) override {
    // Keeps p_text for p_length bytes; p_run, p_runEnd and the state pointers are just passed on.
    m_runs.push_back(RunSeen{p_position, std::string(p_text, p_length)});
    FakeVulkanDevice::cmdDraw2DTextBitmapRendering(p_buffer, p_command, p_position, p_bounds, p_text, p_length,
                                                   p_run, p_runEnd, p_flag1, p_flag2, p_state1, p_value1, p_flag3,
                                                   p_mark1, p_mark2, p_value2, p_value3, p_state2, p_scale1,
                                                   p_scale2);
  }
  void cmdDraw2DTextInsertCursor(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command,
                                 const Vector2<float>& p_position, const Rect<float>& p_bounds, bool_t p_flag,
                                 float p_top, float p_height) override {
    // The third slot takes the position's y, not a width or a right edge: position (10, 20) with
    // top 8 and height 14 is stored as 10, 8, 20, 14.
    m_cursors.push_back(Rect<float>(p_position.x, p_top, p_position.y, p_height));
    FakeVulkanDevice::cmdDraw2DTextInsertCursor(p_buffer, p_command, p_position, p_bounds, p_flag, p_top, p_height);
  }
  void cmdDraw2DTextInsertSelectionRect(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command,
                                        const Rect<float>& p_rect) override {
    m_selections.push_back(p_rect);
    FakeVulkanDevice::cmdDraw2DTextInsertSelectionRect(p_buffer, p_command, p_rect);
  }
  // Compares whole names, so "setView" does not count a "setViewport". The total covers the calls
  // in the list so far, which is why tests for a refused call compare it with an earlier count.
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
  // Off by default, so a length that runs past a NUL is measured in full unless a test asks
  // otherwise.
  bool_t m_measureToNul = FALSE;
  // Per update or copy, in call order: whether a list was given, and its rectangles.
  std::vector<bool> m_changedGiven;
  // Has the same length as m_changedGiven. An empty entry means either no list or an empty list,
  // and the flag at the same index tells which.
  std::vector<std::vector<Rect<int>>> m_changed;
  // Per line or rectangle drawn, in call order.
  std::vector<ShapeSeen> m_shapes;
  struct RunSeen {
    Vector2<float> m_position;
    std::string m_text;
  };
  // When FALSE, cmdDraw2DText records its arguments and returns null.
  bool_t m_makeTextCommands = TRUE;
  std::vector<DeviceDraw2DTextCommand*> m_textCommands;
  // The texts recorded and the texts prepared for composition, the runs drawn, the cursors
  // inserted (x, top, baseline, height) and the selection rectangles, in call order.
  std::vector<std::string> m_recordedTexts;
  std::vector<std::string> m_preparedTexts;
  std::vector<Rect<float>> m_textBoxes;
  std::vector<TextPage> m_textPages;
  std::vector<FontDescription> m_textFonts;
  std::vector<RunSeen> m_runs;
  std::vector<Rect<float>> m_cursors;
  std::vector<Rect<float>> m_selections;

 private:
  // Turns an attribute into plain values, so the record stays as it was even if the context reuses
  // or releases the attribute after the draw call.
  static AttributeSeen see(IDrawingAttribute* p_attribute) {
    AttributeSeen seen;
    if (p_attribute == nullptr) {
      return seen;
    }
    seen.m_given = true;
    seen.m_enabled = p_attribute->isEnabled();
    seen.m_thickness = p_attribute->getThickness();
    seen.m_thicknessDS = p_attribute->getThicknessDS();
    // The colour is taken from the material's uniform 0; a null answer leaves m_color untouched
    // instead of being dereferenced.
    const VariableValue* color = p_attribute->getMaterialUniform(0);
    if (color != nullptr) {
      seen.m_color = color->getValueColorRGBAFloat();
    }
    seen.m_material = p_attribute->getMaterial().getGUID();
    seen.m_deviceMaterial = p_attribute->getDeviceMaterial(FALSE);
    seen.m_deviceUniforms = p_attribute->getDeviceUniformBuffer(FALSE) != nullptr;
    return seen;
  }
  // Adds one entry to both vectors whatever it is given. A call without a list followed by one
  // with two rectangles leaves m_changedGiven as false, true and m_changed with sizes 0 and 2.
  void keep(const Array<Rect<int>>* p_changed) {
    m_changedGiven.push_back(p_changed != nullptr);
    std::vector<Rect<int>> rects;
    // The null test sits in the loop condition, so a missing list gives no passes and an empty
    // vector.
    for (size_t i = 0; p_changed != nullptr && i < p_changed->getSize(); ++i) {
      rects.push_back((*p_changed)[i]);
    }
    m_changed.push_back(rects);
  }
};

// Starts the record afresh and opens p_context on a new p_device that offers a context the one
// device capability it asks for; the caller holds one reference to each. Called through
// ASSERT_NO_FATAL_FAILURE, so a set-up that failed stops there.
inline void openContextOnTestDevice(ContextTestDevice*& p_device, zor::IGraphicsContext*& p_context) {
  FakeDeviceRecord::reset();
  // The pair is a capability id and its value. It has to be in place before setDevice, because
  // that is where the context reads the capabilities.
  FakeDeviceRecord::capabilities(3) = {{7, 1}};
  p_device = new ContextTestDevice();
  p_context = zor_createObject<zor::IGraphicsContext>();
  // ASSERT macros leave by a plain return, so this function must be void and hands its results
  // back through the reference parameters.
  ASSERT_NE(p_context, nullptr);
  // The device must come first, since initialize refuses a context that has none.
  p_context->setDevice(p_device);
  ASSERT_TRUE(p_context->initialize(nullptr, zor::GraphicsDeviceSettings()));
}

}  // namespace zor_graphics_test
