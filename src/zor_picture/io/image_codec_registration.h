// Binds the picture module's image loaders and savers to their format names for the Image class,
// as the module's initialisation does.
#pragma once

namespace zor {

// Registers, for the Image class GUID and in this order: the stb_image data loader, the stb data
// saver, the stb_image file loader, the stb file saver, then the four QOI callbacks the same way.
// "gif" and upper-case names are left without a callback.
void registerImageCodecCallbacks();

}  // namespace zor
