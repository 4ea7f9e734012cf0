// WaylandDisplayLayoutManager, the display layout under Wayland: a client cannot set modes, so it
// only reports one display per finished compositor output, read from the Wayland display's output
// records. It has no thread: it registers with the display, whose event pump marks the cached
// layout stale and raises the layout-after-change event when an output changes.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/managers/display_layout_manager.h"

namespace zor {

class WaylandSystemDisplay;

struct WaylandDisplayLayoutManagerLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("WaylandDisplayLayoutManager", ZOR_WAYLAND_DISPLAY_LAYOUT_MANAGER_CLASS_GUID)

  WaylandDisplayLayoutManagerLevel() = default;
  WaylandDisplayLayoutManagerLevel(const WaylandDisplayLayoutManagerLevel&) = delete;
  WaylandDisplayLayoutManagerLevel& operator=(const WaylandDisplayLayoutManagerLevel&) = delete;

  void init_This() {}
  // Leaves the display's set of layout managers.
  void release_This();

  // The display the manager registered with, and itself as registered; null while unregistered.
  WaylandSystemDisplay* m_registeredDisplay = nullptr;
  IDisplayLayoutManager* m_registeredManager = nullptr;
};

class WaylandDisplayLayoutManager
    : public ObjectLevelT<WaylandDisplayLayoutManager, DisplayLayoutManager, WaylandDisplayLayoutManagerLevel> {
 public:
  WaylandDisplayLayoutManager() = default;
  ~WaylandDisplayLayoutManager() override { getLevel().release_This(); }
  WaylandDisplayLayoutManager(const WaylandDisplayLayoutManager&) = delete;
  WaylandDisplayLayoutManager& operator=(const WaylandDisplayLayoutManager&) = delete;

  const String& getLibName() const override;
  int32_t getPriority() const override { return 0; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::WAYLAND; }
  bool_t validate() const override { return TRUE; }
  // Registers with the Wayland display; starting twice leaves one registration.
  bool_t start() override;
  // The finished outputs as DISPLAY1, DISPLAY2, ..., read again only when the display marked the
  // cached layout stale.
  bool_t getDisplayLayout(DisplayLayout& p_layout) const override;
  // Changes nothing: marks the layout stale and reports no error.
  bool_t changeDisplayLayout(const DisplayLayout& p_layout, ChangeDisplayLayoutErrorTypeEnum* p_error) override;
};

}  // namespace zor
