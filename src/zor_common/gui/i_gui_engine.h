// IGuiEngine: the engine that runs one GUI page. It holds the three engines a page needs (the
// compositor, which lays the page out; the illustrator, which draws it; the tester, which finds
// what lies under the pointer), each with one reference, the current page, with one reference,
// and the table of handlers through which the application hears of widget events. A handler gets
// no context pointer: only the widget and the event's values; a null handler is not called. The
// handlers of activate, deactivate, got focus, lost focus, unload and the two extra events are
// stored but no event calls them. Its own operations follow IObject's; later ones are only
// appended.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/math/vector2.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

class ICompositorEngine;
class IIllustratorEngine;
class IListOfObjects;
class IScene;
class ITesterEngine;
struct PointerFeedbackQuery;
enum class SystemKeyEnum : int32_t;
template <typename T>
class IElement2D;
template <typename T>
class IWidget;

// Handed out as the root companion.
typedef ObjectReserved GuiEngineReserved;

// The widget handlers: the widget on which the event happened, then the event's values. The five
// integers of a pointer or timer event are the window event's (left, middle, right, x, y), the
// three of a wheel event its step and position; an item is the list, tree or property item the
// event concerns (null where none), a client-view element the element under the pointer (or
// null).
typedef void (*WidgetEvent_FUNC)(IWidget<float>* p_widget);
typedef void (*WidgetButtonEvent_FUNC)(IWidget<float>* p_widget, int32_t p_button);
typedef void (*WidgetKeyEvent_FUNC)(IWidget<float>* p_widget, uint32_t p_character, SystemKeyEnum p_key);
typedef void (*WidgetMouseEvent_FUNC)(IWidget<float>* p_widget, int32_t p_left, int32_t p_middle, int32_t p_right,
                                      int32_t p_x, int32_t p_y);
typedef void (*WidgetWheelEvent_FUNC)(IWidget<float>* p_widget, int32_t p_step, int32_t p_x, int32_t p_y);
typedef void (*WidgetItemEvent_FUNC)(IWidget<float>* p_widget, IObject* p_item);
typedef void (*WidgetItemButtonEvent_FUNC)(IWidget<float>* p_widget, IObject* p_item, int32_t p_button);
typedef void (*WidgetItemsEvent_FUNC)(IWidget<float>* p_widget, const IListOfObjects* p_items);
typedef void (*WidgetClientViewEvent_FUNC)(IWidget<float>* p_widget, IElement2D<float>* p_element, int32_t p_left,
                                           int32_t p_middle, int32_t p_right, int32_t p_x, int32_t p_y);
typedef void (*RedrawEvent_FUNC)();
// The function the illustrator engine calls back with its data once the frame is drawn; the same
// type as the graphics context's end-of-frame callback.
typedef void (*EndFrameCallback_FUNC)(RefCountedData* p_data);

// The handler table, in table order: p_do(p_x, name, handler type) for each handler, p_x passed
// through, so the engine declares its fields and the interface its setters from one list.
#define ZOR_GUI_ENGINE_HANDLERS(p_do, p_x) \
  p_do(p_x, Activate, WidgetEvent_FUNC) \
  p_do(p_x, Deactivate, WidgetEvent_FUNC) \
  p_do(p_x, Click, WidgetButtonEvent_FUNC) \
  p_do(p_x, DblClick, WidgetButtonEvent_FUNC) \
  p_do(p_x, GotFocus, WidgetEvent_FUNC) \
  p_do(p_x, LostFocus, WidgetEvent_FUNC) \
  p_do(p_x, KeyDown, WidgetKeyEvent_FUNC) \
  p_do(p_x, KeyUp, WidgetKeyEvent_FUNC) \
  p_do(p_x, Load, WidgetEvent_FUNC) \
  p_do(p_x, Unload, WidgetEvent_FUNC) \
  p_do(p_x, MouseDown, WidgetMouseEvent_FUNC) \
  p_do(p_x, MouseMove, WidgetMouseEvent_FUNC) \
  p_do(p_x, MouseUp, WidgetMouseEvent_FUNC) \
  p_do(p_x, MouseWheel, WidgetWheelEvent_FUNC) \
  p_do(p_x, ChangeText, WidgetEvent_FUNC) \
  p_do(p_x, ChangeValue, WidgetEvent_FUNC) \
  p_do(p_x, Extra1, WidgetEvent_FUNC) \
  p_do(p_x, ChangeItemValue, WidgetItemEvent_FUNC) \
  p_do(p_x, PropertyDialogBox, WidgetItemEvent_FUNC) \
  p_do(p_x, OpenOrCloseItem, WidgetItemEvent_FUNC) \
  p_do(p_x, Timer, WidgetMouseEvent_FUNC) \
  p_do(p_x, Extra2, WidgetEvent_FUNC) \
  p_do(p_x, Resize, WidgetEvent_FUNC) \
  p_do(p_x, Scroll, WidgetEvent_FUNC) \
  p_do(p_x, Exit, WidgetEvent_FUNC) \
  p_do(p_x, ExitItem, WidgetItemEvent_FUNC) \
  p_do(p_x, SelectedItems, WidgetItemsEvent_FUNC) \
  p_do(p_x, DblClickItem, WidgetItemButtonEvent_FUNC) \
  p_do(p_x, ClientViewMouseDown, WidgetClientViewEvent_FUNC) \
  p_do(p_x, ClientViewMouseMove, WidgetClientViewEvent_FUNC) \
  p_do(p_x, ClientViewMouseUp, WidgetClientViewEvent_FUNC) \
  p_do(p_x, ClientViewTimer, WidgetClientViewEvent_FUNC) \
  p_do(p_x, Redraw, RedrawEvent_FUNC)

