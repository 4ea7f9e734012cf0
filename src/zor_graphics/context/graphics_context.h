// GraphicsContext, the graphics module's drawing front end: it holds the device chosen at start-up,
// follows the context through initialised, in frame and out of frame, refuses every call made in
// the wrong state with a WARN naming the operation, forwards the rest to the device, keeps texture
// uploads inside their pictures and runs the end-of-frame callbacks once their frame is over.
// Nothing is locked: a context is used from the thread that owns its window.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/graphics/device/i_device_font_face.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/graphics/device/i_graphics_device.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/records/font_description.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_graphics/context/composed_draw_2d_commands.h"

namespace zor {

// A callback waiting for the end of the frame, with the data reference handed over with it.
struct EndFrameCallback {
  EndFrameCallback_FUNC m_callback;
  RefCountedData* m_data;
};

struct GraphicsContextLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("GraphicsContext", ZOR_GRAPHICS_CONTEXT_CLASS_GUID)

  // Capability ids 1 to 10 of the device; flag N is m_capabilities[N - 1].
  static constexpr uint32_t CAPABILITY_COUNT = 10;

  GraphicsContextLevel() = default;
  GraphicsContextLevel(const GraphicsContextLevel&) = delete;
  GraphicsContextLevel& operator=(const GraphicsContextLevel&) = delete;

  void init_This();
  // Pending callbacks are dropped without being called: their frame never ends.
  void release_This();

  bool_t m_initialized = FALSE;
  bool_t m_renderingStarted = FALSE;
  IDeviceDrawable* m_drawable = nullptr;
  IDraw2DRenderingLayer* m_current2DLayer = nullptr;
  IDraw3DRenderingLayer* m_current3DLayer = nullptr;
  // The device font faces under their description keys, made on first use.
  IHashMapOfObjects<String>* m_fonts = nullptr;
  // The faces looked up last, by description: texts drawn every frame find theirs without making
  // the map's key. Each entry is one of the map's faces, not held again, so every removal from the
  // map forgets them all.
  struct RecentFontFace {
    FontDescription m_font;
    IDeviceFontFace* m_face = nullptr;
  };
  static constexpr size_t RECENT_FONT_COUNT = 8;
  RecentFontFace m_recentFonts[RECENT_FONT_COUNT];
  size_t m_nextRecentFont = 0;
  IDeviceFontFace* findRecentFontFace(const FontDescription& p_font) const;
  void rememberFontFace(const FontDescription& p_font, IDeviceFontFace* p_face);
  void forgetRecentFontFaces();
  // The material every colour command draws with: one colour taken from its uniform buffer.
  IMaterial* m_colorMaterial = nullptr;
  IDeviceMaterial* m_colorDeviceMaterial = nullptr;
  IGraphicsDevice* m_device = nullptr;
  bool_t m_capabilities[CAPABILITY_COUNT] = {};
  List<EndFrameCallback> m_endFrameCallbacks;
};

class GraphicsContext final : public ObjectLevelT<GraphicsContext, ObjectT<IGraphicsContext>, GraphicsContextLevel> {
 public:
  // Whether the device reported capability p_id (1 to 10) as 1; false for any other id.
  bool_t hasCapability(uint32_t p_id) const;

  IGraphicsDevice* getDevice(bool_t p_addRef) const override;
  void setDevice(IGraphicsDevice* p_device) override;
  bool_t initialize(IWindow* p_window, const GraphicsDeviceSettings& p_settings) override;
  bool_t deinitialize() override;
  IDeviceDrawable* createWindowDrawable(IWindow* p_window) override;
  IDeviceDrawable* createOffscreenDrawable(int32_t p_width, int32_t p_height, PixelFormatEnum p_format) override;
  bool_t setDrawableForRendering(IDeviceDrawable* p_drawable) override;
  bool_t prepareForRendering() override;
  IImage* captureFramebufferToImage(IImage* p_image) override;
  bool_t setFramebuffer(IDeviceImageTexture2D* p_color, IDeviceImageTexture2D* p_depth,
                        IDeviceImageTexture2D* p_stencil) override;
  bool_t setFramebuffer(const List<IDeviceImageTexture2D*>& p_colors, IDeviceImageTexture2D* p_depth,
                        IDeviceImageTexture2D* p_stencil) override;
  bool_t calculateImageExtents(IDrawingAttribute* p_attribute, RectSize<float>& p_size, bool_t& p_found,
                               bool_t* p_notReady) override;
  bool_t calculateTextExtents(const String& p_text, const FontDescription& p_font, Rect<float>& p_extents,
                              Vector2<float>& p_advance) override;

