#include "lib_modules/zor_lib_cairo/cairo_material_source.h"

#include "zor_common/base/log.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/device/i_device_uniform_buffer.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/variant/variable_value.h"

namespace zor {

void zor_setCairoMaterial(cairo_t* p_context, const cairo_matrix_t*, IDrawingAttribute* p_attribute, float, float) {
  if (p_attribute == nullptr) {
    return;
  }
  IDeviceMaterial* deviceMaterial = p_attribute->getDeviceMaterial(FALSE);
  if (deviceMaterial == nullptr) {
    return;
  }
  IMaterial* material = deviceMaterial->getMaterial(FALSE);
  if (material == nullptr) {
    return;
  }
  IBaseColorMaterialStage* stage = material->getBaseColorStage();
  if (stage == nullptr) {
    return;
  }
  IObject* node = stage->getInput().getObject();
  if (node == nullptr || !stage->isEnabled()) {
    return;
  }
  if (node->getClassGUID() == ZOR_COLOR_RGBA_MATERIAL_NODE_CLASS_GUID) {
    const IColorRGBAMaterialNode* colourNode = dynamic_cast<const IColorRGBAMaterialNode*>(node);
    if (colourNode == nullptr) {
      return;
    }
    const MaterialInput<ColorRGBA<float>>& input = colourNode->getValue();
    ColorRGBA<float> colour = input.staticValue;
    IDeviceUniformBuffer* deviceBuffer = p_attribute->getDeviceUniformBuffer(FALSE);
    IUniformBuffer* values = deviceBuffer != nullptr ? deviceBuffer->getUniformBuffer(FALSE) : nullptr;
    if (input.inputType == MaterialInputTypeEnum::UNIFORM_BUFFER && values != nullptr) {
      const VariableValue* value = values->getUniform(input.inputIndex);
      if (value != nullptr && value->getType() == VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT) {
        colour = value->getValueColorRGBAFloat();
      }
    }
    cairo_set_source_rgba(p_context, colour.r, colour.g, colour.b, colour.a);
    return;
  }
  // Gradients and image patterns are not drawn by this device yet.
  ZOR_LOG_WARN("Fragment material node:0x%p with class name:%s is not supported", static_cast<void*>(node),
               node->getClassName().getData());
}

}  // namespace zor
