// The world the graphics engines' tests draw in: the engine module up, a real resources handler
// holding one pack with "Textures", "Materials" and "Templates" categories, a real graphics
// context over the recording fake device, and helpers that put image textures, materials and
// dynamic resources (which count their unpacking) into the categories; and the refusals of what
// an engine cannot draw, checked alike for every engine.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/records/text_page.h"
#include "zor_common/resources/i_dynamic_resource.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_dynamic_resource.h"
#include "zor_core/core_test_support.h"
#include "zor_engine/engine_module.h"
#include "zor_graphics/backend/one_node_material.h"
#include "zor_graphics/context/context_test_device.h"

namespace zor_graphics_engines_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// A dynamic resource that counts how often its content is unpacked.
class CountingDynamicResource : public WDynamicResource {
 public:
  CountingDynamicResource() { initObjectInterface(); }
  bool_t unpackResourceFromPackedData() override {
    ++m_unpacks;
    return WDynamicResource::unpackResourceFromPackedData();
  }
  int m_unpacks = 0;
};

// The recording fake device with the rectangles of the clip and framed-rectangle commands kept by
// value, since the caller's records are gone once a command returns.
class EngineTestDevice : public zor_graphics_test::ContextTestDevice {
 public:
  struct ClipSeen {
    bool m_set;
    Rect<float> m_rect;
  };
  struct FramedSeen {
    Rect<float> m_bounds;
    bool m_stretch;
    Rect<float> m_crop;
    const IDrawingAttribute* m_fill;
    const IDrawingAttribute* m_stroke;
  };
  void cmdDraw2DSetClipRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                            const Matrix3x3<float>& p_transform) override {
    m_clips.push_back(ClipSeen{true, p_clip});
    ContextTestDevice::cmdDraw2DSetClipRect(p_buffer, p_clip, p_transform);
  }
  void cmdDraw2DRestoreClipRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                                const Matrix3x3<float>& p_transform) override {
    m_clips.push_back(ClipSeen{false, p_clip});
    ContextTestDevice::cmdDraw2DRestoreClipRect(p_buffer, p_clip, p_transform);
  }
  void cmdDraw2DFramedRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds, bool_t p_flag,
                           const Rect<float>& p_rect1, const Rect<float>& p_rect2, const Rect<float>& p_rect3,
                           const Rect<float>& p_rect4, const Rect<float>& p_rect5, const Matrix3x3<float>& p_transform,
                           IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke) override {
    m_framed.push_back(FramedSeen{p_bounds, p_flag != FALSE, p_rect1, p_fill, p_stroke});
    ContextTestDevice::cmdDraw2DFramedRect(p_buffer, p_bounds, p_flag, p_rect1, p_rect2, p_rect3, p_rect4, p_rect5,
                                           p_transform, p_fill, p_stroke);
  }
  IDeviceCommandBuffer2D* beginCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer,
                                               const Draw2DEnvironment& p_environment) override {
    m_environments.push_back(p_environment);
    return ContextTestDevice::beginCommandBuffer2D(p_buffer, p_environment);
  }
  std::vector<Draw2DEnvironment> m_environments;
  std::vector<ClipSeen> m_clips;
  std::vector<FramedSeen> m_framed;
};

