/*
 * Carries out what the user picks in the menu bar. widgetEventSelectedItems splits each chosen
 * item's name into key and argument, findMenuAction turns the key into a number, and runAction
 * switches on it. Display actions edit the viewer's layout copy under the layout mutex and queue
 * asyncChangeDisplayLayout; streaming actions edit the saved settings under the state mutex and
 * queue their own tasks. Most others queue a hook or use the connection directly. An item's index
 * tells which display it belongs to, by way of the names filed when the menu was last rebuilt.
 */
#include "apps/vyxviewer/menus/menu_actions.h"

#include <cstring>

#include "apps/vyxviewer/menus/display_menu.h"
#include "apps/vyxviewer/menus/streaming_settings.h"
#include "apps/vyxviewer/process/viewer.h"
#include "apps/vyxviewer/state/viewer_state.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

// A key's place in this table is its action number, so the table and MenuAction must be changed
// together and in the same order. The eight position keys must stay next to each other, since
// positionCases reads them as one run.
const char* const kMenuActionKeys[kMenuActionCount] = {
    "DisplayStretchResolution",        "DisplayResetWindowSize",
    "ActivatedMonitorDevice",          "DisplayDisconnected",
    "DisplayConnectedMainScreen",      "DisplayMakePrimary",
    "DisplayResolutionItem",           "DisplayRefreshRateItem",
    "DisplayChangePosition-Left",      "DisplayChangePosition-Right",
    "DisplayChangePosition-Top",       "DisplayChangePosition-Bottom",
    "DisplayChangePosition-LeftTop",   "DisplayChangePosition-LeftBottom",
    "DisplayChangePosition-RightTop",  "DisplayChangePosition-RightBottom",
    "AddVirtualMonitor",               "RemoveVirtualMonitor",
    "RelativeMouse",                   "CtrlAltDel",
    "ClipboardChars",                  "PreferResponsiveness",
    "PreferQuality",                   "ForceLossless",
    "LosslessQU",                      "LossyQU",
    "DisableQU",                       "QualityLevel",
    "AboutVYX",                        "Disconnect",
};

