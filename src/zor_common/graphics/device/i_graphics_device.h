// The rendering device: it owns the graphics API state, creates the device-side resources, records
// draw commands into command buffers and executes them, one frame at a time. The device back ends
// derive from its wrapper; the graphics module's default device answers every operation with
// nothing done.
//
// Object results of the create operations belong to the caller. The operations follow IObject's
// and their order is frozen: objects cross between the program and its plug-ins.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/containers_fwd.h"
#include "zor_common/graphics/values/graphics_device_type_enum.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/layout/rect.h"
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

// A forward declaration is enough for the types named here, because the operations below take and
// answer them only through pointers and references, which need no complete type. Code that calls a
// member of one of them, copies it or creates it has to include its own header. An operation that
// took or answered one of them by value could still be declared, but a back end defining it or a
// caller using it would then need the full definition.
class FontDescription;
// Serves in both directions: the texture operations read pixels from an image, while
// captureFramebufferToImage takes one and also answers one. Callers of the capture should go on
// with the answered pointer instead of assuming that it is the one they passed in.
class IImage;
// Named by createDeviceImageTexture2DFromSharedTexture alone. The result has the same interface
// type as a texture made from an image, so the update, copy, mask and delete operations accept
// either kind and a back end cannot tell them apart by the static type.
class ISharedTexture;
// Reaches the device twice: through initialize, and through createWindowDrawable for a drawable
// bound to a window. An offscreen drawable is made from a width, a height and a pixel format
// instead. Both create operations answer an IDeviceDrawable, so setDrawableForRendering takes
// either one.
class IWindow;
// Passed to cmdDraw2DText as a pointer to const, so the device can read the page through it but
// not change it.
class TextPage;
// The parameter list has to match the template's definition: one type parameter. The material
// operations name IHashMapOfObjects<IObject*> only behind a pointer to const, which does not
// instantiate the template, so this header compiles without the definition. A back end that looks
// up a texture in the map has to include it.
template <typename K>
class IHashMapOfObjects;
// The path buffer operations use only Shape2D<float>, and only through a pointer, so nothing is
// instantiated here. The pointer is not to const, so a caller cannot pass a shape it holds as
// const. The bounds travel beside the shape as a separate argument.
template <typename T>
class Shape2D;

