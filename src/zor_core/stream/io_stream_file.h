// IOStreamFile, the combined stream over one file opened for reading and writing: open makes one
// file stream and an input and an output file stream over it, so reads and writes share one
// position and one block buffer.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/stream/i_file_stream.h"
#include "zor_common/stream/i_io_stream_file.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/stream/io_stream.h"
#include "zor_core/stream/stream_level.h"

namespace zor {

struct IOStreamFileLevel : CarrierViewLevelT<IFileStream> {
  ZOR_CLASS_IDENTITY("IOStreamFile", ZOR_IO_STREAM_FILE_CLASS_GUID)
};

class IOStreamFile : public ObjectLevelT<IOStreamFile, IOStreamT<IIOStreamFile>, IOStreamFileLevel> {
 public:
  // A failed open keeps no file stream, so it can be tried again.
  bool_t open(const String& p_path, bool_t p_truncate) override;
  void setFileStream(IFileStream* p_stream) override { getLevel().setCarrier(p_stream); }
  IOStreamFileReserved* getIOStreamFileReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