namespace {

// Values are indexes into kMenuActionKeys.
enum MenuAction : uint32_t {
  STRETCH_RESOLUTION = 0,
  RESET_WINDOW_SIZE,
  ACTIVATED_MONITOR_DEVICE,
  DISPLAY_DISCONNECTED,
  CONNECTED_MAIN_SCREEN,
  MAKE_PRIMARY,
  RESOLUTION_ITEM,
  REFRESH_RATE_ITEM,
  POSITION_FIRST,
  // Reserves eight numbers, 8 to 15, for the position keys, so ADD_VIRTUAL_MONITOR continues at
  // 16.
  POSITION_LAST = POSITION_FIRST + 7,
  ADD_VIRTUAL_MONITOR,
  REMOVE_VIRTUAL_MONITOR,
  RELATIVE_MOUSE,
  CTRL_ALT_DEL,
  CLIPBOARD_CHARS,
  PREFER_RESPONSIVENESS,
  PREFER_QUALITY,
  FORCE_LOSSLESS,
  LOSSLESS_QU,
  LOSSY_QU,
  DISABLE_QU,
  QUALITY_LEVEL,
  ABOUT,
  DISCONNECT,
};
// Catches a key added without an enumerator, or the reverse. It compares only the count, so two
// entries swapped in one of the lists would still compile.
static_assert(DISCONNECT + 1 == kMenuActionCount, "one enumerator per key");

// Built on first use and kept for the process, as the key table is read on every choice.
const HashMap<String, unsigned int>& actionCases() {
  static const HashMap<String, unsigned int>* s_cases =
      String::createMapOfStringCases(kMenuActionCount, const_cast<const char**>(kMenuActionKeys));
  return *s_cases;
}

// The eight position keys, from "Left" to "RightBottom", as positions 0 to 7.
const HashMap<String, unsigned int>& positionCases() {
  // The run starts at POSITION_FIRST, so the results count from 0 and can index the arrays in
  // positionBeside directly.
  static const HashMap<String, unsigned int>* s_cases =
      String::createMapOfStringCases(8, const_cast<const char**>(&kMenuActionKeys[POSITION_FIRST]));
  return *s_cases;
}

// A null task is skipped, so a menu hook that was never set makes its action do nothing. Tasks
// carry no payload; what they need must already be stored in the viewer.
void queue(Viewer& p_viewer, AsyncTask::AsyncCallback p_task, zor::bool_t p_ownThread = FALSE) {
  if (p_task != nullptr) {
    p_viewer.m_taskQueue.pushBackNewTask(p_task, nullptr, p_ownThread, 0);
  }
}

// A decimal number of at most 64 bits, digits only; FALSE for anything else.
zor::bool_t readDecimal(const String& p_text, uint64_t p_max, uint64_t& p_value) {
  const size_t length = p_text.getLength();
  // Without this an empty text would pass the loop untouched and read as 0.
  if (length == 0) {
    return FALSE;
  }
  const char* digits = p_text.getData();
  uint64_t value = 0;
  for (size_t i = 0; i < length; ++i) {
    const char c = digits[i];
    if (c < '0' || c > '9') {
      return FALSE;
    }
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    // Tests before multiplying, so the value cannot overflow. With p_max 4294967295 and 429496729
    // read so far, a next digit 5 passes, as (4294967295 - 5) / 10 is 429496729, while 6 gives
    // 429496728 and is refused. p_max must be at least 9, or the subtraction would wrap.
    if (value > (p_max - digit) / 10) {
      return FALSE;
    }
    value = value * 10 + digit;
  }
  p_value = value;
  return TRUE;
}

// The argument as a number below p_max, or FALSE after a WARN naming the item: a text that is not
// a number does nothing, rather than standing for 0.
zor::bool_t readArgument(const String& p_name, const String& p_text, uint64_t p_max, uint64_t& p_value) {
  // p_max itself is still accepted. On FALSE p_value is left as it was.
  if (readDecimal(p_text, p_max, p_value)) {
    return TRUE;
  }
  ZOR_LOG_WARN("Menu item %s: its argument is not a number, nothing changed", zor_escapeLogText(p_name).getData());
  return FALSE;
}

// The display the item's index names, or null. The caller holds the display-layout mutex.
MonitorDisplay* displayOfItem(Viewer& p_viewer, uint32_t p_index) {
  // Goes from index to name and from name to display, instead of keeping pointers, because the
  // layout can change after the menu was built. A display that has gone since then gives null. The
  // result points into the layout and must not be used once the mutex is released.
  auto named = p_viewer.m_monitorMenuNames.find(p_index);
  if (named == p_viewer.m_monitorMenuNames.end()) {
    return nullptr;
  }
  auto found = p_viewer.m_displayLayout.m_monitorDisplays.find(named->m_second);
  return found != p_viewer.m_displayLayout.m_monitorDisplays.end() ? &found->m_second : nullptr;
}

// The first other active display in layout order becomes the primary one; without one the primary
// stays as it is.
void handOverPrimary(DisplayLayout& p_layout, const String& p_emptied) {
  for (auto it = p_layout.m_monitorDisplays.begin(); it != p_layout.m_monitorDisplays.end(); ++it) {
    // The name test is needed because deactivate calls this while the emptied display is still
    // marked active.
    if (it->m_second.m_active && it->m_second.m_name != p_emptied) {
      p_layout.m_primaryDisplay = it->m_second.m_name;
      return;
    }
  }
}

// p_display lost its last device: it gives up the primary role and goes inactive.
void deactivate(DisplayLayout& p_layout, MonitorDisplay& p_display) {
  // The role is handed over first; when no other active display exists, the inactive display keeps
  // it.
  if (p_display.m_name == p_layout.m_primaryDisplay) {
    handOverPrimary(p_layout, p_display.m_name);
  }
  p_display.m_active = FALSE;
}

// Attaches device p_id to the item's display, or detaches it. The tick is read as the state
// wanted: CHECK attaches, anything else detaches. The mutex is held throughout, so no other holder
// of it sees the device between two displays.
void activateDevice(Viewer& p_viewer, IMenuItem<float>* p_item, const String& p_id) {
  LockGuard<RecursiveMutex> lock(p_viewer.m_displayLayoutMutex);
  DisplayLayout& layout = p_viewer.m_displayLayout;
  const zor::bool_t ticked = p_item->getStatus() == ListItemStatusEnum::CHECK ? TRUE : FALSE;
  if (ticked) {
    // A device shows one display: it leaves the others first.
    for (auto named = p_viewer.m_monitorMenuNames.begin(); named != p_viewer.m_monitorMenuNames.end(); ++named) {
      auto found = layout.m_monitorDisplays.find(named->m_second);
      if (found == layout.m_monitorDisplays.end()) {
        continue;
      }
      MonitorDisplay& other = found->m_second;
      // The order of the test matters: only a display that really lost this device is considered,
      // so one that was already without devices is not deactivated again.
      if (other.m_monitorDevices.remove(p_id) && other.m_monitorDevices.isEmpty()) {
        deactivate(layout, other);
      }
    }
  }
  MonitorDisplay* display = displayOfItem(p_viewer, p_item->getIndex());
  auto device = layout.m_monitorDevices.find(p_id);
  // Either may have gone from the layout since the menu was built.
  if (display == nullptr || device == layout.m_monitorDevices.end()) {
    return;
  }
  if (ticked) {
    // The display gets its own copy of the device's data, beside the one in the layout's device
    // list. Gaining a device also makes an inactive display active.
    if (display->m_monitorDevices.count(p_id) == 0) {
      (void)display->m_monitorDevices.pushBack(p_id, device->m_second, nullptr);
      display->m_active = TRUE;
      queue(p_viewer, &asyncChangeDisplayLayout);
    }
    return;
  }
  // The layout is sent only if something was removed; clearing a device that was not attached
  // queues nothing.
  if (display->m_monitorDevices.remove(p_id)) {
    if (display->m_monitorDevices.isEmpty()) {
      deactivate(layout, *display);
    }
    queue(p_viewer, &asyncChangeDisplayLayout);
  }
}

// The new origin of a display of p_size moved to side p_position of p_reference, or FALSE when it
// does not fit the layout's coordinates.
zor::bool_t positionBeside(const Rect<int32_t>& p_reference, const Rect<int32_t>& p_target, uint32_t p_position,
                           int32_t& p_x, int32_t& p_y) {
  // Worked out in 64 bits, as an origin near the 32-bit limit plus a width may exceed it. A 1280 x
  // 720 display placed beside a 1920 x 1080 one at 0,0 has left -1280, right 1920, above -720 and
  // below 1080.
  const int64_t x = p_reference.x;
  const int64_t y = p_reference.y;
  const int64_t left = x - p_target.width;
  const int64_t right = x + p_reference.width;
  const int64_t above = y - p_target.height;
  const int64_t below = y + p_reference.height;
  // Indexed by position in the order of the keys: Left, Right, Top, Bottom, LeftTop, LeftBottom,
  // RightTop, RightBottom. With the sizes above, position 4 gives -1280,-720 and position 7 gives
  // 1920,1080.
  const int64_t xs[8] = {left, right, x, x, left, left, right, right};
  const int64_t ys[8] = {y, y, above, below, above, below, above, below};
  // Checked before either output is written, so a refused move leaves p_x and p_y alone.
  if (xs[p_position] < INT32_MIN || xs[p_position] > INT32_MAX || ys[p_position] < INT32_MIN ||
      ys[p_position] > INT32_MAX) {
    return FALSE;
  }
  p_x = static_cast<int32_t>(xs[p_position]);
  p_y = static_cast<int32_t>(ys[p_position]);
  return TRUE;
}

void changePosition(Viewer& p_viewer, IMenuItem<float>* p_item, const String& p_key) {
  LockGuard<RecursiveMutex> lock(p_viewer.m_displayLayoutMutex);
  DisplayLayout& layout = p_viewer.m_displayLayout;
  // Positions are relative to the primary display. If its name is not in the layout, the first
  // display stands in, and with no displays at all nothing happens.
  auto reference = layout.m_monitorDisplays.find(layout.m_primaryDisplay);
  if (reference == layout.m_monitorDisplays.end()) {
    reference = layout.m_monitorDisplays.begin();
  }
  if (reference == layout.m_monitorDisplays.end()) {
    return;
  }
  const Rect<int32_t> referenceRect = reference->m_second.m_rect;
  MonitorDisplay* target = displayOfItem(p_viewer, p_item->getIndex());
  if (target == nullptr) {
    return;
  }
  unsigned int unused = 0;
  // Looks the full key up again in the eight-entry map, because runAction only knows that the
  // action lies in the position range.
  const unsigned int position = String::getCaseFromString(p_key, unused, positionCases());
  if (position < 8) {
    int32_t x = 0;
    int32_t y = 0;
    if (!positionBeside(referenceRect, target->m_rect, position, x, y)) {
      ZOR_LOG_WARN("Display %s does not fit beside display %s, nothing changed",
                   zor_escapeLogText(target->m_name).getData(),
                   zor_escapeLogText(reference->m_second.m_name).getData());
      return;
    }
    target->m_rect.x = x;
    target->m_rect.y = y;
  }
  queue(p_viewer, &asyncChangeDisplayLayout);
}

// The argument is the mode's index in the display's list, as addResolutions wrote it:
// "DisplayResolutionItem:2" selects m_modes[2].
void changeResolution(Viewer& p_viewer, IMenuItem<float>* p_item, const String& p_argument) {
  uint64_t mode = 0;
  if (!readArgument(p_item->getName(), p_argument, UINT32_MAX, mode)) {
    return;
  }
  LockGuard<RecursiveMutex> lock(p_viewer.m_displayLayoutMutex);
  MonitorDisplay* display = displayOfItem(p_viewer, p_item->getIndex());
  // The list may have become shorter since the menu was built, so the index is checked against the
  // present one under the mutex.
  if (display == nullptr || mode >= display->m_modes.getSize()) {
    return;
  }
  // Only the size changes; the display's origin and its neighbors stay where they are.
  display->m_rect.width = static_cast<int32_t>(display->m_modes[mode].m_width);
  display->m_rect.height = static_cast<int32_t>(display->m_modes[mode].m_height);
  queue(p_viewer, &asyncChangeDisplayLayout);
}

// Reads back the two terms that addRefreshRates put in the name: "60000/1001" gives numerator
// 60000 and denominator 1001. A missing slash ends it silently, while a term that is empty or not
// a number ends it with a WARN. The text is parsed before the mutex is taken.
void changeRefreshRate(Viewer& p_viewer, IMenuItem<float>* p_item, const String& p_argument) {
  const char* text = p_argument.getData();
  const char* slash = static_cast<const char*>(memchr(text, '/', p_argument.getLength()));
  if (slash == nullptr) {
    return;
  }
  const size_t numeratorLength = static_cast<size_t>(slash - text);
  const String numeratorText = numeratorLength != 0 ? String(text, numeratorLength) : String();
  const String denominatorText(slash + 1);
  uint64_t numerator = 0;
  uint64_t denominator = 0;
  // The terms are written as unsigned 32-bit numbers, so a negative one reads back as it was.
  if (!readArgument(p_item->getName(), numeratorText, UINT32_MAX, numerator) ||
      !readArgument(p_item->getName(), denominatorText, UINT32_MAX, denominator)) {
    return;
  }
  if (denominator == 0) {
    ZOR_LOG_WARN("Menu item %s: a refresh rate with denominator 0, nothing changed",
                 zor_escapeLogText(p_item->getName()).getData());
    return;
  }
  // Goes through uint32_t so that 4294967295 becomes -1 again, undoing the cast made when the name
  // was written.
  const Rational<int32_t> rate(static_cast<int32_t>(static_cast<uint32_t>(numerator)),
                               static_cast<int32_t>(static_cast<uint32_t>(denominator)));
  LockGuard<RecursiveMutex> lock(p_viewer.m_displayLayoutMutex);
  MonitorDisplay* display = displayOfItem(p_viewer, p_item->getIndex());
  if (display == nullptr) {
    return;
  }
  display->m_refreshRate = rate;
  // A device's data is held twice, in the display and in the layout's device list, so the rate is
  // written to both; otherwise the two copies would disagree.
  for (auto it = display->m_monitorDevices.begin(); it != display->m_monitorDevices.end(); ++it) {
    it->m_second.m_refreshRate = rate;
    auto device = p_viewer.m_displayLayout.m_monitorDevices.find(it->m_first);
    if (device != p_viewer.m_displayLayout.m_monitorDevices.end()) {
      device->m_second.m_refreshRate = rate;
    }
  }
  queue(p_viewer, &asyncChangeDisplayLayout);
}

// Sends the combination as one special key press named "CtrlAltDel", not as three separate keys,
// and sends no release after it. The RefPtr takes over the new message's reference and drops it on
// return.
void sendCtrlAltDel(IClientToServerRemoteConnection* p_connection) {
  const RefPtr<IKeyboardEventInputRemoteMessage> keyboardEvent = RefPtr<IKeyboardEventInputRemoteMessage>::adopt(
      zor_createObjectAs<IKeyboardEventInputRemoteMessage>(ZOR_KEYBOARD_EVENT_INPUT_REMOTE_MESSAGE_CLASS_GUID));
  ZOR_ASSERT(keyboardEvent != NULL);
  keyboardEvent->setCharacter(String("CtrlAltDel"));
  keyboardEvent->setKeyPress(TRUE);
  keyboardEvent->setSpecial(TRUE);
  (void)p_connection->sendMessageAsync(keyboardEvent.get(), nullptr);
}

// A streaming choice: p_edit changes the saved settings under the state mutex, then the tasks are
// queued in order.
template <typename F>
void editStreaming(Viewer& p_viewer, F p_edit, zor::bool_t p_updateMenu, AsyncTask::AsyncCallback p_send) {
  // With no saved state there is nothing to edit, and no task is queued either.
  if (p_viewer.m_vyxViewerState == nullptr) {
    return;
  }
  {
    LockGuard<RecursiveMutex> lock(p_viewer.m_stateMutex);
    p_edit(p_viewer.m_vyxViewerState->getLevel().m_streamingSettings);
  }
  // Queued after the state mutex has been released and ahead of p_send, so the menu task stands
  // before the sending task in the queue.
  if (p_updateMenu) {
    queue(p_viewer, &asyncUpdateStreamingSettingsMenu);
  }
  queue(p_viewer, p_send);
}

// A mode brings its own quality update level, replacing one the user picked before. Since two
// settings change at once, the streaming menu is refreshed as well, unlike in setQualityUpdate.
void setMode(Viewer& p_viewer, StreamingModeEnum p_mode, QualityUpdateLevelEnum p_update) {
  editStreaming(
      p_viewer,
      [&](StreamingRemoteSettings& p_settings) {
        p_settings.m_streamingMode = p_mode;
        p_settings.m_display.m_qualityUpdateLevel = p_update;
      },
      TRUE, &asyncChangeStreamingSettings);
}

void setQualityUpdate(Viewer& p_viewer, QualityUpdateLevelEnum p_update) {
  editStreaming(
      p_viewer, [&](StreamingRemoteSettings& p_settings) { p_settings.m_display.m_qualityUpdateLevel = p_update; },
      FALSE, &asyncChangeStreamingSettings);
}

// Level i caps the quality at 100 - 10 i percent, never below the minimum; the last level at the
// minimum.
void setQualityLevel(Viewer& p_viewer, uint32_t p_level) {
  editStreaming(
      p_viewer,
      [&](StreamingRemoteSettings& p_settings) {
        DisplayStreamingRemoteSettings& display = p_settings.m_display;
        // Level 3 gives 100 - 30 = 70; with a minimum of 80 the cap becomes 80, so the maximum
        // never falls below the minimum. Levels above 10 leave the setting unchanged.
        if (p_level < 10) {
          const uint8_t cap = static_cast<uint8_t>(100 - 10 * p_level);
          display.m_dynamicQualityMax = cap > display.m_dynamicQualityMin ? cap : display.m_dynamicQualityMin;
        } else if (p_level == 10) {
          display.m_dynamicQualityMax = display.m_dynamicQualityMin;
        }
      },
      FALSE, &asyncChangeStreamingSettingsNoCodecs);
}

zor::bool_t ticked(IMenuItem<float>* p_item) {
  return p_item->getStatus() == ListItemStatusEnum::CHECK ? TRUE : FALSE;
}

// Runs one action. p_key and p_argument are the two halves of the item's name; the key is needed
// only for the positions, which share one branch. Where a lock is taken in a case, it lasts to the
// end of that case's braces.
void runAction(Viewer& p_viewer, IClientToServerRemoteConnection* p_connection, IMenuItem<float>* p_item,
               uint32_t p_action, const String& p_key, const String& p_argument) {
  switch (p_action) {
    case STRETCH_RESOLUTION:
      p_viewer.m_stretchScreen = ticked(p_item);
      queue(p_viewer, p_viewer.m_menuHooks.m_updateScreenRect);
      break;
    case RESET_WINDOW_SIZE: {
      uint32_t width = 0;
      uint32_t height = 0;
      {
        // The size is copied under the image mutex and the hook is called after its release, so
        // the hook does not run with that mutex held. Without an image there is no size to go back
        // to, and nothing happens.
        LockGuard<RecursiveMutex> lock(p_viewer.m_compositionImageMutex);
        if (p_viewer.m_compositionImageTexture == nullptr) {
          return;
        }
        width = p_viewer.m_compositionImageTexture->getWidth();
        height = p_viewer.m_compositionImageTexture->getHeight();
      }
      if (p_viewer.m_menuHooks.m_preResizeScreen != nullptr) {
        p_viewer.m_menuHooks.m_preResizeScreen(p_viewer, width, height);
      }
      break;
    }
    case ACTIVATED_MONITOR_DEVICE:
      activateDevice(p_viewer, p_item, p_argument);
      break;
    case DISPLAY_DISCONNECTED:
      // The rebuild puts the tick back where the shown monitor is.
      queue(p_viewer, &asyncUpdateDisplayMenu);
      break;
    case CONNECTED_MAIN_SCREEN: {
      {
        // Only the name is stored; the queued hook reads it later. If the display has gone, the
        // earlier name stays and the hook is queued all the same.
        LockGuard<RecursiveMutex> lock(p_viewer.m_displayLayoutMutex);
        const MonitorDisplay* display = displayOfItem(p_viewer, p_item->getIndex());
        if (display != nullptr) {
          p_viewer.m_remoteMonitorName = display->m_name;
        }
      }
      queue(p_viewer, p_viewer.m_menuHooks.m_updateConnectedMonitor);
      break;
    }
    case MAKE_PRIMARY: {
      LockGuard<RecursiveMutex> lock(p_viewer.m_displayLayoutMutex);
      const MonitorDisplay* display = displayOfItem(p_viewer, p_item->getIndex());
      if (display != nullptr) {
        p_viewer.m_displayLayout.m_primaryDisplay = display->m_name;
        queue(p_viewer, &asyncChangeDisplayLayout);
      }
      break;
    }
    case RESOLUTION_ITEM:
      changeResolution(p_viewer, p_item, p_argument);
      break;
    case REFRESH_RATE_ITEM:
      changeRefreshRate(p_viewer, p_item, p_argument);
      break;
    case ADD_VIRTUAL_MONITOR: {
      uint64_t adapter = 0;
      if (!readArgument(p_item->getName(), p_argument, UINT64_MAX, adapter)) {
        return;
      }
      // Only the virtual flag and the adapter are filled in. The request goes into
      // m_newVirtualMonitors, apart from the known devices.
      MonitorDevice monitor;
      monitor.m_virtual = TRUE;
      monitor.m_adapterID = adapter;
      LockGuard<RecursiveMutex> lock(p_viewer.m_displayLayoutMutex);
      (void)p_viewer.m_displayLayout.m_newVirtualMonitors.pushBack(monitor);
      queue(p_viewer, &asyncChangeDisplayLayout);
      break;
    }
    case REMOVE_VIRTUAL_MONITOR: {
      LockGuard<RecursiveMutex> lock(p_viewer.m_displayLayoutMutex);
      (void)p_viewer.m_displayLayout.m_monitorDevices.remove(p_argument);
      queue(p_viewer, &asyncChangeDisplayLayout);
      break;
    }
    case RELATIVE_MOUSE:
      p_viewer.m_relativeMouse = ticked(p_item);
      queue(p_viewer, p_viewer.m_menuHooks.m_updateScreenRect);
      break;
    case CTRL_ALT_DEL:
      sendCtrlAltDel(p_connection);
      break;
    case CLIPBOARD_CHARS:
      // The one action that passes TRUE for p_ownThread.
      queue(p_viewer, p_viewer.m_menuHooks.m_sendClipboardChars, TRUE);
      break;
    case PREFER_RESPONSIVENESS:
      setMode(p_viewer, StreamingModeEnum::PREFER_RESPONSIVENESS, QualityUpdateLevelEnum::LOSSY);
      break;
    case PREFER_QUALITY:
      setMode(p_viewer, StreamingModeEnum::PREFER_QUALITY, QualityUpdateLevelEnum::LOSSLESS);
      break;
    case FORCE_LOSSLESS:
      setMode(p_viewer, StreamingModeEnum::FORCE_LOSSLESS, QualityUpdateLevelEnum::DISABLED);
      break;
    case LOSSLESS_QU:
      setQualityUpdate(p_viewer, QualityUpdateLevelEnum::LOSSLESS);
      break;
    case LOSSY_QU:
      setQualityUpdate(p_viewer, QualityUpdateLevelEnum::LOSSY);
      break;
    case DISABLE_QU:
      setQualityUpdate(p_viewer, QualityUpdateLevelEnum::DISABLED);
      break;
    case QUALITY_LEVEL:
      // Here the item's index is the quality level, not a display.
      setQualityLevel(p_viewer, p_item->getIndex());
      break;
    case ABOUT:
      queue(p_viewer, p_viewer.m_menuHooks.m_openAboutFormWindow);
      break;
    case DISCONNECT:
      // The connection reports the end with status 1, which takes the viewer back to the host
      // page.
      (void)p_connection->disconnect();
      break;
    default:
      // Covers the eight position actions, which have no case of their own.
      if (p_action >= POSITION_FIRST && p_action <= POSITION_LAST) {
        changePosition(p_viewer, p_item, p_key);
      }
      break;
  }
}

}  // namespace

