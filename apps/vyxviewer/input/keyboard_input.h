// The local keyboard as the server gets it. Keys that type a character travel as that character,
// other keys by their name; Caps Lock, Scroll Lock and Num Lock travel not at all. A key typed
// while a Control or the left Alt is held travels by its name, so the server keeps the modifier
// around it. The six left and right modifier keys are not taken from key events: a modifier's
// event asks the display which side changed and sends that change by name, on the main thread,
// before any later key. The keyboard thread's poll sends the changes it finds when woken.
#pragma once

#include <cstdint>

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/system/system_key_enum.h"

namespace zor {
class IWindow;
}

namespace vyx {

// The window's key handlers (main thread).
void clientEventKeyDown(zor::IWindow* p_window, uint32_t p_character, zor::SystemKeyEnum p_key);
void clientEventKeyUp(zor::IWindow* p_window, uint32_t p_character, zor::SystemKeyEnum p_key);

// One poll of the keyboard thread: every key code asked of the display, a change of LShift,
// RShift, LControl, RControl, LMenu or RMenu sent by name and every code's state kept in
// m_keyStates. A left Control that the display reports together with a right Alt is not sent:
// that is how the system reports the right Alt. Nothing unless the running page is connected;
// whether the GUI holds the input is left to the key event that woke the poll, which wakes it only
// while input is forwarded.
void pollModifierKeys(Viewer& p_viewer);

// Forgets every key recorded down. The record stands for what the server of the connection has
// been sent; once that connection has ended, the next connection's server holds none of those
// keys, and a press recorded as still down would never be sent to it.
void forgetRecordedKeys(Viewer& p_viewer);

// The keyboard thread's function; its argument is the Viewer. Polls after each signal of the
// keyboard thread's event and returns 1 once the keyboard quit flag is set.
uint32_t keyboardFunc(void* p_viewer);

}  // namespace vyx
