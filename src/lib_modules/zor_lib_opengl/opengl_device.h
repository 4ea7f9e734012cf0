// OpenGLDevice, the OpenGL graphics device: a 4.3 compatibility context made through GLX on an X11
// window or through EGL on a Wayland window, current on the thread that initialised it, on which
// every later operation must run. It clears and presents frames, compiles the generated GLSL after
// adapting it to the OpenGL profile, and holds buffers, image textures, uniform buffers, path
// buffers, the programs of materials and font faces. It draws 2D command buffers, bitmap text
// among them, and the whole-frame filters; offscreen drawables and frame capture are not
// available on it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "lib_modules/zor_lib_opengl/opengl_buffers.h"
#include "lib_modules/zor_lib_opengl/opengl_functions.h"
#include "zor_common/base/types.h"
#include "zor_common/graphics/device/i_glsl_generator.h"
#include "zor_common/programs/i_program_compiler.h"
#include "zor_common/reflection/class_guids_lib_opengl.h"
#include "zor_common/wrappers/w_graphics_device.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_graphics/backend/device_conventions.h"
#include "zor_graphics/backend/device_text_layout.h"

namespace zor {

class OpenGLImageTexture2D;
class OpenGLMaterial;
class OpenGLPathBuffer;
class OpenGLDraw2DLineCommand;
class OpenGLDraw2DRectCommand;
class OpenGLDraw2DPathBufferCommand;
class OpenGLDraw2DTextCommand;

struct OpenGLDeviceLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenGLDevice", ZOR_OPENGL_DEVICE_CLASS_GUID)
};

class OpenGLDevice : public GraphicsDeviceT<OpenGLDevice, OpenGLDeviceLevel, DeviceBackEndEnum::OPENGL> {
 public:
  OpenGLDevice();
  ~OpenGLDevice() override;

  bool_t initialize(IWindow* p_window, const GraphicsDeviceSettings& p_settings) override;
  uint32_t getPreferredBlockWidth() const override { return 1; }
  uint32_t getPreferredBlockHeight() const override { return 1; }
  IDeviceDrawable* createWindowDrawable(IWindow* p_window) override;
  IDeviceDrawable* createOffscreenDrawable(int32_t, int32_t, PixelFormatEnum) override { return nullptr; }
  bool_t setDrawableForRendering(IDeviceDrawable* p_drawable) override;
  bool_t prepareForRendering() override { return m_conventions.getState().m_initialized; }

  // Font faces keep their glyph bitmaps in 512 x 512 atlases made as glyphs need them.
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
  IDeviceImageTexture2D* createDeviceImageTexture2DFromSharedTexture(ISharedTexture* p_shared) override;
  bool_t updateImageTexture2D(IDeviceImageTexture2D* p_texture, IImageTexture2D* p_source) override;
  IDeviceImageTexture2D* createDeviceImageTexture2D(IImageTexture2D* p_source) override;
  bool_t deleteDeviceImageTexture2D(IDeviceImageTexture2D* p_texture) override;

  bool_t updateDeviceVertexBufferSubData(IDeviceVertexBuffer* p_buffer, size_t p_offset, size_t p_size,
                                         void* p_data) override;
  IDeviceVertexBuffer* createDeviceVertexBuffer(const SortedMap<uint32_t, VertexAttributeInfo>& p_attributes,
                                                size_t p_size, void* p_data) override;
  bool_t deleteDeviceVertexBuffer(IDeviceVertexBuffer* p_buffer) override;
  bool_t updateDeviceIndexBufferSubData(IDeviceIndexBuffer* p_buffer, size_t p_offset, size_t p_size,
                                        void* p_data) override;
  IDeviceIndexBuffer* createDeviceIndexBuffer(VariableTypeEnum p_type, size_t p_size, void* p_data) override;
  bool_t deleteDeviceIndexBuffer(IDeviceIndexBuffer* p_buffer) override;
  bool_t updateDeviceStorageBufferSubData(IDeviceStorageBuffer* p_buffer, size_t p_offset, size_t p_size,
                                          void* p_data) override;
  IDeviceStorageBuffer* createDeviceStorageBuffer(size_t p_size, void* p_data) override;
  bool_t deleteDeviceStorageBuffer(IDeviceStorageBuffer* p_buffer) override;

