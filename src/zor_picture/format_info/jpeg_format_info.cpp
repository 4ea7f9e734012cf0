/*
 * Clones the JPEG save options by filling a new object through copyUnsafe.
 */
#include "zor_picture/format_info/jpeg_format_info.h"

namespace zor {

IObject* JpegFormatInfo::clone() const {
  JpegFormatInfo* copy = new JpegFormatInfo();
  copy->copyUnsafe(this);
  return copy;
}

}  // namespace zor
