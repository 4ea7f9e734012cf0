// What the screen GUI engine does itself for a press, a wheel turn, a timer tick and a new
// selection, before the application hears of them: slides, carets, drop-downs, submenus, tree
// items, selections and wheel scrolling.
#include <algorithm>
#include <cstdint>

#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/gui/i_boolean_property_item.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_combo_box_widget.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/gui/i_list_property_item.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/gui/i_tab_page_item.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/os/time.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/system_key_enum.h"
#include "zor_common/text/string.h"
#include "zor_gui/engine/screen_gui_engine.h"
#include "zor_gui/widgets/widget.h"
#include "zor_gui/widgets/widget_engine_state.h"
#include "zor_gui/widgets/widget_kinds.h"

namespace zor {

namespace {

// How long the pointer rests on a menu entry before its submenu opens (strictly more).
constexpr int64_t kSubmenuHoverNanoseconds = 400000000;
// The page index of a tab that shows no page.
constexpr uint32_t kNoPage = 0xFFFFFFFEu;
// Lines, or scroll steps, per wheel step.
constexpr int64_t kWheelLines = 3;

// Lets callers pass on the result of a lookup that may have found nothing. The pointer is taken by
// value and isn't cleared, so it must not be used after this call.
template <typename O>
void releaseHeld(O* p_object) {
  if (p_object != nullptr) {
    p_object->release();
  }
}

// The selection mode the keys held down give a press: Control toggles, else Shift extends.
SelectionModeEnum selectionModeOf(IWindow* p_window) {
  // Without a window or a display no key can be read, and the press counts as a plain one.
  ISystemDisplay* display = p_window != nullptr ? p_window->getSystemDisplay() : nullptr;
  if (display == nullptr) {
    return SelectionModeEnum::NONE;
  }
  // Control is tested first, so Control and Shift held together give CONTROL.
  if (display->isKeyDown(SystemKeyEnum::CONTROL)) {
    return SelectionModeEnum::CONTROL;
  }
  if (display->isKeyDown(SystemKeyEnum::SHIFT)) {
    return SelectionModeEnum::SHIFT;
  }
  return SelectionModeEnum::NONE;
}

// Scrolls a list view p_delta wheel steps up (positive) or down, never above its start. The
// arithmetic is wide: a large delta must not wrap round to a jump the other way.
void scrollList(IListViewWidget<float>* p_list, int32_t p_delta) {
  // The casts drop any fraction. With an offset of 100 and a step of 20, one wheel step up gives
  // 100 - 3 * 1 * 20 = 40, two give -20, which becomes 0 below, and one step down gives 160.
  const int64_t offset = static_cast<int64_t>(p_list->getOffsetPositionY());
  const int64_t step = static_cast<int64_t>(p_list->getVScrollBarSmallChange());
  const int64_t moved = offset - kWheelLines * static_cast<int64_t>(p_delta) * step;
  // Only the start is enforced here; the far end is not limited by this function. The scroll bars
  // are updated after the offset is set, so that they follow the new position.
  p_list->setOffsetPositionY(moved < 0 ? 0.0f : static_cast<float>(moved), TRUE);
  p_list->updateScrollBars();
}

// Finds the widget recorded as the popup owner in the menu box's own state. Gives null if p_menu
// is no menu box, has no such state or has no owner. The caller does not release the result.
IWidget<float>* popupOwnerOf(IWidget<float>* p_menu) {
  IMenuBoxWidget<float>* menu = zor_asWidgetKind<IMenuBoxWidget<float>>(p_menu, ZOR_MENU_BOX_WIDGET_CLASS_GUID);
  MenuBoxPopupState<float>* state =
      menu != nullptr ? zor_findWidgetKindState<MenuBoxPopupState<float>>(menu->getMenuBoxWidgetReserved()) : nullptr;
  return state != nullptr ? state->getPopupOwner(FALSE) : nullptr;
}

}  // namespace

// Goes from an entry to the container view that receives its events, and from there to the widget
// owning that view. The result is held: the caller must release it when it is not null.
IWidget<float>* ScreenGuiEngine::findEntryMenuBox(IWidget<float>* p_widget) {
  ITreeNodeListOfObjects* container = findSignalReceiver(p_widget);
  IWidget<float>* menu = findContainerViewOwner(container);
  releaseHeld(container);
  // The class must match exactly, so a widget of a kind derived from the menu box is turned down
  // as well. Its reference is given back here because the caller only sees null.
  if (menu != nullptr && menu->getClassGUID() != ZOR_MENU_BOX_WIDGET_CLASS_GUID) {
    menu->release();
    menu = nullptr;
  }
  return menu;
}

// Callers only compare the result with the entry under the pointer, to avoid opening a submenu
// that is already open, and they don't release it. A null menu, or one with no Widget behind it,
// gives null.
ITreeNodeListOfObjects* ScreenGuiEngine::findOpenSubmenuItem(IWidget<float>* p_menu) {
  Widget<float>* level = p_menu != nullptr ? Widget<float>::find(p_menu) : nullptr;
  return level != nullptr ? level->getWidgetCompanion()->getPopupMenuItem(FALSE) : nullptr;
}

// Shows the child nodes of p_item as a popup of p_menu, next to p_entry. Does nothing if p_menu is
// no menu box. p_item must not be null; both callers check that it has a node list first.
void ScreenGuiEngine::openSubmenu(ScreenGuiEngine* p_engine, IWidget<float>* p_menu, IWidget<float>* p_entry,
                                  IViewItem<float>* p_item) {
  IMenuBoxWidget<float>* menu = zor_asWidgetKind<IMenuBoxWidget<float>>(p_menu, ZOR_MENU_BOX_WIDGET_CLASS_GUID);
  if (menu == nullptr) {
    return;
  }
  // The submenus of a popup come from the template of the widget that opened the first one.
  IWidget<float>* source = popupOwnerOf(p_menu);
  // A menu without a popup owner is itself the start of the chain, so its own template is used.
  if (source == nullptr) {
    source = p_menu;
  }
  ICompositorEngine* compositor = p_engine->engines().m_compositorEngine;
  if (compositor != nullptr) {
    (void)compositor->relocateTemplateReference(&source->getMutablePopupMenuBoxTemplateReference());
  }
  // The drop-down flag is handed down from the parent menu, so submenus follow the menu they open
  // from.
  p_menu->showPopupMenuBox(p_item, p_entry, menu->isOpenDropDown(), p_item->getNodes());
  ScreenGuiEngineLevel& level = p_engine->getLevel();
  // Only the first widget to open a popup is recorded; deeper submenus leave it in place.
  // raiseTimer opens submenus on hover only while this field is set.
  if (level.m_popupWidget == nullptr) {
    zor_replaceHeld(level.m_popupWidget, p_menu);
  }
  raiseRedraw(p_engine);
}

namespace {

// The container view p_widget's events go to, as a container view, held in *p_held; or null.
IContainerViewElement2D<float>* containerViewOf(IWidget<float>* p_widget, ITreeNodeListOfObjects** p_held) {
  // The returned view and *p_held are the same object under two types, with one reference between
  // them. The caller releases *p_held and never the view.
  ITreeNodeListOfObjects* receiver = ScreenGuiEngine::findSignalReceiver(p_widget);
  IContainerViewElement2D<float>* view =
      receiver != nullptr && receiver->findClassGUID(ZOR_CONTAINER_VIEW_ELEMENT_2D_CLASS_GUID)
          ? zor_cachedCast<IContainerViewElement2D<float>>(receiver)
          : nullptr;
  // Reached both when there is no receiver and when it is no container view. The reference is
  // dropped here, so a null result leaves the caller nothing to release.
  if (view == nullptr) {
    releaseHeld(receiver);
    receiver = nullptr;
  }
  *p_held = receiver;
  return view;
}

// Opens or closes the tree item p_item shown by p_button; its container view lays its items out
// again and the tree view above it hears of it and resizes in the next physics step.
void toggleTreeItem(const GuiEngineLevel& p_handlers, IWidget<float>* p_button,
                    IViewItem<float>* p_item) {
  // The state flips before the container view is looked up, so the item changes even when no view
  // is found to lay it out again.
  p_item->setOpened(!p_item->isOpened());
  ITreeNodeListOfObjects* held = nullptr;
  IContainerViewElement2D<float>* view = containerViewOf(p_button, &held);
  if (view == nullptr) {
    return;
  }
  view->getMutableViewItems(FALSE)->setDirty(TRUE);
  view->getContainerViewElement2DReserved()->setLayoutChanged(TRUE);
  IWidget<float>* tree = ScreenGuiEngine::findContainerViewOwner(held);
  // The event goes out only if the owner is a tree view, and not for a button that is an unfolded
  // aspect. The resize request below does not depend on the handler.
  if (tree != nullptr && tree->findClassGUID(ZOR_TREE_VIEW_WIDGET_CLASS_GUID)) {
    if (p_handlers.m_widgetEventOpenOrCloseItem != nullptr && !p_button->isUnfoldedAspect()) {
      p_handlers.m_widgetEventOpenOrCloseItem(tree, p_item);
    }
    Widget<float>* level = Widget<float>::find(tree);
    if (level != nullptr) {
      level->getWidgetCompanion()->requestResize();
    }
  }
  releaseHeld(tree);
  // Released last because view points to the same object. It can't be null here, as a null view
  // has already returned.
  held->release();
}

// Tests only that a node list exists, so an item with an empty list counts as having children.
// p_item must not be null.
bool_t hasChildren(IViewItem<float>* p_item) { return p_item->getNodes() != nullptr; }

// Compares the class itself, so kinds derived from the menu item don't count. Null is accepted and
// gives false.
bool_t isExactMenuItem(IViewItem<float>* p_item) {
  return p_item != nullptr && p_item->getClassGUID() == ZOR_MENU_ITEM_CLASS_GUID;
}

}  // namespace

// The engine's own behaviour runs only for a left press, but the application's handler is called
// for any button, and after that behaviour. The text box, combo box and button cases exclude each
// other, in that order.
void ScreenGuiEngine::raiseMouseDown(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, int32_t p_left,
                                     int32_t p_middle, int32_t p_right, int32_t p_x, int32_t p_y) {
  if (p_engine == nullptr || p_widget == nullptr) {
    return;
  }
  const GuiEngineLevel& held = handlers(p_engine);
  if (p_left == 1) {
    // This step stands apart from the chain below: a slide button starts the slide and then still
    // goes through the button case.
    if (p_widget->getName() == "SlideButton") {
      IWidget<float>* owner = findEventParent(p_widget);
      IScrollBarWidget<float>* bar = zor_asWidgetKind<IScrollBarWidget<float>>(owner, ZOR_SCROLL_BAR_WIDGET_CLASS_GUID);
      if (bar != nullptr) {
        bar->beginSlide();
      }
      releaseHeld(owner);
    }
    if (p_widget->findClassGUID(ZOR_TEXT_BOX_WIDGET_CLASS_GUID)) {
      // While an earlier feedback is pending, a new press queues nothing, but the application is
      // still told of it at the end.
      if (!p_widget->isEventFeedbackPending()) {
        // The caret can't be placed at once: the press is kept in a record, a graphics feedback is
        // requested at the pressed point, and widgetEventMouseDownFeedback is queued with the
        // record.
        WidgetEventMouseDownData* record =
            new WidgetEventMouseDownData(p_engine, p_widget, 1, p_middle, p_right, p_x, p_y);
        (void)p_engine->setGraphicsFeedbackRequest(
            Vector2<float>(static_cast<float>(p_x), static_cast<float>(p_y)), 0, TRUE);
        (void)queueWidgetEvent(record, &widgetEventMouseDownFeedback, TRUE);
        raiseRedraw(p_engine);
      }
    } else if (IComboBoxWidget<float>* combo =
                   zor_asWidgetKind<IComboBoxWidget<float>>(p_widget, ZOR_COMBO_BOX_WIDGET_CLASS_GUID)) {
      ICompositorEngine* compositor = held.m_compositorEngine;
      if (compositor != nullptr) {
        (void)compositor->relocateTemplateReference(&p_widget->getMutablePopupMenuBoxTemplateReference());
      }
      // The combo box is both the owner and the anchor of its drop-down, and there is no parent
      // item, hence the null.
      p_widget->showPopupMenuBox(nullptr, p_widget, TRUE, combo->getMutableDropDownMenuItems(FALSE));
      ScreenGuiEngineLevel& level = p_engine->getLevel();
      // As with submenus, a popup widget already recorded is not replaced.
      if (level.m_popupWidget == nullptr) {
        zor_replaceHeld(level.m_popupWidget, p_widget);
      }
      raiseRedraw(p_engine);
    } else if (IButtonWidget<float>* button =
                   zor_asWidgetKind<IButtonWidget<float>>(p_widget, ZOR_BUTTON_WIDGET_CLASS_GUID)) {
      pressButton(p_engine, button, p_widget);
    }
  }
  if (held.m_widgetEventMouseDown != nullptr && !p_widget->isUnfoldedAspect()) {
    held.m_widgetEventMouseDown(p_widget, p_left, p_middle, p_right, p_x, p_y);
  }
}

// The cases are tried in order, and the order matters: the open-or-close mark of a tree item, then
// selection, then a menu entry, and last a tree item that unfolds when pressed anywhere.
void ScreenGuiEngine::pressButton(ScreenGuiEngine* p_engine, IButtonWidget<float>* p_button,
                                  IWidget<float>* p_widget) {
  const GuiEngineLevel& held = handlers(p_engine);
  ScreenGuiEngineLevel& level = p_engine->getLevel();
  IViewItem<float>* item = findSourceItem(p_widget);
  const bool_t treeItem = item != nullptr && item->findClassGUID(ZOR_TREE_ITEM_CLASS_GUID);
  HitTestEvent* hit = level.m_hitTestEvent;
  // A press on the open-or-close mark ends here even if the item is no tree item, so it never
  // changes the selection.
  if (hit != nullptr && hit->getEventString() == "TreeItemOpenOrClose") {
    if (treeItem) {
      toggleTreeItem(held, p_widget, item);
    }
    return;
  }
  if (p_button->getBehavior() == ButtonWidgetBehaviorEnum::SELECTION) {
    SelectionModeEnum mode = selectionModeOf(level.m_screenWindow);
    // A selection button that shows no list item just checks itself, with no list to tell.
    if (item == nullptr || !item->findClassGUID(ZOR_LIST_ITEM_CLASS_GUID)) {
      p_button->setChecked(TRUE, mode);
      return;
    }
    ITreeNodeListOfObjects* container = nullptr;
    // Both the view and its container come back held and are released at the end of this case.
    IWidget<float>* view = findItemListView(p_widget, &container);
    if (view == nullptr) {
      return;
    }
    ITabPageItem<float>* page = zor_asWidgetKind<ITabPageItem<float>>(item, ZOR_TAB_PAGE_ITEM_CLASS_GUID);
    // The strip changes page only for a tab that has one; a tab marked kNoPage can still be
    // selected.
    if (page != nullptr && view->findClassGUID(ZOR_TAB_STRIP_WIDGET_CLASS_GUID) && page->getPageIndex() != kNoPage) {
      view->setCurrentClientPage(page->getPageIndex());
    }
    IListViewWidget<float>* list = zor_asWidgetKind<IListViewWidget<float>>(view, ZOR_LIST_VIEW_WIDGET_CLASS_GUID);
    // Control and Shift count only in a list view that allows several selected items. In any other
    // view a press with Control held selects like a plain one.
    if (list == nullptr || !list->isMultiSelection()) {
      mode = SelectionModeEnum::NONE;
    }
    // The button is checked before the checked items are read below, so that the event reports the
    // selection after this press.
    p_button->setChecked(TRUE, mode);
    if (held.m_widgetEventSelectedItems != nullptr && !p_widget->isUnfoldedAspect()) {
      IContainerViewElement2D<float>* items = zor_cachedCast<IContainerViewElement2D<float>>(container);
      IListOfObjects* checked =
          items != nullptr ? const_cast<IListOfObjects*>(items->getContainerViewElement2DReserved()->getCheckedItems())
                           : nullptr;
      // The list belongs to the container view. The extra reference keeps it alive while the
      // application's handler runs, even if that handler changes the selection. A null list is
      // passed on and ignored by raiseSelectedItems.
      if (checked != nullptr) {
        checked->addRef();
      }
      raiseSelectedItems(p_engine, p_widget, view, checked);
      releaseHeld(checked);
    }
    view->release();
    container->release();
    return;
  }
  if (isExactMenuItem(item)) {
    IWidget<float>* menu = findEntryMenuBox(p_widget);
    if (menu != nullptr) {
      // Pressing the entry whose submenu is already open doesn't open it again. The press ends
      // here either way once the menu box is found.
      if (findOpenSubmenuItem(menu) != static_cast<ITreeNodeListOfObjects*>(item) && hasChildren(item)) {
        openSubmenu(p_engine, menu, p_widget, item);
      }
      menu->release();
      return;
    }
  }
  // Only items with NORMAL behaviour unfold on a press outside their open-or-close mark, and only
  // if they have a node list.
  if (treeItem && zor_cachedCast<IListItem<float>>(item) != nullptr &&
      zor_cachedCast<IListItem<float>>(item)->getBehavior() == ListItemBehaviorEnum::NORMAL && hasChildren(item)) {
    toggleTreeItem(held, p_widget, item);
  }
}

// Returns whether the engine used the wheel turn itself. The application's handler has no say in
// the result. A missing engine or widget counts as taken.
bool_t ScreenGuiEngine::raiseMouseWheel(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, int32_t p_delta,
                                        int32_t p_x, int32_t p_y) {
  if (p_engine == nullptr || p_widget == nullptr) {
    return TRUE;
  }
  // Such a widget lets the turn pass: nothing scrolls and the application's handler is not called.
  if (isFocusIgnored(p_widget)) {
    return FALSE;
  }
  bool_t taken = FALSE;
  if (ITextBoxWidget<float>* box = zor_asWidgetKind<ITextBoxWidget<float>>(p_widget, ZOR_TEXT_BOX_WIDGET_CLASS_GUID)) {
    if (box->getBehavior() == TextBoxWidgetBehaviorEnum::MULTILINE) {
      // The turn counts as taken even when pending feedback keeps the text from moving.
      taken = TRUE;
      if (!p_widget->isEventFeedbackPending()) {
        p_widget->updateUnfoldedAspect();
        const int64_t line =
            static_cast<int64_t>(box->getSkipPositionY()) - kWheelLines * static_cast<int64_t>(p_delta);
        box->setSkipPositionY(static_cast<uint32_t>(std::clamp<int64_t>(line, 0, UINT32_MAX)), TRUE);
        raiseRedraw(p_engine);
      }
    }
  } else if (IListViewWidget<float>* list =
                 zor_asWidgetKind<IListViewWidget<float>>(p_widget, ZOR_LIST_VIEW_WIDGET_CLASS_GUID)) {
    // A menu box is a list view too.
    scrollList(list, p_delta);
    raiseRedraw(p_engine);
    taken = TRUE;
  } else if (p_widget->findClassGUID(ZOR_BUTTON_WIDGET_CLASS_GUID)) {
    // A turn over an item's button scrolls the list view the item is in. The container isn't
    // wanted, so only the view has to be released; owner is the same object.
    IWidget<float>* view = findItemListView(p_widget, nullptr);
    IListViewWidget<float>* owner = zor_asWidgetKind<IListViewWidget<float>>(view, ZOR_LIST_VIEW_WIDGET_CLASS_GUID);
    if (owner != nullptr) {
      scrollList(owner, p_delta);
      raiseRedraw(p_engine);
      taken = TRUE;
    }
    releaseHeld(view);
  }
  WidgetWheelEvent_FUNC wheel = handlers(p_engine).m_widgetEventMouseWheel;
  if (wheel != nullptr && !p_widget->isUnfoldedAspect()) {
    wheel(p_widget, p_delta, p_x, p_y);
  }
  return taken;
}

// Drives submenus from a resting pointer, then passes the tick on to the application whether or
// not a submenu changed.
void ScreenGuiEngine::raiseTimer(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, int32_t p_left,
                                 int32_t p_middle, int32_t p_right, int32_t p_x, int32_t p_y) {
  if (p_engine == nullptr || p_widget == nullptr) {
    return;
  }
  const ScreenGuiEngineLevel& level = p_engine->getLevel();
  IButtonWidget<float>* button = zor_asWidgetKind<IButtonWidget<float>>(p_widget, ZOR_BUTTON_WIDGET_CLASS_GUID);
  IViewItem<float>* item = findSourceItem(p_widget);
  // Hovering acts only while a popup is open and the pointer is still on this widget, so a closed
  // menu never opens by hover alone.
  if (level.m_popupWidget != nullptr && p_widget == level.m_mouseOnWidget && button != nullptr &&
      button->getBehavior() != ButtonWidgetBehaviorEnum::SELECTION && isExactMenuItem(item)) {
    IWidget<float>* menu = findEntryMenuBox(p_widget);
    // The wait must be exceeded: exactly 400000000 nanoseconds is not enough, 400000001 is. An
    // entry whose submenu is already open is left alone.
    if (menu != nullptr && findOpenSubmenuItem(menu) != static_cast<ITreeNodeListOfObjects*>(item) &&
        zor_getCurrentTime() - level.m_mouseOnTime > kSubmenuHoverNanoseconds) {
      if (hasChildren(item)) {
        openSubmenu(p_engine, menu, p_widget, item);
      } else if (Widget<float>* menuLevel = Widget<float>::find(menu)) {
        // Resting on an entry without children closes the submenu opened from another entry. Ticks
        // keep coming while the pointer rests, so a redraw is raised only if the popup really
        // changed. The old pointer is only compared, never used after the hide.
        IWidget<float>* before = menuLevel->getWidgetCompanion()->getPopupMenuBox(FALSE);
        menu->hidePopupMenuBox();
        if (menuLevel->getWidgetCompanion()->getPopupMenuBox(FALSE) != before) {
          raiseRedraw(p_engine);
        }
      }
    }
    releaseHeld(menu);
  }
  WidgetMouseEvent_FUNC timer = handlers(p_engine).m_widgetEventTimer;
  if (timer != nullptr && !p_widget->isUnfoldedAspect()) {
    timer(p_widget, p_left, p_middle, p_right, p_x, p_y);
  }
}

// If the owner is a combo box inside a property row, the chosen value is first copied to the row's
// item. Only then is the selection reported, so the application finds the row up to date. Without
// a list of items nothing happens at all.
void ScreenGuiEngine::raiseSelectedItems(ScreenGuiEngine* p_engine, IWidget<float>* p_widget,
                                         IWidget<float>* p_owner, IListOfObjects* p_items) {
  if (p_engine == nullptr || p_widget == nullptr || p_items == nullptr) {
    return;
  }
  const GuiEngineLevel& held = handlers(p_engine);
  IComboBoxWidget<float>* combo = zor_asWidgetKind<IComboBoxWidget<float>>(p_owner, ZOR_COMBO_BOX_WIDGET_CLASS_GUID);
  if (combo != nullptr) {
    // A combo box that edits a property row: the row is its event parent and shows the item.
    IWidget<float>* row = findEventParent(p_owner);
    IViewItem<float>* item = findSourceItem(row);
    // The container is looked up only when the row shows an item, so a view found below also means
    // that item is not null.
    ITreeNodeListOfObjects* container = item != nullptr ? findSignalReceiver(row) : nullptr;
    IWidget<float>* view = findContainerViewOwner(container);
    if (view != nullptr) {
      if (IBooleanPropertyItem<float>* flag =
              zor_asWidgetKind<IBooleanPropertyItem<float>>(item, ZOR_BOOLEAN_PROPERTY_ITEM_CLASS_GUID)) {
        // The text must be exactly "TRUE"; any other text sets the value to FALSE.
        flag->setBooleanValue(combo->getSelectedItemText() == "TRUE" ? TRUE : FALSE);
      } else if (IListPropertyItem<float>* choice =
                     zor_asWidgetKind<IListPropertyItem<float>>(item, ZOR_LIST_PROPERTY_ITEM_CLASS_GUID)) {
        choice->setSelectedName(combo->getSelectedItemName());
        choice->setSelectedIndex(combo->getSelectedItemIndex());
        choice->setSelectedColor(combo->getSelectedItemIconColor());
        choice->setSelectedText(combo->getSelectedItemText());
      }
      // Raised for any item the row shows, even one of neither kind above, and without the
      // unfolded-aspect test that guards the selection event.
      if (held.m_widgetEventChangeItemValue != nullptr) {
        held.m_widgetEventChangeItemValue(view, item);
      }
      view->release();
    }
    // These stand outside the block above because the row and container may be held even when no
    // view was found.
    releaseHeld(container);
    releaseHeld(row);
  }
  if (held.m_widgetEventSelectedItems != nullptr && !p_widget->isUnfoldedAspect()) {
    held.m_widgetEventSelectedItems(p_owner, p_items);
  }
}

}  // namespace zor
