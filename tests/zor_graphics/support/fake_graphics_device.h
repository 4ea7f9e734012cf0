// The recording fake device the graphics tests run against: a back end over WGraphicsDevice whose
// type and capabilities a test sets, which notes every operation called on it in order with its
// arguments. It makes its resources as a back end does, on the resources' wrappers with itself as
// owner, refuses another device's resources with the back ends' messages, measures text with a
// fixed advance per byte, and otherwise answers as the default device: those operations come from
// the interface's declaration, each noting its call and then forwarding through WGraphicsDevice,
// so only the ones it answers differently are written here. Each of the four device
// types has a class of its own (own name, own class GUID), so that the choosers' candidate lists
// hold one of each; a fake "ShadercCompiler" stands for the shader compiler the Vulkan probe looks for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/device/device_material_fill.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/values/graphics_device_type_enum.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/font_types.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_graphics_device.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_graphics/support/fake_device_resources.h"

namespace zor_graphics_test {

using namespace zor;

// What every fake reports and how many fakes were destroyed, for the tests that count releases.
struct FakeDeviceRecord {
  // One list per device type, shared by every fake of that type and returned by reference, so a
  // test fills it directly. The lists are static and outlive the devices, so entries stay until
  // reset clears them.
  static std::vector<std::pair<uint32_t, uint32_t>>& capabilities(int32_t p_type) {
    static std::vector<std::pair<uint32_t, uint32_t>> s_capabilities[4];
    return s_capabilities[indexOf(p_type)];
  }
  // A single count for all four device types together, raised by the device destructor.
  static int& destroyed() {
    static int s_destroyed = 0;
    return s_destroyed;
  }
  // Both the lists and the count are static, so without this call one test's capabilities and
  // destroyed devices would still be there in the next.
  static void reset() {
    // These are the four types that map to slots 0 to 3, so every list is cleared. A new type
    // needs adding here as well as in indexOf.
    for (int32_t type : {0, 1, 3, 10}) {
      capabilities(type).clear();
    }
    destroyed() = 0;
  }
  // Turns a type number into an array slot: 0 gives 0, 1 gives 1, 3 gives 2, and everything else
  // gives 3. Type 10 therefore uses slot 3, and so would an unlisted number, which keeps the index
  // in range but shares type 10's entries.
  static size_t indexOf(int32_t p_type) { return p_type == 0 ? 0 : p_type == 1 ? 1 : p_type == 3 ? 2 : 3; }
};

// The order must follow indexOf, not the type numbers: the third entry belongs to type 3 and the
// fourth to type 10.
inline constexpr GUID_t FAKE_DEVICE_GUIDS[4] = {
    zor_makeGUID("6d1f3c0e-41a2-4b8e-9c55-0a1e7d2b3c40"), zor_makeGUID("6d1f3c0e-41a2-4b8e-9c55-0a1e7d2b3c41"),
    zor_makeGUID("6d1f3c0e-41a2-4b8e-9c55-0a1e7d2b3c43"), zor_makeGUID("6d1f3c0e-41a2-4b8e-9c55-0a1e7d2b3c4a")};
// Kept in the same slot order as the GUIDs, since one index picks both.
inline const char* const FAKE_DEVICE_NAMES[4] = {"FakeDeviceType0", "FakeDeviceType1", "FakeDeviceType3",
                                                 "FakeDeviceType10"};

// One call's arguments as the fake recorded them.
struct FakeCallArguments {
  // Addresses only: no reference is taken and nothing is copied. An argument may be gone after its
  // call, so compare these pointers but do not dereference them.
  std::vector<const void*> m_objects;
  // Integers, enums and floats are all widened to double. Integers beyond 2^53 may lose their last
  // digits.
  std::vector<double> m_values;
};

// How a call that the fake passes on is noted in the device's arrays: pointers and the objects
// behind references by address, numbers by value, in the order of the parameters.
template <typename D>
struct FakeDeviceNote {
  // Only the void(P...) form below is defined, so a signature handed over in another shape fails
  // to compile.
  template <typename F>
  struct Operation;
  template <typename... P>
  struct Operation<void(P...)> {
    // P comes from the enclosing specialization and is not deduced here, so a reference parameter
    // stays a reference and binds to the caller's own object. A deduced type would lose the
    // reference and note the address of a copy.
    template <typename Self>
    static void note(const Self& p_device, const char* p_operation, P... p_arguments) {
      // The comma fold runs from left to right, which is what puts the arguments into each list in
      // parameter order.
      FakeCallArguments arguments;
      (noteArgument<P>(arguments, p_arguments), ...);
      // The noting layer is a base of D, so the cast goes down to the device that owns the arrays.
      // D must be the class the layer was made for.
      static_cast<const D&>(p_device).noteCall(p_operation, std::move(arguments));
    }
  };

