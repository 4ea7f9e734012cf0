// The server side's replay of a viewer's mouse and keyboard on the X display it serves: synthetic
// buttons, motion, wheel steps and keys through XTest on the display's connection, each flushed at
// once. Keys come by name ("Return", "LShift", "F5") or as a character to type, which gets the
// Shift, Alt and AltGr state its level needs on the current layout; every modifier changed for it
// is set back afterwards, so keys the viewer holds stay held. The X11 display's injection
// operations are these; any thread may call them (Xlib's thread-safe mode).
#pragma once

#include <X11/Xlib.h>

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/math/vector2.h"
#include "zor_common/system/system_enums.h"
#include "zor_common/text/string.h"

namespace zor {

// Without a connection each logs "Display is not started yet" and answers false.

// Left (button 1), middle (2), right (3) in that order: PRESSED presses, RELEASED releases, NONE
// sends nothing. A refused button ends the call with false, unflushed.
bool_t zor_simulateX11MouseButtons(Display* p_display, InputPressStateEnum p_left, InputPressStateEnum p_middle,
                                   InputPressStateEnum p_right);
// The coordinates truncated toward zero; relative moves start from the pointer's root position.
bool_t zor_simulateX11MouseMovement(Display* p_display, const Vector2<double>& p_position, bool_t p_absolute);
// |p_steps| clicks of button 4 (up, p_steps > 0) or 5 (down); none for 0. True whatever XTest says.
bool_t zor_simulateX11MouseWheel(Display* p_display, int32_t p_steps);
// p_special: p_key is a key name, looked up exactly; otherwise its first character is typed. A
// name or character without a key on the layout logs a WARN line and touches no modifier. The
// section is only reported.
bool_t zor_simulateX11KeyState(Display* p_display, const String& p_key, bool_t p_pressed,
                               KeyboardSectionEnum p_section, bool_t p_special);

}  // namespace zor
