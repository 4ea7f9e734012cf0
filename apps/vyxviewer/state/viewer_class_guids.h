// The viewer program's own classes, one row each (the kinds: zor_common/reflection/class_guids.h).
// They belong to the program, not to a framework module: registerViewerStateClass files them when
// the viewer starts. A GUID once given never changes, since the saved state carries it.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define VYX_CLASS_GUID_ROWS_VIEWER(p_row) \
  p_row(BY_NAME, VyxViewerState, VYX_VIEWER_STATE, "83a367d2-ca47-4f80-b35c-bda55388ea64")

ZOR_DECLARE_MODULE_CLASS_GUIDS(Viewer, VYX_CLASS_GUID_ROWS_VIEWER)
