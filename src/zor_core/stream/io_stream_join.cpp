#include "zor_core/stream/io_stream_join.h"

namespace zor {

bool_t IOStreamJoin::setInputOutputStreams(IInputStream* p_input, IOutputStream* p_output) {
  if (streams().m_inputStream != nullptr || streams().m_outputStream != nullptr) {
    return FALSE;
  }
  if (p_input == nullptr || p_output == nullptr) {
    return FALSE;
  }
  if (p_input->isSeekAvailable() != p_output->isSeekAvailable()) {
    return FALSE;
  }
  p_input->addRef();
  p_output->addRef();
  streams().setStreams(p_input, p_output);
  return TRUE;
}

}  // namespace zor
