// What the allocator registry builds while a restricted deserializer reads a peer's document. Every
// registered allocator is put behind one of a fixed table of forwarding allocators, which look at
// the watched deserializer before they build. A class that the document names where the reader
// stands (its current class GUID) is built for the document; when the set of the object level
// being read does not name it (or that level has no set at all), it is counted, and that count
// must stay 0, since such a class is to be refused before anything of it exists. Objects that a
// reader makes for itself (a message's own member) are of another class than the one the document
// names there and are not judged. Checking at the moment of construction, rather than what the
// read hands back, also catches an object that was built and refused again afterwards.
#pragma once

#include <cstddef>
#include <cstdio>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "zor_common/application/application_data.h"
#include "zor_common/base/guid.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_reserved.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/zor_threading/rw_lock.h"

namespace zor_fuzz {

struct ConstructionWatch {
  // The deserializer whose restriction judges each construction; null while nothing is watched.
  const zor::IDeserializer* m_deserializer = nullptr;
  // Objects built for the document whose class the set of the level being read does not name.
  size_t m_builtRefused = 0;
  zor::GUID_t m_firstBuiltRefused = zor::GUID_t();
};

inline ConstructionWatch& constructionWatch() {
  static ConstructionWatch s_watch;
  return s_watch;
}

// Watches p_deserializer's reading for the life of the scope, the counts starting at 0; nothing
// for null, so that a reader shared by several targets watches only where one asks.
class ScopedConstructionWatch {
 public:
  explicit ScopedConstructionWatch(const zor::IDeserializer* p_deserializer) : m_active(p_deserializer != nullptr) {
    if (m_active) {
      constructionWatch() = ConstructionWatch();
      constructionWatch().m_deserializer = p_deserializer;
    }
  }
  ~ScopedConstructionWatch() {
    if (m_active) {
      constructionWatch().m_deserializer = nullptr;
    }
  }
  ScopedConstructionWatch(const ScopedConstructionWatch&) = delete;
  ScopedConstructionWatch& operator=(const ScopedConstructionWatch&) = delete;

