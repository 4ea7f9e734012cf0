// What a completed click and a changed value mean inside the composite widgets before the
// application hears of them: the window buttons of form and frame windows, exit and dialog
// buttons, check buttons, the step buttons of scroll bars, and the values scroll bars and
// property editors hand to their owners.
#include <algorithm>
#include <cstdint>

#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_number_box_widget.h"
#include "zor_common/gui/i_number_property_item.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/gui/i_scroll_client_area_widget.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/gui/i_text_property_item.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/transform2d.h"
#include "zor_common/project/element_reserved.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/text/string.h"
#include "zor_gui/engine/screen_gui_engine.h"
#include "zor_gui/widgets/widget.h"
#include "zor_gui/widgets/widget_kinds.h"

namespace zor {

namespace {

// The geometry of a minimized window: its title bar's height, the width of a form window's bar,
// and the smallest height it keeps.
constexpr float kMinimizedHeight = 31.0f;
constexpr float kMinimizedFormWidth = 160.0f;
constexpr float kMinimizedMinHeight = 10.0f;

// The look state names that the window code selects and compares against. They are matched by
// text, so they have to equal the state names in a window's look.
struct ClickKeys {
  String m_normal = String("Normal");
  String m_minimized = String("Minimized");
  String m_maximized = String("Maximized");
};

// Built on the first call and never deleted, so the strings stay usable even while other static
// objects are being destroyed at exit.
const ClickKeys& keys() {
  static const ClickKeys* const s_keys = new ClickKeys();
  return *s_keys;
}

// Gives back one reference and accepts null, so callers can pass the result of a lookup that found
// nothing.
template <typename O>
void releaseHeld(O* p_object) {
  if (p_object != nullptr) {
    p_object->release();
  }
}

// The boundary stores its anchors as plain bytes, and a scoped enum does not convert to one
// implicitly.
template <typename E>
unsigned char anchor(E p_value) {
  return static_cast<unsigned char>(p_value);
}

// Selects the state part p_state of the window, "Normal" where its look lacks it; TRUE when
// p_state itself was selected.
bool_t selectState(IWidget<float>* p_window, const String& p_state) {
  if (p_window->setSelectedAspectState(p_state)) {
    return TRUE;
  }
  (void)p_window->setSelectedAspectState(keys().m_normal);
  // Callers use this FALSE to tell the fallback from success: a form window that could not show
  // "Minimized" must not join the chain.
  return FALSE;
}

// Keeps the window's geometry for its normalize while its state is "Normal".
void saveGeometry(IWidget<float>* p_window, Widget<float>::Companion* p_state) {
  // The test keeps the last normal geometry through a series of changes. A 400 by 300 window that
  // is maximized and then minimized is saved only at the maximize; the minimize finds "Maximized"
  // and skips, so normalize brings back 400 by 300.
  if (p_window->getSelectedAspectState() == keys().m_normal) {
    p_state->setSavedExtRect(p_window->getBoundary());
    p_state->setSavedTransform(p_window->getTransform());
  }
}

// Replaces the whole boundary, so the anchors and the minimum height that a minimize or maximize
// overwrote come back together with position and size.
void restoreGeometry(IWidget<float>* p_window, Widget<float>::Companion* p_state) {
  p_window->setBoundary(p_state->getSavedExtRect());
  p_window->setTransform(p_state->getSavedTransform());
}

// The chain of minimized windows of p_window's container, held, created when p_create; or null.
IListOfObjects* minimizedChainOf(IWidget<float>* p_window, bool_t p_create) {
  ITreeNodeListOfObjects* parent = p_window->getParent(1);
  IElement* container = parent != nullptr ? zor_cachedCast<IElement>(parent) : nullptr;
  IListOfObjects* chain = nullptr;
  if (container != nullptr) {
    ElementReserved* state = container->getElementReserved();
    chain = p_create ? state->getMutableMinimizedChain(TRUE) : state->getMinimizedChain();
    // The read-only getter's result gets its own reference here, because both callers release the
    // chain whichever way it was obtained.
    if (!p_create && chain != nullptr) {
      chain->addRef();
    }
  }
  // The parent is let go only after the chain has been fetched from it; the chain's own reference
  // keeps it valid from here on.
  releaseHeld(parent);
  return chain;
}

// Lays the minimized windows out in a row, each after the one before it.
void relinkChain(IListOfObjects* p_chain) {
  IElement2D<float>* previous = nullptr;
  for (auto it = p_chain->begin(); it != p_chain->end(); ++it) {
    IElement2D<float>* window = zor_cachedCast<IElement2D<float>>(*it);
    // An entry that is not a 2D element is passed over and does not become the previous one, so
    // the next window links to the last real window.
    if (window == nullptr) {
      continue;
    }
    ExtRect<float>& boundary = window->getMutableBoundary();
    // The first window is fixed to the container's lower left corner and drops its links. This
    // matters when the former first window leaves: with A, B, C in the chain and A removed, B
    // takes this branch and stops referring to A, while C still follows B.
    if (previous == nullptr) {
      boundary.xAnchor = anchor(PositionXAnchorEnum::LEFT);
      boundary.yAnchor = anchor(PositionYAnchorEnum::BOTTOM);
      boundary.widthAnchor = anchor(SizeWidthAnchorEnum::WIDTH);
      window->getMutableHConstraintPrev().refObject(nullptr, GUID_t());
      window->getMutableVConstraintPrev().refObject(nullptr, GUID_t());
    } else {
      boundary.xAnchor = anchor(PositionXAnchorEnum::PREV_RIGHT);
      boundary.yAnchor = anchor(PositionYAnchorEnum::PREV_BOTTOM);
      boundary.widthAnchor = anchor(SizeWidthAnchorEnum::WIDTH_NEWLINE);
      window->getMutableHConstraintPrev().refObject(previous, previous->getGUID());
      window->getMutableVConstraintPrev().refObject(previous, previous->getGUID());
    }
    previous = window;
  }
}

// Asks for the chain without creating it, so a container that never had a minimized window is left
// as it was.
void leaveChain(IWidget<float>* p_window) {
  IListOfObjects* chain = minimizedChainOf(p_window, FALSE);
  if (chain == nullptr) {
    return;
  }
  auto it = chain->find(p_window);
  if (it != chain->end()) {
    chain->remove(it);
  }
  // The windows behind the removed one still refer to it until the row is linked again, which also
  // closes the gap.
  relinkChain(chain);
  chain->release();
}

// A minimize of a window already in the chain keeps its one place there.
void joinChain(IWidget<float>* p_window) {
  IListOfObjects* chain = minimizedChainOf(p_window, TRUE);
  if (chain == nullptr) {
    return;
  }
  if (chain->find(p_window) == chain->end()) {
    (void)chain->pushBack(p_window);
  }
  // Needed even when the window was already in the chain, since the minimize has just reset its
  // anchors to the container's corner; relinking puts it back behind its predecessor.
  relinkChain(chain);
  chain->release();
}

// The window buttons of a form window; TRUE when p_button was one of them.
bool_t formWindowButton(IWidget<float>* p_window, const String& p_button) {
  Widget<float>* level = Widget<float>::find(p_window);
  if (level == nullptr) {
    return FALSE;
  }
  Widget<float>::Companion* state = level->getWidgetCompanion();
  // Read before any branch changes the state, so it tells whether the window was minimized when
  // the button was clicked.
  const bool_t minimized = p_window->getSelectedAspectState() == keys().m_minimized;
  if (p_button == "WindowButtonMinimize") {
    saveGeometry(p_window, state);
    ExtRect<float>& boundary = p_window->getMutableBoundary();
    // The boundary must be written before joinChain, because relinkChain replaces the x, y and
    // width anchors for a window that follows another. Written afterwards, these values would pull
    // each new window back to the left corner. The offset of -31 from the bottom anchor equals the
    // bar's height.
    boundary.x = 0;
    boundary.y = -kMinimizedHeight;
    boundary.width = kMinimizedFormWidth;
    boundary.height = kMinimizedHeight;
    boundary.xAnchor = anchor(PositionXAnchorEnum::LEFT);
    boundary.yAnchor = anchor(PositionYAnchorEnum::BOTTOM);
    boundary.widthAnchor = anchor(SizeWidthAnchorEnum::WIDTH);
    boundary.heightAnchor = anchor(SizeHeightAnchorEnum::HEIGHT);
    boundary.minHeight = kMinimizedMinHeight;
    p_window->setTransform(Transform2D<float>());
    // Membership in the chain goes with the "Minimized" state: the other buttons call leaveChain
    // only when they find that state, so a window showing the fallback look is kept out.
    if (selectState(p_window, keys().m_minimized)) {
      joinChain(p_window);
    }
    return TRUE;
  }
  if (p_button == "WindowButtonMaximize") {
    // From "Normal" the geometry is saved here; from "Minimized" it was saved by the minimize, and
    // the window only has to give up its place in the row.
    if (p_window->getSelectedAspectState() == keys().m_normal) {
      saveGeometry(p_window, state);
    } else if (minimized) {
      leaveChain(p_window);
    }
    ExtRect<float>& boundary = p_window->getMutableBoundary();
    // The size anchors are the container's right and bottom edges, so zeros mean no distance from
    // any side and the window fills the container.
    boundary.x = boundary.y = boundary.width = boundary.height = 0;
    boundary.xAnchor = anchor(PositionXAnchorEnum::LEFT);
    boundary.yAnchor = anchor(PositionYAnchorEnum::TOP);
    boundary.widthAnchor = anchor(SizeWidthAnchorEnum::RIGHT);
    boundary.heightAnchor = anchor(SizeHeightAnchorEnum::BOTTOM);
    p_window->setTransform(Transform2D<float>());
    (void)selectState(p_window, keys().m_maximized);
    return TRUE;
  }
  if (p_button == "WindowButtonNormalize") {
    // A maximized window is not in the chain, so only a minimized one has a place to give up.
    if (minimized) {
      leaveChain(p_window);
    }
    restoreGeometry(p_window, state);
    (void)selectState(p_window, keys().m_normal);
    return TRUE;
  }
  return FALSE;
}

// Frame windows collapse in place: only the height changes, while x, y and width stay, and no
// chain is involved. "WindowButtonMaximize" is not handled and answers FALSE.
bool_t frameWindowButton(IWidget<float>* p_window, const String& p_button) {
  Widget<float>* level = Widget<float>::find(p_window);
  if (level == nullptr) {
    return FALSE;
  }
  Widget<float>::Companion* state = level->getWidgetCompanion();
  if (p_button == "WindowButtonMinimize") {
    saveGeometry(p_window, state);
    ExtRect<float>& boundary = p_window->getMutableBoundary();
    boundary.height = kMinimizedHeight;
    boundary.heightAnchor = anchor(SizeHeightAnchorEnum::HEIGHT);
    boundary.minHeight = kMinimizedMinHeight;
    p_window->setTransform(Transform2D<float>());
    (void)selectState(p_window, keys().m_minimized);
    return TRUE;
  }
  if (p_button == "WindowButtonNormalize") {
    restoreGeometry(p_window, state);
    (void)selectState(p_window, keys().m_normal);
    return TRUE;
  }
  return FALSE;
}

// A scroll bar's value as a line or a pixel offset of a text box: truncated, within uint32.
uint32_t wholeLine(double p_value) {
  // Written as a negated comparison so that NaN, which fails every comparison, also gives 0 along
  // with zero and negative values.
  if (!(p_value > 0.0)) {
    return 0;
  }
  // Converting a double outside the target's range is undefined in C++, so large values are capped
  // first: 2.9 gives 2, and 5000000000 gives 4294967295.
  return p_value >= 4294967295.0 ? UINT32_MAX : static_cast<uint32_t>(p_value);
}

}  // namespace

// For button 1 the built-in meaning comes first, in the order window button, exit or dialog, then
// check state; the application's click handler comes last. Other buttons go straight to the
// handler.
void ScreenGuiEngine::widgetEventMouseClick(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, int32_t p_button) {
  if (p_engine == nullptr || p_widget == nullptr) {
    return;
  }
  const GuiEngineLevel& held = handlers(p_engine);
  IButtonWidget<float>* button = zor_asWidgetKind<IButtonWidget<float>>(p_widget, ZOR_BUTTON_WIDGET_CLASS_GUID);
  if (p_button == 1) {
    // Held for the whole block and released at its end; the window, exit and dialog actions all
    // work on this owner, not on the button.
    IWidget<float>* owner = findEventParent(p_widget);
    if (owner != nullptr) {
      const String& name = p_widget->getName();
      bool_t windowButton = FALSE;
      if (owner->findClassGUID(ZOR_FORM_WINDOW_WIDGET_CLASS_GUID)) {
        windowButton = formWindowButton(owner, name);
      } else if (owner->findClassGUID(ZOR_FRAME_WINDOW_WIDGET_CLASS_GUID)) {
        windowButton = frameWindowButton(owner, name);
      }
      if (windowButton) {
        raiseRedraw(p_engine);
      }
      if (button != nullptr && button->getBehavior() == ButtonWidgetBehaviorEnum::EXIT) {
        raiseExit(p_engine, owner);
      } else if (name == "AnyPropertyDialogBoxButton") {
        // The owner is a row that shows an item. The item's container leads to the view, and the
        // handler receives that view and the item instead of the button. Without an item the
        // container stays null and nothing is raised.
        IViewItem<float>* item = findSourceItem(owner);
        ITreeNodeListOfObjects* container = item != nullptr ? findSignalReceiver(owner) : nullptr;
        IWidget<float>* view = findContainerViewOwner(container);
        if (view != nullptr && held.m_widgetEventPropertyDialogBox != nullptr) {
          held.m_widgetEventPropertyDialogBox(view, item);
        }
        releaseHeld(view);
        releaseHeld(container);
      }
      owner->release();
    }
    // A button that itself shows an item ends here: it is neither checked nor passed to the click
    // handler.
    if (button != nullptr && findSourceItem(p_widget) != nullptr) {
      return;
    }
    if (button != nullptr && button->getBehavior() != ButtonWidgetBehaviorEnum::SELECTION) {
      button->setChecked(TRUE, SelectionModeEnum::NONE);
    }
  }
  // Parts unfolded from a widget's look are internal, so their clicks are not reported to the
  // application.
  if (held.m_widgetEventClick != nullptr && !p_widget->isUnfoldedAspect()) {
    held.m_widgetEventClick(p_widget, p_button);
  }
}

// Keeps the clicked widget referenced until the next completed click replaces it or
// raiseDblClickOnLastClick takes it out.
void ScreenGuiEngine::noteCompletedClick(ScreenGuiEngine* p_engine, IWidget<float>* p_widget) {
  if (p_engine != nullptr) {
    zor_replaceHeld(p_engine->getLevel().m_dblClickWidget, p_widget);
  }
}

void ScreenGuiEngine::raiseDblClickOnLastClick(ScreenGuiEngine* p_engine, int32_t p_button) {
  if (p_engine == nullptr) {
    return;
  }
  ScreenGuiEngineLevel& level = p_engine->getLevel();
  IWidget<float>* clicked = level.m_dblClickWidget;
  if (clicked == nullptr) {
    return;
  }
  // The level's reference moves to the local variable before anything is raised. One completed
  // click therefore serves at most one double click, and a handler that notes a new click does not
  // have it overwritten here.
  level.m_dblClickWidget = nullptr;
  HitTestEvent* hit = level.m_hitTestEvent;
  // The pointer must still be over the widget that was clicked, and that widget must still accept
  // input; otherwise the noted click is dropped without an event.
  if (hit != nullptr && hit->getEventParentElement() == static_cast<IElement*>(clicked) &&
      canWidgetTakeInput(p_engine, clicked)) {
    raiseDblClick(p_engine, clicked, p_button);
  }
  clicked->release();
}

void ScreenGuiEngine::widgetEventStepButton(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, int32_t p_button) {
  if (p_engine == nullptr || p_widget == nullptr || p_button != 1) {
    return;
  }
  IWidget<float>* owner = findEventParent(p_widget);
  IScrollBarWidget<float>* bar = zor_asWidgetKind<IScrollBarWidget<float>>(owner, ZOR_SCROLL_BAR_WIDGET_CLASS_GUID);
  if (bar != nullptr) {
    const String& name = p_widget->getName();
    // TRUE steps toward smaller values and FALSE toward larger ones, for both the small and the
    // large change.
    if (name == "SmallChangeSubButton") {
      bar->applySmallChange(TRUE);
    } else if (name == "SmallChangeAddButton") {
      bar->applySmallChange(FALSE);
    } else if (name == "LargeChangeSubButton") {
      bar->applyLargeChange(TRUE);
    } else if (name == "LargeChangeAddButton") {
      bar->applyLargeChange(FALSE);
    }
    // Reported with the bar, not the button, so the new value takes the same path to the bar's
    // owner as other value changes.
    widgetEventValueChanged(p_engine, owner);
  }
  releaseHeld(owner);
}

namespace {

// Hands the value of the scroll bar p_bar named p_name to its owner p_owner, by the owner's kind.
// Answers whether the owner is a scroll client area that took it.
bool_t handScrollValue(ScreenGuiEngine* p_engine, IWidget<float>* p_owner, const String& p_name, double p_value) {
  if (INumberBoxWidget<float>* number =
          zor_asWidgetKind<INumberBoxWidget<float>>(p_owner, ZOR_NUMBER_BOX_WIDGET_CLASS_GUID)) {
    if (p_name == "NumberVStepBar") {
      number->setValue(p_value);
      // Reports the number box in turn, so a step inside a property row also reaches the property
      // item. The recursion ends there because the box is handled as an editor, not as a scroll
      // bar.
      ScreenGuiEngine::widgetEventValueChanged(p_engine, p_owner);
    }
    return FALSE;
  }
  if (ITextBoxWidget<float>* box = zor_asWidgetKind<ITextBoxWidget<float>>(p_owner, ZOR_TEXT_BOX_WIDGET_CLASS_GUID)) {
    if (p_name == "TextHScrollBar") {
      box->setSkipPositionX(wholeLine(p_value), FALSE);
    } else if (p_name == "TextVScrollBar") {
      box->setSkipPositionY(wholeLine(p_value), FALSE);
    }
    return FALSE;
  }
  // The views that scroll their content by an offset, the derived kinds first.
  static const struct {
    GUID_t m_kind;
    const char* m_horizontal;
    const char* m_vertical;
  } kViews[] = {
      {ZOR_MENU_BOX_WIDGET_CLASS_GUID, "MenuBoxHScrollBar", "MenuBoxVScrollBar"},
      {ZOR_PROPERTY_VIEW_WIDGET_CLASS_GUID, "PropertyViewHScrollBar", "PropertyViewVScrollBar"},
      {ZOR_TREE_VIEW_WIDGET_CLASS_GUID, "TreeViewHScrollBar", "TreeViewVScrollBar"},
      {ZOR_LIST_VIEW_WIDGET_CLASS_GUID, "ListViewHScrollBar", "ListViewVScrollBar"},
  };
  const float offset = static_cast<float>(p_value);
  // The first matching kind decides and ends the search. A tree view also answers to the list view
  // kind, so with the list view first its "TreeViewVScrollBar" would be compared with the wrong
  // names and ignored.
  for (const auto& view : kViews) {
    if (!p_owner->findClassGUID(view.m_kind)) {
      continue;
    }
    IListViewWidget<float>* list = zor_asWidgetKind<IListViewWidget<float>>(p_owner, ZOR_LIST_VIEW_WIDGET_CLASS_GUID);
    if (list != nullptr && p_name == view.m_horizontal) {
      list->setOffsetPositionX(offset, FALSE);
    } else if (list != nullptr && p_name == view.m_vertical) {
      list->setOffsetPositionY(offset, FALSE);
    }
    return FALSE;
  }
  IScrollClientAreaWidget<float>* area =
      zor_asWidgetKind<IScrollClientAreaWidget<float>>(p_owner, ZOR_SCROLL_CLIENT_AREA_WIDGET_CLASS_GUID);
  if (area == nullptr) {
    return FALSE;
  }
  if (p_name == "ScrollClientAreaHScrollBar") {
    // Only a scroll client area answers TRUE, which makes the caller raise the scroll and resize
    // events for it.
    area->setOffsetPositionX(offset, FALSE);
    return TRUE;
  }
  if (p_name == "ScrollClientAreaVScrollBar") {
    area->setOffsetPositionY(offset, FALSE);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

// Passes a new value inward first, from scroll bar to owner or from editor to property item, and
// then tells the application about the widget itself. Handlers thus find the owner or item already
// updated.
void ScreenGuiEngine::widgetEventValueChanged(ScreenGuiEngine* p_engine, IWidget<float>* p_widget) {
  if (p_engine == nullptr || p_widget == nullptr) {
    return;
  }
  const GuiEngineLevel& held = handlers(p_engine);
  if (IScrollBarWidget<float>* bar = zor_asWidgetKind<IScrollBarWidget<float>>(p_widget, ZOR_SCROLL_BAR_WIDGET_CLASS_GUID)) {
    IWidget<float>* owner = findEventParent(p_widget);
    if (owner != nullptr) {
      if (handScrollValue(p_engine, owner, p_widget->getName(), bar->getValue()) && !owner->isUnfoldedAspect()) {
        if (held.m_widgetEventScroll != nullptr) {
          held.m_widgetEventScroll(owner);
        }
        if (held.m_widgetEventResize != nullptr) {
          held.m_widgetEventResize(owner);
        }
      }
      owner->release();
    }
  } else if (ITextBoxWidget<float>* editor =
                 zor_asWidgetKind<ITextBoxWidget<float>>(p_widget, ZOR_TEXT_BOX_WIDGET_CLASS_GUID)) {
    // An editor of a property row: the row is its event parent and shows the property's item.
    IWidget<float>* row = findEventParent(p_widget);
    // The item is used without a release, while the row, the container and the view are held and
    // released below.
    IViewItem<float>* item = findSourceItem(row);
    ITreeNodeListOfObjects* container = item != nullptr ? findSignalReceiver(row) : nullptr;
    IWidget<float>* view = findContainerViewOwner(container);
    if (view != nullptr) {
      INumberBoxWidget<float>* number =
          zor_asWidgetKind<INumberBoxWidget<float>>(p_widget, ZOR_NUMBER_BOX_WIDGET_CLASS_GUID);
      if (ITextPropertyItem<float>* text =
              zor_asWidgetKind<ITextPropertyItem<float>>(item, ZOR_TEXT_PROPERTY_ITEM_CLASS_GUID)) {
        // An editor without text stores an empty string in the property.
        const String* shown = editor->getText();
        text->setTextValue(shown != nullptr ? *shown : String());
      } else if (INumberPropertyItem<float>* value =
                     zor_asWidgetKind<INumberPropertyItem<float>>(item, ZOR_NUMBER_PROPERTY_ITEM_CLASS_GUID)) {
        // A number property takes its value only from a number box; text typed in a plain text box
        // is not parsed.
        if (number != nullptr) {
          value->setValue(number->getValue());
        }
      }
      if (held.m_widgetEventChangeItemValue != nullptr) {
        held.m_widgetEventChangeItemValue(view, item);
      }
      view->release();
    }
    releaseHeld(container);
    releaseHeld(row);
  }
  if (held.m_widgetEventChangeValue != nullptr && !p_widget->isUnfoldedAspect()) {
    held.m_widgetEventChangeValue(p_widget);
  }
}

}  // namespace zor
