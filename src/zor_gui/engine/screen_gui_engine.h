// The screen GUI engine: the GUI engine of one window. It stores itself on the window as the
// event data "ScreenGuiEngine", puts its handlers in front of the window's nine input handlers
// (each serves the page, then calls the handler it replaced with the same arguments) and keeps
// the state those handlers share. Releasing it, or binding it to another window, takes its entry
// and its handlers off the window it held, so the window never calls into an engine that is
// gone. Everything runs on the window's thread, which the binding makes the engine's.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/project/i_element.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/system/i_window.h"
#include "zor_common/system/system_enums.h"
#include "zor_common/project/i_canvas.h"
#include "zor_gui/engine/gui_engine.h"
#include "zor_gui/engine/widget_event_records.h"

namespace zor {

template <typename T>
class ITextBoxWidget;
template <typename T>
class IFormWindowWidget;
template <typename T>
class Widget;
template <typename T>
class TextBoxCaretState;
template <typename T>
class ListViewUpdateState;

// Whether a text box's caret is shown p_sinceBlinkStart nanoseconds after its blink started: during
// the first half of every second, counted in whole milliseconds, before the start as after it (1 ms
// before it is the hidden end of a second).
bool_t zor_isCaretShown(int64_t p_sinceBlinkStart);
// The window's client rectangle in pixels: its logical values times the window's logical to pixel
// and pixel to oversized scalings, truncated toward zero and limited to the int range.
Rect<int> zor_scaleToPixels(IWindow* p_window);

// What the page scan and the physics step ask of a listed widget of a page of T, found once when
// the widget takes its place in the list: a widget's levels, companions and kind are fixed for its
// life, so a turn reads them from here instead of asking the widget's interfaces again. None of
// the pointers is held; the list's own reference keeps them. The kind pointers are null for a
// widget of another kind.
template <typename T>
struct ListedWidget {
  IWidget<T>* m_widget = nullptr;
  Widget<T>* m_level = nullptr;
  // A list view's pending-update state, a text box and its caret state, a form window.
  ListViewUpdateState<T>* m_listState = nullptr;
  ITextBoxWidget<T>* m_textBox = nullptr;
  TextBoxCaretState<T>* m_caret = nullptr;
  IFormWindowWidget<T>* m_form = nullptr;
};

// What the window handlers share. Every pointer but the hit-test event (owned) holds one
// reference, and so does every widget of the list; none of it is copied or saved.
struct ScreenGuiEngineLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("ScreenGuiEngine", ZOR_SCREEN_GUI_ENGINE_CLASS_GUID)

  ScreenGuiEngineLevel() = default;
  ScreenGuiEngineLevel(const ScreenGuiEngineLevel&) = delete;
  ScreenGuiEngineLevel& operator=(const ScreenGuiEngineLevel&) = delete;

  void init_This();
  // Leaves the live records without their engine and takes the engine off its window first, then
  // gives back what the fields hold.
  void release_This();

  // Removes the "ScreenGuiEngine" entry from the held window and gives it back the handlers it
  // had before the binding (a slot the application has filled since keeps its handler), then
  // lets go of the window.
  void detachScreenWindow();
  // The widget list refilled by one page scan of a page of T: holdWidget puts the widget of
  // p_listed at p_index (counted from the scan's first widget) and endWidgets lets go of the
  // p_count kept onwards.
  template <typename T>
  void holdWidget(uint64_t p_index, const ListedWidget<T>& p_listed);
  void endWidgets(uint64_t p_count);
  // The entries beside m_widgets for a page of T: while the list was last filled from such a page,
  // entry i describes m_widgets[i] and there are as many; else there are none.
  template <typename T>
  Array<ListedWidget<T>>& listed() {
    if constexpr (std::is_same_v<T, float>) {
      return m_listedFloat;
    } else {
      return m_listedDouble;
    }
  }

