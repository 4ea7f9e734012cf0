// The engine module's classes, one row each (the kinds: reflection/class_guids.h), in the order of
// its table's slots. A GUID once given never changes, and a slot keeps its number: new rows are
// appended. Included by the code that names these classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_ENGINE(p_row) \
  p_row(BY_GUID, ResourcesHandler, RESOURCES_HANDLER, "8683eaad-b7f9-4846-a76d-58694bd63bca") \
  p_row(BY_GUID, CompositorEngine, COMPOSITOR_ENGINE, "e1510c6c-7759-427a-8f64-124d36c6eab6") \
  p_row(BY_GUID, GeometryEngine2D, GEOMETRY_ENGINE_2D, "fd3708d1-5aac-4519-ae4f-e5c92a130124") \
  p_row(BY_GUID, GeometryEngine3D, GEOMETRY_ENGINE_3D, "c8973019-46cb-408d-9e4a-602cb720b353")

ZOR_DECLARE_MODULE_CLASS_GUIDS(Engine, ZOR_CLASS_GUID_ROWS_ENGINE)
