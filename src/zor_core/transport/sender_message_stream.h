// The send queue of one message stream: its messages, oldest first, which it owns, and the lock
// under which the queue is touched. The sender finishes the front message before it starts the
// next, so a stream's messages reach the peer strictly one after another.
#pragma once

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/containers/list.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_core/transport/data_message.h"

namespace zor {

class SenderMessageStream : public RefCountedData {
 public:
  SenderMessageStream();
  // Releases every queued message.
  ~SenderMessageStream() override;
  SenderMessageStream(const SenderMessageStream&) = delete;
  SenderMessageStream& operator=(const SenderMessageStream&) = delete;

  RefCountedData* clone() const override { return new SenderMessageStream(); }

  List<DataMessage*> m_queue;
  Mutex m_mutex;
};

}  // namespace zor
