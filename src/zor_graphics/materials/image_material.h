// The material a program shows one picture through: one image texture node over the picture's
// texture feeding an enabled base colour stage. The viewer draws the remote screen
// ("CompositionImageMaterial") and the pointer ("PointerImageMaterial") through two of them.
#pragma once

#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/materials/i_texture.h"
#include "zor_common/text/string.h"

namespace zor {

// A new material named p_materialName, the caller's reference. Its node names p_texture by GUID
// (the static texture; bound when the graphics engine prepares the textures), samples it
// unscaled and unmoved with no extend and linear filtering, and is the bound input of the base
// colour stage. A factory that cannot make the material or its node is a set-up error and ends
// the process.
IMaterial* zor_createImageMaterial(const String& p_materialName, const ITexture* p_texture);

}  // namespace zor
