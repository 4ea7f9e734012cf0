// The monitor layout of the desktop, read and changed from a thread of its own: the server answers
// a viewer's layout request with getDisplayLayout and applies a viewer's layout with
// changeDisplayLayout.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/system/i_screen_capture.h"
#include "zor_common/system/system_enums.h"
#include "zor_common/text/string.h"

namespace zor {

class IDisplayLayoutManager;
class ISystemDisplay;

typedef void (*DisplayLayoutEvent_FUNC)(IDisplayLayoutManager* p_manager);

// The manager's layout cache: an implementation reads the layout from the display server only
// while it is marked outdated (as it is from construction), stores it here and clears the mark.
// Frozen order.
class DisplayLayoutManagerReserved {
 public:
  virtual ~DisplayLayoutManagerReserved() = 0;

  // Copied under the manager's lock.
  virtual void setDisplayLayout(const DisplayLayout& p_layout) = 0;
  virtual bool_t isLayoutOutdated() = 0;
  virtual void setLayoutOutdated(bool_t p_outdated) = 0;
  virtual void init_This() = 0;
  virtual void release_This() = 0;
  virtual void destroy() = 0;
};

inline DisplayLayoutManagerReserved::~DisplayLayoutManagerReserved() {}

#define ZOR_DISPLAY_LAYOUT_MANAGER_OPERATIONS(X)                                                                       \
  ZOR_SYSTEM_BACK_END_HEAD_OPERATIONS(X)                                                                               \
  X(PLAIN, ISystemDisplay*, getSystemDisplay, (), (), const)                                                           \
  /* Retained. */                                                                                                      \
  X(PLAIN, void, setSystemDisplay, (ISystemDisplay * p_display), (p_display), )                                        \
  X(CHECKED, bool_t, start, (), (), )                                                                                  \
  X(PLAIN, void, signalDesktopSwitch, (), (), )                                                                        \
  /* A copy of the current layout. */                                                                                  \
  X(CHECKED, bool_t, getDisplayLayout, (DisplayLayout & p_layout), (p_layout), const)                                  \
  /* The reason of a failure goes through p_error when it is not null. */                                              \
  X(CHECKED, bool_t, changeDisplayLayout, (const DisplayLayout& p_layout, ChangeDisplayLayoutErrorTypeEnum* p_error),  \
    (p_layout, p_error), )                                                                                             \
  X(PLAIN, DisplayLayoutEvent_FUNC, getEventLayoutBeforeChange, (), (), )                                              \
  /* Run on the manager's thread before it replaces its stored layout, and after. */                                   \
  X(PLAIN, void, setEventLayoutBeforeChange, (DisplayLayoutEvent_FUNC p_event), (p_event), )                           \
  X(PLAIN, DisplayLayoutEvent_FUNC, getEventLayoutAfterChange, (), (), )                                               \
  X(PLAIN, void, setEventLayoutAfterChange, (DisplayLayoutEvent_FUNC p_event), (p_event), )                            \
  X(PLAIN, void*, getUserData, (), (), const)                                                                          \
  X(PLAIN, void, setUserData, (void* p_userData), (p_userData), )                                                      \
  X(PLAIN, DisplayLayoutManagerReserved*, getDisplayLayoutManagerReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDisplayLayoutManager, IObject, ZOR_DISPLAY_LAYOUT_MANAGER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IDisplayLayoutManager, "DisplayLayoutManager", System, DISPLAY_LAYOUT_MANAGER)
