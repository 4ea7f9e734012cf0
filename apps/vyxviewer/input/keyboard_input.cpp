#include "apps/vyxviewer/input/keyboard_input.h"

#include <cstring>

#include "apps/vyxviewer/input/input_forwarding.h"
#include "zor_common/base/log.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

namespace {

// The left and right keys of the modifier a key event names, and the side the event itself names
// (the left one for a name without a side); FALSE for other keys. The X11 back end reports either
// Shift as "Shift", either Control as "Control" and either Alt as "LMenu".
bool modifierSides(const char* p_name, SystemKeyEnum& p_left, SystemKeyEnum& p_right, SystemKeyEnum& p_named) {
  const SystemKeyEnum LS = SystemKeyEnum::LSHIFT, RS = SystemKeyEnum::RSHIFT, LC = SystemKeyEnum::LCONTROL,
                      RC = SystemKeyEnum::RCONTROL, LM = SystemKeyEnum::LMENU, RM = SystemKeyEnum::RMENU;
  static const struct {
    const char* m_name;
    SystemKeyEnum m_left;
    SystemKeyEnum m_right;
    SystemKeyEnum m_named;
  } s_modifiers[] = {{"Shift", LS, RS, LS},   {"LShift", LS, RS, LS},   {"RShift", LS, RS, RS},
                     {"Control", LC, RC, LC}, {"LControl", LC, RC, LC}, {"RControl", LC, RC, RC},
                     {"Menu", LM, RM, LM},    {"LMenu", LM, RM, LM},    {"RMenu", LM, RM, RM}};
  for (const auto& modifier : s_modifiers) {
    if (strcmp(p_name, modifier.m_name) == 0) {
      p_left = modifier.m_left;
      p_right = modifier.m_right;
      p_named = modifier.m_named;
      return true;
    }
  }
  return false;
}

bool isLockKeyName(const char* p_name) {
  return strcmp(p_name, "Capital") == 0 || strcmp(p_name, "Scroll") == 0 || strcmp(p_name, "NumLock") == 0;
}

void sendModifier(Viewer& p_viewer, uint32_t p_code, bool_t p_pressed);

// A modifier's own event, on the main thread. The event says pressed or released and the display
// says which side: a press records and sends the side now down that was up (when the key is already
// up again, the side the event names), a release the side now up that was down. Deciding the direction by the
// event keeps the modifier in the order of the key events around it; the display's state, which
// may already be ahead of the events not handled yet, only chooses the side.
void handleModifierEvent(Viewer& p_viewer, SystemKeyEnum p_left, SystemKeyEnum p_right, SystemKeyEnum p_named,
                         bool_t p_pressed) {
  ISystemDisplay* display = p_viewer.m_systemDisplay;
  LockGuard<Mutex> lock(p_viewer.m_keyStatesMutex);
  uint8_t* states = p_viewer.m_keyStates;
  const uint32_t sides[2] = {uint32_t(p_left), uint32_t(p_right)};
  const uint32_t rightAlt = uint32_t(SystemKeyEnum::RMENU);
  bool_t anyDown = FALSE;
  bool_t changed = FALSE;
  for (const uint32_t code : sides) {
    const bool_t down = display != nullptr && display->isKeyDown(static_cast<SystemKeyEnum>(code)) ? TRUE : FALSE;
    anyDown = anyDown || down || states[code] != 0;
    if (p_pressed && down && states[code] == 0) {
      // A right Alt is reported with a left Control: that Control is not sent.
      if (code == uint32_t(SystemKeyEnum::LCONTROL) &&
          (states[rightAlt] != 0 || (display != nullptr && display->isKeyDown(SystemKeyEnum::RMENU)))) {
        continue;
      }
      states[code] = 1;
      changed = TRUE;
      sendModifier(p_viewer, code, TRUE);
    } else if (!p_pressed && !down && states[code] != 0) {
      states[code] = 0;
      changed = TRUE;
      sendModifier(p_viewer, code, FALSE);
    }
  }
  // Pressed and let go again before this event was handled: its release event follows.
  if (p_pressed && !changed && !anyDown) {
    states[uint32_t(p_named)] = 1;
    sendModifier(p_viewer, uint32_t(p_named), TRUE);
  }
}

// A Control or the left Alt recorded down: a key typed now is a shortcut. The server types a
// character with just the modifiers its own layout needs for it and lets the others go first, so
// Alt+x sent as "x" would arrive without its Alt.
bool isShortcutModifierHeld(Viewer& p_viewer) {
  LockGuard<Mutex> lock(p_viewer.m_keyStatesMutex);
  const uint8_t* states = p_viewer.m_keyStates;
  return states[uint32_t(SystemKeyEnum::LCONTROL)] != 0 || states[uint32_t(SystemKeyEnum::RCONTROL)] != 0 ||
         states[uint32_t(SystemKeyEnum::LMENU)] != 0;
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
  const char* name = zor_getSystemKeyString(p_key);
  SystemKeyEnum left = SystemKeyEnum::NONE;
  SystemKeyEnum right = SystemKeyEnum::NONE;
  SystemKeyEnum named = SystemKeyEnum::NONE;
  if (modifierSides(name, left, right, named)) {
    handleModifierEvent(*viewer, left, right, named, p_pressed);
    return;
  }
  if (p_character >= 31 && (p_key == SystemKeyEnum::NONE || !isShortcutModifierHeld(*viewer))) {
    String text;
    text.pushBackUnicode16Character(static_cast<char16>(p_character));
    // The character itself stays out of the log: it may be a password.
    ZOR_LOG_TRACE("%s: character, Special: FALSE", word);
    sendKeyboardEvent(*viewer, text, p_pressed, FALSE);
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
  LockGuard<Mutex> lock(p_viewer.m_keyStatesMutex);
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

void forgetRecordedKeys(Viewer& p_viewer) {
  LockGuard<Mutex> lock(p_viewer.m_keyStatesMutex);
  memset(p_viewer.m_keyStates, 0, sizeof(p_viewer.m_keyStates));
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
