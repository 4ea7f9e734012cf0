// GraphicsDevice, the graphics module's default device (type 0): it draws nothing, reports no
// capability, never initialises and makes no resource. It is what a chooser hands out when a
// preference list asks for type 0, and the inner object of every back end's wrapper, which
// overrides what it really does. It keeps no state and logs nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/device/i_graphics_device.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct GraphicsDeviceLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("GraphicsDevice", ZOR_GRAPHICS_DEVICE_CLASS_GUID)
};

class GraphicsDevice : public ObjectLevelT<GraphicsDevice, ObjectT<IGraphicsDevice>, GraphicsDeviceLevel> {
 public:
  const String& getLongName() const override;
  const String& getName() const override;
  const String& getDescription() const override;
  GraphicsDeviceTypeEnum getGraphicsDeviceType() const override { return GraphicsDeviceTypeEnum::NONE; }
  void getCapabilities(HashMap<uint32_t, uint32_t>& p_capabilities) const override { p_capabilities.clear(); }
  bool_t initialize(IWindow*, const GraphicsDeviceSettings&) override { return FALSE; }
  uint32_t getPreferredBlockWidth() const override { return 1; }
  uint32_t getPreferredBlockHeight() const override { return 1; }
  IDeviceDrawable* createWindowDrawable(IWindow*) override { return nullptr; }
  IDeviceDrawable* createOffscreenDrawable(int32_t, int32_t, PixelFormatEnum) override { return nullptr; }
  bool_t setDrawableForRendering(IDeviceDrawable*) override { return FALSE; }
  bool_t prepareForRendering() override { return FALSE; }
  IImage* captureFramebufferToImage(IImage*) override { return nullptr; }
  bool_t updateDeviceFontFaceUsedGlyphs(IDeviceFontFace*, const HashMap<uint32_t, uint32_t>&) override { return FALSE; }
  IDeviceFontFace* createDeviceFontFace(const FontDescription&) override { return nullptr; }
  bool_t deleteDeviceFontFace(IDeviceFontFace*) override { return FALSE; }
  bool_t updateDeviceTexture2DSubImage(IDeviceImageTexture2D*, const Rect<int>&, const Array<Rect<int>>*, int32_t, int32_t, IImage*) override { return FALSE; }
  bool_t copyDeviceTexture2D(IDeviceImageTexture2D*, const Rect<int>&, const Array<Rect<int>>*, int32_t, int32_t, IDeviceImageTexture2D*) override { return FALSE; }
  IDeviceImageTexture2D* createDeviceImageTexture2DFromImage(int32_t, int32_t, PixelFormatEnum, IImage*) override { return nullptr; }
  IDeviceImageTexture2D* createDeviceImageTexture2DFromSharedTexture(ISharedTexture*) override { return nullptr; }
  bool_t updateImageTexture2D(IDeviceImageTexture2D*, IImageTexture2D*) override { return FALSE; }
  IDeviceImageTexture2D* createDeviceImageTexture2D(IImageTexture2D*) override { return nullptr; }
  bool_t deleteDeviceImageTexture2D(IDeviceImageTexture2D*) override { return FALSE; }
  bool_t updateDeviceMaterial(IDeviceMaterial*, IMaterial*, const IHashMapOfObjects<IObject*>*) override { return FALSE; }
  IDeviceMaterial* createDeviceMaterial(IMaterial*, const IHashMapOfObjects<IObject*>*) override { return nullptr; }
  bool_t deleteDeviceMaterial(IDeviceMaterial*) override { return FALSE; }
  bool_t updateDevicePathBufferFromShape2D(IDevicePathBuffer*, Shape2D<float>*, const Rect<float>&) override { return FALSE; }
  IDevicePathBuffer* createDevicePathBufferFromShape2D(Shape2D<float>*, const Rect<float>&) override { return nullptr; }
  bool_t deleteDevicePathBuffer(IDevicePathBuffer*) override { return FALSE; }
  bool_t updateDeviceVertexBufferSubData(IDeviceVertexBuffer*, size_t, size_t, void*) override { return FALSE; }
  IDeviceVertexBuffer* createDeviceVertexBuffer(const SortedMap<uint32_t, VertexAttributeInfo>&, size_t, void*) override { return nullptr; }
  bool_t deleteDeviceVertexBuffer(IDeviceVertexBuffer*) override { return FALSE; }
  bool_t updateDeviceIndexBufferSubData(IDeviceIndexBuffer*, size_t, size_t, void*) override { return FALSE; }
  IDeviceIndexBuffer* createDeviceIndexBuffer(VariableTypeEnum, size_t, void*) override { return nullptr; }
  bool_t deleteDeviceIndexBuffer(IDeviceIndexBuffer*) override { return FALSE; }
  bool_t updateDeviceUniformBuffer(IDeviceUniformBuffer*, IUniformBuffer*, const IUniformBufferDescriptor*) override { return FALSE; }
  IDeviceUniformBuffer* createDeviceUniformBuffer(IUniformBuffer*, const IUniformBufferDescriptor*) override { return nullptr; }
  bool_t deleteDeviceUniformBuffer(IDeviceUniformBuffer*) override { return FALSE; }
  bool_t updateDeviceStorageBufferSubData(IDeviceStorageBuffer*, size_t, size_t, void*) override { return FALSE; }
  IDeviceStorageBuffer* createDeviceStorageBuffer(size_t, void*) override { return nullptr; }
  bool_t deleteDeviceStorageBuffer(IDeviceStorageBuffer*) override { return FALSE; }
  IDeviceCommandBuffer2D* beginCommandBuffer2D(IDeviceCommandBuffer2D*, const Draw2DEnvironment&) override { return nullptr; }
  void endCommandBuffer2D(IDeviceCommandBuffer2D*) override {}
  void cmdDraw2DSetClipRect(IDeviceCommandBuffer2D*, const Rect<float>&, const Matrix3x3<float>&) override {}
  void cmdDraw2DRestoreClipRect(IDeviceCommandBuffer2D*, const Rect<float>&, const Matrix3x3<float>&) override {}
  void cmdDraw2DLine(IDeviceCommandBuffer2D*, const Rect<float>&, const Vector2<float>&, const Vector2<float>&, double, bool_t, const Matrix3x3<float>*, IDeviceUniformBuffer*, IDrawingAttribute*) override {}
  void cmdDraw2DRect(IDeviceCommandBuffer2D*, const Rect<float>&, const Rect<float>&, const Matrix3x3<float>*, IDeviceUniformBuffer*, IDrawingAttribute*, IDrawingAttribute*) override {}
  void cmdDraw2DFramedRect(IDeviceCommandBuffer2D*, const Rect<float>&, bool_t, const Rect<float>&, const Rect<float>&, const Rect<float>&, const Rect<float>&, const Rect<float>&, const Matrix3x3<float>&, IDrawingAttribute*, IDrawingAttribute*) override {}
  void cmdDraw2DPathBuffer(IDeviceCommandBuffer2D*, IDevicePathBuffer*, const Matrix3x3<float>*, IDeviceUniformBuffer*, IDrawingAttribute*, IDrawingAttribute*) override {}
  DeviceDraw2DTextCommand* cmdDraw2DText(IDeviceCommandBuffer2D*, const char*, size_t, TextIndentationEnum, const FontDescription*, const TextPage*, const Rect<float>*, const Matrix3x3<float>*, IDeviceUniformBuffer*, IDrawingAttribute*, IDrawingAttribute*, IDrawingAttribute*, IDrawingAttribute*) override { return nullptr; }
  void cmdDraw2DTextPrepareResources(IDeviceCommandBuffer2D*, DeviceDraw2DTextCommand*, IDeviceFontFace*, const HashMap<uint32_t, uint32_t>&) override {}
  void cmdDraw2DTextBitmapRendering(IDeviceCommandBuffer2D*, DeviceDraw2DTextCommand*, const Vector2<float>&, const Rect<float>&, const char*, size_t, const char*, const char*, bool_t, bool_t, bool_t*, float*, bool_t, const char*, const char*, float*, float*, bool_t*, float, float) override {}
  void cmdDraw2DTextPathRendering(IDeviceCommandBuffer2D*, DeviceDraw2DTextCommand*, const Vector2<float>&, const Rect<float>&, const char*, size_t, const char*, const char*, bool_t, bool_t, bool_t*, float*, bool_t, const char*, const char*, float*, float*, bool_t*, float, float) override {}
  void cmdDraw2DTextInsertCursor(IDeviceCommandBuffer2D*, DeviceDraw2DTextCommand*, const Vector2<float>&, const Rect<float>&, bool_t, float, float) override {}
  void cmdDraw2DTextInsertSelectionRect(IDeviceCommandBuffer2D*, DeviceDraw2DTextCommand*, const Rect<float>&) override {}
  // Measures nothing: the extents stay as they are and measuring stops where the text starts.
  const char* calculateTextExtentsBitmapRendering(IDeviceFontFace*, const char* p_text, size_t, const char*, float,
                                                  TextExtents&) override {
    return p_text;
  }
  const char* calculateTextExtentsPathRendering(IDeviceFontFace*, const char* p_text, size_t, const char*, float,
                                                TextExtents&) override {
    return p_text;
  }
  bool_t pointInTextToRender(IDeviceFontFace*, const Vector2<float>&, const char*, size_t, const char*, const Vector2<float>&, float, uint32_t&) override { return FALSE; }
  IDeviceCommandBuffer3D* beginCommandBuffer3D(IDeviceCommandBuffer3D*, const Draw3DEnvironment&) override { return nullptr; }
  void endCommandBuffer3D(IDeviceCommandBuffer3D*) override {}
  void cmdDraw3DVertexBuffer(IDeviceCommandBuffer3D*, IDeviceVertexBuffer*, IDeviceIndexBuffer*, uint32_t, uint32_t, const Matrix4x4<float>*, IMaterialGraphicsAttribute*, IDeviceUniformBuffer*, IDeviceStorageBuffer*) override {}
  void cmdDraw3DClearDepthBuffer(IDeviceCommandBuffer3D*, const Rect<float>&, float) override {}
  bool_t beginFrameRendering(const ColorRGBA<float>&, float) override { return FALSE; }
  void endFrameRendering(bool_t) override {}
  void setViewport(const Rect<int>&) override {}
  void setScissor(const Rect<int>&) override {}
  void setDisplayScaling(double) override {}
  void clearColor(const ColorRGBA<float>&) override {}
  void clearDepth(float) override {}
  void drawFilterColorMask(const ColorRGBA<float>&) override {}
  void drawFilterImageMask(IDeviceImageTexture2D*, float) override {}
  void drawFilterGaussianBlur(float) override {}
  void execCommandBuffer2D(IDeviceCommandBuffer2D*) override {}
  void execCommandBuffer3D(IDeviceCommandBuffer3D*) override {}
  GraphicsDeviceReserved* getGraphicsDeviceReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
