/*
 * Loads three shared libraries at run time and resolves a fixed list of functions from each into a
 * row of slots, which callers read by library and index. Binding fills the rows in turn; a
 * function that cannot be found calls the row's error handler, which closes the library and
 * empties the row. Once binding is done, a library therefore has either all its slots filled or
 * none, and callers have to expect null. Handles and slots are atomic because other threads read
 * them during binding and unbinding.
 */
#include "zor_system/libraries/runtime_libraries.h"

#include <atomic>
#include <iterator>

#include "zor_common/base/log.h"
#include "zor_common/os/dynamic_library.h"
#include "zor_common/text/string.h"

// The error handlers log under their own names, outside the unnamed namespace.
static void errorLibWaylandClient();
static void errorLibWaylandCursor();
static void errorLibXkbCommon();

namespace {

// The position of a name is the index callers pass to zor_getRuntimeLibraryFunction, so index 1 is
// "wl_proxy_marshal"; inserting or reordering names shifts the indices. Each name is required: if
// one is absent from the installed library, the whole library is given up.
const char* const s_waylandClientFunctions[] = {
    "wl_event_queue_destroy", "wl_proxy_marshal", "wl_proxy_marshal_array", "wl_proxy_create",
    "wl_proxy_create_wrapper", "wl_proxy_wrapper_destroy", "wl_proxy_marshal_constructor",
    "wl_proxy_marshal_constructor_versioned", "wl_proxy_marshal_array_constructor",
    "wl_proxy_marshal_array_constructor_versioned", "wl_proxy_destroy", "wl_proxy_add_listener",
    "wl_proxy_get_listener", "wl_proxy_add_dispatcher", "wl_proxy_set_user_data", "wl_proxy_get_user_data",
    "wl_proxy_get_version", "wl_proxy_get_id", "wl_proxy_set_tag", "wl_proxy_get_tag", "wl_proxy_get_class",
    "wl_proxy_set_queue", "wl_display_connect", "wl_display_connect_to_fd", "wl_display_disconnect",
    "wl_display_get_fd", "wl_display_dispatch", "wl_display_dispatch_queue", "wl_display_dispatch_queue_pending",
    "wl_display_dispatch_pending", "wl_display_get_error", "wl_display_get_protocol_error", "wl_display_flush",
    "wl_display_roundtrip_queue", "wl_display_roundtrip", "wl_display_create_queue",
    "wl_display_prepare_read_queue", "wl_display_prepare_read", "wl_display_cancel_read", "wl_display_read_events",
    "wl_log_set_handler_client"};

const char* const s_waylandCursorFunctions[] = {"wl_cursor_theme_load",       "wl_cursor_theme_destroy",
                                                "wl_cursor_theme_get_cursor", "wl_cursor_image_get_buffer",
                                                "wl_cursor_frame",            "wl_cursor_frame_and_duration"};

const char* const s_xkbCommonFunctions[] = {
    "xkb_context_new", "xkb_context_unref", "xkb_keymap_new_from_string", "xkb_keymap_unref",
    "xkb_keymap_mod_get_index", "xkb_keymap_key_repeats", "xkb_keymap_min_keycode", "xkb_keymap_max_keycode",
    "xkb_keymap_num_layouts_for_key", "xkb_keymap_num_levels_for_key", "xkb_keymap_key_get_mods_for_level",
    "xkb_keymap_key_get_syms_by_level", "xkb_state_new", "xkb_state_unref", "xkb_state_key_get_syms",
    "xkb_state_key_get_utf32", "xkb_state_key_get_utf8", "xkb_state_key_get_one_sym", "xkb_state_update_mask",
    "xkb_state_key_get_layout", "xkb_state_mod_index_is_active", "xkb_keysym_to_utf32", "xkb_keysym_to_utf8",
    "xkb_compose_table_new_from_locale", "xkb_compose_table_unref", "xkb_compose_state_new",
    "xkb_compose_state_unref", "xkb_compose_state_feed", "xkb_compose_state_get_status",
    "xkb_compose_state_get_one_sym", "xkb_compose_state_reset"};

// These tie the lists to the counts written out in s_tables. Adding a client function means
// changing this number, the count in its row and MAX_FUNCTIONS together.
static_assert(std::size(s_waylandClientFunctions) == 41, "the client row");
static_assert(std::size(s_waylandCursorFunctions) == 6, "the cursor row");
static_assert(std::size(s_xkbCommonFunctions) == 31, "the xkbcommon row");

// Length of the longest list. All the tables have this many slots, and the cursor table uses the
// first 6 of them.
constexpr uint32_t MAX_FUNCTIONS = 41;

// The first four members are fixed at start-up; the handle and the slots change with binding. A
// null handle means that the library is not bound.
struct BindingTable {
  const char* m_fileName;
  const char* const* m_functionNames;
  uint32_t m_functionCount;
  void (*m_errorHandler)();
  std::atomic<void*> m_handle;
  std::atomic<void*> m_slots[MAX_FUNCTIONS];
};

// Process-wide, like the libraries themselves: the Wayland event and capture threads read the
// slots while the main thread binds or unbinds.
BindingTable s_tables[zor::ZOR_RUNTIME_LIBRARY_COUNT] = {
    {"libwayland-client.so.0", s_waylandClientFunctions, 41, &errorLibWaylandClient, {}, {}},
    {"libwayland-cursor.so.0", s_waylandCursorFunctions, 6, &errorLibWaylandCursor, {}, {}},
    {"libxkbcommon.so.0", s_xkbCommonFunctions, 31, &errorLibXkbCommon, {}, {}},
};

// The exchange hands the library handle to one caller, so a second close finds null and does not
// free it again. Slots are emptied before the library is freed, so a later read gives null instead
// of an address in unloaded code.
void closeTable(BindingTable& p_table) {
  void* handle = p_table.m_handle.exchange(nullptr, std::memory_order_acq_rel);
  for (uint32_t i = 0; i < p_table.m_functionCount; ++i) {
    p_table.m_slots[i].store(nullptr, std::memory_order_release);
  }
  if (handle != nullptr) {
    zor_freeLibrary(handle);
  }
}

void bindTable(BindingTable& p_table) {
  // Already bound: a repeated bind neither loads the library again nor touches its slots. After a
  // failure the handle is null, so a later bind tries afresh.
  if (p_table.m_handle.load(std::memory_order_acquire) != nullptr) {
    return;
  }
  void* handle = zor_loadLibrary(zor::String(p_table.m_fileName), TRUE, FALSE, FALSE, FALSE);
  if (handle == nullptr) {
    ZOR_LOG_WARN("Unable to load library:%s", p_table.m_fileName);
    return;
  }
  p_table.m_handle.store(handle, std::memory_order_release);
  for (uint32_t i = 0; i < p_table.m_functionCount; ++i) {
    // Read again on each turn because the error handler may have closed the table. If the fourth
    // cursor function is missing, slots 0 to 2 are emptied by the handler, and the next turn finds
    // a null handle and stops before filling slot 4.
    void* library = p_table.m_handle.load(std::memory_order_acquire);
    if (library == nullptr) {
      return;
    }
    void* function = zor_getProcAddress(library, zor::String(p_table.m_functionNames[i]));
    if (function == nullptr) {
      ZOR_LOG_WARN("Unable to get function address:%s. Skip", p_table.m_functionNames[i]);
      p_table.m_errorHandler();
      continue;
    }
    p_table.m_slots[i].store(function, std::memory_order_release);
  }
}

}  // namespace

