#include "apps/vyxviewer/input/keyboard_input.h"

#include <cstring>

#include "apps/vyxviewer/input/input_forwarding.h"
#include "zor_common/base/log.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/text/string.h"

namespace vyx {

using namespace zor;

namespace {

// The generic modifier names of key events and the six sided keys: the keyboard thread sends
// them, so their events only wake it.
bool isModifierKeyName(const char* p_name) {
  static const char* const s_names[] = {"Shift", "Control", "Menu", "LShift", "RShift",
                                        "LControl", "RControl", "LMenu", "RMenu"};
  for (const char* name : s_names) {
    if (strcmp(p_name, name) == 0) {
      return true;
    }
  }
  return false;
}

bool isLockKeyName(const char* p_name) {
  return strcmp(p_name, "Capital") == 0 || strcmp(p_name, "Scroll") == 0 || strcmp(p_name, "NumLock") == 0;
}

void handleKeyEvent(uint32_t p_character, SystemKeyEnum p_key, bool_t p_pressed) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  viewer->m_redrawFlag.exchange(1);
  if (!isInputForwarding(*viewer)) {
    return;
  }
  const char* word = p_pressed ? "KeyDown" : "KeyUp";
  if (p_character >= 31) {
    String text;
    text.pushBackUnicode16Character(static_cast<char16>(p_character));
    // The character itself stays out of the log: it may be a password.
    ZOR_LOG_TRACE("%s: character, Special: FALSE", word);
    sendKeyboardEvent(*viewer, text, p_pressed, FALSE);
    return;
  }
  const char* name = zor_getSystemKeyString(p_key);
  if (isModifierKeyName(name)) {
    viewer->m_keyboardThreadEvent.signal();
    return;
  }
  if (isLockKeyName(name)) {
    return;
  }
  ZOR_LOG_TRACE("%s: %s, Special: TRUE", word, name);
  sendKeyboardEvent(*viewer, String(name), p_pressed, TRUE);
}

bool isSentModifier(uint32_t p_code) {
  return p_code == uint32_t(SystemKeyEnum::LSHIFT) || p_code == uint32_t(SystemKeyEnum::RSHIFT) ||
         p_code == uint32_t(SystemKeyEnum::LCONTROL) || p_code == uint32_t(SystemKeyEnum::RCONTROL) ||
         p_code == uint32_t(SystemKeyEnum::LMENU) || p_code == uint32_t(SystemKeyEnum::RMENU);
}

void sendModifier(Viewer& p_viewer, uint32_t p_code, bool_t p_pressed) {
  const char* name = zor_getSystemKeyString(static_cast<SystemKeyEnum>(p_code));
  ZOR_LOG_TRACE("%s: %s, Special: TRUE", p_pressed ? "KeyDown" : "KeyUp", name);
  sendKeyboardEvent(p_viewer, String(name), p_pressed, TRUE);
}

}  // namespace

void clientEventKeyDown(IWindow*, uint32_t p_character, SystemKeyEnum p_key) {
  handleKeyEvent(p_character, p_key, TRUE);
}

void clientEventKeyUp(IWindow*, uint32_t p_character, SystemKeyEnum p_key) {
  handleKeyEvent(p_character, p_key, FALSE);
}

void pollModifierKeys(Viewer& p_viewer) {
  ISystemDisplay* display = p_viewer.m_systemDisplay;
  // The GUI engine answers only on the main thread: whether the GUI holds the input was asked by
  // the key event that woke this poll.
  if (display == nullptr || !isRunningPageConnected(p_viewer)) {
    return;
  }
  uint8_t* states = p_viewer.m_keyStates;
  const uint32_t rightAlt = uint32_t(SystemKeyEnum::RMENU);
  for (uint32_t code = 0; code < 256; ++code) {
    const SystemKeyEnum key = static_cast<SystemKeyEnum>(code);
    if (states[code] == 0 && display->isKeyDown(key)) {
      if (code == uint32_t(SystemKeyEnum::LCONTROL)) {
        if (!display->isKeyDown(SystemKeyEnum::RMENU) && states[rightAlt] == 0) {
          states[code] = 1;
          sendModifier(p_viewer, code, TRUE);
        }
      } else {
        states[code] = 1;
        if (isSentModifier(code)) {
          sendModifier(p_viewer, code, TRUE);
        }
      }
    }
    if (states[code] != 0 && !display->isKeyDown(key)) {
      states[code] = 0;
      if (isSentModifier(code)) {
        sendModifier(p_viewer, code, FALSE);
      }
    }
  }
}

uint32_t keyboardFunc(void* p_viewer) {
  Viewer* viewer = static_cast<Viewer*>(p_viewer);
  for (;;) {
    viewer->m_keyboardThreadEvent.wait();
    if (viewer->m_keyboardQuitFlag.get() != 0) {
      return 1;
    }
    pollModifierKeys(*viewer);
  }
}

}  // namespace vyx
