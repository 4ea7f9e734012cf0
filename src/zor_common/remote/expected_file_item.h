// A file item this side asked the peer for, and what a file channel that accepts such items
// offers: a clipboard fetch registers the directory and name it chose, and the receiving channel
// takes exactly that one item. Each step the receiver writes for it raises the progress, so that
// whoever waits can tell a slow transfer from a stalled one.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/ref_counted_data.h"
#include "zor_common/text/string.h"

namespace zor {

// The item whose "directoryPath" is m_directoryPath (a directory this side chose, kept with one
// trailing "/") and whose "fileName" is m_fileName.
class ExpectedFileItem : public RefCountedData {
 public:
  ExpectedFileItem(const String& p_directoryPath, const String& p_fileName)
      : m_directoryPath(p_directoryPath), m_fileName(p_fileName) {
    m_directoryPath.normalizeDirectoryPath();
  }

  String m_directoryPath;
  String m_fileName;
  // The item's begin and each of its pieces.
  Atomic<uint64_t> m_progress;
  // 1 once the file was received whole and renamed into place.
  Atomic<uint32_t> m_completed;
};

// What the file channels of this program offer beyond their interface.
class FileItemExpectations {
 public:
  virtual ~FileItemExpectations() = default;
  // The first item that matches p_item consumes it; the channel keeps a reference meanwhile.
  virtual void expectFileItem(ExpectedFileItem* p_item) = 0;
  // Drops p_item if it is still expected.
  virtual void forgetFileItem(ExpectedFileItem* p_item) = 0;
  // The wait for each response of a transfer the channel sends, in milliseconds.
  virtual void setResponseTimeout(uint32_t p_milliseconds) = 0;
};

}  // namespace zor
