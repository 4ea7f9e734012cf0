// The remote-desktop viewer's program entry.
#include "apps/vyxviewer/startup/viewer_startup.h"

int main(int argc, char** argv) { return vyx::runViewer(argc, argv); }
