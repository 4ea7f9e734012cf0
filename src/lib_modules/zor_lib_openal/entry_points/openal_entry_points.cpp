/*
 * Keeps the table of OpenAL function pointers and fills it by name from an opened library. One
 * static list, expanded from the header's macro, pairs each name with the address of its field in
 * g_openAL, and the resolving, lookup and unloading functions all walk that list. Resolving comes
 * first, and unloading puts the whole table back to null.
 */
#include "lib_modules/zor_lib_openal/entry_points/openal_entry_points.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/os/dynamic_library.h"
#include "zor_common/text/string.h"

namespace zor {

OpenALEntryPoints g_openAL = {};
void* g_openALLibrary = nullptr;

namespace {

struct EntrySlot {
  const char* m_name;
  void** m_slot;
  bool_t m_required;
};

#define REQUIRED TRUE
#define OPTIONAL FALSE
#define ZOR_OPENAL_ENTRY_SLOT(p_name, p_kind, p_type) {#p_name, reinterpret_cast<void**>(&g_openAL.p_name), p_kind},
const EntrySlot s_slots[] = {ZOR_OPENAL_ENTRY_POINTS(ZOR_OPENAL_ENTRY_SLOT)};
#undef ZOR_OPENAL_ENTRY_SLOT
#undef OPTIONAL
#undef REQUIRED

constexpr size_t ENTRY_COUNT = sizeof(s_slots) / sizeof(s_slots[0]);
// A row added to or taken from the list must change this number too, or the build stops.
static_assert(ENTRY_COUNT == 162, "the table holds every OpenAL entry the module knows");

}  // namespace

size_t zor_getOpenALEntryCount() { return ENTRY_COUNT; }

void* zor_getOpenALEntry(size_t p_index, const char** p_name) {
  if (p_index >= ENTRY_COUNT) {
    return nullptr;
  }
  if (p_name != nullptr) {
    *p_name = s_slots[p_index].m_name;
  }
  return *s_slots[p_index].m_slot;
}

bool_t zor_isOpenALEntryAvailable(const char* p_name) {
  for (const EntrySlot& slot : s_slots) {
    if (strcmp(slot.m_name, p_name) == 0) {
      return *slot.m_slot != nullptr;
    }
  }
  return FALSE;
}

bool_t zor_resolveOpenALEntryPoints(void* p_handle) {
  String missing;
  for (const EntrySlot& slot : s_slots) {
    *slot.m_slot = zor_getProcAddress(p_handle, String(slot.m_name));
    if (*slot.m_slot != nullptr) {
      continue;
    }
    if (slot.m_required) {
      ZOR_LOG_WARN("Unable to get function address:%s", slot.m_name);
      // Stops at the first missing required entry, so the slots after it keep their earlier values
      // and the optional names gathered so far are not logged.
      return FALSE;
    }
    if (missing.getLength() != 0) {
      missing += " ";
    }
    missing += slot.m_name;
  }
  if (missing.getLength() != 0) {
    ZOR_LOG_INFO("OpenAL library without the optional entries:%s", missing.getData());
  }
  return TRUE;
}

void zor_unloadOpenALLibrary() {
  // The handle alone decides: with it null, entries that were already resolved are left as they
  // are.
  if (g_openALLibrary == nullptr) {
    return;
  }
  zor_freeLibrary(g_openALLibrary);
  g_openALLibrary = nullptr;
  // The addresses pointed into the library just closed. Nulling them makes
  // zor_isOpenALEntryAvailable answer FALSE and the null test in ~SoundSource skip its call.
  for (const EntrySlot& slot : s_slots) {
    *slot.m_slot = nullptr;
  }
}

}  // namespace zor
