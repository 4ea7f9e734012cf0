// The QOI saver's writing of a picture into bytes the caller keeps, for encoders that write frame
// after frame: the same pixels, checks, log lines and bytes as qoiSaveImageToData, into the
// caller's buffer instead of a block of the codec's own.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"

namespace zor {

// Replaces p_data with the QOI picture of p_image. p_data is first sized to the codec's bound on
// the picture and then to what it holds, so an array that grows only keeps its buffer from one
// frame to the next. FALSE with the saver's WARN, p_data emptied.
bool_t qoiEncodeImageInto(IObject* p_image, Array<unsigned char>& p_data);

}  // namespace zor
