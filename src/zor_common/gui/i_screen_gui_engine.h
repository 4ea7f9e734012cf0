// IScreenGuiEngine: a GUI engine bound to one window. It turns the window's input into widget
// events, runs the page's iteration each frame and draws it; the viewer creates one by class GUID
// and keeps it as an IGuiEngine. The engine and page checks of beginIteration and drawPage and
// every refusal of setScreenWindow are logged under "gui" at the WARN level, and a failed call
// changes nothing else. Its own operations follow IGuiEngine's; later ones are only appended.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/gui/i_gui_engine.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

class HitTestEvent;
class IWindow;

// Handed out as the root companion.
typedef ObjectReserved ScreenGuiEngineReserved;

#define ZOR_SCREEN_GUI_ENGINE_OPERATIONS(X)                                                       \
  /* Stores itself on the window as the event data "ScreenGuiEngine" (one engine per window), */  \
  /* holds the window and puts its handlers in front of the window's, which it calls after */     \
  /* serving the page. FALSE for a null window or one that has an engine already. */             \
  X(CHECKED, bool_t, setScreenWindow, (IWindow* p_window), (p_window), )                         \
  X(PLAIN, bool_t, isInputLocked, (), (), const)                                                 \
  /* While set, no input reaches any widget. */                                                  \
  X(PLAIN, void, setInputLocked, (bool_t p_locked), (p_locked), )                                \
  /* TRUE when the input is not locked and no widget has taken it for itself: the viewer */      \
  /* forwards input to the remote machine only then. */                                          \
  X(PLAIN, bool_t, isInputFree, (), (), const)                                                   \
  X(CHECKED, bool_t, beginIteration, (), (), )                                                   \
  X(PLAIN, void, endIteration, (), (), )                                                         \
  X(CHECKED, bool_t, drawPage, (), (), )                                                         \
  /* The hit test of the pointer against the page; its event is kept until the next pass. */   \
  X(PLAIN, bool_t, solvePhysics, (int64_t p_x, int64_t p_y), (p_x, p_y), )                       \
  /* The kept event, or null; no reference for the caller. */                                    \
  X(PLAIN, HitTestEvent*, getHitTestEvent, (), (), const)                                        \
  X(PLAIN, ScreenGuiEngineReserved*, getScreenGuiEngineReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IScreenGuiEngine, IGuiEngine, ZOR_SCREEN_GUI_ENGINE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IScreenGuiEngine, "ScreenGuiEngine", Gui, SCREEN_GUI_ENGINE)
