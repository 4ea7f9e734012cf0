// The companions of the deferred-file, data-format and compression levels as other modules see
// them. Every level's companion has the root companion's operations in the root companion's order
// (init_This and release_This on that level only, copy, read and write over every level), so each
// is handed out as an ObjectReserved.
#pragma once

#include "zor_common/object/object_reserved.h"

namespace zor {

typedef ObjectReserved DeferredFileObjectReserved;
typedef ObjectReserved DataFormatInfoReserved;
typedef ObjectReserved NativeFormatInfoReserved;
typedef ObjectReserved CompressionInfoReserved;
typedef ObjectReserved Lz4CompressionInfoReserved;
typedef ObjectReserved ZipCompressionInfoReserved;
typedef ObjectReserved CompressedObjectReserved;

}  // namespace zor
