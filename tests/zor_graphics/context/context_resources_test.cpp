// The context's resource operations against the recording fake device: missing arguments are
// refused before the device, created resources know their source, and texture uploads with
// rectangles from outside reach the device only clipped to both pictures.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_graphics/context/context_test_device.h"
#include "zor_graphics/materials/image_material.h"
#include "zor_graphics/graphics_test_support.h"

namespace {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_graphics_test::ContextTestDevice;

// Calls the context's create, update and copy operations and compares what the fake device
// recorded with what should have passed through. A 10 x 10 image, an 8 x 8 texture and a 10 x 10
// texture give fixed borders, so the clipped rectangles can be worked out by hand. Refusals are
// seen from three sides: the return value, the warning in the log and an unchanged call count. The
// clipping tests read the newest record through lastHanded, so it must be read before another
// device call is made.
class ContextResourcesTest : public zor_graphics_test::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    m_device = new ContextTestDevice();
    m_context = zor_createObject<IGraphicsContext>();
    ASSERT_NE(m_context, nullptr);
    // The device must be in place before initialisation, and initialisation must succeed before
    // the textures below can be created.
    m_context->setDevice(m_device);
    ASSERT_TRUE(m_context->initialize(nullptr, GraphicsDeviceSettings()));
    m_image = zor_createObject<IImage>();
    m_image->init(10, 10, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    // Passing no image gives a texture of the stated size. It is smaller than the image, so an
    // upload can overrun the two independently.
    m_texture = m_context->createDeviceImageTexture2DFromImage(8, 8, PixelFormatEnum::RGBA_32, nullptr);
    m_bigTexture = m_context->createDeviceImageTexture2DFromImage(10, 10, PixelFormatEnum::RGBA_32, nullptr);
    ASSERT_NE(m_texture, nullptr);
    ASSERT_NE(m_bigTexture, nullptr);
  }
  // Releases in reverse order of creation: the textures go before the context and device that made
  // them.
  void TearDown() override {
    m_bigTexture->release();
    m_texture->release();
    m_image->release();
    m_context->release();
    m_device->release();
    GraphicsTest::TearDown();
  }

  ContextTestDevice* m_device = nullptr;
  IGraphicsContext* m_context = nullptr;
  IImage* m_image = nullptr;
  IDeviceImageTexture2D* m_texture = nullptr;
  IDeviceImageTexture2D* m_bigTexture = nullptr;
};

