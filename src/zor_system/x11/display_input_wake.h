// A loop that pumps a display's events and, between its turns, waits on an event that its other
// sources signal (frames, tasks) ends that wait as soon as the display has input too: without it a
// key pressed during the wait would be read only at the wait's time-out.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/zor_threading/event.h"

namespace zor {

// Has data on p_display's connection end the waits on p_wake made through zor_waitWithDisplayInput,
// until the display is released; p_wake outlives the display. FALSE, with the reason logged, when
// the display's kind has no such watch (Wayland's) or it cannot start: the waits then end at their
// time-out as before.
bool_t zor_startDisplayInputWake(ISystemDisplay* p_display, Event* p_wake);
// Waits at most p_milliseconds on p_event, on the thread that pumps p_display's events. With the
// display's wake started for p_event, its input ends the wait too, and input already read and
// waiting to be dispatched ends it at once; otherwise a plain timed wait. TRUE when something
// ended the wait before its time-out.
bool_t zor_waitWithDisplayInput(ISystemDisplay* p_display, Event& p_event, uint32_t p_milliseconds);

}  // namespace zor
