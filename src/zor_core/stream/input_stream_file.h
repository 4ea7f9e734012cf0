// InputStreamFile, the input stream over a file: it reads through the file stream it holds, which
// open creates over the path or setFileStream hands over. Releasing the last reference to the
// file stream closes the file.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/stream/i_file_stream.h"
#include "zor_common/stream/i_input_stream_file.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/stream/input_stream.h"
#include "zor_core/stream/stream_level.h"

namespace zor {

struct InputStreamFileLevel : CarrierViewLevelT<IFileStream> {
  ZOR_CLASS_IDENTITY("InputStreamFile", ZOR_INPUT_STREAM_FILE_CLASS_GUID)
};

class InputStreamFile : public ObjectLevelT<InputStreamFile, InputStreamT<IInputStreamFile>, InputStreamFileLevel> {
 public:
  uint64_t readBytes(void* p_destination, uint64_t p_count) override {
    IFileStream* file = getLevel().m_carrier;
    return file != nullptr ? file->readBytes(p_destination, p_count) : 0;
  }
  bool_t readString(String& p_text, uint64_t p_count) override {
    IFileStream* file = getLevel().m_carrier;
    return file != nullptr ? file->readString(p_text, p_count) : FALSE;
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

  // A file stream made for the path is kept even when opening it fails, so a view is opened once.
  bool_t open(const String& p_path) override;
  uint64_t getFileSize() const override {
    IFileStream* file = getLevel().m_carrier;
    return file != nullptr ? file->getSize() : 0;
  }
  void setFileStream(IFileStream* p_stream) override { getLevel().setCarrier(p_stream); }
  InputStreamFileReserved* getInputStreamFileReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
