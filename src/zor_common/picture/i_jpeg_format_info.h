// The interface of the JPEG save options of an image: the quality and whether the file is
// progressive, beside the native-format description it extends.
//
// The operations follow INativeFormatInfo's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_native_format_info.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

typedef ObjectReserved JpegFormatInfoReserved;

class IJpegFormatInfo : public INativeFormatInfo {
 public:
  ~IJpegFormatInfo() override = 0;

  virtual uint8_t getQuality() const = 0;
  virtual void setQuality(uint8_t p_quality) = 0;
  virtual bool_t isProgressive() const = 0;
  virtual void setProgressive(bool_t p_progressive) = 0;
  virtual JpegFormatInfoReserved* getJpegFormatInfoReserved() const = 0;
};

inline IJpegFormatInfo::~IJpegFormatInfo() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IJpegFormatInfo, "JpegFormatInfo", Picture, JPEG_FORMAT_INFO)
