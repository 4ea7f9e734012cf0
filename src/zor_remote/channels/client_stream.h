// One open stream of a viewer's audio or display channel: the codec the server opened it with,
// where its data goes (the audio source and quality type, or the screen and frame layer), and one
// reference each to its decoder context and its decode pool. The channel's stream table owns it.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/thread_pool.h"

namespace zor {

template <typename Context, typename Kind>
class ClientStream {
 public:
  ClientStream(const String& p_codecName, uint32_t p_index, Kind p_kind, Context* p_decoderContext,
               ThreadPool* p_threadPool)
      : m_codecName(p_codecName),
        m_index(p_index),
        m_kind(p_kind),
        m_decoderContext(RefPtr<Context>::share(p_decoderContext)),
        m_threadPool(RefPtr<ThreadPool>::share(p_threadPool)) {
    ZOR_ASSERT(m_decoderContext.get() != NULL);
    ZOR_ASSERT(m_threadPool.get() != NULL);
  }
  ClientStream(const ClientStream&) = delete;
  ClientStream& operator=(const ClientStream&) = delete;

  String m_codecName;
  // The audio source, or the screen.
  uint32_t m_index;
  // The audio quality type, or the frame layer.
  Kind m_kind;
  RefPtr<Context> m_decoderContext;
  RefPtr<ThreadPool> m_threadPool;
};

}  // namespace zor
