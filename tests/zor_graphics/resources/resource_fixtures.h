// Small filled resources that the resource tests, the walks and the fuzz seeds share: a uniform
// buffer and a descriptor with a null entry between two present ones, a layout of three standard
// attributes and a custom one, and a 2D image texture of 4 x 2 pixels with a 2 x 1 atlas.
#pragma once

#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/variable_category_enum.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_value.h"

namespace zor_graphics_test {

inline zor::VariableValue* floatValue(float p_value) {
  zor::VariableValue* value = new zor::VariableValue(zor::VariableTypeEnum::ZOR_VARIABLE_FLOAT);
  value->setName(zor::String("gain"));
  value->setValueFloat(p_value);
  return value;
}

inline zor::VariableDescriptor* memberOf(zor::VariableTypeEnum p_type, const char* p_name) {
  zor::VariableDescriptor* member =
      new zor::VariableDescriptor(p_type, zor::VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR, FALSE);
  member->setName(zor::String(p_name));
  return member;
}

// Values null, 0.5 and 2 at positions 0 to 2.
inline void fillUniformBuffer(zor::IObject* p_object) {
  auto* buffer = dynamic_cast<zor::IUniformBuffer*>(p_object);
  buffer->setName(zor::String("lighting"));
  (void)buffer->setUniform(1, floatValue(0.5f));
  (void)buffer->setUniform(2, floatValue(2.0f));
}

// Members float, null, Vector3<float>, Matrix4x4<float>.
inline void fillUniformBufferDescriptor(zor::IObject* p_object) {
  auto* descriptor = dynamic_cast<zor::IUniformBufferDescriptor*>(p_object);
  descriptor->setName(zor::String("material"));
  descriptor->setTypeName(zor::String("MaterialBlock"));
  descriptor->setBindingPoint(3);
  descriptor->pushBackDescriptor(memberOf(zor::VariableTypeEnum::ZOR_VARIABLE_FLOAT, "gain"));
  descriptor->pushBackDescriptor(nullptr);
  descriptor->pushBackDescriptor(memberOf(zor::VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, "tint"));
  descriptor->pushBackDescriptor(memberOf(zor::VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_FLOAT, "transform"));
}

inline void fillVertexAttributesLayout(zor::IObject* p_object) {
  auto* layout = dynamic_cast<zor::IVertexAttributesLayout*>(p_object);
  layout->insertVertexAttribute(zor::VertexAttributeFormatEnum::TEXCOORD1,
                                zor::VariableTypeEnum::ZOR_VARIABLE_VECTOR2_FLOAT, 2, 1);
  layout->insertVertexAttribute(zor::VertexAttributeFormatEnum::CUSTOM,
                                zor::VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT, 3, 2);
  layout->insertVertexAttribute(zor::VertexAttributeFormatEnum::POSITION,
                                zor::VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, 0, 1);
  layout->insertVertexAttribute(zor::VertexAttributeFormatEnum::NORMAL,
                                zor::VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, 1, 1);
}

inline void fillImageTexture2D(zor::IObject* p_object) {
  auto* texture = dynamic_cast<zor::IImageTexture2D*>(p_object);
  texture->setName(zor::String("checker"));
  texture->initImageData(4, 2, zor::PixelFormatEnum::RGBA_32, zor::PixelFormatEnum::NONE, 0);
  texture->clearColor(zor::ColorRGBA<float>(1.0f, 0.5f, 0.0f, 1.0f));
  texture->buildTextureAtlasRects(2, 1);
}

}  // namespace zor_graphics_test
