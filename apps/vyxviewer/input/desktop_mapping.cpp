#include "apps/vyxviewer/input/desktop_mapping.h"

#include <algorithm>
#include <cmath>

#include "zor_common/gui/i_gui_page.h"
#include "zor_common/math/vector3.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/system/i_window.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

bool_t mapPointerToDesktop(const Rect<double>& p_desktopRect, uint32_t p_imageWidth, uint32_t p_imageHeight,
                           const MonitorDisplay* p_monitor, int32_t p_x, int32_t p_y, Vector2<double>& p_position) {
  // Written so that a NaN size counts as empty.
  if (p_imageWidth == 0 || p_imageHeight == 0 || !(p_desktopRect.width > 0.0) || !(p_desktopRect.height > 0.0)) {
    return FALSE;
  }
  const double width = p_desktopRect.width;
  const double height = p_desktopRect.height;
  double x = double(p_imageWidth) / width * std::clamp(double(p_x) - p_desktopRect.x, 0.0, width);
  double y = double(p_imageHeight) / height * std::clamp(double(p_y) - p_desktopRect.y, 0.0, height);
  if (p_monitor != nullptr) {
    if (p_monitor->m_internalScaling) {
      x /= p_monitor->m_scaleFactor;
      y /= p_monitor->m_scaleFactor;
    }
    x += p_monitor->m_rect.x;
    y += p_monitor->m_rect.y;
  }
  // A scale factor of 0 from the server, or a rectangle placed at a non-finite point.
  if (!std::isfinite(x) || !std::isfinite(y)) {
    return FALSE;
  }
  p_position = Vector2<double>(x, y);
  return TRUE;
}

Rect<double> inputDesktopScreenRect(Viewer& p_viewer) {
  double displayScaling = 1.0;
  {
    LockGuard<RecursiveMutex> lock(p_viewer.m_windowMutex);
    if (p_viewer.m_window != nullptr) {
      displayScaling = p_viewer.m_window->getDisplayScaling();
    }
  }
  LockGuard<RecursiveMutex> lock(p_viewer.m_guiMutex);
  IGuiPage<float>* page = p_viewer.m_guiPages[3];
  IElement2D<float>* root = page != nullptr ? page->getMutableRoot(FALSE) : nullptr;
  IElement* found = root != nullptr ? root->findByNameAndIndex(String("DesktopScreenRect1"), 0, TRUE) : nullptr;
  IRectElement2D<float>* screen = dynamic_cast<IRectElement2D<float>*>(found);
  if (screen == nullptr || !screen->findClassGUID(ZOR_RECT_ELEMENT_2D_CLASS_GUID)) {
    return Rect<double>(0, 0, 0, 0);
  }
  const Element2DReserved<float>* reserved = screen->getElement2DReserved();
  const Vector3<float> origin = reserved->getElementMatrix() * Vector3<float>(0.0f, 0.0f, 1.0f);
  const Rect<float>& own = reserved->getSolvedRect();
  return Rect<double>(origin.x, origin.y, double(own.width) * displayScaling, double(own.height) * displayScaling);
}

}  // namespace vyx
