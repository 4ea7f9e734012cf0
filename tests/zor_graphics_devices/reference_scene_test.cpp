// The reference scene drawn by the OpenGL, Vulkan and Cairo devices: solid rectangles, nested
// clips with a restore between them, a picture drawn at its size through a NEAREST texture, a cell
// of it enlarged by its attribute's display scaling, and a filled circle. Each frame shows the
// scene where it was placed, and every two devices' frames agree within the tolerance. Lines and
// blur are drawn differently by design and stay out; a stroked circle is measured on each device.
#include <gtest/gtest.h>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/device/i_device_command_buffer_2d.h"
#include "zor_common/graphics/device/i_device_path_buffer.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/shape2d/circle.h"
#include "zor_graphics/attributes/drawing_attribute.h"
#include "zor_graphics/backend/one_node_material.h"
#include "zor_graphics_devices/devices_fixture.h"

namespace zor_graphics_devices_test {

namespace {

// The picture: 24 x 16 BGRA pixels, no two neighbours alike.
constexpr int kPictureWidth = 24;
constexpr int kPictureHeight = 16;
uint32_t picturePixel(int p_x, int p_y) {
  return 0xFF000000u | static_cast<uint32_t>(p_x * 10) << 16 | static_cast<uint32_t>(p_y * 15) << 8 |
         static_cast<uint32_t>(((p_x + p_y) & 1) * 200 + 20);
}
// Away from the frame's origin, placed by the command's transform: a rectangle at the command's
// origin shows at its point q the texture pixel q + its reference corner on every device.
const Rect<float> kPictureRect(104, 8, kPictureWidth, kPictureHeight);
// A cell of the picture, its reference corner inside the texture, shown at kCellAt.
const Rect<float> kCell(15, 9, 8, 6);
const Vector2<float> kCellAt(140, 8);
// A cell drawn through an attribute whose display scaling (2) is not the devices' (3): its mapping
// follows the attribute's, so each texel covers 2 x 2 pixels.
const Rect<float> kScaledCell(3, 2, 4, 3);
const Vector2<float> kScaledCellAt(104, 28);
constexpr double kAttributeScaling = 2;
constexpr double kDeviceScaling = 3;

}  // namespace

class ReferenceScene : public DevicesTest {
 public:
  void TearDown() override {
    for (IObject* object : m_resources) {
      object->release();
    }
    DevicesTest::TearDown();
  }

  // The picture as a material of p_device over its own texture, filtered NEAREST.
  Attribute* picture(IGraphicsDevice* p_device) {
    IImageTexture2D* resource = zor_createObject<IImageTexture2D>();
    m_resources.push_back(resource);
    resource->initImageData(kPictureWidth, kPictureHeight, PixelFormatEnum::BGRA_32, PixelFormatEnum::NONE, 0);
    IImage* image = resource->getImage();
    for (int y = 0; y < kPictureHeight; ++y) {
      for (int x = 0; x < kPictureWidth; ++x) {
        reinterpret_cast<uint32_t*>(image->getData() + y * image->getPitch())[x] = picturePixel(x, y);
      }
    }
    IDeviceImageTexture2D* texture = hold(p_device->createDeviceImageTexture2D(resource));
    EXPECT_NE(texture, nullptr);
    IImageTexture2DMaterialNode* node = zor_createObject<IImageTexture2DMaterialNode>();
    node->getMutableTexture().staticValue.refObject(resource, resource->getGUID());
    node->getMutableFiltering().staticValue = 0;
    IMaterial* material = zor_graphics_test::oneNodeMaterial(node);
    IHashMapOfObjects<IObject*>* resources = zor_createObject<IHashMapOfObjects<IObject*>>();
    EXPECT_TRUE(resources->pushBack(resource, texture, nullptr));
    IDeviceMaterial* deviceMaterial = p_device->createDeviceMaterial(material, resources);
    EXPECT_NE(deviceMaterial, nullptr);
    resources->release();
    material->release();
    node->release();
    return hold(new Attribute(deviceMaterial));
  }
  // The drawing attribute the engines hand the devices, over p_material's device material, its
  // display scaling kAttributeScaling; its mapping follows that scaling when p_mapped.
  IDrawingAttribute* scaled(IDrawingAttribute* p_material, bool p_mapped) {
    IDrawingAttribute* attribute = hold(zor_createObject<IDrawingAttribute>());
    EXPECT_NE(attribute, nullptr);
    attribute->setEnabled(TRUE);
    attribute->setDeviceMaterial(p_material->getDeviceMaterial(FALSE));
    UVMapping2D mapping;
    mapping.hDisplayScaling = p_mapped ? TRUE : FALSE;
    mapping.vDisplayScaling = p_mapped ? TRUE : FALSE;
    attribute->setUVMapping(mapping);
    zor_setDrawingAttributeDisplayScaling(attribute, kAttributeScaling);
    return attribute;
  }

