#include "zor_graphics/backend/device_conventions.h"

#include "zor_common/base/log.h"

namespace zor {

namespace {

const DeviceIdentity IDENTITIES[3] = {
    {"VulkanGraphicsDevice", "ZOR Vulkan Renderer", "vulkan",
     "The basic Vulkan 2D/3D renderer provided by Orvantis Framework", GraphicsDeviceTypeEnum::VULKAN,
     {1, 1, 1, 1, 0, 1, 1, 0, 1, 1}, TRUE, "lib_vulkan", "a Vulkan", "VULKAN"},
    {"OpenGLDevice", "OpenGL Graphics Device", "OpenGL", "OpenGL GPU graphics device", GraphicsDeviceTypeEnum::OPENGL,
     {1, 1, 1, 1, 0, 1, 1, 0, 1, 1}, FALSE, "lib_openGL", "an OpenGL", "OPENGL"},
    {"CairoGraphicsDevice", "ZOR Cairo Renderer", "cairo", "The basic Cairo 2D renderer provided by Orvantis Framework",
     GraphicsDeviceTypeEnum::CAIRO, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}, TRUE, "lib_cairo", "a Cairo", "CAIRO"},
};

const char* const KIND_WORDS[8] = {"FONT_FACE",     "IMAGE_TEXTURE_2D", "MATERIAL",       "PATH_BUFFER",
                                   "VERTEX_BUFFER", "INDEX_BUFFER",     "UNIFORM_BUFFER", "STORAGE_BUFFER"};

typedef DeviceResourceKindEnum Kind;

// The common texts, one row per operation in the enumeration's order.
const DeviceResourceCheckTexts RESOURCE_TEXTS[static_cast<uint32_t>(DeviceResourceOperationEnum::COUNT)] = {
    {"This graphics device has not been initialized yet. Unable to update device font face",
     "Device font face is NULL. Unable to update",
     "Device font face has been created by a different graphics device. Unable to update", "p_deviceFontFace",
     Kind::FONT_FACE},
    {"This graphics device has not been initialized yet. Unable to delete device font face",
     "Device font face is NULL. Unable to delete",
     "Device font face has been created by a different graphics device. Unable to delete", "p_deviceFontFace",
     Kind::FONT_FACE},
    {"This graphics device has not been initialized yet. Unable to update device texture",
     "Device texture is NULL. Unable to update",
     "Device texture has been created by a different graphics device. Unable to update", "p_texture",
     Kind::IMAGE_TEXTURE_2D},
    {"This graphics device has not been initialized yet. Unable to update device texture",
     "Device texture is NULL. Unable to update",
     "Device texture has been created by a different graphics device. Unable to update", "p_deviceTexture",
     Kind::IMAGE_TEXTURE_2D},
    {"This graphics device has not been initialized yet. Unable to delete device textures",
     "Device texture is NULL. Unable to delete",
     "Device texture has been created by a different graphics device. Unable to delete", "p_deviceTexture",
     Kind::IMAGE_TEXTURE_2D},
    {"This graphics device has not been initialized yet. Unable to update device material",
     "Device material is NULL. Unable to update",
     "Device material has been created by a different graphics device. Unable to update", "p_deviceMaterial",
     Kind::MATERIAL},
    {"This graphics device has not been initialized yet. Unable to delete device material",
     "Device material is NULL. Unable to delete",
     "Device material has been created by a different graphics device. Unable to delete", "p_deviceMaterial",
     Kind::MATERIAL},
    {"This graphics device has not been initialized yet. Unable to update device path buffer",
     "Device path buffer is NULL. Unable to update",
     "Device path buffer has been created by a different graphics device. Unable to update", "p_pathBuffer",
     Kind::PATH_BUFFER},
    {"This graphics device has not been initialized yet. Unable to delete device path buffer",
     "Device path buffer is NULL. Unable to delete",
     "Device path buffer has been created by a different graphics device. Unable to delete", "p_pathBuffer",
     Kind::PATH_BUFFER},
    {"This graphics device has not been initialized yet. Unable to update device vertex buffer",
     "Device vertex buffer is NULL. Unable to update",
     "Device vertex buffer has been created by a different graphics device. Unable to update", "p_vertexBuffer",
     Kind::VERTEX_BUFFER},
    {"This graphics device has not been initialized yet. Unable to delete device vertex buffer",
     "Device vertex buffer is NULL. Unable to delete",
     "Device vertex buffer has been created by a different graphics device. Unable to delete", "p_vertexBuffer",
     Kind::VERTEX_BUFFER},
    {"This graphics device has not been initialized yet. Unable to update device index buffer",
     "Device index buffer is NULL. Unable to update",
     "Device index buffer has been created by a different graphics device. Unable to update", "p_indexBuffer",
     Kind::INDEX_BUFFER},
    {"This graphics device has not been initialized yet. Unable to delete device index buffer",
     "Device index buffer is NULL. Unable to delete",
     "Device index buffer has been created by a different graphics device. Unable to delete", "p_indexBuffer",
     Kind::INDEX_BUFFER},
    {"This graphics device has not been initialized yet. Unable to update device uniform buffer",
     "Device uniform buffer is NULL. Unable to update",
     "Device uniform buffer has been created by a different graphics device. Unable to update",
     "p_deviceUniformBuffer", Kind::UNIFORM_BUFFER},
    {"This graphics device has not been initialized yet. Unable to delete device uniform buffer",
     "Device uniform buffer is NULL. Unable to delete",
     "Device uniform buffer has been created by a different graphics device. Unable to delete",
     "p_deviceUniformBuffer", Kind::UNIFORM_BUFFER},
    {"This graphics device has not been initialized yet. Unable to update device storage buffer",
     "Device storage buffer is NULL. Unable to update",
     "Device storage buffer has been created by a different graphics device. Unable to update", "p_storageBuffer",
     Kind::STORAGE_BUFFER},
    {"This graphics device has not been initialized yet. Unable to delete device storage buffer",
     "Device storage buffer is NULL. Unable to delete",
     "Device storage buffer has been created by a different graphics device. Unable to delete", "p_storageBuffer",
     Kind::STORAGE_BUFFER},
};

const char* const NOT_INITIALIZED = "This graphics device has not been initialized yet";

}  // namespace

