// X11Window, one top-level window on the connection of an X11SystemDisplay.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_system.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/stand_in_level.h"
#include "zor_system/display/window.h"

namespace zor {

ZOR_STAND_IN_LEVEL(X11WindowLevel, "X11Window", ZOR_X11_WINDOW_CLASS_GUID)
class X11Window : public ObjectLevelT<X11Window, Window, X11WindowLevel> {
 public:
  SystemDisplayTypeEnum getSystemDisplayType() const override { return SystemDisplayTypeEnum::X11; }
};

}  // namespace zor
