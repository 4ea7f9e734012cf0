// The geometry module's classes, one row each (the kinds: reflection/class_guids.h), in the order of
// its table's slots. A GUID once given never changes, and a slot keeps its number: new rows are
// appended. Included by the code that names these classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_GEOMETRY(p_row) \
  p_row(TEMPLATE_BY_NAME, CollisionDetector, COLLISION_DETECTOR, "b800576a-298c-4839-bc5b-3056ff6b68b7") \
  p_row(TEMPLATE_BY_NAME, ShapeGenerator, SHAPE_GENERATOR, "5a946331-2ef7-4d8c-8856-bf0d1959aa84")

ZOR_DECLARE_MODULE_CLASS_GUIDS(Geometry, ZOR_CLASS_GUID_ROWS_GEOMETRY)
