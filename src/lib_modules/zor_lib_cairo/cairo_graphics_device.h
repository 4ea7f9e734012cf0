// CairoGraphicsDevice, the software graphics device: it draws 2D into cairo image surfaces in host
// memory and hands each presented frame of a window to the window as an image. It needs no display
// and is the fall-back when no GPU device starts. It has no 3D drawing and no vertex, index or
// storage buffers.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/reflection/class_guids_lib_cairo.h"
#include "zor_common/wrappers/w_graphics_device.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_graphics/backend/device_conventions.h"
#include "zor_graphics/backend/device_text_layout.h"

namespace zor {

class CairoPathBuffer;
class CairoDraw2DTextCommand;

struct CairoGraphicsDeviceLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("CairoGraphicsDevice", ZOR_CAIRO_GRAPHICS_DEVICE_CLASS_GUID)
};

class CairoGraphicsDevice : public GraphicsDeviceT<CairoGraphicsDevice, CairoGraphicsDeviceLevel, DeviceBackEndEnum::CAIRO> {
 public:
  CairoGraphicsDevice();
  ~CairoGraphicsDevice() override;

  bool_t initialize(IWindow* p_window, const GraphicsDeviceSettings& p_settings) override;
  uint32_t getPreferredBlockWidth() const override { return 1; }
  uint32_t getPreferredBlockHeight() const override { return 1; }
  IDeviceDrawable* createWindowDrawable(IWindow* p_window) override;
  IDeviceDrawable* createOffscreenDrawable(int32_t p_width, int32_t p_height, PixelFormatEnum p_format) override;
  bool_t setDrawableForRendering(IDeviceDrawable* p_drawable) override;
  bool_t prepareForRendering() override;

  bool_t updateDeviceFontFaceUsedGlyphs(IDeviceFontFace* p_face, const HashMap<uint32_t, uint32_t>& p_usedGlyphs) override;
  IDeviceFontFace* createDeviceFontFace(const FontDescription& p_description) override;
  bool_t deleteDeviceFontFace(IDeviceFontFace* p_face) override;
  // Tests put a provider of their own in place of the system layer's fonts.
  void setFontFunctions(const DeviceFontFunctions& p_functions) { m_fonts.setFunctions(p_functions); }

  bool_t updateDeviceTexture2DSubImage(IDeviceImageTexture2D* p_texture, const Rect<int>& p_source,
                                       const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                                       IImage* p_image) override;
  bool_t copyDeviceTexture2D(IDeviceImageTexture2D* p_destination, const Rect<int>& p_source,
                             const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                             IDeviceImageTexture2D* p_sourceTexture) override;
  IDeviceImageTexture2D* createDeviceImageTexture2DFromImage(int32_t p_width, int32_t p_height,
                                                             PixelFormatEnum p_format, IImage* p_image) override;
  IDeviceImageTexture2D* createDeviceImageTexture2DFromSharedTexture(ISharedTexture*) override { return nullptr; }
  bool_t updateImageTexture2D(IDeviceImageTexture2D* p_texture, IImageTexture2D* p_source) override;
  IDeviceImageTexture2D* createDeviceImageTexture2D(IImageTexture2D* p_source) override;
  bool_t deleteDeviceImageTexture2D(IDeviceImageTexture2D* p_texture) override;

  bool_t updateDeviceMaterial(IDeviceMaterial* p_deviceMaterial, IMaterial* p_material,
                              const IHashMapOfObjects<IObject*>* p_deviceTextures) override;
  IDeviceMaterial* createDeviceMaterial(IMaterial* p_material,
                                        const IHashMapOfObjects<IObject*>* p_deviceTextures) override;
  bool_t deleteDeviceMaterial(IDeviceMaterial* p_deviceMaterial) override;
  bool_t updateDeviceUniformBuffer(IDeviceUniformBuffer* p_buffer, IUniformBuffer* p_values,
                                   const IUniformBufferDescriptor* p_descriptor) override;
  IDeviceUniformBuffer* createDeviceUniformBuffer(IUniformBuffer* p_values,
                                                  const IUniformBufferDescriptor* p_descriptor) override;
  bool_t deleteDeviceUniformBuffer(IDeviceUniformBuffer* p_buffer) override;
  bool_t updateDevicePathBufferFromShape2D(IDevicePathBuffer* p_buffer, Shape2D<float>* p_shape,
                                           const Rect<float>& p_rect) override;
  IDevicePathBuffer* createDevicePathBufferFromShape2D(Shape2D<float>* p_shape, const Rect<float>& p_rect) override;
  bool_t deleteDevicePathBuffer(IDevicePathBuffer* p_buffer) override;
  // Builds the buffer's outlines from its stored shape and rectangle; FALSE for a kind that has no
  // path here or a shape too degenerate to draw, the old outlines then kept.
  bool_t refreshPathBuffer(CairoPathBuffer* p_buffer);