 private:
  bool m_active;
};

// Every target of the replay program registers into one registry, so the table covers them all.
constexpr size_t WATCHED_ALLOCATOR_COUNT = 2048;

struct WatchedAllocator {
  zor::ObjectAllocator_FUNC m_original = nullptr;
  zor::GUID_t m_classGUID = zor::GUID_t();
};

inline WatchedAllocator* watchedAllocators() {
  static WatchedAllocator s_allocators[WATCHED_ALLOCATOR_COUNT];
  return s_allocators;
}

inline size_t& watchedAllocatorsUsed() {
  static size_t s_used = 0;
  return s_used;
}

// The restriction as the reader applies it when it creates an entry: the set named for the current
// object depth.
inline void noteConstruction(const zor::GUID_t& p_classGUID) {
  ConstructionWatch& watch = constructionWatch();
  if (watch.m_deserializer == nullptr) {
    return;
  }
  const zor::DeserializerReserved* reserved = watch.m_deserializer->getDeserializerReserved();
  if (reserved == nullptr || !reserved->isClassRestricted()) {
    return;
  }
  const zor::String& namedText = watch.m_deserializer->getCurrentClassGUID();
  if (namedText.getLength() == 0) {
    return;
  }
  zor::GUID_t named = zor::GUID_t();
  named.fromString(namedText.getData());
  if (!(named == p_classGUID)) {
    return;
  }
  const zor::AllowedClasses* allowed = reserved->getAllowedClasses(reserved->getObjectDepth());
  if (allowed == nullptr || !allowed->contains(p_classGUID)) {
    if (watch.m_builtRefused++ == 0) {
      watch.m_firstBuiltRefused = p_classGUID;
    }
  }
}

// The property itself, after a watched read; the first class built against its level's set is
// named on standard error.
inline void checkNoRefusedClassWasBuilt() {
  const ConstructionWatch& watch = constructionWatch();
  if (watch.m_builtRefused != 0) {
    fprintf(stderr, "built %zu object(s) of classes not allowed at their level, the first of class GUID %s\n",
            watch.m_builtRefused, zor::String::newFromGUID(watch.m_firstBuiltRefused).getData());
  }
  ZOR_FUZZ_CHECK(watch.m_builtRefused == 0);
}

template <size_t I>
zor::IObject* watchingAllocator() {
  const WatchedAllocator& slot = watchedAllocators()[I];
  noteConstruction(slot.m_classGUID);
  return slot.m_original();
}

template <size_t... I>
const zor::ObjectAllocator_FUNC* watchingAllocators(std::index_sequence<I...>) {
  static const zor::ObjectAllocator_FUNC s_allocators[] = {&watchingAllocator<I>...};
  return s_allocators;
}

inline const zor::ObjectAllocator_FUNC* watchingAllocators() {
  return watchingAllocators(std::make_index_sequence<WATCHED_ALLOCATOR_COUNT>());
}

inline bool isWatchingAllocator(zor::ObjectAllocator_FUNC p_allocator) {
  const zor::ObjectAllocator_FUNC* watching = watchingAllocators();
  for (size_t i = 0; i < watchedAllocatorsUsed(); ++i) {
    if (watching[i] == p_allocator) {
      return true;
    }
  }
  return false;
}

// The watching allocator of p_original, given a slot of its own at its first use. A class
// registers its name and its GUID with one allocator, so both keys keep naming one allocator (the
// registry tells by that whether a name stands for a GUID).
inline zor::ObjectAllocator_FUNC watchingAllocatorOf(zor::ObjectAllocator_FUNC p_original,
                                                     const zor::GUID_t& p_classGUID) {
  WatchedAllocator* slots = watchedAllocators();
  size_t& used = watchedAllocatorsUsed();
  for (size_t i = 0; i < used; ++i) {
    if (slots[i].m_original == p_original) {
      return watchingAllocators()[i];
    }
  }
  ZOR_FUZZ_CHECK(used < WATCHED_ALLOCATOR_COUNT);
  slots[used].m_original = p_original;
  slots[used].m_classGUID = p_classGUID;
  return watchingAllocators()[used++];
}

// Puts every allocator registered since the last call behind its watching allocator; cheap when
// nothing was registered since.
inline void watchRegisteredAllocators() {
  zor::ApplicationData* appData = zor_getApplicationData();
  ZOR_FUZZ_CHECK(appData != nullptr);
  static uint64_t s_byGUID = 0;
  static uint64_t s_byName = 0;
  std::vector<std::pair<zor::String, zor::ObjectAllocator_FUNC>> unnamedGUIDs;
  {
    zor::LockGuard<zor::RWLock> guard(appData->m_objectsLock);
    if (appData->m_objectAllocatorsByGUID.getSize() == s_byGUID &&
        appData->m_objectAllocatorsByName.getSize() == s_byName) {
      return;
    }
    for (auto it = appData->m_objectAllocatorsByGUID.begin(); it != appData->m_objectAllocatorsByGUID.end(); ++it) {
      if (!isWatchingAllocator(it->m_second)) {
        it->m_second = watchingAllocatorOf(it->m_second, it->m_first.m_first);
      }
    }
    for (auto it = appData->m_objectAllocatorsByName.begin(); it != appData->m_objectAllocatorsByName.end(); ++it) {
      if (isWatchingAllocator(it->m_second)) {
        continue;
      }
      bool known = false;
      for (size_t i = 0; i < watchedAllocatorsUsed(); ++i) {
        if (watchedAllocators()[i].m_original == it->m_second) {
          it->m_second = watchingAllocators()[i];
          known = true;
          break;
        }
      }
      if (!known) {
        unnamedGUIDs.emplace_back(it->m_first, it->m_second);
      }
    }
  }
  // A name whose class lost its GUID key to another class: its GUID comes from an instance, made
  // outside the registry's lock.
  for (auto& entry : unnamedGUIDs) {
    zor::IObject* sample = entry.second();
    const zor::GUID_t classGUID = sample->getClassGUID();
    sample->release();
    entry.second = watchingAllocatorOf(entry.second, classGUID);
  }
  zor::LockGuard<zor::RWLock> guard(appData->m_objectsLock);
  for (const auto& entry : unnamedGUIDs) {
    auto it = appData->m_objectAllocatorsByName.find(entry.first);
    if (it != appData->m_objectAllocatorsByName.end()) {
      it->m_second = entry.second;
    }
  }
  s_byGUID = appData->m_objectAllocatorsByGUID.getSize();
  s_byName = appData->m_objectAllocatorsByName.getSize();
}

}  // namespace zor_fuzz
