// How the server's audio and display channels hand a new choice of encoders from the receive
// thread, which negotiates it, to the streaming thread (the tracker's, the slicer's), which looks
// the encoders up. The negotiation chooses without the encoders' lock and installs its choice
// under it; the encoders it replaces are retired rather than released, since the streaming thread
// may still use one it looked up before, and are released at that thread's next look, when it
// also learns that the choice changed. An encoder's last release runs its library's clean-up, so
// it happens without the lock.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

// Under the encoders' lock: the installed encoders are retired and p_chosen takes their place
// (p_chosen is left empty).
template <typename K, typename E>
void zor_installChosenEncoders(HashMap<K, E*>& p_installed, List<E*>& p_retired, HashMap<K, E*>& p_chosen) {
  for (auto it = p_installed.begin(); it != p_installed.end(); ++it) {
    p_retired.pushBack(it->m_second);
  }
  p_installed.clear();
  p_installed.swap(p_chosen);
}

// Releases and forgets every encoder of p_encoders.
template <typename E>
void zor_releaseEncoders(List<E*>& p_encoders) {
  for (auto it = p_encoders.begin(); it != p_encoders.end(); ++it) {
    (*it)->release();
  }
  p_encoders.clear();
}

// The streaming thread's look at the start of a pass, holding none of the encoders it looked up
// before: whether the choice changed since its last look (the flag is cleared), with the retired
// encoders released after the lock.
template <typename E>
bool_t zor_takeEncodersChange(Mutex& p_mutex, bool_t& p_changed, List<E*>& p_retired) {
  bool_t changed = FALSE;
  List<E*> retired;
  {
    MutexGuard guard(p_mutex);
    changed = p_changed;
    p_changed = FALSE;
    retired.swap(p_retired);
  }
  zor_releaseEncoders(retired);
  return changed;
}

}  // namespace zor