  // P is named explicitly by the caller, because the parameter itself is an lvalue whatever P was
  // and could no longer tell a reference from a value.
  template <typename P>
  static void noteArgument(FakeCallArguments& p_call, std::remove_reference_t<P>& p_argument) {
    typedef std::remove_cv_t<std::remove_reference_t<P>> Value;
    // The reference test has to come first, since Value has its reference stripped. A number
    // passed as uint32_t& is thus noted by address among the objects, not by value among the
    // numbers.
    if constexpr (std::is_reference_v<P>) {
      p_call.m_objects.push_back(std::addressof(p_argument));
    } else if constexpr (std::is_pointer_v<Value>) {
      // The pointer itself is noted, null included. For text this means where it lies, not what it
      // says.
      p_call.m_objects.push_back(static_cast<const void*>(p_argument));
    } else {
      static_assert(std::is_arithmetic_v<Value> || std::is_enum_v<Value>,
                    "a record passed by value has no address of the caller's to note");
      p_call.m_values.push_back(static_cast<double>(p_argument));
    }
  }
};

// Puts the noting between the interface and WGraphicsDevice's forwarding. D is passed through so
// that the note can find its way back to the concrete device.
template <typename D>
using NotedGraphicsDevice = InterfaceDeclaration<IGraphicsDevice>::Noting<WGraphicsDevice, FakeDeviceNote<D>>;

// Name and GUID are taken from the same slot: TYPE 3 uses slot 2, so its class is
// "FakeDeviceType3" with the third GUID.
template <int32_t TYPE>
struct FakeGraphicsDeviceLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY(FAKE_DEVICE_NAMES[FakeDeviceRecord::indexOf(TYPE)],
                     FAKE_DEVICE_GUIDS[FakeDeviceRecord::indexOf(TYPE)])
};

