// DisplayLayoutManager, what every layout manager shares: the current layout under its lock, the
// mark that says it must be read again, the display, the two callbacks and their user data, with
// the defaults of a manager that reads no layout (its priority INT32_MIN is never chosen). A back
// end's getDisplayLayout reads the display server only while the mark is set, stores what it read
// through the companion and clears the mark; whatever learns of a change sets it again.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/system/i_display_layout_manager.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/system_reserved.h"

namespace zor {

struct DisplayLayoutManagerLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("DisplayLayoutManager", ZOR_DISPLAY_LAYOUT_MANAGER_CLASS_GUID)

  DisplayLayoutManagerLevel() = default;
  DisplayLayoutManagerLevel(const DisplayLayoutManagerLevel&) = delete;
  DisplayLayoutManagerLevel& operator=(const DisplayLayoutManagerLevel&) = delete;

  // No display, user data or callbacks; the layout marked outdated, so the first read asks the
  // display server.
  void init_This();
  // The layout cleared and the display released.
  void release_This();

  // The manager's thread writes it, other threads read copies.
  DisplayLayout m_displayLayout;
  Mutex m_mutex;
  // 1 while the layout must be read again.
  Atomic<uint32_t> m_layoutOutdated;
  ISystemDisplay* m_systemDisplay = nullptr;
  void* m_userData = nullptr;
  DisplayLayoutEvent_FUNC m_eventLayoutBeforeChange = nullptr;
  DisplayLayoutEvent_FUNC m_eventLayoutAfterChange = nullptr;
};

template <typename Owner>
class DisplayLayoutManagerReservedT final : public DisplayLayoutManagerReserved {
 public:
  explicit DisplayLayoutManagerReservedT(Owner* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }
  ~DisplayLayoutManagerReservedT() override {}
  DisplayLayoutManagerReservedT(const DisplayLayoutManagerReservedT&) = delete;
  DisplayLayoutManagerReservedT& operator=(const DisplayLayoutManagerReservedT&) = delete;

  void setDisplayLayout(const DisplayLayout& p_layout) override {
    LockGuard<Mutex> guard(level().m_mutex);
    level().m_displayLayout = p_layout;
  }
  bool_t isLayoutOutdated() override { return level().m_layoutOutdated.get() == 1 ? TRUE : FALSE; }
  void setLayoutOutdated(bool_t p_outdated) override { level().m_layoutOutdated.exchange(p_outdated ? 1u : 0u); }
  void init_This() override { level().init_This(); }
  void release_This() override { level().release_This(); }
  void destroy() override { delete this; }

 private:
  DisplayLayoutManagerLevel& level() { return m_object->getOwnLevel(); }

  Owner* m_object;
};

class DisplayLayoutManager : public ObjectLevelT<DisplayLayoutManager, ObjectT<IDisplayLayoutManager>,
                                                 DisplayLayoutManagerLevel, DisplayLayoutManagerReservedT> {

 public:
  const String& getLibName() const override;
  int32_t getPriority() const override { return INT32_MIN; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::NONE; }
  bool_t validate() const override { return FALSE; }
  ISystemDisplay* getSystemDisplay() const override { return getLevel().m_systemDisplay; }
  void setSystemDisplay(ISystemDisplay* p_display) override { zor_replaceHeld(getLevel().m_systemDisplay, p_display); }
  bool_t start() override { return FALSE; }
  void signalDesktopSwitch() override {}
  // A copy of the stored layout, under the manager's lock.
  bool_t getDisplayLayout(DisplayLayout& p_layout) const override;
  // Applies nothing and leaves p_error alone.
  bool_t changeDisplayLayout(const DisplayLayout&, ChangeDisplayLayoutErrorTypeEnum*) override { return FALSE; }
  DisplayLayoutEvent_FUNC getEventLayoutBeforeChange() override { return getLevel().m_eventLayoutBeforeChange; }
  void setEventLayoutBeforeChange(DisplayLayoutEvent_FUNC p_event) override {
    getLevel().m_eventLayoutBeforeChange = p_event;
  }
  DisplayLayoutEvent_FUNC getEventLayoutAfterChange() override { return getLevel().m_eventLayoutAfterChange; }
  void setEventLayoutAfterChange(DisplayLayoutEvent_FUNC p_event) override {
    getLevel().m_eventLayoutAfterChange = p_event;
  }
  void* getUserData() const override { return getLevel().m_userData; }
  void setUserData(void* p_userData) override { getLevel().m_userData = p_userData; }
  DisplayLayoutManagerReserved* getDisplayLayoutManagerReserved() const override { return getLevelReserved(); }

};

}  // namespace zor