const DeviceIdentity& zor_getDeviceIdentity(DeviceBackEndEnum p_backEnd) {
  return IDENTITIES[static_cast<uint32_t>(p_backEnd) % 3];
}

void zor_fillDeviceCapabilities(DeviceBackEndEnum p_backEnd, HashMap<uint32_t, uint32_t>& p_capabilities) {
  const DeviceIdentity& identity = zor_getDeviceIdentity(p_backEnd);
  if (identity.m_clearsCapabilities) {
    p_capabilities.clear();
  }
  for (uint32_t key = 1; key <= 10; ++key) {
    HashMap<uint32_t, uint32_t>::iterator found = p_capabilities.find(key);
    if (found != p_capabilities.end()) {
      found->m_second = identity.m_capabilities[key - 1];
    } else {
      p_capabilities.pushBack(key, identity.m_capabilities[key - 1], nullptr);
    }
  }
}

DeviceResourceCheckTexts zor_getDeviceResourceCheckTexts(DeviceBackEndEnum p_backEnd,
                                                          DeviceResourceOperationEnum p_operation) {
  DeviceResourceCheckTexts texts =
      RESOURCE_TEXTS[static_cast<uint32_t>(p_operation) % static_cast<uint32_t>(DeviceResourceOperationEnum::COUNT)];
  if (p_backEnd != DeviceBackEndEnum::CAIRO) {
    return texts;
  }
  switch (p_operation) {
    case DeviceResourceOperationEnum::DELETE_FONT_FACE:
      texts.m_foreign = "Device font face has been created by a different graphics device. Unable to delete device font face";
      break;
    case DeviceResourceOperationEnum::UPDATE_TEXTURE_2D_SUB_IMAGE:
      texts.m_notInitialized = "This graphics device has not been initialized yet. Unable to update texture data";
      break;
    case DeviceResourceOperationEnum::DELETE_IMAGE_TEXTURE_2D:
      texts.m_notInitialized = "This graphics device has not been initialized yet. Unable to delete device texture";
      break;
    case DeviceResourceOperationEnum::DELETE_PATH_BUFFER:
      texts.m_notInitialized = NOT_INITIALIZED;
      texts.m_null = "Cairo path buffer is NULL. Unable to delete path buffer data";
      break;
    default:
      break;
  }
  return texts;
}

