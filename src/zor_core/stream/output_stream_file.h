// OutputStreamFile, the output stream over a file: it writes through the file stream it holds,
// which open creates over the path or setFileStream hands over. Releasing the last reference to
// the file stream writes what remains in its buffer and closes the file.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/stream/i_file_stream.h"
#include "zor_common/stream/i_output_stream_file.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/stream/output_stream.h"
#include "zor_core/stream/stream_level.h"

namespace zor {

struct OutputStreamFileLevel : CarrierViewLevelT<IFileStream> {
  ZOR_CLASS_IDENTITY("OutputStreamFile", ZOR_OUTPUT_STREAM_FILE_CLASS_GUID)
};

class OutputStreamFile
    : public ObjectLevelT<OutputStreamFile, OutputStreamT<IOutputStreamFile>, OutputStreamFileLevel> {
 public:
  uint64_t writeBytes(const void* p_source, uint64_t p_count) override {
    IFileStream* file = getLevel().m_carrier;
    return file != nullptr ? file->writeBytes(p_source, p_count) : 0;
  }
  bool_t writeString(const String& p_text) override {
    IFileStream* file = getLevel().m_carrier;
    return file != nullptr ? file->writeString(p_text) : FALSE;
  }
  uint64_t tell() override {
    IFileStream* file = getLevel().m_carrier;
    return file != nullptr ? file->tell() : 0;
  }
  bool_t seek(int64_t p_distance, int p_origin) override {
    IFileStream* file = getLevel().m_carrier;
    return file != nullptr ? file->seek(p_distance, p_origin) : FALSE;
  }
  bool_t isSeekAvailable() const override { return getLevel().m_carrier != nullptr ? TRUE : FALSE; }
  void flush() override {
    IFileStream* file = getLevel().m_carrier;
    if (file != nullptr) {
      file->flush();
    }
  }

  // A file stream made for the path is kept even when opening it fails, so a view is opened once.
  bool_t open(const String& p_path) override;
  void setFileStream(IFileStream* p_stream) override { getLevel().setCarrier(p_stream); }
  OutputStreamFileReserved* getOutputStreamFileReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
