/*
 * Maps each display pointer to its user count in one table shared by both functions. Each holds
 * the table's mutex across the EGL call too, so no other thread can use a display that is still
 * being initialised or acquire one that is being terminated.
 */
#include "nv_egl_display_registry.h"

#include "zor_common/containers/hash_map.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

namespace {

struct Registry {
  Mutex m_mutex;
  HashMap<void*, uint32_t> m_users;
};

Registry& registry() {
  static Registry s_registry;
  return s_registry;
}

}  // namespace

bool_t nvAcquireEGLDisplay(void* p_display, NvEGLInitializeFunction p_eglInitialize) {
  Registry& r = registry();
  MutexGuard guard(r.m_mutex);
  auto found = r.m_users.find(p_display);
  if (found != r.m_users.end()) {
    found->m_second += 1;
    return TRUE;
  }
  if (p_eglInitialize == nullptr || p_eglInitialize(p_display, nullptr, nullptr) == 0) {
    return FALSE;
  }
  return r.m_users.pushBack(p_display, 1, nullptr);
}

void nvReleaseEGLDisplay(void* p_display, NvEGLTerminateFunction p_eglTerminate) {
  Registry& r = registry();
  MutexGuard guard(r.m_mutex);
  auto found = r.m_users.find(p_display);
  if (found == r.m_users.end()) {
    return;
  }
  if (found->m_second > 1) {
    found->m_second -= 1;
    return;
  }
  // The entry goes before the display is terminated, so the next acquire initialises the display
  // again.
  r.m_users.remove(p_display);
  if (p_eglTerminate != nullptr) {
    p_eglTerminate(p_display);
  }
}

}  // namespace zor