  // The scene recorded on p_device, with the circle when p_path.
  IDeviceCommandBuffer2D* record(IGraphicsDevice* p_device, bool p_path) {
    p_device->setDisplayScaling(kDeviceScaling);
    IDeviceCommandBuffer2D* buffer = hold(p_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment()));
    EXPECT_NE(buffer, nullptr);
    const auto rect = [&](const Rect<float>& p_rect, IDrawingAttribute* p_fill) {
      p_device->cmdDraw2DRect(buffer, p_rect, p_rect, nullptr, nullptr, p_fill, nullptr);
    };
    const Rect<float> all(0, 0, kWidth, kHeight);
    rect(Rect<float>(28, 4, 24, 34), colour(p_device, 1, 0, 0));
    rect(Rect<float>(56, 8, 24, 50), colour(p_device, 0, 1, 0));
    // Blue where both clips hold; after the inner restore, yellow within the outer clip only.
    const Rect<float> outer(8, 64, 90, 48);
    const Rect<float> inner(40, 72, 90, 30);
    p_device->cmdDraw2DSetClipRect(buffer, outer, Matrix3x3<float>());
    p_device->cmdDraw2DSetClipRect(buffer, inner, Matrix3x3<float>());
    rect(all, colour(p_device, 0, 0, 1));
    p_device->cmdDraw2DRestoreClipRect(buffer, inner, Matrix3x3<float>());
    rect(Rect<float>(0, 104, kWidth, 6), colour(p_device, 1, 1, 0));
    p_device->cmdDraw2DRestoreClipRect(buffer, outer, Matrix3x3<float>());
    IDrawingAttribute* pictured = picture(p_device);
    Matrix3x3<float> at;
    at.setTranslation(Vector2<float>(kPictureRect.x, kPictureRect.y));
    p_device->cmdDraw2DRect(buffer, Rect<float>(), Rect<float>(0, 0, kPictureWidth, kPictureHeight), &at, nullptr,
                            pictured, nullptr);
    at.setTranslation(kCellAt);
    p_device->cmdDraw2DRect(buffer, kCell, Rect<float>(0, 0, kCell.width, kCell.height), &at, nullptr, pictured,
                            nullptr);
    at.setTranslation(kScaledCellAt);
    const Rect<float> enlarged(0, 0, kScaledCell.width * kAttributeScaling, kScaledCell.height * kAttributeScaling);
    p_device->cmdDraw2DRect(buffer, kScaledCell, enlarged, &at, nullptr, scaled(pictured, true), nullptr);
    if (p_path) {
      Circle<float>* circle = new Circle<float>(ExtVector2<float>(Vector2<float>(0, 0), 0, 0), 14);
      IDevicePathBuffer* path = hold(p_device->createDevicePathBufferFromShape2D(circle, Rect<float>(0, 0, 28, 28)));
      circle->release();
      EXPECT_NE(path, nullptr);
      Matrix3x3<float> move;
      move.setTranslation(Vector2<float>(118, 50));
      p_device->cmdDraw2DPathBuffer(buffer, path, &move, nullptr, colour(p_device, 1, 0, 1), nullptr);
    }
    p_device->endCommandBuffer2D(buffer);
    return buffer;
  }
  Frame draw(IGraphicsDevice* p_device, bool p_path) {
    IDeviceCommandBuffer2D* buffer = record(p_device, p_path);
    return show(p_device, [&] { p_device->execCommandBuffer2D(buffer); });
  }

