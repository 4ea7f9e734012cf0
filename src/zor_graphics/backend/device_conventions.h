// What the three rendering back ends share before any of them draws: their identities and
// capability tables, the state every device keeps, and the precondition checks that open every
// device operation, with their messages in check order. A back end owns one DeviceConventions and
// asks it first in each operation; the first failed check logs its WARN line under the back end's
// log tag and the operation answers false, null or nothing. A resource that passed the owner test
// but is not of the device's class for its kind is a fault of the program, not of its input: that
// logs "assert(...)" and ends the process.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/device/i_graphics_device.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/values/graphics_device_type_enum.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/layout/rect.h"
#include "zor_common/object/i_object.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_graphics_device.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

enum class DeviceBackEndEnum : uint32_t { VULKAN = 0, OPENGL = 1, CAIRO = 2 };

// How a back end names itself; the texts are constant.
struct DeviceIdentity {
  const char* m_className;
  const char* m_longName;
  const char* m_name;
  const char* m_description;
  GraphicsDeviceTypeEnum m_type;
  // Keys 1 to 10 in order.
  uint32_t m_capabilities[10];
  // One back end writes its keys over whatever the map holds; the others start from an empty map.
  bool_t m_clearsCapabilities;
  const char* m_logTag;
  // "a Vulkan", "an OpenGL", "a Cairo": the class names in the mismatch messages.
  const char* m_article;
  // The word in the class constants of the assertions ("VULKAN" in ZOR_VULKAN_..._CLASS_GUID).
  const char* m_constantWord;
};

const DeviceIdentity& zor_getDeviceIdentity(DeviceBackEndEnum p_backEnd);
void zor_fillDeviceCapabilities(DeviceBackEndEnum p_backEnd, HashMap<uint32_t, uint32_t>& p_capabilities);

// The state every device holds besides its own resources.
struct DeviceState {
  GraphicsDeviceSettings m_settings;
  bool_t m_initialized = FALSE;
  bool_t m_frameRendering = FALSE;
  Rect<int> m_viewport;
  Rect<int> m_scissor;
  // Borrowed: the caller keeps the current drawable alive.
  IDeviceDrawable* m_currDrawable = nullptr;
  double m_displayScaling = 1.0;
  uint32_t m_blockWidth = 1;
  uint32_t m_blockHeight = 1;
};

// The resource kinds of the update and delete checks, in the order of the class constants.
enum class DeviceResourceKindEnum : uint32_t {
  FONT_FACE = 0,
  IMAGE_TEXTURE_2D = 1,
  MATERIAL = 2,
  PATH_BUFFER = 3,
  VERTEX_BUFFER = 4,
  INDEX_BUFFER = 5,
  UNIFORM_BUFFER = 6,
  STORAGE_BUFFER = 7
};

// The device operations that update or delete one resource.
enum class DeviceResourceOperationEnum : uint32_t {
  UPDATE_FONT_FACE_USED_GLYPHS = 0,
  DELETE_FONT_FACE,
  UPDATE_TEXTURE_2D_SUB_IMAGE,
  UPDATE_IMAGE_TEXTURE_2D,
  DELETE_IMAGE_TEXTURE_2D,
  UPDATE_MATERIAL,
  DELETE_MATERIAL,
  UPDATE_PATH_BUFFER,
  DELETE_PATH_BUFFER,
  UPDATE_VERTEX_BUFFER,
  DELETE_VERTEX_BUFFER,
  UPDATE_INDEX_BUFFER,
  DELETE_INDEX_BUFFER,
  UPDATE_UNIFORM_BUFFER,
  DELETE_UNIFORM_BUFFER,
  UPDATE_STORAGE_BUFFER,
  DELETE_STORAGE_BUFFER,
  COUNT
};

// The texts of one update or delete operation on one back end, in check order, and the parameter
// name and kind its assertion names.
struct DeviceResourceCheckTexts {
  const char* m_notInitialized;
  const char* m_null;
  const char* m_foreign;
  const char* m_parameter;
  DeviceResourceKindEnum m_kind;
};

DeviceResourceCheckTexts zor_getDeviceResourceCheckTexts(DeviceBackEndEnum p_backEnd,
                                                          DeviceResourceOperationEnum p_operation);
