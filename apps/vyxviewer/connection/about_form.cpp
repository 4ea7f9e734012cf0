#include "apps/vyxviewer/connection/about_form.h"

#include "apps/vyxviewer/display/page_scaling.h"
#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/transform2d.h"
#include "zor_common/system/i_window.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

const char* const kAboutFormWindowName = "AboutFormWindow";

namespace {

IFormWindowWidget<float>* findAboutForm(IElement2D<float>* p_root) {
  return dynamic_cast<IFormWindowWidget<float>*>(p_root->findByNameAndIndex(String(kAboutFormWindowName), 0, TRUE));
}

constexpr float kFormWidth = kFormWindowWidth;
constexpr float kFormHeight = kFormWindowHeight;

}  // namespace

Rect<float> formWindowRect(IWindow* p_window, bool_t p_keepSize, double p_displayScaling, double p_formScaling) {
  double scale = 1.0;
  double displayScaling = p_displayScaling;
  Rect<double> client;
  if (p_window != nullptr) {
    scale = p_window->getLogicalToPixelScaling() * p_window->getPixelToOversizedScaling();
    client = p_window->getClientRect();
  }
  if (!(displayScaling > 0.0)) {
    displayScaling = 1.0;
  }
  // The form's own units against the page's: its transform's scale.
  const float own = formTransformScale(displayScaling, p_formScaling);
  float left = static_cast<float>(scale * client.width / displayScaling) * 0.5f - kFormWidth / 2.0f * own;
  float top = static_cast<float>(scale * client.height / displayScaling) * 0.5f - kFormHeight / 2.0f * own;
  float width = kFormWidth;
  float height = kFormHeight;
  if (left < 0.0f) {
    if (!p_keepSize) {
      width = 2.0f * left / own + kFormWidth;
    }
    left = 0.0f;
  }
  if (top < 0.0f) {
    if (!p_keepSize) {
      height = 2.0f * top / own + kFormHeight;
    }
    top = 0.0f;
  }
  return Rect<float>(left, top, width, height);
}

float formTransformScale(double p_displayScaling, double p_formScaling) {
  if (!(p_displayScaling > 0.0) || !(p_formScaling > 0.0)) {
    return 1.0f;
  }
  return static_cast<float>(p_formScaling / p_displayScaling);
}

void asyncOpenAboutFormWindow(AsyncData*, TaskQueue*) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  Rect<float> place;
  const double scaling = pageDisplayScaling(*viewer);
  const double formScaling = formDisplayScaling(*viewer, scaling);
  {
    LockGuard<RecursiveMutex> lock(viewer->m_windowMutex);
    place = formWindowRect(viewer->m_window, TRUE, scaling, formScaling);
  }
  {
    LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
    IElement2D<float>* root =
        viewer->m_currentGuiPage != nullptr ? viewer->m_currentGuiPage->getMutableRoot(FALSE) : nullptr;
    if (root == nullptr) {
      return;
    }
    RefPtr<IFormWindowWidget<float>> form = RefPtr<IFormWindowWidget<float>>::share(findAboutForm(root));
    const bool_t shown = form.get() != nullptr ? TRUE : FALSE;
    if (!shown) {
      if (viewer->m_aboutFormWindow == nullptr) {
        return;
      }
      form = RefPtr<IFormWindowWidget<float>>::adopt(
          dynamic_cast<IFormWindowWidget<float>*>(viewer->m_aboutFormWindow->clone()));
      ZOR_ASSERT(form.get() != NULL);
      form->setName(String(kAboutFormWindowName));
    }
    form->setBoundary(ExtRect<float>(place, 0, 0, 0, 0, 300.0f, ExtRect<float>::DEFAULT_MAX_SIZE, 300.0f,
                                     ExtRect<float>::DEFAULT_MAX_SIZE, ExtVector2<float>()));
    Transform2D<float> transform;
    const float own = formTransformScale(scaling, formScaling);
    transform.scale = Vector2<float>(own, own);
    form->setTransform(transform);
    form->setMinimizeButton(FALSE);
    form->setMaximizeButton(FALSE);
    form->setExitButton(TRUE);
    if (!shown) {
      (void)root->pushBack(form.get());
    }
  }
  viewer->m_mainLoopEvent.signal();
  viewer->m_redrawFlag.exchange(1);
}

void asyncCloseAboutFormWindow(AsyncData*, TaskQueue*) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  {
    LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
    IElement2D<float>* root =
        viewer->m_currentGuiPage != nullptr ? viewer->m_currentGuiPage->getMutableRoot(FALSE) : nullptr;
    IFormWindowWidget<float>* form = root != nullptr ? findAboutForm(root) : nullptr;
    if (form == nullptr) {
      return;
    }
    // Taken off whichever element holds it.
    RefPtr<ITreeNodeListOfObjects> parent = RefPtr<ITreeNodeListOfObjects>::adopt(form->getParent(1));
    if (parent.get() != nullptr) {
      (void)parent->remove(form);
    }
  }
  viewer->m_mainLoopEvent.signal();
  viewer->m_redrawFlag.exchange(1);
}

}  // namespace vyx
