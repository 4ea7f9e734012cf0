#include "zor_core/format_info/data_format_info.h"

namespace zor {

IObject* DataFormatInfo::clone() const { return zor_cloneFormatInfo(this); }

}  // namespace zor