class EngineTest : public zor_core_test::InstalledApplicationData {
 public:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::engineInitialize(m_appData));
    zor_graphics_test::FakeDeviceRecord::reset();
    m_device = new EngineTestDevice();
    m_context = zor_createObject<IGraphicsContext>();
    ASSERT_NE(m_context, nullptr);
    m_context->setDevice(m_device);
    ASSERT_TRUE(m_context->initialize(nullptr, GraphicsDeviceSettings()));
    m_handler = zor_createObject<IResourcesHandler>();
    ASSERT_NE(m_handler, nullptr);
    IResourcesPack* pack = addPack();
    m_textures = categoryOf(pack, "Textures");
    m_materials = categoryOf(pack, "Materials");
    m_templates = categoryOf(pack, "Templates");
  }
  void TearDown() override {
    m_handler->release();
    m_context->release();
    m_device->release();
    zor_graphics_test::FakeDeviceRecord::reset();
    InstalledApplicationData::TearDown();
  }

  // A new pack at the end of the handler's list, which holds it.
  IResourcesPack* addPack() {
    IResourcesPack* pack = zor_createObject<IResourcesPack>();
    EXPECT_TRUE(m_handler->getMutableResourcesPacks(FALSE)->pushBack(pack));
    pack->release();
    return pack;
  }
  // A new category named p_name in p_pack, which holds it.
  static IResourcesCategory* categoryOf(IResourcesPack* p_pack, const char* p_name) {
    IResourcesCategory* category = zor_createObject<IResourcesCategory>();
    category->setName(String(p_name));
    EXPECT_TRUE(p_pack->insertCategory(category));
    category->release();
    return category;
  }

  // A 4 × 2 image texture, held by p_category (the "Textures" category when null).
  IImageTexture2D* addTexture(IResourcesCategory* p_category = nullptr) {
    IImageTexture2D* texture = newTexture();
    EXPECT_TRUE((p_category != nullptr ? p_category : m_textures)->pushBackResource(texture));
    texture->release();
    return texture;
  }
  static IImageTexture2D* newTexture() {
    IImageTexture2D* texture = zor_createObject<IImageTexture2D>();
    texture->initImageData(4, 2, PixelFormatEnum::RGBA_32, PixelFormatEnum::NONE, 0);
    return texture;
  }
  // A dynamic resource whose packed data is p_content (given up), held by p_category.
  CountingDynamicResource* addDynamic(IResource* p_content, IResourcesCategory* p_category) {
    CountingDynamicResource* dynamic = new CountingDynamicResource();
    dynamic->setUnpackedResource(p_content);
    p_content->release();
    EXPECT_TRUE(dynamic->packResourceToPackedData());
    dynamic->setUnpackedResource(nullptr);
    EXPECT_TRUE(p_category->pushBackResource(dynamic));
    dynamic->release();
    return dynamic;
  }
  // A material whose base colour is an image texture node naming p_texture, held by the
  // "Materials" category.
  IMaterial* addMaterial(const GUID_t& p_texture) {
    IMaterial* material = newMaterial(p_texture);
    EXPECT_TRUE(m_materials->pushBackResource(material));
    material->release();
    return material;
  }
  static IMaterial* newMaterial(const GUID_t& p_texture) {
    IImageTexture2DMaterialNode* node = zor_createObject<IImageTexture2DMaterialNode>();
    node->getMutableTexture().staticValue.setGUID(p_texture);
    IMaterial* material = zor_graphics_test::oneNodeMaterial(node);
    node->release();
    return material;
  }

  // A material of the opaque colour (p_r, p_g, p_b), held by the "Materials" category.
  IMaterial* colourMaterial(float p_r, float p_g, float p_b) {
    IColorRGBAMaterialNode* node = zor_createObject<IColorRGBAMaterialNode>();
    node->getMutableValue().staticValue = ColorRGBA<float>(p_r, p_g, p_b, 1);
    IMaterial* material = zor_graphics_test::oneNodeMaterial(node);
    node->release();
    EXPECT_TRUE(m_materials->pushBackResource(material));
    material->release();
    return material;
  }

  // One frame of p_canvas in a scene of p_width x p_height at the display scaling p_scaling, laid
  // out by a compositor and drawn on white by an illustrator through p_context; p_rendered runs
  // once the frame is rendered, before the engines end their iteration.
  void drawCanvasFrame(IGraphicsContext* p_context, ICanvas<float>* p_canvas, int p_width, int p_height,
                       double p_scaling = 1.0, const std::function<void()>& p_rendered = nullptr) {
    ICompositorEngine* compositor = zor_createObject<ICompositorEngine>();
    IIllustratorEngine* illustrator = zor_createObject<IIllustratorEngine>();
    EXPECT_TRUE(compositor->setResourcesHandler(m_handler));
    compositor->setGraphicsContext(p_context);
    compositor->setIllustratorEngine(illustrator);
    compositor->setCurrentScene(p_canvas);
    compositor->setSceneRect(Rect<double>(0, 0, p_width, p_height));
    compositor->setDisplayScaling(p_scaling);
    illustrator->setResourcesHandler(m_handler);
    illustrator->setGraphicsContext(p_context);
    illustrator->setCurrentScene(p_canvas);
    EXPECT_TRUE(compositor->beginIteration());
    EXPECT_TRUE(compositor->updateTransforms());
    EXPECT_TRUE(illustrator->beginIteration());
    IDraw2DRenderingLayer* layer = illustrator->renderCanvasIntoLayer(0);
    EXPECT_NE(layer, nullptr);
    EXPECT_TRUE(p_context->beginFrameRendering(ColorRGBA<float>(1, 1, 1, 1), 1));
    if (layer != nullptr) {
      p_context->draw2DRenderingLayer(layer);
      layer->release();
    }
    p_context->endFrameRendering(TRUE);
    if (p_rendered) {
      p_rendered();
    }
    illustrator->endIteration();
    compositor->endIteration();
    illustrator->release();
    compositor->release();
  }

  IHashMapOfObjects<IObject*>* deviceTextures() const { return m_handler->getDeviceTextures(); }
  IHashMapOfObjects<IObject*>* deviceMaterials() const { return m_handler->getDeviceMaterials(); }
  uint64_t sizeOf(const IHashMapOfObjects<IObject*>* p_map) const { return p_map == nullptr ? 0 : p_map->getSize(); }

  EngineTestDevice* m_device = nullptr;
  IGraphicsContext* m_context = nullptr;
  IResourcesHandler* m_handler = nullptr;
  IResourcesCategory* m_textures = nullptr;
  IResourcesCategory* m_materials = nullptr;
  IResourcesCategory* m_templates = nullptr;
};

