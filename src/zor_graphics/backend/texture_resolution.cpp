/*
 * Picks a texture for a material binding in two stages: first a base texture, from the attribute's
 * slots or the material's own map, then one element of that texture's atlas if a sub-image control
 * selects one. Both stages pass candidates through the same class check. Sub-image and sampler
 * controls share one rule: a control holds either a static value or an index into an array of slot
 * values. The matrix builder stands apart and works only from its arguments.
 */
#include "zor_graphics/backend/texture_resolution.h"

#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/device/i_device_material.h"

namespace zor {

namespace {

// Gives null for a null object, a missing class GUID or a failed cast, so callers test only one
// condition.
IDeviceImageTexture2D* ofClass(IObject* p_object, const GUID_t& p_textureClassGUID) {
  if (p_object == nullptr || !p_object->findClassGUID(p_textureClassGUID)) {
    return nullptr;
  }
  return dynamic_cast<IDeviceImageTexture2D*>(p_object);
}

}  // namespace

IDeviceImageTexture2D* zor_resolveMaterialTexture(IMaterialGraphicsAttribute* p_attribute, uint32_t p_slot,
                                                  uint32_t p_textureIndex, const GUID_t& p_textureClassGUID,
                                                  IDeviceImageTexture2D* p_default) {
  IDeviceMaterial* material = p_attribute != nullptr ? p_attribute->getDeviceMaterial(FALSE) : nullptr;
  if (material == nullptr) {
    return p_default;
  }
  IDeviceImageTexture2D* texture = nullptr;
  // A slot past the end of the array leaves the texture null, which ends in the default below.
  if (p_slot != SamplerControlLevel::NO_SLOT) {
    const Array<IDeviceTexture*>& slots = p_attribute->getDeviceTextures();
    if (p_slot < slots.getSize()) {
      texture = ofClass(slots[p_slot], p_textureClassGUID);
    }
  } else {
    const IHashMapOfObjects<uint32_t>* textures = material->getImageTextures();
    if (textures != nullptr) {
      for (IHashMapOfObjects<uint32_t>::const_iterator it = textures->beginConst(); it != textures->endConst(); ++it) {
        // The map is walked entry by entry, and the first matching index ends the search even if
        // its texture is of the wrong class.
        if (it->m_first == p_textureIndex) {
          texture = ofClass(it->m_second, p_textureClassGUID);
          break;
        }
      }
    }
  }
  if (texture == nullptr) {
    return p_default;
  }
  IArrayOfObjects* atlas = texture->getTextureAtlas();
  if (atlas == nullptr) {
    return texture;
  }
  const HashMap<uint32_t, SamplerControl<uint32_t>>& controls = material->getSubImageIDControls();
  HashMap<uint32_t, SamplerControl<uint32_t>>::const_iterator found = controls.findConst(p_textureIndex);
  if (found == controls.endConst()) {
    return texture;
  }
  uint32_t subImage = found->m_second.staticValue;
  if (found->m_second.attributeSlot != SamplerControlLevel::NO_SLOT) {
    const Array<uint32_t>& slots = p_attribute->getSubImageIDSlots();
    // An unusable selection falls back to the whole atlas texture, not to the default.
    if (found->m_second.attributeSlot >= slots.getSize()) {
      return texture;
    }
    subImage = slots[found->m_second.attributeSlot];
  }
  // -2 names the whole texture rather than one of its elements.
  if (subImage == SamplerControlLevel::NO_SLOT || subImage >= atlas->getSize()) {
    return texture;
  }
  // Once an index is in range, a null or wrong-class element gives the default, unlike the
  // fallbacks above.
  IDeviceImageTexture2D* element = ofClass(atlas->get(subImage), p_textureClassGUID);
  return element != nullptr ? element : p_default;
}

int16_t zor_getSamplerControlValue(const HashMap<uint32_t, SamplerControl<int16_t>>& p_controls,
                                   uint32_t p_textureIndex, const Array<int16_t>& p_slots) {
  HashMap<uint32_t, SamplerControl<int16_t>>::const_iterator found = p_controls.findConst(p_textureIndex);
  if (found == p_controls.endConst()) {
    return 0;
  }
  const SamplerControl<int16_t>& control = found->m_second;
  if (control.attributeSlot == SamplerControlLevel::NO_SLOT) {
    return control.staticValue;
  }
  // With two slots, attribute slot 1 reads the second value and attribute slot 2 gives 0.
  return control.attributeSlot < p_slots.getSize() ? p_slots[control.attributeSlot] : int16_t{0};
}

Matrix3x3<float> zor_makeTextureMatrix(const UVMapping2D& p_mapping, float p_displayScaling, float p_width,
                                       float p_height, const Rect<float>& p_reference) {
  Matrix3x3<float> matrix = p_mapping.transform;
  matrix.scale(Vector2<float>(p_mapping.hDisplayScaling ? p_displayScaling : 1.0f,
                              p_mapping.vDisplayScaling ? p_displayScaling : 1.0f));
  Vector2<float> origin(0, 0);
  static_cast<void>(p_mapping.origin.solveVector(origin, Vector2<float>(0, 0), Rect<float>(0, 0, p_width, p_height)));
  // With an identity mapping, a zero origin and a reference corner at (32, 0), this shifts by -32
  // and the inverse adds 32, so position (5, 0) reads pixel (37, 0).
  matrix.translate(Vector2<float>(-(p_reference.x + origin.x), -(p_reference.y + origin.y)));
  matrix.inverse();
  return matrix;
}

}  // namespace zor
