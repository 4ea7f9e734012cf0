// The import callbacks that decode encoded pictures into a new Image: stb_image for BMP, JPEG,
// PNG, TGA, PSD, PNM, PIC and Radiance HDR, the QOI codec for QOI. Users reach them through
// zor_importFromData and zor_importFromFile under a format name; the result is a new Image the
// caller owns (one reference), or null with the reason logged.
//
// Bytes from memory must open as the declared format ("???" declares none), and no decoder
// allocates for a picture of more than 16384 x 16384 pixels.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_data_format_info.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/string.h"

namespace zor {

IObject* stbLoadImageFromData(VariableTypeEnum p_type, const Array<unsigned char>& p_data, const String& p_format,
                              IDataFormatInfo* p_info);
// The format is taken from the file's bytes; p_format is not read.
IObject* stbLoadImageFromFile(VariableTypeEnum p_type, const String& p_fileName, const String& p_format,
                              IDataFormatInfo* p_info);
// The JPEG reader of the built-in frame decoder, reached directly rather than through a format
// name: the checks and lines of a "jpg" load from data, with each 4:2:0 chroma sample spread over
// its own 2 x 2 pixels. Frames are screen pictures whose encoders average chroma over those cells,
// and packed blocks sit beside unrelated ones, so the smoothing that suits photographs (and that
// the "jpg" loader keeps) would blur every colour edge and block edge of a frame.
IObject* stbLoadJpegFrameFromData(const Array<unsigned char>& p_data);
IObject* qoiLoadImageFromData(VariableTypeEnum p_type, const Array<unsigned char>& p_data, const String& p_format,
                              IDataFormatInfo* p_info);
IObject* qoiLoadImageFromFile(VariableTypeEnum p_type, const String& p_fileName, const String& p_format,
                              IDataFormatInfo* p_info);

}  // namespace zor