// Each entry has six arguments: kind, result, name, parameters, argument names and qualifier. For
// initialize these are CHECKED, bool_t, initialize, two parameters, (p_window, p_settings) and an
// empty qualifier, so the comma before the closing parenthesis must stay. Parentheses keep the
// commas of a parameter list, or of HashMap<uint32_t, uint32_t>, inside one argument; a result
// type has none, so a bare comma there would split the entry. Notes must use the block form, since
// the backslash joins lines before comments are removed and a line comment would swallow every
// later entry. The last entry carries no backslash.
#define ZOR_GRAPHICS_DEVICE_OPERATIONS(X)                                                                              \
  X(PLAIN, const String&, getLongName, (), (), const)                                                                  \
  X(PLAIN, const String&, getName, (), (), const)                                                                      \
  X(PLAIN, const String&, getDescription, (), (), const)                                                               \
  X(PLAIN, GraphicsDeviceTypeEnum, getGraphicsDeviceType, (), (), const)                                               \
  /* Identifier to value; 1 means supported. */                                                                        \
  X(PLAIN, void, getCapabilities, (HashMap<uint32_t, uint32_t>& p_capabilities), (p_capabilities), const)            \
  X(CHECKED, bool_t, initialize, (IWindow* p_window, const GraphicsDeviceSettings& p_settings), (p_window, p_settings), ) \
  /* The block size in pixels in which the device prefers texture updates. */                                          \
  X(PLAIN, uint32_t, getPreferredBlockWidth, (), (), const)                                                            \
  X(PLAIN, uint32_t, getPreferredBlockHeight, (), (), const)                                                           \
  X(PLAIN, IDeviceDrawable*, createWindowDrawable, (IWindow* p_window), (p_window), )                                  \
  X(PLAIN, IDeviceDrawable*, createOffscreenDrawable, (int32_t p_width, int32_t p_height, PixelFormatEnum p_format),  \
    (p_width, p_height, p_format), )                                                                                   \
  X(CHECKED, bool_t, setDrawableForRendering, (IDeviceDrawable* p_drawable), (p_drawable), )                           \
  X(CHECKED, bool_t, prepareForRendering, (), (), )                                                                    \
  X(PLAIN, IImage*, captureFramebufferToImage, (IImage* p_image), (p_image), )                                         \
  X(CHECKED, bool_t, updateDeviceFontFaceUsedGlyphs,                                                                   \
    (IDeviceFontFace* p_face, const HashMap<uint32_t, uint32_t>& p_usedGlyphs), (p_face, p_usedGlyphs), )            \
  X(PLAIN, IDeviceFontFace*, createDeviceFontFace, (const FontDescription& p_description), (p_description), )          \
  X(CHECKED, bool_t, deleteDeviceFontFace, (IDeviceFontFace* p_face), (p_face), )                                      \
  /* p_changed, when given, lists the rectangles that really changed. */                                               \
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
  X(CHECKED, bool_t, deleteDeviceImageTexture2D, (IDeviceImageTexture2D* p_texture), (p_texture), )                    \
  /* The map supplies the device textures that the material's nodes refer to. */                                       \
  X(CHECKED, bool_t, updateDeviceMaterial,                                                                             \
    (IDeviceMaterial* p_deviceMaterial, IMaterial* p_material, const IHashMapOfObjects<IObject*>* p_deviceTextures),   \
    (p_deviceMaterial, p_material, p_deviceTextures), )                                                                \
  X(PLAIN, IDeviceMaterial*, createDeviceMaterial,                                                                     \
    (IMaterial* p_material, const IHashMapOfObjects<IObject*>* p_deviceTextures), (p_material, p_deviceTextures), )    \
  X(CHECKED, bool_t, deleteDeviceMaterial, (IDeviceMaterial* p_deviceMaterial), (p_deviceMaterial), )                  \
  X(CHECKED, bool_t, updateDevicePathBufferFromShape2D,                                                                \
    (IDevicePathBuffer* p_buffer, Shape2D<float>* p_shape, const Rect<float>& p_bounds), (p_buffer, p_shape, p_bounds), ) \
  X(PLAIN, IDevicePathBuffer*, createDevicePathBufferFromShape2D, (Shape2D<float>* p_shape, const Rect<float>& p_bounds), \
    (p_shape, p_bounds), )                                                                                             \
  X(CHECKED, bool_t, deleteDevicePathBuffer, (IDevicePathBuffer* p_buffer), (p_buffer), )                              \
  X(CHECKED, bool_t, updateDeviceVertexBufferSubData,                                                                  \
    (IDeviceVertexBuffer* p_buffer, size_t p_offset, size_t p_size, void* p_data), (p_buffer, p_offset, p_size, p_data), ) \
  /* The layout maps each location to its attribute. */                                                                \
  X(PLAIN, IDeviceVertexBuffer*, createDeviceVertexBuffer,                                                             \
    (const SortedMap<uint32_t, VertexAttributeInfo>& p_layout, size_t p_size, void* p_data),                         \
    (p_layout, p_size, p_data), )                                                                                      \
  X(CHECKED, bool_t, deleteDeviceVertexBuffer, (IDeviceVertexBuffer* p_buffer), (p_buffer), )                          \
  X(CHECKED, bool_t, updateDeviceIndexBufferSubData,                                                                   \
    (IDeviceIndexBuffer* p_buffer, size_t p_offset, size_t p_size, void* p_data), (p_buffer, p_offset, p_size, p_data), ) \
  X(PLAIN, IDeviceIndexBuffer*, createDeviceIndexBuffer, (VariableTypeEnum p_indexType, size_t p_size, void* p_data),  \
    (p_indexType, p_size, p_data), )                                                                                   \
  X(CHECKED, bool_t, deleteDeviceIndexBuffer, (IDeviceIndexBuffer* p_buffer), (p_buffer), )                            \
  X(CHECKED, bool_t, updateDeviceUniformBuffer,                                                                        \
    (IDeviceUniformBuffer* p_buffer, IUniformBuffer* p_values, const IUniformBufferDescriptor* p_descriptor),          \
    (p_buffer, p_values, p_descriptor), )                                                                              \
  X(PLAIN, IDeviceUniformBuffer*, createDeviceUniformBuffer,                                                           \
    (IUniformBuffer* p_values, const IUniformBufferDescriptor* p_descriptor), (p_values, p_descriptor), )              \
  X(CHECKED, bool_t, deleteDeviceUniformBuffer, (IDeviceUniformBuffer* p_buffer), (p_buffer), )                        \
  X(CHECKED, bool_t, updateDeviceStorageBufferSubData,                                                                 \
    (IDeviceStorageBuffer* p_buffer, size_t p_offset, size_t p_size, void* p_data),                                    \
    (p_buffer, p_offset, p_size, p_data), )                                                                            \
  X(PLAIN, IDeviceStorageBuffer*, createDeviceStorageBuffer, (size_t p_size, void* p_data), (p_size, p_data), )        \
  X(CHECKED, bool_t, deleteDeviceStorageBuffer, (IDeviceStorageBuffer* p_buffer), (p_buffer), )                        \
  /* Records into p_buffer when given, else into a new buffer of the device; answers the buffer. */                    \
  X(PLAIN, IDeviceCommandBuffer2D*, beginCommandBuffer2D,                                                              \
    (IDeviceCommandBuffer2D* p_buffer, const Draw2DEnvironment& p_environment), (p_buffer, p_environment), )           \
  X(PLAIN, void, endCommandBuffer2D, (IDeviceCommandBuffer2D* p_buffer), (p_buffer), )                                 \
  X(PLAIN, void, cmdDraw2DSetClipRect,                                                                                 \
    (IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip, const Matrix3x3<float>& p_transform),                \
    (p_buffer, p_clip, p_transform), )                                                                                 \
  X(PLAIN, void, cmdDraw2DRestoreClipRect,                                                                             \
    (IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip, const Matrix3x3<float>& p_transform),                \
    (p_buffer, p_clip, p_transform), )                                                                                 \
  X(PLAIN, void, cmdDraw2DLine,                                                                                        \
    (IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds, const Vector2<float>& p_from,                      \
     const Vector2<float>& p_to, double p_width, bool_t p_flag, const Matrix3x3<float>* p_transform,                   \
     IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_stroke),                                              \
    (p_buffer, p_bounds, p_from, p_to, p_width, p_flag, p_transform, p_uniformBuffer, p_stroke), )                     \
  X(PLAIN, void, cmdDraw2DRect,                                                                                        \
    (IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds, const Rect<float>& p_rect,                         \
     const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_fill,            \
     IDrawingAttribute* p_stroke),                                                                                     \
    (p_buffer, p_bounds, p_rect, p_transform, p_uniformBuffer, p_fill, p_stroke), )                                    \
  X(PLAIN, void, cmdDraw2DFramedRect,                                                                                  \
    (IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds, bool_t p_flag, const Rect<float>& p_rect1,         \
     const Rect<float>& p_rect2, const Rect<float>& p_rect3, const Rect<float>& p_rect4, const Rect<float>& p_rect5,   \
     const Matrix3x3<float>& p_transform, IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke),                     \
    (p_buffer, p_bounds, p_flag, p_rect1, p_rect2, p_rect3, p_rect4, p_rect5, p_transform, p_fill, p_stroke), )        \
  X(PLAIN, void, cmdDraw2DPathBuffer,                                                                                  \
    (IDeviceCommandBuffer2D* p_buffer, IDevicePathBuffer* p_path, const Matrix3x3<float>* p_transform,                 \
     IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke),                   \
    (p_buffer, p_path, p_transform, p_uniformBuffer, p_fill, p_stroke), )                                              \
  /* The text command, held by the buffer's list and by the caller, or null when none can be made. */                  \
  X(PLAIN, DeviceDraw2DTextCommand*, cmdDraw2DText,                                                                    \
    (IDeviceCommandBuffer2D* p_buffer, const char* p_text, size_t p_length, TextIndentationEnum p_indentation,         \
     const FontDescription* p_font, const TextPage* p_page, const Rect<float>* p_bounds,                               \
     const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_attribute1,      \
     IDrawingAttribute* p_attribute2, IDrawingAttribute* p_attribute3, IDrawingAttribute* p_attribute4),               \
    (p_buffer, p_text, p_length, p_indentation, p_font, p_page, p_bounds, p_transform, p_uniformBuffer, p_attribute1,  \
     p_attribute2, p_attribute3, p_attribute4), )                                                                      \
  X(PLAIN, void, cmdDraw2DTextPrepareResources,                                                                        \
    (IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command, IDeviceFontFace* p_face,                    \
     const HashMap<uint32_t, uint32_t>& p_usedGlyphs),                                                               \
    (p_buffer, p_command, p_face, p_usedGlyphs), )                                                                     \
  /* Lays out one run of the text; the meaning of the unnamed flags, marks and values is the */ \
  /* graphics module's text drawing's and the back ends'. */ \
  X(PLAIN, void, cmdDraw2DTextBitmapRendering, \
    (IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command, const Vector2<float>& p_position,        \
     const Rect<float>& p_bounds, const char* p_text, size_t p_length, const char* p_run, const char* p_runEnd,        \
     bool_t p_flag1, bool_t p_flag2, bool_t* p_state1, float* p_value1, bool_t p_flag3, const char* p_mark1,           \
     const char* p_mark2, float* p_value2, float* p_value3, bool_t* p_state2, float p_scale1, float p_scale2),         \
    (p_buffer, p_command, p_position, p_bounds, p_text, p_length, p_run, p_runEnd, p_flag1, p_flag2, p_state1,         \
     p_value1, p_flag3, p_mark1, p_mark2, p_value2, p_value3, p_state2, p_scale1, p_scale2), )                         \
  X(PLAIN, void, cmdDraw2DTextPathRendering, \
    (IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command, const Vector2<float>& p_position,        \
     const Rect<float>& p_bounds, const char* p_text, size_t p_length, const char* p_run, const char* p_runEnd,        \
     bool_t p_flag1, bool_t p_flag2, bool_t* p_state1, float* p_value1, bool_t p_flag3, const char* p_mark1,           \
     const char* p_mark2, float* p_value2, float* p_value3, bool_t* p_state2, float p_scale1, float p_scale2),         \
    (p_buffer, p_command, p_position, p_bounds, p_text, p_length, p_run, p_runEnd, p_flag1, p_flag2, p_state1,         \
     p_value1, p_flag3, p_mark1, p_mark2, p_value2, p_value3, p_state2, p_scale1, p_scale2), )                         \
  X(PLAIN, void, cmdDraw2DTextInsertCursor,                                                                            \
    (IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command, const Vector2<float>& p_position,           \
     const Rect<float>& p_bounds, bool_t p_flag, float p_value1, float p_value2),                                      \
    (p_buffer, p_command, p_position, p_bounds, p_flag, p_value1, p_value2), )                                         \
  X(PLAIN, void, cmdDraw2DTextInsertSelectionRect,                                                                     \
    (IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command, const Rect<float>& p_rect),                 \
    (p_buffer, p_command, p_rect), )                                                                                   \
  /* The position in the text where measuring stopped. */                                                              \
  X(PLAIN, const char*, calculateTextExtentsBitmapRendering,                                                           \
    (IDeviceFontFace* p_face, const char* p_text, size_t p_length, const char* p_mark, float p_scale,                  \
     TextExtents& p_extents),                                                                                          \
    (p_face, p_text, p_length, p_mark, p_scale, p_extents), )                                                          \
  X(PLAIN, const char*, calculateTextExtentsPathRendering,                                                             \
    (IDeviceFontFace* p_face, const char* p_text, size_t p_length, const char* p_mark, float p_scale,                  \
     TextExtents& p_extents),                                                                                          \
    (p_face, p_text, p_length, p_mark, p_scale, p_extents), )                                                          \
  X(PLAIN, bool_t, pointInTextToRender,                                                                                \
    (IDeviceFontFace* p_face, const Vector2<float>& p_point, const char* p_text, size_t p_length, const char* p_mark,  \
     const Vector2<float>& p_origin, float p_scale, uint32_t& p_index),                                                \
    (p_face, p_point, p_text, p_length, p_mark, p_origin, p_scale, p_index), )                                         \
  /* The environment's world-view matrix becomes the buffer's transform. */                                            \
  X(PLAIN, IDeviceCommandBuffer3D*, beginCommandBuffer3D,                                                              \
    (IDeviceCommandBuffer3D* p_buffer, const Draw3DEnvironment& p_environment), (p_buffer, p_environment), )           \
  X(PLAIN, void, endCommandBuffer3D, (IDeviceCommandBuffer3D* p_buffer), (p_buffer), )                                 \
  X(PLAIN, void, cmdDraw3DVertexBuffer,                                                                                \
    (IDeviceCommandBuffer3D* p_buffer, IDeviceVertexBuffer* p_vertices, IDeviceIndexBuffer* p_indices,                 \
     uint32_t p_first, uint32_t p_count, const Matrix4x4<float>* p_transform, IMaterialGraphicsAttribute* p_material,  \
     IDeviceUniformBuffer* p_uniformBuffer, IDeviceStorageBuffer* p_storageBuffer),                                    \
    (p_buffer, p_vertices, p_indices, p_first, p_count, p_transform, p_material, p_uniformBuffer, p_storageBuffer), )  \
  X(PLAIN, void, cmdDraw3DClearDepthBuffer, (IDeviceCommandBuffer3D* p_buffer, const Rect<float>& p_rect, float p_depth), \
    (p_buffer, p_rect, p_depth), )                                                                                     \
  X(CHECKED, bool_t, beginFrameRendering, (const ColorRGBA<float>& p_clearColor, float p_clearDepth),                  \
    (p_clearColor, p_clearDepth), )                                                                                    \
  X(PLAIN, void, endFrameRendering, (bool_t p_present), (p_present), )                                                 \
  X(PLAIN, void, setViewport, (const Rect<int>& p_viewport), (p_viewport), )                                           \
  X(PLAIN, void, setScissor, (const Rect<int>& p_scissor), (p_scissor), )                                              \
  X(PLAIN, void, setDisplayScaling, (double p_scaling), (p_scaling), )                                                 \
  X(PLAIN, void, clearColor, (const ColorRGBA<float>& p_color), (p_color), )                                           \
  X(PLAIN, void, clearDepth, (float p_depth), (p_depth), )                                                             \
  X(PLAIN, void, drawFilterColorMask, (const ColorRGBA<float>& p_color), (p_color), )                                  \
  X(PLAIN, void, drawFilterImageMask, (IDeviceImageTexture2D* p_mask, float p_value), (p_mask, p_value), )             \
  X(PLAIN, void, drawFilterGaussianBlur, (float p_radius), (p_radius), )                                               \
  X(PLAIN, void, execCommandBuffer2D, (IDeviceCommandBuffer2D* p_buffer), (p_buffer), )                                \
  X(PLAIN, void, execCommandBuffer3D, (IDeviceCommandBuffer3D* p_buffer), (p_buffer), )                                \
  X(PLAIN, GraphicsDeviceReserved*, getGraphicsDeviceReserved, (), (), const)

// The list is handed over by name, so one edit to it changes the interface wherever it is
// expanded. CHECKED entries all answer bool_t, but the reverse fails: pointInTextToRender answers
// bool_t and is PLAIN, so the kind has to be chosen for each entry. The compiler won't catch
// swapped neighbours of one type, such as p_offset and p_size, p_fill and p_stroke, or the five
// rectangles of cmdDraw2DFramedRect. The bitmap and path variants of the text operations also
// share identical signatures, so calling the wrong one compiles too.
ZOR_DECLARE_INTERFACE(IGraphicsDevice, IObject, ZOR_GRAPHICS_DEVICE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IGraphicsDevice, "GraphicsDevice", Graphics, GRAPHICS_DEVICE)
