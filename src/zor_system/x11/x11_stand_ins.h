// The X11 class still held by a stand-in under its name: the clipboard manager answers as its base
// class does, until the X11 back end replaces it. It reports the X11 type and the system classes'
// priority, 0.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/stand_in_level.h"
#include "zor_system/managers/clipboard_manager.h"

namespace zor {

ZOR_STAND_IN_LEVEL(XlibClipboardManagerLevel, "XlibClipboardManager", ZOR_XLIB_CLIPBOARD_MANAGER_CLASS_GUID)
class XlibClipboardManager : public ObjectLevelT<XlibClipboardManager, ClipboardManager, XlibClipboardManagerLevel> {
 public:
  int32_t getPriority() const override { return 0; }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::X11; }
};

}  // namespace zor
