/*
 * Turns the node that feeds a material's base colour into the source of a cairo context.
 * zor_setCairoMaterial walks from the drawing attribute through its device material to the base
 * colour stage, then takes one of three paths by the node's class: plain colour, gradient or
 * image. Gradients and images become cairo patterns placed by setPatternMatrix, and image controls
 * are resolved through sampled, from the node or from the attribute's slots. No state is kept
 * between calls, so slots, uniforms and textures are read anew for each draw.
 */
#include "lib_modules/zor_lib_cairo/cairo_material_source.h"

#include "lib_modules/zor_lib_cairo/cairo_image_texture_2d.h"
#include "lib_modules/zor_lib_cairo/cairo_material.h"
#include "zor_common/base/log.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_linear_pattern_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_pattern_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_radial_pattern_texture_2d_material_node.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/device/i_device_uniform_buffer.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/variant/variable_value.h"
#include "zor_graphics/attributes/drawing_attribute.h"

namespace zor {

namespace {

// Values 0 and 1 are the image of the x axis, 3 and 4 that of the y axis, 6 and 7 the translation:
// with 10 and 20 in the last two, points move by (10, 20). Values 2, 5 and 8 are dropped, so only
// the affine part of a matrix reaches cairo.
cairo_matrix_t toCairo(const Matrix3x3<float>& p_m) {
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, p_m.getValue(0), p_m.getValue(1), p_m.getValue(3), p_m.getValue(4), p_m.getValue(6),
                    p_m.getValue(7));
  return matrix;
}

// Places a pattern. Read from the texture outwards: a texture pixel is moved by -(origin +
// p_offset), scaled by the attribute's display scaling on the axes its mapping asks for, then the
// node's transform, the mapping's and (unless the mapping is absolute) the command's drawing
// matrix apply. The point q of the command thus shows the texture pixel q + origin + p_offset
// (identity transforms): a rectangle whose reference corner is a cell of a texture shows that cell
// at the command's origin, as on the GPU devices.
void setPatternMatrix(cairo_pattern_t* p_pattern, const Matrix3x3<float>& p_node, const IDrawingAttribute* p_attribute,
                      const cairo_matrix_t* p_matrix, float p_x, float p_y, const Vector2<float>& p_offset) {
  cairo_matrix_t n = toCairo(p_node);
  const UVMapping2D& uv = p_attribute->getUVMapping();
  const cairo_matrix_t mapping = toCairo(uv.transform);
  // cairo_matrix_multiply applies its first operand first, so the node's transform acts before the
  // mapping's and the drawing matrix acts last. Cairo allows the result to be one of the operands.
  cairo_matrix_multiply(&n, &n, &mapping);
  if (!uv.absoluteCoords && p_matrix != nullptr) {
    cairo_matrix_multiply(&n, &n, p_matrix);
  }
  const double scaling = zor_getDrawingAttributeDisplayScaling(p_attribute);
  // Scale and translate each act before what the matrix already does, so these calls stand in the
  // reverse of their effect: the move comes first, then the scaling. With p_x 32, a zero offset, a
  // scaling of 2 and identity transforms, texture column 40 lands at (40 - 32) * 2 = 16.
  cairo_matrix_scale(&n, uv.hDisplayScaling ? scaling : 1.0, uv.vDisplayScaling ? scaling : 1.0);
  cairo_matrix_translate(&n, -(static_cast<double>(p_x) + p_offset.x), -(static_cast<double>(p_y) + p_offset.y));
  // A pattern's matrix leads from user space back to the pattern, hence the inverse: 16 leads back
  // to column 40 in the example above. A matrix that has no inverse, such as one scaled by 0,
  // leaves the pattern with its initial identity matrix.
  if (cairo_matrix_invert(&n) == CAIRO_STATUS_SUCCESS) {
    cairo_pattern_set_matrix(p_pattern, &n);
  }
}

// The value of a sampler control: its own when it names no slot, else the slot's, else p_missing.
template <typename T, typename S>
T sampled(const SamplerControl<T>& p_control, const Array<S>& p_slots, T p_missing) {
  if (p_control.attributeSlot == SamplerControlLevel::NO_SLOT) {
    return p_control.staticValue;
  }
  return p_control.attributeSlot < p_slots.getSize() ? static_cast<T>(p_slots[p_control.attributeSlot]) : p_missing;
}

// The kind is chosen by exact class, so a pattern node that is neither the linear nor the radial
// class ends in the warning, with the context's source unchanged.
void setGradient(cairo_t* p_context, const cairo_matrix_t* p_matrix, IDrawingAttribute* p_attribute, IObject* p_node,
                 float p_x, float p_y) {
  const IPatternTexture2DMaterialNode* node = zor_cachedCast<const IPatternTexture2DMaterialNode>(p_node);
  cairo_pattern_t* pattern = nullptr;
  if (p_node->getClassGUID() == ZOR_LINEAR_PATTERN_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID) {
    const ILinearPatternTexture2DMaterialNode* linear =
        zor_cachedCast<const ILinearPatternTexture2DMaterialNode>(p_node);
    if (linear != nullptr) {
      pattern = cairo_pattern_create_linear(linear->getStartPoint().x, linear->getStartPoint().y,
                                            linear->getEndPoint().x, linear->getEndPoint().y);
    }
  } else if (p_node->getClassGUID() == ZOR_RADIAL_PATTERN_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID) {
    const IRadialPatternTexture2DMaterialNode* radial =
        zor_cachedCast<const IRadialPatternTexture2DMaterialNode>(p_node);
    if (radial != nullptr) {
      const Circle<float>& start = radial->getStartCircle();
      const Circle<float>& end = radial->getEndCircle();
      pattern = cairo_pattern_create_radial(start.origin.x, start.origin.y, start.radius, end.origin.x, end.origin.y,
                                            end.radius);
    }
  }
  // The two casts can fail independently, so a pattern that was already created has to be
  // destroyed before leaving.
  if (pattern == nullptr || node == nullptr) {
    if (pattern != nullptr) {
      cairo_pattern_destroy(pattern);
    }
    ZOR_LOG_WARN("Unknown 2D pattern, cannot process cairo fragment material node:0x%p", static_cast<void*>(p_node));
    return;
  }
  const Array<ColorRGBAStop<float>>& stops = node->getColorStops();
  // With no stop or a single one, the node's stops are ignored and a ramp from white to black is
  // used: one red stop alone still draws white to black.
  if (stops.getSize() > 1) {
    for (size_t i = 0; i < stops.getSize(); ++i) {
      const ColorRGBAStop<float>& stop = stops[i];
      cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.color.r, stop.color.g, stop.color.b, stop.color.a);
    }
  } else {
    cairo_pattern_add_color_stop_rgba(pattern, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(pattern, 1, 0, 0, 0, 1);
  }
  // The zero offset leaves the mapping's origin out of gradients; setImage solves that origin
  // against a texture's size. The reference corner still shifts the gradient.
  setPatternMatrix(pattern, node->getTransform().staticValue, p_attribute, p_matrix, p_x, p_y, Vector2<float>(0, 0));
  switch (node->getExtend()) {
    case TextureExtendEnum::REPEAT:
      cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
      break;
    case TextureExtendEnum::MIRROR:
      cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REFLECT);
      break;
    // Without repetition the end colours carry on beyond the gradient's ends, whereas setImage
    // leaves the area outside an image transparent.
    case TextureExtendEnum::NONE:
      cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
      break;
  }
  // The context takes its own reference to the pattern, so the one from creation is dropped right
  // after.
  cairo_set_source(p_context, pattern);
  cairo_pattern_destroy(pattern);
}

