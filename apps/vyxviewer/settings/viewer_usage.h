// The texts the command line prints instead of starting the viewer: help, version and about.
#pragma once

namespace zor {
class ISettingsHandler;
}

namespace vyx {

// The options main handles itself, then the declared settings of p_settingsHandler.
void printViewerHelp(const zor::ISettingsHandler& p_settingsHandler);
// The program, its build and the sizes of the basic types.
void printViewerVersion();
// The three credit lines.
void printViewerAbout();

}  // namespace vyx
