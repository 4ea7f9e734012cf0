// The bounds of the system records' arrays. The records' nested values and arrays go through
// RecordItems; SystemRecordFields is the name their message fields know it by.
#pragma once

#include <cstdint>

#include "zor_common/serialization/record_items.h"

namespace zor {

// The most entries of one array a record accepts from a document: displays, devices, adapters
// and new virtual monitors of a layout, devices of a display; and modes of a display, refresh
// rates of a mode.
constexpr uint32_t ZOR_MONITOR_RECORDS_MAX = 256;
constexpr uint32_t ZOR_MONITOR_MODES_MAX = 1024;

typedef RecordItems SystemRecordFields;

}  // namespace zor
