// ClipboardManager, what every clipboard manager shares: its display, its callback and the
// callback's user data, with the defaults of a manager that holds no clipboard (its priority
// INT32_MIN is never chosen). The system module does not register it: only its back ends are
// created.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/system_reserved.h"

namespace zor {

struct ClipboardManagerLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("ClipboardManager", ZOR_CLIPBOARD_MANAGER_CLASS_GUID)

  ClipboardManagerLevel() = default;
  ClipboardManagerLevel(const ClipboardManagerLevel&) = delete;
  ClipboardManagerLevel& operator=(const ClipboardManagerLevel&) = delete;

  void init_This();
  // The display released.
  void release_This();

  ISystemDisplay* m_systemDisplay = nullptr;
  void* m_userData = nullptr;
  ClipboardUpdateEvent_FUNC m_eventClipboardUpdate = nullptr;
};

template <typename Owner>
using ClipboardManagerReservedT = SystemLevelReservedT<Owner, ClipboardManagerReserved>;

class ClipboardManager : public ObjectLevelT<ClipboardManager, ObjectT<IClipboardManager>, ClipboardManagerLevel,
                                             ClipboardManagerReservedT> {

 public:
  const String& getLibName() const override;
  int32_t getPriority() const override { return INT32_MIN; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::NONE; }
  bool_t validate() const override { return FALSE; }
  ISystemDisplay* getSystemDisplay() const override { return getLevel().m_systemDisplay; }
  void setSystemDisplay(ISystemDisplay* p_display) override { zor_replaceHeld(getLevel().m_systemDisplay, p_display); }
  bool_t start() override { return FALSE; }
  void signalDesktopSwitch() override {}
  ClipboardUpdateEvent_FUNC getEventClipboardUpdate() override { return getLevel().m_eventClipboardUpdate; }
  void setEventClipboardUpdate(ClipboardUpdateEvent_FUNC p_event) override {
    getLevel().m_eventClipboardUpdate = p_event;
  }
  void* getUserData() const override { return getLevel().m_userData; }
  void setUserData(void* p_userData) override { getLevel().m_userData = p_userData; }

  // No clipboard: every content operation answers false and touches nothing.
  bool_t clearClipboard() override { return FALSE; }
  bool_t isStringAvailableFromClipboard() const override { return FALSE; }
  bool_t getStringFromClipboard(String&) const override { return FALSE; }
  bool_t setStringToClipboard(const String&) override { return FALSE; }
  bool_t isImageAvailableFromClipboard() const override { return FALSE; }
  bool_t getImageFromClipboard(IImage*&) const override { return FALSE; }
  bool_t setImageToClipboard(const IImage*) override { return FALSE; }
  bool_t isCustomDataAvailableFromClipboard(const String&) const override { return FALSE; }
  bool_t getAvailableCustomFormatsFromClipboard(List<String>&) const override { return FALSE; }
  bool_t getCustomDataFromClipboard(const String&, Array<unsigned char>&) const override { return FALSE; }
  bool_t setCustomDataToClipboard(const String&, const Array<unsigned char>&) override { return FALSE; }
  bool_t isFileListAvailableFromClipboard() const override { return FALSE; }
  bool_t getFileListFromClipboard(List<ClipboardFileDescriptor>&) const override { return FALSE; }
  bool_t setFileListToClipboard(const List<ClipboardFileDescriptor>&) override { return FALSE; }
  bool_t getCustomObjectFromClipboard(const String&, IObject*&) const override { return FALSE; }
  bool_t setCustomObjectToClipboard(const String&, IObject*) override { return FALSE; }
  ClipboardManagerReserved* getClipboardManagerReserved() const override { return getLevelReserved(); }

};

}  // namespace zor
