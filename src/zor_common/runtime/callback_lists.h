// The mechanics shared by the callback registries of the application data (compression, import
// and export): every key holds a list of callbacks, the newest at the front, and dispatch calls
// the front one. Registration and look-up take the callbacks lock; the callback is called by the
// dispatcher after the lock is released, so it may register or dispatch in turn.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/application/application_data.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace zor {

// Puts p_callback at the front of the list of every name in p_names (comma-separated) under the
// key p_makeKey gives for it, creating the lists of new keys, all under one write lock so that a
// reader sees either none or all of the names.
template <typename K, typename F, typename M>
void addCallbackUnderNames(ApplicationData* p_applicationData, HashMap<K, List<F>*>& p_callbacks,
                               const String& p_names, F p_callback, M p_makeKey) {
  List<String> names;
  p_names.parseCsvString(',', names);
  LockGuard<RWLock> guard(p_applicationData->m_callbacksLock);
  for (auto name = names.begin(); name != names.end(); ++name) {
    const K key = p_makeKey(*name);
    auto it = p_callbacks.find(key);
    List<F>* callbacks = nullptr;
    if (it != p_callbacks.end()) {
      callbacks = it->m_second;
    } else {
      callbacks = new List<F>();
      if (!p_callbacks.pushBack(key, callbacks, nullptr)) {
        delete callbacks;
        continue;
      }
    }
    callbacks->pushFront(p_callback);
  }
}

// The newest callback of p_key, with p_found TRUE, or null with p_found FALSE when the key has
// none. Only the look-up holds the read lock.
template <typename K, typename F>
F findNewestCallback(ApplicationData* p_applicationData, HashMap<K, List<F>*>& p_callbacks, const K& p_key,
                         bool_t& p_found) {
  p_found = FALSE;
  F callback = nullptr;
  LockGuard<RWLock> guard(p_applicationData->m_callbacksLock, SHARED_LOCK);
  auto it = p_callbacks.find(p_key);
  if (it != p_callbacks.end() && it->m_second != nullptr && !it->m_second->isEmpty()) {
    callback = it->m_second->front();
    p_found = TRUE;
  }
  return callback;
}

}  // namespace zor