  IWindow* m_screenWindow = nullptr;
  SystemPointerCursorEnum m_pointerCursor = SystemPointerCursorEnum(0);
  bool_t m_inputLocked = FALSE;
  // The widgets of the last page scan that take input, in drawing order. Each scan writes over
  // the last one's in place, so an unchanged page's turn touches no reference count and a page
  // that does not grow allocates nothing.
  Array<IObject*> m_widgets;
  Array<ListedWidget<float>> m_listedFloat;
  Array<ListedWidget<double>> m_listedDouble;
  HitTestEvent* m_hitTestEvent = nullptr;
  int32_t m_pressLeft = 0;
  int32_t m_pressMiddle = 0;
  int32_t m_pressRight = 0;
  int32_t m_pressX = 0;
  int32_t m_pressY = 0;
  int32_t m_dragKind = 0;
  int32_t m_dragZone = 0;
  IWidget<float>* m_pressedWidget = nullptr;
  IElement* m_pressedEventParent = nullptr;
  IElement* m_scrollDragElement = nullptr;
  IWidget<float>* m_mouseOnWidget = nullptr;
  IWidget<float>* m_dblClickWidget = nullptr;
  Rect<float> m_pressRect;
  float m_pressSeparatorPosition = 0.0f;
  float m_pressRotation = 0.0f;
  int64_t m_pressTime = 0;
  int64_t m_repeatTime = 0;
  int64_t m_mouseOnTime = 0;
  IWidget<float>* m_popupWidget = nullptr;
  // A form window of a page of either number type.
  IObject* m_blockingFormWindow = nullptr;
  uint8_t m_keyStates[256] = {};
  Vector2<float> m_pointerPosition;
  WindowButtonEvent_FUNC m_previousEventDblClick = nullptr;
  WindowKeyEvent_FUNC m_previousEventKeyDown = nullptr;
  WindowKeyEvent_FUNC m_previousEventKeyUp = nullptr;
  WindowMouseEvent_FUNC m_previousEventMouseDown = nullptr;
  WindowMouseEvent_FUNC m_previousEventMouseMove = nullptr;
  WindowMouseEvent_FUNC m_previousEventMouseUp = nullptr;
  WindowWheelEvent_FUNC m_previousEventMouseWheel = nullptr;
  WindowMouseEvent_FUNC m_previousEventTimer = nullptr;
  WindowEvent_FUNC m_previousEventResize = nullptr;
  // The widget-event records queued by this engine and not yet released, whatever holds them.
  WidgetEventRecordList m_liveRecords;
};

