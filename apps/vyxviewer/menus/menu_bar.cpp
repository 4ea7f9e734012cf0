/*
 * Walks down from the root of page slot 3 to the menu bar, then from the bar to its items, taking
 * no reference on what it returns.
 */
#include "apps/vyxviewer/menus/menu_bar.h"

#include "zor_common/gui/i_gui_page.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/text/string.h"

namespace vyx {

using namespace zor;

IMenuBoxWidget<float>* findMenuBar(Viewer& p_viewer) {
  IGuiPage<float>* running = p_viewer.m_guiPages[3];
  IElement2D<float>* root = running != nullptr ? running->getMutableRoot(FALSE) : nullptr;
  IElement* found = root != nullptr ? root->findByNameAndIndex(String("MenuBar"), 0, TRUE) : nullptr;
  if (found == nullptr || !found->findClassGUID(ZOR_MENU_BOX_WIDGET_CLASS_GUID)) {
    return nullptr;
  }
  // A matching GUID alone is not enough: a menu box of another number type would still come out
  // null from this cast.
  return dynamic_cast<IMenuBoxWidget<float>*>(found);
}

IMenuItem<float>* findMenuBarItem(IMenuBoxWidget<float>* p_bar, const char* p_name, uint32_t p_index) {
  IViewItem<float>* found = p_bar->findListItemByNameAndIndex(String(p_name), p_index, TRUE);
  if (found == nullptr || !found->findClassGUID(ZOR_MENU_ITEM_CLASS_GUID)) {
    return nullptr;
  }
  return dynamic_cast<IMenuItem<float>*>(found);
}

}  // namespace vyx
