#include "zor_core/format_info/compression_info.h"

namespace zor {

IObject* CompressionInfo::clone() const { return zor_cloneFormatInfo(this); }

}  // namespace zor