// Matches on the root that getStringPathRoot takes from the key. Any result outside the table
// counts as unknown and becomes kNoMenuAction.
uint32_t findMenuAction(const String& p_key) {
  String root;
  String rest;
  String::getStringPathRoot(p_key, root, rest);
  unsigned int unused = 0;
  const unsigned int action = String::getCaseFromString(root, unused, actionCases());
  return action < kMenuActionCount ? action : kNoMenuAction;
}

// Splits at the first colon only, so an argument may contain colons itself:
// "ActivatedMonitorDevice:a:b" gives the argument "a:b". Without a colon the whole name is the
// key, and a colon at the very end gives an empty argument.
void splitMenuItemName(const String& p_name, String& p_key, String& p_argument) {
  const char* text = p_name.getData();
  const size_t length = p_name.getLength();
  const char* colon = static_cast<const char*>(memchr(text, ':', length));
  if (colon == nullptr) {
    p_key = p_name;
    p_argument = String();
    return;
  }
  const size_t keyLength = static_cast<size_t>(colon - text);
  p_key = keyLength != 0 ? String(text, keyLength) : String();
  const size_t argumentLength = length - keyLength - 1;
  p_argument = argumentLength != 0 ? String(colon + 1, argumentLength) : String();
}

void widgetEventSelectedItems(IWidget<float>* p_widget, const IListOfObjects* p_items) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr || p_items == nullptr || p_widget == nullptr) {
    return;
  }
  // Held in a RefPtr for the whole loop, so the connection object outlives an action such as
  // Disconnect.
  const RefPtr<IClientToServerRemoteConnection> connection = viewer->connection();
  // Only a menu box named "MenuBar" is served, and only while there is a connection; selections in
  // other widgets are ignored.
  if (!connection || !p_widget->findClassGUID(ZOR_MENU_BOX_WIDGET_CLASS_GUID) || p_widget->getName() != "MenuBar") {
    return;
  }
  for (auto it = p_items->beginConst(); it != p_items->endConst(); ++it) {
    ZOR_ASSERT(*it != NULL);
    // The list may hold objects that are not menu items; they are passed over and the rest are
    // still handled.
    if (!(*it)->findClassGUID(ZOR_MENU_ITEM_CLASS_GUID)) {
      continue;
    }
    IMenuItem<float>* item = dynamic_cast<IMenuItem<float>*>(*it);
    if (item == nullptr) {
      continue;
    }
    String key;
    String argument;
    splitMenuItemName(item->getName(), key, argument);
    const uint32_t action = findMenuAction(key);
    // Names without a key, such as separators and entries that only open a submenu, end here with
    // no effect.
    if (action != kNoMenuAction) {
      runAction(*viewer, connection.get(), item, action, key, argument);
    }
  }
}

}  // namespace vyx
