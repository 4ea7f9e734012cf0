// The process-wide count of users of each initialised EGL display: several contexts share one
// display, and only its last user terminates it.
#pragma once

#include "zor_common/base/types.h"

namespace zor {

typedef unsigned int (*NvEGLInitializeFunction)(void* p_display, int* p_major, int* p_minor);
typedef unsigned int (*NvEGLTerminateFunction)(void* p_display);

// Counts one more user, initialising the display for its first one; false when that fails.
bool_t nvAcquireEGLDisplay(void* p_display, NvEGLInitializeFunction p_eglInitialize);
// Counts one user less and terminates the display when it was the last; an unknown display is ignored.
void nvReleaseEGLDisplay(void* p_display, NvEGLTerminateFunction p_eglTerminate);

}  // namespace zor