#define ZOR_GUI_ENGINE_HANDLER_SETTER(X, p_name, p_type) \
  X(PLAIN, void, setWidgetEvent##p_name, (p_type p_handler), (p_handler), )

// The setters of the handler table, in table order.
#define ZOR_GUI_ENGINE_HANDLER_OPERATIONS(X) ZOR_GUI_ENGINE_HANDLERS(ZOR_GUI_ENGINE_HANDLER_SETTER, X)

// The engine setters take a reference to the new engine (null allowed), release the one held and
// answer TRUE. The four graphics feedback operations pass through to the illustrator engine and
// answer FALSE or null without one. setCurrentGuiPage holds the new page (null allowed), releases
// the old one, then hands the page to the compositor, the illustrator and the tester, in this
// order, each only when set.
#define ZOR_GUI_ENGINE_OPERATIONS(X)                                                                      \
  X(PLAIN, bool_t, setCompositorEngine, (ICompositorEngine* p_engine), (p_engine), )                     \
  X(PLAIN, bool_t, setIllustratorEngine, (IIllustratorEngine* p_engine), (p_engine), )                   \
  X(PLAIN, bool_t, setTesterEngine, (ITesterEngine* p_engine), (p_engine), )                             \
  /* TRUE when all three engines are set. */                                                             \
  X(PLAIN, bool_t, isProperlyConfigured, (), (), const)                                                  \
  ZOR_GUI_ENGINE_HANDLER_OPERATIONS(X)                                                                   \
  /* Replaces the illustrator's pending request with one made of the three values. */                   \
  X(PLAIN, bool_t, setGraphicsFeedbackRequest, (const Vector2<float>& p_position, int32_t p_value, bool_t p_flag), \
    (p_position, p_value, p_flag), )                                                                     \
  /* Hands the pending request to the caller, who frees it; the illustrator keeps none. */              \
  X(PLAIN, PointerFeedbackQuery*, takeGraphicsFeedbackRequest, (), (), )                                 \
  /* Still owned by the illustrator. */                                                                  \
  X(PLAIN, const PointerFeedbackQuery*, getGraphicsFeedbackRequest, (), (), const)                       \
  /* Called back with p_data after the frame is drawn. */                                                \
  X(PLAIN, bool_t, queueGraphicsFeedback, (EndFrameCallback_FUNC p_feedback, RefCountedData* p_data),     \
    (p_feedback, p_data), )                                                                              \
  /* Null without a page; p_addRef adds a reference for the caller. */                                   \
  X(PLAIN, IScene*, getCurrentGuiPage, (bool_t p_addRef), (p_addRef), const)                             \
  X(PLAIN, void, setCurrentGuiPage, (IScene* p_page), (p_page), )                                        \
  X(PLAIN, GuiEngineReserved*, getGuiEngineReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IGuiEngine, IObject, ZOR_GUI_ENGINE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IGuiEngine, "GuiEngine", Gui, GUI_ENGINE)