// An operation overridden here replaces the noting one inherited from the base, so each override
// must call record itself or the call would be missing from m_calls. Overrides record first,
// before any check, so refused calls are noted too.
template <int32_t TYPE>
class FakeGraphicsDeviceT
    : public WrapperLevelT<FakeGraphicsDeviceT<TYPE>, NotedGraphicsDevice<FakeGraphicsDeviceT<TYPE>>,
                           FakeGraphicsDeviceLevel<TYPE>> {
 public:
  ~FakeGraphicsDeviceT() override { ++FakeDeviceRecord::destroyed(); }

  GraphicsDeviceTypeEnum getGraphicsDeviceType() const override {
    record("getGraphicsDeviceType");
    return static_cast<GraphicsDeviceTypeEnum>(TYPE);
  }
  // Reads the type's list on each call, so a test can change the capabilities after the device was
  // made. Whatever the caller's map held before is dropped.
  void getCapabilities(HashMap<uint32_t, uint32_t>& p_capabilities) const override {
    record("getCapabilities");
    p_capabilities.clear();
    for (const auto& entry : FakeDeviceRecord::capabilities(TYPE)) {
      p_capabilities.pushBack(entry.first, entry.second, nullptr);
    }
  }
  IDeviceDrawable* createWindowDrawable(IWindow* p_window) override {
    record("createWindowDrawable", {p_window});
    FakeWindowDrawable* drawable = new FakeWindowDrawable();
    // Each create operation names this device as owner. Without it, owns would refuse the resource
    // when it is handed back.
    drawable->setGraphicsDevice(this);
    if (p_window != nullptr) {
      // The drawable holds its own reference to the window, which ~FakeResourceT releases. A null
      // window is accepted, and both places check for it.
      p_window->addRef();
    }
    drawable->m_window = p_window;
    return drawable;
  }
  // The format is only recorded; the drawable itself is given just its width and height.
  IDeviceDrawable* createOffscreenDrawable(int32_t p_width, int32_t p_height, PixelFormatEnum p_format) override {
    record("createOffscreenDrawable", {}, {double(p_width), double(p_height), double(p_format)});
    FakeOffscreenDrawable* drawable = new FakeOffscreenDrawable();
    drawable->setGraphicsDevice(this);
    drawable->setWidth(p_width);
    drawable->setHeight(p_height);
    return drawable;
  }
  // The glyph map is noted by its size rather than its address, and its entries are not looked at.
  // The result depends only on the owner check.
  bool_t updateDeviceFontFaceUsedGlyphs(IDeviceFontFace* p_face, const HashMap<uint32_t, uint32_t>& p_usedGlyphs) override {
    record("updateDeviceFontFaceUsedGlyphs", {p_face}, {double(p_usedGlyphs.getSize())});
    return owns(p_face, "Device font face", "update");
  }
  // The metrics are the same for every description, so text layout in tests does not depend on
  // installed fonts. The height is 8 - (-2) = 10.
  IDeviceFontFace* createDeviceFontFace(const FontDescription& p_description) override {
    record("createDeviceFontFace", {&p_description});
    FakeFontFace* face = new FakeFontFace();
    face->setGraphicsDevice(this);
    FontSizeMetrics metrics;
    metrics.m_ascender = FAKE_ASCENDER;
    metrics.m_descender = FAKE_DESCENDER;
    metrics.m_height = FAKE_ASCENDER - FAKE_DESCENDER;
    metrics.m_maxAdvance = FAKE_ADVANCE;
    face->setFontSizeMetrics(metrics);
    return face;
  }
  // Checks and reports only. No reference is released here, so the caller still has to release its
  // own; the same holds for the buffer deletes below.
  bool_t deleteDeviceFontFace(IDeviceFontFace* p_face) override {
    record("deleteDeviceFontFace", {p_face});
    return owns(p_face, "Device font face", "delete");
  }
  // The six numbers are the source rectangle's x, y, width and height, then the target x and y.
  // The changed rectangles and the image are noted by address and not read.
  bool_t updateDeviceTexture2DSubImage(IDeviceImageTexture2D* p_texture, const Rect<int>& p_source, const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y, IImage* p_image) override {
    record("updateDeviceTexture2DSubImage", {p_texture, p_changed, p_image},
           {double(p_source.x), double(p_source.y), double(p_source.width), double(p_source.height), double(p_x), double(p_y)});
    return owns(p_texture, "Device texture", "update");
  }
  bool_t copyDeviceTexture2D(IDeviceImageTexture2D* p_destination, const Rect<int>& p_source, const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y, IDeviceImageTexture2D* p_sourceTexture) override {
    record("copyDeviceTexture2D", {p_destination, p_changed, p_sourceTexture},
           {double(p_source.x), double(p_source.y), double(p_source.width), double(p_source.height), double(p_x), double(p_y)});
    // The destination is checked first, and a refusal there skips the source check, so a call with
    // two foreign textures logs one warning.
    return owns(p_destination, "Dst device texture", "copy") && owns(p_sourceTexture, "Src device texture", "copy");
  }
  // The image is not read, so null is accepted and the texture's size comes from the arguments
  // alone.
  IDeviceImageTexture2D* createDeviceImageTexture2DFromImage(int32_t p_width, int32_t p_height, PixelFormatEnum p_format, IImage* p_image) override {
    record("createDeviceImageTexture2DFromImage", {p_image}, {double(p_width), double(p_height), double(p_format)});
    FakeImageTexture2D* texture = new FakeImageTexture2D();
    texture->setGraphicsDevice(this);
    texture->setWidth(static_cast<uint32_t>(p_width));
    texture->setHeight(static_cast<uint32_t>(p_height));
    texture->setFormat(p_format);
    return texture;
  }
  bool_t updateImageTexture2D(IDeviceImageTexture2D* p_texture, IImageTexture2D* p_source) override {
    record("updateImageTexture2D", {p_texture, p_source});
    return owns(p_texture, "Device texture", "update");
  }
  IDeviceImageTexture2D* createDeviceImageTexture2D(IImageTexture2D* p_source) override {
    record("createDeviceImageTexture2D", {p_source});
    FakeImageTexture2D* texture = new FakeImageTexture2D();
    texture->setGraphicsDevice(this);
    texture->setTexture(p_source);
    return texture;
  }
  bool_t deleteDeviceImageTexture2D(IDeviceImageTexture2D* p_texture) override {
    record("deleteDeviceImageTexture2D", {p_texture});
    if (!owns(p_texture, "Device texture", "delete")) {
      return FALSE;
    }
    // Reached only once ownership is confirmed, so another device's texture keeps its atlas.
    p_texture->deleteTextureAtlas();
    return TRUE;
  }
  bool_t updateDeviceMaterial(IDeviceMaterial* p_deviceMaterial, IMaterial* p_material, const IHashMapOfObjects<IObject*>* p_deviceTextures) override {
    // The device textures are left out of the note: a test finds two objects here, not three.
    record("updateDeviceMaterial", {p_deviceMaterial, p_material});
    // Checked before the fill, so a refused material is left as it was.
    if (!owns(p_deviceMaterial, "Device material", "update")) {
      return FALSE;
    }
    zor_fillDeviceMaterial(p_deviceMaterial, p_material, p_deviceTextures);
    return TRUE;
  }
  // Made as the back ends make theirs: owner and source set, then the update.
  IDeviceMaterial* createDeviceMaterial(IMaterial* p_material, const IHashMapOfObjects<IObject*>* p_deviceTextures) override {
    record("createDeviceMaterial", {p_material});
    // The material comes from the object factory rather than from a fake class, so creation can
    // fail and give null.
    IDeviceMaterial* deviceMaterial = zor_createObject<IDeviceMaterial>();
    if (deviceMaterial == nullptr) {
      return nullptr;
    }
    // The owner must be set before the update below, whose owner check would otherwise refuse the
    // new material.
    deviceMaterial->setGraphicsDevice(this);
    deviceMaterial->setMaterial(p_material);
    // This is a recorded operation too, so one successful creation leaves two entries:
    // createDeviceMaterial, then updateDeviceMaterial. If it fails, the new material is released
    // and not handed out.
    if (!updateDeviceMaterial(deviceMaterial, p_material, p_deviceTextures)) {
      deviceMaterial->release();
      return nullptr;
    }
    return deviceMaterial;
  }
  bool_t updateDevicePathBufferFromShape2D(IDevicePathBuffer* p_buffer, Shape2D<float>* p_shape, const Rect<float>& p_bounds) override {
    record("updateDevicePathBufferFromShape2D", {p_buffer, p_shape},
           {double(p_bounds.x), double(p_bounds.y), double(p_bounds.width), double(p_bounds.height)});
    return owns(p_buffer, "Device path buffer", "update");
  }
  IDevicePathBuffer* createDevicePathBufferFromShape2D(Shape2D<float>* p_shape, const Rect<float>& p_bounds) override {
    record("createDevicePathBufferFromShape2D", {p_shape},
           {double(p_bounds.x), double(p_bounds.y), double(p_bounds.width), double(p_bounds.height)});
    FakePathBuffer* buffer = new FakePathBuffer();
    buffer->setGraphicsDevice(this);
    return buffer;
  }
  bool_t deleteDevicePathBuffer(IDevicePathBuffer* p_buffer) override {
    record("deleteDevicePathBuffer", {p_buffer});
    return owns(p_buffer, "Device path buffer", "delete");
  }
  // The offset and size are noted but not compared with the buffer's byte size, and no data is
  // copied.
  bool_t updateDeviceVertexBufferSubData(IDeviceVertexBuffer* p_buffer, size_t p_offset, size_t p_size, void* p_data) override {
    record("updateDeviceVertexBufferSubData", {p_buffer, p_data}, {double(p_offset), double(p_size)});
    return owns(p_buffer, "Device vertex buffer", "update");
  }
  IDeviceVertexBuffer* createDeviceVertexBuffer(const SortedMap<uint32_t, VertexAttributeInfo>& p_layout, size_t p_size, void* p_data) override {
    record("createDeviceVertexBuffer", {&p_layout, p_data}, {double(p_size)});
    FakeVertexBuffer* buffer = new FakeVertexBuffer();
    buffer->setGraphicsDevice(this);
    buffer->setVertexAttributesDescriptors(p_layout);
    // Only the size is kept; the data pointer is recorded but its bytes are not read.
    buffer->m_byteSize = p_size;
    return buffer;
  }
  bool_t deleteDeviceVertexBuffer(IDeviceVertexBuffer* p_buffer) override {
    record("deleteDeviceVertexBuffer", {p_buffer});
    return owns(p_buffer, "Device vertex buffer", "delete");
  }
  bool_t updateDeviceIndexBufferSubData(IDeviceIndexBuffer* p_buffer, size_t p_offset, size_t p_size, void* p_data) override {
    record("updateDeviceIndexBufferSubData", {p_buffer, p_data}, {double(p_offset), double(p_size)});
    return owns(p_buffer, "Device index buffer", "update");
  }
  IDeviceIndexBuffer* createDeviceIndexBuffer(VariableTypeEnum p_indexType, size_t p_size, void* p_data) override {
    record("createDeviceIndexBuffer", {p_data}, {double(p_indexType), double(p_size)});
    FakeIndexBuffer* buffer = new FakeIndexBuffer();
    buffer->setGraphicsDevice(this);
    buffer->setIndexType(p_indexType);
    // Together with the index type this decides FakeIndexBuffer's count: 12 bytes of 16-bit
    // indices give 6.
    buffer->m_byteSize = p_size;
    return buffer;
  }
  bool_t deleteDeviceIndexBuffer(IDeviceIndexBuffer* p_buffer) override {
    record("deleteDeviceIndexBuffer", {p_buffer});
    return owns(p_buffer, "Device index buffer", "delete");
  }
  bool_t updateDeviceStorageBufferSubData(IDeviceStorageBuffer* p_buffer, size_t p_offset, size_t p_size, void* p_data) override {
    record("updateDeviceStorageBufferSubData", {p_buffer, p_data}, {double(p_offset), double(p_size)});
    return owns(p_buffer, "Device storage buffer", "update");
  }
  IDeviceStorageBuffer* createDeviceStorageBuffer(size_t p_size, void* p_data) override {
    record("createDeviceStorageBuffer", {p_data}, {double(p_size)});
    FakeStorageBuffer* buffer = new FakeStorageBuffer();
    buffer->setGraphicsDevice(this);
    buffer->m_byteSize = p_size;
    return buffer;
  }
  bool_t deleteDeviceStorageBuffer(IDeviceStorageBuffer* p_buffer) override {
    record("deleteDeviceStorageBuffer", {p_buffer});
    return owns(p_buffer, "Device storage buffer", "delete");
  }
  IDeviceCommandBuffer2D* beginCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer, const Draw2DEnvironment& p_environment) override {
    record("beginCommandBuffer2D", {p_buffer, &p_environment});
    // A new buffer when none is given; a given one of this device starts empty again.
    if (p_buffer == nullptr) {
      FakeCommandBuffer2D* buffer = new FakeCommandBuffer2D();
      buffer->setGraphicsDevice(this);
      return buffer;
    }
    if (!owns(p_buffer, "Device command buffer", "begin")) {
      return nullptr;
    }
    // The same buffer goes back to the caller without a further reference being taken here, unlike
    // the null case, which hands out a new object.
    p_buffer->clearDrawCommands();
    return p_buffer;
  }
  // Both text measurements share measure and differ only in the name recorded, so a test can tell
  // which way of rendering was asked for.
  const char* calculateTextExtentsBitmapRendering(IDeviceFontFace* p_face, const char* p_text, size_t p_length, const char* p_mark, float p_maxWidth, TextExtents& p_extents) override {
    return measure("calculateTextExtentsBitmapRendering", p_face, p_text, p_length, p_mark, p_maxWidth, p_extents);
  }
  const char* calculateTextExtentsPathRendering(IDeviceFontFace* p_face, const char* p_text, size_t p_length, const char* p_mark, float p_maxWidth, TextExtents& p_extents) override {
    return measure("calculateTextExtentsPathRendering", p_face, p_text, p_length, p_mark, p_maxWidth, p_extents);
  }
  // Follows the same three paths as the 2D version: new for null, null for a foreign buffer,
  // cleared and returned for its own.
  IDeviceCommandBuffer3D* beginCommandBuffer3D(IDeviceCommandBuffer3D* p_buffer, const Draw3DEnvironment& p_environment) override {
    record("beginCommandBuffer3D", {p_buffer, &p_environment});
    if (p_buffer == nullptr) {
      FakeCommandBuffer3D* buffer = new FakeCommandBuffer3D();
      buffer->setGraphicsDevice(this);
      return buffer;
    }
    if (!owns(p_buffer, "Device command buffer", "begin")) {
      return nullptr;
    }
    p_buffer->clearDrawCommands();
    return p_buffer;
  }

  // The operations called on this device, in order, and beside each the arguments it was given:
  // its object and record arguments by address, its numbers by value.
  mutable std::vector<std::string> m_calls;
  // Entry i belongs to m_calls[i]. Both are mutable because const operations are recorded as well.
  mutable std::vector<FakeCallArguments> m_arguments;

  // What measuring gives for each byte at scale 1.
  static constexpr float FAKE_ASCENDER = 8;
  // Negative because it lies below the baseline, so subtracting it from the ascender adds to the
  // height.
  static constexpr float FAKE_DESCENDER = -2;
  static constexpr float FAKE_ADVANCE = 6;

 private:
  // noteCall is private, and the noting layer calls it from outside the class.
  friend struct FakeDeviceNote<FakeGraphicsDeviceT>;

  // The one place that appends to either array, which keeps them the same length. The name is
  // copied into a string, so the pointer need not outlive the call.
  void noteCall(const char* p_operation, FakeCallArguments&& p_arguments) const {
    m_calls.push_back(p_operation);
    m_arguments.push_back(std::move(p_arguments));
  }
  // For the operations overridden here, which list their arguments by hand. What is left out of
  // the lists is not noted at all.
  void record(const char* p_operation, std::initializer_list<const void*> p_objects = {},
              std::initializer_list<double> p_values = {}) const {
    noteCall(p_operation, FakeCallArguments{p_objects, p_values});
  }

  // The owner check every back end runs on a resource it is handed, with the back ends' messages.
  template <typename R>
  bool_t owns(R* p_resource, const char* p_kind, const char* p_action) const {
    // Null is handled first because the next check calls through the pointer.
    if (p_resource == nullptr) {
      ZOR_LOG_WARN("%s is NULL. Unable to %s", p_kind, p_action);
      return FALSE;
    }
    // Compares the device's identity, not its type, so a resource of a second fake of the same
    // type is refused as well.
    if (p_resource->getGraphicsDevice(FALSE) != static_cast<const IGraphicsDevice*>(this)) {
      ZOR_LOG_WARN("%s has been created by a different graphics device. Unable to %s", p_kind, p_action);
      return FALSE;
    }
    return TRUE;
  }

  // Every byte advances by the same width: the text is measured whole, the maximum width it was
  // given and its width recorded as the call's last two numbers, and measuring stops at its end.
  const char* measure(const char* p_operation, IDeviceFontFace* p_face, const char* p_text, size_t p_length,
                      const char* p_mark, float p_maxWidth, TextExtents& p_extents) const {
    // The last number is the resulting width: a length of 2 records 2 * 6 = 12.
    record(p_operation, {p_face, p_text, p_mark}, {double(p_length), double(p_maxWidth), double(p_length) * FAKE_ADVANCE});
    p_extents = TextExtents();
    p_extents.m_yBearing = -FAKE_ASCENDER;
    // A length of 5 gives a width and an advance of 30. The maximum width does not shorten the
    // result.
    p_extents.m_width = float(p_length) * FAKE_ADVANCE;
    p_extents.m_height = FAKE_ASCENDER - FAKE_DESCENDER;
    p_extents.m_xAdvance = p_extents.m_width;
    // The extents are already filled by now, so a refused face still leaves measured values in
    // them. Returning the start of the text means that nothing was consumed.
    if (!owns(p_face, "Device font face", "calculate text extents") || p_text == nullptr) {
      return p_text;
    }
    return p_text + p_length;
  }
};

// The argument is the number getGraphicsDeviceType reports. Use only numbers with a slot of their
// own, or two classes would share a name and a GUID.
typedef FakeGraphicsDeviceT<0> FakeDefaultTypeDevice;
typedef FakeGraphicsDeviceT<1> FakeOpenGLDevice;
typedef FakeGraphicsDeviceT<3> FakeVulkanDevice;
typedef FakeGraphicsDeviceT<10> FakeCairoDevice;

inline constexpr GUID_t FAKE_SHADER_COMPILER_GUID = zor_makeGUID("6d1f3c0e-41a2-4b8e-9c55-0a1e7d2b3c50");

struct FakeShaderCompilerLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("ShadercCompiler", FAKE_SHADER_COMPILER_GUID)
};

// Adds no operations to a plain object; it only carries the name and GUID by which it can be
// found.
class FakeShaderCompiler : public ObjectLevelT<FakeShaderCompiler, ObjectT<IObject>, FakeShaderCompilerLevel> {};

}  // namespace zor_graphics_test
