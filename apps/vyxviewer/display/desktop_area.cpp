#include "apps/vyxviewer/display/desktop_area.h"

#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/math/vector3.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/system/i_window.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

namespace {

// The composition image's size, 0 x 0 while there is none.
void compositionSize(Viewer& p_viewer, uint32_t& p_width, uint32_t& p_height) {
  LockGuard<RecursiveMutex> lock(p_viewer.m_compositionImageMutex);
  p_width = 0;
  p_height = 0;
  if (p_viewer.m_compositionImageTexture != nullptr) {
    p_width = p_viewer.m_compositionImageTexture->getWidth();
    p_height = p_viewer.m_compositionImageTexture->getHeight();
  }
}

}  // namespace

Rect<double> getDesktopScreenRect(Viewer& p_viewer) {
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
  return Rect<double>(origin.x, origin.y, static_cast<double>(own.width) * displayScaling,
                      static_cast<double>(own.height) * displayScaling);
}

Vector2<double> getDesktopScreenScale(Viewer& p_viewer) {
  uint32_t width = 0;
  uint32_t height = 0;
  compositionSize(p_viewer, width, height);
  if (width == 0 || height == 0) {
    return Vector2<double>(1.0, 1.0);
  }
  const Rect<double> rect = getDesktopScreenRect(p_viewer);
  return Vector2<double>(rect.width / width, rect.height / height);
}

bool_t getDesktopScreenMapping(Viewer& p_viewer, Rect<double>& p_rect, Vector2<double>& p_scale) {
  uint32_t width = 0;
  uint32_t height = 0;
  compositionSize(p_viewer, width, height);
  const Rect<double> rect = getDesktopScreenRect(p_viewer);
  // Written so that a NaN size counts as empty.
  if (width == 0 || height == 0 || !(rect.width > 0.0) || !(rect.height > 0.0)) {
    return FALSE;
  }
  p_rect = rect;
  p_scale = Vector2<double>(rect.width / width, rect.height / height);
  return TRUE;
}

}  // namespace vyx