// A new element of interface I, named p_name (unnamed when null), with the boundary (p_x, p_y,
// p_width, p_height), at the end of p_canvas's root, which holds it.
template <typename I>
I* addToCanvas(ICanvas<float>* p_canvas, const char* p_name, float p_x, float p_y, float p_width, float p_height) {
  I* element = zor_createObject<I>();
  EXPECT_NE(element, nullptr);
  if (p_name != nullptr) {
    element->setName(String(p_name));
  }
  ExtRect<float>& boundary = element->getMutableBoundary();
  boundary.x = p_x;
  boundary.y = p_y;
  boundary.width = p_width;
  boundary.height = p_height;
  EXPECT_TRUE(p_canvas->getMutableRoot(FALSE)->pushBack(element));
  element->release();
  return element;
}

inline void setMargins(TextPage& p_page, double p_left, double p_right, double p_top, double p_bottom) {
  p_page.m_marginLeft = p_left;
  p_page.m_marginRight = p_right;
  p_page.m_marginTop = p_top;
  p_page.m_marginBottom = p_bottom;
}

// A change to a fixture that leaves its engine nothing it may draw, and the message of the refusal.
template <typename Test>
struct Refusal {
  const char* m_name;
  std::function<void(Test&)> m_change;
  const char* m_message;
};

// Each refusal on a fixture set up afresh (p_prepare, when given, runs before the change): the
// layer p_render asks for is null, the drawing p_draw makes fails, the log holds the refusal's WARN
// and the device is asked to begin nothing (p_begin: the device call that begins a layer).
template <typename Test, typename Render, typename Draw>
void expectRefusals(Test& p_test, const std::vector<Refusal<Test>>& p_refusals, Render p_render, Draw p_draw,
                    const char* p_begin, const std::function<void(Test&)>& p_prepare = nullptr) {
  for (const Refusal<Test>& refusal : p_refusals) {
    SCOPED_TRACE(refusal.m_name);
    p_test.TearDown();
    p_test.SetUp();
    if (p_prepare) {
      p_prepare(p_test);
    }
    refusal.m_change(p_test);
    decltype(p_render(p_test)) layer = nullptr;
    bool_t drawn = TRUE;
    const std::string log = captureStdout([&] {
      layer = p_render(p_test);
      drawn = p_draw(p_test);
    });
    EXPECT_EQ(layer, nullptr);
    if (layer != nullptr) {
      layer->release();
    }
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(contains(log, "WARN")) << log;
    EXPECT_TRUE(contains(log, refusal.m_message)) << log;
    EXPECT_EQ(p_test.m_device->count(p_begin), 0u);
  }
}

}  // namespace zor_graphics_engines_test
