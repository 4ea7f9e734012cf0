#include "apps/vyxviewer/pages/viewer_pages.h"

#include <cstring>

#include "apps/vyxviewer/display/window_fitting.h"
#include "apps/vyxviewer/connection/connection_status.h"
#include "apps/vyxviewer/frames/main_loop.h"
#include "apps/vyxviewer/input/keyboard_input.h"
#include "apps/vyxviewer/input/mouse_input.h"
#include "apps/vyxviewer/menus/menu_actions.h"
#include "apps/vyxviewer/pages/gui_files.h"
#include "apps/vyxviewer/pointer/pointer_cursor.h"
#include "apps/vyxviewer/pointer/pointer_position.h"
#include "apps/vyxviewer/process/viewer_fatal.h"
#include "zor_common/base/log.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_window.h"

namespace vyx {

using namespace zor;

namespace {

template <typename T>
void releaseHeld(T*& p_object) {
  if (p_object != nullptr) {
    p_object->release();
    p_object = nullptr;
  }
}

// The files in the order they load; a page goes to m_guiPages[m_slot], a form window to the
// trust form (slot 0) or the about box (slot 1).
struct GuiFile {
  const char* m_name;
  ViewerGuiFileKindEnum m_kind;
  uint32_t m_slot;
};

const GuiFile kGuiFiles[] = {
    {"data\\connect_host.zgp", ViewerGuiFileKindEnum::GUI_PAGE, 0},
    {"data\\connect_usr_pwd.zgp", ViewerGuiFileKindEnum::GUI_PAGE, 1},
    {"data\\connect_wait.zgp", ViewerGuiFileKindEnum::GUI_PAGE, 2},
    {"data\\trust_cert.zwg", ViewerGuiFileKindEnum::FORM_WINDOW, 0},
    {"data\\about.zwg", ViewerGuiFileKindEnum::FORM_WINDOW, 1},
    {"data\\running_screen.zgp", ViewerGuiFileKindEnum::GUI_PAGE, 3},
};

// Hands the viewer the only reference to p_document, checked to be of p_file's kind.
void keepGuiFile(Viewer& p_viewer, const GuiFile& p_file, IObject* p_document) {
  if (p_file.m_kind == ViewerGuiFileKindEnum::GUI_PAGE) {
    IGuiPage<float>*& page = p_viewer.m_guiPages[p_file.m_slot];
    releaseHeld(page);
    page = dynamic_cast<IGuiPage<float>*>(p_document);
  } else {
    IFormWindowWidget<float>*& form = p_file.m_slot == 0 ? p_viewer.m_trustCertFormWindow : p_viewer.m_aboutFormWindow;
    releaseHeld(form);
    form = dynamic_cast<IFormWindowWidget<float>*>(p_document);
  }
}

// The window handlers of the viewer, installed before the GUI engine is bound so that it keeps
// them and calls each after its widgets. The input, timer and set-cursor handlers are installed
// here too, in the places of this order, by the folder that brings them: mouse down, mouse move,
// mouse up, timer, mouse wheel, key down, key up, resize, display scaling change, set cursor, exit.
void installViewerWindowHandlers(IWindow* p_window) {
  p_window->setEventMouseDown(&clientEventMouseDown);
  p_window->setEventMouseMove(&clientEventMouseMove);
  p_window->setEventMouseUp(&clientEventMouseUp);
  p_window->setEventTimer(&clientEventTimer);
  p_window->setEventMouseWheel(&clientEventMouseWheel);
  p_window->setEventKeyDown(&clientEventKeyDown);
  p_window->setEventKeyUp(&clientEventKeyUp);
  p_window->setEventResize(&clientEventResize);
  p_window->setEventDisplayScalingChange(&clientEventDisplayScalingChange);
  p_window->setEventSetCursor(&clientEventSetCursor);
  p_window->setEventExit(&clientEventExit);
}

}  // namespace

bool_t loadViewerPages(Viewer& p_viewer) {
  ZOR_ASSERT_SEQUENCE(p_viewer.m_mainSequence);
  ZOR_ASSERT(p_viewer.m_resources != NULL);
  for (const GuiFile& file : kGuiFiles) {
    IObject* document = loadViewerGuiFile(String(file.m_name), file.m_kind, p_viewer.m_resourcesDirectory);
    if (document == nullptr) {
      return FALSE;
    }
    keepGuiFile(p_viewer, file, document);
    mergeViewerGuiFileResources(document, p_viewer.m_resources);
  }
  // Without a scroll client area the running page is used as it is: it never shows the remote
  // screen.
  static_cast<void>(addRunningScreenRects(p_viewer.m_guiPages[3], p_viewer.m_compositionImageMaterial,
                                          p_viewer.m_pointerImageMaterial, p_viewer.m_stretchScreen));
  // The running page's elements and the categories hold what the pages need from here on.
  releaseHeld(p_viewer.m_compositionImageMaterial);
  releaseHeld(p_viewer.m_pointerImageMaterial);
  releaseHeld(p_viewer.m_materialsCategory);
  releaseHeld(p_viewer.m_resources);

  memset(p_viewer.m_keyStates, 0, sizeof(p_viewer.m_keyStates));
  memset(p_viewer.m_relativeMouseShortcutLatch, 0, sizeof(p_viewer.m_relativeMouseShortcutLatch));
  ZOR_ASSERT(p_viewer.m_window != NULL);
  installViewerWindowHandlers(p_viewer.m_window);

  IObject* created = zor_createObjectFromGUIDAndTypeName(ZOR_SCREEN_GUI_ENGINE_CLASS_GUID, String());
  IScreenGuiEngine* guiEngine2D = dynamic_cast<IScreenGuiEngine*>(created);
  if (guiEngine2D == nullptr && created != nullptr) {
    created->release();
  }
  ZOR_ASSERT(guiEngine2D != NULL);
  releaseHeld(p_viewer.m_guiEngine2D);
  p_viewer.m_guiEngine2D = guiEngine2D;
  static_cast<void>(guiEngine2D->setCompositorEngine(p_viewer.m_compositorEngine));
  static_cast<void>(guiEngine2D->setIllustratorEngine(p_viewer.m_illustratorEngine));
  static_cast<void>(guiEngine2D->setTesterEngine(p_viewer.m_testerEngine));
  return TRUE;
}

void attachViewerGui(Viewer& p_viewer) {
  ZOR_ASSERT_SEQUENCE(p_viewer.m_mainSequence);
  ZOR_ASSERT(p_viewer.m_guiEngine2D != NULL);
  IScreenGuiEngine* engine = p_viewer.m_guiEngine2D;
  // Refused only for a null window or one bound to an engine already, neither of which start-up
  // makes.
  const bool_t attached = engine->setScreenWindow(p_viewer.m_window);
  ZOR_ASSERT(attached);
  engine->setWidgetEventResize(&widgetEventResize);
  engine->setWidgetEventSelectedItems(&widgetEventSelectedItems);
  engine->setWidgetEventClick(&widgetEventClick);
  engine->setWidgetEventExit(&widgetEventExit);
  engine->setWidgetEventChangeValue(&widgetEventChangeValue);
  engine->setWidgetEventRedraw(&widgetEventRedraw);
}

}  // namespace vyx
