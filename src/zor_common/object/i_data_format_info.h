// The interface of the settings that describe how an object's data is stored (its format, and for
// compression settings the compression applied). Declared ahead of its implementation so that the
// interfaces built on it, and the objects that hold them, convert to IObject by derivation; its
// own operations follow IObject's once the class that implements them is added.
#pragma once

#include "zor_common/object/i_object.h"

namespace zor {

class IDataFormatInfo : public IObject {
 public:
  ~IDataFormatInfo() override = 0;
};

inline IDataFormatInfo::~IDataFormatInfo() {}

}  // namespace zor
