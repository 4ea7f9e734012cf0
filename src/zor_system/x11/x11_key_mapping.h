// The conversions between the three key vocabularies of the X11 back end: X11 keysyms (what Xlib
// reports and XKeysymToKeycode takes), SystemKeyEnum keys (what the rest of the system speaks)
// and Unicode code points (the characters typed). None touches the server, allocates or fails:
// no mapping is the result 0, or -1 for the character of a keysym. The two key directions are not
// inverses (key 18 gives Alt_L, which gives back 164; key 165 gives ISO_Level3_Shift, which gives
// back 0).
#pragma once

#include <cstdint>

#include "zor_common/system/system_key_enum.h"

namespace zor {

// 0 when the keysym has no key.
SystemKeyEnum zor_convertX11KeySymToSystemKey(uint32_t p_keySym);
// 0 when the key has none.
uint32_t zor_convertSystemKeyToX11KeySym(SystemKeyEnum p_key);
// -1 when the keysym types no character.
int32_t zor_convertX11KeySymToUnicode(uint32_t p_keySym);
// 0 when no keysym types the character.
uint32_t zor_convertUnicodeToX11KeySym(uint32_t p_codePoint);

}  // namespace zor