// "p_texture->findClassGUID(ZOR_CAIRO_IMAGE_TEXTURE_2D_CLASS_GUID)".
String zor_getDeviceClassAssertionText(DeviceBackEndEnum p_backEnd, const char* p_parameter,
                                       DeviceResourceKindEnum p_kind);

// The precondition checks of one device. Each takes the calling operation's function signature
// for its log line and answers TRUE when the operation may go on.
class DeviceConventions {
 public:
  DeviceConventions(DeviceBackEndEnum p_backEnd, IGraphicsDevice* p_device);
  DeviceConventions(const DeviceConventions&) = delete;
  DeviceConventions& operator=(const DeviceConventions&) = delete;

  DeviceBackEndEnum getBackEnd() const { return m_backEnd; }
  const DeviceIdentity& getIdentity() const { return *m_identity; }
  DeviceState& getState() { return m_state; }
  const DeviceState& getState() const { return m_state; }
  // The device's top-level object: what its resources name as their owner.
  IGraphicsDevice* getOwner() const;

  // Logs one WARN line under the back end's tag; p_message is a complete text.
  void warn(const char* p_function, const char* p_message) const;

  bool_t checkInitialized(const char* p_function,
                          const char* p_message = "This graphics device has not been initialized yet") const;
  // Resource creation: initialised, then the source object when the operation has one (a null
  // p_nullSourceMessage means it has none).
  bool_t checkCreation(const char* p_function, const void* p_source, const char* p_nullSourceMessage) const;
  // Update and deletion: initialised, resource present, owned by this device, then the class
  // assertion. p_owner is what the resource answers to getGraphicsDevice.
  bool_t checkResource(const char* p_function, DeviceResourceOperationEnum p_operation, const IObject* p_resource,
                       const IGraphicsDevice* p_owner, const GUID_t& p_deviceClassGUID) const;
  template <typename R>
  bool_t checkResource(const char* p_function, DeviceResourceOperationEnum p_operation, R* p_resource,
                       const GUID_t& p_deviceClassGUID) const {
    return checkResource(p_function, p_operation, p_resource,
                         p_resource != nullptr ? p_resource->getGraphicsDevice(FALSE) : nullptr, p_deviceClassGUID);
  }
  // Ownership alone, with the caller's texts (copies, path buffers of a draw, font faces of a
  // measurement): null first, then the owner, then the class assertion naming p_parameter.
  bool_t checkOwned(const char* p_function, const IObject* p_resource, const IGraphicsDevice* p_owner,
                    const char* p_nullMessage, const char* p_foreignMessage, const char* p_parameter,
                    DeviceResourceKindEnum p_kind, const GUID_t& p_deviceClassGUID) const;

  // 2D and 3D recording: initialised, outside a frame, buffer present, buffer exactly of the
  // device's class. p_duringRenderingMessage null takes the common text.
  bool_t checkRecording(const char* p_function, const IObject* p_buffer, const GUID_t& p_bufferClassGUID,
                        bool_t p_3D, const char* p_duringRenderingMessage = nullptr) const;
  // The text commands: the recording checks, then the command present and of the device's class.
  bool_t checkTextCommand(const char* p_function, const IObject* p_buffer, const GUID_t& p_bufferClassGUID,
                          const void* p_command, bool_t p_commandOfClass,
                          const char* p_duringRenderingMessage = nullptr) const;
  // The buffer's class alone, with the command-buffer mismatch text.
  bool_t checkBufferClass(const char* p_function, const IObject* p_buffer, const GUID_t& p_bufferClassGUID,
                          bool_t p_3D) const;
  // Text measurement and hit testing: no initialisation check; face present, owned, of the class.
  bool_t checkMeasurement(const char* p_function, const IObject* p_face, const IGraphicsDevice* p_owner,
                          bool_t p_pointInText, const GUID_t& p_faceClassGUID) const;
  // Drawing at frame time (clears, filters): initialised, inside a frame.
  bool_t checkFrameDrawing(const char* p_function) const;
  // Execution: initialised, inside a frame, buffer present. The class is the caller's next check.
  bool_t checkExecution(const char* p_function, const IObject* p_buffer) const;
  bool_t checkBeginFrame(const char* p_function) const;
  bool_t checkEndFrame(const char* p_function) const;

  // The class assertion: logs "assert(<text>)" and ends the process when the object lacks the GUID.
  void assertClass(const char* p_function, const IObject* p_object, const GUID_t& p_classGUID,
                   const char* p_parameter, DeviceResourceKindEnum p_kind) const;