// Called through the table's m_errorHandler when a function is missing, after the warning that
// names the function. The index here must match the row that holds this handler in s_tables.
static void errorLibWaylandClient() {
  ZOR_LOG_WARN("Unable to load library:%s", s_tables[0].m_fileName);
  closeTable(s_tables[0]);
}

static void errorLibWaylandCursor() {
  ZOR_LOG_WARN("Unable to load library:%s", s_tables[1].m_fileName);
  closeTable(s_tables[1]);
}

static void errorLibXkbCommon() {
  ZOR_LOG_WARN("Unable to load library:%s", s_tables[2].m_fileName);
  closeTable(s_tables[2]);
}

namespace zor {

// The libraries are independent here: one that fails to load leaves its own row empty and the
// others are still tried.
void zor_bindRuntimeLibraries() {
  for (BindingTable& table : s_tables) {
    bindTable(table);
  }
}

void zor_unbindRuntimeLibraries() {
  // Runs in reverse of the binding order, so the cursor library goes before the client library it
  // uses. The test comes before the decrement takes effect, so a count of 3 visits 2, 1 and 0
  // without the unsigned index wrapping.
  for (uint32_t i = ZOR_RUNTIME_LIBRARY_COUNT; i-- > 0;) {
    closeTable(s_tables[i]);
  }
}

// The enumerator's value is used directly as the row number, here and below, so the enumerators
// must follow the order of s_tables.
void* zor_getRuntimeLibraryHandle(RuntimeLibraryEnum p_library) {
  return s_tables[static_cast<uint32_t>(p_library)].m_handle.load(std::memory_order_acquire);
}

// An index past the list and a library that is not bound both give null. The acquire load pairs
// with the release store in bindTable.
void* zor_getRuntimeLibraryFunction(RuntimeLibraryEnum p_library, uint32_t p_index) {
  const BindingTable& table = s_tables[static_cast<uint32_t>(p_library)];
  return p_index < table.m_functionCount ? table.m_slots[p_index].load(std::memory_order_acquire) : nullptr;
}

uint32_t zor_getRuntimeLibraryFunctionCount(RuntimeLibraryEnum p_library) {
  return s_tables[static_cast<uint32_t>(p_library)].m_functionCount;
}

// Names, counts and file names come from constant data, so they are available whether or not the
// library is bound.
const char* zor_getRuntimeLibraryFunctionName(RuntimeLibraryEnum p_library, uint32_t p_index) {
  const BindingTable& table = s_tables[static_cast<uint32_t>(p_library)];
  return p_index < table.m_functionCount ? table.m_functionNames[p_index] : nullptr;
}

const char* zor_getRuntimeLibraryFileName(RuntimeLibraryEnum p_library) {
  return s_tables[static_cast<uint32_t>(p_library)].m_fileName;
}

}  // namespace zor