// The texture is found in steps: the static one or a slot's, then an atlas element, then the cast
// to this device's class. A step that yields nothing sets opaque black; only a node that fails its
// own cast leaves the source alone.
void setImage(cairo_t* p_context, const cairo_matrix_t* p_matrix, IDrawingAttribute* p_attribute,
              IDeviceMaterial* p_deviceMaterial, IObject* p_object, float p_x, float p_y) {
  const IImageTexture2DMaterialNode* node = zor_cachedCast<const IImageTexture2DMaterialNode>(p_object);
  if (node == nullptr) {
    return;
  }
  IDeviceImageTexture2D* texture = nullptr;
  const SamplerControl<ObjectGUIDReference>& control = node->getTexture();
  if (control.attributeSlot == SamplerControlLevel::NO_SLOT) {
    const CairoMaterial* material = zor_cachedCast<const CairoMaterial>(p_deviceMaterial);
    texture = material != nullptr ? material->getStaticTexture() : nullptr;
  } else {
    const Array<IDeviceTexture*>& slots = p_attribute->getDeviceTextures();
    if (control.attributeSlot < slots.getSize()) {
      texture = zor_cachedCast<IDeviceImageTexture2D>(slots[control.attributeSlot]);
    }
  }
  if (texture == nullptr) {
    cairo_set_source_rgba(p_context, 0, 0, 0, 1);
    return;
  }
  // An atlas texture shows the element its sub-image names; no name (-2), a slot the attribute
  // lacks or a number past the atlas keep the whole texture.
  IArrayOfObjects* atlas = texture->getTextureAtlas();
  if (atlas != nullptr && atlas->getSize() > 0) {
    const uint32_t subImage =
        sampled<uint32_t>(node->getSubImageID(), p_attribute->getSubImageIDSlots(), SamplerControlLevel::NO_SLOT);
    // In an atlas of 4 elements, number 3 shows the last one and number 4 keeps the whole texture.
    // An element that is in range but null does not fall back to the whole texture: it gives
    // black.
    if (subImage != SamplerControlLevel::NO_SLOT && subImage < atlas->getSize()) {
      texture = zor_cachedCast<IDeviceImageTexture2D>(atlas->get(subImage));
      if (texture == nullptr) {
        ZOR_LOG_DEBUG("Image texture 2D is NULL, cannot process cairo fragment material node:0x%p",
                      static_cast<const void*>(node));
        cairo_set_source_rgba(p_context, 0, 0, 0, 1);
        return;
      }
    }
  }
  const CairoImageTexture2D* chosen = zor_cachedCast<const CairoImageTexture2D>(texture);
  // A texture starts with a null surface and can be drawn only once an update has given it one.
  if (chosen == nullptr || chosen->getSurface() == nullptr) {
    cairo_set_source_rgba(p_context, 0, 0, 0, 1);
    return;
  }
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(chosen->getSurface());
  Vector2<float> offset(0, 0);
  // The origin is solved against the chosen texture's size, so for an atlas it refers to the
  // element and not to the whole atlas.
  p_attribute->getUVMapping().origin.solveVector(
      offset, Vector2<float>(0, 0),
      Rect<float>(0, 0, static_cast<float>(chosen->getWidth()), static_cast<float>(chosen->getHeight())));
  setPatternMatrix(pattern, node->getTransform().staticValue, p_attribute, p_matrix, p_x, p_y, offset);
  // 0 is no extension, 1 repeats and 2 reflects; a slot the attribute lacks counts as 0. Another
  // number leaves cairo's default, which for a surface pattern is no extension as well.
  const int16_t extend = sampled<int16_t>(node->getHExtend(), p_attribute->getExtendSlots(), 0);
  if (extend == 0 || extend == 1 || extend == 2) {
    cairo_pattern_set_extend(pattern, extend == 1 ? CAIRO_EXTEND_REPEAT : extend == 2 ? CAIRO_EXTEND_REFLECT
                                                                                     : CAIRO_EXTEND_NONE);
  }
  // The filtering number is the index into this table, so reordering the entries would change what
  // stored values mean: 1 is bilinear.
  static const cairo_filter_t FILTERS[6] = {CAIRO_FILTER_NEAREST, CAIRO_FILTER_BILINEAR, CAIRO_FILTER_GAUSSIAN,
                                            CAIRO_FILTER_FAST,    CAIRO_FILTER_GOOD,     CAIRO_FILTER_BEST};
  const int16_t filtering = sampled<int16_t>(node->getFiltering(), p_attribute->getFilteringSlots(), 0);
  // The number is signed, so both bounds are checked before indexing; one outside them keeps
  // cairo's default filter.
  if (filtering >= 0 && filtering < 6) {
    cairo_pattern_set_filter(pattern, FILTERS[filtering]);
  }
  cairo_set_source(p_context, pattern);
  cairo_pattern_destroy(pattern);
}

}  // namespace

