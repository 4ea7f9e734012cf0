// The drawing front end that programs use: it holds one device, checks the order of calls, keeps
// the current rendering layers, caches device font faces by description and hands resource work
// to the device. Recording works on the current layer between frames, drawing the layers inside a
// frame. Operations that share a device operation's name take its arguments without the command
// buffer.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/containers_fwd.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/layout/rect.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/vector2.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/records/text_enums.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/string.h"

namespace zor {

class FontDescription;
class IImage;
class ISharedTexture;
class IWindow;
class TextPage;
template <typename K>
class IHashMapOfObjects;
template <typename T>
class Shape2D;

// Receives a text command's layout results for the object and the name it was given with.
typedef void (*Draw2DTextFeedback_FUNC)(const IObject* p_object, const String& p_name,
                                        const Draw2DTextFeedback& p_feedback);
// Runs once at the end of the frame it was queued in; its data loses one reference afterwards.
typedef void (*EndFrameCallback_FUNC)(RefCountedData* p_data);

#define ZOR_GRAPHICS_CONTEXT_TEXT_PARAMETERS_AFTER_TEXT                                                              \
  TextIndentationEnum p_indentation, const FontDescription &p_font, const TextPage &p_page,                          \
      const Rect<float> &p_bounds, float p_scale, const Matrix3x3<float> *p_transform,                               \
      IDeviceUniformBuffer *p_uniformBuffer, IDrawingAttribute *p_attribute1, IDrawingAttribute *p_attribute2,       \
      IDrawingAttribute *p_attribute3, IDrawingAttribute *p_attribute4, Draw2DTextFeedback_FUNC p_feedback,          \
      IObject *p_feedbackObject, const String &p_feedbackName, const PointerFeedbackQuery *p_query

#define ZOR_GRAPHICS_CONTEXT_OPERATIONS(X)                                                                             \
  X(PLAIN, IGraphicsDevice*, getDevice, (bool_t p_addRef), (p_addRef), const)                                          \
  /* Refused once the context is initialised. */                                                                       \
  X(PLAIN, void, setDevice, (IGraphicsDevice* p_device), (p_device), )                                                 \
  X(CHECKED, bool_t, initialize, (IWindow* p_window, const GraphicsDeviceSettings& p_settings), (p_window, p_settings), ) \
  X(CHECKED, bool_t, deinitialize, (), (), )                                                                           \
  X(PLAIN, IDeviceDrawable*, createWindowDrawable, (IWindow* p_window), (p_window), )                                  \
  X(PLAIN, IDeviceDrawable*, createOffscreenDrawable, (int32_t p_width, int32_t p_height, PixelFormatEnum p_format),  \
    (p_width, p_height, p_format), )                                                                                   \
  X(CHECKED, bool_t, setDrawableForRendering, (IDeviceDrawable* p_drawable), (p_drawable), )                           \
  X(CHECKED, bool_t, prepareForRendering, (), (), )                                                                    \
  X(PLAIN, IImage*, captureFramebufferToImage, (IImage* p_image), (p_image), )                                         \
  X(CHECKED, bool_t, setFramebuffer,                                                                                   \
    (IDeviceImageTexture2D* p_color, IDeviceImageTexture2D* p_depth, IDeviceImageTexture2D* p_stencil),                \
    (p_color, p_depth, p_stencil), )                                                                                   \
  X(CHECKED, bool_t, setFramebuffer,                                                                                   \
    (const List<IDeviceImageTexture2D*>& p_colors, IDeviceImageTexture2D* p_depth, IDeviceImageTexture2D* p_stencil),  \
    (p_colors, p_depth, p_stencil), )                                                                                  \
  X(CHECKED, bool_t, calculateImageExtents,                                                                            \
    (IDrawingAttribute* p_attribute, RectSize<float>& p_size, bool_t& p_flag, bool_t* p_state),                        \
    (p_attribute, p_size, p_flag, p_state), )                                                                          \
  X(CHECKED, bool_t, calculateTextExtents,                                                                             \
    (const String& p_text, const FontDescription& p_font, Rect<float>& p_extents, Vector2<float>& p_advance),          \
    (p_text, p_font, p_extents, p_advance), )                                                                          \
  X(CHECKED, bool_t, updateDeviceTexture2DSubImage,                                                                    \
    (IDeviceImageTexture2D* p_texture, const Rect<int>& p_source, const Array<Rect<int>>* p_changed, int32_t p_x,      \
     int32_t p_y, IImage* p_image),                                                                                    \
    (p_texture, p_source, p_changed, p_x, p_y, p_image), )                                                             \
  X(CHECKED, bool_t, copyDeviceTexture2D,                                                                              \
    (IDeviceImageTexture2D* p_destination, const Rect<int>& p_source, const Array<Rect<int>>* p_changed, int32_t p_x, \
     int32_t p_y, IDeviceImageTexture2D* p_sourceTexture),                                                             \
    (p_destination, p_source, p_changed, p_x, p_y, p_sourceTexture), )                                                 \
  X(PLAIN, IDeviceImageTexture2D*, createDeviceImageTexture2DFromImage,                                                \
    (int32_t p_width, int32_t p_height, PixelFormatEnum p_format, IImage* p_image),                                    \
    (p_width, p_height, p_format, p_image), )                                                                          \
  X(PLAIN, IDeviceImageTexture2D*, createDeviceImageTexture2DFromSharedTexture, (ISharedTexture* p_shared),            \
    (p_shared), )                                                                                                      \
  X(CHECKED, bool_t, updateImageTexture2D, (IDeviceImageTexture2D* p_texture, IImageTexture2D* p_source),              \
    (p_texture, p_source), )                                                                                           \
  X(PLAIN, IDeviceImageTexture2D*, createDeviceImageTexture2D, (IImageTexture2D* p_source), (p_source), )              \
  X(CHECKED, bool_t, updateDeviceMaterial,                                                                             \
    (IDeviceMaterial* p_deviceMaterial, IMaterial* p_material, const IHashMapOfObjects<IObject*>* p_deviceTextures),   \
    (p_deviceMaterial, p_material, p_deviceTextures), )                                                                \
  X(PLAIN, IDeviceMaterial*, createDeviceMaterial,                                                                     \
    (IMaterial* p_material, const IHashMapOfObjects<IObject*>* p_deviceTextures), (p_material, p_deviceTextures), )    \
  X(CHECKED, bool_t, updateDevicePathBufferFromShape2D,                                                                \
    (IDevicePathBuffer* p_buffer, Shape2D<float>* p_shape, const Rect<float>& p_bounds), (p_buffer, p_shape, p_bounds), ) \
  X(PLAIN, IDevicePathBuffer*, createDevicePathBufferFromShape2D, (Shape2D<float>* p_shape, const Rect<float>& p_bounds), \
    (p_shape, p_bounds), )                                                                                             \
  X(CHECKED, bool_t, updateDeviceVertexBufferSubData,                                                                  \
    (IDeviceVertexBuffer* p_buffer, size_t p_offset, size_t p_size, void* p_data), (p_buffer, p_offset, p_size, p_data), ) \
  X(PLAIN, IDeviceVertexBuffer*, createDeviceVertexBuffer,                                                             \
    (const SortedMap<uint32_t, VertexAttributeInfo>& p_layout, size_t p_size, void* p_data), (p_layout, p_size, p_data), ) \
  X(CHECKED, bool_t, updateDeviceIndexBufferSubData,                                                                   \
    (IDeviceIndexBuffer* p_buffer, size_t p_offset, size_t p_size, void* p_data), (p_buffer, p_offset, p_size, p_data), ) \
  X(PLAIN, IDeviceIndexBuffer*, createDeviceIndexBuffer, (VariableTypeEnum p_indexType, size_t p_size, void* p_data),  \
    (p_indexType, p_size, p_data), )                                                                                   \
  X(CHECKED, bool_t, updateDeviceUniformBuffer,                                                                        \
    (IDeviceUniformBuffer* p_buffer, IUniformBuffer* p_values, const IUniformBufferDescriptor* p_descriptor),          \
    (p_buffer, p_values, p_descriptor), )                                                                              \
  X(PLAIN, IDeviceUniformBuffer*, createDeviceUniformBuffer,                                                           \
    (IUniformBuffer* p_values, const IUniformBufferDescriptor* p_descriptor), (p_values, p_descriptor), )              \
  X(CHECKED, bool_t, updateDeviceStorageBufferSubData,                                                                 \
    (IDeviceStorageBuffer* p_buffer, size_t p_offset, size_t p_size, void* p_data),                                    \
    (p_buffer, p_offset, p_size, p_data), )                                                                            \
  X(PLAIN, IDeviceStorageBuffer*, createDeviceStorageBuffer, (size_t p_size, void* p_data), (p_size, p_data), )        \
  X(PLAIN, IDraw2DRenderingLayer*, createWindowDecorationLayer, (), (), )                                              \
  /* Makes p_layer (a new one when null) the current 2D layer; null when refused. */                                   \
  X(PLAIN, IDraw2DRenderingLayer*, beginDraw2DRenderingLayer,                                                          \
    (IDraw2DRenderingLayer* p_layer, const Draw2DEnvironment& p_environment), (p_layer, p_environment), )              \
  X(PLAIN, void, endDraw2DRenderingLayer, (), (), )                                                                    \
  X(PLAIN, void, cmdDraw2DSetClipRect, (const Rect<float>& p_clip, const Matrix3x3<float>& p_transform),               \
    (p_clip, p_transform), )                                                                                           \
  X(PLAIN, void, cmdDraw2DRestoreClipRect, (const Rect<float>& p_clip, const Matrix3x3<float>& p_transform),           \
    (p_clip, p_transform), )                                                                                           \
  X(PLAIN, void, cmdDraw2DLine,                                                                                        \
    (const Rect<float>& p_bounds, const Vector2<float>& p_from, const Vector2<float>& p_to, double p_width,            \
     bool_t p_flag, const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,                        \
     IDrawingAttribute* p_stroke),                                                                                     \
    (p_bounds, p_from, p_to, p_width, p_flag, p_transform, p_uniformBuffer, p_stroke), )                               \
  /* The context builds the stroke attribute from the colour. */                                                       \
  X(PLAIN, void, cmdDraw2DLineColor,                                                                                   \
    (const Vector2<float>& p_from, const Vector2<float>& p_to, double p_width, bool_t p_flag,                          \
     const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer, const ColorRGBA<float>& p_color,      \
     float p_value, bool_t p_state),                                                                                   \
    (p_from, p_to, p_width, p_flag, p_transform, p_uniformBuffer, p_color, p_value, p_state), )                        \
  X(PLAIN, void, cmdDraw2DRect,                                                                                        \
    (const Rect<float>& p_bounds, const Rect<float>& p_rect, const Matrix3x3<float>* p_transform,                      \
     IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke),                   \
    (p_bounds, p_rect, p_transform, p_uniformBuffer, p_fill, p_stroke), )                                              \
  X(PLAIN, void, cmdDraw2DRectColor,                                                                                   \
    (const Rect<float>& p_rect, const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,            \
     ColorRGBA<float>* p_fill, ColorRGBA<float>* p_stroke, float p_value, bool_t p_flag),                              \
    (p_rect, p_transform, p_uniformBuffer, p_fill, p_stroke, p_value, p_flag), )                                       \
  X(PLAIN, void, cmdDraw2DFramedRect,                                                                                  \
    (const Rect<float>& p_bounds, bool_t p_flag, const Rect<float>& p_rect1, const Rect<float>& p_rect2,               \
     const Rect<float>& p_rect3, const Rect<float>& p_rect4, const Rect<float>& p_rect5,                               \
     const Matrix3x3<float>& p_transform, IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke),                     \
    (p_bounds, p_flag, p_rect1, p_rect2, p_rect3, p_rect4, p_rect5, p_transform, p_fill, p_stroke), )                  \
  X(PLAIN, void, cmdDraw2DPathBuffer,                                                                                  \
    (IDevicePathBuffer* p_path, const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,            \
     IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke),                                                          \
    (p_path, p_transform, p_uniformBuffer, p_fill, p_stroke), )                                                        \
  /* The feedback function, when given, receives the layout results for the object and name. */                        \
  X(PLAIN, void, cmdDraw2DText, (const String& p_text, ZOR_GRAPHICS_CONTEXT_TEXT_PARAMETERS_AFTER_TEXT),               \
    (p_text, p_indentation, p_font, p_page, p_bounds, p_scale, p_transform, p_uniformBuffer, p_attribute1,             \
     p_attribute2, p_attribute3, p_attribute4, p_feedback, p_feedbackObject, p_feedbackName, p_query), )               \
  X(PLAIN, void, cmdDraw2DTextByRef, (String* p_text, ZOR_GRAPHICS_CONTEXT_TEXT_PARAMETERS_AFTER_TEXT),                \
    (p_text, p_indentation, p_font, p_page, p_bounds, p_scale, p_transform, p_uniformBuffer, p_attribute1,             \
     p_attribute2, p_attribute3, p_attribute4, p_feedback, p_feedbackObject, p_feedbackName, p_query), )               \
  X(PLAIN, IDraw3DRenderingLayer*, beginDraw3DRenderingLayer,                                                          \
    (IDraw3DRenderingLayer* p_layer, const Draw3DEnvironment& p_environment), (p_layer, p_environment), )              \
  X(PLAIN, void, endDraw3DRenderingLayer, (), (), )                                                                    \
  X(PLAIN, void, cmdDraw3DVertexBuffer,                                                                                \
    (IDeviceVertexBuffer* p_vertices, IDeviceIndexBuffer* p_indices, uint32_t p_first, uint32_t p_count,               \
     const Matrix4x4<float>* p_transform, IMaterialGraphicsAttribute* p_material,                                      \
     IDeviceUniformBuffer* p_uniformBuffer, IDeviceStorageBuffer* p_storageBuffer),                                    \
    (p_vertices, p_indices, p_first, p_count, p_transform, p_material, p_uniformBuffer, p_storageBuffer), )            \
  X(PLAIN, void, cmdDraw3DClearDepthBuffer, (const Rect<float>& p_rect, float p_depth), (p_rect, p_depth), )           \
  X(CHECKED, bool_t, beginFrameRendering, (const ColorRGBA<float>& p_clearColor, float p_clearDepth),                  \
    (p_clearColor, p_clearDepth), )                                                                                    \
  /* Ends the frame on the device, then runs the callbacks queued for it. */                                           \
  X(PLAIN, void, endFrameRendering, (bool_t p_present), (p_present), )                                                 \
  X(PLAIN, void, setViewport, (const Rect<int>& p_viewport), (p_viewport), )                                           \
  X(PLAIN, void, setScissor, (const Rect<int>& p_scissor), (p_scissor), )                                              \
  X(PLAIN, void, setDisplayScaling, (double p_scaling), (p_scaling), )                                                 \
  X(PLAIN, void, clearColor, (const ColorRGBA<float>& p_color), (p_color), )                                           \
  X(PLAIN, void, clearDepth, (float p_depth), (p_depth), )                                                             \
  X(PLAIN, void, drawFilterColorMask, (const ColorRGBA<float>& p_color), (p_color), )                                  \
  X(PLAIN, void, drawFilterImageMask, (IDeviceImageTexture2D* p_mask, float p_value), (p_mask, p_value), )             \
  X(PLAIN, void, drawFilterGaussianBlur, (float p_radius), (p_radius), )                                               \
  X(PLAIN, void, draw2DRenderingLayer, (IDraw2DRenderingLayer* p_layer), (p_layer), )                                  \
  X(PLAIN, void, draw3DRenderingLayer, (IDraw3DRenderingLayer* p_layer), (p_layer), )                                  \
  /* Always true. */                                                                                                   \
  X(PLAIN, bool_t, pushBackEndFrameCallback, (EndFrameCallback_FUNC p_callback, RefCountedData* p_data),               \
    (p_callback, p_data), )                                                                                            \
  X(PLAIN, GraphicsContextReserved*, getGraphicsContextReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IGraphicsContext, IObject, ZOR_GRAPHICS_CONTEXT_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IGraphicsContext, "GraphicsContext", Graphics, GRAPHICS_CONTEXT)
