// FileStream, the file carrier: one file opened through the C library's buffered files, read and
// written in blocks of 256 KiB through a buffer of its own, so that many small reads and writes
// become few file operations and moving inside the current block costs none. The input, output
// and combined file streams work through one of these.
//
// Read and read-write streams keep in the buffer one block that starts at a multiple of the block
// size; in read-write mode the bytes of a block that a write does not touch are read first, so
// they survive, and the block goes back to its own offset. A write-only stream appends what is
// written to the buffer and writes it out each time the buffer is full. Every file write is
// flushed to the system at once. Every C library call is checked: a short read delivers what was
// read, and a write that did not reach the file is not counted as written.
#pragma once

#include <cstdint>
#include <cstdio>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/stream/access_enum.h"
#include "zor_common/stream/i_file_stream.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/stream/stream_level.h"

namespace zor {

struct FileStreamLevel : StreamLevelSteps {
  ZOR_CLASS_IDENTITY("FileStream", ZOR_FILE_STREAM_CLASS_GUID)

  static constexpr uint64_t BLOCK_SIZE = 262144;

  // Closed: no file, ZOR_ACCESS_READ_WRITE, every counter 0, no buffer. Runs after
  // release_This, which gave back what these held.
  void init_This();
  // Writes what waits in the buffer, closes the file and frees the buffer.
  void release_This();

  [[nodiscard]] bool_t open(const String& p_path, AccessEnum p_access, bool_t p_truncate);
  uint64_t readBytes(void* p_destination, uint64_t p_count);
  [[nodiscard]] bool_t readString(String& p_text, uint64_t p_count);
  uint64_t writeBytes(const void* p_source, uint64_t p_count);
  [[nodiscard]] bool_t writeString(const String& p_text);
  [[nodiscard]] bool_t seek(int64_t p_distance, int p_origin);
  // False when bytes that waited in the buffer could not be written; they stay there.
  [[nodiscard]] bool_t flush();
  // The file's length with the bytes that still wait in the buffer.
  uint64_t getSize() const;

  FILE* m_file = nullptr;
  AccessEnum m_access = AccessEnum::ZOR_ACCESS_READ_WRITE;
  // The file's length as far as it has been measured and written.
  uint64_t m_size = 0;
  unsigned char* m_buffer = nullptr;
  uint64_t m_bufferCapacity = 0;
  // The buffer holds m_bufferedLength bytes of the file from m_bufferStart on, when
  // m_bufferLoaded; m_bufferDirty when some of them have not reached the file yet.
  uint64_t m_bufferStart = 0;
  uint64_t m_bufferedLength = 0;
  bool_t m_bufferLoaded = FALSE;
  bool_t m_bufferDirty = FALSE;
  uint64_t m_position = 0;

 private:
  uint64_t writeAppending(const unsigned char* p_source, uint64_t p_count);
  uint64_t writeInBlocks(const unsigned char* p_source, uint64_t p_count);
  // Makes the buffer hold the block of m_position; false when the file could not be read or
  // holds nothing there.
  [[nodiscard]] bool_t loadPositionBlock();
  // Writes the buffer to its own offset when it holds bytes the file does not have.
  [[nodiscard]] bool_t writeBack();
  void reserveBuffer(uint64_t p_bytes);
  // One seek and one read or write of the file at p_offset.
  uint64_t readFile(uint64_t p_offset, unsigned char* p_destination, uint64_t p_count);
  [[nodiscard]] bool_t writeFile(uint64_t p_offset, const unsigned char* p_source, uint64_t p_count);
};

class FileStream : public ObjectLevelT<FileStream, ObjectT<IFileStream>, FileStreamLevel> {
 public:
  bool_t open(const String& p_path, AccessEnum p_access, bool_t p_truncate) override {
    return getLevel().open(p_path, p_access, p_truncate);
  }
  uint64_t readBytes(void* p_destination, uint64_t p_count) override {
    return getLevel().readBytes(p_destination, p_count);
  }
  bool_t readString(String& p_text, uint64_t p_count) override { return getLevel().readString(p_text, p_count); }
  uint64_t writeBytes(const void* p_source, uint64_t p_count) override {
    return getLevel().writeBytes(p_source, p_count);
  }
  bool_t writeString(const String& p_text) override { return getLevel().writeString(p_text); }
  uint64_t tell() override { return getLevel().m_position; }
  bool_t seek(int64_t p_distance, int p_origin) override { return getLevel().seek(p_distance, p_origin); }
  // The interface's flush answers nothing: a failed write of the buffered bytes is logged.
  void flush() override;
  void close() override {
    getLevel().release_This();
    getLevel().init_This();
  }
  uint64_t getSize() const override { return getLevel().getSize(); }
  AccessEnum getAccess() const override { return getLevel().m_access; }
  FileStreamReserved* getFileStreamReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
