// Which device texture a material texture binding of a drawing samples, and the sampler values it
// samples with, for every GPU device: a binding resolves to the drawing attribute's device texture
// at its slot or to the material's static texture, then to an atlas element when the binding
// picks one, and to the device's default texture wherever nothing is found.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/device/i_material_graphics_attribute.h"
#include "zor_common/graphics/values/sampler_control.h"
#include "zor_common/graphics/values/uv_mapping_2d.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"

namespace zor {

// p_slot is the binding's attribute slot (SamplerControlLevel::NO_SLOT for a static texture),
// p_textureIndex its texture index in the attribute's device material. A texture that lacks
// p_textureClassGUID (another device's, or no image texture) counts as missing.
IDeviceImageTexture2D* zor_resolveMaterialTexture(IMaterialGraphicsAttribute* p_attribute, uint32_t p_slot,
                                                  uint32_t p_textureIndex, const GUID_t& p_textureClassGUID,
                                                  IDeviceImageTexture2D* p_default);

// The value of one sampler control of a texture index: its static value, or the element of
// p_slots at its attribute slot; 0 (clamp, nearest) without a control or past the slots.
int16_t zor_getSamplerControlValue(const HashMap<uint32_t, SamplerControl<int16_t>>& p_controls,
                                   uint32_t p_textureIndex, const Array<int16_t>& p_slots);

// The texture matrix the generated fragment shaders apply to a draw's untransformed position q
// (before the division by the texture's size): the inverse of M * T(-(corner + origin)), where M
// is the mapping's transform, scaled by p_displayScaling on the axes the mapping asks for, corner
// the reference rectangle's, and origin the mapping's, resolved against (0, 0) and the texture's
// rectangle (0, 0, p_width, p_height). A texture pixel p thus lands at M * (p - corner - origin):
// with identity mapping the point q shows the pixel q + corner, so a reference corner at a cell of
// the texture shows that cell at the command's origin, where the software device places it too.
Matrix3x3<float> zor_makeTextureMatrix(const UVMapping2D& p_mapping, float p_displayScaling, float p_width,
                                       float p_height, const Rect<float>& p_reference);

}  // namespace zor
