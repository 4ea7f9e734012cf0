#include "zor_remote/threads/remote_thread_joiner.h"

#include "zor_common/zor_threading/thread_joiner.h"

namespace zor {

ThreadJoiner& zor_getRemoteThreadJoiner() {
  static ThreadJoiner s_joiner;
  return s_joiner;
}

}  // namespace zor
