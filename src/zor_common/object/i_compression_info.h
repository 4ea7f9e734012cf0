// The interface of the compression settings an object carries (IObject::getCompressionInfo). It
// derives from IDataFormatInfo, so every holder converts it to IObject without reinterpretation;
// its own operations follow IDataFormatInfo's once the class that implements them is added.
#pragma once

#include "zor_common/object/i_data_format_info.h"

namespace zor {

class ICompressionInfo : public IDataFormatInfo {
 public:
  ~ICompressionInfo() override = 0;
};

inline ICompressionInfo::~ICompressionInfo() {}

}  // namespace zor
