// CairoMaterial, the software device's material: nothing is compiled, the material becomes a cairo
// source when it is drawn. It keeps only the device texture of a static image node feeding the
// base colour, found in the resources map when the material is updated.
#pragma once

#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/reflection/class_guids_lib_cairo.h"
#include "zor_common/wrappers/w_device_material.h"
#include "zor_common/wrappers/w_device_uniform_buffer.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct CairoMaterialLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("CairoMaterial", ZOR_CAIRO_MATERIAL_CLASS_GUID)
};

class CairoMaterial : public WrapperLevelT<CairoMaterial, WDeviceMaterial, CairoMaterialLevel> {
 public:
  ~CairoMaterial() override { releaseMaterialResources(); }

  IDeviceImageTexture2D* getStaticTexture() const { return m_staticTexture; }
  // Keeps p_texture with a reference of its own.
  void setStaticTexture(IDeviceImageTexture2D* p_texture) {
    if (p_texture != nullptr) {
      p_texture->addRef();
    }
    releaseMaterialResources();
    m_staticTexture = p_texture;
  }
  virtual void releaseMaterialResources() {
    if (m_staticTexture != nullptr) {
      m_staticTexture->release();
      m_staticTexture = nullptr;
    }
  }

 private:
  IDeviceImageTexture2D* m_staticTexture = nullptr;
};

// The software device's uniform buffer holds nothing of its own: colour nodes read the source
// uniform buffer when they are drawn.
struct CairoUniformBufferLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("CairoUniformBuffer", ZOR_CAIRO_UNIFORM_BUFFER_CLASS_GUID)
};

class CairoUniformBuffer : public WrapperLevelT<CairoUniformBuffer, WDeviceUniformBuffer, CairoUniformBufferLevel> {};

}  // namespace zor