  bool_t updateDeviceMaterial(IDeviceMaterial* p_deviceMaterial, IMaterial* p_material,
                              const IHashMapOfObjects<IObject*>* p_deviceTextures) override;
  IDeviceMaterial* createDeviceMaterial(IMaterial* p_material, const IHashMapOfObjects<IObject*>* p_deviceTextures) override;
  bool_t deleteDeviceMaterial(IDeviceMaterial* p_deviceMaterial) override;
  // (Re)builds the material's program; a failure leaves it without one.
  bool_t refreshMaterial(OpenGLMaterial* p_material);
  // Points the program's samplers at the units the draws bind their textures to, once at link.
  void bindSamplerUnits(OpenGLMaterial* p_material);
  bool_t updateDeviceUniformBuffer(IDeviceUniformBuffer* p_buffer, IUniformBuffer* p_values,
                                   const IUniformBufferDescriptor* p_descriptor) override;
  IDeviceUniformBuffer* createDeviceUniformBuffer(IUniformBuffer* p_values,
                                                  const IUniformBufferDescriptor* p_descriptor) override;
  bool_t deleteDeviceUniformBuffer(IDeviceUniformBuffer* p_buffer) override;
  bool_t updateDevicePathBufferFromShape2D(IDevicePathBuffer* p_buffer, Shape2D<float>* p_shape,
                                           const Rect<float>& p_bounds) override;
  IDevicePathBuffer* createDevicePathBufferFromShape2D(Shape2D<float>* p_shape, const Rect<float>& p_bounds) override;
  bool_t deleteDevicePathBuffer(IDevicePathBuffer* p_buffer) override;

  // Whole-frame filters, each one full-screen triangle; the blur is a horizontal then a vertical
  // pass through an offscreen framebuffer. Silent outside a frame.
  void drawFilterColorMask(const ColorRGBA<float>& p_color) override;
  void drawFilterImageMask(IDeviceImageTexture2D* p_mask, float p_opacity) override;
  void drawFilterGaussianBlur(float p_radius) override;
  // The filter programs and the blur targets, made by the first filter that needs them.
  bool_t initFilterPrograms();
  bool_t ensureBlurTargets();
  void drawFullScreenTriangle(GLuint p_program);
  void releaseFilterResources();
  GLuint getBlurProgram() const { return m_blurProgram; }
  GLuint getBlurTexture(uint32_t p_index) const { return m_blurTextures[p_index & 1]; }

