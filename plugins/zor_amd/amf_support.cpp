/*
 * Creates and tears down runtime contexts, reads the shared-handle records that carry Vulkan
 * images, and ties the lifetime of host textures to the runtime's use of them. Contexts come from
 * the process-wide factory, so creation fails until that pointer is set. Handle readers check the
 * record's declared size before touching its fields, and the texture guard builds on them to find
 * its mutex.
 */
#include "amf_support.h"

#include "zor_common/base/log.h"

extern "C" {
__attribute__((visibility("default"))) amf::AMFInit_Fn zor_lib_AMFInit = nullptr;
__attribute__((visibility("default"))) amf::AMFFactory* lib_zor_amfFactory = nullptr;
}

void ZORAMFTraceWriter::Write(const wchar_t*, const wchar_t* p_message) {
  // The scope is dropped, and a null message becomes an empty string because %ls needs a valid
  // pointer.
  ZOR_LOG_DEBUG("%ls", p_message != nullptr ? p_message : L"");
}

void ZORAMFTraceWriter::Flush() {}

ZORAMFTraceWriter* ZORAMFTraceWriter::instance() {
  // Registered with the runtime once and never unregistered: it must outlive every runtime thread.
  static ZORAMFTraceWriter s_writer;
  return &s_writer;
}

namespace zor {

const AMFVulkanSharedHandle* zor_getUsableAMFVulkanHandle(const void* p_handle) {
  const AMFVulkanSharedHandle* handle = static_cast<const AMFVulkanSharedHandle*>(p_handle);
  // The size is tested before the pointers, since a shorter record may not contain them; 48 bytes
  // reach up to the mutex.
  if (handle == nullptr || handle->size < ZOR_AMF_SHARED_HANDLE_BASIC_SIZE || handle->device == nullptr ||
      handle->surface == nullptr) {
    return nullptr;
  }
  return handle;
}

RecursiveMutex* zor_getAMFVulkanHandleMutex(const void* p_handle) {
  const AMFVulkanSharedHandle* handle = static_cast<const AMFVulkanSharedHandle*>(p_handle);
  if (handle == nullptr || handle->size < sizeof(AMFVulkanSharedHandle)) {
    return nullptr;
  }
  return handle->mutex;
}

AMFVulkanTextureLock::AMFVulkanTextureLock(ISharedTexture* p_texture) : m_texture(p_texture), m_mutex(nullptr) {
  if (m_texture == nullptr) {
    return;
  }
  // The reference comes before the lock, so the texture cannot go away while this thread waits for
  // the mutex.
  m_texture->addRef();
  m_mutex = zor_getAMFVulkanHandleMutex(m_texture->getSharedHandle());
  if (m_mutex != nullptr) {
    m_mutex->lock();
  }
}

AMFVulkanTextureLock::~AMFVulkanTextureLock() {
  // Unlocked before the texture is released, as that may be the last reference and the mutex may
  // go with it.
  if (m_mutex != nullptr) {
    m_mutex->unlock();
  }
  if (m_texture != nullptr) {
    m_texture->release();
  }
}

AMFImportedTextureObserver::AMFImportedTextureObserver(ISharedTexture* p_texture) : m_texture(p_texture) {
  // The texture must not be null; unlike the guard above, there is no check.
  m_texture->addRef();
}

void AMFImportedTextureObserver::OnSurfaceDataRelease(amf::AMFSurface*) {
  m_texture->release();
  // The observer must come from new and must not be touched after this callback.
  delete this;
}

amf::AMF_RESULT zor_createAMFVulkanContext(amf::AMFVulkanDevice* p_vulkanDevice, amf::AMFContext*& p_context,
                                           AMFContextFailureEnum& p_failure) {
  p_context = nullptr;
  p_failure = AMFContextFailureEnum::NONE;
  if (lib_zor_amfFactory == nullptr) {
    p_failure = AMFContextFailureEnum::CREATE;
    return amf::AMF_FAIL;
  }
  amf::AMFContext* context = nullptr;
  amf::AMF_RESULT result = lib_zor_amfFactory->CreateContext(&context);
  if (result != amf::AMF_OK || context == nullptr) {
    p_failure = AMFContextFailureEnum::CREATE;
    // A null context reported as AMF_OK is turned into AMF_FAIL, so callers can rely on the result
    // alone.
    return result != amf::AMF_OK ? result : amf::AMF_FAIL;
  }
  amf::AMFContext1* context1 = nullptr;
  result = context->QueryInterface(amf::AMFInterfaceID::CONTEXT1, reinterpret_cast<void**>(&context1));
  if (result == amf::AMF_OK && context1 != nullptr) {
    result = context1->InitVulkan(p_vulkanDevice);
    // Gives back just the reference from QueryInterface; context still holds its own.
    context1->Release();
  } else if (result == amf::AMF_OK) {
    result = amf::AMF_NO_INTERFACE;
  }
  if (result != amf::AMF_OK) {
    context->Terminate();
    context->Release();
    p_failure = AMFContextFailureEnum::VULKAN;
    return result;
  }
  p_context = context;
  return amf::AMF_OK;
}

amf::AMFVulkanDevice* zor_getAMFContextVulkanDevice(amf::AMFContext* p_context) {
  if (p_context == nullptr) {
    return nullptr;
  }
  amf::AMFContext1* context1 = nullptr;
  if (p_context->QueryInterface(amf::AMFInterfaceID::CONTEXT1, reinterpret_cast<void**>(&context1)) != amf::AMF_OK ||
      context1 == nullptr) {
    return nullptr;
  }
  void* device = context1->GetVulkanDevice();
  context1->Release();
  return static_cast<amf::AMFVulkanDevice*>(device);
}

void zor_releaseAMFObjects(amf::AMFComponent*& p_component, amf::AMFContext*& p_context) {
  if (p_component != nullptr) {
    // The component was created on the context, so it is shut down while that still exists.
    p_component->Terminate();
    p_component->Release();
    p_component = nullptr;
  }
  if (p_context != nullptr) {
    p_context->Terminate();
    p_context->Release();
    p_context = nullptr;
  }
}

}  // namespace zor