class ScreenGuiEngine final
    : public ObjectLevelT<ScreenGuiEngine, GuiEngineT<IScreenGuiEngine>, ScreenGuiEngineLevel> {
 public:
  bool_t setScreenWindow(IWindow* p_window) override;
  bool_t isInputLocked() const override;
  void setInputLocked(bool_t p_locked) override;
  bool_t isInputFree() const override;
  bool_t beginIteration() override;
  void endIteration() override;
  bool_t drawPage() override;
  bool_t solvePhysics(int64_t p_x, int64_t p_y) override;
  // Read by other threads under the application's own lock, so it carries no thread check.
  HitTestEvent* getHitTestEvent() const override { return getLevel().m_hitTestEvent; }
  ScreenGuiEngineReserved* getScreenGuiEngineReserved() const override { return getLevelReserved(); }

  // The window handlers that setScreenWindow installs. Each finds its engine as the window's
  // event data "ScreenGuiEngine"; a window without one gets no processing and no forwarding.
  static void eventDblClick(IWindow* p_window, int32_t p_button);
  static void eventKeyDown(IWindow* p_window, uint32_t p_character, SystemKeyEnum p_key);
  static void eventKeyUp(IWindow* p_window, uint32_t p_character, SystemKeyEnum p_key);
  static void eventMouseDown(IWindow* p_window, int32_t p_left, int32_t p_middle, int32_t p_right, int32_t p_x,
                             int32_t p_y);
  static void eventMouseMove(IWindow* p_window, int32_t p_left, int32_t p_middle, int32_t p_right, int32_t p_x,
                             int32_t p_y);
  static void eventMouseUp(IWindow* p_window, int32_t p_left, int32_t p_middle, int32_t p_right, int32_t p_x,
                           int32_t p_y);
  static void eventMouseWheel(IWindow* p_window, int32_t p_step, int32_t p_x, int32_t p_y);
  static void eventTimer(IWindow* p_window, int32_t p_left, int32_t p_middle, int32_t p_right, int32_t p_x,
                         int32_t p_y);
  static void eventResize(IWindow* p_window);

  // The engine bound to p_window, or null.
  static ScreenGuiEngine* findBoundEngine(IWindow* p_window);

  // ---- Drags of form windows and docking separators ----
  // The pointer shape over p_widget where the current hit test lies: a form window's resize zone
  // (when it is sizeable) or a docking layout's separator shows the way it drags, a text box the
  // text beam, anything else the arrow.
  static SystemPointerCursorEnum findDragPointerShape(ScreenGuiEngine* p_engine, IWidget<float>* p_widget);
  // At a left press on p_widget: a form window's move zone (when it is moveable) or resize zone
  // (when it is sizeable), or a docking layout's separator, under the current hit test starts a
  // drag and sets the window's pointer shape; anything else starts none. The press notes the
  // pointer and the widget's rectangle itself.
  static void beginWidgetDrag(ScreenGuiEngine* p_engine, IWidget<float>* p_widget);
  // A captured move to (p_x, p_y) window pixels: the pressed widget's stored rectangle, or its
  // separator, follows the pointer's travel since the press in whole widget units. A size stops at
  // the rectangle's minimum; a separator keeps 64 units from its layout's edges.
  static void stepWidgetDrag(ScreenGuiEngine* p_engine, int32_t p_x, int32_t p_y);

  // ---- Keyboard, timer and resize; text box editing ----
  // Whether p_key is a value of the key table (0 to 254): a key outside it changes no state and
  // only reaches the application.
  static bool_t isTableKey(SystemKeyEnum p_key);
  // A key offered to p_widget: the focused text box edits (its behaviour's characters within its
  // length limit, the control keys, and with Control held A, C and V), then the application hears
  // of the key for any widget.
  static void widgetEventKeyDown(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, uint32_t p_character,
                                 SystemKeyEnum p_key);
  // The steps of widgetEventKeyDown for a focused text box: the key itself, then the shortcuts.
  static void editTextBox(ScreenGuiEngine* p_engine, ITextBoxWidget<float>* p_box, uint32_t p_character,
                          SystemKeyEnum p_key);
  static void applyShortcut(ScreenGuiEngine* p_engine, ITextBoxWidget<float>* p_box, uint32_t p_character,
                            SystemKeyEnum p_key);
  // Queues the key-down record that finishes an edit of p_box after the next frame, then raises
  // ChangeText when p_changeText and asks for a redraw. Unless p_keepSelection, a key whose caret
  // is already known (every event ID but 0) places the selection at once; the records of the
  // box's earlier keys place theirs no more.
  static void queueKeyRecord(ScreenGuiEngine* p_engine, ITextBoxWidget<float>* p_box, uint32_t p_character,
                             uint32_t p_key, bool_t p_extendSelection, bool_t p_keepSelection, uint32_t p_eventID,
                             bool_t p_changeText);
  // A key's selection step: collapsed at the caret, or with Shift held for a key that extends it
  // (p_extendSelection) its end moved to the caret.
  static void placeKeySelection(ScreenGuiEngine* p_engine, ITextBoxWidget<float>* p_box, bool_t p_extendSelection);
  // A button, not of the selection behaviour, that shows a menu item.
  static bool_t isMenuButton(IWidget<float>* p_widget);
  // A menu button whose submenu is open: it keeps its look when the pointer leaves it.
  static bool_t isOpenMenuButton(IWidget<float>* p_widget);
  // The look of a widget neither hovered nor pressed: "OutOfFocus" while it shows the out-of-focus
  // look, else "Normal", and "Normal" when its aspect lacks the first.
  static void showIdleLook(IWidget<float>* p_widget);
  // The auto-repeat of the pressed widget while its button is held on it: a step once the press
  // is more than 400 ms old, then one each time more than 50 ms have passed since the last.
  static void repeatHeldButton(ScreenGuiEngine* p_engine, int32_t p_left, int32_t p_middle, int32_t p_right);
  // A tick with no button held: when the pointer at (p_x, p_y) is off the window, the hovered
  // widget loses its hover look (an open menu button keeps it) and is let go.
  static void dropHoverOutsideWindow(ScreenGuiEngine* p_engine, IWindow* p_window, int32_t p_x, int32_t p_y);

  // The first time the page scan meets a widget: its look is refreshed after the next frame and
  // the application hears of its Load. A widget of an unfolded aspect gets neither.
  static void raiseLoad(ScreenGuiEngine* p_engine, IWidget<float>* p_widget);
  // A widget whose size changed: a text box refreshes its look, a list view (not a menu box) its
  // scroll bars, now and after the next frame, a scroll client area its look, likewise; a menu box
  // open as a popup is placed again inside the window's client area in pixels; then the Resize
  // handler and the redraw request.
  // A double page's widget does the same but for what hands the application float widgets: the
  // records queued after the frame, the popup placement and the Resize handler.
  template <typename T>
  static void raiseResize(ScreenGuiEngine* p_engine, IWidget<T>* p_widget);

  // ---- Input gates, lookups from an element to its widget, plain raisers ----
  // Terms the handlers share: a widget's event parent is the widget its events belong to,
  // getParentWidget(getEventParentCount()), none for a count of 0; its source item is the view item
  // it was made to show, none for an ordinary widget; the signal receiver of an element is the
  // ancestor getSignalEventToParent() levels up. Whatever these hand out with a reference the
  // caller releases.
  static IWidget<float>* findEventParent(IWidget<float>* p_widget);
  static IViewItem<float>* findSourceItem(IWidget<float>* p_widget);
  static ITreeNodeListOfObjects* findSignalReceiver(IElement* p_element);
  // The widget whose items a container view element shows: the view's signal receiver, or the
  // parent of that receiver when it is a multi-aspect element; held, or null.
  static IWidget<float>* findContainerViewOwner(ITreeNodeListOfObjects* p_container);
  // For a button that shows a list item inside a list view's container view: the list view, held,
  // and the container view, held, into *p_container when it is not null. Null for any other widget.
  static IWidget<float>* findItemListView(IWidget<float>* p_button, ITreeNodeListOfObjects** p_container);
  // Whether the widget's element, or one above it, has its focus locked.
  static bool_t isFocusIgnored(IWidget<float>* p_widget);

  // A widget whose focus is ignored is never out of focus for input.
  static bool_t isOutOfFocusForInput(IWidget<float>* p_widget);
  // Whether p_widget lies inside the open popup or one of the popups it opened in turn; a member
  // of the chain itself does not.
  static bool_t isInsidePopupChain(ScreenGuiEngine* p_engine, IWidget<float>* p_widget);
  static bool_t isInsideBlockingFormWindow(ScreenGuiEngine* p_engine, IWidget<float>* p_widget);
  // The input gate. Nothing passes while input is locked; an open popup confines input to its
  // chain, else a blocking form window to itself; a widget that is not functional passes only
  // where its focus is ignored.
  static bool_t canWidgetTakeInput(ScreenGuiEngine* p_engine, IWidget<float>* p_widget);
  // The gate for a hit test: a hit whose event goes to no widget passes.
  static bool_t canHitTakeInput(ScreenGuiEngine* p_engine, HitTestEvent* p_hit);
  // The element itself when it is a widget, else the nearest widget above it; held.
  static IWidget<float>* findOwnerWidget(IElement* p_element);
  // The nearest widget, p_widget included, whose pointer input goes raw to the application: its
  // focus is ignored, it is not part of a look and shows no item. The built-in scroll bars of the
  // scrolling widgets and the page tabs of tab strips have none. Held.
  static IWidget<float>* findClientViewHost(IWidget<float>* p_widget);

  // The plain raisers: nothing without an engine or a widget, and an application handler is called
  // only when it is set and the widget is not part of a look.
  // DblClick, then for a list-item button DblClickItem with its list view and the view's checked
  // items (null when none is checked).
  static void raiseDblClick(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, int32_t p_button);
  static void raiseKeyUp(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, uint32_t p_character,
                         SystemKeyEnum p_key);
  static void raiseChangeText(ScreenGuiEngine* p_engine, IWidget<float>* p_widget);
  // ExitItem for a list-item button (its list view and item), then Exit, then the redraw request.
  static void raiseExit(ScreenGuiEngine* p_engine, IWidget<float>* p_widget);
  static void raiseClientViewMouseDown(ScreenGuiEngine* p_engine, IWidget<float>* p_widget,
                                       IElement2D<float>* p_element, int32_t p_left, int32_t p_middle,
                                       int32_t p_right, int32_t p_x, int32_t p_y);
  // Reaches the application for a widget of a look too, then with neither widget nor element.
  static void raiseClientViewMouseMove(ScreenGuiEngine* p_engine, IWidget<float>* p_widget,
                                       IElement2D<float>* p_element, int32_t p_left, int32_t p_middle,
                                       int32_t p_right, int32_t p_x, int32_t p_y);
  static void raiseClientViewMouseUp(ScreenGuiEngine* p_engine, IWidget<float>* p_widget,
                                     IElement2D<float>* p_element, int32_t p_left, int32_t p_middle,
                                     int32_t p_right, int32_t p_x, int32_t p_y);
  static void raiseClientViewTimer(ScreenGuiEngine* p_engine, IWidget<float>* p_widget,
                                   IElement2D<float>* p_element, int32_t p_left, int32_t p_middle,
                                   int32_t p_right, int32_t p_x, int32_t p_y);

  // ---- Widget behaviours the engine carries out itself ----
  // A press. A left one starts a slide on a scroll bar's slide button, asks the next frame for the
  // character under the pointer in a text box (unless the box already waits for a feedback), opens
  // a combo box's drop-down, and on a button opens or closes a tree item, checks a selection
  // button with the keys' selection mode or opens a menu item's submenu. Then MouseDown.
  static void raiseMouseDown(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, int32_t p_left, int32_t p_middle,
                             int32_t p_right, int32_t p_x, int32_t p_y);
  // One wheel turn of p_delta steps: three lines a step of a multi-line text box, three scroll
  // steps of a list view or menu box (of the list view that shows an item button), never above
  // the start. Then MouseWheel. TRUE when the widget took the wheel; a widget whose focus is
  // ignored takes nothing and raises nothing.
  static bool_t raiseMouseWheel(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, int32_t p_delta, int32_t p_x,
                                int32_t p_y);
  // A timer tick over p_widget: an entry of an open menu hovered for more than 0.4 s opens its
  // submenu, or closes the open one when it has none. Then Timer.
  static void raiseTimer(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, int32_t p_left, int32_t p_middle,
                         int32_t p_right, int32_t p_x, int32_t p_y);
  // The selection of p_owner became p_items: a combo box that edits a property row first hands its
  // choice to the row's item (ChangeItemValue for the view). Then SelectedItems for the owner.
  static void raiseSelectedItems(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, IWidget<float>* p_owner,
                                 IListOfObjects* p_items);
  // The menu box, exactly of that class and held, whose container view shows the entry p_widget;
  // null for any other widget.
  static IWidget<float>* findEntryMenuBox(IWidget<float>* p_widget);
  // The item of the submenu p_menu has open, or null.
  static ITreeNodeListOfObjects* findOpenSubmenuItem(IWidget<float>* p_menu);
  // Opens the submenu of p_item (which has children) next to its entry p_entry of p_menu; the menu
  // becomes the open popup when none is open.
  static void openSubmenu(ScreenGuiEngine* p_engine, IWidget<float>* p_menu, IWidget<float>* p_entry,
                          IViewItem<float>* p_item);

  // ---- Click actions and value propagation ----
  // A click completed on p_widget: the window buttons of form and frame windows, exit buttons, the
  // dialog button of a property row and the check state of buttons, then Click (not for a button
  // made for an item).
  static void widgetEventMouseClick(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, int32_t p_button);
  // One step of a scroll bar's step button (left button only), then the scroll bar's value change.
  static void widgetEventStepButton(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, int32_t p_button);
  // p_widget's value changed: a scroll bar hands it to its owner, a property row's editor to the
  // row's item. Then ChangeValue.
  static void widgetEventValueChanged(ScreenGuiEngine* p_engine, IWidget<float>* p_widget);

  // A click completed on p_widget: it is held as the widget a double click may reach.
  static void noteCompletedClick(ScreenGuiEngine* p_engine, IWidget<float>* p_widget);
  // The window reports a double click for two presses of a button in quick succession wherever
  // they were: it reaches the widget of the last completed click (raiseDblClick) only while the
  // pointer's hit is on that widget and it takes input. Either way that widget is let go.
  static void raiseDblClickOnLastClick(ScreenGuiEngine* p_engine, int32_t p_button);

  // ---- Pointer tracking on widgets ----
  // The pointer moved over p_widget, or with p_widget pressed: during a left press a slide follows
  // it, a page tab dragged onto another takes its place, a text box's selection follows it
  // (scrolling above and below the box); inside an open menu the hover time restarts. Then
  // MouseMove.
  static void widgetEventMouseMove(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, int32_t p_left,
                                   int32_t p_middle, int32_t p_right, int32_t p_x, int32_t p_y);
  // The release of the pressed p_widget: a slide settles, a leaf entry of a menu released upon is
  // chosen, and the open popup closes. Then MouseUp.
  static void widgetEventMouseUp(ScreenGuiEngine* p_engine, IWidget<float>* p_widget, int32_t p_left,
                                 int32_t p_middle, int32_t p_right, int32_t p_x, int32_t p_y);

  // Queues p_record (given up) for the end of the next frame with p_feedback. For the records of
  // a text box's press, drag and keys (p_pending) the widget's pending flag is set; when the event
  // cannot be queued (its engine gone, no illustrator, or no graphics context behind it) the record
  // is released and the flag cleared, so the box never waits for a feedback that will not come.
  static bool_t queueWidgetEvent(WidgetEventData* p_record, EndFrameCallback_FUNC p_feedback, bool_t p_pending);

  // The feedbacks of the widget-event records, called with their record by the graphics context
  // at the end of the frame. A record whose engine has gone does nothing; an event ID a feedback
  // does not know is logged and ignored; a widget of another kind, or one no page holds any more,
  // is left alone.
  // 0 and 1: the widget's look is refreshed.
  static void widgetEventLoadFeedback(RefCountedData* p_data);
  // 0: a list view takes its scroll bars from the laid-out content, a scroll client area refreshes
  // its look.
  static void widgetEventResizeFeedback(RefCountedData* p_data);
  // A press in a text box: 0 moves the caret to the character under the pointer, 1 collapses the
  // selection there (unless a key after the press placed it since) and gives the box the focus.
  static void widgetEventMouseDownFeedback(RefCountedData* p_data);
  // A drag in a text box: 0 moves the caret and the selection's end under the pointer, 1 scrolls
  // so that the caret keeps its margin.
  static void widgetEventMouseMoveFeedback(RefCountedData* p_data);
  // A key in a text box: 0 (caret move) and 1 (text change) take the frame's result, 2 and 3
  // place the selection (unless a newer key of the box placed it since) and scroll to the caret.
  static void widgetEventKeyDownFeedback(RefCountedData* p_data);

 private:
  // The GUI engine's level beneath this one: the engines, the page, the handlers.
  GuiEngineLevel& engines() const {
    return const_cast<GuiEngineLevel&>(GuiEngineT<IScreenGuiEngine>::getLevel());
  }
  // The common head of the iteration steps: FALSE, logged under p_function, without the three
  // engines or without a page.
  bool_t checkIterationHead(const char* p_function) const;
  // The redraw handler, when the application set one.
  static void raiseRedraw(ScreenGuiEngine* p_engine);
  // A left press on a button: a tree item's opener, a selection, a menu item's submenu.
  static void pressButton(ScreenGuiEngine* p_engine, IButtonWidget<float>* p_button, IWidget<float>* p_widget);
  // During a left press: the dragged page tab takes the place of the tab under the pointer in the
  // same strip.
  static void dragTab(ScreenGuiEngine* p_engine, IWidget<float>* p_widget);
  // The selection of the pressed text box follows the pointer, scrolling when it is above or below.
  static void selectByDrag(ScreenGuiEngine* p_engine, ITextBoxWidget<float>* p_box, int32_t p_left, int32_t p_middle,
                           int32_t p_right, int32_t p_x, int32_t p_y);
  // A release on the leaf entry p_entry of p_menu chooses it for the popup's owner, listed in
  // p_chosen for the selection event.
  static void chooseMenuEntry(ScreenGuiEngine* p_engine, IWidget<float>* p_entry, IWidget<float>* p_menu,
                              IViewItem<float>* p_item, IListOfObjects* p_chosen);
  // The application's handlers, for the raisers.
  static const GuiEngineLevel& handlers(ScreenGuiEngine* p_engine) { return p_engine->engines(); }
  // A copy of p_record with p_eventID queued again with p_feedback: the next pass of its event.
  template <typename R>
  static void requeue(const R* p_record, EndFrameCallback_FUNC p_feedback, uint32_t p_eventID);
  // The page scan of endIteration over the page's unfolded list, whatever its number type.
  template <typename T>
  void scanPage(ICanvas<T>* p_page);
  // What solvePhysics does for each widget of the list of a page of T, whose widgets it holds:
  // their pending resizes and carets. Answers the first blocking form window, or null.
  template <typename T>
  IObject* solveWidgets();
  // The caret of the listed text box p_listed: it blinks while the box is in focus and editable.
  template <typename T>
  void solveCaret(const ListedWidget<T>& p_listed);
  // Queues a refresh of p_widget's look for the end of the next frame, and asks for that frame.
  void refreshAfterFrame(IWidget<float>* p_widget);
};

}  // namespace zor