  bool_t updateDeviceVertexBufferSubData(IDeviceVertexBuffer*, size_t, size_t, void*) override;
  IDeviceVertexBuffer* createDeviceVertexBuffer(const SortedMap<uint32_t, VertexAttributeInfo>&, size_t,
                                                void*) override;
  bool_t deleteDeviceVertexBuffer(IDeviceVertexBuffer*) override;
  bool_t updateDeviceIndexBufferSubData(IDeviceIndexBuffer*, size_t, size_t, void*) override;
  IDeviceIndexBuffer* createDeviceIndexBuffer(VariableTypeEnum, size_t, void*) override;
  bool_t deleteDeviceIndexBuffer(IDeviceIndexBuffer*) override;
  bool_t updateDeviceStorageBufferSubData(IDeviceStorageBuffer*, size_t, size_t, void*) override;
  IDeviceStorageBuffer* createDeviceStorageBuffer(size_t, void*) override;
  bool_t deleteDeviceStorageBuffer(IDeviceStorageBuffer*) override;

  IDeviceCommandBuffer2D* beginCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer,
                                               const Draw2DEnvironment& p_environment) override;
  void endCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer) override;
  void cmdDraw2DSetClipRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                            const Matrix3x3<float>& p_transform) override;
  void cmdDraw2DRestoreClipRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                                const Matrix3x3<float>& p_transform) override;
  void cmdDraw2DLine(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds, const Vector2<float>& p_from,
                     const Vector2<float>& p_to, double p_width, bool_t p_flag, const Matrix3x3<float>* p_transform,
                     IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_stroke) override;
  void cmdDraw2DRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds, const Rect<float>& p_rect,
                     const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                     IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke) override;
  void cmdDraw2DFramedRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds, bool_t p_flag,
                           const Rect<float>& p_rect1, const Rect<float>& p_rect2, const Rect<float>& p_rect3,
                           const Rect<float>& p_rect4, const Rect<float>& p_rect5,
                           const Matrix3x3<float>& p_transform, IDrawingAttribute* p_fill,
                           IDrawingAttribute* p_stroke) override;
  void cmdDraw2DPathBuffer(IDeviceCommandBuffer2D* p_buffer, IDevicePathBuffer* p_path,
                           const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                           IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke) override;
  DeviceDraw2DTextCommand* cmdDraw2DText(IDeviceCommandBuffer2D* p_buffer, const char* p_text, size_t p_length,
                                         TextIndentationEnum p_indentation, const FontDescription* p_font,
                                         const TextPage* p_page, const Rect<float>* p_bounds,
                                         const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                                         IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke,
                                         IDrawingAttribute* p_cursor, IDrawingAttribute* p_selection) override;
  void cmdDraw2DTextPrepareResources(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command,
                                     IDeviceFontFace* p_face, const HashMap<uint32_t, uint32_t>& p_usedGlyphs) override;
  void cmdDraw2DTextBitmapRendering(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command,
                                    const Vector2<float>& p_position, const Rect<float>& p_clip, const char* p_text,
                                    size_t p_length, const char* p_glyphText, const char* p_cursor,
                                    bool_t p_makeRect, bool_t p_trackCursor, bool_t* p_cursorFound,
                                    float* p_cursorX, bool_t p_selection, const char* p_selectionStart,
                                    const char* p_selectionEnd, float* p_selectionMinX, float* p_selectionMaxX,
                                    bool_t* p_selectionFound, float p_cursorY, float p_cursorHeight) override;
  void cmdDraw2DTextPathRendering(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command,
                                  const Vector2<float>& p_position, const Rect<float>& p_clip, const char* p_text,
                                  size_t p_length, const char* p_glyphText, const char* p_cursor, bool_t p_makeRect,
                                  bool_t p_trackCursor, bool_t* p_cursorFound, float* p_cursorX,
                                  bool_t p_selection, const char* p_selectionStart, const char* p_selectionEnd,
                                  float* p_selectionMinX, float* p_selectionMaxX, bool_t* p_selectionFound,
                                  float p_cursorY, float p_cursorHeight) override;
  void cmdDraw2DTextInsertCursor(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command,
                                 const Vector2<float>& p_position, const Rect<float>& p_clip, bool_t p_makeRect,
                                 float p_cursorY, float p_cursorHeight) override;
  void cmdDraw2DTextInsertSelectionRect(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command,
                                        const Rect<float>& p_rect) override;
  const char* calculateTextExtentsBitmapRendering(IDeviceFontFace* p_face, const char* p_text, size_t p_length,
                                                  const char* p_glyphText, float p_maxWidth,
                                                  TextExtents& p_extents) override;
  const char* calculateTextExtentsPathRendering(IDeviceFontFace* p_face, const char* p_text, size_t p_length,
                                                const char* p_glyphText, float p_maxWidth,
                                                TextExtents& p_extents) override;
  // p_position: the top left of the line.
  bool_t pointInTextToRender(IDeviceFontFace* p_face, const Vector2<float>& p_position, const char* p_text,
                             size_t p_length, const char* p_glyphText, const Vector2<float>& p_point,
                             float p_lineHeight, uint32_t& p_offset) override;
  void execCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer) override;

  // Paints the colour over the frame within the current clip; alpha not above 0 paints nothing.
  void drawFilterColorMask(const ColorRGBA<float>& p_color) override;
  void drawFilterImageMask(IDeviceImageTexture2D* p_mask, float p_value) override;
  void drawFilterGaussianBlur(float p_radius) override;
  // The current drawable's front buffer read in its own pixel format and converted into
  // p_image's, or into a new RGBA_32 image of its size when p_image is null.
  IImage* captureFramebufferToImage(IImage* p_image) override;
  bool_t beginFrameRendering(const ColorRGBA<float>& p_clearColor, float p_clearDepth) override;
  void endFrameRendering(bool_t p_present) override;
  void setViewport(const Rect<int>& p_viewport) override { m_conventions.getState().m_viewport = p_viewport; }
  void setScissor(const Rect<int>& p_scissor) override { m_conventions.getState().m_scissor = p_scissor; }
  void setDisplayScaling(double p_scaling) override { m_conventions.getState().m_displayScaling = p_scaling; }
  void clearColor(const ColorRGBA<float>& p_color) override;
  void clearDepth(float p_depth) override;

  // The context every drawing operation draws with: on the back buffer with double buffering,
  // else on the front buffer; null before a successful preparation.
  cairo_t* getRenderingContext() const { return m_renderingContext; }
  const DeviceConventions& getConventions() const { return m_conventions; }

 private:
  // The surface the rendering context draws into.
  static cairo_surface_t* renderedSurface(cairo_surface_t* p_front, cairo_surface_t* p_back);
  bool_t makeContexts(const char* p_function, cairo_surface_t* p_front, cairo_surface_t* p_back);
  void destroyContexts();
  // The rendering context, or before the first preparation a context on the measuring surface,
  // so that shapes can be turned into paths with no drawable yet.
  cairo_t* pathContext();
  void recordClipRect(const char* p_function, IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                      const Matrix3x3<float>& p_transform, bool_t p_restore);
  // Draws one line or rectangle record under p_matrix; one without a material to draw with is
  // logged and skipped.
  // False when nothing of the command was set up: the context's matrix is left as it was.
  bool_t drawRecord(DeviceDraw2DCommand* p_command, const Matrix3x3<float>& p_matrix);
  // Paints one text command under p_matrix: selections, runs, glyph images, then the caret.
  void drawText(const CairoDraw2DTextCommand* p_command, const Matrix3x3<float>& p_matrix);
  // The text command checks; the command as this device's, or null.
  CairoDraw2DTextCommand* checkTextCommand(const char* p_function, IDeviceCommandBuffer2D* p_buffer,
                                           DeviceDraw2DTextCommand* p_command) const;

  DeviceConventions m_conventions;
  DeviceFontCache m_fonts;
  cairo_t* m_renderingContext;
  cairo_t* m_presentingContext;
  cairo_surface_t* m_measuringSurface = nullptr;
  cairo_t* m_measuringContext = nullptr;
  // Every live path buffer made here, key and value the same, held without a reference.
  HashMap<CairoPathBuffer*, CairoPathBuffer*> m_pathBuffers;
};

}  // namespace zor