  // 2D command buffers: recorded inside or outside frames, drawn by each execution anew, nested
  // clips counted in the stencil buffer.
  IDeviceCommandBuffer2D* beginCommandBuffer2D(IDeviceCommandBuffer2D* p_update,
                                               const Draw2DEnvironment& p_environment) override;
  void endCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer) override;
  void cmdDraw2DSetClipRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                            const Matrix3x3<float>& p_transform) override;
  void cmdDraw2DRestoreClipRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                                const Matrix3x3<float>& p_transform) override;
  void cmdDraw2DLine(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds, const Vector2<float>& p_from,
                     const Vector2<float>& p_to, double p_bendPercentage, bool_t p_shape,
                     const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                     IDrawingAttribute* p_stroke) override;
  void cmdDraw2DRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds, const Rect<float>& p_rect,
                     const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                     IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke) override;
  void cmdDraw2DFramedRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds, bool_t p_stretch,
                           const Rect<float>& p_cropRect, const Rect<float>& p_overRect, const Rect<float>& p_outerRect,
                           const Rect<float>& p_innerRect, const Rect<float>& p_filledRect,
                           const Matrix3x3<float>& p_transform, IDrawingAttribute* p_fill,
                           IDrawingAttribute* p_frame) override;
  void cmdDraw2DPathBuffer(IDeviceCommandBuffer2D* p_buffer, IDevicePathBuffer* p_path,
                           const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                           IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke) override;
  // Bitmap text only: path text is neither measured nor recorded.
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

  // A rectangle, or the quad a path is filled or stroked in, drawn with the program of the
  // attribute's material; FALSE when the attribute has none (the caller falls back).
  bool_t draw2DRectMaterial(GLuint p_vertexBuffer, const Matrix3x3<float>& p_transform, const Rect<float>& p_reference,
                            const Rect<float>& p_rect, IDrawingAttribute* p_attribute, bool_t p_stroke,
                            OpenGLPathBuffer* p_pathBuffer);
  // The same, FALSE at once for an attribute that is null, disabled or carries no material.
  bool_t drawEnabledRectMaterial(GLuint p_vertexBuffer, const Matrix3x3<float>& p_transform,
                                 const Rect<float>& p_reference, const Rect<float>& p_rect,
                                 IDrawingAttribute* p_attribute, bool_t p_stroke, OpenGLPathBuffer* p_pathBuffer);
  // Units 6 (mask) and 7 (light volume) and the material's textures from unit 8 on; the program's
  // samplers read these units since its link.
  void bindMaterialTextures(OpenGLMaterial* p_material, IMaterialGraphicsAttribute* p_attribute,
                            IDeviceImageTexture2D* p_lightVolume);
  void bindStorageTexture(OpenGLMaterial* p_material, GLuint p_unit, IDeviceStorageBuffer* p_storage);
  // The texture a material slot draws with; the device's empty texture stands for the default.
  OpenGLImageTexture2D* resolveMaterialTexture(IMaterialGraphicsAttribute* p_attribute, int32_t p_slot,
                                               uint32_t p_textureIndex);
  OpenGLImageTexture2D* getFirstMaterialTexture(IMaterialGraphicsAttribute* p_attribute);

  bool_t beginFrameRendering(const ColorRGBA<float>& p_clearColor, float p_clearDepth) override;
  void endFrameRendering(bool_t p_present) override;
  void setViewport(const Rect<int>& p_viewport) override;
  void setScissor(const Rect<int>& p_scissor) override;
  void setDisplayScaling(double p_scaling) override { m_conventions.getState().m_displayScaling = p_scaling; }
  void clearColor(const ColorRGBA<float>& p_color) override;
  void clearDepth(float p_depth) override;

  // The pixel size of the current drawable, 0 x 0 without one; follows its window each time a
  // drawable is set for rendering.
  void updateFramebufferSize();
  // A top-left rectangle in OpenGL's bottom-left window coordinates (unchanged without a height).
  Rect<int> flipRectY(const Rect<int>& p_rect) const;
  int32_t getFramebufferWidth() const { return m_framebufferWidth; }
  int32_t getFramebufferHeight() const { return m_framebufferHeight; }

  // The generated GLSL 450 in the 4.3 compatibility profile: push-constant blocks become uniform
  // blocks at bindings 12 (vertex) and 13 (fragment), their members at std140 offsets.
  // Idempotent.
  static String adaptShaderSource(const String& p_source, ShaderStageEnum p_stage);
  // 0 on failure, the driver's log and the adapted text logged; no shader is left behind.
  GLuint compileShader(ShaderStageEnum p_stage, const String& p_source);
  // The shaders stay attached; the caller deletes them. 0 on failure, nothing left behind.
  GLuint linkProgram(GLuint p_vertexShader, GLuint p_fragmentShader);
  void bindUniformBlock(GLuint p_program, const char* p_blockName, GLuint p_binding);
  // The solid-colour program and, when asked, the textured one, each made once.
  bool_t createFixedPrograms(bool_t p_textured);
  GLuint getSolidColorProgram() const { return m_solidColorProgram; }
  GLuint getTexturedProgram() const { return m_texturedProgram; }

  IGLSLGenerator* getGLSLGenerator() const { return m_glslGenerator; }
  // Whether storage buffers live in integer textures, as the generator's target reads them.
  bool_t storageInTextures() const;
  const DeviceConventions& getConventions() const { return m_conventions; }
  GLXContext getGLXContext() const { return m_glxContext; }
  EGLContext getEGLContext() const { return m_eglContext; }
  EGLDisplay getEGLDisplay() const { return m_eglDisplay; }
  EGLConfig getEGLConfig() const { return m_eglConfig; }

  // A uniform buffer for the 2D and 3D executions, bound to its binding index.
  bool_t createUniformBufferObject(GLuint p_bindingIndex, size_t p_size, const void* p_data, GLuint& p_buffer);

 private:
  // The silent checks of the text operations after cmdDraw2DText: initialised, outside a frame,
  // buffer and command present, the buffer exactly this device's and the command of its class.
  OpenGLDraw2DTextCommand* findTextCommand(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command) const;
  // Initialised, buffer present and of this device's class; no frame check.
  bool_t checkRecording2D(const char* p_function, IDeviceCommandBuffer2D* p_buffer) const;
  void recordClipRect(const char* p_function, IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                      const Matrix3x3<float>& p_transform, bool_t p_restore);
  void drawLine(GLuint p_program, GLint p_colorLocation, const Matrix3x3<float>& p_m,
                const OpenGLDraw2DLineCommand* p_line);
  void drawRect(GLuint p_program, GLint p_colorLocation, GLuint p_pointBuffer, const Matrix3x3<float>& p_m,
                const OpenGLDraw2DRectCommand* p_rect);
  void drawPath(GLuint p_pointBuffer, const OpenGLDraw2DPathBufferCommand* p_command);
  bool_t initializeGLX(IWindow* p_window);
  // The context on p_display made current on p_window and accepted; FALSE with nothing of it left.
  bool_t createGLXContext(Display* p_display, Window p_window);
  bool_t initializeEGL(IWindow* p_window);
  bool_t initEmptyImageTexture2D();
  void releaseDeviceObjects();
  // The device's own fallback resources name it as their owner, as every resource does; that
  // reference is given back at once so that the device and its resources do not keep each other
  // alive, and taken again just before the resource is released.
  void holdOwnResource(IObject* p_resource);
  template <typename R>
  void dropOwnResource(R*& p_resource) {
    if (p_resource != nullptr) {
      addRef();
      p_resource->release();
      p_resource = nullptr;
    }
  }

  DeviceConventions m_conventions;
  DeviceFontCache m_fonts;
  int32_t m_framebufferWidth = 0;
  int32_t m_framebufferHeight = 0;
  IGLSLGenerator* m_glslGenerator = nullptr;
  GLuint m_solidColorProgram = 0;
  GLuint m_texturedProgram = 0;
  // The vertices and the two push-constant blocks of each material rectangle, written in turn.
  OpenGLStreamBuffer m_materialVertexStream{GL_ARRAY_BUFFER, size_t{1} << 18};
  OpenGLStreamBuffer m_pushBlockStream{GL_UNIFORM_BUFFER, size_t{1} << 18};
  size_t m_uniformOffsetAlignment = 0;
  GLuint m_filterVertexArray = 0;
  GLuint m_colorMaskProgram = 0;
  GLuint m_imageMaskProgram = 0;
  GLuint m_blurProgram = 0;
  GLuint m_blurFramebuffer = 0;
  GLuint m_blurTextures[2] = {0, 0};
  int32_t m_blurTextureWidth = 0;
  int32_t m_blurTextureHeight = 0;
  IDeviceImageTexture2D* m_emptyImageTexture2D = nullptr;
  GLuint m_textureCopyFramebuffer = 0;
  IDeviceStorageBuffer* m_emptyPathContoursStorageBuffer = nullptr;
  IDeviceStorageBuffer* m_emptyPathSegmentsStorageBuffer = nullptr;
  // The device's own connection to the window's X server, every GLX call's; closed with the
  // context.
  Display* m_x11Display = nullptr;
  GLXContext m_glxContext = nullptr;
  Window m_glxDrawable = 0;
  EGLDisplay m_eglDisplay = EGL_NO_DISPLAY;
  EGLConfig m_eglConfig = nullptr;
  EGLContext m_eglContext = EGL_NO_CONTEXT;
  EGLSurface m_eglSurface = EGL_NO_SURFACE;
  EGLSurface m_eglCurrentSurface = EGL_NO_SURFACE;
  wl_egl_window* m_eglWindow = nullptr;

 public:
  // 3D command buffers: recorded outside frames, their environment kept as values, and walked by
  // each execution, which makes its uniform blocks and vertex arrays for the moment.
  IDeviceCommandBuffer3D* beginCommandBuffer3D(IDeviceCommandBuffer3D* p_update,
                                               const Draw3DEnvironment& p_environment) override;
  void endCommandBuffer3D(IDeviceCommandBuffer3D* p_buffer) override;
  void cmdDraw3DVertexBuffer(IDeviceCommandBuffer3D* p_buffer, IDeviceVertexBuffer* p_vertexBuffer,
                             IDeviceIndexBuffer* p_indexBuffer, uint32_t p_firstIndex, uint32_t p_indexCount,
                             const Matrix4x4<float>* p_transform, IMaterialGraphicsAttribute* p_material,
                             IDeviceUniformBuffer* p_uniformBuffer, IDeviceStorageBuffer* p_storageBuffer) override;
  void cmdDraw3DClearDepthBuffer(IDeviceCommandBuffer3D* p_buffer, const Rect<float>& p_rect, float p_depth) override;
  void execCommandBuffer3D(IDeviceCommandBuffer3D* p_buffer) override;

 private:
  void drawVertexBuffer3D(const class OpenGLCommandBuffer3D* p_buffer,
                          const class OpenGLDraw3DVertexBufferCommand* p_command);
  void bindStorage3D(class OpenGLMaterial* p_material, IDeviceStorageBuffer* p_storage);
};

}  // namespace zor
