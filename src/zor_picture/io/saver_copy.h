// The copy a saver encodes when the image's own pixels do not suit the encoder: the same picture
// converted into a plain format with rows packed tight.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/picture/i_image.h"

namespace zor {

// A new Image of p_image's size in p_format, colour space RGB, filled by p_image's convert; null
// when the conversion fails (the copy is released then). The caller releases the result.
IImage* createConvertedSaverCopy(const IImage* p_image, PixelFormatEnum p_format);

}  // namespace zor
