// The class-GUID rows of the geometry module's classes: class name, constant name (ZOR_<name>_CLASS_GUID) and
// text, in the framework's class order. A value once given never changes; a new class of the
// module is appended with a value of its own. Included by the code that names these classes.
#pragma once

#include "zor_common/runtime/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_GEOMETRY(p_entry) \
  p_entry(GeometryEngine2D, GEOMETRY_ENGINE_2D, "fd3708d1-5aac-4519-ae4f-e5c92a130124") \
  p_entry(GeometryEngine3D, GEOMETRY_ENGINE_3D, "c8973019-46cb-408d-9e4a-602cb720b353")

ZOR_DECLARE_MODULE_CLASS_GUIDS(Geometry, ZOR_CLASS_GUID_ROWS_GEOMETRY)
