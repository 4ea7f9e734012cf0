// The OpenGL device module's entry points: the initialise function that brings up the common,
// core, picture and graphics modules, opens the GL library (and, when present, EGL and the Wayland
// EGL bridge) and registers the device and the shared texture, and its deinitialise function.
#pragma once

#include "zor_common/application/application_data.h"
#include "zor_common/base/types.h"

namespace zor {

bool_t libOpenGLInitialize(ApplicationData* p_applicationData);
void openGLDeinitialize();

}  // namespace zor
