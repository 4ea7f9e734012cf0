// X11SystemDisplay, the display on an X server through Xlib.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/display/system_display.h"

namespace zor {

struct X11SystemDisplayLevel {
  ZOR_CLASS_IDENTITY("X11SystemDisplay", ZOR_X11_SYSTEM_DISPLAY_CLASS_GUID)

  void init_This() { m_display = nullptr; }
  // Closes the connection.
  void release_This();
  void copy_This(const X11SystemDisplayLevel&) {}
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }

  Display* m_display = nullptr;
};

class X11SystemDisplay : public ObjectLevelT<X11SystemDisplay, SystemDisplay, X11SystemDisplayLevel> {
 public:
  // Opens the named X display, or DISPLAY's for an empty name. The private flag asks nothing of
  // X11. A display already open is refused.
  bool_t start(const String& p_name, bool_t p_private) override;
  uintptr_t getOSDisplay() const override { return reinterpret_cast<uintptr_t>(getLevel().m_display); }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::X11; }
};

}  // namespace zor