TEST_F(ContextResourcesTest, MissingArgumentsAreRefusedWithTheirMessageBeforeTheDevice) {
  struct Case {
    const char* m_operation;
    // True means refused. The wrapper hides that updates signal it with a false result and
    // creations with null.
    std::function<bool(IGraphicsContext*)> m_refused;
    const char* m_message;
  };
  // Lets one case get past the check for the source buffer and reach the check for the device
  // buffer. With both missing, the source is reported.
  IUniformBuffer* values = zor_createObject<IUniformBuffer>();
  SortedMap<uint32_t, VertexAttributeInfo> layout;
  const Rect<int> rect(0, 0, 2, 2);
  // The lambdas capture by reference, so the buffer they use may be released only after the loop.
  const Case cases[] = {
      {"updateDeviceTexture2DSubImage",
       [&](IGraphicsContext* c) { return !c->updateDeviceTexture2DSubImage(nullptr, rect, nullptr, 0, 0, m_image); },
       "Device texture is NULL.Unable to update texture data"},
      {"updateDeviceTexture2DSubImage",
       [&](IGraphicsContext* c) { return !c->updateDeviceTexture2DSubImage(m_texture, rect, nullptr, 0, 0, nullptr); },
       "Src image is NULL. Unable to update texture data"},
      {"copyDeviceTexture2D",
       [&](IGraphicsContext* c) { return !c->copyDeviceTexture2D(nullptr, rect, nullptr, 0, 0, m_texture); },
       "Device dst texture is NULL. Unable to update texture data"},
      {"copyDeviceTexture2D",
       [&](IGraphicsContext* c) { return !c->copyDeviceTexture2D(m_texture, rect, nullptr, 0, 0, nullptr); },
       "Device src texture is NULL. Unable to update texture data"},
      {"updateImageTexture2D", [](IGraphicsContext* c) { return !c->updateImageTexture2D(nullptr, nullptr); },
       "System resource is NULL. Unable to create device texture"},
      {"createDeviceImageTexture2D", [](IGraphicsContext* c) { return c->createDeviceImageTexture2D(nullptr) == nullptr; },
       "System resource is NULL. Unable to create device texture"},
      {"updateDeviceMaterial", [](IGraphicsContext* c) { return !c->updateDeviceMaterial(nullptr, nullptr, nullptr); },
       "System resource is NULL. Unable to create device material"},
      {"createDeviceMaterial", [](IGraphicsContext* c) { return c->createDeviceMaterial(nullptr, nullptr) == nullptr; },
       "System resource is NULL. Unable to create device material"},
      {"updateDevicePathBufferFromShape2D",
       [](IGraphicsContext* c) { return !c->updateDevicePathBufferFromShape2D(nullptr, nullptr, Rect<float>()); },
       "graphics path buffer is NULL. Unable to update path buffer data"},
      {"updateDeviceVertexBufferSubData",
       [](IGraphicsContext* c) { return !c->updateDeviceVertexBufferSubData(nullptr, 0, 4, nullptr); },
       "graphics vertex buffer is NULL. Unable to update vertex buffer data"},
      {"createDeviceVertexBuffer",
       [&](IGraphicsContext* c) { return c->createDeviceVertexBuffer(layout, 0, nullptr) == nullptr; },
       "Vertex buffer size is 0. Unable to create vertex buffer"},
      {"updateDeviceIndexBufferSubData",
       [](IGraphicsContext* c) { return !c->updateDeviceIndexBufferSubData(nullptr, 0, 4, nullptr); },
       "graphics index buffer is NULL. Unable to update index buffer data"},
      {"createDeviceIndexBuffer",
       [](IGraphicsContext* c) {
         return c->createDeviceIndexBuffer(VariableTypeEnum::ZOR_VARIABLE_UINT32, 0, nullptr) == nullptr;
       },
       "Index buffer size is 0. Unable to create index buffer"},
      {"updateDeviceUniformBuffer", [](IGraphicsContext* c) { return !c->updateDeviceUniformBuffer(nullptr, nullptr, nullptr); },
       "Uniform buffer is NULL. Unable to update graphics uniform buffer data"},
      {"updateDeviceUniformBuffer", [&](IGraphicsContext* c) { return !c->updateDeviceUniformBuffer(nullptr, values, nullptr); },
       "graphics uniform buffer is NULL. Unable to update uniform buffer data"},
      {"createDeviceUniformBuffer", [](IGraphicsContext* c) { return c->createDeviceUniformBuffer(nullptr, nullptr) == nullptr; },
       "Uniform buffer is NULL. Unable to create uniform buffer data"},
      {"updateDeviceStorageBufferSubData",
       [](IGraphicsContext* c) { return !c->updateDeviceStorageBufferSubData(nullptr, 0, 4, nullptr); },
       "graphics storage buffer is NULL. Unable to update storage buffer data"},
      {"createDeviceStorageBuffer", [](IGraphicsContext* c) { return c->createDeviceStorageBuffer(0, nullptr) == nullptr; },
       "Storage buffer size is 0. Unable to create storage buffer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_message);
    // Setup has already created resources on this device, so the count is compared with its
    // earlier value, not with zero.
    const size_t before = m_device->count(c.m_operation);
    bool refused = false;
    const std::string log = captureStdout([&] { refused = c.m_refused(m_context); });
    EXPECT_TRUE(refused);
    EXPECT_TRUE(contains(log, "WARN")) << log;
    EXPECT_TRUE(contains(log, c.m_message)) << log;
    // An unchanged count shows that the context itself refused, rather than passing the call on
    // and reporting the device's failure.
    EXPECT_EQ(m_device->count(c.m_operation), before) << c.m_operation;
  }
  values->release();
}

TEST_F(ContextResourcesTest, CreatedResourcesKnowTheirSourceAndAVertexBufferWithoutDataStillForwards) {
  IImageTexture2D* source = zor_createObject<IImageTexture2D>();
  IDeviceImageTexture2D* texture = m_context->createDeviceImageTexture2D(source);
  ASSERT_NE(texture, nullptr);
  // The cast compares the pointers at the same base type.
  EXPECT_EQ(texture->getTexture(FALSE), static_cast<ITexture*>(source));
  texture->release();

  IUniformBuffer* values = zor_createObject<IUniformBuffer>();
  IDeviceUniformBuffer* buffer = m_context->createDeviceUniformBuffer(values, nullptr);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->getUniformBuffer(FALSE), values);
  buffer->release();

  SortedMap<uint32_t, VertexAttributeInfo> layout;
  // A size with no data is a valid request for an unfilled buffer, unlike size 0, which is
  // refused.
  IDeviceVertexBuffer* vertices = m_context->createDeviceVertexBuffer(layout, 12, nullptr);
  ASSERT_NE(vertices, nullptr);
  EXPECT_EQ(m_device->m_calls.back(), "createDeviceVertexBuffer");
  // The size is the one number recorded, passed on unchanged.
  EXPECT_EQ(m_device->m_arguments.back().m_values, std::vector<double>{12});
  vertices->release();
  values->release();
  source->release();
}

