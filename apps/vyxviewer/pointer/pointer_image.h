// The picture of the server's pointer cursor in the pointer texture that the running page's
// "PointerCursorRect" shows: a colour cursor as it came, an invisible one as a transparent square,
// and a monochrome one as its shape in black with a one-pixel white outline.
#pragma once

#include "zor_common/base/types.h"

namespace zor {
class IImageTexture2D;
class IPointerCursorData;
}  // namespace zor

namespace vyx {

// The side of the transparent square an invisible cursor leaves.
constexpr uint32_t kInvisiblePointerSide = 32;

// Draws p_cursor into p_texture, resized to the cursor's size in BGRA_32. TRUE when the texture
// changed; a cursor without the images its type needs, a monochrome one smaller than 3 x 3 and a
// type without a picture leave it as it was.
zor::bool_t drawPointerCursorImage(zor::IImageTexture2D* p_texture, const zor::IPointerCursorData* p_cursor);

}  // namespace vyx
