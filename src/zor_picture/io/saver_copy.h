// The copy a saver encodes when the image's own pixels do not suit the encoder: the same picture
// converted into a plain format with rows packed tight.
#pragma once

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/picture/i_image.h"

namespace zor {

// A new Image of p_image's size in p_format, colour space RGB, filled by p_image's convert; null
// when the conversion fails (the copy is released then). The caller releases the result.
IImage* createConvertedSaverCopy(const IImage* p_image, PixelFormatEnum p_format);

// The same copy in p_kept, an image the caller keeps from one picture to the next: used again when
// it already has p_image's size and p_format, remade otherwise, so pictures of one size convert
// into pixels that are already there. Null when the conversion fails (p_kept may then hold a copy
// of the right geometry, its pixels unspecified); the result belongs to p_kept.
IImage* convertIntoKeptSaverCopy(const IImage* p_image, PixelFormatEnum p_format, RefPtr<IImage>& p_kept);

}  // namespace zor