// What the device was handed by the last update or copy.
struct Handed {
  Rect<int> m_source;
  int32_t m_x;
  int32_t m_y;
  std::vector<Rect<int>> m_changed;
};

Handed lastHanded(const ContextTestDevice& p_device) {
  // The device records numbers as doubles: four for the source rectangle, then the destination x
  // and y. This is valid only if the newest call was an update or a copy, since other calls record
  // other values.
  const std::vector<double>& v = p_device.m_arguments.back().m_values;
  return {Rect<int>(int(v[0]), int(v[1]), int(v[2]), int(v[3])), int32_t(v[4]), int32_t(v[5]), p_device.m_changed.back()};
}

// Inside both pictures, whichever way a device places the changed rectangles.
void expectInside(const Handed& p_handed, int p_sourceSide, int p_destinationSide, bool p_relative) {
  const Rect<int>& s = p_handed.m_source;
  EXPECT_TRUE(s.x >= 0 && s.y >= 0 && s.width > 0 && s.height > 0);
  EXPECT_LE(s.x + s.width, p_sourceSide);
  EXPECT_LE(s.y + s.height, p_sourceSide);
  EXPECT_TRUE(p_handed.m_x >= 0 && p_handed.m_y >= 0);
  EXPECT_LE(p_handed.m_x + s.width, p_destinationSide);
  EXPECT_LE(p_handed.m_y + s.height, p_destinationSide);
  for (const Rect<int>& r : p_handed.m_changed) {
    // An empty rectangle must have been dropped, not passed on.
    EXPECT_TRUE(r.width > 0 && r.height > 0);
    const int x = p_relative ? s.x + r.x : r.x;
    const int y = p_relative ? s.y + r.y : r.y;
    EXPECT_TRUE(x >= s.x && y >= s.y && x + r.width <= s.x + s.width && y + r.height <= s.y + s.height);
  }
}