  // Where the scene was placed, checked on one device's frame.
  static void expectTheScene(const Frame& p_frame) {
    const struct {
      int m_x, m_y, m_r, m_g, m_b;
    } probes[] = {{29, 5, 255, 0, 0},    {51, 37, 255, 0, 0}, {53, 20, 0, 0, 0},     {60, 50, 0, 255, 0},
                  {50, 80, 0, 0, 255},   {97, 101, 0, 0, 255}, {20, 80, 0, 0, 0},    {100, 80, 0, 0, 0},
                  {9, 106, 255, 255, 0}, {97, 109, 255, 255, 0}, {120, 106, 0, 0, 0}, {5, 106, 0, 0, 0},
                  {150, 30, 0, 0, 0}};
    for (const auto& probe : probes) {
      EXPECT_TRUE(p_frame.isRGB(probe.m_x, probe.m_y, probe.m_r, probe.m_g, probe.m_b))
          << "(" << probe.m_x << ", " << probe.m_y << ")";
    }
    // The picture and its cell pixel for pixel.
    expectPicture(p_frame, 0, 0, kPictureWidth, kPictureHeight, static_cast<int>(kPictureRect.x),
                  static_cast<int>(kPictureRect.y));
    expectPicture(p_frame, static_cast<int>(kCell.x), static_cast<int>(kCell.y), static_cast<int>(kCell.width),
                  static_cast<int>(kCell.height), static_cast<int>(kCellAt.x), static_cast<int>(kCellAt.y));
    expectPicture(p_frame, static_cast<int>(kScaledCell.x), static_cast<int>(kScaledCell.y),
                  static_cast<int>(kScaledCell.width), static_cast<int>(kScaledCell.height),
                  static_cast<int>(kScaledCellAt.x), static_cast<int>(kScaledCellAt.y),
                  static_cast<int>(kAttributeScaling));
  }
  // The picture's p_width x p_height pixels from (p_x, p_y) at (p_atX, p_atY) of the frame, each
  // covering p_scale x p_scale pixels.
  static void expectPicture(const Frame& p_frame, int p_x, int p_y, int p_width, int p_height, int p_atX, int p_atY,
                            int p_scale = 1) {
    int mismatches = 0;
    for (int y = 0; y < p_height * p_scale; ++y) {
      for (int x = 0; x < p_width * p_scale; ++x) {
        const uint32_t expected = picturePixel(p_x + x / p_scale, p_y + y / p_scale);
        if (!p_frame.isRGB(p_atX + x, p_atY + y, (expected >> 16) & 0xFF, (expected >> 8) & 0xFF, expected & 0xFF)) {
          if (++mismatches <= 3) {
            const uint8_t* drawn = p_frame.at(p_atX + x, p_atY + y);
            ADD_FAILURE() << "picture (" << p_x + x / p_scale << ", " << p_y + y / p_scale << ") at (" << x << ", "
                          << y << ") is " << int(drawn[0]) << " " << int(drawn[1]) << " " << int(drawn[2]) << " not "
                          << std::hex << expected;
          }
        }
      }
    }
    EXPECT_EQ(mismatches, 0);
  }

  std::vector<IObject*> m_resources;
};

TEST_F(ReferenceScene, EveryTwoDevicesDrawTheSceneAlike) {
  const Frame openGL = draw(m_openGL, false);
  const Frame vulkan = draw(m_vulkan, false);
  const Frame cairo = draw(m_cairo, false);
  for (const auto& [frame, name] :
       {std::pair(&openGL, "OpenGL"), std::pair(&vulkan, "Vulkan"), std::pair(&cairo, "Cairo")}) {
    SCOPED_TRACE(name);
    expectTheScene(*frame);
  }
  expectAgree(openGL, "OpenGL", vulkan, "Vulkan");
  expectAgree(openGL, "OpenGL", cairo, "Cairo");
  expectAgree(vulkan, "Vulkan", cairo, "Cairo");
}

