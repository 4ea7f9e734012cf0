#include "zor_system/x11/x11_input_injection.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/system/system_key_enum.h"
#include "zor_common/text/text_escaping.h"
#include "zor_system/x11/x11_key_mapping.h"

namespace zor {

namespace {

const char* flagText(bool_t p_value) { return p_value ? "TRUE" : "FALSE"; }

bool_t connected(Display* p_display) {
  if (p_display == nullptr) {
    ZOR_LOG_WARN("Display is not started yet");
    return FALSE;
  }
  return TRUE;
}

// Keys are few and a name is looked up once per key event: a walk in ascending order of value,
// the first name matching, finds what the name map of the key names would.
bool_t findKeyByName(const String& p_name, SystemKeyEnum& p_key) {
  for (uint32_t value = 0; value <= 254; ++value) {
    const SystemKeyEnum key = static_cast<SystemKeyEnum>(value);
    if (std::strcmp(zor_getSystemKeyString(key), p_name.getData()) == 0) {
      p_key = key;
      return TRUE;
    }
  }
  return FALSE;
}

// The modifiers among Shift, Mod1 and Mod5 that the level of the key giving the keysym needs; 0
// when none does. A state is tried alone, and of it only what the key's type reads counts: a key
// whose type ignores Mod1 gives its base level under Mod1 too, and that level needs nothing. The
// keyboard map is the one Xlib keeps for the connection, which also gave the key code: asking the
// server for the map again would cost a round trip, on every typed character, to a server that is
// busy with the screen's capture.
unsigned int requiredState(Display* p_display, KeyCode p_keycode, KeySym p_keysym) {
  for (unsigned int state : {ShiftMask, Mod1Mask, Mod5Mask}) {
    unsigned int consumed = 0;
    KeySym result = NoSymbol;
    if (XkbLookupKeySym(p_display, p_keycode, state, &consumed, &result) && result == p_keysym) {
      return state & consumed;
    }
  }
  return 0;
}

bool_t isDown(const char* p_keymap, Display* p_display, SystemKeyEnum p_key) {
  const KeyCode keycode = XKeysymToKeycode(p_display, zor_convertSystemKeyToX11KeySym(p_key));
  return keycode != 0 && (p_keymap[keycode / 8] & (1 << (keycode % 8))) != 0 ? TRUE : FALSE;
}

// A modifier group: the key pressed when a level needs the group's modifier, and the other key of
// the group, released with it while a level needs the modifier not.
struct Modifier {
  unsigned int m_mask;
  const char* m_pressed;
  SystemKeyEnum m_pressedKey;
  const char* m_other;
  SystemKeyEnum m_otherKey;
};

// By name, as a viewer sends them: left Alt is Mod1, right Alt the AltGr level's key (Mod5).
constexpr int MODIFIER_COUNT = 4;
const Modifier s_modifiers[MODIFIER_COUNT] = {
    {ShiftMask, "RShift", SystemKeyEnum::RSHIFT, "LShift", SystemKeyEnum::LSHIFT},
    {ControlMask, "RControl", SystemKeyEnum::RCONTROL, "LControl", SystemKeyEnum::LCONTROL},
    {Mod1Mask, "LMenu", SystemKeyEnum::LMENU, nullptr, SystemKeyEnum::NONE},
    {Mod5Mask, "RMenu", SystemKeyEnum::RMENU, nullptr, SystemKeyEnum::NONE}};

void setKey(Display* p_display, const char* p_name, bool_t p_pressed) {
  zor_simulateX11KeyState(p_display, String(p_name), p_pressed, KeyboardSectionEnum::MAIN, TRUE);
}

bool_t refuseKey(const String& p_key, bool_t p_pressed, KeyboardSectionEnum p_section, bool_t p_special) {
  ZOR_LOG_WARN("Unable to send input with {character: %s, keyPress: %s, section: %s, special: %s}",
               zor_escapeLogText(p_key).getData(), flagText(p_pressed),
               flagText(p_section != KeyboardSectionEnum::MAIN), flagText(p_special));
  return FALSE;
}

}  // namespace

bool_t zor_simulateX11MouseButtons(Display* p_display, InputPressStateEnum p_left, InputPressStateEnum p_middle,
                                   InputPressStateEnum p_right) {
  if (!connected(p_display)) {
    return FALSE;
  }
  const InputPressStateEnum states[3] = {p_left, p_middle, p_right};
  for (unsigned int button = 1; button <= 3; ++button) {
    const InputPressStateEnum state = states[button - 1];
    if (state != InputPressStateEnum::PRESSED && state != InputPressStateEnum::RELEASED) {
      continue;
    }
    if (XTestFakeButtonEvent(p_display, button, state == InputPressStateEnum::PRESSED ? True : False, CurrentTime) ==
        0) {
      return FALSE;
    }
  }
  XFlush(p_display);
  return TRUE;
}

bool_t zor_simulateX11MouseMovement(Display* p_display, const Vector2<double>& p_position, bool_t p_absolute) {
  if (!connected(p_display)) {
    return FALSE;
  }
  int x = static_cast<int>(p_position.x);
  int y = static_cast<int>(p_position.y);
  if (!p_absolute) {
    ::Window root = 0;
    ::Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(p_display, DefaultRootWindow(p_display), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);
    x += rootX;
    y += rootY;
  }
  if (XTestFakeMotionEvent(p_display, DefaultScreen(p_display), x, y, CurrentTime) == 0) {
    return FALSE;
  }
  XFlush(p_display);
  return TRUE;
}

bool_t zor_simulateX11MouseWheel(Display* p_display, int32_t p_steps) {
  if (!connected(p_display)) {
    return FALSE;
  }
  const unsigned int button = p_steps > 0 ? 4 : 5;
  const int64_t clicks = p_steps < 0 ? -static_cast<int64_t>(p_steps) : p_steps;
  for (int64_t i = 0; i < clicks; ++i) {
    XTestFakeButtonEvent(p_display, button, True, CurrentTime);
    XTestFakeButtonEvent(p_display, button, False, CurrentTime);
    XFlush(p_display);
  }
  return TRUE;
}

bool_t zor_simulateX11KeyState(Display* p_display, const String& p_key, bool_t p_pressed,
                               KeyboardSectionEnum p_section, bool_t p_special) {
  if (!connected(p_display)) {
    return FALSE;
  }
  if (p_special) {
    SystemKeyEnum key = SystemKeyEnum::NONE;
    const KeySym keysym = findKeyByName(p_key, key) ? zor_convertSystemKeyToX11KeySym(key) : NoSymbol;
    const KeyCode keycode = keysym != NoSymbol ? XKeysymToKeycode(p_display, keysym) : 0;
    ZOR_LOG_TRACE("special: TRUE, keyString: %s, keysym: 0x%X, keycode: 0x%X, keyPress: %s",
                  zor_escapeLogText(p_key).getData(), static_cast<unsigned int>(keysym),
                  static_cast<unsigned int>(keycode), flagText(p_pressed));
    if (keycode == 0) {
      return refuseKey(p_key, p_pressed, p_section, TRUE);
    }
    XTestFakeKeyEvent(p_display, keycode, p_pressed ? True : False, CurrentTime);
    XFlush(p_display);
    return TRUE;
  }

  Array<char32> codePoints;
  const char32* units = p_key.convertToUnicode32(codePoints);
  const uint32_t codePoint = units != nullptr ? static_cast<uint32_t>(units[0]) : 0;
  const KeySym keysym = zor_convertUnicodeToX11KeySym(codePoint);
  const KeyCode keycode = keysym != NoSymbol ? XKeysymToKeycode(p_display, keysym) : 0;
  if (keycode == 0) {
    return refuseKey(p_key, p_pressed, p_section, FALSE);
  }
  const unsigned int state = requiredState(p_display, keycode, keysym);
  char keymap[32];
  std::memset(keymap, 0, sizeof(keymap));
  XQueryKeymap(p_display, keymap);
  bool_t required[MODIFIER_COUNT];
  bool_t pressedDown[MODIFIER_COUNT];
  bool_t otherDown[MODIFIER_COUNT];
  for (int i = 0; i < MODIFIER_COUNT; ++i) {
    const Modifier& modifier = s_modifiers[i];
    required[i] = (state & modifier.m_mask) != 0 ? TRUE : FALSE;
    pressedDown[i] = isDown(keymap, p_display, modifier.m_pressedKey);
    otherDown[i] = modifier.m_other != nullptr ? isDown(keymap, p_display, modifier.m_otherKey) : FALSE;
  }
  ZOR_LOG_TRACE("keysym: 0x%X, shiftRequired: %s, ctrlRequired: %s, altRequired: %s, shiftCurrent: %s, ctrlCurrent: "
                "%s, altCurrent: %s",
                static_cast<unsigned int>(keysym), flagText(required[0]), flagText(required[1]),
                flagText(required[2] || required[3]), flagText(pressedDown[0]), flagText(pressedDown[1]),
                flagText(pressedDown[3]));
  for (int i = 0; i < MODIFIER_COUNT; ++i) {
    const Modifier& modifier = s_modifiers[i];
    if (required[i]) {
      if (!pressedDown[i]) {
        setKey(p_display, modifier.m_pressed, TRUE);
      }
    } else {
      if (otherDown[i]) {
        setKey(p_display, modifier.m_other, FALSE);
      }
      if (pressedDown[i]) {
        setKey(p_display, modifier.m_pressed, FALSE);
      }
    }
  }
  ZOR_LOG_TRACE("special: FALSE, keyString: %s, keysym: 0x%X, keycode: 0x%X, keyPress: %s",
                zor_escapeLogText(p_key).getData(), static_cast<unsigned int>(keysym),
                static_cast<unsigned int>(keycode), flagText(p_pressed));
  XTestFakeKeyEvent(p_display, keycode, p_pressed ? True : False, CurrentTime);
  XFlush(p_display);
  // Keys the viewer holds stay held: what was changed for this character is set back, the
  // other keys of a group included.
  for (int i = 0; i < MODIFIER_COUNT; ++i) {
    const Modifier& modifier = s_modifiers[i];
    if (pressedDown[i] != required[i]) {
      setKey(p_display, modifier.m_pressed, pressedDown[i]);
    }
    if (otherDown[i] && !required[i]) {
      setKey(p_display, modifier.m_other, TRUE);
    }
  }
  return TRUE;
}

}  // namespace zor
