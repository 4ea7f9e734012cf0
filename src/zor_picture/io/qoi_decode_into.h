// The QOI loaders' reading of a picture into pixels the caller already has, for decoders that keep
// their pictures from one frame to the next: the same checks and log lines as
// qoiLoadImageFromData, without an image of the loader's own.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"

namespace zor {

// The size and channel count (3 or 4) that the QOI bytes p_data state, once the bytes pass the
// loaders' checks; FALSE with the loaders' WARN otherwise.
bool_t qoiReadCheckedHeader(const Array<unsigned char>& p_data, uint32_t& p_width, uint32_t& p_height,
                            int& p_channels);

// Decodes bytes that passed qoiReadCheckedHeader into p_pixels, which holds the picture's rows
// packed at its own channel count (p_size bytes, the whole picture); FALSE with the loaders' WARN.
bool_t qoiDecodeInto(const Array<unsigned char>& p_data, unsigned char* p_pixels, uint64_t p_size);

}  // namespace zor
