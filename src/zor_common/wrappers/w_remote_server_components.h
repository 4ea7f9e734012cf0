// The wrappers of the server-side components (see w_remote_object.h).
#pragma once

#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/wrappers/w_remote_object.h"

ZOR_DEFINE_REMOTE_OBJECT_WRAPPER(AudioGrabber, RemoteObject, ZOR_AUDIO_GRABBER_OPERATIONS)
ZOR_DEFINE_REMOTE_OBJECT_WRAPPER(Tracker, RemoteObject, ZOR_TRACKER_OPERATIONS)
ZOR_DEFINE_REMOTE_OBJECT_WRAPPER(DisplayHandler, RemoteObject, ZOR_DISPLAY_HANDLER_OPERATIONS)
ZOR_DEFINE_REMOTE_OBJECT_WRAPPER(ScreenGrabber, RemoteObject, ZOR_SCREEN_GRABBER_OPERATIONS)
ZOR_DEFINE_REMOTE_OBJECT_WRAPPER(PointerCursorGrabber, RemoteObject, ZOR_POINTER_CURSOR_GRABBER_OPERATIONS)
ZOR_DEFINE_REMOTE_OBJECT_WRAPPER(Slicer, RemoteObject, ZOR_SLICER_OPERATIONS)
