#include "zor_core/transport/sender_message_stream.h"

#include "zor_common/base/log.h"

namespace zor {

SenderMessageStream::SenderMessageStream() : m_queue(), m_mutex() {}

SenderMessageStream::~SenderMessageStream() {
  for (List<DataMessage*>::iterator it = m_queue.begin(); it != m_queue.end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    (*it)->release();
  }
  m_queue.clear();
}

}  // namespace zor
