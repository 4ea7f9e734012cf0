#include "zor_core/stream/io_stream.h"

namespace zor {

void IOStreamLevel::release_This() {
  if (m_inputStream != nullptr) {
    m_inputStream->release();
  }
  if (m_outputStream != nullptr) {
    m_outputStream->release();
  }
}

void IOStreamLevel::setStreams(IInputStream* p_input, IOutputStream* p_output) {
  release_This();
  m_inputStream = p_input;
  m_outputStream = p_output;
}

uint64_t IOStreamLevel::tell() const {
  if (m_inputStream != nullptr) {
    return m_inputStream->tell();
  }
  return m_outputStream != nullptr ? m_outputStream->tell() : 0;
}

bool_t IOStreamLevel::seek(int64_t p_distance, int p_origin) const {
  if (m_inputStream == nullptr && m_outputStream == nullptr) {
    return FALSE;
  }
  const uint64_t outputBefore = m_outputStream != nullptr ? m_outputStream->tell() : 0;
  if (m_inputStream != nullptr && !m_inputStream->seek(p_distance, p_origin)) {
    return FALSE;
  }
  if (m_outputStream == nullptr) {
    return TRUE;
  }
  if (p_origin != 1) {
    return m_outputStream->seek(p_distance, p_origin);
  }
  // From the start, so a position the input seek already moved is not moved again.
  uint64_t target = 0;
  if (p_distance < 0) {
    const uint64_t back = static_cast<uint64_t>(-(p_distance + 1)) + 1;
    if (back > outputBefore) {
      return FALSE;
    }
    target = outputBefore - back;
  } else {
    const uint64_t forward = static_cast<uint64_t>(p_distance);
    target = outputBefore > static_cast<uint64_t>(INT64_MAX) - forward ? static_cast<uint64_t>(INT64_MAX)
                                                                        : outputBefore + forward;
  }
  return m_outputStream->seek(static_cast<int64_t>(target), 0);
}

bool_t IOStreamLevel::isSeekAvailable() const {
  if (m_inputStream != nullptr) {
    return m_inputStream->isSeekAvailable();
  }
  return m_outputStream != nullptr ? m_outputStream->isSeekAvailable() : FALSE;
}

}  // namespace zor
