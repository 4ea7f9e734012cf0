/*
 * Exercises the graphics resource objects and the fake devices that make them, chiefly who holds a
 * reference on whom and when it is given back. Two tables drive the broadest tests, one with a row
 * per resource interface, the other with a row per kind of resource a device makes. Destruction is
 * observed through counters, some kept for the fake devices and resources, others raised by the
 * destructors of small counting classes. A new object has reference count 0 while its creator
 * holds one uncounted reference, so a release() made at count 0 destroys it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/records/font_description.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/resources/resource.h"
#include "zor_graphics/graphics_test_support.h"
#include "zor_graphics/support/fake_graphics_device.h"

namespace zor_graphics_resources_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_graphics_test::FakeDeviceRecord;
using zor_graphics_test::FakeOpenGLDevice;
using zor_graphics_test::FakeResourceKind;
using zor_graphics_test::FakeVulkanDevice;
using zor_graphics_test::fakeResourcesDestroyed;

class DeviceResourcesTest : public zor_graphics_test::GraphicsTest {
 protected:
  // The device record is shared between tests, so it is reset before each one; the exact
  // destruction counts expected below depend on that.
  void SetUp() override {
    GraphicsTest::SetUp();
    FakeDeviceRecord::reset();
  }
};

// One resource class as the table sees it: made bare through its interface, and its owner device
// read and set through that interface.
struct ResourceRow {
  const char* m_class;
  std::function<IObject*()> m_make;
  // The flag asks for a reference to be added on behalf of the caller, who then has to release it.
  std::function<IGraphicsDevice*(IObject*, bool_t)> m_get;
  std::function<void(IObject*, IGraphicsDevice*)> m_set;
};

// Builds the row for interface I. The getter and setter use the result of dynamic_cast unchecked,
// so they must be given an object that implements I, such as the one m_make returns or a clone of
// it.
template <typename I>
ResourceRow row(const char* p_class) {
  return ResourceRow{p_class, [] { return static_cast<IObject*>(zor_createObject<I>()); },
                     [](IObject* p_object, bool_t p_addRef) { return dynamic_cast<I*>(p_object)->getGraphicsDevice(p_addRef); },
                     [](IObject* p_object, IGraphicsDevice* p_device) { dynamic_cast<I*>(p_object)->setGraphicsDevice(p_device); }};
}

// The table is built on the first call and kept. Building it creates no resource: that happens
// when a row's m_make is called.
const std::vector<ResourceRow>& resourceRows() {
  static const std::vector<ResourceRow> s_rows = {
      row<IDeviceDrawable>("DeviceDrawable"),
      row<IDeviceWindowDrawable>("DeviceWindowDrawable"),
      row<IDeviceOffscreenDrawable>("DeviceOffscreenDrawable"),
      row<IDeviceFontFace>("DeviceFontFace"),
      row<IDeviceLight>("DeviceLight"),
      row<IDevicePathBuffer>("DevicePathBuffer"),
      row<IDeviceCommandBuffer2D>("DeviceCommandBuffer2D"),
      row<IDeviceCommandBuffer3D>("DeviceCommandBuffer3D"),
      row<IDeviceStorageBuffer>("DeviceStorageBuffer"),
      row<IDeviceVertexBuffer>("DeviceVertexBuffer"),
      row<IDeviceIndexBuffer>("DeviceIndexBuffer"),
      row<IDeviceTexture>("DeviceTexture"),
      row<IDeviceTexture1D>("DeviceTexture1D"),
      row<IDeviceTexture2D>("DeviceTexture2D"),
      row<IDeviceTexture3D>("DeviceTexture3D"),
      row<IDeviceImageTexture1D>("DeviceImageTexture1D"),
      row<IDeviceImageTexture2D>("DeviceImageTexture2D"),
      row<IDeviceImageTexture3D>("DeviceImageTexture3D"),
      row<IDeviceUniformBuffer>("DeviceUniformBuffer"),
  };
  return s_rows;
}

TEST_F(DeviceResourcesTest, EveryResourceHoldsOneReferenceOnItsOwnerAndGivesItBackOnce) {
  for (const ResourceRow& r : resourceRows()) {
    SCOPED_TRACE(r.m_class);
    // Reset for each row, so that the destruction counts from 0 to 3 below start afresh.
    FakeDeviceRecord::reset();
    IObject* resource = r.m_make();
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(std::string(resource->getClassName().getData()), r.m_class);
    EXPECT_EQ(r.m_get(resource, FALSE), nullptr);
    // Asking for a reference while there is no owner has to cope with null.
    EXPECT_EQ(r.m_get(resource, TRUE), nullptr);

    FakeVulkanDevice* first = new FakeVulkanDevice();
    r.m_set(resource, first);
    // The creator's reference is not counted, so 1 means that the resource has added exactly one
    // of its own.
    EXPECT_EQ(first->getRefCount(), 1u);
    // The resource is now the device's only holder: setting it again must not let it go first.
    first->release();
    r.m_set(resource, first);
    EXPECT_EQ(FakeDeviceRecord::destroyed(), 0);
    EXPECT_EQ(r.m_get(resource, FALSE), first);
    EXPECT_EQ(first->getRefCount(), 0u);
    EXPECT_EQ(r.m_get(resource, TRUE), first);
    EXPECT_EQ(first->getRefCount(), 1u);
    first->release();

    // The object services leave what the device recorded alone.
    resource->clear();
    IObject* plain = zor_createObjectFromName(String("Object"));
    resource->copyUnsafe(plain);
    plain->release();
    EXPECT_EQ(r.m_get(resource, FALSE), first);
    // A clone starts without an owner. It therefore holds no reference on the device, and
    // releasing it leaves the device alone.
    IObject* copy = resource->clone();
    EXPECT_EQ(r.m_get(copy, FALSE), nullptr);
    copy->release();

    FakeOpenGLDevice* second = new FakeOpenGLDevice();
    // The first device loses its last reference here, which makes one destruction, while the count
    // of the second rises from 0 to 1.
    r.m_set(resource, second);
    EXPECT_EQ(FakeDeviceRecord::destroyed(), 1);
    EXPECT_EQ(second->getRefCount(), 1u);
    // The resource gives back its reference but the test still has its own: the count falls to 0,
    // and the second device lives until it is released below.
    resource->release();
    EXPECT_EQ(second->getRefCount(), 0u);
    EXPECT_EQ(FakeDeviceRecord::destroyed(), 1);
    second->release();
    EXPECT_EQ(FakeDeviceRecord::destroyed(), 2);

    IObject* unset = r.m_make();
    FakeVulkanDevice* third = new FakeVulkanDevice();
    r.m_set(unset, third);
    third->release();
    // A null owner must release the old one at once. The third device was held by this resource
    // alone, so it becomes the third destruction.
    r.m_set(unset, nullptr);
    EXPECT_EQ(FakeDeviceRecord::destroyed(), 3);
    EXPECT_EQ(r.m_get(unset, TRUE), nullptr);
    unset->release();
  }
}

// A texture resource that counts its destruction, standing for the texture resources.
inline constexpr GUID_t COUNTED_TEXTURE_GUID = zor_makeGUID("5e0c7d21-93a4-4f1b-8c6d-2b7e9f0a1c33");
struct CountedTextureLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("CountedTexture", COUNTED_TEXTURE_GUID)
};
// Raised by the destructor below and set back to 0 for each device texture tested.
int g_texturesDestroyed = 0;
class CountedTexture : public ObjectLevelT<CountedTexture, ResourceT<ITexture>, CountedTextureLevel> {
 public:
  ~CountedTexture() override { ++g_texturesDestroyed; }
  TextureReserved* getTextureReserved() const override { return getLevelReserved(); }
};

// The general device texture and the three image textures go through the same steps, so each class
// has to keep the same rules for its source.
TEST_F(DeviceResourcesTest, ADeviceTextureReleasesItsSourceWhenReplacedAndWhenDestroyed) {
  for (IDeviceTexture* texture :
       std::vector<IDeviceTexture*>{zor_createObject<IDeviceTexture>(), zor_createObject<IDeviceImageTexture1D>(),
                                    zor_createObject<IDeviceImageTexture2D>(), zor_createObject<IDeviceImageTexture3D>()}) {
    SCOPED_TRACE(texture->getClassName().getData());
    g_texturesDestroyed = 0;
    EXPECT_EQ(texture->getTexture(TRUE), nullptr);
    CountedTexture* source = new CountedTexture();
    texture->setTexture(source);
    source->release();
    // The device texture is now the only holder of the source, so a setter that dropped the old
    // reference before taking the new one would destroy the source here.
    texture->setTexture(source);
    EXPECT_EQ(g_texturesDestroyed, 0);
    EXPECT_EQ(texture->getTexture(TRUE), source);
    EXPECT_EQ(source->getRefCount(), 1u);
    // Gives back the reference that getTexture(TRUE) added, which leaves the device texture's as
    // the last one.
    source->release();
    FakeDeviceRecord::reset();
    FakeVulkanDevice* owner = new FakeVulkanDevice();
    texture->setGraphicsDevice(owner);
    owner->release();
    // This single release must let go of both things the texture holds, its source and its owner
    // device, hence one destruction on each counter.
    texture->release();
    EXPECT_EQ(g_texturesDestroyed, 1);
    EXPECT_EQ(FakeDeviceRecord::destroyed(), 1);
  }
}

// A draw command that counts its destruction.
int g_commandsDestroyed = 0;
struct Counted2DCommand : DeviceDraw2DCommand {
  // The base destructor is virtual, so a command deleted through a pointer to its base is counted
  // as well.
  ~Counted2DCommand() override { ++g_commandsDestroyed; }
};
struct Counted3DCommand : DeviceDraw3DCommand {
  ~Counted3DCommand() override { ++g_commandsDestroyed; }
};

// Takes a command buffer through recording, clearing and destruction. A pushed command passes its
// creator's reference to the buffer: the test does not release the commands it has pushed, the
// buffer does so when it is cleared or destroyed.
template <typename I, typename Command>
void checkCommandsReleasedOnce() {
  I* buffer = zor_createObject<I>();
  ASSERT_NE(buffer, nullptr);
  g_commandsDestroyed = 0;
  // Clearing a buffer that has recorded nothing yet must work and leave the list empty.
  buffer->clearDrawCommands();
  EXPECT_TRUE(buffer->getDrawCommands().isEmpty());
  Command* kept = new Command();
  kept->addRef();  // a holder besides the buffer: its command must outlive clearing
  buffer->getMutableDrawCommands().pushBack(kept);
  buffer->getMutableDrawCommands().pushBack(new Command());
  buffer->getMutableDrawCommands().pushBack(new Command());
  buffer->clearDrawCommands();
  // Of the three commands the two plain ones are destroyed. The kept one drops from count 1 to 0
  // and lives on through the reference the test added.
  EXPECT_EQ(g_commandsDestroyed, 2);
  EXPECT_EQ(kept->getRefCount(), 0u);
  EXPECT_TRUE(buffer->getDrawCommands().isEmpty());
  // The second clear finds nothing to release, so the counter stays at 2; a list that still held
  // the old pointers would release them twice.
  buffer->clearDrawCommands();
  EXPECT_EQ(g_commandsDestroyed, 2);
  // Destruction releases what is still recorded.
  buffer->getMutableDrawCommands().pushBack(kept);
  buffer->getMutableDrawCommands().pushBack(new Command());
  buffer->release();
  // Pushing the kept command again handed over its last reference, so it goes together with the
  // new one: 2 + 2 = 4.
  EXPECT_EQ(g_commandsDestroyed, 4);
}

TEST_F(DeviceResourcesTest, ClearingACommandBufferReleasesEachCommandOnceAndEmptiesIt) {
  checkCommandsReleasedOnce<IDeviceCommandBuffer2D, Counted2DCommand>();
  checkCommandsReleasedOnce<IDeviceCommandBuffer3D, Counted3DCommand>();
}

TEST_F(DeviceResourcesTest, AThreeDimensionalBufferMakesItsMaterialsAndLightsOnFirstMutableUse) {
  IDeviceCommandBuffer3D* buffer = zor_createObject<IDeviceCommandBuffer3D>();
  EXPECT_EQ(buffer->getTransform(), Matrix4x4<float>());
  EXPECT_EQ(buffer->getSecondaryTransform(), Matrix4x4<float>());
  // The getter, maker and deleter of one list, which lets materials and lights share the same
  // checks. The functions capture buffer by reference, so they must be called before it is
  // released.
  struct Lists {
    std::function<IListOfObjects*()> m_get;
    std::function<IListOfObjects*(bool_t)> m_mutable;
    std::function<void()> m_delete;
  };
  for (const Lists& lists :
       {Lists{[&] { return buffer->getMaterials(); }, [&](bool_t p) { return buffer->getMutableMaterials(p); },
              [&] { buffer->deleteMaterials(); }},
        Lists{[&] { return buffer->getLights(); }, [&](bool_t p) { return buffer->getMutableLights(p); },
              [&] { buffer->deleteLights(); }}}) {
    EXPECT_EQ(lists.m_get(), nullptr);
    IListOfObjects* made = lists.m_mutable(FALSE);
    ASSERT_NE(made, nullptr);
    // Count 0 means that the buffer is the only holder. With FALSE the caller gets a borrowed
    // pointer and must not release it.
    EXPECT_EQ(made->getRefCount(), 0u);
    EXPECT_EQ(lists.m_mutable(TRUE), made);
    EXPECT_EQ(made->getRefCount(), 1u);
    EXPECT_EQ(lists.m_get(), made);
    // The buffer drops its reference and forgets the list, while the list lives on through the
    // reference taken with TRUE above.
    lists.m_delete();
    EXPECT_EQ(lists.m_get(), nullptr);
    EXPECT_EQ(made->getRefCount(), 0u);  // ours is the last reference
    made->release();
    // The next mutable use has to make a new, empty list. Its address is not compared with the old
    // one, because the allocator may hand out the freed memory again.
    IListOfObjects* fresh = lists.m_mutable(FALSE);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getSize(), 0u);
  }
  buffer->release();  // ASan reports a list left behind
  IDeviceCommandBuffer2D* flat = zor_createObject<IDeviceCommandBuffer2D>();
  EXPECT_EQ(flat->getTransform(), Matrix3x3<float>());
  flat->release();
}

TEST_F(DeviceResourcesTest, AFreshImageTextureIsEmptyLuminanceAndItsAtlasIsMadeOnceUntilDeleted) {
  IDeviceImageTexture2D* texture = zor_createObject<IDeviceImageTexture2D>();
  EXPECT_EQ(texture->getWidth(), 0u);
  EXPECT_EQ(texture->getHeight(), 0u);
  EXPECT_EQ(texture->getFormat(), PixelFormatEnum::LUMINANCE_8);
  // Pins the number behind the enumerator as well, so a renumbering of PixelFormatEnum fails here.
  EXPECT_EQ(static_cast<int>(texture->getFormat()), 53);
  EXPECT_EQ(texture->getTextureAtlas(), nullptr);
  // The class lookup answers for the classes this texture builds on, the 2D and the general device
  // texture, but not for the 1D texture.
  EXPECT_TRUE(texture->findClassGUID(ZOR_DEVICE_TEXTURE_2D_CLASS_GUID));
  EXPECT_TRUE(texture->findClassGUID(ZOR_DEVICE_TEXTURE_CLASS_GUID));
  EXPECT_FALSE(texture->findClassGUID(ZOR_DEVICE_TEXTURE_1D_CLASS_GUID));

  IArrayOfObjects* atlas = texture->getMutableTextureAtlas(FALSE);
  ASSERT_NE(atlas, nullptr);
  // A repeated mutable use returns the atlas already made, and from then on the plain getter finds
  // it too.
  EXPECT_EQ(texture->getMutableTextureAtlas(FALSE), atlas);
  EXPECT_EQ(texture->getTextureAtlas(), atlas);
  EXPECT_EQ(atlas->getSize(), 0u);
  // The pointer was borrowed with FALSE, so atlas must not be used after this call until it is
  // assigned again.
  texture->deleteTextureAtlas();
  EXPECT_EQ(texture->getTextureAtlas(), nullptr);

  // A new atlas holding three sub-textures goes with the texture, and they with it.
  atlas = texture->getMutableTextureAtlas(TRUE);
  // One counted reference, the one asked for with TRUE, on top of the reference the texture has
  // held since it made the atlas.
  EXPECT_EQ(atlas->getRefCount(), 1u);
  FakeDeviceRecord::reset();
  for (int i = 0; i < 3; ++i) {
    IDeviceImageTexture2D* sub = zor_createObject<IDeviceImageTexture2D>();
    // Each sub-texture becomes the only holder of a device of its own, so a destroyed device shows
    // that its sub-texture is gone.
    FakeVulkanDevice* owner = new FakeVulkanDevice();
    sub->setGraphicsDevice(owner);
    owner->release();
    // The atlas adds its own reference, unlike the draw command lists above, so the test still has
    // to release the one it got on creation.
    atlas->pushBack(sub);
    sub->release();
  }
  // The texture is now the only holder of the atlas. Releasing it below must take down the atlas,
  // the three sub-textures and their three devices.
  atlas->release();
  texture->setWidth(64);
  texture->setHeight(32);
  texture->setFormat(PixelFormatEnum::BGRA_32);
  EXPECT_EQ(texture->getWidth(), 64u);
  EXPECT_EQ(texture->getHeight(), 32u);
  EXPECT_EQ(texture->getFormat(), PixelFormatEnum::BGRA_32);
  texture->release();
  EXPECT_EQ(FakeDeviceRecord::destroyed(), 3);
}

TEST_F(DeviceResourcesTest, TheSmallerResourcesStartAsTheirDevicesExpect) {
  IDeviceFontFace* face = zor_createObject<IDeviceFontFace>();
  EXPECT_TRUE(face->isUsed());
  EXPECT_EQ(face->getFontSizeMetrics().m_ascender, 0);
  EXPECT_EQ(face->getFontSizeMetrics().m_maxAdvance, 0);
  // A write through the mutable getter must show in the plain one, so both have to reach the same
  // metrics.
  face->getMutableFontSizeMetrics().m_height = 12;
  EXPECT_EQ(face->getFontSizeMetrics().m_height, 12);
  face->setUsed(FALSE);
  EXPECT_FALSE(face->isUsed());
  face->release();

  IDeviceOffscreenDrawable* offscreen = zor_createObject<IDeviceOffscreenDrawable>();
  EXPECT_EQ(offscreen->getWidth(), 0);
  EXPECT_EQ(offscreen->getHeight(), 0);
  // The width is signed and kept as given: a negative value is neither refused nor raised to 0.
  offscreen->setWidth(-1);
  EXPECT_EQ(offscreen->getWidth(), -1);
  EXPECT_TRUE(offscreen->findClassGUID(ZOR_DEVICE_DRAWABLE_CLASS_GUID));
  offscreen->release();
  IDeviceWindowDrawable* window = zor_createObject<IDeviceWindowDrawable>();
  // While no window is set, even a request with a reference returns null.
  EXPECT_EQ(window->getWindow(TRUE), nullptr);
  window->release();

  // The vertex layout is copied with its offsets and sizes; given its own map, it stays whole.
  IDeviceVertexBuffer* vertices = zor_createObject<IDeviceVertexBuffer>();
  SortedMap<uint32_t, VertexAttributeInfo> layout;
  // Both attributes are three 4-byte floats. The first fills bytes 0 to 11, so the second starts
  // at offset 12.
  layout.insert(0, VertexAttributeInfo(0, VertexAttributeFormatEnum(), VariableTypeEnum::ZOR_VARIABLE_FLOAT, 3, 0, 12));
  layout.insert(1, VertexAttributeInfo(1, VertexAttributeFormatEnum(), VariableTypeEnum::ZOR_VARIABLE_FLOAT, 3, 12, 12));
  vertices->setVertexAttributesDescriptors(layout);
  // Emptying the source map shows that the buffer has kept a copy of the entries.
  layout.clear();
  // The argument is the buffer's own map, so a setter that emptied its map before copying would
  // lose both entries.
  vertices->setVertexAttributesDescriptors(vertices->getVertexAttributesDescriptors());
  ASSERT_EQ(vertices->getVertexAttributesDescriptors().getSize(), 2u);
  EXPECT_EQ(vertices->getVertexAttributesDescriptors().find(1).offset, 12u);
  // The insertion goes straight into the buffer's map, which grows from 2 entries to 3.
  vertices->getMutableVertexAttributesDescriptors().insert(2, VertexAttributeInfo());
  EXPECT_EQ(vertices->getVertexAttributesDescriptors().getSize(), 3u);
  vertices->release();

  IDeviceIndexBuffer* indices = zor_createObject<IDeviceIndexBuffer>();
  indices->setIndexType(VariableTypeEnum::ZOR_VARIABLE_UINT16);
  EXPECT_EQ(indices->getIndexType(), VariableTypeEnum::ZOR_VARIABLE_UINT16);
  // Choosing a type leaves the count at 0.
  EXPECT_EQ(indices->getIndexCount(), 0u);
  indices->release();

  // The light is made through its interface and by its name alike.
  IDeviceLight* light = zor_createObject<IDeviceLight>();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(std::string(light->getClassName().getData()), "DeviceLight");
  EXPECT_EQ(light->getClassGUID(), zor_makeGUID("c0bfc6cf-4cd9-4e48-aeb3-d9616169f97c"));
  light->release();
  IObject* named = zor_createObjectFromName(String("DeviceLight"));
  ASSERT_NE(named, nullptr);
  // Creation by name returns a plain IObject, so the cast checks that the object really offers the
  // light interface.
  EXPECT_NE(dynamic_cast<IDeviceLight*>(named), nullptr);
  named->release();
}

// What the fake device makes of one resource kind, and one of its operations that checks the
// resource's owner, with the resource's name in that operation's messages.
struct DeviceMadeRow {
  FakeResourceKind m_kind;
  // The graphics module's class for this kind, which the device's own resource class must build
  // on.
  GUID_t m_moduleClass;
  std::function<IObject*(IGraphicsDevice*)> m_make;
  // Empty for kinds without such an operation. Those rows leave both strings below empty too, and
  // the test skips its ownership checks for them.
  std::function<bool_t(IGraphicsDevice*, IObject*)> m_checked;
  const char* m_messageSubject;
  const char* m_action;
};

template <typename I>
I* as(IObject* p_object) {
  return p_object == nullptr ? nullptr : dynamic_cast<I*>(p_object);
}

// The operations that delete a resource leave the caller's reference in place: the test goes on
// using the resource after the call and releases it itself.
const std::vector<DeviceMadeRow>& deviceMadeRows() {
  static const std::vector<DeviceMadeRow> s_rows = {
      {FakeResourceKind::OFFSCREEN_DRAWABLE, ZOR_DEVICE_OFFSCREEN_DRAWABLE_CLASS_GUID,
       [](IGraphicsDevice* d) { return d->createOffscreenDrawable(16, 8, PixelFormatEnum::BGRA_32); }, nullptr, "", ""},
      {FakeResourceKind::WINDOW_DRAWABLE, ZOR_DEVICE_WINDOW_DRAWABLE_CLASS_GUID,
       [](IGraphicsDevice* d) { return d->createWindowDrawable(nullptr); }, nullptr, "", ""},
      {FakeResourceKind::FONT_FACE, ZOR_DEVICE_FONT_FACE_CLASS_GUID,
       [](IGraphicsDevice* d) { return d->createDeviceFontFace(FontDescription()); },
       [](IGraphicsDevice* d, IObject* r) { return d->deleteDeviceFontFace(as<IDeviceFontFace>(r)); },
       "Device font face", "delete"},
      {FakeResourceKind::IMAGE_TEXTURE_2D, ZOR_DEVICE_IMAGE_TEXTURE_2D_CLASS_GUID,
       [](IGraphicsDevice* d) { return d->createDeviceImageTexture2DFromImage(4, 2, PixelFormatEnum::BGRA_32, nullptr); },
       [](IGraphicsDevice* d, IObject* r) {
         return d->updateDeviceTexture2DSubImage(as<IDeviceImageTexture2D>(r), Rect<int>(0, 0, 4, 2), nullptr, 0, 0,
                                                 nullptr);
       },
       "Device texture", "update"},
      {FakeResourceKind::PATH_BUFFER, ZOR_DEVICE_PATH_BUFFER_CLASS_GUID,
       [](IGraphicsDevice* d) { return d->createDevicePathBufferFromShape2D(nullptr, Rect<float>()); },
       [](IGraphicsDevice* d, IObject* r) { return d->deleteDevicePathBuffer(as<IDevicePathBuffer>(r)); },
       "Device path buffer", "delete"},
      {FakeResourceKind::VERTEX_BUFFER, ZOR_DEVICE_VERTEX_BUFFER_CLASS_GUID,
       [](IGraphicsDevice* d) { return d->createDeviceVertexBuffer(SortedMap<uint32_t, VertexAttributeInfo>(), 96, nullptr); },
       [](IGraphicsDevice* d, IObject* r) {
         return d->updateDeviceVertexBufferSubData(as<IDeviceVertexBuffer>(r), 0, 12, nullptr);
       },
       "Device vertex buffer", "update"},
      {FakeResourceKind::INDEX_BUFFER, ZOR_DEVICE_INDEX_BUFFER_CLASS_GUID,
       [](IGraphicsDevice* d) { return d->createDeviceIndexBuffer(VariableTypeEnum::ZOR_VARIABLE_UINT16, 12, nullptr); },
       [](IGraphicsDevice* d, IObject* r) { return d->deleteDeviceIndexBuffer(as<IDeviceIndexBuffer>(r)); },
       "Device index buffer", "delete"},
      {FakeResourceKind::STORAGE_BUFFER, ZOR_DEVICE_STORAGE_BUFFER_CLASS_GUID,
       [](IGraphicsDevice* d) { return d->createDeviceStorageBuffer(64, nullptr); },
       [](IGraphicsDevice* d, IObject* r) {
         return d->updateDeviceStorageBufferSubData(as<IDeviceStorageBuffer>(r), 0, 4, nullptr);
       },
       "Device storage buffer", "update"},
      {FakeResourceKind::COMMAND_BUFFER_2D, ZOR_DEVICE_COMMAND_BUFFER_2D_CLASS_GUID,
       [](IGraphicsDevice* d) { return d->beginCommandBuffer2D(nullptr, Draw2DEnvironment()); }, nullptr, "", ""},
      {FakeResourceKind::COMMAND_BUFFER_3D, ZOR_DEVICE_COMMAND_BUFFER_3D_CLASS_GUID,
       [](IGraphicsDevice* d) { return d->beginCommandBuffer3D(nullptr, Draw3DEnvironment()); }, nullptr, "", ""},
  };
  return s_rows;
}

TEST_F(DeviceResourcesTest, TheFakeDeviceMakesItsResourcesOnTheWrappersAndRefusesAnotherDevicesOnes) {
  for (const DeviceMadeRow& r : deviceMadeRows()) {
    // Names here and GUIDs below are looked up by the enumerator's value, so both arrays must
    // follow the order of FakeResourceKind.
    SCOPED_TRACE(zor_graphics_test::FAKE_RESOURCE_NAMES[static_cast<uint32_t>(r.m_kind)]);
    FakeVulkanDevice* device = new FakeVulkanDevice();
    FakeOpenGLDevice* other = new FakeOpenGLDevice();
    IObject* mine = r.m_make(device);
    IObject* theirs = r.m_make(other);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(mine->getClassGUID(), zor_graphics_test::FAKE_RESOURCE_GUIDS[static_cast<uint32_t>(r.m_kind)]);
    // The device's class stands on the graphics module's class through the wrapper.
    EXPECT_TRUE(mine->findClassGUID(r.m_moduleClass));
    EXPECT_NE(mine->findInterfaceObjectByClassGUID(r.m_moduleClass), nullptr);
    // The lookup has to return the module's object, which is a different one from the device's
    // resource that stands on it.
    EXPECT_NE(mine->findInterfaceObjectByClassGUID(r.m_moduleClass), mine);
    EXPECT_EQ(device->getRefCount(), 1u);  // the resource's reference
    if (r.m_checked) {
      EXPECT_TRUE(r.m_checked(device, mine));
      zor_graphics_test::FakeCallArguments last = device->m_arguments.back();
      ASSERT_FALSE(last.m_objects.empty());
      // Casting to a void pointer gives the address of the whole object, so the comparison holds
      // even when the two pointers come through different bases.
      EXPECT_EQ(last.m_objects[0], dynamic_cast<const void*>(mine));
      // This resource is of the right kind but has the wrong owner, so the operation must return
      // FALSE and give the reason on standard output.
      const std::string foreign = captureStdout([&] { EXPECT_FALSE(r.m_checked(device, theirs)); });
      EXPECT_TRUE(contains(foreign, std::string(r.m_messageSubject) +
                                        " has been created by a different graphics device. Unable to " + r.m_action))
          << foreign;
      // A missing resource is refused with a message of its own, logged as a warning.
      const std::string null = captureStdout([&] { EXPECT_FALSE(r.m_checked(device, nullptr)); });
      EXPECT_TRUE(contains(null, std::string(r.m_messageSubject) + " is NULL. Unable to " + r.m_action)) << null;
      EXPECT_TRUE(contains(null, "WARN")) << null;
    }
    // The counter is not reset between rows, so the destruction of the two resources is checked as
    // a difference.
    const int destroyed = fakeResourcesDestroyed(r.m_kind);
    mine->release();
    theirs->release();
    EXPECT_EQ(fakeResourcesDestroyed(r.m_kind), destroyed + 2);
    // The resource has given back its reference on the device, which leaves the test's own for the
    // release below.
    EXPECT_EQ(device->getRefCount(), 0u);
    device->release();
    other->release();
  }
}

TEST_F(DeviceResourcesTest, TheFakeDeviceRecordsWhatItWasGivenAndCountsIndicesByTheirType) {
  FakeVulkanDevice* device = new FakeVulkanDevice();
  IDeviceOffscreenDrawable* offscreen =
      as<IDeviceOffscreenDrawable>(device->createOffscreenDrawable(16, 8, PixelFormatEnum::BGRA_32));
  EXPECT_EQ(offscreen->getWidth(), 16);
  EXPECT_EQ(offscreen->getHeight(), 8);
  EXPECT_EQ(device->m_calls.back(), "createOffscreenDrawable");
  // Sizes and format are recorded in one list of doubles, so the enumerator goes through int
  // before it is compared.
  EXPECT_EQ(device->m_arguments.back().m_values,
            (std::vector<double>{16, 8, double(static_cast<int>(PixelFormatEnum::BGRA_32))}));
  offscreen->release();

  // The count is the byte size divided by the size of one index: 12 bytes give 12, 6 or 3. With 14
  // bytes of 32-bit indices the 2 bytes left over are ignored and the count is 3; a float is no
  // index type and gives 0.
  struct IndexCase {
    VariableTypeEnum m_type;
    size_t m_bytes;
    uint32_t m_count;
  };
  for (const IndexCase& c : {IndexCase{VariableTypeEnum::ZOR_VARIABLE_UINT8, 12, 12},
                             IndexCase{VariableTypeEnum::ZOR_VARIABLE_UINT16, 12, 6},
                             IndexCase{VariableTypeEnum::ZOR_VARIABLE_UINT32, 12, 3},
                             IndexCase{VariableTypeEnum::ZOR_VARIABLE_UINT32, 14, 3},
                             IndexCase{VariableTypeEnum::ZOR_VARIABLE_FLOAT, 12, 0}}) {
    IDeviceIndexBuffer* indices = device->createDeviceIndexBuffer(c.m_type, c.m_bytes, nullptr);
    EXPECT_EQ(indices->getIndexCount(), c.m_count) << static_cast<int>(c.m_type) << " " << c.m_bytes;
    EXPECT_EQ(indices->getIndexType(), c.m_type);
    indices->release();
  }

  IDeviceFontFace* face = device->createDeviceFontFace(FontDescription());
  // A face made by the fake device carries the device's fixed metrics, where a bare one starts
  // with zeros.
  EXPECT_EQ(face->getFontSizeMetrics().m_ascender, FakeVulkanDevice::FAKE_ASCENDER);
  EXPECT_EQ(face->getFontSizeMetrics().m_descender, FakeVulkanDevice::FAKE_DESCENDER);
  const char text[] = "hello";
  TextExtents extents;
  // The returned pointer marks where measuring stopped. Here text + 5 means all five characters,
  // although the maximum width passed is 2.
  EXPECT_EQ(device->calculateTextExtentsBitmapRendering(face, text, 5, nullptr, 2, extents), text + 5);
  // The maximum width is recorded; the whole text is measured whatever it is.
  EXPECT_EQ(device->m_arguments.back().m_values[1], 2);
  // The last recorded value is the measured width, one fixed advance for each of the five
  // characters.
  EXPECT_EQ(device->m_arguments.back().m_values.back(), 5 * FakeVulkanDevice::FAKE_ADVANCE);
  FakeOpenGLDevice* other = new FakeOpenGLDevice();
  // The face belongs to the first device, so this one measures nothing and returns the start of
  // the text.
  captureStdout([&] { EXPECT_EQ(other->calculateTextExtentsPathRendering(face, text, 5, nullptr, 1, extents), text); });
  other->release();
  face->release();
  device->release();
}

}  // namespace zor_graphics_resources_test
