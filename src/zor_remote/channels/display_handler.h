// The server's hub between its displays and the connections that stream them: it owns the display
// layout manager of the system display, one screen grabber per active monitor of the layout and
// the pointer cursor grabber, rebuilds the screen grabbers when the layout changes, and hands every
// grabbed screen, cursor and pointer position to every registered slicer, one per streaming
// connection. It hands each on without waiting for the slicer: a slow connection bounds its own
// slicer, never the grabbers' threads. One handler serves every connection of a server.
//
// Its four locks guard its own tables only, and are never held together: no manager, grabber or
// slicer is called under one of them, since their threads (which a start, restart or release
// runs or joins) and the manager's layout callbacks take them. Each is called on a reference
// taken under its lock.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/remote/remote_configuration_settings.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/system/i_display_layout_manager.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_remote/messages/remote_class_level.h"

namespace zor {

struct DisplayHandlerLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IDisplayHandler)

  // Each pointer holds one reference. The grabber map exists from start on; a start that finds
  // it refuses.
  IDisplayLayoutManager* m_layoutManager = nullptr;
  Mutex m_layoutManagerMutex;
  HashMap<String, IScreenGrabber*>* m_screenGrabbers = nullptr;
  Mutex m_screenGrabbersMutex;
  IPointerCursorGrabber* m_pointerCursorGrabber = nullptr;
  Mutex m_pointerCursorGrabberMutex;
  List<ISlicer*> m_slicers;
  Mutex m_slicersMutex;
  DisplayServerRemoteSettings m_displaySettings;
  ISystemDisplay* m_systemDisplay = nullptr;

  void init_This() {}
  void release_This();
};

class DisplayHandler : public WrapperLevelT<DisplayHandler, WObjectT<IDisplayHandler, IObject>, DisplayHandlerLevel> {
 public:
  // The grabbers' and the layout manager's threads call this handler until they are joined: they
  // are ended here, while the handler's operations are still its own, and not from the base
  // classes' destructors, where they no longer are. The level's release then finds nothing left.
  ~DisplayHandler() override { getLevel().release_This(); }
  bool_t start(ISystemDisplay* p_display) override;
  void signalScreenCapture(const String& p_monitor) override;
  void signalScreenReset(const String& p_monitor) override;
  void signalDesktopSwitch() override;
  bool_t pushBackSlicer(ISlicer* p_slicer) override;
  bool_t removeSlicer(ISlicer* p_slicer) override;
  bool_t getDisplayLayout(DisplayLayout& p_layout, Rect<int>& p_bounds) const override;
  bool_t changeDisplayLayout(const DisplayLayout& p_layout, ChangeDisplayLayoutErrorTypeEnum* p_error) override;
  // False for a monitor without grabber.
  bool_t updateLastScreenData(const String& p_monitor) override;
  bool_t updateLastPointerCursorData(ISlicer* p_slicer) override;
  void updateScreenData(const String& p_monitor, IScreenData* p_data) override;
  void updatePointerCursorData(const String& p_monitor, IPointerCursorData* p_data) override;
  void updatePointerPosition(const Vector2<double>& p_position) override;
  // Every slicer's connection tells its viewer.
  void sendLayoutChangedEvent() override;
  bool_t isCaptureAvailable(const String& p_monitor) const override;
  bool_t hasAtLeastOneSlicer(const String& p_monitor) const override;
  // False for a monitor without grabber, the adapter left as it was.
  bool_t getAdapter(const String& p_monitor, MonitorAdapter& p_adapter) const override;
  const DisplayServerRemoteSettings& getDisplaySettings() const override { return getLevel().m_displaySettings; }
  void setDisplaySettings(const DisplayServerRemoteSettings& p_settings) override;
  ISystemDisplay* getSystemDisplay() const override { return getLevel().m_systemDisplay; }
  DisplayHandlerReserved* getDisplayHandlerReserved() const override { return getLevelReserved(); }

  // The layout manager's callbacks; the handler is the manager's user data.
  static void eventLayoutBeforeChange(IDisplayLayoutManager* p_displayLayoutManager);
  static void eventLayoutAfterChange(IDisplayLayoutManager* p_displayLayoutManager);

 private:
  bool_t clearScreenGrabbers();
  bool_t reconfigureScreenGrabbers();
  // The monitor's grabber with a reference of the caller's own, or null.
  IScreenGrabber* takeScreenGrabber(const String& p_monitor) const;
  // A copy of the slicer list, each slicer with a reference of the caller's own, so that no slicer
  // is called under the slicer mutex.
  void takeSlicers(List<ISlicer*>& p_slicers) const;
};

}  // namespace zor