 private:
  DeviceBackEndEnum m_backEnd;
  const DeviceIdentity* m_identity;
  IGraphicsDevice* m_device;
  DeviceState m_state;
};

// A device class whose names, type and capabilities are its back end's constant identity.
template <typename Derived, typename Level, DeviceBackEndEnum B>
class GraphicsDeviceT : public WrapperLevelT<Derived, WGraphicsDevice, Level> {
 public:
  const String& getLongName() const override {
    static const String s_name(zor_getDeviceIdentity(B).m_longName);
    return s_name;
  }
  const String& getName() const override {
    static const String s_name(zor_getDeviceIdentity(B).m_name);
    return s_name;
  }
  const String& getDescription() const override {
    static const String s_description(zor_getDeviceIdentity(B).m_description);
    return s_description;
  }
  GraphicsDeviceTypeEnum getGraphicsDeviceType() const override { return zor_getDeviceIdentity(B).m_type; }
  void getCapabilities(HashMap<uint32_t, uint32_t>& p_capabilities) const override {
    zor_fillDeviceCapabilities(B, p_capabilities);
  }
};

// The delete operations' shape: after the checks the resource frees its device-side objects and
// the operation answers TRUE; the resource object itself stays valid, and empty, for its owners.
template <typename R, typename Release>
bool_t zor_deleteDeviceResource(const DeviceConventions& p_conventions, const char* p_function,
                                DeviceResourceOperationEnum p_operation, R* p_resource,
                                const GUID_t& p_deviceClassGUID, Release p_release) {
  if (!p_conventions.checkResource(p_function, p_operation, p_resource, p_deviceClassGUID)) {
    return FALSE;
  }
  p_release(p_resource);
  return TRUE;
}

// The update operations' opening: initialised (with the operation's own text), the system object
// that is the source of the update present, then the resource checks.
template <typename R>
bool_t zor_checkDeviceResourceUpdate(const DeviceConventions& p_conventions, const char* p_function,
                                     DeviceResourceOperationEnum p_operation, R* p_resource, const void* p_source,
                                     const char* p_nullSourceMessage, const GUID_t& p_deviceClassGUID) {
  if (!p_conventions.checkInitialized(
          p_function, zor_getDeviceResourceCheckTexts(p_conventions.getBackEnd(), p_operation).m_notInitialized)) {
    return FALSE;
  }
  if (p_source == nullptr) {
    p_conventions.warn(p_function, p_nullSourceMessage);
    return FALSE;
  }
  return p_conventions.checkResource(p_function, p_operation, p_resource, p_deviceClassGUID);
}

// The last step of an image texture update: one sub-texture of the device for each atlas rectangle
// of the source, filled from the source image. A sub-texture that cannot be made or filled drops
// the whole atlas with a warning (p_createFailed, p_updateFailed); the texture update itself
// stands either way.
template <typename D>
void zor_updateDeviceTextureAtlas(D& p_device, const DeviceConventions& p_conventions, const char* p_function,
                                  IDeviceImageTexture2D* p_texture, IImageTexture2D* p_source,
                                  const char* p_createFailed, const char* p_updateFailed) {
  const Array<Rect<int>>* atlas = p_source->getTextureAtlasRects();
  if (atlas == nullptr || atlas->getSize() == 0) {
    return;
  }
  IImage* image = p_source->getImage();
  IArrayOfObjects* subTextures = p_texture->getMutableTextureAtlas(FALSE);
  for (size_t i = 0; i < atlas->getSize(); ++i) {
    const Rect<int>& rect = (*atlas)[i];
    IDeviceImageTexture2D* sub =
        p_device.createDeviceImageTexture2DFromImage(rect.width, rect.height, p_source->getFormat(), nullptr);
    if (sub == nullptr || subTextures == nullptr) {
      if (sub != nullptr) {
        sub->release();
      }
      p_texture->deleteTextureAtlas();
      p_conventions.warn(p_function, p_createFailed);
      return;
    }
    if (!p_device.updateDeviceTexture2DSubImage(sub, rect, nullptr, 0, 0, image)) {
      sub->release();
      p_texture->deleteTextureAtlas();
      p_conventions.warn(p_function, p_updateFailed);
      return;
    }
    subTextures->pushBack(sub);
    sub->release();
  }
}

}  // namespace zor
