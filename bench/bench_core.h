// Shared by the bench programs that use core classes: the application data with the core module
// initialised once for the whole run, as a program sets it up.
#pragma once

// Aborts the run when the core module does not initialise: no figure would mean anything.
void installCore();
