#include "apps/vyxviewer/startup/startup_placeholders.h"

namespace vyx {

using namespace zor;

void clientEventClipboardUpdate(IClipboardManager*) {}

uint32_t keyboardFunc(void* p_viewer) {
  Viewer* viewer = static_cast<Viewer*>(p_viewer);
  while (viewer->m_keyboardQuitFlag.get() == 0) {
    viewer->m_keyboardThreadEvent.wait();
  }
  return 0;
}

}  // namespace vyx