String zor_getDeviceClassAssertionText(DeviceBackEndEnum p_backEnd, const char* p_parameter,
                                       DeviceResourceKindEnum p_kind) {
  return String::newFormatted("%s->findClassGUID(ZOR_%s_%s_CLASS_GUID)", p_parameter,
                               zor_getDeviceIdentity(p_backEnd).m_constantWord,
                               KIND_WORDS[static_cast<uint32_t>(p_kind) % 8]);
}

DeviceConventions::DeviceConventions(DeviceBackEndEnum p_backEnd, IGraphicsDevice* p_device)
    : m_backEnd(p_backEnd), m_identity(&zor_getDeviceIdentity(p_backEnd)), m_device(p_device) {}

IGraphicsDevice* DeviceConventions::getOwner() const { return m_device; }

void DeviceConventions::warn(const char* p_function, const char* p_message) const {
  zor_printLog(m_identity->m_logTag, FALSE, LogLevelEnum::WARN, p_function, "%s", p_message);
}

bool_t DeviceConventions::checkInitialized(const char* p_function, const char* p_message) const {
  if (!m_state.m_initialized) {
    warn(p_function, p_message);
    return FALSE;
  }
  return TRUE;
}

bool_t DeviceConventions::checkCreation(const char* p_function, const void* p_source,
                                        const char* p_nullSourceMessage) const {
  if (!checkInitialized(p_function)) {
    return FALSE;
  }
  if (p_nullSourceMessage != nullptr && p_source == nullptr) {
    warn(p_function, p_nullSourceMessage);
    return FALSE;
  }
  return TRUE;
}

void DeviceConventions::assertClass(const char* p_function, const IObject* p_object, const GUID_t& p_classGUID,
                                    const char* p_parameter, DeviceResourceKindEnum p_kind) const {
  if (!p_object->findClassGUID(p_classGUID)) {
    const String text = zor_getDeviceClassAssertionText(m_backEnd, p_parameter, p_kind);
    zor_failAssertion(m_identity->m_logTag, p_function, text.getData());
  }
}

bool_t DeviceConventions::checkOwned(const char* p_function, const IObject* p_resource,
                                     const IGraphicsDevice* p_owner, const char* p_nullMessage,
                                     const char* p_foreignMessage, const char* p_parameter,
                                     DeviceResourceKindEnum p_kind, const GUID_t& p_deviceClassGUID) const {
  if (p_resource == nullptr) {
    warn(p_function, p_nullMessage);
    return FALSE;
  }
  // A resource names its device by the device's top-level object; a null owner is foreign too.
  if (p_owner == nullptr || static_cast<const IObject*>(p_owner) != m_device->getTLIObject()) {
    warn(p_function, p_foreignMessage);
    return FALSE;
  }
  assertClass(p_function, p_resource, p_deviceClassGUID, p_parameter, p_kind);
  return TRUE;
}

bool_t DeviceConventions::checkResource(const char* p_function, DeviceResourceOperationEnum p_operation,
                                        const IObject* p_resource, const IGraphicsDevice* p_owner,
                                        const GUID_t& p_deviceClassGUID) const {
  const DeviceResourceCheckTexts texts = zor_getDeviceResourceCheckTexts(m_backEnd, p_operation);
  if (!checkInitialized(p_function, texts.m_notInitialized)) {
    return FALSE;
  }
  return checkOwned(p_function, p_resource, p_owner, texts.m_null, texts.m_foreign, texts.m_parameter, texts.m_kind,
                    p_deviceClassGUID);
}

