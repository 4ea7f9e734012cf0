// The name a Mutex's scoped holder had before LockGuard served every lock kind, kept for the
// call sites that still use it.
#pragma once

#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/zor_threading/mutex.h"

namespace zor {

using MutexGuard = LockGuard<Mutex>;

}  // namespace zor