TEST_F(ReferenceScene, TheFilledCircleAgreesOnEveryTwoDevices) {
  const Frame openGL = draw(m_openGL, true);
  const Frame vulkan = draw(m_vulkan, true);
  const Frame cairo = draw(m_cairo, true);
  for (const auto& [frame, name] :
       {std::pair(&openGL, "OpenGL"), std::pair(&vulkan, "Vulkan"), std::pair(&cairo, "Cairo")}) {
    SCOPED_TRACE(name);
    expectTheScene(*frame);
  }
  // The circle shows: a filled disc of radius 14 covers some 600 pixels.
  const Frame withoutCircle = draw(m_cairo, false);
  EXPECT_GT(cairo.litPixels() - withoutCircle.litPixels(), 500);
  expectAgree(openGL, "OpenGL", vulkan, "Vulkan");
  expectAgree(openGL, "OpenGL", cairo, "Cairo");
  expectAgree(vulkan, "Vulkan", cairo, "Cairo");
}

// A stroke whose thickness follows the display scaling is as wide as the thickness times its
// attribute's scaling, not the devices': the ring of a stroked circle crosses its middle row
// twice, each crossing that many pixels wide; without the flag the thickness alone.
TEST_F(ReferenceScene, AStrokedCircleIsAsWideAsItsAttributesScalingMakesIt) {
  constexpr float kThickness = 3;
  const struct {
    const char* m_name;
    bool_t m_followsScaling;
    int m_width;
  } cases[] = {
      {"thickness alone", FALSE, 3},
      {"thickness times the attribute's scaling", TRUE, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    for (IGraphicsDevice* device : devices()) {
      SCOPED_TRACE(device == m_openGL ? "OpenGL" : device == m_vulkan ? "Vulkan" : "Cairo");
      device->setDisplayScaling(kDeviceScaling);
      IDrawingAttribute* stroke = scaled(colour(device, 1, 1, 1), false);
      stroke->setThickness(kThickness);
      stroke->setThicknessDS(c.m_followsScaling);
      stroke->setLineJoin(1);
      Circle<float>* circle = new Circle<float>(ExtVector2<float>(Vector2<float>(0, 0), 0, 0), 30);
      IDevicePathBuffer* path = hold(device->createDevicePathBufferFromShape2D(circle, Rect<float>(0, 0, 60, 60)));
      circle->release();
      ASSERT_NE(path, nullptr);
      IDeviceCommandBuffer2D* buffer = hold(device->beginCommandBuffer2D(nullptr, Draw2DEnvironment()));
      ASSERT_NE(buffer, nullptr);
      Matrix3x3<float> move;
      move.setTranslation(Vector2<float>(50, 34));
      device->cmdDraw2DPathBuffer(buffer, path, &move, nullptr, nullptr, stroke);
      device->endCommandBuffer2D(buffer);
      const Frame frame = show(device, [&] { device->execCommandBuffer2D(buffer); });
      // The middle row: halfway between the ring's top and bottom.
      int top = kHeight;
      int bottom = -1;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          if (frame.at(x, y)[0] > 127) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
          }
        }
      }
      ASSERT_LT(top, bottom);
      const int middle = (top + bottom) / 2;
      int lit = 0;
      for (int x = 0; x < kWidth; ++x) {
        lit += frame.at(x, middle)[0] > 127 ? 1 : 0;
      }
      EXPECT_NEAR(lit, 2 * c.m_width, 2) << "row " << middle;
      EXPECT_NEAR(bottom - top + 1, 60 + c.m_width, 2);
    }
  }
}

}  // namespace zor_graphics_devices_test
