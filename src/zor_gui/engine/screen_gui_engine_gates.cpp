// The screen GUI engine's input gates, the lookups from a hit element to the widget that handles
// it, and the raisers that only hand an event to the application.
#include <cstdint>

#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_tab_page_item.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/text/string.h"
#include "zor_gui/engine/screen_gui_engine.h"
#include "zor_gui/widgets/widget.h"
#include "zor_gui/widgets/widget_kinds.h"

namespace zor {

namespace {

// The built-in scroll bars that their owners drive themselves, by the owner's kind.
struct OwnedScrollBars {
  // Compared through findClassGUID on the bar's event parent, so a row counts only when both the
  // owner's kind and one of its two names fit.
  GUID_t m_owner;
  const char* m_horizontal;
  const char* m_vertical;
};

// isOwnedScrollBar stops at the first matching row and returns only yes or no, so the order of the
// rows does not affect the result.
const OwnedScrollBars kOwnedScrollBars[] = {
    {ZOR_TEXT_BOX_WIDGET_CLASS_GUID, "TextHScrollBar", "TextVScrollBar"},
    {ZOR_MENU_BOX_WIDGET_CLASS_GUID, "MenuBoxHScrollBar", "MenuBoxVScrollBar"},
    {ZOR_PROPERTY_VIEW_WIDGET_CLASS_GUID, "PropertyViewHScrollBar", "PropertyViewVScrollBar"},
    {ZOR_TREE_VIEW_WIDGET_CLASS_GUID, "TreeViewHScrollBar", "TreeViewVScrollBar"},
    {ZOR_LIST_VIEW_WIDGET_CLASS_GUID, "ListViewHScrollBar", "ListViewVScrollBar"},
    {ZOR_SCROLL_CLIENT_AREA_WIDGET_CLASS_GUID, "ScrollClientAreaHScrollBar", "ScrollClientAreaVScrollBar"},
};

template <typename O>
void releaseHeld(O* p_object) {
  if (p_object != nullptr) {
    p_object->release();
  }
}

// Whether p_bar is a scroll bar that its event parent handles itself.
bool_t isOwnedScrollBar(IWidget<float>* p_bar) {
  // The kind is tested first because the names alone prove nothing: an ordinary widget may carry
  // the same name as a built-in bar.
  if (!p_bar->findClassGUID(ZOR_SCROLL_BAR_WIDGET_CLASS_GUID)) {
    return FALSE;
  }
  IWidget<float>* owner = ScreenGuiEngine::findEventParent(p_bar);
  if (owner == nullptr) {
    return FALSE;
  }
  const String& name = p_bar->getName();
  bool_t owned = FALSE;
  for (const OwnedScrollBars& bars : kOwnedScrollBars) {
    // A bar named "ListViewVScrollBar" whose event parent is a list view matches the list view
    // row. Under a parent that is only a text box the same name matches nothing, since that row
    // asks for "TextHScrollBar" or "TextVScrollBar".
    if (owner->findClassGUID(bars.m_owner) && (name == bars.m_horizontal || name == bars.m_vertical)) {
      owned = TRUE;
      break;
    }
  }
  // findEventParent hands over a reference, so the loop leaves by break rather than by return and
  // both outcomes pass this release.
  owner->release();
  return owned;
}

// Whether p_widget is a selection button that shows a page of a tab strip.
bool_t isPageTab(IWidget<float>* p_widget) {
  IButtonWidget<float>* button = zor_asWidgetKind<IButtonWidget<float>>(p_widget, ZOR_BUTTON_WIDGET_CLASS_GUID);
  // Null covers every widget that is not a button. Buttons of other behaviours are turned away
  // before their source item is looked up.
  if (button == nullptr || button->getBehavior() != ButtonWidgetBehaviorEnum::SELECTION) {
    return FALSE;
  }
  // The item is borrowed from the widget's companion, so it is not released here.
  IViewItem<float>* item = ScreenGuiEngine::findSourceItem(p_widget);
  return item != nullptr && item->findClassGUID(ZOR_TAB_PAGE_ITEM_CLASS_GUID);
}

// The application's client-view handler p_handler with the raisers' rule.
void callClientView(WidgetClientViewEvent_FUNC p_handler, IWidget<float>* p_widget, IElement2D<float>* p_element,
                    int32_t p_left, int32_t p_middle, int32_t p_right, int32_t p_x, int32_t p_y) {
  // p_widget is dereferenced without a check, so the callers test it first. A widget of an
  // unfolded aspect is kept from the application.
  if (p_handler != nullptr && !p_widget->isUnfoldedAspect()) {
    p_handler(p_widget, p_element, p_left, p_middle, p_right, p_x, p_y);
  }
}

}  // namespace

// Returns the widget that receives p_widget's events, with a reference the caller must release, or
// null when there is none.
IWidget<float>* ScreenGuiEngine::findEventParent(IWidget<float>* p_widget) {
  if (p_widget == nullptr) {
    return nullptr;
  }
  const uint32_t count = p_widget->getEventParentCount();
  // The count is the number of widget levels to climb: 2 asks for the second widget above. A count
  // of 0 means no event parent, and no climb is made.
  return count == 0 ? nullptr : p_widget->getParentWidget(count);
}

// The returned item is borrowed and must not be released. Null means the widget has no companion
// or, when it has one, that the companion gave no item.
IViewItem<float>* ScreenGuiEngine::findSourceItem(IWidget<float>* p_widget) {
  if (p_widget == nullptr) {
    return nullptr;
  }
  InstanceElement2DReserved<float>* companion = p_widget->getInstanceElement2DReserved();
  return companion != nullptr ? companion->getViewItem(FALSE) : nullptr;
}

// The receiver comes with a reference of its own, which the caller releases. It may be any tree
// node, so callers test its class before using it as a widget.
ITreeNodeListOfObjects* ScreenGuiEngine::findSignalReceiver(IElement* p_element) {
  if (p_element == nullptr) {
    return nullptr;
  }
  // A receiver 0 levels up would be the element itself: its events go to no other element.
  const uint32_t levels = p_element->getSignalEventToParent();
  return levels == 0 ? nullptr : p_element->getParent(levels);
}

// Climbs from a container view to the widget that owns it. The result is held for the caller;
// p_container stays the caller's own and is not released on any path.
IWidget<float>* ScreenGuiEngine::findContainerViewOwner(ITreeNodeListOfObjects* p_container) {
  if (p_container == nullptr || !p_container->findClassGUID(ZOR_CONTAINER_VIEW_ELEMENT_2D_CLASS_GUID)) {
    return nullptr;
  }
  IElement* view = zor_cachedCast<IElement>(p_container);
  ITreeNodeListOfObjects* receiver = view != nullptr ? findSignalReceiver(view) : nullptr;
  // A multi-aspect element may stand between the container view and its owner. It is stepped over
  // by one level, and its reference is dropped only after its parent has been taken from it.
  if (receiver != nullptr && receiver->findClassGUID(ZOR_MULTI_ASPECT_ELEMENT_2D_CLASS_GUID)) {
    ITreeNodeListOfObjects* above = receiver->getParent(1);
    receiver->release();
    receiver = above;
  }
  if (receiver == nullptr) {
    return nullptr;
  }
  // The cast adds no reference: on success the one taken with the receiver passes to the caller as
  // the owner's, and on failure it has to be given back here.
  IWidget<float>* owner = zor_asWidgetKind<IWidget<float>>(receiver, ZOR_WIDGET_CLASS_GUID);
  if (owner == nullptr) {
    receiver->release();
  }
  return owner;
}

// Goes from an item's button to its container and on to the list view. A non-null result is held,
// and so is *p_container when it was asked for, so the caller releases both. On a null result
// *p_container is null as well.
IWidget<float>* ScreenGuiEngine::findItemListView(IWidget<float>* p_button, ITreeNodeListOfObjects** p_container) {
  // Cleared before the first early return, so a caller never reads a stale container after a
  // failed lookup.
  if (p_container != nullptr) {
    *p_container = nullptr;
  }
  if (p_button == nullptr || !p_button->findClassGUID(ZOR_BUTTON_WIDGET_CLASS_GUID)) {
    return nullptr;
  }
  IViewItem<float>* item = findSourceItem(p_button);
  if (item == nullptr || !item->findClassGUID(ZOR_LIST_ITEM_CLASS_GUID)) {
    return nullptr;
  }
  ITreeNodeListOfObjects* container = findSignalReceiver(p_button);
  IWidget<float>* view = findContainerViewOwner(container);
  // The owner of the container can be another kind of widget. It is released and treated as not
  // found, which also makes the branch below give up the container.
  if (view != nullptr && !view->findClassGUID(ZOR_LIST_VIEW_WIDGET_CLASS_GUID)) {
    view->release();
    view = nullptr;
  }
  if (view != nullptr && p_container != nullptr) {
    *p_container = container;
  } else {
    // Reached when no list view was found or when the caller passed no p_container, as raiseExit
    // does. The container may be null here.
    releaseHeld(container);
  }
  return view;
}

bool_t ScreenGuiEngine::isFocusIgnored(IWidget<float>* p_widget) {
  const Widget<float>* level = p_widget != nullptr ? Widget<float>::find(p_widget) : nullptr;
  return level != nullptr && level->isFocusIgnored();
}

// A widget of ignored focus never counts as out of focus, so showIdleLook gives it the normal look
// rather than the out-of-focus one.
bool_t ScreenGuiEngine::isOutOfFocusForInput(IWidget<float>* p_widget) {
  if (p_widget == nullptr || isFocusIgnored(p_widget)) {
    return FALSE;
  }
  return p_widget->isOutOfFocus();
}

// Walks from the open popup to the box each member has opened in turn, until a member has none. A
// widget counts when it lies below a member or is itself one of the later boxes.
bool_t ScreenGuiEngine::isInsidePopupChain(ScreenGuiEngine* p_engine, IWidget<float>* p_widget) {
  if (p_engine == nullptr || p_widget == nullptr) {
    return FALSE;
  }
  for (IWidget<float>* member = p_engine->getLevel().m_popupWidget; member != nullptr;) {
    if (p_widget->isDescendantOfWidget(member)) {
      return TRUE;
    }
    Widget<float>* level = Widget<float>::find(member);
    // FALSE and the missing release mark this as a plain look at a borrowed box. A member without
    // a Widget level ends the chain.
    member = level != nullptr ? level->getWidgetCompanion()->getPopupMenuBox(FALSE) : nullptr;
    // A box the chain opened is in it itself, its margin and its greyed rows' place too; the
    // widget that opened the first one is not.
    if (member != nullptr && member == p_widget) {
      return TRUE;
    }
  }
  return FALSE;
}

bool_t ScreenGuiEngine::isInsideBlockingFormWindow(ScreenGuiEngine* p_engine, IWidget<float>* p_widget) {
  if (p_engine == nullptr || p_widget == nullptr) {
    return FALSE;
  }
  IObject* blocking = p_engine->getLevel().m_blockingFormWindow;
  // A blocking window of a double page is no float widget: nothing of a float page lies in it.
  IWidget<float>* window = blocking != nullptr ? zor_cachedCast<IWidget<float>>(blocking) : nullptr;
  if (window == nullptr) {
    return FALSE;
  }
  // Unlike the first member of a popup chain, the blocking window itself counts as inside.
  return window == p_widget || p_widget->isDescendantOfWidget(window);
}

// The gate is worked out afresh from the engine's level on each call, so a handler that opens a
// popup or a blocking window changes the answer for the next widget in the same event.
bool_t ScreenGuiEngine::canWidgetTakeInput(ScreenGuiEngine* p_engine, IWidget<float>* p_widget) {
  if (p_engine == nullptr || p_widget == nullptr) {
    return FALSE;
  }
  const ScreenGuiEngineLevel& level = p_engine->getLevel();
  // The lock comes before everything else: while it is set, not even an open popup takes input.
  if (level.m_inputLocked) {
    return FALSE;
  }
  const Widget<float>* widget = Widget<float>::find(p_widget);
  // Both flags stay FALSE when the widget has no Widget level, and such a widget then fails each
  // of the tests below.
  bool_t functional = FALSE;
  bool_t focusIgnored = FALSE;
  if (widget != nullptr) {
    widget->askAncestors(&functional, &focusIgnored);
  }
  // An open popup decides alone, and the blocking window is not consulted. A functional button
  // outside the chain gets FALSE even if it lies in the blocking window.
  if (level.m_popupWidget != nullptr) {
    return (functional || focusIgnored) && isInsidePopupChain(p_engine, p_widget);
  }
  if (level.m_blockingFormWindow != nullptr) {
    return (functional || focusIgnored) && isInsideBlockingFormWindow(p_engine, p_widget);
  }
  return functional || focusIgnored;
}

// A missing hit takes no input, but a hit whose receiver is no widget does. Callers that need a
// widget must therefore still test for one after a TRUE.
bool_t ScreenGuiEngine::canHitTakeInput(ScreenGuiEngine* p_engine, HitTestEvent* p_hit) {
  if (p_hit == nullptr) {
    return FALSE;
  }
  IElement* receiver = p_hit->getEventParentElement();
  IWidget<float>* widget =
      receiver != nullptr ? zor_asWidgetKind<IWidget<float>>(receiver, ZOR_WIDGET_CLASS_GUID) : nullptr;
  return widget == nullptr ? TRUE : canWidgetTakeInput(p_engine, widget);
}

// The element itself counts as its own owner if it is a widget. The result is held whichever way
// it was found.
IWidget<float>* ScreenGuiEngine::findOwnerWidget(IElement* p_element) {
  if (p_element == nullptr) {
    return nullptr;
  }
  IWidget<float>* widget = zor_asWidgetKind<IWidget<float>>(p_element, ZOR_WIDGET_CLASS_GUID);
  if (widget != nullptr) {
    // p_element is only borrowed, so a reference is added to match the climb below, where
    // getParent already supplies one.
    widget->addRef();
    return widget;
  }
  // Up the tree one level at a time, each level held while the next is taken.
  ITreeNodeListOfObjects* node = p_element->getParent(1);
  while (node != nullptr) {
    widget = zor_asWidgetKind<IWidget<float>>(node, ZOR_WIDGET_CLASS_GUID);
    if (widget != nullptr) {
      return widget;
    }
    ITreeNodeListOfObjects* above = node->getParent(1);
    node->release();
    node = above;
  }
  return nullptr;
}

// Finds the nearest widget, starting with p_widget itself, that serves the application as a client
// view. The result is held, and the callers release it once their raiser has returned.
IWidget<float>* ScreenGuiEngine::findClientViewHost(IWidget<float>* p_widget) {
  IWidget<float>* widget = p_widget;
  if (widget != nullptr) {
    widget->addRef();
  }
  // Outwards one widget at a time; each one held until the next is taken.
  while (widget != nullptr) {
    // A scroll bar driven by its owner ends the search, so pressing the bar of a list view is
    // handled as a widget press even if a client view lies further out.
    if (widget->isUnfoldedAspect() && isOwnedScrollBar(widget)) {
      break;
    }
    if (isPageTab(widget)) {
      break;
    }
    // A host ignores focus, is not part of an unfolded aspect and shows no item. A widget failing
    // any of these is passed over and the search goes on outwards.
    if (isFocusIgnored(widget) && !widget->isUnfoldedAspect() && findSourceItem(widget) == nullptr) {
      return widget;
    }
    IWidget<float>* above = widget->getParentWidget(1);
    widget->release();
    widget = above;
  }
  // After a break the widget is still held and must be released; after running out of parents it
  // is null.
  releaseHeld(widget);
  return nullptr;
}

void ScreenGuiEngine::raiseDblClick(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, int32_t p_button) {
  if (p_engine == nullptr || p_widget == nullptr || p_widget->isUnfoldedAspect()) {
    return;
  }
  const GuiEngineLevel& held = handlers(p_engine);
  // The plain widget event comes first, and the item event follows only if the widget is a button
  // of a list item inside a list view.
  if (held.m_widgetEventDblClick != nullptr) {
    held.m_widgetEventDblClick(p_widget, p_button);
  }
  ITreeNodeListOfObjects* container = nullptr;
  IWidget<float>* view = findItemListView(p_widget, &container);
  if (view == nullptr) {
    return;
  }
  if (held.m_widgetEventDblClickItem != nullptr) {
    IContainerViewElement2D<float>* items = zor_cachedCast<IContainerViewElement2D<float>>(container);
    // Held across the call: the handler may change the selection.
    IListOfObjects* checked =
        items != nullptr ? const_cast<IListOfObjects*>(items->getContainerViewElement2DReserved()->getCheckedItems())
                         : nullptr;
    if (checked != nullptr) {
      checked->addRef();
    }
    // The handler is called even when the container gave no checked list, so it must accept null
    // for it.
    held.m_widgetEventDblClickItem(view, checked, p_button);
    releaseHeld(checked);
  }
  view->release();
  // findItemListView filled the container because it returned a view, so no null test is needed.
  container->release();
}

void ScreenGuiEngine::raiseKeyUp(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, uint32_t p_character,
                                 SystemKeyEnum p_key) {
  // Tested before handlers() is called, because eventKeyUp offers each key to every listed widget
  // that passes the gate, and widgets of an unfolded aspect are not reported.
  if (p_engine == nullptr || p_widget == nullptr || p_widget->isUnfoldedAspect()) {
    return;
  }
  WidgetKeyEvent_FUNC handler = handlers(p_engine).m_widgetEventKeyUp;
  if (handler != nullptr) {
    handler(p_widget, p_character, p_key);
  }
}

void ScreenGuiEngine::raiseChangeText(ScreenGuiEngine* p_engine, IWidget<float>* p_widget) {
  if (p_engine == nullptr || p_widget == nullptr || p_widget->isUnfoldedAspect()) {
    return;
  }
  WidgetEvent_FUNC handler = handlers(p_engine).m_widgetEventChangeText;
  if (handler != nullptr) {
    handler(p_widget);
  }
}

void ScreenGuiEngine::raiseExit(ScreenGuiEngine* p_engine, IWidget<float>* p_widget) {
  if (p_engine == nullptr || p_widget == nullptr) {
    return;
  }
  if (!p_widget->isUnfoldedAspect()) {
    const GuiEngineLevel& held = handlers(p_engine);
    // No container is needed here, so null is passed and only the view has to be released.
    IWidget<float>* view = findItemListView(p_widget, nullptr);
    if (view != nullptr) {
      if (held.m_widgetEventExitItem != nullptr) {
        // The item event goes out before the widget's own exit event, the reverse of the order in
        // raiseDblClick.
        held.m_widgetEventExitItem(view, findSourceItem(p_widget));
      }
      view->release();
    }
    if (held.m_widgetEventExit != nullptr) {
      held.m_widgetEventExit(p_widget);
    }
  }
  // Outside the aspect test: leaving a widget of an unfolded aspect tells the application nothing
  // but still asks for a redraw.
  raiseRedraw(p_engine);
}

void ScreenGuiEngine::raiseClientViewMouseDown(ScreenGuiEngine* p_engine, IWidget<float>* p_widget,
                                               IElement2D<float>* p_element, int32_t p_left, int32_t p_middle,
                                               int32_t p_right, int32_t p_x, int32_t p_y) {
  // Both pointers are tested here because handlers(p_engine) is evaluated before callClientView
  // runs, and that helper does not test the widget.
  if (p_engine != nullptr && p_widget != nullptr) {
    callClientView(handlers(p_engine).m_widgetEventClientViewMouseDown, p_widget, p_element, p_left, p_middle,
                   p_right, p_x, p_y);
  }
}

void ScreenGuiEngine::raiseClientViewMouseMove(ScreenGuiEngine* p_engine, IWidget<float>* p_widget,
                                               IElement2D<float>* p_element, int32_t p_left, int32_t p_middle,
                                               int32_t p_right, int32_t p_x, int32_t p_y) {
  if (p_engine == nullptr || p_widget == nullptr) {
    return;
  }
  WidgetClientViewEvent_FUNC handler = handlers(p_engine).m_widgetEventClientViewMouseMove;
  if (handler == nullptr) {
    return;
  }
  // The application follows the pointer across the looks as well, without their elements.
  if (p_widget->isUnfoldedAspect()) {
    handler(nullptr, nullptr, p_left, p_middle, p_right, p_x, p_y);
  } else {
    handler(p_widget, p_element, p_left, p_middle, p_right, p_x, p_y);
  }
}

// eventMouseUp calls this before it drops m_scrollDragElement, so the handler gets the same
// element the press recorded, wherever the pointer is by then.
void ScreenGuiEngine::raiseClientViewMouseUp(ScreenGuiEngine* p_engine, IWidget<float>* p_widget,
                                             IElement2D<float>* p_element, int32_t p_left, int32_t p_middle,
                                             int32_t p_right, int32_t p_x, int32_t p_y) {
  if (p_engine != nullptr && p_widget != nullptr) {
    callClientView(handlers(p_engine).m_widgetEventClientViewMouseUp, p_widget, p_element, p_left, p_middle,
                   p_right, p_x, p_y);
  }
}

// eventTimer calls this while a button is held in a client view and a drag element is recorded.
// That tick then goes to no widget.
void ScreenGuiEngine::raiseClientViewTimer(ScreenGuiEngine* p_engine, IWidget<float>* p_widget,
                                           IElement2D<float>* p_element, int32_t p_left, int32_t p_middle,
                                           int32_t p_right, int32_t p_x, int32_t p_y) {
  if (p_engine != nullptr && p_widget != nullptr) {
    callClientView(handlers(p_engine).m_widgetEventClientViewTimer, p_widget, p_element, p_left, p_middle, p_right,
                   p_x, p_y);
  }
}

}  // namespace zor