bool_t DeviceConventions::checkBufferClass(const char* p_function, const IObject* p_buffer,
                                           const GUID_t& p_bufferClassGUID, bool_t p_3D) const {
  if (p_buffer->getClassGUID() != p_bufferClassGUID) {
    zor_printLog(m_identity->m_logTag, FALSE, LogLevelEnum::WARN, p_function,
                 "The argument commandBuffer:0x%p is not %s command buffer %s", static_cast<const void*>(p_buffer),
                 m_identity->m_article, p_3D ? "3D" : "2D");
    return FALSE;
  }
  return TRUE;
}

bool_t DeviceConventions::checkRecording(const char* p_function, const IObject* p_buffer,
                                         const GUID_t& p_bufferClassGUID, bool_t p_3D,
                                         const char* p_duringRenderingMessage) const {
  if (!checkInitialized(p_function)) {
    return FALSE;
  }
  if (m_state.m_frameRendering) {
    warn(p_function, p_duringRenderingMessage != nullptr ? p_duringRenderingMessage
                                                         : "This operation cannot be performed during the rendering");
    return FALSE;
  }
  if (p_buffer == nullptr) {
    warn(p_function, "The argument commandBuffer is NULL");
    return FALSE;
  }
  return checkBufferClass(p_function, p_buffer, p_bufferClassGUID, p_3D);
}

bool_t DeviceConventions::checkTextCommand(const char* p_function, const IObject* p_buffer,
                                           const GUID_t& p_bufferClassGUID, const void* p_command,
                                           bool_t p_commandOfClass, const char* p_duringRenderingMessage) const {
  if (!checkRecording(p_function, p_buffer, p_bufferClassGUID, FALSE, p_duringRenderingMessage)) {
    return FALSE;
  }
  if (p_command == nullptr) {
    warn(p_function, "The argument command is NULL");
    return FALSE;
  }
  if (!p_commandOfClass) {
    zor_printLog(m_identity->m_logTag, FALSE, LogLevelEnum::WARN, p_function,
                 "The argument command:0x%p is not %s draw 2d text command", p_command, m_identity->m_article);
    return FALSE;
  }
  return TRUE;
}

bool_t DeviceConventions::checkMeasurement(const char* p_function, const IObject* p_face,
                                           const IGraphicsDevice* p_owner, bool_t p_pointInText,
                                           const GUID_t& p_faceClassGUID) const {
  return checkOwned(p_function, p_face, p_owner,
                    p_pointInText ? "The argument fontFace is NULL. Unable to get point in text to render"
                                  : "The argument fontFace is NULL. Unable to calculate text extents",
                    p_pointInText ? "Device font face has been created by a different graphics device. Unable to get "
                                    "point in text to render"
                                  : "Device font face has been created by a different graphics device. Unable to "
                                    "calculate text extents",
                    "p_fontFace", DeviceResourceKindEnum::FONT_FACE, p_faceClassGUID);
}

bool_t DeviceConventions::checkFrameDrawing(const char* p_function) const {
  if (!checkInitialized(p_function)) {
    return FALSE;
  }
  if (!m_state.m_frameRendering) {
    warn(p_function, "Unable to draw if the rendering is not started before");
    return FALSE;
  }
  return TRUE;
}

bool_t DeviceConventions::checkExecution(const char* p_function, const IObject* p_buffer) const {
  if (!checkInitialized(p_function)) {
    return FALSE;
  }
  if (!m_state.m_frameRendering) {
    warn(p_function, "Unable to draw if the frame rendering hasn't been started before");
    return FALSE;
  }
  if (p_buffer == nullptr) {
    warn(p_function, "The argument commandBuffer is NULL");
    return FALSE;
  }
  return TRUE;
}

bool_t DeviceConventions::checkBeginFrame(const char* p_function) const {
  if (!checkInitialized(p_function)) {
    return FALSE;
  }
  if (m_state.m_frameRendering) {
    warn(p_function, "This function cannot be called if the rendering already started");
    return FALSE;
  }
  return TRUE;
}

bool_t DeviceConventions::checkEndFrame(const char* p_function) const {
  if (!checkInitialized(p_function)) {
    return FALSE;
  }
  if (!m_state.m_frameRendering) {
    warn(p_function, "The rendering didn't started at all, unable to end");
    return FALSE;
  }
  return TRUE;
}

}  // namespace zor
