// The JPEG saver's writing of a picture into memory the caller keeps, for encoders that write
// frame after frame: the same checks, log lines and bytes as stbSaveImageToData for "jpg", into
// the caller's array, with the converted copy the encoder reads kept by the caller as well, so a
// steady stream of pictures of one size takes nothing from the heap.
#pragma once

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_data_format_info.h"
#include "zor_common/object/i_object.h"
#include "zor_common/picture/i_image.h"

namespace zor {

// Replaces p_data with the JPEG picture of p_image at the quality of p_formatInfo (an
// IJpegFormatInfo; 80 without one). The pixels go through p_kept, the caller's copy in the plain
// format the encoder reads, used again while the pictures keep their size. An array that grows
// only keeps its buffer from one picture to the next. FALSE with the saver's WARN, p_data emptied.
bool_t stbEncodeJpegInto(IObject* p_image, Array<unsigned char>& p_data, const IDataFormatInfo* p_formatInfo,
                         RefPtr<IImage>& p_kept);

}  // namespace zor