  // The texture updates clip their rectangles to the source and the destination first (see
  // texture_upload_clip.h): a call left with nothing to copy reaches no device and is false.
  bool_t updateDeviceTexture2DSubImage(IDeviceImageTexture2D* p_texture, const Rect<int>& p_source,
                                       const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                                       IImage* p_image) override;
  bool_t copyDeviceTexture2D(IDeviceImageTexture2D* p_destination, const Rect<int>& p_source,
                             const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                             IDeviceImageTexture2D* p_sourceTexture) override;
  IDeviceImageTexture2D* createDeviceImageTexture2DFromImage(int32_t p_width, int32_t p_height,
                                                             PixelFormatEnum p_format, IImage* p_image) override;
  IDeviceImageTexture2D* createDeviceImageTexture2DFromSharedTexture(ISharedTexture* p_shared) override;
  bool_t updateImageTexture2D(IDeviceImageTexture2D* p_texture, IImageTexture2D* p_source) override;
  IDeviceImageTexture2D* createDeviceImageTexture2D(IImageTexture2D* p_source) override;
  bool_t updateDeviceMaterial(IDeviceMaterial* p_deviceMaterial, IMaterial* p_material,
                              const IHashMapOfObjects<IObject*>* p_deviceTextures) override;
  IDeviceMaterial* createDeviceMaterial(IMaterial* p_material,
                                        const IHashMapOfObjects<IObject*>* p_deviceTextures) override;
  bool_t updateDevicePathBufferFromShape2D(IDevicePathBuffer* p_buffer, Shape2D<float>* p_shape,
                                           const Rect<float>& p_bounds) override;
  IDevicePathBuffer* createDevicePathBufferFromShape2D(Shape2D<float>* p_shape, const Rect<float>& p_bounds) override;
  bool_t updateDeviceVertexBufferSubData(IDeviceVertexBuffer* p_buffer, size_t p_offset, size_t p_size,
                                         void* p_data) override;
  IDeviceVertexBuffer* createDeviceVertexBuffer(const SortedMap<uint32_t, VertexAttributeInfo>& p_layout,
                                                size_t p_size, void* p_data) override;
  bool_t updateDeviceIndexBufferSubData(IDeviceIndexBuffer* p_buffer, size_t p_offset, size_t p_size,
                                        void* p_data) override;
  IDeviceIndexBuffer* createDeviceIndexBuffer(VariableTypeEnum p_indexType, size_t p_size, void* p_data) override;
  bool_t updateDeviceUniformBuffer(IDeviceUniformBuffer* p_buffer, IUniformBuffer* p_values,
                                   const IUniformBufferDescriptor* p_descriptor) override;
  IDeviceUniformBuffer* createDeviceUniformBuffer(IUniformBuffer* p_values,
                                                  const IUniformBufferDescriptor* p_descriptor) override;
  bool_t updateDeviceStorageBufferSubData(IDeviceStorageBuffer* p_buffer, size_t p_offset, size_t p_size,
                                          void* p_data) override;
  IDeviceStorageBuffer* createDeviceStorageBuffer(size_t p_size, void* p_data) override;

