// Shared by the bench programs that use core classes: the application data with the core module
// initialised once for the whole run, as a program sets it up.
#pragma once

namespace zor {
class ApplicationData;
}

// The application data a bench program runs with, made and installed at the first call: log lines
// to the standard error, the core module's entry point set. The modules are the caller's to start.
zor::ApplicationData* installBenchApplicationData();

// Aborts the run when the core module does not initialise: no figure would mean anything.
void installCore();
