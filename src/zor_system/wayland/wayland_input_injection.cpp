// The injection operations of the Wayland display. A Wayland client cannot inject input itself;
// an emulated-input connection or the desktop portal would carry the events, and neither is built
// in, so after the checks and translations each event finds no back end.
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/system/system_key_enum.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_system/wayland/wayland_calls.h"
#include "zor_system/wayland/wayland_system_display.h"

namespace zor {

namespace {

// The first code point of UTF-8 text, 0 for empty or malformed text.
uint32_t firstCodePoint(const String& p_text) {
  // A three-byte example: E2 82 AC has the lead E2, so count is 2 and value starts at 2. The byte
  // 82 adds 2, giving 2 * 64 + 2 = 130, and AC adds 44, giving 130 * 64 + 44 = 8364, which is
  // 0x20AC. Text after the first character is ignored.
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(p_text.getData());
  const size_t length = p_text.getLength();
  if (bytes == nullptr || length == 0) {
    return 0;
  }
  const unsigned char lead = bytes[0];
  size_t count = 0;
  uint32_t value = 0;
  if (lead < 0x80) {
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    count = 1;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    count = 2;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    count = 3;
    value = lead & 0x07;
  } else {
    // A continuation byte (0x80 to 0xBF) or a lead of 0xF8 and above cannot start a sequence.
    return 0;
  }
  // count is the number of continuation bytes, so the sequence takes count + 1 bytes. Text of two
  // bytes with the lead E2 has count 2 and length 2 and is refused here, before the loop would
  // read past its end.
  if (count >= length) {
    return 0;
  }
  for (size_t i = 1; i <= count; ++i) {
    if ((bytes[i] & 0xC0) != 0x80) {
      return 0;
    }
    value = (value << 6) | (bytes[i] & 0x3F);
  }
  return value;
}

// A run of keys with consecutive keysyms, both ends included. Key 70 falls in 65 to 90 and gives
// 0x41 + 5 = 0x46.
struct KeySymRange {
  uint32_t m_firstKey;
  uint32_t m_lastKey;
  uint32_t m_firstKeySym;
};

// Keys whose keysyms run on with the key values.
const KeySymRange s_keySymRanges[] = {
    {33, 35, 0xFF55}, {36, 40, 0xFF50}, {48, 57, 0x30}, {65, 90, 0x41}, {96, 105, 0xFFB0}, {112, 135, 0xFFBE},
};

// A single key outside the runs. Several keys may share one keysym, as 16 and 160 do.
struct KeySymEntry {
  uint32_t m_key;
  uint32_t m_keySym;
};

// No key here also lies in s_keySymRanges, so the order of the two searches does not change a
// result. A key added to both would be answered by the range.
const KeySymEntry s_keySyms[] = {
    {3, 0xFF69},   {8, 0xFF08},   {9, 0xFF09},   {12, 0xFF0B},  {13, 0xFF0D},  {16, 0xFFE1},  {17, 0xFFE3},
    {18, 0xFFE9},  {19, 0xFF13},  {20, 0xFFE5},  {21, 0xFF31},  {25, 0xFF21},  {27, 0xFF1B},  {28, 0xFF23},
    {29, 0xFF22},  {31, 0xFF7E},  {32, 0x20},    {41, 0xFF60},  {42, 0xFF61},  {43, 0xFF62},  {44, 0xFF61},
    {45, 0xFF63},  {46, 0xFFFF},  {47, 0xFF6A},  {91, 0xFFEB},  {92, 0xFFEC},  {93, 0xFF67},  {106, 0xFFAA},
    {107, 0xFFAB}, {109, 0xFFAD}, {110, 0xFFAE}, {111, 0xFFAF}, {144, 0xFF7F}, {145, 0xFF14}, {160, 0xFFE1},
    {161, 0xFFE2}, {162, 0xFFE3}, {163, 0xFFE4}, {164, 0xFFE9}, {165, 0xFE03}, {186, 0x3B},   {187, 0x3D},
    {188, 0x2C},   {189, 0x2D},   {190, 0x2E},   {191, 0x2F},   {192, 0x60},   {219, 0x5B},   {220, 0x5C},
    {221, 0x5D},   {222, 0x27},
};

}  // namespace

// Tries the runs, then the single keys. The result 0 means that the key has no keysym, which
// simulateKeyState turns into a warning instead of an event.
uint32_t zor_getWaylandSpecialKeySym(uint32_t p_key) {
  for (const KeySymRange& range : s_keySymRanges) {
    if (p_key >= range.m_firstKey && p_key <= range.m_lastKey) {
      return range.m_firstKeySym + (p_key - range.m_firstKey);
    }
  }
  for (const KeySymEntry& entry : s_keySyms) {
    if (entry.m_key == p_key) {
      return entry.m_keySym;
    }
  }
  return 0;
}

// Maps a code point to its X keysym. Printable Latin-1 characters are their own keysym; control
// characters, 0x7F to 0x9F and the 0 that firstCodePoint returns for unusable text give 0.
uint32_t zor_getWaylandCharacterKeySym(uint32_t p_codePoint) {
  if ((p_codePoint >= 0x20 && p_codePoint <= 0x7E) || (p_codePoint >= 0xA0 && p_codePoint <= 0xFF)) {
    return p_codePoint;
  }
  // Code points above Latin-1 are carried with an offset: 0x20AC becomes 0x10020AC.
  if (p_codePoint >= 0x100 && p_codePoint <= 0xFFFFFF) {
    return 0x1000000u + p_codePoint;
  }
  return 0;
}

namespace {

// The value xkbcommon uses for an invalid key code or index. As it is also the largest 32-bit
// number, the key code search must stop at it.
constexpr uint32_t XKB_INVALID = 0xFFFFFFFFu;
// Room for the modifier combinations fetched per level; the search looks at no more than this
// many.
constexpr uint32_t MAX_LEVEL_MASKS = 16;
// xkb_state_component values.
constexpr int XKB_STATE_MODS_LATCHED = 1 << 2;
constexpr int XKB_STATE_MODS_LOCKED = 1 << 3;
// Modifier masks have 32 bits, so an index from 32 up has no bit, and shifting by it would be
// undefined.
constexpr uint32_t XKB_MAX_MODS = 32;

// A modifier the keymap does not know comes back as an invalid index and gives the mask 0. It then
// drops out of the allowed set, and its flag in the result stays FALSE.
uint32_t modifierMask(xkb_keymap* p_keymap, const char* p_name) {
  const uint32_t index =
      wayland_calls::xkb<uint32_t (*)(xkb_keymap*, const char*)>(wayland_calls::XKB_KEYMAP_MOD_GET_INDEX)(p_keymap,
                                                                                                         p_name);
  return index < XKB_MAX_MODS ? 1u << index : 0u;
}

uint32_t countBits(uint32_t p_value) { return static_cast<uint32_t>(__builtin_popcount(p_value)); }

// The keysym p_keyCode gives in a new state with the given modifiers and layout.
uint32_t keySymWith(xkb_keymap* p_keymap, uint32_t p_keyCode, uint32_t p_depressed, uint32_t p_latched,
                    uint32_t p_locked, uint32_t p_layout) {
  using namespace wayland_calls;
  // A throwaway state, so that trying out modifiers leaves the caller's state as it is.
  xkb_state* state = xkb<xkb_state* (*)(xkb_keymap*)>(XKB_STATE_NEW)(p_keymap);
  if (state == nullptr) {
    return 0;
  }
  // The first two layout arguments are the depressed and latched layouts, the last is the locked
  // one. With the others at 0 the effective layout is p_layout alone.
  xkb<int (*)(xkb_state*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t)>(XKB_STATE_UPDATE_MASK)(
      state, p_depressed, p_latched, p_locked, 0, 0, p_layout);
  // Gives 0 when the key does not yield exactly one keysym, so a level with several keysyms cannot
  // pass the comparison in zor_findWaylandKeyCode.
  const uint32_t keySym = xkb<uint32_t (*)(xkb_state*, uint32_t)>(XKB_STATE_KEY_GET_ONE_SYM)(state, p_keyCode);
  xkb<void (*)(xkb_state*)>(XKB_STATE_UNREF)(state);
  return keySym;
}

}  // namespace

// Searches the keymap for the key and the smallest set of modifiers that give p_keySym. With
// p_verify and a state, the choice is then tried against the latched and locked modifiers in
// force. The key code and level-zero keysym are written during the search, so p_result is
// meaningful only when TRUE is returned.
bool_t zor_findWaylandKeyCode(xkb_keymap* p_keymap, xkb_state* p_state, uint32_t p_keySym, bool_t p_verify,
                              WaylandKeyCodeResult& p_result) {
  using namespace wayland_calls;
  if (p_keymap == nullptr || p_keySym == 0 || !isLoaded(RuntimeLibraryEnum::XKB_COMMON)) {
    return FALSE;
  }
  const uint32_t shift = modifierMask(p_keymap, "Shift");
  const uint32_t control = modifierMask(p_keymap, "Control");
  const uint32_t mod1 = modifierMask(p_keymap, "Mod1");
  const uint32_t mod5 = modifierMask(p_keymap, "Mod5");
  const uint32_t allowed = shift | control | mod1 | mod5;
  const uint32_t minimum = xkb<uint32_t (*)(xkb_keymap*)>(XKB_KEYMAP_MIN_KEYCODE)(p_keymap);
  const uint32_t maximum = xkb<uint32_t (*)(xkb_keymap*)>(XKB_KEYMAP_MAX_KEYCODE)(p_keymap);
  auto layoutsFor = xkb<uint32_t (*)(xkb_keymap*, uint32_t)>(XKB_KEYMAP_NUM_LAYOUTS_FOR_KEY);
  auto levelsFor = xkb<uint32_t (*)(xkb_keymap*, uint32_t, uint32_t)>(XKB_KEYMAP_NUM_LEVELS_FOR_KEY);
  auto symsByLevel =
      xkb<int (*)(xkb_keymap*, uint32_t, uint32_t, uint32_t, const uint32_t**)>(XKB_KEYMAP_KEY_GET_SYMS_BY_LEVEL);
  auto modsForLevel =
      xkb<size_t (*)(xkb_keymap*, uint32_t, uint32_t, uint32_t, uint32_t*, size_t)>(XKB_KEYMAP_KEY_GET_MODS_FOR_LEVEL);
  auto stateLayout = xkb<uint32_t (*)(xkb_state*, uint32_t)>(XKB_STATE_KEY_GET_LAYOUT);

  bool_t found = FALSE;
  uint32_t bestBits = 0;
  uint32_t bestMask = 0;
  uint32_t bestLayout = 0;
  // The second condition ends the loop if maximum is the largest 32-bit value; otherwise ++keyCode
  // would wrap to 0 and the loop would not end.
  for (uint32_t keyCode = minimum; keyCode <= maximum && keyCode != XKB_INVALID; ++keyCode) {
    const uint32_t layouts = layoutsFor(p_keymap, keyCode);
    if (layouts == 0) {
      continue;
    }
    uint32_t firstLayout = 0;
    uint32_t endLayout = layouts;
    // With a state, the layout in force for this key is the one searched, since the event would be
    // read in that layout. An index outside the key's layouts leaves the full range in place.
    if (p_state != nullptr) {
      const uint32_t current = stateLayout(p_state, keyCode);
      if (current < layouts) {
        firstLayout = current;
        endLayout = current + 1;
      }
    }
    for (uint32_t layout = firstLayout; layout < endLayout; ++layout) {
      const uint32_t* syms = nullptr;
      // A key without a keysym on level 0 is skipped, even if a higher level would match, because
      // the result has to report the level-zero keysym.
      if (symsByLevel(p_keymap, keyCode, layout, 0, &syms) <= 0 || syms == nullptr || syms[0] == 0) {
        continue;
      }
      // Kept now, because the level loop below points syms at other levels.
      const uint32_t levelZeroKeySym = syms[0];
      const uint32_t levels = levelsFor(p_keymap, keyCode, layout);
      for (uint32_t level = 0; level < levels; ++level) {
        const int count = symsByLevel(p_keymap, keyCode, layout, level, &syms);
        bool_t matches = FALSE;
        for (int i = 0; i < count && syms != nullptr; ++i) {
          matches = matches || syms[i] == p_keySym ? TRUE : FALSE;
        }
        if (!matches) {
          continue;
        }
        // Level 0 keeps the single mask 0: it counts as reachable without modifiers, so the keymap
        // is not asked. For other levels maskCount becomes the number of combinations that lead
        // there, possibly 0.
        uint32_t masks[MAX_LEVEL_MASKS] = {0};
        size_t maskCount = 1;
        if (level != 0) {
          maskCount = modsForLevel(p_keymap, keyCode, layout, level, masks, MAX_LEVEL_MASKS);
        }
        for (size_t i = 0; i < maskCount && i < MAX_LEVEL_MASKS; ++i) {
          // A combination that needs a modifier outside the four could not be expressed in the
          // result's flags.
          if ((masks[i] & ~allowed) != 0) {
            continue;
          }
          const uint32_t bits = countBits(masks[i]);
          // The strict comparison keeps the earlier find on a tie: if key 10 and key 12 both need
          // one modifier, key 10 stays. A later key that needs none replaces it.
          if (!found || bits < bestBits) {
            found = TRUE;
            bestBits = bits;
            bestMask = masks[i];
            bestLayout = layout;
            p_result.m_keyCode = keyCode;
            p_result.m_levelZeroKeySym = levelZeroKeySym;
          }
        }
      }
    }
  }
  if (!found) {
    return FALSE;
  }
  if (p_verify && p_state != nullptr) {
    auto active = xkb<int (*)(xkb_state*, uint32_t, int)>(XKB_STATE_MOD_INDEX_IS_ACTIVE);
    uint32_t latched = 0;
    uint32_t locked = 0;
    // An index the keymap lacks gives a negative answer, which counts as inactive.
    for (uint32_t index = 0; index < XKB_MAX_MODS; ++index) {
      latched |= active(p_state, index, XKB_STATE_MODS_LATCHED) > 0 ? 1u << index : 0u;
      locked |= active(p_state, index, XKB_STATE_MODS_LOCKED) > 0 ? 1u << index : 0u;
    }
    // Example: 0x61 is wanted, the search chose mask 0, and Caps Lock is locked. The trial gives
    // 0x41, the second trial with Shift toggled gives 0x61, and Shift stays in bestMask.
    if (keySymWith(p_keymap, p_result.m_keyCode, bestMask, latched, locked, bestLayout) != p_keySym) {
      // A locked Caps Lock, for one, turns the level over: Shift undoes it.
      if (shift == 0 || keySymWith(p_keymap, p_result.m_keyCode, bestMask ^ shift, latched, locked, bestLayout) != p_keySym) {
        return FALSE;
      }
      bestMask ^= shift;
    }
  }
  p_result.m_shift = (bestMask & shift) != 0 ? TRUE : FALSE;
  p_result.m_control = (bestMask & control) != 0 ? TRUE : FALSE;
  p_result.m_mod1 = (bestMask & mod1) != 0 ? TRUE : FALSE;
  p_result.m_mod5 = (bestMask & mod5) != 0 ? TRUE : FALSE;
  return TRUE;
}

bool_t WaylandSystemDisplay::sendInjectedEvent() {
  // The emulated-input slot stays empty and a portal call needs a virtual session with a portal,
  // which is never started.
  return FALSE;
}

// Writes the recorded position in either case; the return value tells whether it was ever
// established by a sent event.
bool_t WaylandSystemDisplay::getPointerPosition(Vector2<double>& p_position) {
  WaylandSystemDisplayLevel& level = getLevel();
  LockGuard<RecursiveMutex> guard(level.m_injectionLock);
  p_position = level.m_injectedPosition;
  return level.m_injectedPositionKnown != 0 ? TRUE : FALSE;
}

// The position is recorded after the send succeeded, so a refused event leaves the earlier record
// in force.
bool_t WaylandSystemDisplay::setPointerPosition(const Vector2<double>& p_position) {
  WaylandSystemDisplayLevel& level = getLevel();
  LockGuard<RecursiveMutex> guard(level.m_injectionLock);
  if (!sendInjectedEvent()) {
    return FALSE;
  }
  level.m_injectedPosition = p_position;
  level.m_injectedPositionKnown = 1;
  return TRUE;
}

bool_t WaylandSystemDisplay::simulateMouseMovement(const Vector2<double>& p_value, bool_t p_absolute) {
  WaylandSystemDisplayLevel& level = getLevel();
  // The lock has to be recursive: the absolute branch calls setPointerPosition, which takes it
  // again.
  LockGuard<RecursiveMutex> guard(level.m_injectionLock);
  if (p_absolute) {
    return setPointerPosition(p_value);
  }
  if (!sendInjectedEvent()) {
    return FALSE;
  }
  // A relative step is added to a known position: (100, 50) moved by (5, -3) becomes (105, 47).
  // From an unknown start it stays unknown, as there is nothing to add to.
  if (level.m_injectedPositionKnown != 0) {
    level.m_injectedPosition = level.m_injectedPosition + p_value;
  }
  return TRUE;
}

// Sends left, middle and right in that order and stops at the first refusal, without undoing
// buttons already sent. States other than PRESSED and RELEASED are passed over, so a call with
// nothing to change returns TRUE.
bool_t WaylandSystemDisplay::simulateMouseButtons(InputPressStateEnum p_left, InputPressStateEnum p_middle,
                                                  InputPressStateEnum p_right) {
  const InputPressStateEnum states[3] = {p_left, p_middle, p_right};
  for (InputPressStateEnum state : states) {
    if ((state == InputPressStateEnum::PRESSED || state == InputPressStateEnum::RELEASED) && !sendInjectedEvent()) {
      return FALSE;
    }
  }
  return TRUE;
}

bool_t WaylandSystemDisplay::simulateMouseWheel(int32_t p_steps) {
  if (p_steps == 0) {
    return TRUE;
  }
  return sendInjectedEvent();
}

// Returns FALSE so that callers can log and fail in one statement. The section is logged as TRUE
// when it is anything but MAIN.
bool_t WaylandSystemDisplay::warnKeyInput(const String& p_key, bool_t p_pressed, KeyboardSectionEnum p_section,
                                          bool_t p_special) {
  ZOR_LOG_WARN("Unable to send Wayland keyboard input with {character: %s, keyPress: %s, section: %s, special: %s}",
               zor_escapeLogText(p_key).getData(), p_pressed ? "TRUE" : "FALSE",
               p_section != KeyboardSectionEnum::MAIN ? "TRUE" : "FALSE", p_special ? "TRUE" : "FALSE");
  return FALSE;
}

// Special keys are looked up by name, other keys by the first character of p_key. Only characters
// are tracked in the held and typed lists.
bool_t WaylandSystemDisplay::simulateKeyState(const String& p_key, bool_t p_pressed, KeyboardSectionEnum p_section,
                                              bool_t p_special) {
  WaylandSystemDisplayLevel& level = getLevel();
  LockGuard<RecursiveMutex> guard(level.m_injectionLock);
  if (p_special) {
    static HashMap<String, SystemKeyEnum> s_keys;
    static Mutex s_keysMutex;
    SystemKeyEnum key = static_cast<SystemKeyEnum>(0);
    bool_t known = FALSE;
    {
      // The name table is static and thus shared by every display, so the per-display injection
      // lock does not cover it. It is filled on first use, and the key is copied out before this
      // lock ends.
      LockGuard<Mutex> keysGuard(s_keysMutex);
      if (s_keys.getSize() == 0) {
        zor_getSystemKeyStrings(s_keys);
      }
      auto found = s_keys.find(p_key);
      if (found != s_keys.end()) {
        key = found->m_second;
        known = TRUE;
      }
    }
    if (!known || zor_getWaylandSpecialKeySym(static_cast<uint32_t>(key)) == 0) {
      return warnKeyInput(p_key, p_pressed, p_section, p_special);
    }
    return sendInjectedEvent();
  }
  if (p_key.getLength() == 0) {
    return FALSE;
  }
  const uint32_t keySym = zor_getWaylandCharacterKeySym(firstCodePoint(p_key));
  // The lists are updated before the keysym is checked, so releasing a character without a keysym
  // still clears its held entry.
  if (p_pressed) {
    level.m_heldCharacters.pushBack(p_key, 1, nullptr);
  } else {
    level.m_heldCharacters.remove(p_key);
    // A character found in m_typedCharacters needs no key release, so taking it off the list
    // completes the call.
    if (level.m_typedCharacters.remove(p_key)) {
      return TRUE;
    }
  }
  if (keySym == 0) {
    return warnKeyInput(p_key, p_pressed, p_section, p_special);
  }
  return sendInjectedEvent();
}

}  // namespace zor
