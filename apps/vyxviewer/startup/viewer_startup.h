// The viewer program: start-up in its fixed order, the main loop on the main thread and the
// ordered shutdown.
#pragma once

namespace vyx {

// Runs the whole program; returns the process's exit status.
int runViewer(int p_argc, char** p_argv);

}  // namespace vyx
