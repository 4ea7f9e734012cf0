// The interface of the description of data stored in a native, non-framework file format (an
// image or audio file): the format name it inherits and where the native bytes are. Other modules
// derive their per-format option classes from it through its wrapper.
//
// The operations follow IDataFormatInfo's and their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/format_info_reserved.h"
#include "zor_common/object/i_data_format_info.h"
#include "zor_common/object/native_format_access_type_enum.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class INativeFormatInfo : public IDataFormatInfo {
 public:
  ~INativeFormatInfo() override = 0;

  virtual NativeFormatAccessTypeEnum getAccessType() const = 0;
  // Stored unchecked: the image reader reports a value outside the enumeration.
  virtual void setAccessType(NativeFormatAccessTypeEnum p_accessType) = 0;
  virtual const String& getFilePath() const = 0;
  virtual void setFilePath(const String& p_path) = 0;
  virtual bool_t isReadOnly() const = 0;
  virtual void setReadOnly(bool_t p_readOnly) = 0;
  virtual const Array<unsigned char>& getOriginalFile() const = 0;
  virtual Array<unsigned char>& getMutableOriginalFile() = 0;
  // Frees the held bytes, then copies the source's; the array stays empty when it cannot take
  // the source's size.
  virtual void setOriginalFile(const Array<unsigned char>& p_bytes) = 0;
  virtual NativeFormatInfoReserved* getNativeFormatInfoReserved() const = 0;
};

inline INativeFormatInfo::~INativeFormatInfo() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(INativeFormatInfo, "NativeFormatInfo", Core, NATIVE_FORMAT_INFO)
