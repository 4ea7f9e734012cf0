// What a pointer move and a release mean for the widget concerned once the window's handlers have
// found it: slides, page tabs dragged along their strip, text selections that scroll their box,
// the hover time of open menus, and the choice of a menu entry.
#include <algorithm>
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_combo_box_widget.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/os/time.h"
#include "zor_common/project/element_2d_reserved.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_gui/engine/screen_gui_engine.h"
#include "zor_gui/widgets/widget_engine_state.h"
#include "zor_gui/widgets/widget_kinds.h"

namespace zor {

namespace {

// Lines a selection drag scrolls per move: one more for every 100 units beyond the box, at most 5.
constexpr double kScrollUnitsPerLine = 100.0;
constexpr int64_t kMaxScrollLines = 5;

// Accepts null, so callers can give back the result of a lookup without first checking whether it
// found anything.
template <typename O>
void releaseHeld(O* p_object) {
  if (p_object != nullptr) {
    p_object->release();
  }
}

// The look of a widget the pointer presses, or that it left: "Click", else "Normal".
void showAction(IWidget<float>* p_widget, const char* p_action) {
  // When the widget does not take the asked-for action it falls back to "Normal"; the result of
  // that second attempt is ignored.
  if (!p_widget->setSelectedAspectAction(String(p_action))) {
    (void)p_widget->setSelectedAspectAction(String("Normal"));
  }
}

// The share of its travel a slide button has moved since the press, in percent: pixels become
// whole units of the button's scale, the travel is its parent's length less its own.
double slidePercent(const ScreenGuiEngineLevel& p_level, IWidget<float>* p_button, IScrollBarWidget<float>* p_bar,
                    int32_t p_x, int32_t p_y) {
  const Element2DReserved<float>* solved = p_button->getElement2DReserved();
  float scale = solved->getDisplayScaling();
  // A scale that is not positive would divide by nothing: take the pixels as they are.
  if (!(scale > 0.0f)) {
    scale = 1.0f;
  }
  const bool_t across = p_bar->getBehavior() == ScrollBarWidgetBehaviorEnum::BEHAVIOR_H;
  // Widened to 64 bits before subtracting, so the distance between two far-apart 32-bit positions
  // cannot overflow. It is negative when the pointer is left of or above the press.
  const int64_t moved =
      across ? static_cast<int64_t>(p_x) - p_level.m_pressX : static_cast<int64_t>(p_y) - p_level.m_pressY;
  const Rect<float>& parent = solved->getParentRect();
  const Rect<float>& own = solved->getSolvedRect();
  const double travel = across ? static_cast<double>(parent.width) - own.width
                               : static_cast<double>(parent.height) - own.height;
  // The inner cast drops the fraction towards zero: 25 pixels at a scale of 2 are 12 units, not
  // 12.5.
  const double units = static_cast<double>(static_cast<int64_t>(static_cast<float>(moved) / scale));
  // The added 1 keeps the divisor above zero when the button fills its parent exactly. With a
  // parent 210 long and a button of 11, the travel is 199, so 50 units give 50 * 100 / 200 = 25
  // percent. The result is not clamped to 0..100 here.
  const double percent = units * 100.0 / (travel + 1.0);
  // NaN is the one value that differs from itself, so an undefined quotient becomes no movement.
  return percent == percent ? percent : 0.0;
}

// p_widget's menu item when it is an entry of a menu box, *p_menu then holding that box.
IViewItem<float>* menuEntryItem(IWidget<float>* p_widget, IWidget<float>** p_menu) {
  *p_menu = nullptr;
  // The menu box comes back held and the caller must release it, while the item is only borrowed.
  // Since *p_menu is null on each path without a box, callers can pass it to releaseHeld whatever
  // the outcome.
  IButtonWidget<float>* button = zor_asWidgetKind<IButtonWidget<float>>(p_widget, ZOR_BUTTON_WIDGET_CLASS_GUID);
  IViewItem<float>* item = ScreenGuiEngine::findSourceItem(p_widget);
  if (button == nullptr || button->getBehavior() == ButtonWidgetBehaviorEnum::SELECTION || item == nullptr ||
      item->getClassGUID() != ZOR_MENU_ITEM_CLASS_GUID) {
    return nullptr;
  }
  *p_menu = ScreenGuiEngine::findEntryMenuBox(p_widget);
  // An entry without a menu box counts as no entry, so a non-null item guarantees a non-null
  // *p_menu.
  return *p_menu != nullptr ? item : nullptr;
}

// The tab strip whose container view p_container is, held; or null.
IWidget<float>* tabStripOf(ITreeNodeListOfObjects* p_container) {
  // The owner arrives with a reference. It is given back here when the owner is no tab strip, so
  // the caller has something to release only when the result is not null.
  IWidget<float>* strip = ScreenGuiEngine::findContainerViewOwner(p_container);
  if (strip != nullptr && !strip->findClassGUID(ZOR_TAB_STRIP_WIDGET_CLASS_GUID)) {
    strip->release();
    strip = nullptr;
  }
  return strip;
}

// The page tab's item, or null for any other widget.
IViewItem<float>* pageTabItem(IWidget<float>* p_widget) {
  IButtonWidget<float>* button = zor_asWidgetKind<IButtonWidget<float>>(p_widget, ZOR_BUTTON_WIDGET_CLASS_GUID);
  IViewItem<float>* item = ScreenGuiEngine::findSourceItem(p_widget);
  return button != nullptr && item != nullptr && item->findClassGUID(ZOR_TAB_PAGE_ITEM_CLASS_GUID) ? item : nullptr;
}

// The dragged tab p_dragged takes the place of p_target in p_pages: before it when the target
// lies towards the front, after it otherwise. Nothing when either is not listed.
bool_t movePage(IListOfObjects* p_pages, IObject* p_dragged, IObject* p_target) {
  // With pages A B C D, dragging D onto B finds B ahead of D and gives A D B C; dragging A onto C
  // does not, and gives B C A D. The two objects must differ, which dragTab ensures: otherwise the
  // removal would take away the target as well.
  auto dragged = p_pages->find(p_dragged);
  if (dragged == p_pages->end()) {
    return FALSE;
  }
  bool_t towardsFront = FALSE;
  for (auto it = p_pages->begin(); it != dragged; ++it) {
    if (*it == p_target) {
      towardsFront = TRUE;
      break;
    }
  }
  // Checked before anything is removed, so that a target missing from the list cannot cost the
  // dragged page its place.
  if (!towardsFront && p_pages->find(p_target) == p_pages->end()) {
    return FALSE;
  }
  // Held across its removal, which gives back the list's reference.
  p_dragged->addRef();
  p_pages->remove(dragged);
  // Looked up again because the removal has changed the list since the earlier search.
  auto target = p_pages->find(p_target);
  p_pages->insert(target, towardsFront ? FALSE : TRUE, p_dragged);
  p_dragged->release();
  return TRUE;
}

}  // namespace

// With the left button pressed, a move may drag a slide, a tab or a text selection; with a popup
// open it also updates the hover time. The application's handler is called last, after the widgets
// have taken their new state.
void ScreenGuiEngine::widgetEventMouseMove(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, int32_t p_left,
                                           int32_t p_middle, int32_t p_right, int32_t p_x, int32_t p_y) {
  if (p_engine == nullptr || p_widget == nullptr) {
    return;
  }
  ScreenGuiEngineLevel& level = p_engine->getLevel();
  if (level.m_pressLeft == 1) {
    if (p_widget->getName() == "SlideButton") {
      IWidget<float>* owner = findEventParent(p_widget);
      IScrollBarWidget<float>* bar = zor_asWidgetKind<IScrollBarWidget<float>>(owner, ZOR_SCROLL_BAR_WIDGET_CLASS_GUID);
      if (bar != nullptr) {
        // The share is measured from the press position at every move, not from the previous move,
        // so rounding errors do not add up during a drag.
        bar->moveSlide(slidePercent(level, p_widget, bar, p_x, p_y));
        widgetEventValueChanged(p_engine, owner);
        showAction(p_widget, "Click");
        raiseRedraw(p_engine);
      }
      releaseHeld(owner);
    }
    // Called for whatever widget gets the move: dragTab itself returns early unless both ends of
    // the drag are page tabs.
    dragTab(p_engine, p_widget);
    ITextBoxWidget<float>* box = zor_asWidgetKind<ITextBoxWidget<float>>(p_widget, ZOR_TEXT_BOX_WIDGET_CLASS_GUID);
    // Only the box that was pressed selects. Moves that come while its feedback is still pending
    // neither scroll it nor queue another record.
    if (box != nullptr && p_widget == level.m_pressedWidget && !p_widget->isEventFeedbackPending()) {
      selectByDrag(p_engine, box, p_left, p_middle, p_right, p_x, p_y);
    }
  }
  if (level.m_popupWidget != nullptr) {
    IWidget<float>* menu = nullptr;
    IViewItem<float>* item = menuEntryItem(p_widget, &menu);
    bool_t keep = FALSE;
    if (item != nullptr) {
      // The time runs on while another entry's submenu is open, or while an entry whose submenu
      // is about to open waits for it.
      ITreeNodeListOfObjects* open = findOpenSubmenuItem(menu);
      // When the open submenu is this entry's own, neither case holds and the time restarts. The
      // same goes for an entry without nodes while no submenu is open.
      keep = (open != nullptr && open != static_cast<ITreeNodeListOfObjects*>(item)) ||
             (item->getNodes() != nullptr && open == nullptr);
    }
    releaseHeld(menu);
    if (!keep) {
      // Restarting at each such move makes the time count from the pointer's last movement, not
      // from its arrival on the entry.
      level.m_mouseOnTime = zor_getCurrentTime();
    }
  }
  WidgetMouseEvent_FUNC move = handlers(p_engine).m_widgetEventMouseMove;
  if (move != nullptr && !p_widget->isUnfoldedAspect()) {
    move(p_widget, p_left, p_middle, p_right, p_x, p_y);
  }
}

// Reorders tabs while the drag is still going on: p_widget gives the dragged tab, the current hit
// test gives the tab under the pointer, and the first takes the place of the second at once.
void ScreenGuiEngine::dragTab(ScreenGuiEngine* p_engine, IWidget<float>* p_widget) {
  const ScreenGuiEngineLevel& level = p_engine->getLevel();
  IButtonWidget<float>* button = zor_asWidgetKind<IButtonWidget<float>>(p_widget, ZOR_BUTTON_WIDGET_CLASS_GUID);
  IViewItem<float>* dragged = pageTabItem(p_widget);
  HitTestEvent* hit = level.m_hitTestEvent;
  IElement* over = hit != nullptr ? hit->getEventParentElement() : nullptr;
  IWidget<float>* overWidget = over != nullptr ? zor_asWidgetKind<IWidget<float>>(over, ZOR_WIDGET_CLASS_GUID) : nullptr;
  IViewItem<float>* target = pageTabItem(overWidget);
  if (button == nullptr || button->getBehavior() != ButtonWidgetBehaviorEnum::SELECTION || dragged == nullptr ||
      target == nullptr || target == dragged) {
    return;
  }
  // Both strips are looked up because a tab moves only within its own: the pages change only when
  // the strip of the press and the strip under the pointer are the same object.
  IWidget<float>* strip = tabStripOf(level.m_pressedEventParent);
  ITreeNodeListOfObjects* targetContainer = findSignalReceiver(overWidget);
  IWidget<float>* targetStrip = tabStripOf(targetContainer);
  IListViewWidget<float>* list = zor_asWidgetKind<IListViewWidget<float>>(strip, ZOR_LIST_VIEW_WIDGET_CLASS_GUID);
  // The aspect is rebuilt only when movePage reports a change; a page missing from the list leaves
  // everything as it was.
  if (list != nullptr && strip == targetStrip && movePage(list->getMutableListItems(FALSE), dragged, target)) {
    strip->updateUnfoldedAspect();
    raiseRedraw(p_engine);
  }
  // These three are references obtained above. The list is just another view of the strip, so it
  // must not be used after this point, and the pressed event parent still belongs to the level.
  releaseHeld(targetStrip);
  releaseHeld(targetContainer);
  releaseHeld(strip);
}

// Works in the text's own coordinates to decide on scrolling, then asks for graphics feedback at a
// screen position; the selection is left to the queued event's feedback.
void ScreenGuiEngine::selectByDrag(ScreenGuiEngine* p_engine, ITextBoxWidget<float>* p_box, int32_t p_left,
                                   int32_t p_middle, int32_t p_right, int32_t p_x, int32_t p_y) {
  p_box->updateUnfoldedAspect();
  const Matrix3x3<float>& toScreen = p_box->getSolvedTransform();
  Matrix3x3<float> toText(toScreen);
  toText.inverse();
  Vector2<float> point = toText.transform(Vector2<float>(static_cast<float>(p_x), static_cast<float>(p_y)));
  const Rect<float>& shown = p_box->getSolvedRect();
  const int64_t first = p_box->getSkipPositionY();
  // The division drops the fraction: 30 units beyond the edge scroll 1 line, 250 scroll 3, and
  // from 400 on the limit of 5 applies.
  auto linesFor = [](double p_beyond) {
    return std::min<int64_t>(static_cast<int64_t>(p_beyond / kScrollUnitsPerLine) + 1, kMaxScrollLines);
  };
  if (point.y < shown.y) {
    const int64_t lines = linesFor(static_cast<double>(shown.y) - point.y);
    p_box->setSkipPositionY(static_cast<uint32_t>(first < lines ? 0 : first - lines), TRUE);
    // Pulled back to the edge so that the feedback is asked for at a height the box actually
    // shows.
    point.y = shown.y;
  } else if (point.y > shown.y + shown.height) {
    const int64_t lines = linesFor(static_cast<double>(point.y) - (shown.y + shown.height));
    p_box->setSkipPositionY(static_cast<uint32_t>(std::min<int64_t>(first + lines, UINT32_MAX)), TRUE);
    point.y = shown.y + shown.height;
  }
  // The feedback request takes screen coordinates, so the limited point is transformed back; the
  // queued event keeps the pointer's unlimited position.
  const Vector2<float> back = toScreen.transform(point);
  (void)queueWidgetEvent(new WidgetEventMouseMoveData(p_engine, p_box, p_left, p_middle, p_right, p_x, p_y),
                         &widgetEventMouseMoveFeedback, TRUE);
  (void)p_engine->setGraphicsFeedbackRequest(back, 0, TRUE);
  raiseRedraw(p_engine);
}

// Finishes what the press began: a slide settles, or a menu entry is chosen and its popup closed.
// The application's handler runs after that, so it finds the popup already gone.
void ScreenGuiEngine::widgetEventMouseUp(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, int32_t p_left,
                                         int32_t p_middle, int32_t p_right, int32_t p_x, int32_t p_y) {
  if (p_engine == nullptr || p_widget == nullptr) {
    return;
  }
  // The widget may be the pressed one, or lie in the popup that closes: it lives until the end.
  p_widget->addRef();
  ScreenGuiEngineLevel& level = p_engine->getLevel();
  if (level.m_pressLeft == 1) {
    if (p_widget->getName() == "SlideButton") {
      IWidget<float>* owner = findEventParent(p_widget);
      IScrollBarWidget<float>* bar = zor_asWidgetKind<IScrollBarWidget<float>>(owner, ZOR_SCROLL_BAR_WIDGET_CLASS_GUID);
      if (bar != nullptr) {
        // The release uses the stepwise variant where moves use moveSlide, with the same
        // percentage counted from the press.
        bar->moveSlideStepwise(slidePercent(level, p_widget, bar, p_x, p_y));
        widgetEventValueChanged(p_engine, owner);
        showAction(p_widget, "Normal");
        raiseRedraw(p_engine);
      }
      releaseHeld(owner);
    }
    IWidget<float>* menu = nullptr;
    IViewItem<float>* item = menuEntryItem(p_widget, &menu);
    // An entry that has nodes, or whose submenu is open, is not a choice: releasing on it leaves
    // the popup as it is.
    if (item != nullptr && findOpenSubmenuItem(menu) != static_cast<ITreeNodeListOfObjects*>(item) &&
        item->getNodes() == nullptr) {
      HitTestEvent* hit = level.m_hitTestEvent;
      // The choice counts only when the pointer is still over this very entry and the hit may take
      // input. The popup closes below in either case.
      if (canHitTakeInput(p_engine, hit) && hit->getEventParentElement() == static_cast<IElement*>(p_widget)) {
        IListOfObjects* selectedItems = zor_createObject<IListOfObjects>();
        ZOR_ASSERT(selectedItems != NULL);
        chooseMenuEntry(p_engine, p_widget, menu, item, selectedItems);
        selectedItems->release();
      }
      if (level.m_popupWidget != nullptr) {
        // The level's references to the pressed and hovered widgets are dropped before the popup
        // is hidden, so that none of them stays on a widget of a closed menu.
        zor_replaceHeld<IWidget<float>>(level.m_pressedWidget, nullptr);
        zor_replaceHeld<IElement>(level.m_pressedEventParent, nullptr);
        zor_replaceHeld<IWidget<float>>(level.m_mouseOnWidget, nullptr);
        IWidget<float>* popup = level.m_popupWidget;
        // The level forgets the popup before it is hidden, so code reached from the hiding finds
        // none open. The local pointer carries the level's reference until the release below.
        level.m_popupWidget = nullptr;
        popup->hidePopupMenuBox();
        popup->release();
        raiseRedraw(p_engine);
      }
    }
    releaseHeld(menu);
  }
  WidgetMouseEvent_FUNC up = handlers(p_engine).m_widgetEventMouseUp;
  if (up != nullptr && !p_widget->isUnfoldedAspect()) {
    up(p_widget, p_left, p_middle, p_right, p_x, p_y);
  }
  // Balances the reference taken at the start; the only early return lies before that, so each
  // path is even.
  p_widget->release();
}

// Reports the choice in the name of the widget that opened the menu, or of the menu box itself
// when no such owner is found. p_entry must be a button, as menuEntryItem has checked, because it
// is used below without a test.
void ScreenGuiEngine::chooseMenuEntry(ScreenGuiEngine* p_engine, IWidget<float>* p_entry, IWidget<float>* p_menu,
                                      IViewItem<float>* p_item, IListOfObjects* p_chosen) {
  IButtonWidget<float>* button = zor_asWidgetKind<IButtonWidget<float>>(p_entry, ZOR_BUTTON_WIDGET_CLASS_GUID);
  IMenuBoxWidget<float>* box = zor_asWidgetKind<IMenuBoxWidget<float>>(p_menu, ZOR_MENU_BOX_WIDGET_CLASS_GUID);
  MenuBoxPopupState<float>* state =
      box != nullptr ? zor_findWidgetKindState<MenuBoxPopupState<float>>(box->getMenuBoxWidgetReserved()) : nullptr;
  IWidget<float>* owner = state != nullptr ? state->getPopupOwner(FALSE) : nullptr;
  if (owner == nullptr) {
    owner = p_menu;
  } else if (IComboBoxWidget<float>* combo =
                 zor_asWidgetKind<IComboBoxWidget<float>>(owner, ZOR_COMBO_BOX_WIDGET_CLASS_GUID)) {
    IListItem<float>* entry = zor_asWidgetKind<IListItem<float>>(p_item, ZOR_LIST_ITEM_CLASS_GUID);
    // The combo box takes over the entry's name, index, text and icon before the selection is
    // raised, so whoever handles that event already reads the new values from it.
    if (entry != nullptr) {
      combo->setSelectedItemName(entry->getName());
      combo->setSelectedItemIndex(entry->getIndex());
      combo->setSelectedItemText(entry->getText());
      combo->setSelectedItemIconSize(entry->getIconSize());
      combo->setSelectedItemIconColor(entry->getIconColor());
      combo->setSelectedItemIconImageGUIDRef(entry->getIconImageGUIDRef());
      combo->setSelectedItemIconImageSubDataID(entry->getIconImageSubDataID());
    }
  }
  button->setChecked(TRUE, SelectionModeEnum::NONE);
  (void)p_chosen->pushBack(p_item);
  raiseSelectedItems(p_engine, p_entry, owner, p_chosen);
}

}  // namespace zor