// Cutting the source on the left or top moves the destination by the same amount. In "past both",
// x -2 becomes 0, the destination moves to 2 and the width shrinks to the 6 columns left in the
// texture. The change (-5, -5, 10, 10) is cut to (0, 0, 5, 5); the one at (9, 9) lies outside and
// the zero-width one is empty, so both go.
TEST_F(ContextResourcesTest, UploadsReachTheDeviceClippedToTheImageAndTheTextureAndEmptyOnesNotAtAll) {
  struct Case {
    const char* m_name;
    Rect<int> m_source;
    std::vector<Rect<int>> m_changed;  // empty: no list
    int32_t m_x;
    int32_t m_y;
    // When false, the call must return false, leave the device untouched and still warn; the
    // expected values are then unused.
    bool m_reaches;
    // A destination before the texture cuts the other way: at (-3, -1) the source starts at (3,
    // 1), leaving 7 columns and 9 rows, of which the texture holds 8. The row with sums past int
    // must be rejected without a 32-bit overflow making it look as if it fits.
    Handed m_handed;
  };
  // The image is 10 x 10, the texture 8 x 8.
  const Case cases[] = {
      {"inside", Rect<int>(0, 0, 8, 8), {Rect<int>(1, 1, 2, 2)}, 0, 0, true,
       {Rect<int>(0, 0, 8, 8), 0, 0, {Rect<int>(1, 1, 2, 2)}}},
      {"past both", Rect<int>(-2, 0, 12, 10), {Rect<int>(-5, -5, 10, 10), Rect<int>(9, 9, 5, 5), Rect<int>(3, 3, 0, 4)},
       0, 0, true, {Rect<int>(0, 0, 6, 8), 2, 0, {Rect<int>(0, 0, 5, 5)}}},
      {"no list", Rect<int>(4, 4, 10, 10), {}, 0, 0, true, {Rect<int>(4, 4, 6, 6), 0, 0, {}}},
      {"destination before the texture", Rect<int>(0, 0, 10, 10), {}, -3, -1, true, {Rect<int>(3, 1, 7, 8), 0, 0, {}}},
      {"every changed rectangle outside", Rect<int>(0, 0, 8, 8), {Rect<int>(8, 0, 2, 2), Rect<int>(0, 0, -1, 3)}, 0, 0,
       false, {}},
      {"empty source", Rect<int>(0, 0, 0, 5), {}, 0, 0, false, {}},
      {"negative source", Rect<int>(5, 5, -3, -3), {}, 0, 0, false, {}},
      {"source past the image", Rect<int>(10, 0, 4, 4), {}, 0, 0, false, {}},
      {"destination past the texture", Rect<int>(0, 0, 4, 4), {}, 8, 0, false, {}},
      {"sums past int", Rect<int>(INT_MAX, INT_MAX, INT_MAX, INT_MAX), {Rect<int>(INT_MAX, 0, INT_MAX, 1)}, INT_MAX,
       INT_MIN, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    Array<Rect<int>> changed;
    for (const Rect<int>& r : c.m_changed) {
      changed.pushBack(r);
    }
    // No list means the whole source rectangle changed. A list whose rectangles are all clipped
    // away means nothing changed, so it must not turn into a null list.
    const Array<Rect<int>>* list = c.m_changed.empty() ? nullptr : &changed;
    const size_t before = m_device->count("updateDeviceTexture2DSubImage");
    bool_t done = FALSE;
    const std::string log = captureStdout(
        [&] { done = m_context->updateDeviceTexture2DSubImage(m_texture, c.m_source, list, c.m_x, c.m_y, m_image); });
    EXPECT_EQ(done, c.m_reaches ? TRUE : FALSE);
    // Every case but the first needs clipping or is refused, and both are reported with a warning.
    EXPECT_EQ(contains(log, "WARN"), std::string(c.m_name) != "inside") << log;
    // There is no new record to read here; the newest one belongs to an earlier call.
    if (!c.m_reaches) {
      EXPECT_EQ(m_device->count("updateDeviceTexture2DSubImage"), before);
      continue;
    }
    // Fatal, because without exactly one new call the record read next would be stale.
    ASSERT_EQ(m_device->count("updateDeviceTexture2DSubImage"), before + 1);
    const Handed handed = lastHanded(*m_device);
    EXPECT_TRUE(handed.m_source == c.m_handed.m_source);
    EXPECT_EQ(handed.m_x, c.m_handed.m_x);
    EXPECT_EQ(handed.m_y, c.m_handed.m_y);
    EXPECT_EQ(handed.m_changed, c.m_handed.m_changed);
    // Tells a missing list from an empty one, which look alike in the recorded rectangles.
    EXPECT_EQ(m_device->m_changedGiven.back(), list != nullptr);
    expectInside(handed, 10, 8, false);
  }
  // A list that needed no clipping is handed on as it is.
  Array<Rect<int>> inside;
  inside.pushBack(Rect<int>(0, 0, 2, 2));
  EXPECT_TRUE(m_context->updateDeviceTexture2DSubImage(m_texture, Rect<int>(0, 0, 4, 4), &inside, 0, 0, m_image));
  // The same address shows that the context passes the caller's list along without building a
  // copy.
  EXPECT_EQ(m_device->m_arguments.back().m_objects[1], static_cast<const void*>(&inside));
}

// Changed rectangles are relative to the source corner, so they must be shifted when clipping
// moves that corner. In "origin moved" the source start goes from x 2 to 3. The change at 6 covers
// columns 8 to 12, is cut at 10, and becomes x 5 with width 2; the one at 0 loses its first column
// and becomes width 3.
TEST_F(ContextResourcesTest, ACopyClipsItsRectanglesRelativeToTheSourceRectangleThatRemains) {
  struct Case {
    const char* m_name;
    Rect<int> m_source;
    // A change at x 5 lies inside the 10 x 10 texture but beyond a source rectangle 4 wide, so it
    // is dropped; being the only one, it stops the whole copy.
    std::vector<Rect<int>> m_changed;
    int32_t m_x;
    int32_t m_y;
    bool m_reaches;
    Handed m_handed;
  };
  // From the 10 x 10 texture into the 8 x 8 one.
  const Case cases[] = {
      {"origin moved", Rect<int>(2, 2, 8, 8), {Rect<int>(0, 0, 4, 4), Rect<int>(6, 6, 4, 4)}, -1, 0, true,
       {Rect<int>(3, 2, 7, 8), 0, 0, {Rect<int>(0, 0, 3, 4), Rect<int>(5, 6, 2, 2)}}},
      {"changed past the source rectangle", Rect<int>(0, 0, 4, 4), {Rect<int>(5, 0, 2, 2)}, 0, 0, false, {}},
      {"into the corner", Rect<int>(0, 0, 10, 10), {}, 6, 6, true, {Rect<int>(0, 0, 2, 2), 6, 6, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    Array<Rect<int>> changed;
    for (const Rect<int>& r : c.m_changed) {
      changed.pushBack(r);
    }
    const Array<Rect<int>>* list = c.m_changed.empty() ? nullptr : &changed;
    const size_t before = m_device->count("copyDeviceTexture2D");
    bool_t done = FALSE;
    const std::string log = captureStdout(
        [&] { done = m_context->copyDeviceTexture2D(m_texture, c.m_source, list, c.m_x, c.m_y, m_bigTexture); });
    // Each row here needs clipping or is refused, so a warning is expected without exception.
    EXPECT_TRUE(contains(log, "WARN")) << log;
    EXPECT_EQ(done, c.m_reaches ? TRUE : FALSE);
    if (!c.m_reaches) {
      EXPECT_EQ(m_device->count("copyDeviceTexture2D"), before);
      continue;
    }
    const Handed handed = lastHanded(*m_device);
    EXPECT_TRUE(handed.m_source == c.m_handed.m_source);
    EXPECT_EQ(handed.m_x, c.m_handed.m_x);
    EXPECT_EQ(handed.m_y, c.m_handed.m_y);
    EXPECT_EQ(handed.m_changed, c.m_handed.m_changed);
    // A copied change is checked relative to the source rectangle, where the upload test uses
    // picture coordinates.
    expectInside(handed, 10, 8, true);
  }
}

// The size of the picture an attribute's material shows: unknown while the material or its
// texture is not bound yet, the atlas rectangle a sub-image ID picks, else the whole texture.
TEST_F(ContextResourcesTest, ImageExtentsAreTheAtlasRectangleOfTheSubImageOrTheWholeTexture) {
  IImageTexture2D* texture = zor_createObject<IImageTexture2D>();
  // The two atlas rectangles and the whole picture have three different sizes, so the result shows
  // which one was chosen.
  texture->initImageData(40, 20, PixelFormatEnum::RGBA_32, PixelFormatEnum::NONE, 0);
  texture->pushBackTextureAtlasRect(Rect<int>(0, 0, 10, 5));
  texture->pushBackTextureAtlasRect(Rect<int>(10, 0, 30, 15));
  IMaterial* material = zor_createImageMaterial(String("image"), texture);
  // The node is reached through the material because the test changes its texture and sub-image
  // settings directly.
  IImageTexture2DMaterialNode* node =
      dynamic_cast<IImageTexture2DMaterialNode*>(material->getNodes()->beginConst()->m_second);
  ASSERT_NE(node, nullptr);
  IDrawingAttribute* attribute = zor_createObject<IDrawingAttribute>();

  RectSize<float> size;
  // Both flags start with the opposite of the expected answer, so the call has to write them.
  bool_t found = TRUE;
  bool_t notReady = FALSE;
  // The attribute knows the material's GUID but has no object behind it yet.
  attribute->getMutableMaterial().refObject(nullptr, material->getGUID());
  // Success with nothing found: a resource that is still to be bound is reported through the
  // flags, not as a failed call.
  EXPECT_TRUE(m_context->calculateImageExtents(attribute, size, found, &notReady));
  EXPECT_FALSE(found);
  EXPECT_TRUE(notReady);

  attribute->getMutableMaterial().refObject(material, material->getGUID());
  notReady = FALSE;
  EXPECT_TRUE(m_context->calculateImageExtents(attribute, size, found, &notReady));
  EXPECT_FALSE(found);
  EXPECT_TRUE(notReady);  // the node's texture is not bound yet

  // The last missing link; from here on the size can be found.
  node->getMutableTexture().staticValue.refObject(texture, texture->getGUID());
  struct Case {
    uint32_t m_subImage;
    RectSize<float> m_size;
  };
  // IDs 0 and 1 pick an atlas rectangle. 2 is one past the end and gives the whole texture, as
  // does the very large ID.
  const Case cases[] = {{1, RectSize<float>(30, 15)}, {0, RectSize<float>(10, 5)},
                        {2, RectSize<float>(40, 20)}, {0xFFFFFFFEu, RectSize<float>(40, 20)}};
  for (const Case& c : cases) {
    node->getMutableSubImageID().staticValue = c.m_subImage;
    found = FALSE;
    // The not-ready flag is optional and may be null.
    EXPECT_TRUE(m_context->calculateImageExtents(attribute, size, found, nullptr)) << c.m_subImage;
    EXPECT_TRUE(found) << c.m_subImage;
    EXPECT_EQ(size, c.m_size) << c.m_subImage;
  }
  // The sub-image taken from the attribute's slot; a slot past the attribute's gives the whole.
  node->getMutableSubImageID().attributeSlot = 1;
  (void)attribute->setSubImageIDSlot(1, 0);
  // Slot 1 holds ID 0, so the answer is the first rectangle. The static value is still the very
  // large ID, which would give 40 x 20, so the slot must have taken precedence.
  EXPECT_TRUE(m_context->calculateImageExtents(attribute, size, found, nullptr));
  EXPECT_EQ(size, RectSize<float>(10, 5));
  node->getMutableSubImageID().attributeSlot = 5;
  EXPECT_TRUE(m_context->calculateImageExtents(attribute, size, found, nullptr));
  EXPECT_EQ(size, RectSize<float>(40, 20));

  ASSERT_TRUE(m_context->beginFrameRendering(ColorRGBA<float>(), 1));
  const std::string log =
      captureStdout([&] { EXPECT_FALSE(m_context->calculateImageExtents(attribute, size, found, nullptr)); });
  // Refusal also clears the found flag, so a caller that ignores the return value does not use an
  // old size.
  EXPECT_FALSE(found);
  EXPECT_TRUE(contains(log, "Unable to calculate image extents during frame rendering")) << log;
  // Closes the frame before the releases here and in TearDown.
  m_context->endFrameRendering(FALSE);
  attribute->release();
  material->release();
  texture->release();
}

}  // namespace