// A missing link between attribute and node, or a disabled stage, returns before the context is
// touched, so the earlier source stays in force. p_matrix may be null, and a plain colour uses
// neither it nor the corner.
void zor_setCairoMaterial(cairo_t* p_context, const cairo_matrix_t* p_matrix, IDrawingAttribute* p_attribute,
                          float p_x, float p_y) {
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
    const IColorRGBAMaterialNode* colourNode = zor_cachedCast<const IColorRGBAMaterialNode>(node);
    if (colourNode == nullptr) {
      return;
    }
    const MaterialInput<ColorRGBA<float>>& input = colourNode->getValue();
    ColorRGBA<float> colour = input.staticValue;
    IDeviceUniformBuffer* deviceBuffer = p_attribute->getDeviceUniformBuffer(FALSE);
    IUniformBuffer* values = deviceBuffer != nullptr ? deviceBuffer->getUniformBuffer(FALSE) : nullptr;
    // The static value stands unless the input asks for the uniform buffer, the attribute brings
    // one and the uniform at that index is a float RGBA colour. A uniform of another type
    // therefore gives the static colour.
    if (input.inputType == MaterialInputTypeEnum::UNIFORM_BUFFER && values != nullptr) {
      const VariableValue* value = values->getUniform(input.inputIndex);
      if (value != nullptr && value->getType() == VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT) {
        colour = value->getValueColorRGBAFloat();
      }
    }
    cairo_set_source_rgba(p_context, colour.r, colour.g, colour.b, colour.a);
    return;
  }
  // findClassGUID also matches a base class, so linear and radial nodes both enter here and
  // setGradient tells them apart. The image test below compares the exact class.
  if (node->findClassGUID(ZOR_PATTERN_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID)) {
    setGradient(p_context, p_matrix, p_attribute, node, p_x, p_y);
    return;
  }
  if (node->getClassGUID() == ZOR_IMAGE_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID) {
    setImage(p_context, p_matrix, p_attribute, deviceMaterial, node, p_x, p_y);
    return;
  }
  ZOR_LOG_WARN("Fragment material node:0x%p with class name:%s is not supported", static_cast<void*>(node),
               node->getClassName().getData());
}

}  // namespace zor
