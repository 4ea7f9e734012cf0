#include "apps/vyxviewer/display/page_scaling.h"

#include <algorithm>

#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/system/i_window.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

namespace {

// Room kept between the page's widgets and the window's right and bottom edges, in page units.
constexpr double kEdgeRoom = 16.0;

// The right and bottom edges, in page units, of the page's widgets that sit at fixed spots of
// its design; widgets placed relative to the window follow it and need no room. Form windows
// are left out: they are placed in the middle of the window and have their own bound.
void fixedExtent(IGuiPage<float>* p_page, double& p_right, double& p_bottom) {
  p_right = 0.0;
  p_bottom = 0.0;
  IElement2D<float>* root = p_page != nullptr ? p_page->getMutableRoot(FALSE) : nullptr;
  IListOfObjects* nodes = root != nullptr ? root->getNodes() : nullptr;
  if (nodes == nullptr) {
    return;
  }
  for (auto node = nodes->beginConst(); node != nodes->endConst(); ++node) {
    IElement2D<float>* element = dynamic_cast<IElement2D<float>*>(*node);
    if (element == nullptr || dynamic_cast<IFormWindowWidget<float>*>(element) != nullptr) {
      continue;
    }
    const ExtRect<float>& box = element->getBoundary();
    if (box.xAnchor == static_cast<uint8_t>(PositionXAnchorEnum::LEFT) &&
        box.widthAnchor == static_cast<uint8_t>(SizeWidthAnchorEnum::WIDTH)) {
      p_right = std::max(p_right, static_cast<double>(box.x) + static_cast<double>(box.width));
    }
    if (box.yAnchor == static_cast<uint8_t>(PositionYAnchorEnum::TOP) &&
        box.heightAnchor == static_cast<uint8_t>(SizeHeightAnchorEnum::HEIGHT)) {
      p_bottom = std::max(p_bottom, static_cast<double>(box.y) + static_cast<double>(box.height));
    }
  }
}

// The window's display scaling and its client area in pixels; a client area of 0 without a window.
void windowScalings(Viewer& p_viewer, double& p_displayScaling, double& p_clientWidth, double& p_clientHeight) {
  p_displayScaling = 1.0;
  p_clientWidth = 0.0;
  p_clientHeight = 0.0;
  LockGuard<RecursiveMutex> lock(p_viewer.m_windowMutex);
  if (p_viewer.m_window != nullptr) {
    p_displayScaling = p_viewer.m_window->getDisplayScaling();
    const double pixels =
        p_viewer.m_window->getLogicalToPixelScaling() * p_viewer.m_window->getPixelToOversizedScaling();
    const Rect<double>& client = p_viewer.m_window->getClientRect();
    p_clientWidth = client.width * pixels;
    p_clientHeight = client.height * pixels;
  }
}

// The largest scale at which a form window fits a client area of that many pixels.
double formBound(double p_clientWidth, double p_clientHeight) {
  return std::min(p_clientWidth / kFormWindowWidth, p_clientHeight / kFormWindowHeight);
}

}  // namespace

double pageDisplayScaling(Viewer& p_viewer) {
  double displayScaling = 1.0;
  double clientWidth = 0.0;
  double clientHeight = 0.0;
  windowScalings(p_viewer, displayScaling, clientWidth, clientHeight);
  if (!(displayScaling > 0.0)) {
    displayScaling = 1.0;
  }
  if (!(clientWidth > 0.0) || !(clientHeight > 0.0)) {
    return displayScaling;
  }
  double right = 0.0;
  double bottom = 0.0;
  {
    LockGuard<RecursiveMutex> lock(p_viewer.m_guiMutex);
    IGuiPage<float>* page = p_viewer.m_currentGuiPage;
    if (page == nullptr || page == p_viewer.m_guiPages[3]) {
      return displayScaling;
    }
    fixedExtent(page, right, bottom);
  }
  // A form keeps its size in a window too small for it at 1, placed at its top left; above 1 the
  // page is lowered with the form's bound until the form fits.
  double scaling = displayScaling > 1.0 ? std::max(1.0, std::min(displayScaling, formBound(clientWidth, clientHeight)))
                                        : displayScaling;
  if (right > 0.0) {
    scaling = std::min(scaling, clientWidth / (right + kEdgeRoom));
  }
  if (bottom > 0.0) {
    scaling = std::min(scaling, clientHeight / (bottom + kEdgeRoom));
  }
  return scaling;
}

double formDisplayScaling(Viewer& p_viewer, double p_pageScaling) {
  if (!(p_pageScaling > 1.0)) {
    return 1.0;
  }
  double displayScaling = 1.0;
  double clientWidth = 0.0;
  double clientHeight = 0.0;
  windowScalings(p_viewer, displayScaling, clientWidth, clientHeight);
  if (!(clientWidth > 0.0) || !(clientHeight > 0.0)) {
    return p_pageScaling;
  }
  return std::max(1.0, std::min(p_pageScaling, formBound(clientWidth, clientHeight)));
}

void applyPageScaling(Viewer& p_viewer) {
  if (p_viewer.m_compositorEngine == nullptr) {
    return;
  }
  const double scaling = pageDisplayScaling(p_viewer);
  LockGuard<RecursiveMutex> lock(p_viewer.m_windowMutex);
  if (p_viewer.m_window == nullptr) {
    return;
  }
  p_viewer.m_compositorEngine->setDisplayScaling(scaling);
  p_viewer.m_compositorEngine->setLogicalToPixelScaling(p_viewer.m_window->getLogicalToPixelScaling());
  p_viewer.m_compositorEngine->setPixelToOversizedScaling(p_viewer.m_window->getPixelToOversizedScaling());
}

}  // namespace vyx
