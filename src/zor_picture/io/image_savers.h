// The export callbacks that write an Image in a common picture file format, into a byte array or a
// file: stb_image_write for PNG, BMP, TGA, JPEG and Radiance HDR, the QOI codec for QOI. Users
// reach them through zor_exportToData and zor_exportToFile under a format name. Pixels the
// encoder cannot take as they are go through a copy in the nearest plain 8-bit (for HDR 32-bit
// float) format. True when the encoded picture was written; otherwise false with the reason
// logged.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_data_format_info.h"
#include "zor_common/object/i_object.h"
#include "zor_common/text/string.h"

namespace zor {

// Writes from the array's first byte on. For "jpg" a format info, when given, is an
// IJpegFormatInfo whose quality is used (80 without one).
bool_t stbSaveImageToData(IObject* p_image, Array<unsigned char>& p_data, const String& p_format,
                          const IDataFormatInfo* p_formatInfo);
bool_t stbSaveImageToFile(IObject* p_image, const String& p_fileName, const String& p_format,
                          const IDataFormatInfo* p_formatInfo);
// Appends after the array's current contents.
bool_t qoiSaveImageToData(IObject* p_image, Array<unsigned char>& p_data, const String& p_format,
                          const IDataFormatInfo* p_formatInfo);
bool_t qoiSaveImageToFile(IObject* p_image, const String& p_fileName, const String& p_format,
                          const IDataFormatInfo* p_formatInfo);

}  // namespace zor
