// The compression registry: modules plug block compressors into the application data under a
// format name ("lz4", "zip", ...), and callers anywhere compress and decompress by name without
// knowing which module does the work.
//
// Each name keeps every callback ever registered for it, the newest first; dispatch always calls
// the newest, so a plug-in that registers its own copy of a codec takes over from the program's.
// Registration takes the application data's callbacks lock for writing, look-up for reading; the
// callback itself runs after the lock is released, so it may register or dispatch in turn.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/application/application_data.h"
#include "zor_common/text/string.h"

// Register p_callback under every name of the comma-separated list p_names ("lz4", or
// "bmp, jpg": empty pieces are skipped and one blank after a comma is dropped). A callback
// registered twice is kept twice; nothing is ever removed. Without application data they log a
// WARN line and register nothing.
void zor_addCompressDataCallback(const zor::String& p_names, zor::compressData_FUNC p_callback);
void zor_addDecompressDataCallback(const zor::String& p_names, zor::decompressData_FUNC p_callback);

// Call the newest callback registered under p_name with the remaining arguments unchanged and
// return its result: the compressed or decompressed size, 0 on failure. An unknown name gives 0
// without a log line (the caller reports it); without application data they log a WARN line and
// return 0.
size_t zor_compressData(const zor::String& p_name, const void* p_source, size_t p_sourceSize,
                        zor::Array<unsigned char>& p_output, zor::bool_t p_flag);
size_t zor_decompressData(const zor::String& p_name, const void* p_source, size_t p_sourceSize, void* p_destination,
                          size_t p_destinationSize);
