// The wrapper level of ISharedTexture, the shared GPU texture, from which a device module derives
// its textures: each own operation forwards to the inner object with the same arguments and returns
// its result unchanged. WSharedTextureT<I, B> is that level for a class handed out as I that wraps
// a B; WSharedTexture wraps and is handed out as ISharedTexture itself. The inner object is the
// picture module's SharedTexture, created by its class GUID.
//
// Its level services run on the inner object's companion for SharedTexture: init_This and
// release_This, on that level only.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_shared_texture.h"
#include "zor_common/runtime/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapped_object_by_class_guid.h"

namespace zor {

template <typename I, typename B = I>
class WSharedTextureT : public WObjectT<I, B> {
 public:
  uint32_t getWidth() const override { return this->m_interfaceObject->getWidth(); }
  uint32_t getHeight() const override { return this->m_interfaceObject->getHeight(); }
  PixelFormatEnum getFormat() const override { return this->m_interfaceObject->getFormat(); }
  IReadbackContext* getReadbackContext(uint8_t p_addRef) const override {
    return this->m_interfaceObject->getReadbackContext(p_addRef);
  }
  void setReadbackContext(IReadbackContext* p_context) override {
    this->m_interfaceObject->setReadbackContext(p_context);
  }
  void* getOriginalTexture() const override { return this->m_interfaceObject->getOriginalTexture(); }
  void setOriginalTexture(void* p_texture) override { this->m_interfaceObject->setOriginalTexture(p_texture); }
  void* getSharedHandle() const override { return this->m_interfaceObject->getSharedHandle(); }
  void setSharedHandle(void* p_handle) override { this->m_interfaceObject->setSharedHandle(p_handle); }
  IImage* copyToSystemMemory(IImage* p_dst) const override {
    return this->m_interfaceObject->copyToSystemMemory(p_dst);
  }
  bool_t getDeviceInfo(uint32_t& p_first, uint32_t& p_second) const override {
    return this->m_interfaceObject->getDeviceInfo(p_first, p_second);
  }
  SharedTextureReserved* getSharedTextureReserved() const override {
    return this->m_interfaceObject->getSharedTextureReserved();
  }

  // Creates the SharedTexture once, by its class GUID, and makes this object its TLI object; a second
  // call keeps the first inner object. Without the picture classes the process ends.
  void initObjectInterface() {
    if (!zor_initWrappedObjectByClassGUID(this->m_interfaceObject, this, ZOR_SHARED_TEXTURE_CLASS_GUID)) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "interfaceSharedTexture != NULL");
    }
  }

  void init_This() { this->m_interfaceObject->getSharedTextureReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getSharedTextureReserved()->release_This(); }
};

typedef WSharedTextureT<ISharedTexture> WSharedTexture;

}  // namespace zor
