// The companions of the stream levels as other modules see them. Every level's companion has the
// root companion's operations in the root companion's order (init_This and release_This on that
// level only, copy, read and write over every level), so each is handed out as an ObjectReserved.
#pragma once

#include "zor_common/object/object_reserved.h"

namespace zor {

typedef ObjectReserved InputStreamReserved;
typedef ObjectReserved OutputStreamReserved;
typedef ObjectReserved IOStreamReserved;
typedef ObjectReserved IOStreamJoinReserved;
typedef ObjectReserved FileStreamReserved;
typedef ObjectReserved InputStreamFileReserved;
typedef ObjectReserved OutputStreamFileReserved;
typedef ObjectReserved IOStreamFileReserved;
typedef ObjectReserved MemoryStreamReserved;
typedef ObjectReserved InputStreamMemoryReserved;
typedef ObjectReserved OutputStreamMemoryReserved;
typedef ObjectReserved IOStreamMemoryReserved;

}  // namespace zor