  IDraw2DRenderingLayer* createWindowDecorationLayer() override;
  // A begin while a layer of the same kind is current is refused: the current layer stays, and
  // pairing its end is its caller's business.
  IDraw2DRenderingLayer* beginDraw2DRenderingLayer(IDraw2DRenderingLayer* p_layer,
                                                   const Draw2DEnvironment& p_environment) override;
  void endDraw2DRenderingLayer() override;
  void cmdDraw2DSetClipRect(const Rect<float>& p_clip, const Matrix3x3<float>& p_transform) override;
  void cmdDraw2DRestoreClipRect(const Rect<float>& p_clip, const Matrix3x3<float>& p_transform) override;
  void cmdDraw2DLine(const Rect<float>& p_bounds, const Vector2<float>& p_from, const Vector2<float>& p_to,
                     double p_width, bool_t p_flag, const Matrix3x3<float>* p_transform,
                     IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_stroke) override;
  void cmdDraw2DLineColor(const Vector2<float>& p_from, const Vector2<float>& p_to, double p_width, bool_t p_flag,
                          const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                          const ColorRGBA<float>& p_color, float p_thickness, bool_t p_thicknessFlag) override;
  void cmdDraw2DRect(const Rect<float>& p_bounds, const Rect<float>& p_rect, const Matrix3x3<float>* p_transform,
                     IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_fill,
                     IDrawingAttribute* p_stroke) override;
  void cmdDraw2DRectColor(const Rect<float>& p_rect, const Matrix3x3<float>* p_transform,
                          IDeviceUniformBuffer* p_uniformBuffer, ColorRGBA<float>* p_fill, ColorRGBA<float>* p_stroke,
                          float p_thickness, bool_t p_thicknessFlag) override;
  void cmdDraw2DFramedRect(const Rect<float>& p_bounds, bool_t p_flag, const Rect<float>& p_rect1,
                           const Rect<float>& p_rect2, const Rect<float>& p_rect3, const Rect<float>& p_rect4,
                           const Rect<float>& p_rect5, const Matrix3x3<float>& p_transform, IDrawingAttribute* p_fill,
                           IDrawingAttribute* p_stroke) override;
  void cmdDraw2DPathBuffer(IDevicePathBuffer* p_path, const Matrix3x3<float>* p_transform,
                           IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_fill,
                           IDrawingAttribute* p_stroke) override;
  void cmdDraw2DText(const String& p_text, ZOR_GRAPHICS_CONTEXT_TEXT_PARAMETERS_AFTER_TEXT) override;
  void cmdDraw2DTextByRef(String* p_text, ZOR_GRAPHICS_CONTEXT_TEXT_PARAMETERS_AFTER_TEXT) override;
  IDraw3DRenderingLayer* beginDraw3DRenderingLayer(IDraw3DRenderingLayer* p_layer,
                                                   const Draw3DEnvironment& p_environment) override;
  void endDraw3DRenderingLayer() override;
  void cmdDraw3DVertexBuffer(IDeviceVertexBuffer* p_vertices, IDeviceIndexBuffer* p_indices, uint32_t p_first,
                             uint32_t p_count, const Matrix4x4<float>* p_transform,
                             IMaterialGraphicsAttribute* p_material, IDeviceUniformBuffer* p_uniformBuffer,
                             IDeviceStorageBuffer* p_storageBuffer) override;
  void cmdDraw3DClearDepthBuffer(const Rect<float>& p_rect, float p_depth) override;

  bool_t beginFrameRendering(const ColorRGBA<float>& p_clearColor, float p_clearDepth) override;
  // Callbacks queued by a callback wait for the next frame.
  void endFrameRendering(bool_t p_present) override;
  void setViewport(const Rect<int>& p_viewport) override;
  void setScissor(const Rect<int>& p_scissor) override;
  void setDisplayScaling(double p_scaling) override;
  void clearColor(const ColorRGBA<float>& p_color) override;
  void clearDepth(float p_depth) override;
  void drawFilterColorMask(const ColorRGBA<float>& p_color) override;
  void drawFilterImageMask(IDeviceImageTexture2D* p_mask, float p_value) override;
  void drawFilterGaussianBlur(float p_radius) override;
  void draw2DRenderingLayer(IDraw2DRenderingLayer* p_layer) override;
  void draw3DRenderingLayer(IDraw3DRenderingLayer* p_layer) override;
  // The data's reference passes to the context.
  bool_t pushBackEndFrameCallback(EndFrameCallback_FUNC p_callback, RefCountedData* p_data) override;
  GraphicsContextReserved* getGraphicsContextReserved() const override { return getLevelReserved(); }

  // The cached face for p_font (made on first use and marked used for this frame), its glyph set
  // updated with the code points of p_text, space, full stop and p_extraCharacter (unless -2).
  // Null when the device cannot make the face. Not an interface operation.
  IDeviceFontFace* updateFontFaceForRendering(const String& p_text, const FontDescription& p_font,
                                              HashMap<uint32_t, uint32_t>& p_usedGlyphs, uint32_t p_extraCharacter);

 private:
  // Records a text command over p_text, whose reference the command takes over.
  void recordText(String* p_text, ZOR_GRAPHICS_CONTEXT_TEXT_PARAMETERS_AFTER_TEXT);
  // Lays one recorded text out into the layer's buffer (text_composition.cpp).
  void composeText(IDeviceCommandBuffer2D* p_buffer, ComposedDraw2DTextCommand* p_command);
  // The context as its callers see it, so an outer wrapper sees the inner calls.
  IGraphicsContext* self();
  // A new drawing attribute over the colour material showing p_color; a stroke also takes the
  // thickness and whether it follows the display scaling.
  IDrawingAttribute* createColorAttribute(const ColorRGBA<float>& p_color, bool_t p_stroke, float p_thickness,
                                          bool_t p_thicknessFlag);
  void buildColorMaterial();
};

// The one UTF-8 scan of the context's text work: the code point at p_text[*p_position] of a text
// of p_length bytes, *p_position moved past it. FALSE, nothing read past the text, for a bad lead
// byte, a continuation byte that is not 10xxxxxx, or a sequence the end of the text cuts.
bool_t zor_decodeUTF8(const char* p_text, size_t p_length, size_t& p_position, uint32_t& p_codePoint);

}  // namespace zor
